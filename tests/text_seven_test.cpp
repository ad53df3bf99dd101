// The text edition's seven-card stud from the table menu: the player's down cards in the fan of
// the action menu, and at the showdown the five of his seven he picks with Space and Enter.
#include <sstream>

#include "platform/cp437.h"
#include "scenario.h"
#include "text/seven/evaluation.h"
#include "text_stand_ins.h"

namespace {

using namespace text_runs;
using text::stud::TextCard;

using TextSeven = Scenario;

TEST_F(TextSeven, TheFanShowsTheDownCardsAndThePlayerPlaysTheFiveHePicks) {
    putFile(dir / "prog" / "ZUZ.CNF", settingsFile(3));
    for (const char* f : {"quil", "marlo.ovl"})
        putFile(dir / "prog" / f, "");
    std::string script =
        "expect What was your name again?\ntype Zuz\nkey Enter\n"
        "expect Do you wish to use the mouse, Zuz?\ntype n\n"
        "expect Play poker\nkey p\nexpect Select table\nkey Enter\n"
        "expect , Zuz\nsnap " +
        (dir / "first").string() + "\n";
    // Check or call at every turn; a key to spare lands in the choice, which takes no "c".
    for (int turn = 0; turn < 40; ++turn)
        script += "key c\nexpect , Zuz\n";
    script +=
        "expect Select best 5 cards to play, Zuz\n"
        "key Space\nkey Space\nkey Space\nkey Space\nkey Space\nkey Enter\n"
        "expect Next hand\nsnap " +
        (dir / "last").string() + "\nkey Esc\n";
    ASSERT_EQ(run(text::textEdition(), script, "quil"), platform::ExitScriptUsedUp) << file("dump");
    const std::string trace = file("trace");
    const auto chained = trace.find("chain marlo.ovl 9\n");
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

    // Seat 0 is dealt every fifth card, from its place in the order round from the dealer's left.
    const auto place = static_cast<std::size_t>((5 - dealer - 1) % 5);
    text::seven::SeatColumn seven{};
    for (std::size_t street = 0; street < 7; ++street)
        seven[street] = TextCard(deck[place + 5 * street]);

    const auto first = screenRows(file("first"));
    EXPECT_EQ(cardAt(first, 22, 27), shown(seven[0]));
    EXPECT_EQ(cardAt(first, 22, 30), shown(seven[1]));

    // The first five he was dealt, valued and arranged as they score.
    const auto played = text::seven::evaluateHand(seven, {});
    const auto last = screenRows(file("last"));
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(cardAt(last, 18, 25 + 4 * static_cast<int>(k)), shown(played.cards[k])) << k;
    EXPECT_EQ(last[21].substr(24, played.name.size()), played.name) << last[21];
}

}  // namespace
