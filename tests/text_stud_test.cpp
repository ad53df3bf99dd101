// The text edition's five-card stud from the table menu: the main program's pass chains to the
// module, which deals the hand from the block's deck, starting left of the block's dealer.
#include <cmath>
#include <numeric>
#include <sstream>

#include "platform/cp437.h"
#include "scenario.h"
#include "text/stud/first_bettor.h"
#include "text/stud/stud.h"
#include "text_stand_ins.h"

namespace {

using namespace text_runs;
using text::stud::StudCardPlaces;
using text::stud::TextCard;

using TextStud = Scenario;

// A traced block array: its values between commas, texts unquoted and in code page 437.
std::vector<std::string> tracedValues(const std::string& line) {
    // Splits at commas only, so a text that itself holds a comma would come out as two values.
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string v; std::getline(in, v, ',');) {
        // The length test comes first because front() on an empty value is undefined. The last
        // character is dropped unseen, on the assumption that an opening quote has its closing
        // one.
        if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
        // Code page 437 has one byte per character, so a suit glyph that takes several bytes in
        // UTF-8 becomes one, and the first two bytes of a card's text can be compared with two
        // screen cells.
        out.push_back(platform::utf8ToCp437(v));
    }
    return out;
}

// Works out the expected table from the traced deck and dealer instead of fixed cards, then
// compares it with the screen snapped at the first Bet menu.
TEST_F(TextStud, TheUpCardsLieWhereTheDeckAndTheDealerPutThemAndTheFirstBettorIsAnnounced) {
    putFile(dir / "prog" / "ZUZ.CNF", settingsFile(1));
    // Empty files are enough: the code that runs comes from the edition, but a chain to a program
    // the directory lacks would end the run.
    for (const char* f : {"quil", "stud.ovl"})
        putFile(dir / "prog" / f, "");
    const std::string script = std::string(
                                   "expect What was your name again?\n"
                                   "type Zuz\nkey Enter\n"
                                   "expect Do you wish to use the mouse, Zuz?\n"
                                   "type n\n"
                                   "expect Play poker\n"
                                   "key p\nexpect Select table\nkey Enter\n"
                                   "expect Bet\nsnap ") +
                               (dir / "table").string() + "\nkey Esc\n";
    // No key follows the Esc that leads back to the menu, so running out of script is the expected
    // end here.
    EXPECT_EQ(run(text::textEdition(), script, "quil"), platform::ExitScriptUsedUp) << file("dump");
    const std::string trace = file("trace");
    ASSERT_NE(trace.find("chain stud.ovl 9\nblock"), std::string::npos) << trace;
    EXPECT_NE(trace.find("chain QUIL 1\n"), std::string::npos) << "Esc leaves for the menu";

    std::vector<std::string> rows;
    std::stringstream dump(file("table"));
    // Converting the rows makes byte offset and screen column agree, which the substr calls below
    // depend on.
    for (std::string row; std::getline(dump, row) && rows.size() < 25;)
        rows.push_back(platform::utf8ToCp437(row));
    ASSERT_EQ(rows.size(), 25u);
    // Rows and columns count from 1 here: cell(1, 1) is the first byte of rows[0].
    auto cell = [&](int row, int column) { return rows[row - 1].substr(column - 1, 1); };

    const std::vector<std::string> deck = tracedValues(lastBlockLine(trace, "deck"));
    const int dealer = std::stoi(lastBlockLine(trace, "dealerSeat"));
    // With a folded seat the cards would no longer match the seats one to one, and the deck index
    // below would be wrong.
    ASSERT_EQ(lastBlockLine(trace, "seatFolded"), "0,0,0,0,0");
    text::stud::SeatCards seatCards{};
    // The up cards are deck[5] to deck[9], starting left of the dealer. With dealer 3, seat 4 gets
    // deck[5], seat 0 gets deck[6] and seat 3 gets deck[9].
    for (int i = 0; i < 5; ++i) {
        const auto seat = static_cast<std::size_t>((dealer + 1 + i) % 5);
        // Only slot 1 is filled; the hole card in slot 0 keeps its default, so the choice of first
        // bettor below rests on the up cards.
        seatCards[seat][1] = TextCard(deck[static_cast<std::size_t>(5 + i)]);
        // Every hole card lies face down, the player's too.
        const auto hole = StudCardPlaces[seat][0];
        EXPECT_EQ(cell(hole.row + 1, seat < 3 ? hole.column + 1 : hole.column + 3), "\xB0") << seat;
        const auto up = StudCardPlaces[seat][1];
        // The card's two characters lie on a diagonal, the second one row down and one column
        // right of the first.
        EXPECT_EQ(cell(up.row + 1, up.column + 1) + cell(up.row + 2, up.column + 2),
                  deck[static_cast<std::size_t>(5 + i)].substr(0, 2))
            << seat;
    }
    text::stud::Scoring scoring;
    const int first = text::stud::chooseFirstBettor(scoring, seatCards, {}, 1, dealer);
    // Seat 0 is the player, and the check below needs a remark made by one of the other seats.
    ASSERT_NE(first, 0) << "the run should show a computer seat's announcement";
    const auto place = text::stud::RemarkPlaces[first];
    // The remark is a blank, the text and blanks up to 15 columns, so remains of a longer remark
    // would show. A text of 8 characters is followed by 6 blanks.
    EXPECT_EQ(rows[place.row - 1].substr(place.column - 1, 15),
              (" " + text::stud::firstBettorAnnouncement(scoring, first) + "              ")
                  .substr(0, 15));
}

}  // namespace

namespace {

using namespace text_runs;
using TextStudHand = Scenario;

// Every booking's amount and the pot after it.
std::vector<std::pair<double, double>> bookings(const std::string& trace) {
    std::vector<std::pair<double, double>> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // A booking line reads seat, amount, pot: "bet 0 10 30" yields the pair 10 and 30, and the
        // seat is dropped.
        if (line.rfind("bet ", 0) != 0) continue;
        std::istringstream words(line.substr(4));
        int seat = 0;
        double amount = 0, pot = 0;
        words >> seat >> amount >> pot;
        out.emplace_back(amount, pot);
    }
    return out;
}

TEST_F(TextStudHand, ThePlayerRaisesThroughTheAmountBoxCallsAndQuitsToTheGameMenu) {
    putFile(dir / "prog" / "ZUZ.CNF", settingsFile(1));
    for (const char* f : {"quil", "stud.ovl"})
        putFile(dir / "prog" / f, "");
    const std::string script =
        "expect What was your name again?\ntype Zuz\nkey Enter\n"
        "expect Do you wish to use the mouse, Zuz?\ntype n\nexpect Play poker\n"
        "key p\nexpect Select table\nkey Enter\n"
        "expect $5 to you, Zuz.\nkey r\nexpect Select amount to\nexpect Raise     $ 5\nkey Enter\n"
        "expect $2 to you, Zuz.\nkey c\n"
        "expect $5 to you, Zuz.\nkey Enter\n"
        "wait 5\nexpect  to you, Zuz.\nkey q\n"
        "expect Continue this game\nkey e\n";
    // The script's last key ends the program itself, hence status 0 and not the used-up status.
    EXPECT_EQ(run(text::textEdition(), script, "quil"), 0) << file("dump");
    const std::string trace = file("trace");
    EXPECT_NE(trace.find("bet 0 10 "), std::string::npos) << "the call of 5 and the raise of 5";
    EXPECT_NE(trace.find("bet 0 2 "), std::string::npos);
    EXPECT_NE(trace.find("chain QUIL 1\n"), std::string::npos);
    EXPECT_EQ(countLines(trace, "write ZUZ.POK 123"), 1u);
    const auto booked = bookings(trace);
    ASSERT_FALSE(booked.empty());
    // The pot grows by every booking and by nothing else.
    double pot = booked.front().second - booked.front().first;
    for (const auto& [amount, after] : booked) {
        pot += amount;
        // Exact comparison of doubles holds because whole-dollar sums have no rounding.
        EXPECT_EQ(after, pot);
    }
}

// The money of the table at each chain, as the block lines after it give it.
struct ChainMoney {
    std::string chain;
    std::vector<double> seats;
    // Minus 1 marks a chain with no pot line after it, since a real pot may be 0.
    double pot = -1;
    double total() const { return std::accumulate(seats.begin(), seats.end(), pot); }
};

std::vector<ChainMoney> chainMoney(const std::string& trace) {
    std::vector<ChainMoney> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("chain ", 0) == 0) {
            out.push_back({line, {}, -1});
        } else if (out.empty()) {
            // Block lines ahead of the first chain have no record to go to, and out.back() on an
            // empty vector is undefined.
            continue;
        } else if (line.rfind("block seatMoney ", 0) == 0) {
            // 16 is the length of the prefix "block seatMoney ", as 10 is that of "block pot "
            // below.
            std::stringstream values(line.substr(16));
            for (std::string v; std::getline(values, v, ',');)
                out.back().seats.push_back(std::stod(v));
        } else if (line.rfind("block pot ", 0) == 0) {
            out.back().pot = std::stod(line.substr(10));
        }
    }
    return out;
}

TEST_F(TextStudHand, HandsOfChecksAndCallsKeepTheTablesMoneyAndEmptyThePotEachTime) {
    putFile(dir / "prog" / "ZUZ.CNF", settingsFile(1));
    for (const char* f : {"quil", "stud.ovl"})
        putFile(dir / "prog" / f, "");
    std::string script =
        "expect What was your name again?\ntype Zuz\nkey Enter\n"
        "expect Do you wish to use the mouse, Zuz?\ntype n\nexpect Play poker\n"
        "key p\nexpect Select table\nkey Enter\n";
    // Every menu of the hand has Quit. At a turn "n" is no item and "c" then checks or calls; at
    // the hand's end "n" is Next hand and the "c" falls into a wait of the pass.
    for (int i = 0; i < 80; ++i)
        script += "expect Quit\nkey n\nkey c\n";
    // The 80 rounds are no exact count of turns, so the script runs out wherever play then stands.
    EXPECT_EQ(run(text::textEdition(), script, "quil"), platform::ExitScriptUsedUp) << file("dump");
    const std::string trace = file("trace");
    EXPECT_NE(trace.find("\nbet 0 0 "), std::string::npos) << "the player checked";
    bool called = false;
    for (const auto& [amount, pot] : bookings(trace))
        called = called || amount > 0;
    EXPECT_TRUE(called);

    const std::vector<ChainMoney> chains = chainMoney(trace);
    ASSERT_FALSE(chains.empty());
    ASSERT_EQ(chains.front().chain, "chain stud.ovl 9");
    // Five seats start with 250 each. The total of 1250 includes the pot, so it holds whether or
    // not antes have been paid.
    EXPECT_EQ(chains.front().total(), 5 * 250);
    int hands = 0;
    // Chains alternate: even ones enter the stud module, odd ones return from it with a finished
    // hand. Each is compared with the one before, so a loss in one hand does not disturb the check
    // of the next.
    for (std::size_t i = 1; i < chains.size(); ++i) {
        const ChainMoney& c = chains[i];
        SCOPED_TRACE(std::to_string(i) + ": " + c.chain);
        const double before = chains[i - 1].total();
        ASSERT_EQ(c.seats.size(), 5u);
        if (i % 2 == 0) {
            // The pass only moves the antes into the pot.
            EXPECT_EQ(c.chain, "chain stud.ovl 9");
            EXPECT_EQ(c.total(), before);
            continue;
        }
        ++hands;
        EXPECT_EQ(c.chain, "chain QUIL 9");
        EXPECT_EQ(c.pot, 0);
        // A split pot's odd dollars are lost: fewer than the seats sharing it.
        EXPECT_LE(c.total(), before);
        // Five seats can lose at most 4 dollars: a pot of 24 shared by five pays 4 each and leaves
        // 4 over.
        EXPECT_GT(c.total(), before - 5);
        for (double m : c.seats)
            EXPECT_EQ(m, std::floor(m));
    }
    // Without a minimum the loop could pass after checking hardly any hands.
    EXPECT_GE(hands, 5);
}

}  // namespace
