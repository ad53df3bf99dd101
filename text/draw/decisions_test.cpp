#include "text/draw/decisions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace text::draw {
namespace {

// Seat 2 on the $10 table before the draw, seat 1 acting first and having bet; changed by
// "name=value" words, and "after" for the second betting round.
DrawDecisionInputs inputs(const std::string& changes) {
    // What is not set here keeps its default: value, toCall and raiseCount are 0, peekSeat is -1
    // so nobody looks, and lastRaiser is -1.
    DrawDecisionInputs in;
    in.seat = 2;
    in.style = PlayingStyle::Medium;
    in.seatMoney = 500;
    // A round pot makes raises easy to read: an expected 110 is the pot and 10 to call, 200 the
    // pot and 100 to call.
    in.pot = 100;
    in.smallBet = 5;
    // Puts the rules' limits at 20, 50 and 100 for two, five and ten big bets, which is why the
    // rows use amounts such as 21, 51 and 101.
    in.bigBet = 10;
    // Seat 1 both leads and bet last, so a folded low pair says "Too risky". A row with another
    // highSeat gets "Turkey probably has it".
    in.highSeat = 1;
    in.lastBettor = 1;
    in.lastBettorName = "Doda";
    // Exactly two big bets, which is just enough to keep the rule about a small previous bet out
    // of the way until a row lowers it.
    in.previousBet = 20;
    std::istringstream words(changes);
    for (std::string word; words >> word;) {
        // Has to be dealt with before the split below: the word has no equals sign, so all of it
        // would go to stoi, which throws on letters.
        if (word == "after") {
            in.drawStarted = true;
            continue;
        }
        // "toCall=51" gives the key "toCall" and the number 51. Words are applied in order, so a
        // repeated name takes its last value.
        const std::string key = word.substr(0, word.find('='));
        const int n = std::stoi(word.substr(word.find('=') + 1));
        const auto v = static_cast<std::int16_t>(n);
        // A name that matches nothing fails the test, so a misspelt row cannot pass quietly on the
        // defaults.
        if (key == "seat")
            in.seat = v;
        else if (key == "v")
            in.value = v;
        else if (key == "straight")
            in.straightFlag = v;
        else if (key == "flush")
            in.flushFlag = v;
        else if (key == "bluffer")
            in.patBluffer = v;
        else if (key == "patSeen")
            in.patHandSeen = n == 1;
        else if (key == "money")
            in.seatMoney = static_cast<float>(n);
        else if (key == "pot")
            in.pot = static_cast<float>(n);
        else if (key == "toCall")
            in.toCall = n;
        else if (key == "raises")
            in.raiseCount = v;
        else if (key == "bigBet")
            in.bigBet = v;
        else if (key == "peek")
            in.peekSeat = v;
        else if (key == "highSeat")
            in.highSeat = v;
        else if (key == "raiser")
            in.lastRaiser = v;
        else if (key == "folded")
            in.humanFolded = n == 1;
        else if (key == "previous")
            in.previousBet = static_cast<float>(n);
        else
            ADD_FAILURE() << "no input " << key;
    }
    return in;
}

struct Case {
    const char* changes;
    // The opening decision takes no coin, so its rows carry 0 there.
    int coin, roll;
    float amount;
    const char* reason;  // "-": none named
};

void check(const Case& c, const DrawDecision& d) {
    // The amounts are small whole numbers, which a float holds exactly, so plain equality is
    // enough. The row's words and rolls are printed because all rows fail at this same line.
    EXPECT_EQ(d.betAmount, c.amount) << c.changes << " coin " << c.coin << " roll " << c.roll;
    // A missing reason is turned into "-", so rows can expect silence in the same column as a
    // remark.
    EXPECT_EQ(d.reason.value_or("-"), c.reason)
        << c.changes << " coin " << c.coin << " roll " << c.roll;
}

// Passed where a decision wants the player's hand value. Any call is a failure, so the tables that
// use it also check that no look is taken; the 0 is there only because a value must be returned.
std::int16_t noLook() {
    ADD_FAILURE() << "looked at the player's hand";
    return 0;
}

TEST(DrawDecisions, OpeningBeforeAndAfterTheDraw) {
    // The value rows come in neighbouring pairs, 110 with 111, 199 with 200 and 399 with 400, to
    // pin where each band ends. With a pat hand seen, 399 checks on a roll of 9 but on 10 goes on
    // to bet the pot of 100. The row with both four-card marks shows that the flush is named first
    // when opening, and the one with v=99 after the draw shows that the mark no longer counts.
    const Case cases[] = {
        {"v=99", 0, 1, 10, "Throw 'em off"},
        {"v=99 flush=4 straight=4", 0, 0, 10, "Might hit the flush"},
        {"v=99 straight=4", 0, 0, 10, "Might draw the straight"},
        {"v=99 patSeen=1", 0, 0, 0, "Not much to work with"},
        {"v=110", 0, 1, 0, "Throw 'em off"},
        {"v=110", 0, 0, 5, "Good start"},
        {"v=111", 0, 1, 0, "See what develops"},
        {"v=199", 0, 0, 10, "Fair chance of winning"},
        {"v=200", 0, 1, 100, "Good hand"},
        // After the draw a pat hand scares everything below a straight, unless the roll is high.
        {"after v=399 patSeen=1", 0, 9, 0, "Don't bet into the pat hand"},
        {"after v=399 patSeen=1", 0, 10, 100, "Good hand"},
        {"after v=400 patSeen=1", 0, 0, 100, "Good hand"},
        {"after v=99 patSeen=1", 0, 10, 0, "Not much chance of winning"},
        {"after v=99", 0, 1, 10, "Throw 'em off"},
        {"after v=99 flush=4", 0, 0, 0, "Not much chance of winning"},
        {"after v=110", 0, 1, 50, "Try a bluff"},
        {"after v=110", 0, 0, 0, "Don't bet on this little pair"},
        {"after v=111", 0, 1, 50, "Try a bluff"},
        {"after v=111", 0, 0, 50, "Fair chance of winning"},
        {"after v=200", 0, 0, 100, "Good hand"},
        // The pat bluffer bets the pot on nothing and names no reason; seat 0 is never one.
        {"after bluffer=2 v=5 patSeen=1", 0, 0, 100, "-"},
        {"bluffer=2 v=5", 0, 0, 100, "-"},
        {"after seat=0 bluffer=0 v=5", 0, 0, 0, "Not much chance of winning"},
    };
    for (const Case& c : cases)
        check(c, openingDecision(inputs(c.changes), c.roll));
}

TEST(DrawDecisions, FacingABetBeforeTheDraw) {
    // Five big bets are 50, so money=49 folds to 11 while money=50 does not, and a call of exactly
    // 10 is still allowed on 49. The low-funds rule also beats the flush draw in the second row.
    // For v=201 the raise is 5 * 10 + 10 = 60; once there has been a raise, the same hand just
    // calls 10, while 301 raises the pot to 110. The bluff needs coin 1 and roll 3 together, and
    // the rows around it change one at a time.
    const Case cases[] = {
        {"v=99 money=49 toCall=11", 0, 0, 0, "Low on funds, wait for a pair"},
        {"v=99 money=49 toCall=600 flush=4", 0, 0, 0, "Low on funds, wait for a pair"},
        {"v=99 money=50 toCall=11", 0, 0, 11, "Might draw out"},
        {"v=99 money=49 toCall=10", 0, 0, 10, "Might draw out"},
        {"v=101 money=49 toCall=11", 0, 0, 11, "Might trip or get another pair"},
        // Ten-high or worse stays past one big bet only with a four-card draw.
        {"v=10 toCall=11 straight=4 flush=4", 0, 0, 11, "Might hit the straight"},
        {"v=10 toCall=11 flush=4", 0, 0, 11, "Might draw the flush"},
        {"v=10 toCall=11", 0, 0, 0, "Not good enough to stay"},
        {"v=10 toCall=10", 0, 0, 10, "Might draw out"},
        {"v=11 toCall=11", 0, 0, 11, "Might draw out"},
        // Without a pair a four-card draw calls any amount.
        {"v=99 toCall=500 flush=4", 0, 0, 500, "Might draw the flush"},
        {"v=99 toCall=600 straight=4", 0, 0, 600, "Might hit the straight"},
        {"v=99 toCall=21", 0, 0, 0, "Need a pair to call the raises"},
        {"v=99 toCall=20", 1, 0, 20, "Buy 3 more cards"},
        {"v=99 toCall=20", 1, 1, 20, "Must be something better left in deck"},
        {"v=110 toCall=51", 0, 9, 0, "Need a bigger pair to call the raises"},
        {"v=110 toCall=51", 0, 10, 51, "Might trip or get another pair"},
        {"v=110 toCall=50", 0, 0, 50, "Might trip or get another pair"},
        {"v=111 toCall=51", 0, 0, 51, "Might trip or get another pair"},
        {"v=201 toCall=10", 0, 0, 60, "Good hand, make 'em pay"},
        {"v=201 toCall=10 raises=1", 0, 0, 10, "Might fill up"},
        {"v=301 toCall=10 raises=1", 0, 0, 110, "Great hand, make 'em pay to see it"},
        {"v=99 toCall=10", 1, 3, 110, "Try a bluff"},
        {"v=99 toCall=10", 0, 3, 10, "Might draw out"},
        {"v=99 toCall=10", 1, 2, 10, "Buy 3 more cards"},
        {"bluffer=2 v=5 toCall=10", 0, 0, 110, "-"},
        {"seat=0 bluffer=0 v=5 toCall=10", 0, 0, 10, "Might draw out"},
    };
    for (const Case& c : cases)
        check(c, facingBetDecision(inputs(c.changes), c.coin, c.roll, noLook));
}

TEST(DrawDecisions, FacingABetAfterTheDraw) {
    // v=13 with 5 to call passes every fold: 13 is not above 13, 5 is not above the small bet, and
    // the previous bet of 20 is not under two big bets, so the last line calls. v=309 facing 101
    // on coin 1 folds, but 100 is not over ten big bets, so it raises to 200. v=110 with
    // previous=0 is too high for the small-bet rule and is folded by the later one for pairs below
    // 113. v=250 facing 50 after two raises slips between both two-pair rules and ends at the
    // remark with the bettor's name.
    const Case cases[] = {
        {"after v=99 money=49 toCall=11", 0, 0, 0, "Low on funds, wait for a pair"},
        // A small bet is seen through from ace-high to one pair, by a computer seat only.
        {"after v=14 toCall=9", 0, 0, 9, "-"},
        {"after v=199 toCall=9", 1, 1, 9, "-"},
        {"after v=13 toCall=9", 0, 0, 0, "Need a pair to win this game"},
        {"after seat=0 v=14 toCall=9", 0, 0, 0, "Need a pair to win this game"},
        {"after v=201 toCall=9", 0, 0, 9, "Two pair isn't too shabby"},
        {"after bluffer=2 v=5 toCall=10", 0, 0, 110, "-"},
        {"after patSeen=1 v=399 toCall=20", 0, 1, 0, "Probably beat by the pat hand"},
        {"after patSeen=1 v=399 toCall=20", 0, 2, 120, "Good hand, make 'em pay"},
        {"after patSeen=1 v=400 toCall=20", 0, 0, 120, "Good hand, make 'em pay"},
        {"after v=199 toCall=51", 1, 0, 0, "Probably beat"},
        {"after v=199 toCall=51", 0, 0, 51, "Still have a chance"},
        {"after v=99 toCall=10", 0, 1, 110, "Try a bluff"},
        {"after v=99 toCall=10 raises=1", 0, 1, 0, "Need a pair to win this game"},
        {"after v=99 toCall=10", 0, 0, 0, "Need a pair to win this game"},
        {"after v=13 toCall=5", 0, 0, 5, "Still have a chance"},
        {"after v=110 toCall=51", 0, 0, 0, "Need a bigger pair than this"},
        {"after v=111 toCall=51", 0, 0, 0, "Too risky"},
        // The bet before this seat's turn decides a low pair.
        {"after v=109 toCall=10 previous=19", 0, 0, 0, "Not good enough to call that much"},
        {"after v=109 toCall=10 previous=19", 0, 1, 10, "Keep 'em honest"},
        {"after v=13 toCall=5 previous=19 raises=1", 0, 1, 5, "Keep 'em honest"},
        {"after v=109 toCall=10 previous=20", 0, 0, 0, "Too risky"},
        {"after v=110 toCall=10 previous=0", 0, 0, 0, "Too risky"},
        {"after v=309 toCall=10 raises=3", 0, 0, 0, "Probably a loser"},
        {"after v=309 toCall=101", 1, 0, 0, "Probably a loser"},
        {"after v=309 toCall=100", 1, 0, 200, "Good hand, make 'em pay"},
        {"after v=310 toCall=10 raises=3", 0, 0, 10, "Don't give up on the trips yet"},
        {"after v=601 toCall=10 raises=3", 0, 0, 110, "Great hand, make 'em pay to see it"},
        {"after v=501 toCall=10 raises=1", 0, 0, 110, "Good hand, should win"},
        {"after v=501 toCall=10 raises=2", 0, 0, 10, "Watch out for raiser"},
        {"after v=401 toCall=10 raises=1", 0, 0, 110, "Good hand, make 'em pay to see it"},
        {"after v=301 toCall=10 raises=1", 0, 0, 110, "Good hand, make 'em pay"},
        {"after v=301 toCall=51 raises=2", 1, 0, 0, "Trips probably are beat"},
        {"after v=301 toCall=51 raises=2", 0, 0, 51, "Don't give up on the trips yet"},
        {"after v=301 toCall=50 raises=2", 1, 0, 50, "Don't give up on the trips yet"},
        {"after v=201 toCall=49", 1, 0, 49, "Two pair isn't too shabby"},
        {"after v=201 toCall=51", 1, 0, 51, "Don't give up just yet"},
        // Two pair facing exactly five big bets goes on to the last rules.
        {"after v=201 toCall=50", 0, 0, 50, "Still have a chance"},
        {"after v=201 toCall=50", 1, 0, 0, "Probably beat"},
        {"after v=150 toCall=10 raises=2", 0, 0, 0, "Probably beat"},
        {"after v=112 toCall=10", 0, 0, 0, "Too risky"},
        {"after v=112 toCall=10 highSeat=3", 0, 0, 0, "Turkey probably has it"},
        {"after seat=0 v=112 toCall=5", 0, 0, 5, "Still have a chance"},
        {"after v=113 toCall=10", 0, 0, 10, "Still have a chance"},
        {"after v=113 toCall=10", 1, 0, 10, "Might win"},
        {"after v=250 toCall=50 raises=2", 0, 0, 50, "Doda could be bluffing"},
    };
    for (const Case& c : cases)
        check(c, facingBetDecision(inputs(c.changes), c.coin, c.roll, noLook));
}

TEST(DrawDecisions, ThePeekingSeatGoesByThePlayersHand) {
    struct Peek {
        const char* changes;
        // The value the look returns for the player's hand.
        std::int16_t player;
        float amount;
    };
    // A pair of nines facing two big bets in a round the player leads or raised.
    const Peek peeks[] = {
        {"after seat=1 peek=1 highSeat=0 v=109 toCall=20", 9, 100},
        {"after seat=1 peek=1 highSeat=0 v=109 toCall=20", 13, 20},
        {"after seat=1 peek=1 highSeat=0 v=109 toCall=20", 108, 20},
        {"after seat=1 peek=1 highSeat=0 v=109 toCall=20", 109, 0},
        {"after seat=1 peek=1 highSeat=0 v=109 toCall=20", 110, 0},
        {"after seat=1 peek=1 highSeat=3 raiser=0 v=109 toCall=20", 9, 100},
    };
    for (const Peek& p : peeks) {
        // Counts the looks for this row alone. Exactly one is wanted, because the real evaluation
        // overwrites what the caller holds for seat 0.
        int looked = 0;
        const DrawDecision d = facingBetDecision(inputs(p.changes), 1, 1, [&] {
            ++looked;
            return p.player;
        });
        EXPECT_EQ(looked, 1) << p.changes;
        EXPECT_EQ(d.betAmount, p.amount) << p.changes << " against " << p.player;
        // A peeking seat must not give itself away with a remark, so the reason is left unset.
        EXPECT_FALSE(d.reason) << p.changes;
    }
    // Each row spoils one condition of the look: another seat, a folded player, a hand of 200, a
    // player who neither led nor raised, 19 to call where 20 is needed, the round before the draw,
    // and seat 0 itself. The usual rules then decide. 200 is not above 200, so it misses the
    // two-pair rules and calls at the very end. In the last row two big bets are 8, enough for a
    // look, but the rule for calls under 10 comes earlier.
    const Case noPeeks[] = {
        {"after seat=2 peek=1 highSeat=0 v=109 toCall=20", 0, 0, 0, "Turkey probably has it"},
        {"after seat=1 peek=1 highSeat=0 folded=1 v=109 toCall=20", 0, 0, 0,
         "Turkey probably has it"},
        {"after seat=1 peek=1 highSeat=0 v=200 toCall=20", 0, 0, 20, "Still have a chance"},
        {"after seat=1 peek=1 highSeat=3 v=109 toCall=20", 0, 0, 0, "Turkey probably has it"},
        {"after seat=1 peek=1 highSeat=0 v=109 toCall=19", 0, 0, 0, "Turkey probably has it"},
        {"seat=1 peek=1 highSeat=0 v=109 toCall=20", 0, 0, 20, "Might trip or get another pair"},
        {"after seat=0 peek=0 highSeat=0 v=109 toCall=20", 0, 0, 0, "Turkey probably has it"},
        // Where two big bets are under 10, the small call comes first.
        {"after seat=1 peek=1 highSeat=0 bigBet=4 v=109 toCall=8", 0, 0, 8, "-"},
    };
    // Here noLook does the main work: in these rows a peeking seat is named, so a dropped
    // condition would call it.
    for (const Case& c : noPeeks)
        check(c, facingBetDecision(inputs(c.changes), c.coin, c.roll, noLook));
}

TEST(DrawDecisions, TheStyleRollNarrowsTheLooserTheSeat) {
    // The caller draws its roll below these numbers, so they set how often the rules that wait for
    // a roll of 1 apply.
    EXPECT_EQ(styleRollRange(PlayingStyle::Tight), 15);
    EXPECT_EQ(styleRollRange(PlayingStyle::Medium), 10);
    EXPECT_EQ(styleRollRange(PlayingStyle::Loose), 5);
    EXPECT_TRUE(bluffsThePot(inputs("seat=3 bluffer=3")));
    EXPECT_FALSE(bluffsThePot(inputs("seat=3 bluffer=2")));
    // Both numbers are 0 and equal, yet the answer is no, because 0 in patBluffer means nobody.
    EXPECT_FALSE(bluffsThePot(inputs("seat=0 bluffer=0")));
}

}  // namespace
}  // namespace text::draw
