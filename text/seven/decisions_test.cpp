/*
 * Checks both decisions against tables of situations, each written as a few changes to one
 * standard seat, with the draws set by hand so that no result depends on chance. given turns the
 * words into inputs, the decision under test runs on them, and check compares amount and remark.
 * The rows follow the order of the rules and many come in pairs on either side of a limit, so
 * moving a rule or a threshold shows up as a named failing row. The peeking seat has its own
 * table, because there it also matters whether the player's hand was looked at.
 */
#include "text/seven/decisions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace text::seven {
namespace {

// Seat 2 deciding on street 2 as the round's first bettor, changed by "name=value" words;
// "player" is what seat 0's hand is worth to a peeking seat.
struct Given {
    DecisionInputs in;
    // Kept outside the inputs because the decision gets this value through a callback, not as a
    // field.
    std::int16_t playerValue = 0;
};

// Builds fresh inputs for each row, so no change leaks into the next. The expected amounts rest on
// these defaults: changing the pot of 150 or the big bet of 20 would shift many of them.
Given given(const std::string& changes) {
    Given s;
    DecisionInputs& in = s.in;
    in.actingSeat = 2;
    // Same as the acting seat, so the rule about betting into a better hand stays out of the way
    // until a row changes "seat" or "high".
    in.highSeat = 2;
    in.seatStyle = PlayingStyle::Medium;
    in.seatMoney = 5000;
    in.pot = 150;
    // Not the acting seat, so ordinary rows do not reach the player's cards.
    in.peekSeat = 1;
    in.ante = 5;
    in.smallBet = 10;
    in.bigBet = 20;
    in.tableLimit = 200;
    // In seat order, which makes "raiser=3" produce a remark about Di.
    in.seatName = {"Zuz", "Bo", "Cy", "Di", "Ed"};
    std::istringstream words(changes);
    // Words apply from left to right and a later one overrides an earlier one. The peeking table
    // relies on it: its shared prefix says toCall=500 and one row adds toCall=499.
    for (std::string word; words >> word;) {
        // Each word needs its "=". Without one, find gives npos, and key and value both become the
        // whole word.
        const std::string key = word.substr(0, word.find('='));
        const std::string value = word.substr(word.find('=') + 1);
        // Called only in the branches that want a number, since stoi throws on text such as the
        // suit letter. toCall and money call stoi themselves, as their fields are wider than 16
        // bits.
        auto n = [&] { return static_cast<std::int16_t>(std::stoi(value)); };
        // A style other than T or L is Medium. Suits count from 3 in the order H, D, C, S, so H is
        // character 3 and S is 6, as the expected remarks spell them. Per-seat keys end in the
        // seat's digit: "out4=1" folds seat 4. An unknown key fails the test but the remaining
        // words are still read.
        if (key == "style")
            in.seatStyle = value == "T"   ? PlayingStyle::Tight
                           : value == "L" ? PlayingStyle::Loose
                                          : PlayingStyle::Medium;
        else if (key == "suit")
            in.ownSuit = static_cast<char>(3 + std::string("HDCS").find(value[0]));
        else if (key == "seat")
            in.actingSeat = n();
        else if (key == "street")
            in.street = n();
        else if (key == "v")
            in.ownValue = n();
        else if (key == "sd")
            in.ownStraightDraw = n();
        else if (key == "fd")
            in.ownFlushDraw = n();
        else if (key == "B")
            in.bestShowing = n();
        else if (key == "high")
            in.highSeat = n();
        else if (key == "raiser")
            in.lastRaiser = n();
        else if (key == "toCall")
            in.toCall = std::stoi(value);
        else if (key == "raises")
            in.raiseCount = n();
        else if (key.starts_with("flushShowing"))
            in.flushShowing[static_cast<std::size_t>(key.back() - '0')] = n();
        else if (key.starts_with("out"))
            in.seatFolded[static_cast<std::size_t>(key.back() - '0')] = n();
        else if (key == "money")
            in.seatMoney = static_cast<float>(std::stoi(value));
        else if (key == "folded")
            in.foldedCount = n();
        else if (key == "peek")
            in.peekSeat = n();
        else if (key == "ante")
            in.ante = n();
        else if (key == "player")
            s.playerValue = n();
        else
            ADD_FAILURE() << "no input " << key;
    }
    return s;
}

struct Case {
    const char* changes;
    // The two draws handed to the decision: coin is 0 or 1, and bluff matters only when it equals
    // the number a rule asks for.
    int coin, bluff;
    // Compared exactly; the amounts are small whole numbers, which a float holds without rounding.
    float amount;
    const char* reason;  // "-": none named
};

// Uses EXPECT, not ASSERT, so one wrong row does not hide the rows after it. The row's words and
// draws are printed because the failing line is the same for all of them.
void check(const Case& c, const Decision& d) {
    EXPECT_EQ(d.betAmount, c.amount) << c.changes << " coin " << c.coin << " bluff " << c.bluff;
    // A missing reason reads as "-", which lets one column cover both named and silent decisions.
    EXPECT_EQ(d.reason.value_or("-"), c.reason)
        << c.changes << " coin " << c.coin << " bluff " << c.bluff;
}

// Covers a round nobody has bet in yet, streets 2 to 6 in turn.
TEST(SevenOpeningDecision, EachStreetsRulesInOrder) {
    // Some rows satisfy several rules to pin which comes first: on street 4, v=105 with sd=4 and
    // fd=4 must give the flush draw's 40, not the pair's 20. Others differ in one word to fix a
    // limit: v=11 bets 10 on street 3 and v=10 checks; folded=2 bets 100 on street 6 and folded=3
    // bets 200.
    const Case cases[] = {
        // Not the first bettor, who shows more than this seat holds.
        {"seat=3 v=105 B=113", 0, 1, 10, "Bet into the coward"},
        {"seat=3 v=105 B=113 style=T", 0, 1, 5, "Bet into the coward"},
        {"seat=3 v=105 B=113 style=L", 0, 1, 20, "Bet into the coward"},
        {"seat=3 v=105 B=113", 1, 0, 0, "Don't usually bet into a better hand"},
        {"v=105 B=113", 0, 0, 10, "Pair ain't bad for starters"},

        {"v=305 style=L", 0, 0, 200, "Trips from gitgo, sick 'em tiger!"},
        {"v=13 style=T", 1, 0, 0, "Too little there"},
        {"v=13 style=T sd=1", 1, 0, 5, "Could fill it out"},
        {"v=13", 0, 0, 5, "Might as well bet it"},
        {"v=13", 1, 0, 5, "No guts, no glory"},
        {"v=13", 1, 1, 5, "You can't take it with you"},
        {"v=13 sd=1 fd=1 suit=H", 0, 1, 5, "Might get more \x03 's"},

        {"street=3 v=305", 0, 0, 150, "Nobody's likely to beat this"},
        {"street=3 v=305", 1, 0, 100, "Nobody's likely to beat this"},
        {"street=3 v=205", 0, 0, 60, "2 pair already and 3 cards coming"},
        {"street=3 v=205", 1, 0, 150, "2 pair already and 3 cards coming"},
        {"street=3 v=105 style=L", 0, 0, 200, "3 more cards coming, could help the pair"},
        {"street=3 v=105", 0, 0, 40, "3 more cards coming, could help the pair"},
        {"street=3 v=105", 1, 0, 200, "3 more cards coming, could help the pair"},
        {"street=3 v=105 style=L raiser=4", 0, 0, 0, "Check to the raiser"},
        {"street=3 v=105 style=L raiser=2", 0, 0, 200, "3 more cards coming, could help the pair"},
        {"street=3 v=11", 0, 0, 10, "Somebody has to keep this game alive"},
        {"street=3 v=10", 0, 0, 0, "This isn't worth betting"},

        {"street=4 v=405", 0, 1, 150, "Let 'em come to Papa"},
        {"street=4 v=405", 0, 0, 150, "It don't get any better than this"},
        {"street=4 v=305", 0, 0, 200, "Might get a boat, trips may win"},
        {"street=4 v=305", 1, 0, 150, "Might get a boat, trips may win"},
        {"street=4 v=205", 0, 0, 100, "Two pair may win, could fill up"},
        {"street=4 v=205", 1, 0, 200, "Two pair may win, could fill up"},
        {"street=4 v=105 sd=4 fd=4", 0, 0, 40, "Might get the flush"},
        {"street=4 v=14 sd=4", 0, 0, 40, "Could hit the straight"},
        {"street=4 v=105", 0, 0, 20, "Bet the pair"},
        {"street=4 v=14", 0, 0, 0, "This dog won't hunt"},

        {"street=5 v=113 B=305", 0, 0, 0, "Can't fight city hall"},
        {"street=5 v=605", 0, 0, 150, "Take this one to the bank"},
        {"street=5 v=405", 0, 1, 0, "Lay in abush"},
        {"street=5 v=405", 0, 0, 200, "Most likely a winner"},
        {"street=5 v=305", 0, 0, 100, "Trips win a lot of 7 stud hands"},
        {"street=5 v=205", 0, 0, 40, "Two pair could win"},
        {"street=5 v=105 B=14", 1, 0, 20, "Maybe nobody else has paired"},
        {"street=5 v=105 B=14", 0, 0, 0, "Pair probably isn't good enough"},
        {"street=5 v=14", 1, 0, 0, "Don't bet on this garbage winning"},
        {"street=5 v=14", 0, 0, 0, "-"},

        {"street=6 v=113 B=305", 0, 0, 0, "Can't fight city hall"},
        {"street=6 v=605", 0, 0, 150, "Nobody will beat this hand"},
        {"street=6 v=405 B=305 folded=2", 0, 1, 100, "Sucker 'em in"},
        {"street=6 v=405 B=305 folded=3", 0, 1, 200, "Good hand, should win"},
        {"street=6 v=305", 0, 1, 100, "Sucker 'em in"},
        {"street=6 v=305", 0, 0, 100, "Good hand, should win"},
        // The first bettor itself showing more than it holds falls through to the pair rules.
        {"street=6 v=405 B=410", 0, 0, 40, "2 Pair could win"},
        {"street=6 v=205 raiser=4", 0, 0, 0, "Respect the raising hand"},
        {"street=6 v=205 raiser=4 out4=1", 0, 0, 40, "2 Pair could win"},
        {"street=6 v=112 raiser=4 out4=1", 0, 0, 0, "Respect the raising hand"},
        {"street=6 v=112", 0, 0, 100, "Pair of pictures could win"},
        {"street=6 v=112 style=T", 0, 1, 40, "Make 'em think there's more"},
        {"street=6 v=112 style=L", 0, 1, 150, "Make 'em think there's more"},
        {"street=6 v=105 raiser=4", 0, 0, 0, "Beware of the raising hand"},
        {"street=6 v=105", 0, 0, 20, "Little pair isn't too good"},
        {"street=6 v=105 style=L", 0, 0, 200, "Little pair isn't too good"},
        {"street=6 v=105 style=T", 0, 0, 0, "Little pair isn't too good"},
        {"street=6 v=14", 0, 0, 0, "Can't beleive this sorry mess"},
        {"street=6 v=14", 1, 0, 0, "Mama said there'd be days like this"},
    };
    for (const Case& c : cases)
        check(c, openingDecision(given(c.changes).in, {c.coin, c.bluff}));
}

// Covers calls, raises and folds against a standing bet for seats that do not peek.
TEST(SevenFacingBetDecision, EachStreetsRulesInOrder) {
    // Expected amounts include the call. With v=305 and toCall=40 on street 2 that is 40 plus the
    // pot of 150, or 190; with raises=1 only the 40 remain. Limits are tested on both sides, such
    // as 1000 and 1001 on street 3 but 999 and 1000 on street 4.
    const Case cases[] = {
        {"v=14 toCall=41 money=1999", 0, 0, 0, "Low on funds, wait for a pair"},
        {"v=14 toCall=41 money=2000", 0, 0, 41, "Buy another card"},
        // A small call is taken at its price, but not in Zadi's advice nor on the last street.
        {"v=3 toCall=5", 0, 0, 5, "-"},
        {"v=3 toCall=20 ante=10", 0, 0, 20, "-"},
        {"v=3 toCall=20", 0, 0, 0, "Maybe next deal will be better"},
        {"v=3 toCall=5 seat=0", 0, 0, 0, "Maybe next deal will be better"},
        {"street=6 v=3 B=13 toCall=5", 0, 0, 0, "Beat showing"},

        {"v=305 toCall=40", 0, 0, 190, "Pretty little hand!"},
        {"v=305 toCall=40 raises=1", 0, 0, 40, "Pretty little hand!"},
        {"v=105 toCall=40", 0, 0, 40, "Pair this early isn't too bad"},
        {"v=9 toCall=40 sd=1", 0, 0, 40, "Could fill it out"},
        {"v=9 toCall=40 sd=1 fd=1 suit=S", 0, 0, 40, "Might get 2 more \x06 's"},

        {"street=3 v=305 toCall=40", 0, 0, 140, "Nobody's likely to beat this"},
        {"street=3 v=305 toCall=40", 1, 0, 240, "Nobody's likely to beat this"},
        {"street=3 v=205 toCall=40", 0, 0, 80, "2 pair already and 3 cards coming"},
        {"street=3 v=205 toCall=40", 1, 0, 140, "2 pair already and 3 cards coming"},
        {"street=3 v=105 toCall=40 style=L", 1, 0, 240, "3 more cards coming, could help the pair"},
        {"street=3 v=105 toCall=40", 1, 0, 40, "3 more cards coming, could help the pair"},
        {"street=3 v=14 toCall=40 fd=1", 0, 0, 40, "Could hit it"},
        {"street=3 v=14 toCall=1000", 1, 0, 1000, "Stay for another round"},
        {"street=3 v=14 toCall=1001", 1, 0, 0, "Put the garbage on the land fill"},
        {"street=3 v=14 toCall=40", 0, 0, 0, "Prospects are kinda poor"},

        {"street=4 v=405 toCall=40", 0, 1, 40, "Let 'em come to Papa"},
        {"street=4 v=405 toCall=40", 0, 0, 240, "It don't get any better than this"},
        {"street=4 v=305 toCall=40", 0, 0, 80, "Might get a boat, trips may win"},
        {"street=4 v=305 toCall=40", 1, 0, 140, "Might get a boat, trips may win"},
        {"street=4 v=205 toCall=40", 0, 0, 40, "Two pair may win, could fill up"},
        {"street=4 v=205 toCall=40", 1, 0, 140, "Two pair may win, could fill up"},
        {"street=4 v=14 toCall=40 sd=4 fd=4", 0, 0, 40, "Might get the straight"},
        {"street=4 v=14 toCall=40 fd=4", 0, 0, 40, "Might catch the flush"},
        {"street=4 v=105 B=206 toCall=40", 0, 0, 0, "Probably can't beat what's showing"},
        {"street=4 v=105 toCall=40 raiser=4", 0, 0, 0, "Raising hand is probably too good"},
        {"street=4 v=105 toCall=40", 0, 0, 40, "Maybe it will improve"},
        {"street=4 v=14 toCall=999", 0, 0, 999, "Keep on trucking"},
        {"street=4 v=14 toCall=1000", 0, 0, 0, "This dog won't hunt"},

        {"street=5 v=14 toCall=40 raises=2", 0, 0, 0, "Bail out now"},
        {"street=5 v=113 B=305 toCall=40", 0, 0, 0, "Can't fight city hall"},
        {"street=5 v=113 B=305 toCall=40 raiser=3", 0, 0, 0, "Can't fight city hall"},
        {"street=5 v=113 B=305 toCall=40 raiser=3 flushShowing3=1", 0, 0, 0,
         "Di probably has the flush"},
        {"street=5 v=405 toCall=40", 0, 1, 40, "Lay in abush"},
        {"street=5 v=405 toCall=40", 0, 0, 240, "Most likely a winner"},
        {"street=5 v=305 toCall=40", 0, 0, 140, "Trips win a lot of 7 stud hands"},
        {"street=5 v=213 toCall=1001", 0, 0, 0, "Probably won't beat the betting hand"},
        {"street=5 v=214 toCall=1001", 0, 0, 1001, "Two pair could win"},
        {"street=5 v=112 toCall=40", 0, 0, 40, "Keep 'em honest"},
        {"street=5 v=112 toCall=40 raiser=3 flushShowing3=1", 0, 0, 0, "Di probably has the flush"},
        {"street=5 v=105 toCall=19", 0, 0, 19, "Cheap round, go ahead"},
        {"street=5 v=105 toCall=99", 1, 0, 99, "Might get help for the pair"},
        {"street=5 v=105 toCall=100", 1, 0, 0, "Pair probably isn't good enough"},
        {"street=5 v=14 toCall=40", 0, 0, 0, "This look's like discards from a draw game"},
        {"street=5 v=14 toCall=40", 1, 0, 0, "No future in this hand"},

        {"street=6 v=105 B=113 toCall=40", 0, 0, 0, "Beat showing"},
        {"street=6 v=405 toCall=40", 0, 0, 240, "Good hand, should win"},
        {"street=6 v=305 toCall=40 raiser=4", 0, 0, 40, "That raising fool could have it"},
        {"street=6 v=305 toCall=40", 0, 0, 140, "Good hand, should win"},
        {"street=6 v=213 toCall=1001", 1, 0, 0, "Think the 2 pair is probably beat"},
        {"street=6 v=213 toCall=40 raiser=4", 1, 0, 40, "Respect the raising hand"},
        {"street=6 v=213 toCall=40", 1, 0, 240, "2 Pair could win"},
        {"street=6 v=213 toCall=40", 0, 0, 40, "2 Pair could win"},
        {"street=6 v=14 toCall=40 style=L", 1, 3, 240, "Can't beleive this sorry mess"},
        {"street=6 v=14 toCall=40 style=M", 1, 3, 0, "Can't beleive this sorry mess"},
        {"street=6 v=14 toCall=40 style=L", 0, 3, 0, "This hand sure didn't develop"},
    };
    for (const Case& c : cases) {
        Given s = given(c.changes);
        // The callback must not run here: if it did, the row would fail even with the right
        // amount. The 0 only satisfies the return type.
        check(c, facingBetDecision(s.in, {c.coin, c.bluff}, [] {
                  ADD_FAILURE() << "looked at the player's hand";
                  return std::int16_t{0};
              }));
    }
}

// Here seat 1 is both the acting and the peeking seat, and the callback's value decides the
// amount.
TEST(SevenFacingBetDecision, ThePeekingSeatGoesByThePlayersWholeHand) {
    // The player opened this round and 500 is owed to him.
    const std::string peek = "seat=1 high=0 toCall=500 ";
    // changes is a std::string because the rows are joined at run time; a const char* into such a
    // temporary would dangle. No reason column is needed, as looking and naming a reason exclude
    // each other.
    struct PeekCase {
        std::string changes;
        bool looks;
        float amount;
    };
    // The first two rows differ only in street: a pair of 107 against the player's 114 still calls
    // 500 on street 5 but folds on street 6. Against 207 it folds on street 5 too. Holding the
    // better hand it puts in 650, the 500 owed plus the pot of 150. In the last four rows one
    // condition for looking is missing, so the ordinary street 5 rules answer: v=200 calls 500 and
    // the 107s fold.
    const PeekCase cases[] = {
        {peek + "street=5 v=107 B=107 player=114", true, 500},
        {peek + "street=6 v=107 B=107 player=114", true, 0},
        {peek + "street=5 v=107 B=107 player=207", true, 0},
        {peek + "street=5 v=114 B=114 player=9", true, 650},
        {peek + "street=6 v=114 B=113 player=9", true, 650},
        // He made the hand's last raise instead.
        {"seat=1 high=3 raiser=0 toCall=500 street=5 v=107 player=114", true, 500},
        {peek + "street=5 v=107 toCall=499", false, 0},
        {peek + "street=5 v=200", false, 500},
        {peek + "street=5 v=107 peek=2", false, 0},
        {peek + "street=5 v=107 out0=1", false, 0},
    };
    for (const PeekCase& c : cases) {
        Given s = given(c.changes);
        // Set to zero for each row and counted up by the callback, so a second look in one
        // decision would fail as well as a missing one.
        int looked = 0;
        // Both draws are 0, which keeps the rows that do not look on the coin-0 side of the street
        // rules.
        Decision d = facingBetDecision(s.in, {0, 0}, [&] {
            ++looked;
            return s.playerValue;
        });
        EXPECT_EQ(looked, c.looks ? 1 : 0) << c.changes;
        EXPECT_EQ(d.betAmount, c.amount) << c.changes;
        // A decision made from the player's cards must carry no reason, and one made without them
        // must carry one.
        EXPECT_EQ(d.reason.has_value(), !c.looks) << c.changes;
    }
}

}  // namespace
}  // namespace text::seven
