/*
 * Pins down what the stud judgement returns when a seat opens, when it faces a bet, when it looks
 * at the player's whole hand, and when the same rules advise seat 0. A test starts from a complete
 * baseline of inputs, edits a few of them through short text, scripts the coin and the bluff draw,
 * and compares the amount and reason that come back. The edits have to follow the baseline, since
 * they overwrite its values. The round tables mostly follow the order of the rules, so many rows
 * check that a narrowly missed rule hands over to a later one.
 */
#include "ega/stud/decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <vector>

#include "ega/stud/test_cards.h"
#include "ega/stud/test_decisions.h"

namespace ega::stud {
namespace {

using testing::ScriptedChance;
using testing::seat;

// The $10 table, seat 2 to act, with amounts that tell every formula apart:
// sb 5, bb 10, 2 bb 20, 5 bb 50, 10 bb 100, pot 77; facing: call 15, 5 bb + call 65,
// 10 bb + call 115, call + pot 92.
DecisionInputs situation(int round, bool facing) {
    DecisionInputs s;
    // The acting seat is also the opener set below, so when opening it counts as the first bettor.
    // Rows for a better hand that checked to it must therefore name another openerSeat.
    s.actingSeat = 2;
    s.cardRound = static_cast<std::int16_t>(round);
    s.openerSeat = 2;
    s.closingSeat = 1;
    // The name is woven into several expected reasons, so changing it here breaks those rows in
    // the facing table.
    s.bettorName = "Reza";
    s.seatStyle = PlayingStyle::Medium;
    // A hundred big bets, far above the two big bets (20) at which the low funds rule stops
    // applying. Rows for that rule lower it themselves.
    s.seatMoney = 1000;
    s.smallBet = 5;
    s.bigBet = 10;
    // Not a multiple of the small bet, so a bet of the pot cannot be mistaken for some number of
    // small or big bets.
    s.pot = 77;
    if (facing) {
        // Facing a bet, the opener is another seat, so the acting seat is answering somebody
        // else's money.
        s.openerSeat = 1;
        s.toCall = 15;
        // The previous action's amount equals the call here. Rows set P apart from toCall because
        // some rules weigh the one and some the other: in round 2, P=21 makes the seat fold while
        // toCall stays 15.
        s.betAmount = 15;
    }
    return s;
}

// Applies changes written "name=value", the names those of the inputs, except V, S, B, O, Bt
// and P for ownValue, ownShowing, bestShowing, bestOtherShowing, bettorShowing and betAmount.
// seatStyle takes T, M or L; ownRanks and humanCards lists joined by "/".
void change(DecisionInputs& s, std::string_view changes) {
    using Field = std::int16_t DecisionInputs::*;
    // A pointer to member fits one exact type, so the table can hold the 16-bit integer inputs
    // only. A new input of that type needs a line here before a row can name it; other types need
    // handling of their own.
    static const std::pair<std::string_view, Field> fields[] = {
        {"V", &DecisionInputs::ownValue},
        {"S", &DecisionInputs::ownShowing},
        {"B", &DecisionInputs::bestShowing},
        {"O", &DecisionInputs::bestOtherShowing},
        {"Bt", &DecisionInputs::bettorShowing},
        {"actingSeat", &DecisionInputs::actingSeat},
        {"cardRound", &DecisionInputs::cardRound},
        {"raiseCount", &DecisionInputs::raiseCount},
        {"lastRaiser", &DecisionInputs::lastRaiser},
        {"laidBack", &DecisionInputs::laidBack},
        {"openerSeat", &DecisionInputs::openerSeat},
        {"closingSeat", &DecisionInputs::closingSeat},
        {"foldedCount", &DecisionInputs::foldedCount},
        {"speechOn", &DecisionInputs::speechOn},
        {"showStraightFlag", &DecisionInputs::showStraightFlag},
        {"showFlushFlag", &DecisionInputs::showFlushFlag},
        {"ownStraightFlag", &DecisionInputs::ownStraightFlag},
        {"ownFlushFlag", &DecisionInputs::ownFlushFlag},
        {"tableStraightFlag", &DecisionInputs::tableStraightFlag},
        {"tableFlushFlag", &DecisionInputs::tableFlushFlag},
        {"ownSecond", &DecisionInputs::ownSecond},
        {"ownThird", &DecisionInputs::ownThird},
        {"bettorSecond", &DecisionInputs::bettorSecond},
        {"bettorThird", &DecisionInputs::bettorThird},
        {"peekSeat", &DecisionInputs::peekSeat},
        {"humanBluffed", &DecisionInputs::humanBluffed},
        {"humanFolded", &DecisionInputs::humanFolded},
    };
    // This function takes the names whose values need special parsing. Neither it nor the table
    // knows toCall, seatMoney or seatStyle, which rows also use, so those rest with applyChanges.
    testing::applyChanges(
        s, changes, fields, [](DecisionInputs& s, const std::string& key, std::string value) {
            if (key == "P") {
                // betAmount is a float, so it cannot stand in the table of 16-bit members.
                s.betAmount = std::stof(value);
            } else if (key == "ownRanks") {
                // Spaces already separate one change from the next, so a list is written with
                // slashes and gets its spaces back only here.
                std::replace(value.begin(), value.end(), '/', ' ');
                std::istringstream ranks(value);
                // The size test comes first, so a list that is too long never writes past the
                // array. A short list ends the loop when the stream runs out: 13/4/3 fills the
                // first three ranks and leaves the other three at the baseline's zeros.
                for (std::size_t i = 0; i < s.ownRanks.size() && ranks >> s.ownRanks[i]; ++i) {
                }
            } else if (key == "humanCards") {
                std::replace(value.begin(), value.end(), '/', ' ');
                // The cards arrive as 2d/3c/4h and are parsed by the same helper that the peek
                // tests call with spaces between cards.
                s.humanCards = seat(value);
            } else {
                // Says that the name was not handled here, so that a misspelt or unlisted name is
                // not taken for an applied change.
                return false;
            }
            return true;
        });
}

using Case = testing::RoundCase;

// Ties the shared table runner to this game's inputs. The flag chooses the baseline, and the row's
// round goes into it before the row's changes are applied.
void expectCases(const std::vector<Case>& cases, bool facing) {
    testing::expectDecisions(
        cases, facing, [](const Case& c, bool f) { return situation(c.round, f); }, change);
}

// Run for both kinds of turn by the shared check, because opening and facing decisions each make
// these draws themselves and scripted tests depend on their order.
TEST(DecisionDraws, ReseedThenCoinThenBluffDrawSizedByStyle) {
    testing::expectDrawsSizedByStyle([](bool facing) { return situation(2, facing); });
}

// Round 0 lies outside the rounds 1 to 4 that have rules, so the decision must hand back the
// amount and the laid-back seat it was given and name no reason.
TEST(DecisionRoundZero, LeavesEverythingAsItWas) {
    for (bool facing : {false, true}) {
        DecisionInputs in = situation(0, facing);
        // 33 is neither the baseline's call nor a sum its bets would give, so finding it in the
        // result shows that it was carried over and not computed.
        in.betAmount = 33;
        in.laidBack = 3;
        ScriptedChance chance({1, 1});
        Decision d = facing ? facingBetDecision(in, chance) : openingDecision(in, chance);
        EXPECT_FLOAT_EQ(d.betAmount, 33);
        EXPECT_FALSE(d.reason.has_value());
        EXPECT_EQ(d.laidBack, 3);
    }
}

// Limits are tested from both sides. In the last round a value of 115 against another seat's 14 is
// 101 ahead and bets the pot, 77. A value of 114 is exactly 100 ahead, misses that rule and bets
// five big bets, 50, as a big pair.
TEST(DecisionOpening, EveryRoundsRules) {
    // After the name, round and changes, a row gives the coin, the bluff draw, the expected amount
    // and the expected reason. A bluff draw of 2 keeps a last-round row clear of the bluffs that
    // go with 0 and 1. Rows labelled with a "not" expect the reason of the rule that takes over,
    // so reordering the rules can break them even when no single rule has changed.
    const std::vector<Case> cases = {
        // Before the round tables.
        {"A: better hand checked to it, bluff", 2, "openerSeat=1 V=10 B=12", 0, 1, 5,
         "Bet into him one time"},
        {"A: no bet into it in the last round", 4, "openerSeat=1 V=10 B=12", 0, 1, 0,
         "Usually don't bet into a better hand"},
        {"A: not for the first bettor", 2, "V=10 B=12", 0, 1, 5, "Oh well, it's high"},
        {"B: snake in the grass", 2, "laidBack=2 V=13 B=12", 0, 1, 10, "Play snake in the grass"},
        {"B: not when only level", 2, "laidBack=2 V=13 B=13", 1, 1, 10, "Oh well, it's high"},
        {"B: not in the last round", 4, "laidBack=2 V=13 B=12 O=12", 0, 2, 20,
         "No pair showing, could win"},
        // Round 1.
        {"1.1 tight, under jack high", 1, "seatStyle=T V=10", 1, 0, 0, "Too little there"},
        {"1.1 tight, jack high plays", 1, "seatStyle=T V=11", 1, 0, 10, "Came to play"},
        {"1.2 medium, under 8", 1, "V=7", 1, 0, 0, "Too little there"},
        {"1.2 medium, 8 plays", 1, "V=8", 1, 0, 10, "Came to play"},
        {"1.3 ace high lays back", 1, "V=14", 0, 1, 0, "Lay back"},
        {"1.3 king high does not", 1, "V=13", 0, 1, 10, "Came to play"},
        // Round 2.
        {"2.1", 2, "S=102 V=102", 0, 0, 20, "Protect the exposed pair"},
        {"2.2", 2, "V=114", 0, 0, 77, "Great hand, so far"},
        {"2.3", 2, "V=113", 0, 0, 10, "Pair usually will win"},
        {"2.4 tight coin 0", 2, "seatStyle=T V=14", 0, 0, 5, "Might win, could pair"},
        {"2.7 tight coin 1", 2, "seatStyle=T V=14", 1, 0, 5, "Oh well, it's high"},
        {"2.5 medium coin 1", 2, "V=14", 1, 0, 10, "Might win, could pair"},
        {"2.5 medium coin 0", 2, "V=14", 0, 0, 5, "Might win, could pair"},
        {"2.6 loose", 2, "seatStyle=L V=14", 0, 0, 10, "Might win, could pair"},
        {"2.7 medium coin 1", 2, "V=8", 1, 0, 10, "Oh well, it's high"},
        {"2.7 medium coin 0", 2, "V=8", 0, 0, 5, "Oh well, it's high"},
        {"2.7 loose", 2, "seatStyle=L V=8", 0, 0, 10, "Oh well, it's high"},
        {"2.8", 2, "V=7", 0, 0, 0, "Not worth betting"},
        {"2.9", 2, "V=7", 1, 0, 5, "Can't believe that's high"},
        // Round 3.
        {"3.1 coin 0", 3, "V=202 S=102", 0, 0, 20, "Nobody's likely to beat this"},
        {"3.1 trips showing", 3, "V=305 S=305", 0, 0, 50, "Nobody's likely to beat this"},
        {"3.1 coin 1", 3, "V=202", 1, 0, 50, "Nobody's likely to beat this"},
        {"3.2", 3, "V=110 S=110", 0, 1, 50, "Make 'em pay to chase"},
        {"3.3 medium coin 0", 3, "V=112", 0, 0, 20, "Good chance of winning"},
        {"3.3 aces", 3, "seatStyle=L V=114", 0, 0, 50, "A winner"},
        {"3.4", 3, "V=111 lastRaiser=3", 1, 0, 0, "Check to raiser"},
        {"3.5 own raise, coin 0", 3, "V=111 lastRaiser=2", 0, 0, 20, "Pair should win"},
        {"3.5 coin 1", 3, "V=105", 1, 0, 77, "Pair should win"},
        {"3.6 tight coin 1", 3, "seatStyle=T V=13", 1, 0, 10, "Good high card, might pair"},
        {"3.6 tight coin 0", 3, "seatStyle=T V=13", 0, 0, 20, "Good high card, might pair"},
        {"3.6 medium", 3, "V=13", 1, 0, 20, "Good high card, might pair"},
        {"3.6 loose coin 0", 3, "seatStyle=L V=13", 0, 0, 50, "Good high card, might pair"},
        {"3.7", 3, "V=12", 1, 0, 10, nullptr},
        {"3.7 not after another's raise", 3, "V=12 lastRaiser=4", 1, 0, 0, "Not worth betting"},
        {"3.8", 3, "V=12", 0, 0, 0, "Not worth betting"},
        // Round 4.
        {"4.1", 4, "V=115 O=14", 0, 2, 77, "Looks like a lock to me"},
        {"4.1 not by exactly 100", 4, "V=114 O=14", 0, 2, 50, "Big pair looks good"},
        {"4.1 not against a draw showing", 4, "V=205 O=14 tableFlushFlag=1", 0, 2, 50,
         "Take this to the bank"},
        {"4.2", 4, "V=114 B=302 O=302", 0, 2, 0, "Can't fight city hall"},
        {"4.3 tight bluff", 4, "seatStyle=T V=112 B=113 O=113", 0, 1, 20, nullptr},
        {"4.3 bluff", 4, "V=112 B=113 O=113", 0, 1, 50, "Make 'em sweat"},
        {"4.3 bluff 0 coin 0", 4, "V=112 B=113 O=113", 0, 0, 77, "Find out what they are made of"},
        {"4.3 otherwise", 4, "V=112 B=113 O=113", 1, 0, 0, "Forget it"},
        {"4.3 not a category behind", 4, "V=13 B=113 O=113", 0, 2, 20,
         "No pair showing, could win"},
        {"4.4 sucker", 4, "V=305 S=200 B=305 O=200 foldedCount=2", 0, 1, 0, "Sucker 'em in"},
        {"4.4 three folded", 4, "V=305 S=200 B=305 O=200 foldedCount=3", 0, 1, 77,
         "Got the world by the tail"},
        {"4.5 own raise respected", 4, "V=210 B=111 O=111 lastRaiser=2", 0, 2, 0,
         "Respect the raising hand"},
        {"4.5 player's raise is not", 4, "V=210 B=111 O=111 lastRaiser=0", 0, 2, 50,
         "Take this to the bank"},
        {"4.6 bluff 0", 4, "V=105 S=105 B=105 O=105", 0, 0, 20, "Beats every thing in sight"},
        {"4.6 coin 1", 4, "V=105 S=105 B=105 O=105", 1, 2, 10, "Don't walk into an ambush"},
        {"4.6 otherwise", 4, "V=105 S=105 B=105 O=105", 0, 2, 0,
         "If they can beat 'em, let 'em bet"},
        {"4.7 raiser", 4, "V=112 O=12 lastRaiser=3", 0, 0, 0, "Respect the raising hand"},
        {"4.7 bluff 0", 4, "V=112 O=12", 0, 0, 10, "Lay back and fool 'em"},
        {"4.7 tight", 4, "seatStyle=T V=112 O=12", 0, 2, 20, "Big pair looks good"},
        {"4.8 raiser", 4, "V=105 O=10 lastRaiser=3", 0, 0, 0, "Respect the raising hand"},
        {"4.8 tight", 4, "seatStyle=T V=105 O=10", 0, 0, 10, "Little pair isn't bad"},
        {"4.8 medium", 4, "V=105 O=10", 0, 0, 20, "Little pair isn't bad"},
        {"4.8 loose", 4, "seatStyle=L V=105 O=10", 0, 0, 50, "Little pair isn't bad"},
        {"4.9", 4, "V=13 O=13 showFlushFlag=1", 0, 1, 77, "Convince 'em it's there"},
        {"4.10 raiser", 4, "V=13 O=13 lastRaiser=1", 0, 1, 0, "Respect the raising hand"},
        {"4.10 bluff 1", 4, "V=13 O=13", 0, 1, 100, "Make 'em think it's paired"},
        {"4.11", 4, "V=12 O=12", 1, 0, 20, nullptr},
        {"4.11 draw showing", 4, "V=12 O=12 showStraightFlag=1", 1, 0, 20,
         "Convince 'em it's there"},
        {"4.12", 4, "V=12 O=12", 0, 0, 0, "They won't believe a bluff"},
    };
    // False asks for the opening baseline, in which there is nothing to call.
    expectCases(cases, false);
}

// An ace in round 1 lays back on coin 0 with bluff draw 1, and the decision must then name the
// seat that did it, because a later round's rule depends on that memory.
TEST(DecisionOpening, LayBackIsRememberedForTheActingSeat) {
    DecisionInputs in = situation(1, false);
    in.actingSeat = 3;
    // The opener moves along with the acting seat, so seat 3 is still the first bettor and the
    // rule for a hand that was checked to it stays out of play.
    in.openerSeat = 3;
    in.ownValue = 14;
    ScriptedChance layBack({0, 1});
    EXPECT_EQ(openingDecision(in, layBack).laidBack, 3);
    ScriptedChance plays({0, 0});
    // Seat 1 is neither the acting seat nor the -1 default. Getting it back shows that a decision
    // which does not lay back keeps the earlier memory and neither clears nor replaces it.
    in.laidBack = 1;
    EXPECT_EQ(openingDecision(in, plays).laidBack, 1);
}

// Many limits are counted in big bets of 10. Funds of 19 fold a high card but 20 do not, and a
// previous amount of 20 is still accepted in round 2 where 21 is not. In the last round a call of
// 50 against a proud bettor is paid on coin 1, while 51 is folded on coin 0.
TEST(DecisionFacing, EveryRoundsRules) {
    // Rows that set ownRanks count the cards above the pair showing. Against 110, ranks 13/12/3
    // have two cards over the ten, enough for the medium style in round 2 but not for the tight
    // one. Margins differ by round: in round 3 the seat must be more than 100 ahead of the best
    // showing, so 114 against 14 is only cautious, while in the last round the same 100 over the
    // bettor's showing is already a lock.
    const std::vector<Case> cases = {
        // Before the round tables.
        {"low funds", 2, "seatMoney=19 V=14", 0, 0, 0, "Low on funds, wait for a pair"},
        {"low funds: two big bets are enough", 2, "seatMoney=20 V=14 B=14", 0, 0, 15,
         "Just sit tight"},
        {"low funds: a pair stays", 1, "seatMoney=19 V=102 B=102", 0, 0, 15, "Don't get excited"},
        {"small call", 2, "toCall=10 V=14", 0, 0, 10, nullptr},
        {"small call: not with king high", 2, "toCall=10 V=13 B=13", 0, 0, 10, "Just sit tight"},
        {"small call: not in round 3", 3, "toCall=10 V=14 B=14", 0, 0, 10, "Not beat yet"},
        // Round 1.
        {"1.1", 1, "Bt=14 V=13 raiseCount=1", 0, 0, 0, "Reza is wired, get out"},
        {"1.2", 1, "V=111 B=120", 0, 1, 65, "Sock it to him"},
        {"1.3 pair", 1, "V=110 B=110", 0, 1, 15, "Don't get excited"},
        {"1.3 no pair", 1, "V=14 B=14", 0, 0, 15, "Hang in there"},
        {"1.4", 1, "seatStyle=T V=7 B=9", 0, 0, 0, "Not enough to stay in"},
        {"1.6 tight with 8", 1, "seatStyle=T V=8 B=9", 0, 0, 15, "Buy another card"},
        {"1.5", 1, "V=5 B=9", 0, 0, 0, "No future in that trash"},
        {"1.6 medium with 6, spoken", 1, "V=6 B=9 speechOn=1", 0, 0, 15, "By another card"},
        // Round 2.
        {"2.1", 2, "V=14 P=21", 1, 0, 0, "Reza is sure proud of something"},
        {"2.1 not at two big bets", 2, "V=14 B=14 P=20", 1, 0, 15, "Just sit tight"},
        {"2.2 one card above the pair", 2, "V=13 B=110 ownRanks=13/4/3", 0, 0, 0,
         "Not much chance"},
        {"2.2 tight with two above", 2, "seatStyle=T V=13 B=110 ownRanks=13/12/3", 0, 0, 0,
         "Not much chance"},
        {"2.6 medium with two above, coin 0", 2, "V=13 B=110 ownRanks=13/12/3", 0, 0, 15,
         "Still might beat Reza"},
        {"2.6 coin 1", 2, "V=13 B=110 ownRanks=13/12/3", 1, 0, 15, "Stay in, not beat yet"},
        {"2.4", 2, "V=114 B=114", 0, 0, 115, "Looks like a lock to me"},
        {"2.5", 2, "V=113 B=113", 0, 0, 15, "Just sit tight"},
        {"2.6 after a raise", 2, "V=113 B=113 raiseCount=1", 0, 0, 15, "Still might beat Reza"},
        // Round 3.
        {"3.1", 3, "V=13 B=13", 1, 0, 0, "Not much to stay on"},
        {"3.1 not on a draw", 3, "V=13 B=13 ownFlushFlag=1", 1, 0, 15, "Not beat yet"},
        {"3.2", 3, "V=14 P=1001", 0, 0, 0, "Reza is sure proud of something"},
        {"3.3 medium, two above", 3, "V=14 B=112 ownRanks=14/13/5/4", 0, 0, 0, "Not much chance"},
        {"3.3 tight, three above", 3, "seatStyle=T V=14 B=112 ownRanks=14/13/13/4", 0, 0, 0,
         "Not much chance"},
        {"3.10 medium, three above", 3, "V=14 B=112 ownRanks=14/13/13/4", 0, 0, 15,
         "There's still hope"},
        {"3.4 coin 1", 3, "V=115 B=14", 1, 0, 65, "Got 'em beat so far"},
        {"3.4 coin 0", 3, "V=115 B=14", 0, 0, 15, "Got 'em beat so far"},
        {"3.9 not by exactly 100", 3, "V=114 B=14", 1, 0, 15, "Be cautious"},
        {"3.5", 3, "V=202 B=110", 0, 0, 65, "Probably best hand"},
        {"3.5 not after another's raise", 3, "V=202 B=110 lastRaiser=4", 0, 0, 15, "Be cautious"},
        {"3.6", 3, "V=14 B=14 toCall=21", 1, 0, 0, "Reza is sure proud of something"},
        {"3.6 not at two big bets", 3, "V=14 B=14 toCall=20", 1, 0, 20, "Not beat yet"},
        {"3.7", 3, "V=105 B=306", 0, 0, 0, "This trash won't win"},
        {"3.8", 3, "V=10 B=10 ownStraightFlag=1 toCall=21", 0, 0, 0, "This trash won't win"},
        {"3.11 coin 1", 3, "V=105 B=105 raiseCount=2", 1, 2, 15, "Raiser has something good"},
        {"3.11 bluff 2", 3, "V=105 B=105 raiseCount=2", 0, 2, 65, "Make 'em sweat"},
        {"3.11 tight", 3, "seatStyle=T V=105 B=105 raiseCount=2", 0, 2, 15,
         "Don't be too aggressive"},
        {"3.12 straight draw after a raise", 3, "V=14 B=105 raiseCount=1 ownStraightFlag=1", 0, 0,
         15, "Go for the straight"},
        {"3.12 flush draw", 3, "V=14 B=115 ownFlushFlag=1", 0, 0, 15, "Go for the flush"},
        {"3.13 flush draw facing 1000", 3, "V=14 B=115 ownFlushFlag=1 toCall=1000 seatMoney=5000",
         0, 0, 0, "No way to win"},
        {"3.13 flush draw after a raise", 3, "V=14 B=115 ownFlushFlag=1 raiseCount=1", 0, 0, 0,
         "No way to win"},
        {"3.14", 3, "V=14 B=105 raiseCount=1 ownRanks=14/13/12/2", 0, 0, 15, "Another card coming"},
        // Round 4.
        {"4.1", 4, "V=114 Bt=14", 0, 0, 92, "Got a lock"},
        {"4.1 not against a draw showing", 4, "V=113 Bt=12 B=12 tableStraightFlag=1", 1, 0, 0,
         "Probably beat"},
        {"4.2", 4, "V=405 Bt=306 B=306 raiseCount=1", 0, 0, 92, "Go all the way"},
        {"4.2 two raises", 4, "V=405 Bt=306 B=306 raiseCount=2", 0, 0, 15, "Go all the way"},
        {"4.3 bluff 1", 4, "V=13 B=14 Bt=14 showFlushFlag=1 tableFlushFlag=1", 0, 1, 115,
         "Try a bluff"},
        {"4.3 bluff 0", 4, "V=13 B=14 Bt=14 showFlushFlag=1 tableFlushFlag=1", 0, 0, 0,
         "Don't even think it"},
        {"4.4 coin 0 after 4.3", 4, "V=13 B=14 Bt=14 showFlushFlag=1 tableFlushFlag=1", 0, 2, 0,
         "Can't win now"},
        {"4.4 coin 1", 4, "V=13 B=14 Bt=14", 1, 0, 0, "Beat showing"},
        {"4.5 long odds", 4, "V=110 B=110 Bt=110 lastRaiser=3 toCall=21", 1, 0, 0, "Odds too long"},
        {"4.5 coin 0", 4, "V=110 B=110 Bt=110 lastRaiser=3", 0, 0, 0, "Time to get out"},
        {"4.5 coin 1", 4, "V=110 B=110 Bt=110 lastRaiser=3", 1, 0, 15, "Might be a bluff"},
        {"4.5 jacks", 4, "V=111 B=111 Bt=111 lastRaiser=3 toCall=21", 0, 0, 21, "Might be a bluff"},
        {"4.6 second card", 4, "V=13 B=13 Bt=13 bettorSecond=10 ownSecond=11", 0, 0, 15,
         "Stay on a wing and a prayer"},
        {"4.6 third card", 4,
         "V=13 B=13 Bt=13 bettorSecond=11 ownSecond=11 bettorThird=8 ownThird=9", 0, 0, 15,
         "Stay on a wing and a prayer"},
        {"4.6 level", 4, "V=13 B=13 Bt=13 bettorSecond=11 ownSecond=11 bettorThird=9 ownThird=9", 0,
         0, 0, "Not a prayer"},
        {"4.7", 4, "V=305 B=205 Bt=205 tableStraightFlag=1", 0, 0, 65, "Got 'em all beat"},
        {"4.8", 4, "V=210 B=210 Bt=210 raiseCount=2", 0, 0, 15, "Better respect the raise"},
        {"4.9", 4, "V=305 B=305 Bt=305 raiseCount=2", 0, 0, 15, "Watch out for raiser"},
        {"4.10", 4, "V=210 B=210 Bt=210", 1, 0, 65, "Build a good pot"},
        {"4.11", 4, "seatStyle=L V=210 B=210 Bt=210", 0, 0, 115, "Build a good pot"},
        {"4.15 two pair, medium, coin 0", 4, "V=210 B=210 Bt=210", 0, 0, 15, "Keep 'em honest"},
        {"4.12", 4, "V=114 B=110 Bt=110", 1, 0, 65, "Make that pair pay"},
        {"4.12 not with kings", 4, "V=113 B=110 Bt=110", 1, 0, 15, "Keep 'em honest"},
        {"4.13 coin 0", 4, "V=112 B=10 Bt=10 tableFlushFlag=1", 0, 0, 15, "Could be a bluff"},
        {"4.14 bluff 1", 4, "V=110 B=110 Bt=110 raiseCount=1", 0, 1, 115, "Think it's a bluff"},
        {"4.14 coin 1", 4, "V=110 B=110 Bt=110 raiseCount=1", 1, 2, 0, "I believe Reza has it"},
        {"4.14 otherwise", 4, "V=110 B=110 Bt=110 raiseCount=1", 0, 2, 15,
         "May be more than meets the eye"},
        {"4.16", 4, "V=110 B=105 Bt=105 P=1000", 0, 1, 65, "Beats everything in sight"},
        {"4.18 after 4.16", 4, "V=110 B=105 Bt=105 P=1000", 0, 2, 15, "Might as well see it"},
        {"4.17 coin 0", 4, "V=14 B=13 Bt=13 P=1000 toCall=51", 0, 0, 0, "Reza is too proud"},
        {"4.17 coin 1", 4, "V=14 B=13 Bt=13 P=1000 toCall=51", 1, 0, 51,
         "Beats everything in sight"},
        {"4.18 at five big bets", 4, "V=14 B=13 Bt=13 P=1000 toCall=50", 1, 0, 50,
         "Might as well see it"},
    };
    // True asks for the facing baseline, with its call of 15 and another seat as opener.
    expectCases(cases, true);
}

// A peek seat facing 500 that the player opened with, at the pot-limit table.
DecisionInputs peekSituation(int round, int ownValue, const char* humanCards) {
    // Starts from the facing baseline, so seat 2 stays the acting seat, and the fields below turn
    // its bet into a large one made by seat 0, the player.
    DecisionInputs s = situation(round, true);
    s.smallBet = 50;
    s.bigBet = 100;
    s.pot = 2000;
    // Well above two big bets, which are 200 here, so low funds do not decide before the look can
    // happen.
    s.seatMoney = 5000;
    // Same number as the acting seat. That makes this seat the one that looks without the player
    // having bluffed before.
    s.peekSeat = 2;
    s.openerSeat = 0;
    s.closingSeat = 0;
    s.toCall = 500;
    s.betAmount = 500;
    s.ownValue = static_cast<std::int16_t>(ownValue);
    // Nobody shows better than the seat's own value unless a test raises this, so by default the
    // player's hand alone settles the amount.
    s.bestShowing = static_cast<std::int16_t>(ownValue);
    s.bettorShowing = 10;
    s.humanCards = seat(humanCards);
    return s;
}

TEST(DecisionPeek, DecidesByThePlayersWholeHand) {
    // The player's cards include the hole card, so a row needs one card more than its round
    // number: three in round 2, five in round 4.
    struct PeekCase {
        const char* what;
        int round, ownValue, bestShowing;
        const char* human;
        float amount;
        int humanValue;
        const char* humanLabel;
    };
    // A value is a hundred for each category plus a rank, so king high is 13, a pair of kings 113
    // and three threes 303. With 113 against 13 the seat is 100 ahead and puts in the call plus
    // the pot, 500 + 2000 = 2500. Before the last round it still calls when slightly behind, as
    // with 113 against 114, but 303 is 190 ahead of it and makes it fold.
    const PeekCase cases[] = {
        {"a category above: raise by the pot", 4, 113, 113, "Kd 9c 5h 3s 2d", 2500, 13, "K High"},
        {"a category above, better showing: call", 4, 113, 114, "Kd 9c 5h 3s 2d", 500, 13,
         "K High"},
        {"last round, higher: call", 4, 113, 113, "Ad 9c 5h 3s 2d", 500, 14, "A High"},
        {"last round, not higher: fold", 4, 113, 113, "Kd Kc 5h 3s 2d", 0, 113, "Pair of K's"},
        {"round 3, far better showing: fold", 3, 113, 306, "Qd 9c 5h 3s", 0, 12, "Q High"},
        {"round 3, within 100: call", 3, 113, 113, "Ad Ac 5h 3s", 500, 114, "Pair of A's"},
        {"round 2, 100 above: fold", 2, 113, 113, "3d 3c 3h", 0, 303, "Trip 3's"},
        {"round 2, within 100: call", 2, 113, 113, "Ad Ac 5h", 500, 114, "Pair of A's"},
    };
    for (const PeekCase& c : cases) {
        DecisionInputs in = peekSituation(c.round, c.ownValue, c.human);
        // Replaces the value that the setup copied from the seat's own hand. With another hand
        // showing 114, the same 100-point lead over the player brings a call instead of a raise.
        in.bestShowing = static_cast<std::int16_t>(c.bestShowing);
        ScriptedChance chance({1, 1});
        Decision d = facingBetDecision(in, chance);
        EXPECT_EQ(d.peekFlag, 1) << c.what;
        EXPECT_FLOAT_EQ(d.betAmount, c.amount) << c.what;
        // A decision from the look names no reason, so the previous one stands. A reason here
        // would mean that an ordinary round rule had decided.
        EXPECT_FALSE(d.reason.has_value()) << c.what;
        EXPECT_EQ(d.humanValue, c.humanValue) << c.what;
        EXPECT_EQ(d.humanLabel, c.humanLabel) << c.what;
    }
}

TEST(DecisionPeek, OnlyForABigBetThePlayerMadeAndAWeakOwnHand) {
    struct LimitCase {
        const char* what;
        const char* changes;
        bool peeks;
    };
    // Each row departs from a setup that does look. A seat's own two pair rules it out for the
    // peek seat, but after a steal by the player any computer seat may look with two pair, and
    // trips are then the limit. The low funds row also lowers the hand to ace high, because a pair
    // would stay in despite the 199.
    const LimitCase cases[] = {
        {"as set up", "", true},
        {"call of 499", "toCall=499", false},
        {"another seat peeks", "peekSeat=3", false},
        {"peek seat with two pair", "V=202", false},
        {"after a steal, two pair", "peekSeat=0 humanBluffed=1 V=202", true},
        {"after a steal, trips", "peekSeat=0 humanBluffed=1 V=302", false},
        {"player folded", "humanFolded=1", false},
        {"another seat opened", "openerSeat=1 closingSeat=1", false},
        {"another seat opened, the player raised last", "openerSeat=1 lastRaiser=0", true},
        {"seat 0, even after a steal", "actingSeat=0 peekSeat=0 humanBluffed=1", false},
        {"low funds come first", "seatMoney=199 V=14", false},
    };
    for (const LimitCase& c : cases) {
        DecisionInputs in = peekSituation(4, 113, "Kd 9c 5h 3s 2d");
        // The changes come last so that they override the setup; the empty string of the first row
        // leaves it as it is.
        change(in, c.changes);
        ScriptedChance chance({0, 2});
        EXPECT_EQ(facingBetDecision(in, chance).peekFlag, c.peeks ? 1 : 0) << c.what;
    }
}

// Stands in for the game's own money text. The cast drops any cents, which is enough for the whole
// amounts used here.
std::string dollars(float amount) {
    return "$" + std::to_string(static_cast<int>(amount));
}

// Covers both turn kinds. An amount of 0 reads as a check when opening and as a fold when facing a
// bet, so the turn kind has to be passed correctly.
TEST(ZadiAdvice, LinesNameTheHandTheReasonAndTheAdvice) {
    using Lines = std::array<std::string, 3>;
    const std::optional<std::string> none;
    const std::optional<std::string> why = "Came to play";
    EXPECT_EQ(zadiAdviceLines(1, "K High", why, 0, 0, 0, dollars),
              (Lines{"K High", "Came to play", "Check"}));
    // A missing reason must still give a line, an empty one, so that the advice stays third.
    EXPECT_EQ(zadiAdviceLines(1, "K High", none, 20, 0, 0, dollars),
              (Lines{"K High", "", "Bet $20"}));
    EXPECT_EQ(zadiAdviceLines(2, "Pair of K's", why, 0, 15, 0, dollars)[2], "Fold 'em");
    EXPECT_EQ(zadiAdviceLines(2, "Pair of K's", why, 15, 15, 0, dollars)[2], "Call the $15");
    // The raise is named without the call: 65 put in against 15 to call is a raise of 50.
    EXPECT_EQ(zadiAdviceLines(2, "Pair of K's", why, 65, 15, 0, dollars)[2], "Raise $50");
    // With speech on, the label's short K's is spelled out as a word to be spoken.
    EXPECT_EQ(zadiAdviceLines(2, "Pair of K's", why, 15, 15, 1, dollars)[0], "Pair of King's");
}

// Seat 0 runs the same rules, except the two that only computer seats use.
TEST(ZadiAdvice, IsTheComputersOwnDecisionForSeatZero) {
    struct SameCase {
        const char* what;
        bool facing;
        const char* changes;
        bool same;
        const char* advice;
    };
    // The first three rows must match exactly. The fourth differs because the small call is taken
    // without a reason by a computer seat, while seat 0 goes on to a rule that names one. In the
    // last, the computer seat looks at the player's cards and seat 0 does not.
    const SameCase cases[] = {
        {"opening, round 3 pair", false, "cardRound=3 V=105", true, "Bet $77"},
        {"opening, round 1 lay back", false, "cardRound=1 V=14", true, "Check"},
        {"facing, level high cards", true, "V=13 B=13 Bt=13", true, "Fold 'em"},
        {"facing, small call", true, "cardRound=2 toCall=10 V=14", false, "Call the $10"},
        {"facing, peek after a steal", true,
         "toCall=500 openerSeat=0 humanBluffed=1 V=14 humanCards=2d/3c/4h/5s/7d", false,
         "Call the $500"},
    };
    for (const SameCase& c : cases) {
        DecisionInputs computer = situation(4, c.facing);
        change(computer, c.changes);
        // Style and previous amount are set after the changes and before the copy, so both seats
        // are judged on equal terms. The 0 is what an advice turn carries as the previous amount.
        computer.seatStyle = PlayingStyle::Tight;
        computer.betAmount = 0;
        DecisionInputs zadi = computer;
        zadi.actingSeat = 0;
        // When opening, the baseline makes the acting seat the first bettor. Seat 0 has to take
        // over that role as well, or it could meet the rule for hands that were checked to it.
        if (!c.facing) zadi.openerSeat = 0;
        // Each run has its own script, so both decisions meet the same coin and the same bluff
        // draw.
        ScriptedChance chanceC({1, 1}), chanceZ({1, 1});
        Decision byComputer =
            c.facing ? facingBetDecision(computer, chanceC) : openingDecision(computer, chanceC);
        Decision byZadi =
            c.facing ? facingBetDecision(zadi, chanceZ) : openingDecision(zadi, chanceZ);
        EXPECT_EQ(byZadi.peekFlag, 0) << c.what;
        // An assertion that ends the test, since the reason is dereferenced further down.
        ASSERT_TRUE(byZadi.reason.has_value()) << c.what;
        // A row expected to differ passes when either the reason or the amount differs; a row
        // expected to match needs both equal.
        EXPECT_EQ(byComputer.reason == byZadi.reason && byComputer.betAmount == byZadi.betAmount,
                  c.same)
            << c.what;
        // The remembered seat must be 0, the seat being advised, and not the computer seat whose
        // inputs were copied.
        if (byZadi.reason == "Lay back") {
            EXPECT_EQ(byZadi.laidBack, 0) << c.what;
        }
        auto lines = zadiAdviceLines(c.facing ? 2 : 1, "A High", byZadi.reason, byZadi.betAmount,
                                     zadi.toCall, 0, dollars);
        EXPECT_EQ(lines[1], *byZadi.reason) << c.what;
        EXPECT_EQ(lines[2], c.advice) << c.what;
    }
}

}  // namespace
}  // namespace ega::stud
