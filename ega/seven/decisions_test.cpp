/*
 * Pins the seven-card decisions down rule by rule, through the two public entry points. A base
 * situation is built for the round, a short text of changes bends it towards one rule, and
 * scripted draws take the place of chance, so the expected amount and reason are exact. The
 * opening and facing tables go through the shared stud helpers, while the look at the player's
 * hand has its own base and its own loops. The amounts in the base are chosen together, so
 * changing one can make two formulas give the same number and let a wrong rule pass.
 */
#include "ega/seven/decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ega/seven/test_columns.h"
#include "ega/stud/test_decisions.h"

namespace ega::seven {
namespace {

using stud::testing::ScriptedChance;

// Seat 2 to act, with amounts that tell every formula apart: ante 1, sb 5, bb 10, 2 bb 20,
// 3 bb 30, maxBet 33, 40 ante 40, 5 bb 50, pot 77, 10 bb 100; facing: call 15, 2 bb + call 35,
// 40 ante + call 55, 5 bb + call 65, call + pot 92, 10 bb + call 115.
SevenDecisionInputs situation(int round, bool facing) {
    SevenDecisionInputs s;
    s.actingSeat = 2;
    s.cardRound = static_cast<std::int16_t>(round);
    // The acting seat is its own opener, which switches off the rule against betting into a better
    // showing; the cases for that rule set openerSeat=1.
    s.openerSeat = 2;
    // The names differ so that a reason quoting the raiser shows which seat was read.
    s.seatName = {"Gil", "Reza", "Ilka", "Oda", "Mina"};
    // Medium is the middle branch wherever size depends on style, so a case must ask for T or L to
    // reach the other two.
    s.seatStyle = PlayingStyle::Medium;
    // Well above the 2000 under which a seat counts as low on funds, so that rule stays quiet
    // unless a case lowers the money.
    s.seatMoney = 5000;
    s.ante = 1;
    s.smallBet = 5;
    s.bigBet = 10;
    s.pot = 77;
    s.maxBet = 33;
    if (facing) {
        // Opened by a seat that is neither the acting one nor the player in seat 0. With a bet of
        // only 15 as well, the look at the player's hand does not come into the ordinary facing
        // cases.
        s.openerSeat = 1;
        // Above 10, so that the silent cheap call does not swallow the cases meant for the round
        // rules; those that want it write toCall=10.
        s.toCall = 15;
    }
    return s;
}

// Applies changes written "name=value", the names those of the inputs, except V and B for
// ownValue and bestShowing, folded=N and flush=N for seat N folded and showing a flush, and
// humanCards as a column joined by "/".
void change(SevenDecisionInputs& s, std::string_view changes) {
    using In = SevenDecisionInputs;
    // Pointers to members let one loop set any field by name, but a single pointer type serves
    // just the 16-bit fields. A new field of that type needs only a row here. Names found neither
    // here nor in the handler below, such as toCall and seatStyle, are left to applyChanges.
    static const std::pair<std::string_view, std::int16_t In::*> fields[] = {
        {"V", &In::ownValue},
        {"B", &In::bestShowing},
        {"actingSeat", &In::actingSeat},
        {"cardRound", &In::cardRound},
        {"ownStraightFlag", &In::ownStraightFlag},
        {"ownFlushFlag", &In::ownFlushFlag},
        {"raiseCount", &In::raiseCount},
        {"openerSeat", &In::openerSeat},
        {"lastRaiser", &In::lastRaiser},
        {"foldedCount", &In::foldedCount},
        {"speechOn", &In::speechOn},
        {"peekSeat", &In::peekSeat},
        {"humanBluffed", &In::humanBluffed},
    };
    // The handler takes the names that need more than a plain 16-bit assignment: a seat number
    // that picks an array element, a float, and a column of cards.
    stud::testing::applyChanges(s, changes, fields,
                                [](In& s, const std::string& key, std::string value) {
                                    if (key == "folded") {
                                        // at() throws for a seat above 4, so a mistyped case fails
                                        // instead of writing past the array.
                                        s.seatFolded.at(std::stoul(value)) = 1;
                                    } else if (key == "flush") {
                                        s.showsFlush.at(std::stoul(value)) = 1;
                                    } else if (key == "maxBet") {
                                        s.maxBet = std::stof(value);
                                    } else if (key == "humanCards") {
                                        // Spaces separate the changes from one another, so the
                                        // cards of a column are joined by slashes there and get
                                        // their spaces back here.
                                        std::replace(value.begin(), value.end(), '/', ' ');
                                        s.humanCards = testing::column(value);
                                    } else {
                                        // Tells the caller that the name is not one of these, as
                                        // opposed to handled.
                                        return false;
                                    }
                                    return true;
                                });
}

using Case = stud::testing::RoundCase;

// Joins the shared table runner to this game: it gets a builder that makes the base from the row's
// own round and the function that applies the row's changes. The facing flag selects both the base
// and the decision under test.
void expectCases(const std::vector<Case>& cases, bool facing) {
    stud::testing::expectDecisions(
        cases, facing, [](const Case& c, bool f) { return situation(c.round, f); }, change);
}

// The order and sizing of the draws are checked by the shared stud helper, which needs from this
// game only a situation to decide on, here in round 4, for either kind of decision.
TEST(SevenDecisionDraws, ReseedThenCoinThenBluffDrawSizedByStyle) {
    stud::testing::expectDrawsSizedByStyle([](bool facing) { return situation(4, facing); });
}

// A row reads: label, round, changes to the base, coin, bluff draw, expected amount, expected
// reason. Labels give the round and the place of the rule in it, and A marks the rule that comes
// before the rounds. The draws are part of the case even where the rule ignores them.
TEST(SevenDecisionOpening, EveryRoundsRules) {
    // Values sit on both sides of a limit to pin the strict comparisons: in round 2, 301 bets the
    // cap of 33 while 300 bets the small bet of 5. Where two rules could match, the row shows
    // which comes first: in round 4 a V of 101 with both draw flags at 4 bets 20 for the flush,
    // not 10 for the pair. Row 6.3 traces the smaller bet: 401 with two seats folded and the bluff
    // draw at 1 gives five big bets, 50, and a third folded seat makes it 100.
    const std::vector<Case> cases = {
        // Before the round tables.
        {"A tight bets an ante into the better hand", 3, "openerSeat=1 seatStyle=T V=12 B=13", 0, 1,
         1, "Bet into the coward"},
        {"A medium a small bet", 3, "openerSeat=1 V=12 B=13", 0, 1, 5, "Bet into the coward"},
        {"A loose a big bet", 6, "openerSeat=1 seatStyle=L V=12 B=13", 0, 1, 10,
         "Bet into the coward"},
        {"A otherwise checks", 3, "openerSeat=1 V=12 B=13", 1, 0, 0,
         "Don't usually bet into a better hand"},
        {"A not for the first bettor", 4, "V=12 B=13", 0, 1, 0, "Not too swift"},
        {"A not when level", 3, "openerSeat=1 V=12 B=12", 0, 1, 5,
         "Somebody has to keep this game alive"},
        // Round 2.
        {"2.1", 2, "V=301", 0, 0, 33, "Trips from gitgo, sick 'em tiger"},
        {"2.1 no cap left", 2, "V=301 maxBet=0", 0, 0, 0, "Trips from gitgo, sick 'em tiger"},
        {"2.2", 2, "V=300", 0, 0, 5, "Pair is not too bad for starters"},
        {"2.4 not a pair", 2, "V=100", 0, 0, 1, "Might as well bet it"},
        {"2.3", 2, "seatStyle=T V=14", 1, 0, 0, "Too little there"},
        {"2.4 tight, coin 0", 2, "seatStyle=T V=14", 0, 0, 1, "Might as well bet it"},
        {"2.4 tight on a straight draw", 2, "seatStyle=T V=14 ownStraightFlag=1", 1, 0, 1,
         "Could fill it out"},
        {"2.4 tight on a flush draw", 2, "seatStyle=T V=14 ownFlushFlag=1", 1, 0, 1,
         "Might get the flush"},
        {"2.4 coin 1", 2, "V=14", 1, 0, 1, "No guts, no glory"},
        {"2.4 bluff", 2, "V=14", 1, 1, 1, "You can't take it with you"},
        {"2.4 straight draw over the bluff", 2, "V=14 ownStraightFlag=1", 0, 1, 1,
         "Could fill it out"},
        {"2.4 flush draw over both", 2, "V=14 ownStraightFlag=1 ownFlushFlag=1", 0, 1, 1,
         "Might get the flush"},
        // Round 3.
        {"3.1 coin 0", 3, "V=301", 0, 0, 77, "Nobody is likely to beat this"},
        {"3.1 coin 1", 3, "V=301", 1, 0, 50, "Nobody is likely to beat this"},
        {"3.2 coin 0", 3, "V=201", 0, 0, 30, "2 pair already and 3 cards coming"},
        {"3.2 coin 1", 3, "V=201", 1, 0, 77, "2 pair already and 3 cards coming"},
        {"3.3", 3, "V=101 lastRaiser=3", 1, 0, 0, "Check to the raiser"},
        {"3.5 own raise", 3, "V=101 lastRaiser=2", 0, 0, 20,
         "3 more cards coming, could help the pair"},
        {"3.4 loose", 3, "seatStyle=L V=101", 0, 0, 40, "3 more cards coming, could help the pair"},
        {"3.4 coin 1", 3, "V=101", 1, 0, 40, "3 more cards coming, could help the pair"},
        {"3.6", 3, "V=11", 0, 0, 5, "Somebody has to keep this game alive"},
        {"3.7", 3, "V=10", 1, 0, 0, "This is not worth betting"},
        // Round 4.
        {"4.1", 4, "V=401", 0, 1, 77, "Let 'em come to Papa"},
        {"4.2", 4, "V=401", 0, 0, 77, "It don't get any better than this"},
        {"4.3 coin 0", 4, "V=301", 0, 0, 100, "Might get a boat, trips may win"},
        {"4.3 coin 1", 4, "V=301", 1, 0, 77, "Might get a boat, trips may win"},
        {"4.4 coin 0", 4, "V=201", 0, 0, 50, "Two pair may win, could fill up"},
        {"4.4 coin 1", 4, "V=201", 1, 0, 100, "Two pair may win, could fill up"},
        {"4.5 before the pair", 4, "V=101 ownFlushFlag=4 ownStraightFlag=4", 0, 0, 20,
         "Might get the flush"},
        {"4.6", 4, "V=14 ownStraightFlag=4", 0, 0, 20, "Could hit the straight"},
        {"4.7 a three-card draw is no draw", 4, "V=101 ownFlushFlag=1", 0, 0, 10, "Bet the pair"},
        {"4.8", 4, "V=100", 0, 0, 0, "Not too swift"},
        // Round 5.
        {"5.1", 5, "V=199 B=301", 0, 0, 0, "Can't fight city hall"},
        {"5.8 not with trips showing only", 5, "V=199 B=300", 0, 0, 0,
         "Pair probably is not good enough"},
        {"5.2", 5, "V=601", 0, 1, 77, "Take this one to the bank"},
        {"5.3", 5, "V=401", 0, 1, 0, "Lay in abush"},
        {"5.4", 5, "V=401", 0, 0, 100, "Most likely a winner"},
        {"5.5", 5, "V=301", 0, 1, 50, "Trips win a lot of 7 stud hands"},
        {"5.6", 5, "V=201", 0, 0, 20, "Two pair could win"},
        {"5.7", 5, "V=101 B=99", 1, 0, 10, "Maybe nobody else has paired"},
        {"5.8 a pair showing", 5, "V=101 B=100", 1, 0, 0, "Pair probably is not good enough"},
        {"5.9 coin 0", 5, "V=14", 0, 0, 0, "Not too promising"},
        {"5.9 coin 1", 5, "V=14", 1, 0, 0, "Don't bet on this garbage winning"},
        // Round 6.
        {"6.1", 6, "V=199 B=301", 0, 0, 0, "Can't fight city hall"},
        {"6.2 whatever shows", 6, "V=601 B=700", 0, 0, 77, "Nobody will beat this hand"},
        {"6.3", 6, "V=401 foldedCount=2", 0, 1, 50, "Sucker 'em in"},
        {"6.4 three folded", 6, "V=401 foldedCount=3", 0, 1, 100, "Good hand, should win"},
        {"6.5", 6, "V=301 foldedCount=2", 0, 1, 50, "Sucker 'em in"},
        {"6.6", 6, "V=301", 0, 0, 50, "Good hand, should win"},
        {"6.8 trips below what shows", 6, "V=301 B=302", 0, 1, 20, "2 Pair could win"},
        {"6.7 a flush below what shows", 6, "V=401 B=402 lastRaiser=3", 0, 0, 0,
         "Respect the raising hand"},
        {"6.7", 6, "V=201 lastRaiser=3", 0, 0, 0, "Respect the raising hand"},
        {"6.8 raiser folded", 6, "V=201 lastRaiser=3 folded=3", 0, 0, 20, "2 Pair could win"},
        {"6.8 own raise", 6, "V=201 lastRaiser=2", 0, 0, 20, "2 Pair could win"},
        {"6.9 even a folded raiser", 6, "V=112 lastRaiser=3 folded=3", 0, 0, 0,
         "Respect the raising hand"},
        {"6.10", 6, "V=112", 0, 0, 50, "Pair of pictures could win"},
        {"6.11 tight", 6, "seatStyle=T V=112", 0, 2, 20, "Make 'em think there is more"},
        {"6.11 medium", 6, "V=112", 0, 2, 50, "Make 'em think there is more"},
        {"6.11 loose", 6, "seatStyle=L V=112", 0, 2, 77, "Make 'em think there is more"},
        {"6.12", 6, "V=111 lastRaiser=3", 0, 0, 0, "Beware of the raising hand"},
        {"6.13 raiser folded", 6, "V=111 lastRaiser=3 folded=3", 0, 0, 10,
         "Little pair is not too good"},
        {"6.13 tight", 6, "seatStyle=T V=105", 0, 0, 0, "Little pair is not too good"},
        {"6.13 loose", 6, "seatStyle=L V=105", 0, 0, 100, "Little pair is not too good"},
        {"6.14 coin 0", 6, "V=14", 0, 0, 0, "Can't beleive this sorry mess"},
        {"6.14 coin 1", 6, "V=14", 1, 0, 0, "Mama said there'd be days like this"},
    };
    // False stands for nobody having bet, so these rows run against the opening rules.
    expectCases(cases, false);
}

// Amounts here include the call, so 15 is a plain call, anything above it a raise and 0 a fold. A
// null reason means that the decision must come back without words, as the cheap call does.
TEST(SevenDecisionFacing, EveryRoundsRules) {
    // Several rows follow a hand that misses one rule into a later one. Queens, 112, facing 1000
    // miss the rule for bets under 1000, are no cheap round, fail the limit of five big bets, 50,
    // even with the coin up, and so fold. Jacks, 111, skip the flush warning that stops 112 and
    // call the 15. In round 5 a V of 213 folds to 1001 but calls 1000, and 214 calls 1001. In the
    // low-funds rows 21 is just over two big bets of 10, and 20 is not.
    const std::vector<Case> cases = {
        // Before the round tables.
        {"low funds", 3, "seatMoney=1999 toCall=21 V=99", 1, 0, 0, "Low on funds, wait for a pair"},
        {"low funds: 2000 is enough", 3, "seatMoney=2000 toCall=21 V=99", 1, 0, 21,
         "Stay for another round"},
        {"low funds: two big bets are not too many", 3, "seatMoney=1999 toCall=20 V=99", 1, 0, 20,
         "Stay for another round"},
        {"low funds: a pair stays", 3, "seatMoney=1999 toCall=21 V=101", 1, 0, 21,
         "3 more cards coming, could help the pair"},
        {"cheap call", 4, "toCall=10 V=14", 0, 0, 10, nullptr},
        {"cheap call with a pair", 2, "toCall=10 V=199", 0, 0, 10, nullptr},
        {"cheap call: not with king high", 4, "toCall=10 V=13", 0, 0, 10, "Keep on trucking"},
        {"cheap call: not with two pair", 4, "toCall=10 V=200", 0, 0, 10, "Maybe it will improve"},
        {"cheap call: not above 10", 4, "toCall=11 V=14", 0, 0, 11, "Keep on trucking"},
        {"cheap call: not in round 5", 5, "toCall=10 V=14", 0, 0, 0,
         "This looks like discards from a draw game"},
        {"cheap call: not for seat 0", 4, "actingSeat=0 toCall=10 V=14", 0, 0, 10,
         "Keep on trucking"},
        // Round 2.
        {"2.1", 2, "V=301", 0, 0, 92, "Pretty little hand"},
        {"2.2 after a raise", 2, "V=301 raiseCount=1", 0, 0, 15, "Pretty little hand"},
        {"2.3", 2, "V=101", 0, 0, 15, "Pair this early is not too bad"},
        {"2.4", 2, "V=9", 1, 0, 0, "Maybe next deal will be better"},
        {"2.5 on a flush draw", 2, "V=9 ownFlushFlag=1", 0, 0, 15, "Buy another card"},
        {"2.5 ten high", 2, "V=10", 0, 0, 15, "Buy another card"},
        {"2.5 spoken", 2, "V=10 speechOn=1", 0, 0, 15, "By another card"},
        // Round 3.
        {"3.1 coin 0", 3, "V=301", 0, 0, 65, "Nobody is likely to beat this"},
        {"3.1 coin 1", 3, "V=301", 1, 0, 115, "Nobody is likely to beat this"},
        {"3.2 coin 0", 3, "V=201", 0, 0, 35, "2 pair already and 3 cards coming"},
        {"3.2 coin 1", 3, "V=201", 1, 0, 65, "2 pair already and 3 cards coming"},
        {"3.3", 3, "seatStyle=L V=101", 1, 0, 115, "3 more cards coming, could help the pair"},
        {"3.4 loose, coin 0", 3, "seatStyle=L V=101", 0, 0, 15,
         "3 more cards coming, could help the pair"},
        {"3.4 medium, coin 1", 3, "V=101", 1, 0, 15, "3 more cards coming, could help the pair"},
        {"3.5 straight draw", 3, "V=14 ownStraightFlag=1", 0, 0, 15, "Could hit it"},
        {"3.5 flush draw", 3, "V=14 ownFlushFlag=1", 0, 0, 15, "Could hit it"},
        {"3.6", 3, "V=14 toCall=1000", 1, 0, 1000, "Stay for another round"},
        {"3.7 coin 1 above 1000", 3, "V=14 toCall=1001", 1, 0, 0,
         "Put the garbage on the land fill"},
        {"3.7 coin 0", 3, "V=14", 0, 0, 0, "Prospects are kinda poor"},
        // Round 4.
        {"4.1", 4, "V=401", 0, 1, 15, "Let 'em come to Papa"},
        {"4.2", 4, "V=401", 0, 0, 115, "It don't get any better than this"},
        {"4.3 coin 0", 4, "V=301", 0, 0, 35, "Might get a boat, trips may win"},
        {"4.3 coin 1", 4, "V=301", 1, 0, 65, "Might get a boat, trips may win"},
        {"4.4 coin 0", 4, "V=201", 0, 0, 15, "Two pair may win, could fill up"},
        {"4.4 coin 1", 4, "V=201", 1, 0, 65, "Two pair may win, could fill up"},
        {"4.5 whatever shows", 4, "V=14 B=300 ownStraightFlag=4 ownFlushFlag=4", 0, 0, 15,
         "Might get the straight"},
        {"4.6", 4, "V=14 B=300 ownFlushFlag=4", 0, 0, 15, "Might catch the flush"},
        {"4.7", 4, "V=101 B=202", 0, 0, 0, "Probably can not beat what is showing"},
        {"4.8", 4, "V=101 B=201 lastRaiser=3", 0, 0, 0, "Raising hand is probably too good"},
        {"4.9 own raise", 4, "V=101 B=201 lastRaiser=2", 0, 0, 15, "Maybe it will improve"},
        {"4.10", 4, "V=14 toCall=999", 0, 0, 999, "Keep on trucking"},
        {"4.11", 4, "V=14 toCall=1000", 0, 0, 0, "This dog won't hunt"},
        // Round 5.
        {"5.1", 5, "V=99 raiseCount=2", 1, 0, 0, "Bail out now"},
        {"5.2", 5, "V=199 B=301", 0, 0, 0, "Can't fight city hall"},
        {"5.2 the raiser shows a flush", 5, "V=199 B=301 lastRaiser=3 flush=3", 0, 0, 0,
         "Oda probably has the flush"},
        {"5.2 another seat shows it", 5, "V=199 B=301 lastRaiser=3 flush=4", 0, 0, 0,
         "Can't fight city hall"},
        {"5.2 the seat's own raise", 5, "V=199 B=301 lastRaiser=2 flush=2", 0, 0, 0,
         "Can't fight city hall"},
        {"5.3", 5, "V=401", 0, 1, 15, "Lay in abush"},
        {"5.4", 5, "V=401", 0, 0, 115, "Most likely a winner"},
        {"5.5", 5, "V=301", 0, 0, 65, "Trips win a lot of 7 stud hands"},
        {"5.6", 5, "V=213 toCall=1001", 0, 0, 0, "Probably won't beat the betting hand"},
        {"5.7 aces up", 5, "V=214 toCall=1001", 0, 0, 1001, "Two pair could win"},
        {"5.7 facing 1000", 5, "V=213 toCall=1000", 0, 0, 1000, "Two pair could win"},
        {"5.8", 5, "V=112 lastRaiser=1 flush=1", 0, 0, 0, "Reza probably has the flush"},
        {"5.9", 5, "V=112 lastRaiser=1", 0, 0, 15, "Keep 'em honest"},
        {"5.13 jacks", 5, "V=111 lastRaiser=1 flush=1", 1, 0, 15, "Might get help for the pair"},
        {"5.14 queens facing 1000", 5, "V=112 toCall=1000", 1, 0, 0,
         "Pair probably is not good enough"},
        {"5.10", 5, "V=14 toCall=9", 0, 0, 9, "Cheap round, go ahead"},
        {"5.11", 5, "V=14 toCall=500 ownStraightFlag=4 ownFlushFlag=4", 0, 0, 500,
         "Might hit the straight"},
        {"5.12", 5, "V=14 toCall=500 ownFlushFlag=4", 0, 0, 500, "Might hit the flush"},
        {"5.15 a draw facing 501", 5, "V=14 toCall=501 ownFlushFlag=4", 0, 0, 0,
         "This looks like discards from a draw game"},
        {"5.13", 5, "V=105 toCall=49", 1, 0, 49, "Might get help for the pair"},
        {"5.14 five big bets", 5, "V=105 toCall=50", 1, 0, 0, "Pair probably is not good enough"},
        {"5.15 coin 1", 5, "V=14", 1, 0, 0, "No future in this hand"},
        // Round 6.
        {"6.1", 6, "V=112 B=113", 0, 0, 0, "Beat showing"},
        {"6.2", 6, "V=401", 0, 0, 115, "Good hand, should win"},
        {"6.3", 6, "V=301 lastRaiser=3", 0, 0, 15, "That raising fool could have it"},
        {"6.4 raiser folded", 6, "V=301 lastRaiser=3 folded=3", 0, 0, 65, "Good hand, should win"},
        {"6.5", 6, "V=213 toCall=1001", 1, 0, 0, "Think the 2 pair is probably beat"},
        {"6.7 coin 0", 6, "V=213 toCall=1001", 0, 0, 1001, "2 Pair could win"},
        {"6.6 before the coin", 6, "V=201 lastRaiser=3", 1, 0, 15, "Respect the raising hand"},
        {"6.7 raiser folded", 6, "V=201 lastRaiser=3 folded=3", 1, 0, 55, "2 Pair could win"},
        {"6.7 coin 0", 6, "V=201", 0, 0, 15, "2 Pair could win"},
        // A pair of kings folds on the last card, but for the loose bluff.
        {"6.9 kings, coin 0", 6, "V=113 B=113", 0, 3, 0, "This hand sure didn't develop"},
        {"6.9 kings, coin 1", 6, "V=113 B=113", 1, 3, 0, "Can't beleive this sorry mess"},
        {"6.8 kings, loose bluff", 6, "seatStyle=L V=113 B=113", 1, 3, 115,
         "Can't beleive this sorry mess"},
        {"6.9 loose, coin 0", 6, "seatStyle=L V=113 B=113", 0, 3, 0,
         "This hand sure didn't develop"},
        {"6.9 loose, other bluff draw", 6, "seatStyle=L V=113 B=113", 1, 1, 0,
         "Can't beleive this sorry mess"},
    };
    // True puts a bet in front of the seat and selects the facing rules.
    expectCases(cases, true);
}

// Seat 2 is the peek seat and faces 500 that the player opened with, at the pot-limit table.
// The player's cards hold K high whatever the round.
SevenDecisionInputs peekSituation(int round) {
    // Starts from the facing base and overrides what the look depends on. The money stays at 5000,
    // so the low-funds rule does not get in first even though 500 is more than two big bets.
    SevenDecisionInputs s = situation(round, true);
    s.smallBet = 50;
    s.bigBet = 100;
    // Sets the size of the raise: 500 to call plus the pot of 2000 makes the 2500 expected below.
    s.pot = 2000;
    s.peekSeat = 2;
    s.openerSeat = 0;
    // The smallest bet that brings on the look; the limit table shows that 499 does not.
    s.toCall = 500;
    // Exactly 100 above the player's king high of 13, which is just enough for the raise, so a
    // change of one point in either hand crosses a limit.
    s.ownValue = 113;
    // Level with the seat's own hand; a case that writes B=114 makes the showing better and the
    // raise becomes a call.
    s.bestShowing = 113;
    // A full column of seven, although an earlier round scores only rows 0 to cardRound. The king
    // is in row 0 and no pair turns up later, so the value is 13 in rounds 3, 5 and 6 alike.
    s.humanCards = testing::column("Kd 9c 5h 3s 2d 7c Jh");
    return s;
}

// Checks the amount taken from the player's hidden and open cards together, and that the Decision
// reports the value and label it was based on.
TEST(SevenDecisionPeek, DecidesByThePlayersWholeHand) {
    struct PeekCase {
        const char* what;
        int round;
        const char* changes;
        float amount;
        int humanValue;
        const char* humanLabel;
    };
    // The seat holds 113 throughout, so each row sets a distance. In the last round the player's
    // 13 is 100 below and brings the raise, 14 is 99 below and brings a call, and a level 113
    // folds. With cards to come the seat bears more: against 213, 100 ahead, it folds, but against
    // 212 it calls. The showing matters in round 5, where 214 is 101 above 113 and folds while 213
    // calls; in round 3 even 306 still gets a call.
    const PeekCase cases[] = {
        {"100 above: raise by the pot", 6, "", 2500, 13, "K High"},
        {"100 above, a better showing: call", 6, "B=114", 500, 13, "K High"},
        {"last round, 99 above: call", 6, "humanCards=Ad/9c/5h/3s/2d/7c/Jh", 500, 14, "A High"},
        {"last round, level: fold", 6, "humanCards=Kd/Kc/9h/5s/3d/2c/7h", 0, 113, "Pair of K's"},
        {"round 5, 100 above", 5, "", 2500, 13, "K High"},
        {"round 5, more than 100 behind the showing: fold", 5, "B=214 humanCards=Qd/9c/5h/3s/2d/7c",
         0, 12, "Q High"},
        {"round 5, 100 behind the showing: call", 5, "B=213 humanCards=Qd/9c/5h/3s/2d/7c", 500, 12,
         "Q High"},
        {"round 5, 100 below: fold", 5, "humanCards=Kd/Kc/5h/5s/2d/9c", 0, 213,
         "2 Pair, K's and 5's"},
        {"round 5, 99 below: call", 5, "humanCards=Qd/Qc/5h/5s/2d/9c", 500, 212,
         "2 Pair, Q's and 5's"},
        {"round 3, far behind the showing: call", 3, "B=306 humanCards=Qd/9c/5h/3s", 500, 12,
         "Q High"},
        {"round 3, 100 below: fold", 3, "humanCards=Kd/Kc/5h/5s", 0, 213, "2 Pair"},
        {"round 3, 99 below: call", 3, "humanCards=Qd/Qc/5h/5s", 500, 212, "2 Pair"},
    };
    for (const PeekCase& c : cases) {
        SevenDecisionInputs in = peekSituation(c.round);
        change(in, c.changes);
        // Coin and bluff draw are both up, yet the expected amounts follow from the hands alone,
        // so a draw that crept into this path could show here.
        ScriptedChance chance({1, 1});
        Decision d = facingBetDecision(in, chance);
        EXPECT_EQ(d.peekFlag, 1) << c.what;
        EXPECT_FLOAT_EQ(d.betAmount, c.amount) << c.what;
        // A decision by the player's hand gives no words, which separates it from a round rule
        // that happens to reach the same amount.
        EXPECT_FALSE(d.reason.has_value()) << c.what;
        EXPECT_EQ(d.humanValue, c.humanValue) << c.what;
        EXPECT_EQ(d.humanLabel, c.humanLabel) << c.what;
        EXPECT_EQ(d.laidBack, -1) << c.what;
    }
}

// Varies one condition at a time to find where the look starts and stops; the amounts belong to
// the test above.
TEST(SevenDecisionPeek, OnlyForABigBetThePlayerMadeAndAWeakOwnHand) {
    struct LimitCase {
        const char* what;
        const char* changes;
        bool peeks;
    };
    // The peek seat looks while its own hand is under two pair, so 199 does and 200 does not. With
    // humanBluffed at 1 the limit rises to trips, 299 against 300, and the seat need no longer be
    // the peek seat. The bet must be the player's: a last raise by seat 0 counts even if another
    // seat opened. In the last row 1999 left, a call of 500 above two big bets of 100 and a V of
    // 99 fold before the look is considered.
    const LimitCase cases[] = {
        {"as set up", "", true},
        {"call of 499", "toCall=499", false},
        {"another seat peeks", "peekSeat=3", false},
        {"peek seat under two pair", "V=199", true},
        {"peek seat with two pair", "V=200", false},
        {"after a steal, two pair", "peekSeat=0 humanBluffed=1 V=299", true},
        {"after a steal, trips", "peekSeat=0 humanBluffed=1 V=300", false},
        {"after a steal, another seat peeks", "peekSeat=3 humanBluffed=1", true},
        {"player folded", "folded=0", false},
        {"another seat opened", "openerSeat=1", false},
        {"another seat opened, the player raised last", "openerSeat=1 lastRaiser=0", true},
        {"another seat opened and raised last", "openerSeat=1 lastRaiser=3", false},
        {"seat 0, even after a steal", "actingSeat=0 peekSeat=0 humanBluffed=1", false},
        {"low funds come first", "seatMoney=1999 V=99", false},
    };
    // The conditions must come out the same with many cards to come, with one to come and on the
    // last card, so the whole table runs in each of these rounds.
    for (int round : {3, 5, 6}) {
        for (const LimitCase& c : cases) {
            // Built anew for each case, since change() alters it in place and one row's changes
            // must not reach the next.
            SevenDecisionInputs in = peekSituation(round);
            change(in, c.changes);
            // The coin is down and the bluff draw is 2, which none of the bluff tests in the round
            // rules asks for, so a case without a look gets an ordinary reason.
            ScriptedChance chance({0, 2});
            Decision d = facingBetDecision(in, chance);
            EXPECT_EQ(d.peekFlag, c.peeks ? 1 : 0) << c.what << ", round " << round;
            // The two outcomes exclude each other: a look is silent and a round rule speaks. The
            // cheap call, silent as well, cannot blur this because the bets here are 499 or 500,
            // far above its limit of 10.
            EXPECT_NE(d.reason.has_value(), c.peeks) << c.what << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace ega::seven
