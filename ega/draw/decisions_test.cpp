/*
 * Checks the discard choice, the betting decisions and the spoken advice line against tables of
 * cases, each naming its rule or situation. Random draws are scripted, so each case fixes the coin
 * and the bluff draw, or the two discard draws, and one path through the rules follows. Betting
 * cases start from a common table position and list only what differs from it. Cards are written
 * with suit letters for reading and converted to or from the glyphs the code uses.
 */
#include "ega/draw/decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <string_view>
#include <vector>

#include "ega/stud/test_cards.h"
#include "ega/stud/test_decisions.h"

namespace ega::draw {
namespace {

using stud::testing::seat;

using stud::testing::ScriptedChance;

// The suit glyphs of a line written back as d, c, h, s, and the other way for "Kd"-like words.
std::string letters(std::string text) {
    // The codes 3 to 6 index the string in the order h, d, c, s, so code 4 becomes "d". Other
    // characters stay as they are, which lets whole sentences pass through.
    for (char& ch : text)
        if (ch >= 3 && ch <= 6) ch = "hdcs"[ch - 3];
    return text;
}
std::string glyphs(std::string text) {
    // Starts at 1 because the rank is read from the character before. A suit letter counts only in
    // a two-character word that begins with a rank, so the "d" ending "Discard" and the "c" in
    // "Ace" stay letters.
    for (std::size_t i = 1; i < text.size(); ++i) {
        std::size_t suit = std::string_view{"dchs"}.find(text[i]);
        bool word = (i == 1 || text[i - 2] == ' ') && (i + 1 == text.size() || text[i + 1] == ' ');
        if (word && suit != std::string_view::npos &&
            std::string_view{"23456789TJQKA"}.find(text[i - 1]) != std::string_view::npos)
            text[i] = "\4\5\3\6"[suit];
    }
    // The replacement codes are listed in the order of "dchs", the string searched above, and not
    // in numeric order; the two strings must be kept in step.
    return text;
}

std::string kept(const SeatCards& cards) {
    std::string text;
    // Goes through all five slots, so an emptied one shows as "-" in its place. Four of a kind
    // after the discard reads "4d 4c 4h 4s -", which checks which slot was thrown as well as which
    // card.
    for (std::size_t k = 0; k < 5; ++k)
        text += (k > 0 ? " " : "") + stud::testing::shortText(cards[k]);
    return text;
}

TEST(DrawDiscards, EveryRuleThrowsItsCardsAndSaysWhy) {
    struct Case {
        const char* what;
        const char* held;
        int patDraw, kickerDraw;
        PlayingStyle style;
        // Given apart from the held cards because the pat bluff goes by the value at the last bet.
        // A pair of kings with a last value of 10 still bluffs, while ten high with a last value
        // of 11 does not.
        int lastValue;
        const char* kept;
        int drawCount;
        const char* text;  // nullptr: the line is left as it was
    };
    const auto T = PlayingStyle::Tight, L = PlayingStyle::Loose;
    // The kept column is in arranged order, so it can differ from the held one: 9d 8c 7h 6s Kd is
    // arranged with the king in slot 0, and throwing it leaves "- 9d 8c 7h 6s".
    const Case cases[] = {
        {"pat bluff", "Td 8c 6h 4s 2d", 1, 0, L, 10, "Td 8c 6h 4s 2d", 0, nullptr},
        {"pat bluff goes by the last value", "Kd Kc 6h 4s 2d", 1, 0, L, 10, "Kd Kc 6h 4s 2d", 0,
         nullptr},
        {"no pat bluff from jack high last", "Td 8c 6h 4s 2d", 1, 0, L, 11, "Td 8c - - -", 3,
         "Discard 6h 4s 2d"},
        {"no pat bluff when tight", "Td 8c 6h 4s 2d", 1, 0, T, 10, "Td 8c - - -", 3,
         "Discard 6h 4s 2d"},
        {"wheel", "Ad 2c 3h 4s 5d", 0, 0, T, 5, "5d 4s 3h 2c Ad", 0, "Stand Pat"},
        {"straight flush", "9s Ts Js Qs Ks", 0, 0, T, 813, "Ks Qs Js Ts 9s", 0, "Stand Pat"},
        {"royal flush", "Td Jd Qd Kd Ad", 0, 0, T, 999, "Ad Kd Qd Jd Td", 0, "Stand Pat"},
        {"full house", "5d 5c 5h Qs Qd", 0, 0, T, 605, "5h 5c 5d Qd Qs", 0,
         "Stand Pat with full house"},
        {"quads", "Ad 4c 4h 4s 4d", 0, 0, T, 704, "4d 4c 4h 4s -", 1, "Discard Ad"},
        {"queens with an ace", "Qd Qc Ah 7s 3d", 0, 1, T, 112, "Qd Qc - - -", 3,
         "Discard Ah 7s 3d"},
        {"two pair", "9d 9c 7h 3s 3d", 0, 0, T, 209, "9d 9c 3d 3s -", 1, "Discard 7h"},
        {"trips", "Ad 9c 9h 9s 2d", 0, 0, T, 309, "9c 9h 9s - -", 2, "Discard Ad 2d"},
        {"four to a flush, card 4 off", "Ah Kh 9h 6h 2c", 0, 0, T, 14, "Ah Kh 9h 6h -", 1,
         "Discard 2c and go for the flush"},
        {"four to a flush, card 3 off", "Kh 9h 6h 3c 2h", 0, 0, T, 13, "Kh 9h 6h - 2h", 1,
         "Discard 3c and go for the flush"},
        {"four to a flush, card 2 off", "Kh 9h 6c 3h 2h", 0, 0, T, 13, "Kh 9h - 3h 2h", 1,
         "Discard 6c and go for the flush"},
        {"eights with four hearts", "8h 8c Kh 9h 4h", 0, 0, T, 108, "8h - Kh 9h 4h", 1,
         "Discard 8c and go for the flush"},
        {"four to a flush, card 0 off", "Kc 9h 6h 3h 2h", 0, 0, T, 13, "- 9h 6h 3h 2h", 1,
         "Discard Kc and go for the flush"},
        {"run at the top", "Kd Qc Jh Ts 3d", 0, 0, T, 13, "Kd Qc Jh Ts -", 1,
         "Discard 3d and go for the straight"},
        {"run at the bottom", "9d 8c 7h 6s Kd", 0, 0, T, 13, "- 9d 8c 7h 6s", 1,
         "Discard Kd and go for the straight"},
        {"pair topping a run", "9d 9c 8h 7s 6d", 0, 0, T, 109, "- 9c 8h 7s 6d", 1,
         "Discard 9d and go for the straight"},
        {"jacks hold the ace", "Jd Jc Ah 7s 3d", 0, 1, T, 111, "Jd Jc Ah - -", 2,
         "Discard  7s 3d and hold the Ace kicker"},
        {"jacks with an ace, second draw 0", "Jd Jc Ah 7s 3d", 0, 0, T, 111, "Jd Jc - - -", 3,
         "Discard Ah 7s 3d"},
        {"gap in the run", "9d 8c 6h 5s Kd", 0, 0, T, 13, "Kd 9d - - -", 3, "Discard 8c 6h 5s"},
    };
    for (const Case& c : cases) {
        DiscardInputs in;
        in.seatCards = seat(c.held);
        in.lastSeatValue = static_cast<std::int16_t>(c.lastValue);
        in.seatStyle = c.style;
        in.seat = 3;
        // The script is in the order chooseDiscards draws: first the one out of 25 for the pat
        // bluff, then the one out of 2 for the ace kicker.
        ScriptedChance chance({c.patDraw, c.kickerDraw});
        DiscardChoice d = chooseDiscards(in, chance);
        // Holds for every case, even a made hand that needs neither number. Skipping a draw for
        // some hands would shift the random sequence for whatever is decided next.
        EXPECT_EQ(chance.asked(), (std::vector<int>{25, 2})) << c.what;
        EXPECT_EQ(kept(d.keptCards), c.kept) << c.what;
        EXPECT_EQ(d.drawCount, c.drawCount) << c.what;
        // A case without text is by definition a pat bluff, so the one column checks the flag here
        // and the absent line below.
        EXPECT_EQ(d.patBluff, c.text == nullptr) << c.what;
        if (c.text == nullptr) {
            EXPECT_FALSE(d.discardText.has_value()) << c.what;
        } else {
            EXPECT_EQ(letters(d.discardText.value_or("<none>")), c.text) << c.what;
        }
    }
}

// The $10 table, seat 2 to act, opened by seat 1; amounts that tell the formulas apart:
// sb 5, bb 10, 2 bb 20, 5 bb 50, pot 77, call 15, call + 5 bb 65, call + pot 92.
DrawDecisionInputs table(bool drawStarted, bool facing) {
    DrawDecisionInputs s;
    s.actingSeat = 2;
    s.drawStarted = drawStarted;
    // When opening, the acting seat stands as its own opener. When facing a bet it is seat 1, not
    // 0, which together with the default lastRaiser of -1 keeps the look at the player's hand out
    // of the ordinary cases.
    s.openerSeat = facing ? 1 : 2;
    // Equal to the opener when facing a bet, so the late fold of a weak pair reads "Too risky"
    // unless a case moves closingSeat.
    s.closingSeat = 1;
    s.seatStyle = PlayingStyle::Medium;
    // Well over five big bets, here 50, so the low-funds rule stays out of the way until a case
    // lowers it.
    s.seatMoney = 1000;
    s.smallBet = 5;
    s.bigBet = 10;
    s.pot = 77;
    // Not the acting seat, so no look at the player's hand takes place by default.
    s.peekSeat = 4;
    // Lies between one and two big bets and above the small bet, so rules at those limits fall on
    // different sides of it.
    if (facing) s.toCall = 15;
    return s;
}

// Applies changes written "name=value", the names those of the inputs, V for ownValue and
// seatStyle T, M or L.
void change(DrawDecisionInputs& s, std::string_view changes) {
    using Field = std::int16_t DrawDecisionInputs::*;
    // Holds the 16-bit fields only, as the member pointer type requires. A new case that changes
    // another such field needs a row here.
    static const std::pair<std::string_view, Field> fields[] = {
        {"V", &DrawDecisionInputs::ownValue},
        {"actingSeat", &DrawDecisionInputs::actingSeat},
        {"straightFlag", &DrawDecisionInputs::straightFlag},
        {"flushFlag", &DrawDecisionInputs::flushFlag},
        {"raiseCount", &DrawDecisionInputs::raiseCount},
        {"openerSeat", &DrawDecisionInputs::openerSeat},
        {"closingSeat", &DrawDecisionInputs::closingSeat},
        {"lastRaiser", &DrawDecisionInputs::lastRaiser},
        {"standPatSeen", &DrawDecisionInputs::standPatSeen},
        {"bluffPatSeat", &DrawDecisionInputs::bluffPatSeat},
        {"smallBet", &DrawDecisionInputs::smallBet},
        {"bigBet", &DrawDecisionInputs::bigBet},
        {"peekSeat", &DrawDecisionInputs::peekSeat},
        {"humanBluffed", &DrawDecisionInputs::humanBluffed},
        {"humanFolded", &DrawDecisionInputs::humanFolded},
    };
    stud::testing::applyChanges(
        s, changes, fields,
        [](DrawDecisionInputs& s, const std::string& key, const std::string& value) {
            // A float cannot go through the field table, so previousBet is parsed here; false says
            // the key was not one for this function.
            if (key != "previousBet") return false;
            s.previousBet = std::stof(value);
            return true;
        });
}

struct Case {
    const char* rule;
    bool drawStarted;
    const char* changes;
    // The two scripted draws of a decision, in that order. A rule that wants the coin needs 1, and
    // the bluff column is compared with the number a rule asks for, such as 1 or 3.
    int coin, bluff;
    float amount;
    const char* reason;  // nullptr: none named
};

void expectCases(const std::vector<Case>& cases, bool facing) {
    // The flag reaches table(), where it sets the opener and the 15 to call, so the same case type
    // serves both entry points. The changes are applied on top of that position.
    stud::testing::expectDecisions(
        cases, facing, [](const Case& c, bool f) { return table(c.drawStarted, f); }, change);
}

// With seat 2 marked as the pat bluffer, both decisions return before any rule reads the coin or
// the bluff draw. The draws seen here are therefore those made while the Judge is set up.
TEST(DrawDecisionDraws, ReseedThenCoinThenBluffDrawSizedByStyle) {
    stud::testing::expectDrawsSizedByStyle([](bool facing) {
        // The pat bluffer decides before any rule, and still draws.
        DrawDecisionInputs in = table(true, facing);
        in.bluffPatSeat = 2;
        return in;
    });
}

TEST(DrawDecisionOpening, BeforeAndAfterTheDraw) {
    // Values sit on both sides of the limits: 110 and 111 around the tens, and bluff draws 9 and
    // 10 around the pat-hand rule. The amounts tell the formulas apart: 5 is the small bet, 10 the
    // big bet, 50 five big bets and 77 the pot.
    const std::vector<Case> cases = {
        {"before, nothing, bluff", false, "V=13", 0, 1, 10, "Throw 'em off"},
        {"before, flush draw first", false, "V=13 flushFlag=4 straightFlag=4", 0, 0, 10,
         "Might hit the flush"},
        {"before, straight draw", false, "V=13 straightFlag=4", 0, 0, 10,
         "Might draw the straight"},
        {"before, nothing", false, "V=13", 1, 0, 0, "Not much to work with"},
        {"before, tens, bluff", false, "V=110", 0, 1, 0, "Throw 'em off"},
        {"before, tens", false, "V=110", 0, 0, 5, "Good start"},
        {"before, jacks, bluff", false, "V=111", 0, 1, 0, "See what develops"},
        {"before, aces", false, "V=114", 0, 0, 10, "Fair chance of winning"},
        {"before, two pair", false, "V=202", 0, 1, 77, "Good hand"},
        {"after, pat hand seen", true, "V=310 standPatSeen=1", 0, 9, 0,
         "Don't bet into the pat hand"},
        {"after, pat hand seen, draw 10", true, "seatStyle=T V=310 standPatSeen=1", 0, 10, 77,
         "Good hand"},
        {"after, pat hand seen, straight", true, "V=405 standPatSeen=1", 0, 0, 77, "Good hand"},
        {"after, nothing, bluff", true, "V=13", 0, 1, 10, "Throw 'em off"},
        {"after, nothing", true, "V=13", 0, 0, 0, "Not much chance of winning"},
        {"after, tens, bluff", true, "V=110", 0, 1, 50, "Try a bluff"},
        {"after, tens", true, "V=110", 0, 0, 0, "Don't bet on this little pair"},
        {"after, jacks, bluff", true, "V=111", 0, 1, 50, "Try a bluff"},
        {"after, kings", true, "V=113", 0, 0, 50, "Fair chance of winning"},
        {"after, two pair", true, "V=202", 0, 0, 77, "Good hand"},
        {"pat bluffer bets the pot", true, "V=5 standPatSeen=1 bluffPatSeat=2", 0, 0, 77, nullptr},
        {"seat 0 is no pat bluffer", true, "actingSeat=0 V=5", 0, 0, 0,
         "Not much chance of winning"},
    };
    expectCases(cases, false);
}

TEST(DrawDecisionFacing, BeforeTheDraw) {
    // Numbered names follow the order in which facingBeforeDraw tries its rules, and a "not" case
    // steps just past that rule's limit. Case 12 needs coin 1 and bluff 3 together and pays 15 +
    // 77 = 92; with bluff 1 the same hand merely calls.
    const std::vector<Case> cases = {
        {"low on funds", false, "V=99 seatMoney=49", 0, 0, 0, "Low on funds, wait for a pair"},
        {"funds for five big bets", false, "V=99 seatMoney=50", 0, 0, 15, "Might draw out"},
        {"1", false, "V=10 straightFlag=4 flushFlag=4", 0, 0, 15, "Might hit the straight"},
        {"2", false, "V=10 flushFlag=4", 0, 0, 15, "Might draw the flush"},
        {"3", false, "V=10", 0, 0, 0, "Not good enough to stay"},
        {"3 not for jack high", false, "V=11", 0, 0, 15, "Might draw out"},
        {"3 not at one big bet", false, "V=10 toCall=10", 0, 0, 10, "Might draw out"},
        {"4 a small bet", false, "V=50 straightFlag=4", 1, 3, 15, "Might hit the straight"},
        {"5 a small bet", false, "V=50 flushFlag=4", 1, 3, 15, "Might draw the flush"},
        {"6 over 500", false, "V=50 straightFlag=4 toCall=600", 0, 0, 600,
         "Might hit the straight"},
        {"7 over 500", false, "V=50 flushFlag=4 toCall=600", 0, 0, 600, "Might draw the flush"},
        {"8", false, "V=50 toCall=21", 0, 0, 0, "Need a pair to call the raises"},
        {"9", false, "V=105 toCall=51", 0, 9, 0, "Need a bigger pair to call the raises"},
        {"9 not at draw 10", false, "seatStyle=T V=110 toCall=51", 0, 10, 51,
         "Might trip or get another pair"},
        {"10", false, "V=202", 0, 0, 65, "Good hand, make 'em pay"},
        {"11", false, "V=305 raiseCount=1", 0, 0, 92, "Great hand, make 'em pay to see it"},
        {"12", false, "V=50", 1, 3, 92, "Try a bluff"},
        {"13 two pair", false, "V=202 raiseCount=1", 0, 0, 15, "Might fill up"},
        {"13 a pair", false, "V=113", 0, 1, 15, "Might trip or get another pair"},
        {"13 coin 0", false, "V=50", 0, 0, 15, "Might draw out"},
        {"13 coin 1", false, "V=50", 1, 0, 15, "Buy 3 more cards"},
        {"13 bluff 1", false, "V=50", 1, 1, 15, "Must be something better left in deck"},
    };
    // Facing a bet, so each case has 15 to call unless it sets toCall itself.
    expectCases(cases, true);
}

TEST(DrawDecisionFacing, AfterTheDraw) {
    // Numbers again follow the rule order, here of facingAfterDraw. Many cases must slip past
    // earlier rules to reach their own: 109 with a previousBet of 20 escapes the rule for 19 and
    // folds further down as "Too risky", since 15 is more than the small bet. Two pair facing
    // exactly 50 passes both two-pair rules and ends in the general ones.
    const std::vector<Case> cases = {
        {"pat bluffer raises by the pot", true, "V=5 bluffPatSeat=2", 0, 0, 92, nullptr},
        {"low on funds", true, "V=50 seatMoney=49", 0, 1, 0, "Low on funds, wait for a pair"},
        {"cheap call", true, "V=14 toCall=10", 0, 0, 10, nullptr},
        {"cheap call, not king high", true, "V=13 toCall=10", 0, 0, 0,
         "Need a pair to win this game"},
        {"cheap call, not for seat 0", true, "actingSeat=0 V=14 toCall=10", 0, 0, 0,
         "Need a pair to win this game"},
        {"1", true, "V=310 standPatSeen=1", 0, 1, 0, "Probably beat by the pat hand"},
        {"1 not at draw 2", true, "V=310 standPatSeen=1", 0, 2, 92, "Good hand, make 'em pay"},
        {"2", true, "V=113 toCall=51", 1, 0, 0, "Probably beat"},
        {"3", true, "V=50", 0, 1, 92, "Try a bluff"},
        {"4", true, "V=50", 0, 0, 0, "Need a pair to win this game"},
        {"5", true, "V=110 toCall=51", 0, 0, 0, "Need a bigger pair than this"},
        {"6", true, "V=109 previousBet=19", 0, 1, 15, "Keep 'em honest"},
        {"7", true, "V=109 previousBet=19", 0, 0, 0, "Not good enough to call that much"},
        {"7 not after two big bets", true, "V=109 previousBet=20", 0, 0, 0, "Too risky"},
        {"8 raises", true, "V=305 raiseCount=3", 0, 0, 0, "Probably a loser"},
        {"8 ten big bets", true, "V=305 toCall=101", 1, 0, 0, "Probably a loser"},
        {"9", true, "V=605 raiseCount=3", 0, 0, 92, "Great hand, make 'em pay to see it"},
        {"10", true, "V=505 raiseCount=1", 0, 0, 92, "Good hand, should win"},
        {"11", true, "V=405 raiseCount=1", 0, 0, 92, "Good hand, make 'em pay to see it"},
        {"12", true, "V=505 raiseCount=2", 0, 0, 15, "Watch out for raiser"},
        {"13", true, "V=310 raiseCount=1", 0, 0, 92, "Good hand, make 'em pay"},
        {"14", true, "V=310 raiseCount=2 toCall=101", 1, 0, 0, "Trips probably are beat"},
        {"15", true, "V=310 raiseCount=2 toCall=101", 0, 0, 101, "Don't give up on the trips yet"},
        {"16", true, "V=205 toCall=49", 1, 0, 49, "Two pair isn't too shabby"},
        {"17", true, "V=205 toCall=51", 0, 0, 51, "Don't give up just yet"},
        {"two pair at five big bets", true, "V=205 toCall=50", 0, 0, 50, "Still have a chance"},
        {"18 raises", true, "V=113 raiseCount=2", 0, 0, 0, "Probably beat"},
        {"18 two big bets", true, "V=205 toCall=50", 1, 0, 0, "Probably beat"},
        {"20 the opener closes", true, "V=112", 0, 0, 0, "Too risky"},
        {"20", true, "V=112 closingSeat=3", 0, 0, 0, "Turkey probably has it"},
        {"21 coin 1", true, "V=113", 1, 0, 15, "Might win"},
        {"21 coin 0", true, "V=113", 0, 0, 15, "Still have a chance"},
        {"21 raises", true, "V=205 toCall=50 raiseCount=2", 0, 0, 50, "Might be a bluff"},
    };
    expectCases(cases, true);
}

// A seat holding a pair of kings faces 20 after the player opened, on the $10 table.
TEST(DrawDecisionPeek, DecidesByThePlayersHand) {
    struct Case {
        const char* what;
        const char* changes;
        const char* human;
        int peekFlag;
        float amount;
        int humanValue;
        const char* humanLabel;
    };
    // Worth 13, exactly 100 below the seat's 113, so it sits on the edge where the look leads to a
    // pot-sized bet.
    const char* kingHigh = "Kd 9c 5h 3s 2d";
    const Case cases[] = {
        {"a category above: the pot", "", kingHigh, 1, 77, 13, "K High"},
        {"higher: call", "", "Ad 9c 5h 3s 2d", 1, 20, 14, "A High"},
        {"not higher: fold", "", "Ad Ac 5h 3s 2d", 1, 0, 114, "Pair of A's"},
        {"the $5 table's cheap call first", "smallBet=2 bigBet=5 toCall=10", kingHigh, 0, 10, 0,
         ""},
        {"under two big bets", "toCall=19", kingHigh, 0, 19, 0, ""},
        {"seat 0 never", "actingSeat=0 peekSeat=0 humanBluffed=1", kingHigh, 0, 20, 0, ""},
        {"another seat peeks", "peekSeat=3", kingHigh, 0, 20, 0, ""},
        {"peek seat with two pair", "V=202", kingHigh, 0, 20, 0, ""},
        {"after a steal, two pair", "peekSeat=0 humanBluffed=1 V=202", "Ad Ac 5h 3s 2d", 1, 20, 114,
         "Pair of A's"},
        {"after a steal, trips", "peekSeat=0 humanBluffed=1 V=302", kingHigh, 0, 97, 0, ""},
        {"the player folded", "humanFolded=1", kingHigh, 0, 20, 0, ""},
        {"another seat opened", "openerSeat=1", kingHigh, 0, 20, 0, ""},
        {"another seat opened, the player raised last", "openerSeat=1 lastRaiser=0", kingHigh, 1,
         77, 13, "K High"},
    };
    for (const Case& c : cases) {
        DrawDecisionInputs in = table(true, true);
        in.ownValue = 113;
        // These settings just meet each condition for a look: the acting seat is the chosen one,
        // the player opened, and 20 is exactly two big bets. Most cases then break one of them.
        in.peekSeat = 2;
        in.openerSeat = 0;
        in.toCall = 20;
        in.humanCards = seat(c.human);
        // Must follow the settings above, so that a case can override them.
        change(in, c.changes);
        // With both draws 0, a pair of kings that does not look still calls the 20 by the ordinary
        // rules. The amount alone then matches a look that ends in a call, and only peekFlag tells
        // the two apart.
        ScriptedChance chance({0, 0});
        Decision d = facingBetDecision(in, chance);
        EXPECT_EQ(d.peekFlag, c.peekFlag) << c.what;
        EXPECT_FLOAT_EQ(d.betAmount, c.amount) << c.what;
        // Without a look these keep their empty defaults, 0 and "", so a value here would show
        // that the player's cards had been read.
        EXPECT_EQ(d.humanValue, c.humanValue) << c.what;
        EXPECT_EQ(d.humanLabel, c.humanLabel) << c.what;
        // Checked only after a look, where the decision must be silent. The other cases mix
        // reasoned decisions with the cheap call, which names none either.
        if (c.peekFlag == 1) {
            EXPECT_FALSE(d.reason.has_value()) << c.what;
        }
    }
}

TEST(ZadiDiscardLine, TensAlwaysAndRankWordsForSpeech) {
    struct Case {
        const char* text;
        bool speechOn;
        const char* said;
    };
    // Only the first of each letter changes: "Kh Ks" gives "Kingh Ks", with the suit left attached
    // to the word. The ten is rewritten with speech off as well, and the double blank before the
    // ace-kicker cards survives.
    const Case cases[] = {
        {"Discard Ts Td 3d", false, "Discard 10s Td 3d"},
        {"Discard Kh Qs Jd", false, "Discard Kh Qs Jd"},
        {"Discard Kh Ks Qs Qd Jd", true, "Dis card Kingh Ks Queens Qd Jackd"},
        {"Discard Ad Ah Ts", true, "Dis card Aced Ah 10s"},
        {"Discard  7s 3d and hold the Ace kicker", true, "Dis card  7s 3d and hold the Ace kicker"},
        {"Stand Pat", true, "Stand Pat"},
    };
    // The text goes in with glyphs and is compared as letters. Passing letters straight in would
    // make an ace of clubs read "Ac", the same pair that marks the word "Ace" and is skipped.
    for (const Case& c : cases)
        EXPECT_EQ(letters(zadiDiscardLine(glyphs(c.text), c.speechOn)), c.said) << c.text;
}

}  // namespace
}  // namespace ega::draw
