/*
 * Plays whole hands of five-seat seven-card stud on a simulated machine and compares the text
 * screen, the trace and the shared block with what each hand should leave, next to direct tests of
 * the scoring, patter and card-picking helpers. A whole-hand test fills in the block of a
 * SevenTable, lays out the deck with deal(), may give the Probe a judge or the watch a list of
 * keys, and then calls playHand(). While the hand runs, the TableWatch records texts and feeds
 * keys, and the Probe steps into the betting calls to supply amounts and note the money. Seats
 * must be marked folded before deal(), because the deck is laid out for the seats still in.
 */
#include "text/seven/marlo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/program_flow.h"
#include "platform/trace.h"
#include "text/seven/evaluation_test_columns.h"

namespace text::seven {
namespace {

using platform::Machine;
using test::column;

// Row and column count from 1, and each cell takes two bytes with the character first. A count
// longer than a row runs on into the next one, so 2000 cells from 1,1 read the whole 25 by 80
// screen.
std::string cellText(const Machine& m, int row, int col, int count) {
    const std::uint8_t* page = m.textVideo().page(0);
    std::string out;
    for (int c = col; c < col + count; ++c)
        out += static_cast<char>(page[((row - 1) * 80 + c - 1) * 2]);
    return out;
}

// Blanks and felt trimmed off both ends.
std::string trimmed(const std::string& cells) {
    const std::string skip = std::string(" ") + static_cast<char>(176);
    const auto first = cells.find_first_not_of(skip);
    // A place holding nothing but blanks and felt comes back as an empty string, which keep() does
    // not record.
    if (first == std::string::npos) return {};
    return cells.substr(first, cells.find_last_not_of(skip) - first + 1);
}

// Compares whole texts, not parts, so the expected string must be exactly what trimmed() leaves,
// inner double spaces included.
bool seen(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Keeps every new text of the message line and of each seat's remark area; presses each key
// of `steps` once the text before it is on the screen, after running the check that goes with
// it on the screen as the key before left it.
struct TableWatch final : platform::HostInput {
    // The check may be left empty. The prompt is searched for anywhere on the screen, so it need
    // not be a full line.
    struct Step {
        std::string prompt;
        platform::Key key;
        std::function<void(Machine&)> check;
    };
    std::vector<Step> steps;
    // Index of the step still waiting. A test that compares it with the number of steps proves
    // that the whole list of keys was used.
    std::size_t next = 0;
    std::vector<std::string> messageLine;
    std::array<std::vector<std::string>, 5> remarks;
    // What each place showed at the poll before, blank or not.
    std::array<std::string, 6> shownBefore;

    // Records a text only when it differs from the poll before. Because blanks also update
    // `before`, a text that is cleared and then written again is recorded twice, which the tests
    // that count messages depend on.
    void keep(std::vector<std::string>& texts, std::string& before, const std::string& text) {
        if (!text.empty() && text != before) texts.push_back(text);
        before = text;
    }
    void pump(Machine& m) override {
        // Slot 5 of shownBefore belongs to the message line; slots 0 to 4 belong to the seats.
        keep(messageLine, shownBefore[5], trimmed(cellText(m, 25, 1, 80)));
        for (std::size_t s = 0; s < 5; ++s)
            keep(remarks[s], shownBefore[s],
                 trimmed(cellText(m, stud::RemarkPlaces[s].row, stud::RemarkPlaces[s].column, 16)));
        // At most one key goes in per poll, so the program can react before the next prompt is
        // looked for.
        if (next < steps.size() &&
            cellText(m, 1, 1, 2000).find(steps[next].prompt) != std::string::npos) {
            // The check has to run before the push, while the screen still shows the effect of the
            // previous key.
            if (steps[next].check) steps[next].check(m);
            m.keyboard().push(steps[next++].key);
            m.inputArrived();
        }
    }
    // Waiting moves the virtual clock on by a tick, so pauses in the game cost no real time. This
    // needs a machine configured with a virtual clock, as config() does.
    void idle(Machine& m, double) override { m.virtualClock()->advanceToNextTick(); }
};

// What a seat wants to put in: facing a bet, toCall is what it owes.
using Judge = std::function<float(int seat, std::int32_t toCall, bool facing)>;

// The table with the judgement supplied, or every seat checking when there is none.
struct Probe final : Marlo {
    Probe(Machine& m, main::TextSharedBlock& b) : Marlo(m, b) {}
    // Left empty, every opening turn is a check; a test sets it before the hand starts.
    Judge judge;
    // The street of each opening turn, in the order the turns came.
    std::vector<std::int16_t> openingStreets;
    int mostRaises = 0;
    // Pot plus all seat money, one entry per keepMoney() call, so that money lost or created in
    // the middle of a hand shows up and not just at its end.
    std::vector<double> moneyAtBookings;

    // Without a judge the decision is skipped altogether: a bet of 0 goes straight to
    // applyOpening(). With one, the base class runs the turn and reaches the judge through
    // openingDecision().
    Step openingTurn() override {
        openingStreets.push_back(street);
        if (judge) return Marlo::openingTurn();
        betAmount = 0;
        return applyOpening();
    }
    void openingDecision() override {
        if (!judge) return Marlo::openingDecision();
        betAmount = judge(actingSeat, toCall, false);
    }
    // The judge's answer is the whole amount put in: 0 folds, toCall calls, and anything above it
    // raises by the difference.
    void facingBetDecision() override {
        if (!judge) return Marlo::facingBetDecision();
        betAmount = judge(actingSeat, toCall, true);
    }
    void endBettingRound() override {
        // The sum is taken before the base class acts, and only if roundOver is still 0 at that
        // point.
        if (roundOver == 0) keepMoney();
        Marlo::endBettingRound();
    }
    void announceFoldOrCall() override {
        keepMoney();
        // A raise being announced is not yet in raiseCount, so a positive raiseBy adds one.
        mostRaises = std::max<int>(mostRaises, raiseCount + (raiseBy > 0 ? 1 : 0));
        Marlo::announceFoldOrCall();
    }
    // Adds up in double. The amounts in these tests are whole numbers, so the sums can be compared
    // exactly.
    void keepMoney() {
        double sum = block.pot;
        for (float m : block.seatMoney)
            sum += m;
        moneyAtBookings.push_back(sum);
    }
    using Marlo::actingSeat;
    using Marlo::betAmount;
    using Marlo::computerFacingBet;
    using Marlo::highSeat;
    using Marlo::lastBettor;
    using Marlo::nextCardIndex;
    using Marlo::raiseBy;
    using Marlo::scoring;
    using Marlo::seatCards;
    using Marlo::street;
    using Marlo::toCall;
};

// A table of five on a fresh machine: the dealer in seat 4, so every street is dealt from seat
// 0 round to seat 4, and the cards given by seat.
struct SevenTable {
    // The member order at the end of the struct matters here: the machine takes the address of the
    // trace, and the table takes the machine and the block, so those must be declared first.
    explicit SevenTable(std::uint64_t seed = 0)
        : machine(config(seed), &trace), table(machine, block) {
        block.pace = 3;
        block.mouseOff = 1;
        block.tableFg = 2;
        block.menuFg = 3;
        block.menuBg = 1;
        block.statusFg = 11;
        block.cardFaceColour = 7;
        block.cardBackColour = 4;
        block.redSuitColour = 4;
        block.ante = 5;
        block.smallBet = 5;
        block.bigBet = 5;
        block.tableLimit = 5;
        // Equal to five antes of 5. With no bets, this is what the winner collects.
        block.pot = 25;
        // High enough not to limit the bets of 5; the test of the cap lowers it to 10.
        block.humanTopBet = 30000;
        block.dealerSeat = 4;
        block.seatMoney.fill(100);
        block.seatStyle = {0, 0, 1, 2, 1};
        block.soundOff = 1;
        for (std::size_t s = 0; s < 5; ++s)
            block.seatName[s] = std::string("Seat") + static_cast<char>('0' + s);
        // Done in the constructor body, when the watch, the last member, has been built.
        machine.setInput(&watch);
    }
    static platform::MachineConfig config(std::uint64_t seed) {
        platform::MachineConfig c;
        c.virtualClock = true;
        // Seed 0 means the machine's default seed is kept, so tests that vary the seed start from
        // 1.
        if (seed != 0) c.seed = seed;
        return c;
    }
    // Each seat's seven cards as "KH 9C ...", dealt street by street from seat 0 to the seats in
    // the hand.
    void deal(const std::array<const char*, 5>& seats) {
        // One list per seat, read down the streets. A seat in the hand needs seven cards, or at()
        // throws; a folded seat's cards are parsed but not used.
        std::array<std::vector<std::string>, 5> words;
        for (std::size_t s = 0; s < 5; ++s) {
            std::istringstream in(seats[s]);
            for (std::string word; in >> word;)
                words[s].push_back(word);
        }
        // Runs over the deck without gaps. With five seats in, deck[0] to deck[4] are the first
        // cards of seats 0 to 4 and deck[5] is seat 0's second; with seat 0 folded, deck[4] is
        // already seat 1's second.
        std::size_t next = 0;
        for (std::size_t street = 0; street < 7; ++street)
            for (std::size_t s = 0; s < 5; ++s)
                if (block.seatFolded[s] == 0)
                    block.deck[next++] = stud::test::deckCard(words[s].at(street));
    }
    // A hand ends by chaining to another program, which arrives here as an exception carrying the
    // file name. The string "returned" makes a plain return from run() fail the comparison with an
    // expected file.
    std::string playHand() {
        try {
            table.run();
        } catch (const platform::ProgramChain& chain) {
            return chain.fileName;
        }
        return "returned";
    }
    // Keeps the trace lines of the betting. Their last number is the pot after the booking and the
    // one before it the amount put in: a call of 5 into a pot of 30 ends in "5 35".
    std::vector<std::string> bets() const {
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind("bet ", 0) == 0) out.push_back(line);
        return out;
    }

    main::TextSharedBlock block;
    platform::Trace trace;
    Machine machine;
    Probe table;
    TableWatch watch;
};

// Nothing pairs, runs or shares a suit: queen high.
constexpr const char* Junk = "QS JD 8C 7H 4S 3D 2C";

TEST(SevenPatter, EachUpCardIsTalkedAboutAtItsSeat) {
    struct Case {
        const char* upCards;  // rows 2 up, the last the card just dealt
        // Index of the row just dealt, counting the two down cards as rows 0 and 1, so the second
        // up card is street 3.
        int street;
        // What the seat showed before this card: the rank for a high card, 100 more for a pair,
        // 300 more for three of a kind. A king is 13, a pair of kings 113, three nines 309.
        std::int16_t valueBefore;
        // Compared with its padding. A ten is spelled with the digit 1 and a capital letter O, not
        // a zero, and the suit signs are single control characters such as \x03 for hearts.
        const char* said;
    };
    const Case cases[] = {
        {"KS KD", 3, 13, " K and a Pair "},
        {"TS TD", 3, 10, "1O and a Pair "},
        // Only a new pair: a pair that was showing before is no news.
        {"KS KD 7S 5H", 5, 113, "  5   No help "},
        {"KS 5D KH 5C", 5, 113, " 5 and 2 Pair "},
        {"7S 7D 7H", 4, 107, "Trip 7 's"},
        {"9S 9D 9H 9C", 5, 309, "Four  9 's     "},
        {"9S 8D", 3, 9, "  8  Possible "},
        {"9S TD", 3, 9, " 1O  Possible "},
        {"AS 4S", 3, 14, " 4 and 2  \x06 's "},
        {"KH 9H 4H", 4, 13, " 4 and 3  \x03 's "},
        // A three-card run with one gap below the top two is possible; with it above, not.
        {"9S 8D 6H", 4, 9, " 6   Possible "},
        {"9S 7D 6H", 4, 9, "  6   No help "},
        {"QS TD 9H 7C", 5, 12, " 7   Possible "},
        {"QS TD 9H 8C", 5, 12, " 8   Possible "},
        {"QS JD 9H 8C", 5, 12, " 8   Possible "},
        {"2H 9H KH 5S", 5, 13, " 5  Busted \x03 "},
        {"3S 8D JH", 4, 8, "  J Don't know "},
        {"3S 8D 4H", 4, 8, "  4   No help "},
    };
    for (const Case& c : cases) {
        // The two dashes stand for the down cards, so the up cards start at row 2.
        const SeatColumn cards = column(std::string("- - ") + c.upCards);
        Scoring sc;
        // Scores the up cards first, into a fresh Scoring, because patterLine() takes that result
        // along with the value from before.
        scoreShowing(sc, 1, cards, c.street);
        EXPECT_EQ(patterLine(sc, 1, cards, c.street, c.valueBefore), c.said) << c.upCards;
    }
    EXPECT_EQ(nickname(test::card("QD")), "     Lady      ");
    EXPECT_EQ(nickname(test::card("TD")), "    Tension    ");
    EXPECT_EQ(nickname(test::card("7D")), "        7      ");
    // The second argument chooses the wording: 1 gives "galore", 2 and 3 give "cheap".
    EXPECT_EQ(cheapLine(" Q", 2), " Q 's are cheap!");
    EXPECT_EQ(cheapLine(" Q", 1), " Q 's galore!");
    EXPECT_EQ(cheapLine("1O", 3), "1O 's are cheap!");
}

TEST(SevenFirstBettor, TheBestShowingHandBetsTiesBrokenFromTheTopUpCard) {
    struct Case {
        const char* what;
        std::array<const char*, 5> upCards;
        int street;
        int dealer;
        int first;
        const char* announcement;
        // Seats whose up cards share one suit. In the first case only seat 3 does, with 5C 3C,
        // while its hand still loses the first bet to A-K.
        SeatArray<std::int16_t> flushShowing;
    };
    const Case cases[] = {
        {"A-K beats A-Q",
         {"7C 2D", "AS KD", "AH QD", "5C 3C", "8D 6H"},
         3,
         4,
         1,
         " A K  Bets",
         {0, 0, 0, 1, 0}},
        {"two single kings: the first after the dealer",
         {"7C", "KS", "5D", "KH", "8D"},
         2,
         4,
         1,
         "First K Bets",
         {}},
        {"the same kings with the dealer in seat 1",
         {"7C", "KS", "5D", "KH", "8D"},
         2,
         1,
         3,
         "First K Bets",
         {}},
        {"kings over kings: the cards from the top decide",
         {"KS KD 9C", "KH KC 7D", "AH 2C 4D", "5C 3S 6S", "8D 6H TS"},
         4,
         4,
         0,
         "Pair K 's Bet",
         {}},
        {"two pair shows as two pair",
         {"QS QD 5C 5H", "AS KD 9C 8C", Junk, Junk, Junk},
         5,
         4,
         0,
         "2 Pair Bets",
         {}},
        {"the last down card changes nothing",
         {"QS QD 5C 5H 2D", "AS KD 9C 8C 3H", "- -", "- -", "- -"},
         6,
         4,
         0,
         "2 Pair Bets",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColumnArray<SeatColumn> seats{};
        for (std::size_t s = 0; s < 5; ++s)
            seats[s] = column(std::string("- - ") + c.upCards[s]);
        SeatArray<std::int16_t> folded{};
        // Dashes for seat 2 mark a case played by seats 0 and 1 alone, so the other three are
        // folded.
        if (std::string(c.upCards[2]) == "- -") folded = {0, 0, 1, 1, 1};
        Scoring sc;
        SeatArray<std::int16_t> flushShowing{};
        // Also leaves each seat's showing name and value in sc, from which the announcement is
        // built below.
        const std::int16_t first =
            chooseFirstBettor(sc, seats, folded, c.street, c.dealer, flushShowing);
        EXPECT_EQ(first, c.first);
        const auto f = static_cast<std::size_t>(first);
        EXPECT_EQ(firstBettorAnnouncement(sc.showingName[f], sc.showingValue[f]), c.announcement);
        EXPECT_EQ(flushShowing, c.flushShowing);
    }
}

TEST(SevenDeal, TwoDownOneUpThenABettingRoundAfterEachStreetWithThePatterAtTheSeats) {
    SevenTable t;
    // As a demonstration the hand ends in "zadi.ovl", and no keys are supplied.
    t.block.tutorialMode = 1;
    // Two queens up in a row, the second to seat 1; then two tens in a row to seats 1 and 2.
    t.deal({"2H 3H QH 8H 4H 5H 6H", "2D 3D QD TD 4C 6D 7D", "2C 3C 5S TC 4D 8C 9C",
            "2S 3S 6C 8S JS 9S AS", "4S 5D 7S 9D JD KD AD"});
    EXPECT_EQ(t.playHand(), "zadi.ovl");
    EXPECT_EQ(t.block.returnCode,
              static_cast<std::int16_t>(main::TextReturnCode::SevenStudObserved));
    // Five seats times seven cards.
    EXPECT_EQ(t.table.nextCardIndex, 35);
    EXPECT_EQ(t.table.openingStreets.size(), 25u) << "five seats check on streets 2 to 6";
    EXPECT_EQ(t.table.openingStreets.front(), 2) << "nobody bets on the two first down cards";
    for (std::size_t s = 0; s < 5; ++s)
        EXPECT_EQ(t.table.seatCards[s][0], TextCard(t.block.deck[s]));
    const auto& m = t.watch.messageLine;
    // The second queen falls at seat 1 and the second ten at seat 2, the same numbers for which
    // cheapLine() says "galore" and "cheap".
    EXPECT_TRUE(seen(m, "Q 's galore!"));
    EXPECT_TRUE(seen(m, "1O 's are cheap!"));
    EXPECT_FALSE(seen(m, "Q 's are cheap!"));
    EXPECT_TRUE(seen(t.watch.remarks[0], "Lady"));
    EXPECT_TRUE(seen(t.watch.remarks[1], "Lady"));
    // Seat 1 shows QD and then TD, two diamonds. Only the ends were trimmed, so the double space
    // inside stays.
    EXPECT_TRUE(seen(t.watch.remarks[1], "1O and 2  \x04 's"));
    EXPECT_TRUE(seen(t.watch.remarks[2], "1O   No help"));
    // The queens tie on street 2 and the player, first after the dealer, is not announced; on
    // street 3 seat 1's ten breaks the tie.
    for (const std::string& text : t.watch.remarks[0])
        EXPECT_EQ(text.find("Bet"), std::string::npos) << text;
    EXPECT_TRUE(seen(t.watch.remarks[1], "Q 1O  Bets"));
}

TEST(SevenDeal, EscAndTheEndOfADemonstrationGoBackToTheClassEvenWithTheSeatOut) {
    const platform::Key esc{'\x1b', 1};
    struct Case {
        const char* what;
        std::int16_t tutorial;
        bool pressEsc;
        const char* file;
        main::TextReturnCode code;
    };
    const Case cases[] = {
        {"the demonstration played out", 1, false, "zadi.ovl",
         main::TextReturnCode::SevenStudObserved},
        {"Esc in a demonstration", 1, true, "zadi.ovl", main::TextReturnCode::SevenStudObserved},
        {"Esc at the table", 0, true, "QUIL", main::TextReturnCode::GameMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SevenTable t;
        t.block.tutorialMode = c.tutorial;
        // Out of the game, as the main program leaves the seat: folded from the deal on.
        t.block.seatOut[0] = 1;
        // Set before deal(), which skips folded seats; otherwise the deck would hold cards for a
        // seat that is dealt none.
        t.block.seatFolded[0] = 1;
        t.deal({Junk, Junk, Junk, Junk, Junk});
        if (c.pressEsc) t.watch.steps = {{"", esc, {}}};
        EXPECT_EQ(t.playHand(), c.file);
        EXPECT_EQ(t.block.returnCode, static_cast<std::int16_t>(c.code));
        // Four seats take 28 cards, so a lower index means that Esc cut the deal short.
        EXPECT_EQ(t.table.nextCardIndex < 28, c.pressEsc);
    }
}

TEST(SevenBetting, EveryRoundIsBookedAndTheMoneyKept) {
    struct Case {
        const char* name;
        Judge judge;
        float money;
        float tableLimit;
        float pot;
        std::int16_t humanTopBet;
        // Bookings in the whole hand. Five seats over five streets give 25. With raises a street
        // takes 8: the bet, three raises, a call from seat 0, and calls from seats 1, 2 and 3, who
        // still owe 15, 10 and 5; that makes 40.
        std::size_t bookings;
        // Pot after the last booking. Calls all round give 25 + 5 x 5 x 5 = 150; three raises
        // bring each seat to 20 a street, so 25 + 5 x 100 = 525.
        const char* lastPot;
        int mostRaises;
        // The answer to the opening bet, which fixes the amount. In the raising case seat 1's 5
        // makes the pot 30, then seat 2 puts in 10 for 40.
        const char* secondBooking;
        int winner;
    };
    // Opens for 5 and otherwise pays exactly what is owed.
    const Judge call = [](int, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 5.0F;
    };
    const Case cases[] = {
        {"all check", [](int, std::int32_t, bool) { return 0.0F; }, 100, 5, 25, 30000, 25, "25", 0,
         "bet 2 0 25", 1},
        {"a bet and four calls a street", call, 100, 5, 25, 30000, 25, "150", 0, "bet 2 5 35", 1},
        // Every seat raises by 5; the fourth raise of a round is booked as a call.
        {"three raises, then calls",
         [](int, std::int32_t toCall, bool facing) { return facing ? toCall + 5.0F : 5.0F; }, 5000,
         5, 25, 30000, 40, "525", 3, "bet 2 10 40", 1},
        // Seat 1 shows aces and opens every street; the others fold to its first bet.
        {"everybody folds to the first bet",
         [](int, std::int32_t, bool facing) { return facing ? 0.0F : 5.0F; }, 100, 5, 25, 30000, 5,
         "30", 0, "bet 2 0 30", 1},
        {"an opening bet capped at the player's top bet",
         [](int, std::int32_t toCall, bool facing) {
             return facing ? static_cast<float>(toCall) : 500.0F;
         },
         2000, 30000, 1000, 10, 25, "1250", 0, "bet 2 10 1020", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SevenTable t;
        t.block.tutorialMode = 1;
        t.block.seatName[0] = "Zadi";
        t.block.seatMoney.fill(c.money);
        t.block.tableLimit = c.tableLimit;
        t.block.pot = c.pot;
        t.block.humanTopBet = c.humanTopBet;
        // Seat 1 shows the best hand on every street.
        t.deal({"2C 3D 7H 9C JS KC 4D", "5C 6D AS AH AD AC 4S", "8C 9D 2H 4C 6S TC 5H",
                "TD JD 3H 5S 7S QC 6H", "QD KD 4H 6C 8S 2S 9H"});
        t.table.judge = c.judge;
        // Holds for a single winner; a split pot drops its fraction.
        const double before = 5 * c.money + c.pot;
        EXPECT_EQ(t.playHand(), "zadi.ovl");
        EXPECT_EQ(t.block.pot, 0);
        double after = 0;
        for (float m : t.block.seatMoney)
            after += m;
        EXPECT_EQ(after, before);
        const auto bets = t.bets();
        ASSERT_EQ(bets.size(), c.bookings);
        // The text after the last blank is the pot.
        EXPECT_EQ(bets.back().substr(bets.back().rfind(' ') + 1), c.lastPot);
        EXPECT_EQ(bets[1], c.secondBooking);
        EXPECT_EQ(t.table.mostRaises, c.mostRaises);
        for (double m : t.table.moneyAtBookings)
            EXPECT_EQ(m, before);
        EXPECT_EQ(t.block.winnerSeat, c.winner);
    }
}

TEST(SevenBetting, TheRoundEndLineGoesByTheStreetAndTheLatestDraw) {
    SevenTable t;
    t.block.tutorialMode = 1;
    t.deal({"2C 3D 7H 9C JS KC 4D", "5C 6D AS AH AD AC 4S", "8C 9D 2H 4C 6S TC 5H",
            "TD JD 3H 5S 7S QC 6H", "QD KD 4H 6C 8S 2S 9H"});
    // A bet and four calls on each street, so each round closes with a call.
    t.table.judge = [](int, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 5.0F;
    };
    EXPECT_EQ(t.playHand(), "zadi.ovl");
    const auto& m = t.watch.messageLine;
    // Five rounds are played: three end with this line and one with "Last card". Counting works
    // because the watch records a text again once the line has changed in between.
    EXPECT_EQ(std::count(m.begin(), m.end(), "Pot's right, cards coming"), 3);
    // A round closed by a call, whose draw is below 3.
    EXPECT_EQ(std::count(m.begin(), m.end(), "Last card"), 1);
    EXPECT_FALSE(seen(m, "Down and dirty"));
}

TEST(SevenBetting, ABetAfterThePlayersCheckAnswersHimAndAfterAComputersNamesTheOpener) {
    struct Case {
        const char* what;
        // Becomes seatFolded, so a 1 takes that seat out before the cards are laid.
        SeatArray<std::int16_t> out;
        // Both lines in `said` must turn up over the seeds, while those in `never` must be absent
        // from each hand played.
        std::vector<std::string> said, never;
    };
    const Case cases[] = {
        {"seat 4 and the player check, seat 1 bets",
         {},
         {"Can't let you off that light!", "I'll bet your hand for you!"},
         {"Get your checks at the bank, Seat4!", "I'll bet your hand for you, Seat4!"}},
        {"the player is out: seat 4 checks, seat 1 bets",
         {1, 0, 0, 0, 0},
         {"Get your checks at the bank, Seat4!", "I'll bet your hand for you, Seat4!"},
         {"Can't let you off that light!", "I'll bet your hand for you!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A set, so hearing the same line on several seeds counts once and the loop runs on until
        // the other one comes up.
        std::set<std::string> heard;
        // A hand on each machine seed until both draws have come up.
        for (std::uint64_t seed = 1; seed <= 40 && heard.size() < c.said.size(); ++seed) {
            SevenTable t(seed);
            t.block.tutorialMode = 1;
            t.block.seatFolded = c.out;
            // Seat 4 shows the best hand on every street; only seat 1 ever bets.
            t.deal({Junk, "5C 6D 2S 3H 9D JC 4S", Junk, Junk, "KD QD AS AH AD AC 9H"});
            // Seat 4 opens by its cards and checks, seat 0 checks if it is in, and seat 1 is the
            // first to bet.
            t.table.judge = [](int seat, std::int32_t toCall, bool facing) {
                if (facing) return static_cast<float>(toCall);
                return seat == 1 ? 5.0F : 0.0F;
            };
            EXPECT_EQ(t.playHand(), "zadi.ovl");
            for (const std::string& text : c.said)
                if (seen(t.watch.messageLine, text)) heard.insert(text);
            for (const std::string& text : c.never)
                EXPECT_FALSE(seen(t.watch.messageLine, text)) << text;
        }
        EXPECT_EQ(heard.size(), c.said.size());
    }
}

TEST(SevenBetting, APlayerWithoutMoneyHasNotEnoughToBetAndMayQuit) {
    SevenTable t;
    // The ace up makes the player first to speak, and with nothing in front of him his bet must be
    // refused.
    t.block.seatMoney[0] = 0;
    t.deal({"2C 3D AS 4H 5C 9D KH", Junk, Junk, Junk, Junk});
    t.table.judge = [](int, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 0.0F;
    };
    // The refusal stands until a key, once the keyboard has been emptied for it.
    const auto refused = [](Machine& m) {
        // The refusal is on row 24, outside the row 25 that the watch records, so it is read by a
        // step's check while it still stands.
        EXPECT_EQ(trimmed(cellText(m, 24, 1, 80)), "You don't have enough money to bet, Seat0!");
    };
    // The first prompt must come back after the refusal for the third key to be pressed.
    t.watch.steps = {{"Your A Bets, Seat0", {'b', 48}, {}},
                     {"Press any key to continue", {' ', 57}, refused},
                     {"Your A Bets, Seat0", {'q', 16}, {}}};
    EXPECT_EQ(t.playHand(), "QUIL");
    EXPECT_EQ(t.watch.next, 3u);
    EXPECT_EQ(t.block.returnCode, static_cast<std::int16_t>(main::TextReturnCode::GameMenu));
}

// Seat 1 peeks at the player's cards; the player opened and 500 is owed to him.
TEST(SevenDecisions, ThePeekingSeatGoesByThePlayersHandAndLeavesItsOwnAsItWas) {
    struct Case {
        const char* own;
        const char* players;
        int street;
        float pot;
        // Against 500 owed, 500 is a call and 0 a fold. In the last case the raise is held to the
        // table limit of 5 although the pot is 1000, hence 505.
        float betAmount;
    };
    const Case cases[] = {
        // Sevens against the player's aces: called before the last card, folded on it.
        {"7S 7D 2C 9H 4D JC", "AS AD 3C 8H 5D KC", 5, 150, 500},
        {"7S 7D 2C 9H 4D JC 3H", "AS AD 3C 8H 5D KC 6S", 6, 150, 0},
        // Aces against nine high with nothing better showing: a raise by the pot, as the
        // table lets it be.
        {"AS AD 2C 9H 4D JC", "9S 7D 3C 8H 5D 2H", 5, 1000, 505},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        SevenTable t;
        t.block.peekSeat = 1;
        t.block.seatFolded = {0, 0, 1, 1, 1};
        // Enough to cover the 500 owed and a raise.
        t.block.seatMoney.fill(5000);
        t.block.pot = c.pot;
        Probe& p = t.table;
        p.seatCards[0] = column(c.players);
        p.seatCards[1] = column(c.own);
        // The decision is called directly, without run(), so the street, the seats and the amount
        // owed are set by hand.
        p.street = static_cast<std::int16_t>(c.street);
        p.actingSeat = 1;
        p.highSeat = 0;
        p.lastBettor = 0;
        p.toCall = 500;
        p.computerFacingBet();
        EXPECT_EQ(p.betAmount, c.betAmount);
        // The seat's own evaluation stands, and seat 0 keeps what its up cards show.
        Scoring own;
        // Evaluates the seat's own cards apart from the table. If the look at seat 0's hand had
        // left its results in the table's scoring, the comparisons below would differ.
        evaluateCurrentHand(own, 1, p.seatCards[1], c.street, {.beforeLastCard = c.street < 6});
        EXPECT_EQ(p.scoring.showingValue[1], own.showingValue[1]);
        EXPECT_EQ(p.scoring.sortValue, own.sortValue);
        EXPECT_EQ(p.scoring.workCards[1], own.workCards[1]);
        Scoring shown;
        // Seat 0 must still be scored by its up cards alone, or its hidden cards would leak into
        // later decisions.
        scoreShowing(shown, 0, p.seatCards[0], c.street);
        EXPECT_EQ(p.scoring.showingValue[0], shown.showingValue[0]);
    }
}

TEST(SevenBestFive, ASixthCardIsRefusedAndTheFiveComeInTheOrderDealt) {
    BestFiveSelection s;
    // The cursor wraps at both ends: right from 6 goes to 0, and left from 0 back to 6.
    s.cursorCard = 6;
    s.right();
    EXPECT_EQ(s.cursorCard, 0);
    s.left();
    EXPECT_EQ(s.cursorCard, 6);
    s.cursorCard = 2;
    // Each accepted toggle also moves the cursor right, so five of them from card 2 mark 2 to 6
    // and wrap to 0.
    for (int i = 0; i < 5; ++i)
        s.toggle();
    EXPECT_EQ(s.selectedCount, 5);
    EXPECT_EQ(s.cursorCard, 0);
    s.toggle();
    EXPECT_EQ(s.selectedCount, 5) << "a sixth card stays unmarked";
    EXPECT_EQ(s.cursorCard, 0) << "and the cursor stays";
    EXPECT_EQ(s.bestFiveSelected, (std::array<std::int16_t, 7>{0, 0, 1, 1, 1, 1, 1}));
    // The chosen cards are packed to the front in the order dealt, with the two places left over
    // empty at the end.
    EXPECT_EQ(stud::test::ranks(s.chosen(column("2H 3H 4H 5H 6H 7H 8H")), 0, 7), "4 5 6 7 8 - - ");
    s.cursorCard = 3;
    // Unmarking a card moves the cursor on too, from 3 to 4.
    s.toggle();
    EXPECT_EQ(s.selectedCount, 4);
    EXPECT_EQ(s.cursorCard, 4);
    s.clear();
    EXPECT_EQ(s.selectedCount, 0);
    EXPECT_EQ(s.bestFiveSelected, (std::array<std::int16_t, 7>{}));
}

// The player's seven: a king-high flush in hearts, and a pair of fives.
constexpr const char* PlayersSeven = "2H 9H KH 5H 5C 7H QS";

TEST(SevenShowdown, ThePlayerPlaysTheFiveHePicksEvenAWorseOne) {
    const platform::Key space{' ', 57}, enter{'\r', 28}, esc{'\x1b', 1}, f2{0, 60};
    const std::string prompt = "Select best 5 cards to play, Seat0";
    // Which of the seven stand raised, as the key before left them.
    const auto raised = [](const std::string& want) {
        // Captures the wanted pattern by value, since the returned check runs long after this call
        // has ended.
        return [want](Machine& m) {
            std::string got;
            // The cards stand four columns apart from column 25. A raised one has its top left
            // corner, character \xDA, on row 19.
            for (int k = 0; k < 7; ++k)
                got += cellText(m, 19, 25 + 4 * k, 1) == "\xDA" ? '1' : '0';
            EXPECT_EQ(got, want);
        };
    };
    struct Case {
        const char* what;
        // Each pattern describes the result of the key before it. In the first case Esc clears the
        // five marks, and F2 then raises cards 0, 1, 2, 3 and 5, the heart flush.
        std::vector<TableWatch::Step> keys;
        // 513 is a flush, 500, with a king, 13; 105 is a pair, 100, of fives.
        std::int16_t value;
        const char* name;
        // Scoring order, not the order picked: the pair comes first and then the rest from high to
        // low, so 2 9 K 5 5 reads 55K92.
        const char* row;
        int winner;
    };
    const Case cases[] = {
        {"Zadi's five",
         {{prompt, space, {}},
          {prompt, space, raised("1000000")},
          {prompt, space, {}},
          {prompt, space, {}},
          // Four cards: Enter is refused.
          {prompt, enter, raised("1111000")},
          {prompt, space, raised("1111000")},
          // A sixth card is refused.
          {prompt, space, raised("1111100")},
          {prompt, esc, raised("1111100")},
          {prompt, f2, raised("0000000")},
          {prompt, enter, raised("1111010")},
          {"Next hand", enter, {}}},
         513,
         "K High flush",
         "K9752",
         0},
        {"a pair of fives, which loses to the eights",
         {{prompt, space, {}},
          {prompt, space, {}},
          {prompt, space, {}},
          {prompt, space, {}},
          {prompt, space, {}},
          {prompt, enter, raised("1111100")},
          {"Next hand", enter, {}}},
         105,
         "Pair 5 's",
         "55K92",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SevenTable t;
        t.block.practiceMode = 1;
        t.watch.steps = c.keys;
        t.deal({PlayersSeven, "8S 8D 3C 4D JC 6S TD", Junk, Junk, Junk});
        EXPECT_EQ(t.playHand(), "QUIL");
        // A prompt that did not appear would leave keys unused, and the results below would not
        // come from the picks listed.
        EXPECT_EQ(t.watch.next, c.keys.size()) << "every key was taken";
        EXPECT_EQ(t.table.scoring.showingValue[0], c.value);
        EXPECT_EQ(t.table.scoring.showingName[0], c.name);
        // His row at the showdown: the five as they score.
        std::string row;
        for (int k = 0; k < 5; ++k)
            row += cellText(t.machine, 18, 25 + 4 * k, 1);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(trimmed(cellText(t.machine, 22, 24, 20)), c.name);
        EXPECT_EQ(t.block.winnerSeat, c.winner);
    }
}

TEST(SevenShowdown, TheFivePlayedBreakTiesASplitLosesItsFractionAndDeadMansHandIsSaid) {
    struct Case {
        const char* what;
        std::array<const char*, 5> seats;
        int winner;
        // No seat bets, so the pot stays at 25. Split in two it is 12.5 each, of which 12 is paid:
        // both winners end with 112 and one unit is lost.
        std::array<float, 5> money;
        // Null where a single seat wins; the split line is then not looked for.
        const char* split;
        bool deadMansHand;
    };
    const Case cases[] = {
        // The same five; the two cards left out differ and never count.
        {"a split of 25",
         {Junk, "KS KD 5S 5D 9S 2C 3D", "KH KC 5H 5C 9H 4D 6C", Junk, Junk},
         1,
         {100, 112, 112, 100, 100},
         "Split pot between Seat1, Seat2",
         false},
        {"the kicker, the fifth card played, decides",
         {Junk, "KS KD 5S 5D 9S 2C 3D", "KH KC 5H 5C TH 4D 6C", Junk, Junk},
         2,
         {100, 100, 125, 100, 100},
         nullptr,
         false},
        {"aces and eights",
         {Junk, Junk, Junk, "AD AH 8D 8S 4C 3S 2D", Junk},
         3,
         {100, 100, 100, 125, 100},
         nullptr,
         true},
        {"aces and kings",
         {Junk, Junk, Junk, "AD AH KD KS 4C 3S 2D", Junk},
         3,
         {100, 100, 100, 125, 100},
         nullptr,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SevenTable t;
        t.block.tutorialMode = 1;
        t.deal(c.seats);
        EXPECT_EQ(t.playHand(), "zadi.ovl");
        // In a split this is the lower of the two tied seats, seat 1 in the first case.
        EXPECT_EQ(t.block.winnerSeat, c.winner);
        EXPECT_EQ(t.block.seatMoney, c.money);
        const auto& m = t.watch.messageLine;
        if (c.split != nullptr) {
            EXPECT_TRUE(seen(m, c.split));
        }
        // Compared both ways, so the line must also be absent for aces and kings and for the other
        // hands.
        EXPECT_EQ(seen(m, "A's and 8's - Dead man's hand!"), c.deadMansHand);
        EXPECT_TRUE(seen(m, "Hands arranged left to right as dealt"));
    }
}

}  // namespace
}  // namespace text::seven
