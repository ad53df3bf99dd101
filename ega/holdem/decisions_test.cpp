/*
 * Checks the opening and the facing decision rule by rule, from tables of short text changes to
 * one standard situation. situation() builds the starting inputs, change() applies a row's changes
 * to them, and expectCases() hands both to the shared helper together with the rows. The look at
 * the player's cards has tables and loops of its own, since it also reports the player's value and
 * label and gives no reason. Chance is scripted throughout, so the rules that hang on a coin or a
 * bluff give a fixed answer. A threshold, an amount or a rule's place that changes in the
 * decisions has to change here as well.
 */
#include "ega/holdem/decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ega/seven/test_columns.h"
#include "ega/stud/test_decisions.h"

namespace ega::holdem {
namespace {

using stud::testing::ScriptedChance;

using Inputs = HoldemDecisionInputs;

// Seat 2 to act, with amounts that tell every formula apart: sb 5, bb 10, 2 bb 20, 5 bb 50,
// pot 77; facing: call 15, call + maxBet 48, 5 bb + call 65, call + pot 92, 2 calls + pot 107.
Inputs situation(int round, bool facing) {
    // Fields left alone keep their defaults: values and flags at 0, no raiser, no peek seat and
    // the player still in. A row therefore names just what its rule needs.
    Inputs s;
    s.actingSeat = 2;
    s.cardRound = static_cast<std::int16_t>(round);
    s.openerSeat = 2;
    // Medium is neither tight nor loose: the rules for loose seats stay off, yet the coin can
    // still decide. Rows about the other styles say so with seatStyle=L or seatStyle=T.
    s.seatStyle = PlayingStyle::Medium;
    s.smallBet = 5;
    s.bigBet = 10;
    s.pot = 77;
    s.maxBet = 33;
    if (facing) {
        // With seat 1 as opener and no raise by the player, the look at the player's cards stays
        // out of the ordinary facing tables.
        s.openerSeat = 1;
        // Above 10, so the silent cheap call does not answer ahead of the street's rules, and
        // below five big bets, 50, so the price tests on the turn and the river pass unless a row
        // raises the call.
        s.toCall = 15;
    }
    return s;
}

// Applies changes written "name=value", the names those of the inputs, except V, B and H for
// ownValue, boardValue and holeHigh, and humanCards as a column joined by "/".
void change(Inputs& s, std::string_view changes) {
    using In = Inputs;
    // One member pointer type serves the whole table, so it can hold 16-bit fields and nothing
    // else. The rows also use seatStyle and toCall, which are neither here nor in the function
    // below and so are left to the shared helper. A new 16-bit input needs an entry here before a
    // row can name it.
    static const std::pair<std::string_view, std::int16_t In::*> fields[] = {
        {"V", &In::ownValue},
        {"B", &In::boardValue},
        {"H", &In::holeHigh},
        {"actingSeat", &In::actingSeat},
        {"cardRound", &In::cardRound},
        {"ownStraightFlag", &In::ownStraightFlag},
        {"ownFlushFlag", &In::ownFlushFlag},
        {"boardStraightFlag", &In::boardStraightFlag},
        {"boardFlushFlag", &In::boardFlushFlag},
        {"raiseCount", &In::raiseCount},
        {"openerSeat", &In::openerSeat},
        {"lastRaiser", &In::lastRaiser},
        {"peekSeat", &In::peekSeat},
        {"humanBluffed", &In::humanBluffed},
        {"humanFolded", &In::humanFolded},
    };
    stud::testing::applyChanges(s, changes, fields,
                                [](In& s, const std::string& key, std::string value) {
                                    // A float and a column of cards do not fit the table above, so
                                    // these two names are parsed by hand.
                                    if (key == "maxBet") {
                                        s.maxBet = std::stof(value);
                                    } else if (key == "humanCards") {
                                        // Blanks separate the changes in a row, so a column within
                                        // one is written with slashes and gets its blanks back
                                        // here: Kd/Kc/9h becomes Kd Kc 9h.
                                        std::replace(value.begin(), value.end(), '/', ' ');
                                        s.humanCards = seven::testing::column(value);
                                    } else {
                                        // Reports that the name is not one handled here, so a
                                        // misspelt field is not taken for a change that was made.
                                        return false;
                                    }
                                    return true;
                                });
}

using Case = stud::testing::RoundCase;

// One facing flag holds for the whole table, so opening and facing rows cannot be mixed in it.
void expectCases(const std::vector<Case>& cases, bool facing) {
    stud::testing::expectDecisions(
        cases, facing, [](const Case& c, bool f) { return situation(c.round, f); }, change);
}

TEST(HoldemDecisionDraws, ReseedThenCoinThenBluffDrawSizedByStyle) {
    stud::testing::expectDrawsSizedByStyle([](bool facing) {
        // Facing, the seat looks at the player's cards, and still draws first.
        Inputs in = situation(4, facing);
        // Seat 2 as the peek seat and the player as the opener, with V still 0, meet every
        // condition of the look when facing a bet. The opening decision reads neither field, so
        // the same setting serves both runs.
        in.peekSeat = 2;
        in.openerSeat = 0;
        return in;
    });
}

// Covers both limits of the rule: the raiser must be another seat, the player included, and V must
// be under 200. The rows that miss it show the street's own rules taking over.
TEST(HoldemDecisionOpening, CheckToTheRaiser) {
    // A row holds its label, the round, the changes, the coin and bluff draws, the amount and the
    // reason. V 200 is no longer under 200 but not above it either, so it lands in the flop's pair
    // rule and bets one big bet, 10.
    const std::vector<Case> cases = {
        {"another seat raised", 4, "V=199 lastRaiser=3", 0, 0, 0, "Check to the raiser"},
        {"the player raised", 1, "V=105 lastRaiser=0", 0, 0, 0, "Check to the raiser"},
        {"on the river", 6, "V=14 lastRaiser=1", 1, 0, 0, "Check to the raiser"},
        {"not with two pair", 4, "V=200 lastRaiser=3", 0, 0, 10, "Pair might win"},
        {"not after its own raise", 1, "V=105 lastRaiser=2", 0, 0, 77,
         "Pair is a great start in this game"},
        {"not with no raiser", 4, "V=199", 0, 0, 10, "Pair might win"},
    };
    expectCases(cases, false);
}

// A label's number is the round and the rule's place in that street's function: 4.3 is the third
// test in openingFlop(). A rule added or moved shifts the labels after it. Words after the number
// say what sets the row apart from its neighbours.
TEST(HoldemDecisionOpening, EveryStreetsRules) {
    // Many values sit right at a threshold: on the flop 301 over 299 bets 50, while 301 over 300
    // bets 10. Rows with both draw flags at 4 show that the flush is asked about before the
    // straight. A nullptr stands for a decision without a reason.
    const std::vector<Case> cases = {
        // Before the flop.
        {"1.1", 1, "V=101", 0, 0, 77, "Pair is a great start in this game"},
        {"1.2", 1, "V=11 ownFlushFlag=1 ownStraightFlag=1", 0, 0, 77,
         "Jack, ten and suited is great start"},
        {"1.3 queen high suited and connected", 1, "V=12 ownFlushFlag=1 ownStraightFlag=1", 0, 0,
         10, "Suited hand is not too bad"},
        {"1.3", 1, "V=11 ownFlushFlag=1", 0, 0, 10, "Suited hand is not too bad"},
        {"1.4", 1, "V=11 ownStraightFlag=1", 0, 0, 5, "Consecutive cards - not too bad"},
        {"1.5", 1, "V=100", 1, 1, 5, "Might as well start the betting"},
        // After the flop.
        {"4.1", 4, "V=305 B=305", 0, 0, 0, "Hold cards are not any help"},
        {"4.2", 4, "V=401 B=300", 0, 0, 77, "Fantastic hand"},
        {"4.3", 4, "V=301 B=299", 0, 0, 50, "This is about as good as it gets"},
        {"4.5 trips on the board", 4, "V=301 B=300", 0, 0, 10,
         "Everybody shares the flop hand's pair"},
        {"4.4", 4, "V=201 B=99", 0, 0, 77, "Great hand, so far"},
        {"4.5", 4, "V=201 B=100", 0, 0, 10, "Everybody shares the flop hand's pair"},
        {"4.6", 4, "V=105 B=5", 0, 0, 20, "Good pair, might win"},
        {"4.7", 4, "V=105 B=6", 0, 0, 10, "Pair might win"},
        {"4.8", 4, "seatStyle=L V=13 B=12", 0, 0, 10, nullptr},
        {"4.11 loose over a king", 4, "seatStyle=L V=14 B=13", 0, 0, 10,
         "Maybe an Ace will flop yet"},
        {"4.13 loose with queen high", 4, "seatStyle=L V=12 B=11", 0, 0, 0, "Not so good"},
        {"4.9", 4, "V=13 B=12 ownFlushFlag=4 ownStraightFlag=4", 0, 0, 10, "Might hit the flush"},
        {"4.10", 4, "V=13 B=12 ownStraightFlag=4", 0, 0, 10, "Might hit the straight"},
        {"4.13 three to a flush is no draw", 4, "V=13 B=12 ownFlushFlag=1", 0, 0, 0, "Not so good"},
        {"4.11", 4, "V=14 B=13", 0, 0, 10, "Maybe an Ace will flop yet"},
        {"4.12", 4, "V=13 B=12", 1, 0, 10, nullptr},
        {"4.13 tight, coin 1", 4, "seatStyle=T V=13 B=12", 1, 0, 0, "Not so good"},
        // After the turn.
        {"5.1", 5, "V=150 B=200", 0, 0, 0, "Hold cards are not any help"},
        {"5.2", 5, "V=499 B=100 boardFlushFlag=4", 0, 0, 0, "Beware of the flush"},
        {"5.8 a straight over the four-flush", 5, "V=500 B=100 boardFlushFlag=4", 0, 0, 77,
         "Pretty hand"},
        {"5.3", 5, "V=399 B=100 boardStraightFlag=4", 0, 0, 0, "Watch out for the straight"},
        {"5.4", 5, "V=601 B=299", 0, 0, 77, "Looks like a lock to me"},
        {"5.8 a full house over trips on the board", 5, "V=601 B=300", 0, 0, 77, "Pretty hand"},
        {"5.5", 5, "V=599 B=299 boardFlushFlag=4", 0, 0, 0,
         "Somebody else probably will flush too"},
        {"5.6 600 over the four-flush", 5, "V=600 B=299 boardFlushFlag=4", 0, 0, 77,
         "Flush looks pretty good"},
        {"5.6", 5, "V=501 B=299", 0, 0, 77, "Flush looks pretty good"},
        {"5.7", 5, "V=401 boardStraightFlag=4", 0, 0, 0,
         "Somebody else probably will hit the straight"},
        {"5.8", 5, "V=401", 0, 0, 77, "Pretty hand"},
        {"5.9", 5, "V=301 B=299", 0, 0, 77, "Fantastic hand"},
        {"5.12 trips on the board", 5, "V=301 B=300", 0, 0, 10,
         "Everybody shares the flop hand's pair"},
        {"5.10", 5, "V=201 B=99", 0, 0, 77, "Great hand, so far"},
        {"5.11", 5, "V=201 B=105 H=106", 0, 0, 77, "Probably best hand yet"},
        {"5.12", 5, "V=201 B=105 H=105", 0, 0, 10, "Everybody shares the flop hand's pair"},
        {"5.13", 5, "V=105 B=5", 0, 0, 20, "Good pair, should win"},
        {"5.14", 5, "V=105 B=4", 0, 0, 10, "Pair could win"},
        {"5.15", 5, "seatStyle=L V=13 B=12", 0, 0, 10, nullptr},
        {"5.16", 5, "V=13 B=12 ownFlushFlag=4 ownStraightFlag=4", 0, 0, 10, "Might hit the flush"},
        {"5.17", 5, "V=13 B=12 ownStraightFlag=4", 0, 0, 10, "Might hit the straight"},
        {"5.18", 5, "V=13 B=12", 1, 0, 10, nullptr},
        {"5.19 tight, coin 1", 5, "seatStyle=T V=13 B=12", 1, 0, 0, "Chances pretty slim now"},
        // After the river.
        {"6.1", 6, "V=305 B=305", 0, 0, 0, "No help from the hold cards"},
        {"6.16 a better board is not the same", 6, "V=105 B=205", 0, 0, 0, "This hand won't win"},
        {"6.2", 6, "V=399 B=100 boardStraightFlag=4", 0, 0, 0, "Somebody has the straight"},
        {"6.3", 6, "V=499 B=100 boardFlushFlag=4", 0, 0, 0, "Somebody will flush"},
        {"6.4", 6, "V=601 B=299", 0, 0, 77, "Take this to the bank"},
        {"6.5", 6, "V=501 B=299", 0, 0, 77, "Flush looks pretty good"},
        {"6.5 any flush over the four-flush", 6, "V=501 B=200 boardFlushFlag=4", 0, 0, 77,
         "Flush looks pretty good"},
        {"6.7 trips on the board", 6, "V=501 B=300", 0, 0, 77, "Pretty hand"},
        {"6.6", 6, "V=401 boardStraightFlag=4", 0, 0, 0,
         "Somebody else probably will hit the straight"},
        {"6.7", 6, "V=401", 0, 0, 77, "Pretty hand"},
        {"6.8", 6, "V=301 B=300 H=101", 0, 0, 77, "Hold cards make the hand"},
        {"6.9", 6, "V=301 B=299 H=14", 0, 0, 50, "There's only one left out"},
        {"6.10", 6, "V=201 B=99 H=14", 0, 0, 77, "Pairing two of flop hands cards is great"},
        {"6.11 a pocket pair", 6, "V=201 B=99 H=100", 0, 0, 50, "Good chance of winning"},
        {"6.11", 6, "V=201 B=105 H=106", 0, 0, 50, "Good chance of winning"},
        {"6.12", 6, "V=201 B=105 H=105", 0, 0, 20, "Two pair may win"},
        {"6.13", 6, "V=112 B=99", 0, 0, 10, "Pair of pictures might win"},
        {"6.14", 6, "V=111 B=99", 0, 0, 10, "Little pair might win"},
        {"6.15", 6, "V=14", 1, 0, 10, nullptr},
        {"6.16 tight, coin 1", 6, "seatStyle=T V=14", 1, 0, 0, "This hand won't win"},
    };
    // None of these rows sets lastRaiser, so the check to the raiser stays out of the way and the
    // street's function gives the answer.
    expectCases(cases, false);
}

// The silent call takes V 14 to 199 and a call of up to 10, before the river, for computer seats.
// The rows that begin with "not" each step past one of these limits.
TEST(HoldemDecisionFacing, CheapCallBeforeTheRiver) {
    // The two pair row pays the same 10 as the silent call would, so its reason alone shows that
    // the flop's own rule answered.
    const std::vector<Case> cases = {
        {"ace high", 4, "toCall=10 V=14", 0, 0, 10, nullptr},
        {"a pair", 5, "toCall=10 V=199", 0, 0, 10, nullptr},
        {"before the flop", 1, "toCall=10 V=14", 0, 0, 10, nullptr},
        {"not with king high", 4, "toCall=10 V=13", 0, 0, 0, "Not so good"},
        {"not with two pair", 4, "toCall=10 V=200", 0, 0, 10, "Pair has a chance"},
        {"not above 10", 4, "toCall=11 V=14", 0, 0, 0, "Not so good"},
        {"not on the river", 6, "toCall=10 V=14", 0, 0, 0, "This hand won't win"},
        {"not for seat 0", 4, "actingSeat=0 toCall=10 V=14", 0, 0, 0, "Not so good"},
    };
    expectCases(cases, true);
}

// Labels count the rules as in the opening table, here through the facing functions. Row 1.8 can
// lower the call to 9 without meeting the silent cheap call, because V 13 is just under that
// rule's limit.
TEST(HoldemDecisionFacing, EveryStreetsRules) {
    // Five big bets are 50, and the price tests are strict, so rows with a call of 50 or 51 probe
    // them. In 5.12 the call of 50 is not below 50, and 105 - 100 is less than B 6, so the pair
    // folds. The 4.9 row with a call of 60 expects 60 + 50 = 110, which keeps the raise on top of
    // what is owed.
    const std::vector<Case> cases = {
        // Before the flop.
        {"1.1", 1, "V=101", 0, 0, 15, "Pair is a great start in this game"},
        {"1.2", 1, "V=11 ownFlushFlag=1 ownStraightFlag=1", 0, 0, 15,
         "Jack, ten and suited is great start"},
        {"1.3", 1, "V=12 ownFlushFlag=1 ownStraightFlag=1", 0, 0, 15, "Suited hand is not too bad"},
        {"1.3 jack high, suited", 1, "V=11 ownFlushFlag=1", 0, 0, 15, "Suited hand is not too bad"},
        {"1.4", 1, "V=11 ownStraightFlag=1", 0, 0, 15, "Consecutive cards - not too bad"},
        {"1.5", 1, "seatStyle=L V=5", 0, 0, 15, nullptr},
        {"1.6", 1, "V=5", 1, 0, 15, nullptr},
        {"1.9 tight, coin 1", 1, "seatStyle=T V=5", 1, 0, 0, "Not much to play with"},
        {"1.7", 1, "V=14", 0, 0, 15, "Maybe an Ace will flop"},
        {"1.8", 1, "V=13 toCall=9", 0, 0, 9, "Cheap round, buy a look at the flop"},
        {"1.9 a call of one big bet", 1, "V=13 toCall=10", 0, 0, 0, "Not much to play with"},
        // After the flop.
        {"4.1 whatever the board", 4, "V=13 B=100 ownFlushFlag=4 ownStraightFlag=4", 0, 0, 15,
         "Might hit the flush"},
        {"4.2", 4, "V=13 B=100 ownStraightFlag=4", 0, 0, 15, "Might hit the straight"},
        {"4.3", 4, "V=105 B=105", 0, 0, 0, "Hold cards don't help"},
        {"4.4", 4, "V=401 B=299", 0, 0, 92, "Excellent chance of winning"},
        {"4.8 trips on the board", 4, "V=401 B=300", 0, 0, 15, "Don't get excited"},
        {"4.5", 4, "V=301 B=299", 0, 0, 48, "This hand oughta win"},
        {"4.5 after its own raise", 4, "V=301 B=299 raiseCount=2 lastRaiser=2", 0, 0, 48,
         "This hand oughta win"},
        {"4.5 no cap left", 4, "V=301 B=299 maxBet=0", 0, 0, 15, "This hand oughta win"},
        {"4.6", 4, "V=301 B=299 raiseCount=1 lastRaiser=3", 0, 0, 15,
         "Watch out for the raising hand"},
        {"4.7", 4, "V=201 B=99 H=99", 0, 0, 92, "Great little hand"},
        {"4.10 two to a flush on the board", 4, "V=201 B=99 H=99 boardFlushFlag=1", 0, 0, 15,
         "Don't get too excited"},
        {"4.8", 4, "V=201 B=101", 0, 0, 15, "Don't get excited"},
        {"4.9 a pocket pair", 4, "V=201 B=99 H=100", 0, 0, 65, "Probably have the best two pair"},
        {"4.9", 4, "V=201 B=100 H=101", 0, 0, 65, "Probably have the best two pair"},
        {"4.9 raises over a big call", 4, "V=201 B=100 H=101 toCall=60", 0, 0, 110,
         "Probably have the best two pair"},
        {"4.10", 4, "V=201 B=100 H=100", 0, 0, 15, "Don't get too excited"},
        {"4.11", 4, "V=105 B=99", 0, 0, 15, "Pair has a chance"},
        {"4.13 a pair on the board", 4, "V=105 B=100", 0, 0, 0, "Not so good"},
        {"4.12", 4, "seatStyle=L V=13 B=12", 0, 0, 15, nullptr},
        {"4.13 loose with queen high", 4, "seatStyle=L V=12", 0, 0, 0, "Not so good"},
        // After the turn.
        {"5.1", 5, "V=105 B=105 ownFlushFlag=4 ownStraightFlag=4", 0, 0, 15, "Might hit the flush"},
        {"5.2", 5, "V=105 B=105 ownStraightFlag=4", 0, 0, 15, "Might hit the straight"},
        {"5.3", 5, "V=105 B=105", 0, 0, 0, "Hold cards don't help"},
        {"5.4", 5, "V=301 B=299 raiseCount=2 lastRaiser=3", 0, 0, 15, "Respect the raising hand"},
        {"5.5 after its own raise", 5, "V=301 B=299 raiseCount=2 lastRaiser=2", 0, 0, 92,
         "This hand oughta win"},
        {"5.5 one raise", 5, "V=301 B=299 raiseCount=1 lastRaiser=3", 0, 0, 92,
         "This hand oughta win"},
        {"5.5 before the board's straight", 5, "V=301 B=299 boardStraightFlag=4", 0, 0, 92,
         "This hand oughta win"},
        {"5.6", 5, "V=299 B=100 boardStraightFlag=4", 0, 0, 0, "I smell a straight"},
        {"5.7", 5, "V=299 B=100 boardFlushFlag=4", 0, 0, 0, "There's gotta be a flush somewhere"},
        {"5.8 a pair on the board", 5, "V=201 B=101", 0, 0, 15, "Don't get excited"},
        {"5.8 raised over", 5, "V=201 B=99 raiseCount=2 lastRaiser=3", 0, 0, 15,
         "Don't get excited"},
        {"5.9", 5, "V=201 B=100", 0, 0, 65, "Great hand, so far"},
        {"5.9 after its own raise", 5, "V=201 B=99 raiseCount=2 lastRaiser=2", 0, 0, 65,
         "Great hand, so far"},
        {"5.10", 5, "V=105 B=99", 0, 0, 15, "Pair has a slim chance"},
        {"5.11", 5, "V=105 B=5 toCall=50", 0, 0, 50, "Good pair, has a chance"},
        {"5.11 over the board's card", 5, "V=105 B=4 toCall=50", 0, 0, 50,
         "Good pair, has a chance"},
        {"5.12", 5, "V=105 B=6 toCall=50", 0, 0, 0, "This pair probably won't win"},
        {"5.13", 5, "seatStyle=L V=13 B=12", 0, 0, 15, nullptr},
        {"5.16 loose facing five big bets", 5, "seatStyle=L V=13 B=12 toCall=50", 0, 0, 0,
         "Not so good"},
        {"5.14", 5, "V=13 B=12 toCall=50 ownFlushFlag=4 ownStraightFlag=4", 0, 0, 50,
         "Might hit the flush"},
        {"5.15", 5, "V=13 B=12 toCall=50 ownStraightFlag=4", 0, 0, 50, "Might hit the straight"},
        {"5.16", 5, "V=13 B=12", 1, 1, 0, "Not so good"},
        // After the river.
        {"6.1 before all else", 6, "V=700 B=700 boardStraightFlag=4 boardFlushFlag=4", 0, 0, 107,
         "Got a lock"},
        {"6.2 below 700", 6, "V=699 B=699", 0, 0, 0, "No help from the hold cards"},
        {"6.2", 6, "V=105 B=106", 0, 0, 0, "No help from the hold cards"},
        {"6.3", 6, "V=399 B=100 boardStraightFlag=4", 0, 0, 0, "Somebody has the straight"},
        {"6.4", 6, "V=499 B=100 boardFlushFlag=4", 0, 0, 0, "Somebody will have the flush"},
        {"6.6 any flush over the four-flush", 6, "V=550 B=200 boardFlushFlag=4", 0, 0, 92,
         "Great hand"},
        {"6.5", 6, "V=301 B=299 raiseCount=2 lastRaiser=3", 0, 0, 15, "Best not raise"},
        {"6.5 below 400", 6, "V=399 B=299 raiseCount=2 lastRaiser=3", 0, 0, 15, "Best not raise"},
        {"6.6 400 after raises", 6, "V=400 B=299 raiseCount=2 lastRaiser=3", 0, 0, 92,
         "Great hand"},
        {"6.6", 6, "V=301 B=299", 0, 0, 92, "Great hand"},
        {"6.7", 6, "V=201 B=99 raiseCount=2 lastRaiser=3", 0, 0, 15, "Respect the rasing hand"},
        {"6.8", 6, "V=201 B=99 H=99", 0, 0, 65, "Pretty nice hand"},
        {"6.9", 6, "V=201 B=99 H=100", 0, 0, 65, "Pretty good hand"},
        {"6.10 three in a run on the board", 6, "V=201 B=99 H=99 boardStraightFlag=1", 0, 0, 15,
         nullptr},
        {"6.10 three of a suit on the board", 6, "V=201 B=99 H=99 boardFlushFlag=1", 0, 0, 15,
         nullptr},
        {"6.11", 6, "V=110 toCall=51", 0, 0, 0, "Need a little more than this"},
        {"6.15 jacks facing more than five big bets", 6, "V=111 toCall=51", 0, 0, 0,
         "This hand won't win"},
        {"6.12", 6, "V=112 B=12", 0, 0, 15, "This hand might win"},
        {"6.15 queens facing five big bets", 6, "V=112 B=12 toCall=50", 0, 0, 0,
         "This hand won't win"},
        {"6.13", 6, "V=105", 0, 0, 15, "Slim chance this hand may win"},
        {"6.15 a pair after a raise", 6, "V=105 raiseCount=1", 0, 0, 0, "This hand won't win"},
        {"6.14", 6, "seatStyle=L V=14", 1, 1, 92, nullptr},
        {"6.15 loose, other bluff draw", 6, "seatStyle=L V=14", 1, 0, 0, "This hand won't win"},
        {"6.15 loose, coin 0", 6, "seatStyle=L V=14", 0, 1, 0, "This hand won't win"},
        {"6.15 medium bluff draw", 6, "V=14", 1, 1, 0, "This hand won't win"},
    };
    // The closing rows take the river bluff apart. A loose seat with both draws at 1 raises to 15
    // + 77 = 92; with another style, another coin or another bluff draw it folds.
    expectCases(cases, true);
}

// Seat 2 is the peek seat and faces 15 from the player, who opened the betting round. The
// player's cards hold K high whatever the street.
Inputs peekSituation(int round) {
    // Keeps the call of 15 and the pot of 77, so a raise by the pot comes to 92 in the tables
    // below.
    Inputs s = situation(round, true);
    s.peekSeat = 2;
    // The player having opened is one of two ways to meet the look's condition. The other, a last
    // raise by seat 0, has its own row in the second test.
    s.openerSeat = 0;
    // Exactly 100 above the player's king high of 13, the smallest lead that raises, and still
    // under the 300 at which a seat no longer looks.
    s.ownValue = 113;
    s.humanCards = seven::testing::column("Kd 9c 5h 3s 2d 7c Jh");
    return s;
}

// After a look the amount rests on the two values, the round, the call and the pot. Style, board
// and draws are not consulted, so the rows leave them as they are.
TEST(HoldemDecisionPeek, DecidesByThePlayersCards) {
    struct PeekCase {
        const char* what;
        int round;
        const char* changes;
        float amount;
        int humanValue;
        const char* humanLabel;
    };
    // Against a pair of kings, 113, on the turn, V 14 reaches 114 with the margin of 100 and
    // calls, while V 13 reaches 113 and folds. One row before the flop has a second ace in third
    // place, past the hole cards, and must still report 14. In the last row the call is 5, so the
    // raise comes to 5 + 77 = 82.
    const PeekCase cases[] = {
        {"river, 100 above: raise by the pot", 6, "", 92, 13, "K High"},
        {"river, 99 above: call", 6, "V=112", 15, 13, "K High"},
        {"river, level: fold", 6, "humanCards=Kd/Kc/9h/5s/3d/2c/7h", 0, 113, "Pair of K's"},
        {"river, one below: call", 6, "humanCards=Qd/Qc/9h/5s/3d/2c/7h", 15, 112, "Pair of Q's"},
        {"flop, 100 above: raise by the pot", 4, "humanCards=Kd/9c/5h/3s/2d", 92, 13, "K High"},
        {"turn, 99 above: call", 5, "V=112", 15, 13, "K High"},
        {"turn, 100 behind: fold", 5, "V=13 humanCards=Kd/Kc/9h/5s/3d/2c", 0, 113, "Pair of K's"},
        {"turn, 99 behind: call", 5, "V=14 humanCards=Kd/Kc/9h/5s/3d/2c", 15, 113, "Pair of K's"},
        {"before the flop, the hole cards alone", 1, "V=13 humanCards=Ad/Kc/Ah/5s/3d", 15, 14,
         "A High"},
        {"before the flop, 100 behind: fold", 1, "V=14 humanCards=Ad/Ac/9h/5s/3d", 0, 114,
         "Pair of A's"},
        {"a cheap call still looks: fold", 4, "toCall=5 V=14 humanCards=Ad/Ac/9h/5s/3d", 0, 114,
         "Pair of A's"},
        {"a cheap call still looks: raise", 4, "toCall=5 V=199 humanCards=Kd/9c/5h/3s/2d", 82, 13,
         "K High"},
    };
    for (const PeekCase& c : cases) {
        // Built afresh for every row, so one row's changes do not carry over into the next.
        Inputs in = peekSituation(c.round);
        change(in, c.changes);
        // The draws are scripted although the amount does not depend on them, because the seat
        // draws before it looks.
        ScriptedChance chance({1, 1});
        Decision d = facingBetDecision(in, chance);
        EXPECT_EQ(d.peekFlag, 1) << c.what;
        EXPECT_FLOAT_EQ(d.betAmount, c.amount) << c.what;
        // A reason here would mean that one of the street's rules had answered instead of the
        // look.
        EXPECT_FALSE(d.reason.has_value()) << c.what;
        // What comes back is the player's scoring, not the seat's own: the rows with V 112 still
        // report 13.
        EXPECT_EQ(d.humanValue, c.humanValue) << c.what;
        EXPECT_EQ(d.humanLabel, c.humanLabel) << c.what;
    }
}

// humanBluffed at 1 frees a seat from having to be the peek seat, but nothing more. The limit on
// V, the player's fold and the bar on seat 0 hold as before, and the rows try each of them with it
// set.
TEST(HoldemDecisionPeek, OnlyAtAPlayerWhoLedAndWithLessThanTrips) {
    struct LimitCase {
        const char* what;
        const char* changes;
        bool peeks;
    };
    // 299 and 300 stand on either side of the limit on V. The row with a call of 1 shows that the
    // look comes ahead of the silent cheap call.
    const LimitCase cases[] = {
        {"as set up", "", true},
        {"two pair", "V=299", true},
        {"trips", "V=300", false},
        {"a call of 1", "toCall=1", true},
        {"another seat peeks", "peekSeat=3", false},
        {"nobody peeks", "peekSeat=0", false},
        {"after a steal", "peekSeat=0 humanBluffed=1", true},
        {"after a steal, another seat peeks", "peekSeat=3 humanBluffed=1", true},
        {"after a steal, two pair", "peekSeat=0 humanBluffed=1 V=299", true},
        {"after a steal, trips", "peekSeat=0 humanBluffed=1 V=300", false},
        {"player folded", "humanFolded=1", false},
        {"player folded after a steal", "peekSeat=0 humanBluffed=1 humanFolded=1", false},
        {"another seat opened", "openerSeat=1", false},
        {"another seat opened, the player raised last", "openerSeat=1 lastRaiser=0", true},
        {"another seat opened and raised last", "openerSeat=1 lastRaiser=3", false},
        {"seat 0 as the peek seat", "actingSeat=0 peekSeat=0", false},
        {"seat 0 after a steal", "actingSeat=0 peekSeat=0 humanBluffed=1", false},
    };
    // The look's conditions do not mention the round, so each row must give the same answer on
    // every street.
    for (int round : {1, 4, 5, 6}) {
        for (const LimitCase& c : cases) {
            Inputs in = peekSituation(round);
            change(in, c.changes);
            ScriptedChance chance({0, 2});
            // The amount goes unchecked here: this test asks whether the seat looked, and the one
            // above covers what it then pays.
            Decision d = facingBetDecision(in, chance);
            EXPECT_EQ(d.peekFlag, c.peeks ? 1 : 0) << c.what << ", round " << round;
            // A look gives no reason, so a row that does not look has to reach a rule that speaks.
            // That works because those rows keep the call at 15: at 10 or less, a computer seat
            // with V under 200 would call silently before the river, with neither a look nor a
            // reason. New rows need the same care.
            EXPECT_NE(d.reason.has_value(), c.peeks) << c.what << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace ega::holdem
