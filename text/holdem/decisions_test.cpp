/*
 * Runs the two betting decisions and the draws before them through tables of cases and compares
 * amount, reason and peek flag. A row starts from one base situation, has its text changes
 * applied, and goes to a decision with its coin and style roll given outright, so no generator
 * takes part in those tests. The draws have their own test, where a scripted generator records
 * what it was asked. The peeking seat has its own too, with a callback that counts the looks;
 * elsewhere the callback handed in fails the test when called.
 */
#include "text/holdem/decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ega/stud/test_decisions.h"

namespace text::holdem {
namespace {

using ega::stud::testing::ScriptedChance;

// Seat 2 to act at a table whose amounts tell every formula apart: sB 5, 1B 10, 2B 20, 5B 50,
// pot 77; facing 15: call + tableLimit 48, call + 5B 65, call + pot 92, 2 calls + pot 107.
DecisionInputs situation(int round, bool facing) {
    // Fields not set here keep the struct's defaults: hand and board values 0, no draws,
    // lastRaiser -1, no raises, the player not folded. A row therefore names just what its rule
    // reads, and one that says nothing of raises is a row where nobody has raised.
    DecisionInputs s;
    s.actingSeat = 2;
    s.cardRound = static_cast<std::int16_t>(round);
    // Facing a bet, seat 1 has opened the round and seat 2 answers it; with nothing bet, seat 2 is
    // itself the first to act.
    s.highSeat = facing ? 1 : 2;
    // 15 is above the big bet of 10 and above the 5 called on nearly any hand, so the cheap calls
    // do not answer before the rule a row is meant to reach. Rows about cheap calls set their own
    // toCall.
    s.toCall = facing ? 15 : 0;
    // Medium is the middle ground: rows that depend on a Tight or a Loose seat say so with
    // seatStyle=T or seatStyle=L.
    s.seatStyle = PlayingStyle::Medium;
    s.smallBet = 5;
    s.bigBet = 10;
    s.ante = 5;
    s.tableLimit = 33;
    s.pot = 77;
    // The peeking seat differs from the acting seat 2, so a row does not look at the player's
    // cards unless it changes one of the two.
    s.peekSeat = 1;
    return s;
}

// "name=value" changes: V, B and H for ownValue, boardValue and holeValue, the other names as
// the inputs have them.
void change(DecisionInputs& s, std::string_view changes) {
    using In = DecisionInputs;
    // Pointers to members let one table serve all the 16-bit inputs by name. The float inputs have
    // another type and go through the callback below; toCall and seatStyle, which rows also
    // change, are in neither place and are left to applyChanges. A new 16-bit input needs an entry
    // here before a row can name it.
    static const std::pair<std::string_view, std::int16_t In::*> fields[] = {
        {"V", &In::ownValue},
        {"B", &In::boardValue},
        {"H", &In::holeValue},
        {"actingSeat", &In::actingSeat},
        {"ownStraightDraw", &In::ownStraightDraw},
        {"ownFlushDraw", &In::ownFlushDraw},
        {"boardStraightDraw", &In::boardStraightDraw},
        {"boardFlushDraw", &In::boardFlushDraw},
        {"boardTopCard", &In::boardTopCard},
        {"lastRaiser", &In::lastRaiser},
        {"highSeat", &In::highSeat},
        {"raiseCount", &In::raiseCount},
        {"bigBet", &In::bigBet},
        {"ante", &In::ante},
        {"peekSeat", &In::peekSeat},
        {"playerFolded", &In::playerFolded},
    };
    // The changes are written into s itself, over whatever the caller has already set, so a
    // caller's own defaults must be in place before this runs.
    ega::stud::testing::applyChanges(s, changes, fields,
                                     [](In& s, const std::string& key, const std::string& value) {
                                         if (key == "pot") {
                                             s.pot = std::stof(value);
                                         } else if (key == "tableLimit") {
                                             s.tableLimit = std::stof(value);
                                         } else {
                                             // False reports a key this callback does not know;
                                             // true, below, that the value has been stored.
                                             return false;
                                         }
                                         return true;
                                     });
}

// One row of a table. The rule label, street and rule number, is used in failure messages alone
// and selects nothing; the street that is really played comes from round. The coin and styleRoll
// are what drawDecision would have returned.
struct Case {
    const char* rule;
    int round;
    const char* changes;
    int coin, styleRoll;
    float amount;
    const char* reason;  // nullptr: none named
};

// Stands in for valuePlayersHand where no look may happen. ADD_FAILURE does not stop the test, so
// a value must still be returned for the decision to finish with.
std::int16_t neverLooked() {
    ADD_FAILURE() << "looked at the player's cards";
    return 0;
}

// Takes one table through one of the two decisions, chosen by facing. The checks are EXPECT, not
// ASSERT, so a failing row does not hide the rows after it, and the label printed with each
// failure tells which row it was.
void expectCases(const std::vector<Case>& cases, bool facing) {
    for (const Case& c : cases) {
        // The inputs are built anew for each row, so no change carries over to the next one and
        // rows can be added or moved freely.
        DecisionInputs in = situation(c.round, facing);
        change(in, c.changes);
        // Brace initialisation refuses to narrow an int to 16 bits, hence the casts.
        const DecisionDraws draws{static_cast<std::int16_t>(c.coin),
                                  static_cast<std::int16_t>(c.styleRoll)};
        const Decision d =
            facing ? facingBetDecision(in, draws, neverLooked) : openingDecision(in, draws);
        // The amounts are floats, so the comparison allows for rounding in the last places.
        EXPECT_FLOAT_EQ(d.betAmount, c.amount) << c.rule;
        if (c.reason == nullptr)
            EXPECT_FALSE(d.reason.has_value()) << c.rule << ": " << d.reason.value_or("");
        else
            EXPECT_EQ(d.reason.value_or("<none>"), c.reason) << c.rule;
        EXPECT_EQ(d.peekFlag, 0) << c.rule;
    }
}

// Pins both the results and the sequence of requests, because a seeded run changes if one draw is
// added, dropped or moved, even when the decision comes out the same.
TEST(TextHoldemDecisionDraws, CoinThenStyleDrawsTightKeepsItsRollOnCoinOne) {
    // The script holds the numbers the generator hands out in turn; asked holds the bounds it must
    // have been asked for, in order.
    struct Draws {
        PlayingStyle style;
        std::deque<int> script;
        std::vector<int> asked;  // -1: the reseed
        int coin, styleRoll;
    };
    // A Medium seat with coin 0 draws 11 from random(15) and then 3 from random(10), and the 3
    // replaces the 11; the first draw must be made all the same. The Tight seat with coin 1
    // expects 7, the roll passed in below, which no script contains and which can thus come only
    // from the decision before.
    const Draws cases[] = {
        {PlayingStyle::Tight, {0, 11}, {-1, 2, 15}, 0, 11},
        {PlayingStyle::Tight, {1}, {-1, 2}, 1, 7},
        {PlayingStyle::Medium, {0, 11, 3}, {-1, 2, 15, 10}, 0, 3},
        {PlayingStyle::Medium, {1, 9}, {-1, 2, 10}, 1, 9},
        {PlayingStyle::Loose, {0, 11, 4}, {-1, 2, 15, 5}, 0, 4},
        {PlayingStyle::Loose, {1, 1}, {-1, 2, 5}, 1, 1},
    };
    for (const Draws& c : cases) {
        // A new generator per row, so that unused script numbers and recorded requests do not run
        // into the next row.
        ScriptedChance chance(c.script);
        const DecisionDraws d = drawDecision(c.style, 7, chance);
        // Comparing the whole list catches a missing reseed or swapped bounds that the two results
        // alone would not show.
        EXPECT_EQ(chance.asked(), c.asked) << static_cast<int>(c.style) << " coin " << c.coin;
        EXPECT_EQ(d.coin, c.coin);
        EXPECT_EQ(d.styleRoll, c.styleRoll) << static_cast<int>(c.style) << " coin " << c.coin;
    }
}

// The check to another seat's raise stands ahead of the street's rules and ends at two pair: 199
// still checks, while 200 goes on to the flop's rules and bets 10. Seat 0 counts as a raiser like
// any other, so a test for "no raise" has to be against -1 and not 0. A seat that made the last
// raise itself does not check to itself.
TEST(TextHoldemDecisionOpening, CheckToTheRaiser) {
    expectCases(
        {
            {"another seat raised", 4, "V=199 B=5 lastRaiser=3", 0, 0, 0, "Check to the raiser"},
            {"the player raised, river", 6, "V=14 lastRaiser=0", 1, 0, 0, "Check to the raiser"},
            {"not with two pair", 4, "V=200 B=5 lastRaiser=3", 0, 0, 10, "Pair might win"},
            {"not the raiser itself", 4, "V=105 B=5 lastRaiser=2", 0, 0, 20,
             "Paired higest card in flop hand"},
        },
        false);
}

// Hand values carry the class in the hundreds and a rank in the rest: 13 is king high, 113 a pair
// of kings, 210 two pair, 310 trips. Many rows therefore sit right beside a limit, where a changed
// comparison or a changed rule order shows at once.
TEST(TextHoldemDecisionOpening, EveryStreetsRulesInOrder) {
    // On the flop 201 bets the pot, 77, over a board of 99, but only 10 over 100, where the board
    // itself holds a pair. On the turn 499 checks against four to a flush on the board, while 500
    // passes that rule and bets 77. On the river a flush of 511 checks when boardTopCard is 11,
    // yet 514 over 13 bets 77. With nothing made, coin 1 has a Medium seat bet 10 and a Tight one
    // check.
    expectCases(
        {
            {"1.1 pocket pair", 1, "V=102", 0, 0, 77, "Pair is a great start in this game"},
            {"1.2", 1, "V=11 ownFlushDraw=1 ownStraightDraw=1", 0, 0, 77,
             "Jack, ten and suited is great start"},
            {"1.3 queen-jack suited", 1, "V=12 ownFlushDraw=1 ownStraightDraw=1", 0, 0, 10,
             "Suited hand is not too bad"},
            {"1.4", 1, "V=11 ownStraightDraw=1", 0, 0, 5, "Consecutive cards - not too bad"},
            {"1.5", 1, "V=14", 1, 0, 5, "Might as well start the betting"},

            {"4.1", 4, "V=113 B=113", 0, 0, 0, "Hold cards are not any help"},
            {"4.2", 4, "V=401 B=300", 0, 0, 77, "Fantastic hand"},
            {"4.3", 4, "V=301 B=299", 0, 0, 50, "This is about as good as it gets"},
            {"4.5 trips on the board", 4, "V=305 B=300", 0, 0, 10,
             "Everybody shares the flop hand's pair"},
            {"4.4", 4, "V=201 B=99", 0, 0, 77, "Great hand, so far"},
            {"4.5", 4, "V=201 B=100", 0, 0, 10, "Everybody shares the flop hand's pair"},
            {"4.6 kings on a king-high flop", 4, "V=113 B=13", 0, 0, 20,
             "Paired higest card in flop hand"},
            {"4.7 queens on it", 4, "V=112 B=13", 0, 0, 10, "Pair might win"},
            {"4.7 no board warnings yet", 4, "V=102 B=12 boardFlushDraw=1 boardStraightDraw=1", 0,
             0, 10, "Pair might win"},
            {"4.8", 4, "seatStyle=L V=13 B=12", 0, 0, 10, nullptr},
            {"4.11 loose, ace over a king", 4, "seatStyle=L V=14 B=13", 0, 0, 10,
             "Maybe an Ace will flop yet"},
            {"4.9", 4, "V=13 B=12 ownFlushDraw=4 ownStraightDraw=4", 0, 0, 10,
             "Might hit the flush"},
            {"4.10", 4, "V=13 B=12 ownStraightDraw=4", 0, 0, 10, "Might hit the straight"},
            {"4.11", 4, "V=14 B=13", 0, 0, 10, "Maybe an Ace will flop yet"},
            {"4.12", 4, "V=13 B=12", 1, 0, 10, nullptr},
            {"4.13 tight, coin 1", 4, "seatStyle=T V=13 B=12", 1, 0, 0, "Not so good"},
            {"4.13", 4, "V=13 B=12", 0, 0, 0, "Not so good"},

            {"5.1", 5, "V=150 B=200", 0, 0, 0, "Hold cards are not any help"},
            {"5.2", 5, "V=499 B=100 boardFlushDraw=4", 0, 0, 0, "Beware of the flush"},
            {"5.8 a straight over four to a flush", 5, "V=500 B=100 boardFlushDraw=4", 0, 0, 77,
             "Pretty hand"},
            {"5.3", 5, "V=399 B=100 boardStraightDraw=4", 0, 0, 0, "Watch out for the straight"},
            {"5.4", 5, "V=601 B=299", 0, 0, 77, "Looks like a lock to me"},
            {"5.5", 5, "V=510 B=200 boardFlushDraw=4", 0, 0, 0,
             "Somebody else probably will flush too"},
            {"5.6", 5, "V=510 B=200", 0, 0, 77, "Flush looks pretty good"},
            {"5.7", 5, "V=410 B=200 boardStraightDraw=4", 0, 0, 0,
             "Somebody else probably will hit the straight"},
            {"5.8", 5, "V=410 B=300", 0, 0, 77, "Pretty hand"},
            {"5.9", 5, "V=310 B=299", 0, 0, 77, "Fantastic hand"},
            {"5.10", 5, "V=210 B=99", 0, 0, 77, "Great hand, so far"},
            {"5.11", 5, "V=210 B=105 H=110", 0, 0, 77, "Probably best hand yet"},
            {"5.12", 5, "V=210 B=110 H=110", 0, 0, 10, "Everybody shares the flop hand's pair"},
            {"5.13", 5, "V=113 B=13", 0, 0, 20, "Paired higest card in flop hand"},
            {"5.14", 5, "V=112 B=13", 0, 0, 10, "Pair could win"},
            {"5.15", 5, "seatStyle=L V=13 B=12", 0, 0, 10, nullptr},
            {"5.16", 5, "V=13 B=12 ownFlushDraw=4", 0, 0, 10, "Might hit the flush"},
            {"5.17", 5, "V=13 B=12 ownStraightDraw=4", 0, 0, 10, "Might hit the straight"},
            {"5.18", 5, "V=13 B=12", 1, 0, 10, nullptr},
            {"5.19", 5, "V=13 B=12", 0, 0, 0, "Chances pretty slim now"},

            {"6.1", 6, "V=110 B=110", 0, 0, 0, "No help from the hold cards"},
            {"6.2", 6, "V=399 B=13 boardStraightDraw=4", 0, 0, 0, "Somebody has the straight"},
            {"6.3", 6, "V=499 B=13 boardFlushDraw=4", 0, 0, 0, "Somebody will flush"},
            {"6.4", 6, "V=601 B=299", 0, 0, 77, "Take this to the bank"},
            {"6.5 ten-high flush", 6, "V=510 B=13 boardFlushDraw=4 boardTopCard=12", 0, 0, 77,
             "Probably have the best flush"},
            {"6.5 over the board's top", 6, "V=514 B=13 boardFlushDraw=4 boardTopCard=13", 0, 0, 77,
             "Probably have the best flush"},
            {"6.6 jack high, jack on top", 6, "V=511 B=13 boardFlushDraw=4 boardTopCard=11", 0, 0,
             0, "Somebody else probably will flush too"},
            {"6.7", 6, "V=513 B=13", 0, 0, 77, "Flush looks pretty good"},
            {"6.8", 6, "V=410 B=13 boardStraightDraw=4", 0, 0, 0,
             "Somebody else probably will hit the straight"},
            {"6.9", 6, "V=410 B=13", 0, 0, 77, "Pretty hand"},
            {"6.10", 6, "V=310 B=200 boardStraightDraw=1", 0, 0, 0, "I smell a straight"},
            {"6.11", 6, "V=310 B=200 boardFlushDraw=1", 0, 0, 0,
             "There's gotta be a flush somewhere"},
            {"6.12", 6, "V=310 B=200 H=110", 0, 0, 77, "Hold cards make the hand"},
            {"6.13", 6, "V=310 B=200 H=14", 0, 0, 50, "There's only one left out"},
            {"6.14", 6, "V=210 B=99 H=14", 0, 0, 77, "Pairing two of flop hands cards is great"},
            {"6.15", 6, "V=210 B=105 H=110", 0, 0, 50, "Good chance of winning"},
            {"6.16", 6, "V=210 B=110 H=110", 0, 0, 20, "Two pair may win"},
            {"6.17", 6, "V=112 B=13", 0, 0, 10, "Pair of pictures might win"},
            {"6.18 jacks", 6, "V=111 B=13", 0, 0, 10, "Little pair might win"},
            {"6.19", 6, "V=13 B=12", 1, 0, 10, nullptr},
            {"6.20 tight, coin 1", 6, "seatStyle=T V=13 B=12", 1, 0, 0, "This hand won't win"},
        },
        false);
}

// Which cheap call answers depends on street, seat and ante. Owing 5 is called silently, except on
// the river and for the player's advice, where the rule for less than the big bet answers with a
// reason. Before the flop 20 is called at an ante of 10 and folded at 5. The cheap call even comes
// ahead of a lock: owing 9, a hand of 999 just calls, while owing 10 it puts in two calls and the
// pot, 20 + 77 = 97.
TEST(TextHoldemDecisionFacing, CheapCallsComeFirst) {
    expectCases(
        {
            {"5 or less, any hand", 4, "toCall=5 V=2 B=100", 0, 0, 5, nullptr},
            {"before the flop", 1, "toCall=5 V=9", 0, 0, 5, nullptr},
            {"20 where the ante is 10", 1, "ante=10 toCall=20 V=9", 0, 0, 20, nullptr},
            {"21 there", 1, "ante=10 toCall=21 V=9", 0, 0, 0, "Not much to play with"},
            {"20 where it is 5", 1, "toCall=20 V=9", 0, 0, 0, "Not much to play with"},
            {"below 1B before the flop", 1, "toCall=6 V=9", 0, 0, 6,
             "Cheap round, buy a look at the flop"},
            {"not on the river", 6, "toCall=5 V=13 B=12", 0, 0, 5, "Cheap enough for a peek"},
            {"never for the advice", 4, "actingSeat=0 toCall=5 V=13 B=12", 0, 0, 5,
             "Cheap enough for a peek"},
            {"below 1B, even a lock", 6, "toCall=9 V=999 B=13", 0, 0, 9, "Cheap enough for a peek"},
            {"1B is no peek", 6, "toCall=10 V=999 B=13", 0, 0, 97, "Got a lock"},
        },
        true);
}

// Raises by others hold a seat back, its own do not. On the flop one raise by seat 3 turns the 48
// of a 301 hand into a call of 15; on the turn the same hand still puts in 92 after one such raise
// and drops to the call after two. With lastRaiser=2, the seat itself, the raise stands.
TEST(TextHoldemDecisionFacing, EveryStreetsRulesInOrder) {
    // Draws are tried before the board comparison on the flop and turn, so 113 against a board of
    // 113 calls with four to a flush and folds without. Size matters as well: on the turn a pair
    // of queens under a king calls 15 but folds to 50, while paired kings call the 50. On the
    // river a Loose seat with coin 1 and roll 1 puts in 92 on king high; roll 2, or a Medium seat,
    // folds the same cards.
    expectCases(
        {
            {"1.1", 1, "V=102", 0, 0, 15, "Pair is a great start in this game"},
            {"1.2", 1, "V=11 ownFlushDraw=1 ownStraightDraw=1", 0, 0, 15,
             "Jack, ten and suited is great start"},
            {"1.3", 1, "V=12 ownFlushDraw=1", 0, 0, 15, "Suited hand is not too bad"},
            {"1.4", 1, "V=12 ownStraightDraw=1", 0, 0, 15, "Consecutive cards - not too bad"},
            {"1.5", 1, "seatStyle=L V=9", 0, 0, 15, nullptr},
            {"1.6", 1, "V=9", 1, 0, 15, nullptr},
            {"1.6 not tight", 1, "seatStyle=T V=9", 1, 0, 0, "Not much to play with"},
            {"1.7", 1, "V=14", 0, 0, 15, "Maybe an Ace will flop"},
            {"1.9", 1, "V=9", 0, 0, 0, "Not much to play with"},

            {"4.1 on a flop it beats", 4, "V=13 B=13 ownFlushDraw=4", 0, 0, 15,
             "Might hit the flush"},
            {"4.2", 4, "V=13 B=13 ownStraightDraw=4", 0, 0, 15, "Might hit the straight"},
            {"4.3", 4, "V=113 B=113", 0, 0, 0, "Hold cards don't help"},
            {"4.4", 4, "V=401 B=299", 0, 0, 92, "Excellent chance of winning"},
            {"4.5 no raise yet", 4, "V=301 B=299", 0, 0, 48, "This hand oughta win"},
            {"4.5 its own raise", 4, "V=301 B=299 raiseCount=1 lastRaiser=2", 0, 0, 48,
             "This hand oughta win"},
            {"4.6", 4, "V=301 B=299 raiseCount=1 lastRaiser=3", 0, 0, 15,
             "Watch out for the raising hand"},
            {"4.7", 4, "V=201 B=99 H=14", 0, 0, 92, "Great little hand"},
            {"4.10 three to a flush on the flop", 4, "V=201 B=99 H=14 boardFlushDraw=1", 0, 0, 15,
             "Don't get too excited"},
            {"4.8", 4, "V=210 B=105", 0, 0, 15, "Don't get excited"},
            {"4.9", 4, "V=210 B=99 H=110", 0, 0, 50, "Probably have the best two pair"},
            {"4.9 less than the call", 4, "V=210 B=99 H=110 toCall=60", 0, 0, 50,
             "Probably have the best two pair"},
            {"4.10", 4, "V=210 B=100 H=14", 0, 0, 15, "Don't get too excited"},
            {"4.11", 4, "V=112 B=13", 0, 0, 15, "Pair has a chance"},
            {"4.12", 4, "seatStyle=L V=13 B=12", 0, 0, 15, nullptr},
            {"4.13 loose, queen high", 4, "seatStyle=L V=12 B=11", 0, 0, 0, "Not so good"},
            {"4.13", 4, "V=13 B=12", 1, 0, 0, "Not so good"},

            {"5.1", 5, "V=113 B=113 ownFlushDraw=4", 0, 0, 15, "Might hit the flush"},
            {"5.2", 5, "V=113 B=113 ownStraightDraw=4", 0, 0, 15, "Might hit the straight"},
            {"5.3", 5, "V=113 B=113", 0, 0, 0, "Hold cards don't help"},
            {"5.4", 5, "V=301 B=299 raiseCount=2 lastRaiser=3", 0, 0, 15,
             "Respect the raising hand"},
            {"5.5 raised over by itself", 5, "V=301 B=299 raiseCount=2 lastRaiser=2", 0, 0, 92,
             "This hand oughta win"},
            {"5.5 raised once", 5, "V=301 B=299 raiseCount=1 lastRaiser=3", 0, 0, 92,
             "This hand oughta win"},
            {"5.6", 5, "V=210 B=99 boardStraightDraw=4", 0, 0, 0, "I smell a straight"},
            {"5.7", 5, "V=210 B=99 boardFlushDraw=4", 0, 0, 0,
             "There's gotta be a flush somewhere"},
            {"5.8 a pair on the board", 5, "V=210 B=105", 0, 0, 15, "Don't get excited"},
            {"5.8 raised over", 5, "V=210 B=99 raiseCount=2 lastRaiser=3", 0, 0, 15,
             "Don't get excited"},
            {"5.9", 5, "V=210 B=99", 0, 0, 65, "Great hand, so far"},
            {"5.10", 5, "V=112 B=13", 0, 0, 15, "Pair has a slim chance"},
            {"5.11", 5, "V=113 B=13 toCall=50", 0, 0, 50,
             "Have the highest card in flop hand paired"},
            {"5.12", 5, "V=112 B=13 toCall=50", 0, 0, 0, "This pair probably won't win"},
            {"5.13", 5, "seatStyle=L V=13 B=12", 0, 0, 15, nullptr},
            {"5.16 loose facing 5B", 5, "seatStyle=L V=13 B=12 toCall=50", 0, 0, 0, "Not so good"},
            {"5.14", 5, "V=13 B=12 ownFlushDraw=4", 0, 0, 15, "Might hit the flush"},
            {"5.15", 5, "V=13 B=12 ownStraightDraw=4", 0, 0, 15, "Might hit the straight"},
            {"5.16", 5, "V=13 B=12", 1, 0, 0, "Not so good"},

            {"6.1 four of a kind on the board", 6, "V=700 B=700", 0, 0, 107, "Got a lock"},
            {"6.2", 6, "V=113 B=113", 0, 0, 0, "No help from the hold cards"},
            {"6.3", 6, "V=399 B=13 boardStraightDraw=4", 0, 0, 0, "Somebody has the straight"},
            {"6.4", 6, "V=499 B=13 boardFlushDraw=4", 0, 0, 0, "Somebody will have the flush"},
            {"6.5 with a straight too", 6, "V=410 B=13 raiseCount=2 lastRaiser=3", 0, 0, 15,
             "Best not raise"},
            {"6.6", 6, "V=410 B=13", 0, 0, 92, "Great hand"},
            {"6.7", 6, "V=210 B=99 raiseCount=2 lastRaiser=3", 0, 0, 15, "Respect the rasing hand"},
            {"6.8", 6, "V=210 B=99 H=14", 0, 0, 65, "Pretty nice hand"},
            {"6.9 a pocket pair", 6, "V=210 B=99 H=110", 0, 0, 65, "Pretty good hand"},
            {"6.9 a card over the board", 6, "V=210 B=13 H=14 boardFlushDraw=1", 0, 0, 65,
             "Pretty good hand"},
            {"6.10", 6, "V=210 B=14 H=13 boardStraightDraw=1", 0, 0, 15, nullptr},
            {"6.11", 6, "V=110 B=13 toCall=51", 0, 0, 0, "Need a little more than this"},
            {"6.12", 6, "V=112 B=13", 0, 0, 15, "This hand might win"},
            {"6.13", 6, "V=105 B=13", 0, 0, 15, "Slim chance this hand may win"},
            {"6.15 after a raise", 6, "V=105 B=13 raiseCount=1", 0, 0, 0, "This hand won't win"},
            {"6.14", 6, "seatStyle=L V=13 B=12", 1, 1, 92, nullptr},
            {"6.15 loose, roll 2", 6, "seatStyle=L V=13 B=12", 1, 2, 0, "This hand won't win"},
            {"6.15 medium, roll 1", 6, "V=13 B=12", 1, 1, 0, "This hand won't win"},
        },
        true);
}

// A peeking seat weighs its value against the player's and skips the street's rules. Holding 110,
// it puts in 15 + 77 = 92 against 10, a lead of 100, and just calls against 11. Before the river
// it calls until the player leads by 100, so 209 is called and 210 folded; on the river a tie at
// 110 already folds.
TEST(TextHoldemDecisionFacing, ThePeekingSeatGoesByThePlayersCards) {
    // player is what the callback returns as the value of seat 0's hand; the seat's own value is
    // the V in changes.
    struct Peek {
        const char* changes;
        std::int16_t player;
        float amount;
    };
    // Seat 1 peeks with a pair of tens, facing 15 in a round the player opened.
    const Peek peeks[] = {
        {"V=110", 10, 92},
        {"V=110", 11, 15},
        {"V=110", 209, 15},
        {"V=110", 210, 0},
        {"V=110 river", 10, 92},
        {"V=110 river", 109, 15},
        {"V=110 river", 110, 0},
        // The player made the last raise; no minimum owed, ahead of the cheap call.
        {"V=110 highSeat=3 lastRaiser=0 toCall=1", 300, 0},
        {"V=299 toCall=500", 200, 500},
    };
    for (const Peek& p : peeks) {
        std::string changes = p.changes;
        // " river" is a mark for this loop and no name=value change, so it is cut off, space
        // included, before the rest reaches change.
        const bool river = changes.ends_with(" river");
        if (river) changes.resize(changes.size() - 6);
        DecisionInputs in = situation(river ? 6 : 4, true);
        // Seat 1 is the base situation's peekSeat, and with highSeat 0 the player opened the
        // round. Both are set ahead of change so that a row can override them: the one with
        // highSeat=3 peeks on the strength of lastRaiser=0 instead.
        in.actingSeat = 1;
        in.highSeat = 0;
        change(in, changes);
        int looked = 0;
        // The empty braces give coin 0 and roll 0. The callback counts its calls, since the
        // decision should score the player's cards once and reuse the result.
        const Decision d = facingBetDecision(in, {}, [&] {
            ++looked;
            return p.player;
        });
        EXPECT_EQ(looked, 1) << p.changes;
        EXPECT_FLOAT_EQ(d.betAmount, p.amount) << p.changes << " against " << p.player;
        // No reason may be named here, even for a fold, so the previous adviceReason stays in
        // place after a peek.
        EXPECT_FALSE(d.reason.has_value()) << p.changes;
        EXPECT_EQ(d.peekFlag, 1) << p.changes;
        EXPECT_EQ(d.playerValue, p.player) << p.changes;
    }
    // No look with trips, at a folded player, in a round another seat opened and raised, by
    // another seat, or for the player's advice.
    for (const char* changes :
         {"actingSeat=1 highSeat=0 V=300 B=13", "actingSeat=1 highSeat=0 V=110 playerFolded=1",
          "actingSeat=1 highSeat=3 lastRaiser=3 V=110", "actingSeat=2 highSeat=0 V=110",
          "actingSeat=0 highSeat=0 V=110"}) {
        // Each row breaks one condition for peeking and keeps the base amount owed. The amounts
        // are not compared, since other tests cover the ordinary rules that take over.
        DecisionInputs in = situation(4, true);
        change(in, changes);
        const Decision d = facingBetDecision(in, {}, neverLooked);
        EXPECT_EQ(d.peekFlag, 0) << changes;
    }
}

}  // namespace
}  // namespace text::holdem
