// The text edition's hold 'em from the table menu in practice: the player's hole cards in the
// action menu, the board from the top of the deck with the pot below it, and at the showdown the
// five Zadi picks, which the showdown names.
#include <sstream>

#include "platform/cp437.h"
#include "scenario.h"
#include "text/seven/evaluation.h"
#include "text_stand_ins.h"

namespace {

using namespace text_runs;
using text::stud::TextCard;

using TextHoldem = Scenario;

TEST_F(TextHoldem, TheHoleCardsTheBoardFromTheDeckAndZadisFiveAtTheShowdown) {
    // Practice mode, Texas hold 'em only.
    const text::main::Settings practice{0, 2, 7, 1, 15, 4, 1, 3, 4};
    putFile(dir / "prog" / "ZUZ.CNF", text::main::encodeSettings(practice));
    for (const char* f : {"quil", "braxen.ovl"})
        putFile(dir / "prog" / f, "");
    std::string script =
        "expect What was your name again?\ntype Zuz\nkey Enter\n"
        "expect Do you wish to use the mouse, Zuz?\ntype n\n"
        "expect Play poker\nkey p\nexpect Select table\nkey Enter\n"
        "expect , Zuz\nsnap " +
        (dir / "first").string() + "\n";
    // Check or call at every turn; the keys to spare land in the choice, which takes no "c".
    for (int turn = 0; turn < 40; ++turn)
        script += "key c\nexpect , Zuz\n";
    script += "expect Select best 5 cards to play, Zuz\nsnap " + (dir / "choice").string() +
              "\nkey F2\nexpect Play \nsnap " + (dir / "advice").string() +
              "\nkey Enter\nexpect Next hand\nsnap " + (dir / "last").string() + "\nkey Esc\n";
    ASSERT_EQ(run(text::textEdition(), script, "quil"), platform::ExitScriptUsedUp) << file("dump");
    const std::string trace = file("trace");
    const auto chained = trace.find("chain braxen.ovl ");
    ASSERT_NE(chained, std::string::npos) << trace;
    const std::string atDeal = trace.substr(0, trace.find("\nbet ", chained));
    std::vector<std::string> deck;
    {
        std::stringstream in(lastBlockLine(atDeal, "deck"));
        for (std::string v; std::getline(in, v, ',');)
            deck.push_back(platform::utf8ToCp437(v.substr(1, v.size() - 2)));
    }
    ASSERT_EQ(deck.size(), 53u);
    const int dealer = std::stoi(lastBlockLine(atDeal, "dealerSeat"));
    ASSERT_EQ(lastBlockLine(atDeal, "seatFolded"), "0,0,0,0,0");

    // Two passes of hole cards round from the dealer's left; a card burned before each street.
    const auto place = static_cast<std::size_t>((5 - dealer - 1) % 5);
    text::seven::SeatColumn seven{};
    seven[0] = TextCard(deck[place]);
    seven[1] = TextCard(deck[5 + place]);
    const std::size_t boardSlots[] = {11, 12, 13, 15, 17};
    for (std::size_t i = 0; i < 5; ++i)
        seven[2 + i] = TextCard(deck[boardSlots[i]]);

    const auto first = screenRows(file("first"));
    EXPECT_EQ(cardAt(first, 22, 27), shown(seven[0]));
    EXPECT_EQ(cardAt(first, 22, 30), shown(seven[1]));

    const auto choice = screenRows(file("choice"));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(cardAt(choice, 9, 32 + 4 * static_cast<int>(i)), shown(seven[2 + i])) << i;
    EXPECT_NE(choice[12].substr(35, 10).find('$'), std::string::npos) << choice[12];
    EXPECT_EQ(choice[10].find('$'), std::string::npos) << choice[10];

    // Zadi's five are the best of the seven; the showdown names them at the player's seat.
    const auto best = text::seven::bestFiveOfSeven(seven, {});
    const auto advice = screenRows(file("advice"));
    EXPECT_NE(advice[13].find("for " + best.name), std::string::npos) << advice[13];
    const auto last = screenRows(file("last"));
    EXPECT_EQ(last[21].substr(24, best.name.size()), best.name) << last[21];
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(cardAt(last, 9, 24 + 4 * static_cast<int>(i)), shown(seven[2 + i])) << i;
    EXPECT_EQ(cardAt(last, 18, 25), shown(seven[0]));
    EXPECT_EQ(cardAt(last, 18, 29), shown(seven[1]));
}

}  // namespace
