// The text edition's five-card draw from the table menu: the player's hand in the action menu,
// two cards thrown at the draw, and the two new ones from the top of what is left of the deck.
#include <algorithm>
#include <sstream>

#include "platform/cp437.h"
#include "scenario.h"
#include "text/draw/draw.h"
#include "text_stand_ins.h"

namespace {

using namespace text_runs;
using text::stud::TextCard;

using TextDraw = Scenario;

// The cards of a row of boxes from column 28 whose ranks stand on ROW (1-based).
std::vector<std::string> cardsOnRow(const std::vector<std::string>& rows, int row, int n) {
    std::vector<std::string> out;
    for (int j = 0; j < n; ++j) {
        std::string rank = rows[row - 1].substr(28 + 4 * j, 2);
        if (rank[1] == ' ') rank.resize(1);
        out.push_back(rank + rows[row].substr(29 + 4 * j, 1));
    }
    return out;
}

TEST_F(TextDraw, ThePlayerThrowsTwoCardsAndGetsTheNextTwoOfTheDeckLastDealtFirst) {
    putFile(dir / "prog" / "ZUZ.CNF", settingsFile(2));
    for (const char* f : {"quil", "draw.ovl"})
        putFile(dir / "prog" / f, "");
    const std::string script = std::string(
                                   "expect What was your name again?\ntype Zuz\nkey Enter\n"
                                   "expect Do you wish to use the mouse, Zuz?\ntype n\n"
                                   "expect Play poker\nkey p\nexpect Select table\nkey Enter\n"
                                   "expect , Zuz\nsnap ") +
                               (dir / "first").string() +
                               "\nkey c\n"
                               // This deal's first round comes back to the player once.
                               "expect $5 to you, Zuz\nkey c\n"
                               "expect Select cards to throw away, Zuz\n"
                               "key Space\nkey Space\nkey Enter\n"
                               "expect \xE2\x94\x8C\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x90"
                               "\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x90\xE2\x96\x91\n"
                               "snap " +
                               (dir / "new").string() + "\nexpect , Zuz\nsnap " +
                               (dir / "second").string() + "\nkey Esc\n";
    ASSERT_EQ(run(text::textEdition(), script, "quil"), platform::ExitScriptUsedUp) << file("dump");
    const std::string trace = file("trace");
    const auto chained = trace.find("chain draw.ovl 9\n");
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
    const int place = (5 - dealer - 1) % 5;
    text::draw::DrawHand hand{};
    for (std::size_t k = 0; k < 5; ++k)
        hand[k] = TextCard(deck[static_cast<std::size_t>(place) + 5 * k]);
    const auto dealt = text::draw::evaluateHand(hand, false);
    std::vector<std::string> want;
    for (std::size_t k = 0; k < 5; ++k)
        want.push_back(shown(dealt.cards[k]));
    EXPECT_EQ(cardsOnRow(screenRows(file("first")), 22, 5), want) << "in the order they score";

    // The pointer starts on the third card, or the odd card of two pair, or the first kicker.
    const auto marked =
        static_cast<std::size_t>(text::draw::DiscardSelection::startPointer(dealt.value));
    ASSERT_LT(marked, 4u) << "the seed should leave two cards to mark from the pointer";
    const std::vector<std::string> fresh = cardsOnRow(screenRows(file("new")), 22, 2);
    bool fromTop = false;
    for (std::size_t n = 25; n + 1 < 52; ++n)
        fromTop = fromTop || (shown(TextCard(deck[n + 1])) == fresh[0] &&
                              shown(TextCard(deck[n])) == fresh[1]);
    EXPECT_TRUE(fromTop) << fresh[0] << " " << fresh[1];

    // The new cards fill the thrown places as the kept cards and the blanks then score, and the
    // hand is shown in the order it scores again.
    std::size_t top = 0;
    for (std::size_t n = 25; n + 1 < 52; ++n)
        if (shown(TextCard(deck[n + 1])) == fresh[0] && shown(TextCard(deck[n])) == fresh[1])
            top = n;
    text::draw::DrawHand thrown{};
    for (std::size_t k = 0; k < 5; ++k)
        if (k != marked && k != marked + 1) thrown[k] = dealt.cards[k];
    const auto placed = text::draw::evaluateHand(thrown, true);
    text::draw::DrawHand after{};
    for (std::size_t k = 0; k < 5; ++k)
        after[k] = placed.cards[k].empty() ? TextCard(deck[top++]) : placed.cards[k];
    const auto drawn = text::draw::evaluateHand(after, true);
    want.clear();
    for (std::size_t k = 0; k < 5; ++k)
        want.push_back(shown(drawn.cards[k]));
    EXPECT_EQ(cardsOnRow(screenRows(file("second")), 22, 5), want) << "the three kept, two new";
}

}  // namespace
