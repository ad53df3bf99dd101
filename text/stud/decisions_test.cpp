#include "text/stud/decisions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace text::stud {
namespace {

using ega::stud::PlayingStyle;

// A seat facing or opening on the $5 table, changed by "name=value" words.
DecisionInputs inputs(const std::string& changes) {
    DecisionInputs in;
    in.actingSeat = 2;
    in.cardRound = 2;
    in.smallBet = 5;
    in.bigBet = 5;
    in.pot = 100;
    in.seatMoney = 245;
    in.peekSeat = 1;
    in.openerSeat = 3;
    in.closingSeat = 3;
    in.bettorName = "Doda";
    in.seatStyle = PlayingStyle::Medium;
    std::istringstream words(changes);
    for (std::string word; words >> word;) {
        const std::string key = word.substr(0, word.find('='));
        const std::string value = word.substr(word.find('=') + 1);
        const int n = key == "style" ? 0 : std::stoi(value);
        const auto v = static_cast<std::int16_t>(n);
        if (key == "style")
            in.seatStyle = value == "T"   ? PlayingStyle::Tight
                           : value == "L" ? PlayingStyle::Loose
                                          : PlayingStyle::Medium;
        else if (key == "seat")
            in.actingSeat = v;
        else if (key == "round")
            in.cardRound = v;
        else if (key == "v")
            in.ownValue = v;
        else if (key == "sh")
            in.ownShowing = v;
        else if (key == "B")
            in.bestShowing = v;
        else if (key == "other")
            in.bestOtherShowing = v;
        else if (key == "bettor")
            in.bettorShowing = v;
        else if (key == "showFlush")
            in.showFlushFlag = v;
        else if (key == "toCall")
            in.toCall = n;
        else if (key == "raises")
            in.raiseCount = v;
        else if (key == "raiser")
            in.lastRaiser = v;
        else if (key == "opener")
            in.openerSeat = v;
        else if (key == "money")
            in.seatMoney = static_cast<float>(n);
        else if (key == "pot")
            in.pot = static_cast<float>(n);
        else
            ADD_FAILURE() << "no input " << key;
    }
    return in;
}

struct Case {
    const char* changes;
    int coin, bluff;
    float amount;
    const char* reason;  // "-": none named
};

void check(const Case& c, const Decision& d) {
    EXPECT_EQ(d.betAmount, c.amount) << c.changes;
    EXPECT_EQ(d.reason.value_or("-"), c.reason) << c.changes;
}

TEST(TextDecisions, OpeningRulesAtTheirBoundaries) {
    const Case cases[] = {
        // A Tight seat with coin 1 falls through "Might win, could pair" to the next rule.
        {"round=2 v=14 style=T", 1, 0, 5, "Oh well, it's high"},
        {"round=2 v=14 style=T", 0, 0, 5, "Might win, could pair"},
        {"round=2 v=14 style=M", 1, 0, 5, "Might win, could pair"},
        // A straight showing without the bluff names the reason and goes on.
        {"round=4 v=12 B=10 showFlush=1", 1, 0, 10, "Convince 'em it's there"},
        {"round=4 v=12 B=10 showFlush=1", 1, 1, 100, "Convince 'em it's there"},
        {"round=4 v=12 B=10 showFlush=1", 0, 0, 0, "They won't believe a bluff"},
        {"round=4 v=12 B=13 opener=2 style=T", 0, 1, 10, "-"},
        {"round=4 v=12 B=13 opener=2 style=M", 0, 1, 25, "Make 'em sweat"},
    };
    for (const Case& c : cases)
        check(c, ega::stud::openingDecision(inputs(c.changes), JudgementDraws{c.coin, c.bluff}));
}

TEST(TextDecisions, FacingRulesTheTextTableHasOfItsOwn) {
    const auto never = [] {
        ADD_FAILURE() << "looked at the player's hand";
        return std::int16_t{0};
    };
    const Case cases[] = {
        {"money=9 toCall=6 v=50", 0, 0, 0, "Low on funds, wait for a pair"},
        // The cheap call: 5 at the $5 table, 20 where the ante is 10, never on the last card.
        {"toCall=5 v=2 B=110", 0, 0, 5, "-"},
        {"toCall=6 v=2 B=110", 0, 0, 0, "Not much chance"},
        {"round=4 toCall=5 v=2 B=110", 1, 0, 0, "Beat showing"},
        // A bluff of 2 or more goes on past the flush showing.
        {"round=4 v=105 sh=105 B=105 bettor=13 showFlush=1 toCall=10", 0, 2, 10, "Keep 'em honest"},
        {"round=4 v=105 sh=105 B=105 bettor=13 showFlush=1 toCall=10", 0, 0, 0,
         "Don't even think it"},
        // The little bluff into a better showing hand needs the money for it.
        {"round=4 v=105 sh=105 B=110 bettor=110 toCall=10", 1, 1, 60, "Try a little bluff"},
        {"round=4 v=105 sh=105 B=110 bettor=110 toCall=10 money=59", 1, 1, 0, "Beat showing"},
        {"round=4 v=105 sh=105 B=110 bettor=110 toCall=10 raises=1", 1, 1, 0, "Beat showing"},
    };
    for (const Case& c : cases) {
        const DecisionInputs in = inputs(c.changes);
        check(c, facingBetDecision(in, JudgementDraws{c.coin, c.bluff}, 5, never));
    }
    // Where the ante is 10, 20 is cheap too; never for Zadi's advice.
    const auto decided = [&](const char* changes, std::int16_t ante) {
        return facingBetDecision(inputs(changes), {0, 0}, ante, never);
    };
    EXPECT_EQ(decided("toCall=20 v=2 B=110", 10).betAmount, 20);
    EXPECT_FALSE(decided("toCall=20 v=2 B=110", 10).reason);
    EXPECT_EQ(decided("toCall=20 v=2 B=110", 5).betAmount, 0);
    EXPECT_EQ(decided("seat=0 toCall=5 v=2 B=110", 5).betAmount, 0);
}

TEST(TextDecisions, ThePeekingSeatGoesByThePlayersHand) {
    struct Peek {
        const char* changes;
        std::int16_t player;
        float amount;
    };
    // A pair of tens facing 500 in a round the player opened.
    const Peek peeks[] = {
        {"seat=1 opener=0 v=110 B=110 toCall=500 pot=800", 10, 1300},
        {"seat=1 opener=0 v=110 B=110 toCall=500 pot=800", 11, 500},
        {"seat=1 opener=0 v=110 B=110 toCall=500 pot=800", 209, 500},
        {"seat=1 opener=0 v=110 B=110 toCall=500 pot=800", 210, 0},
        {"seat=1 opener=0 v=110 B=113 toCall=500 pot=800", 10, 500},
        {"seat=1 opener=0 v=110 B=110 toCall=500 round=4", 109, 500},
        {"seat=1 opener=3 raiser=0 v=110 B=110 toCall=500 round=4", 110, 0},
    };
    for (const Peek& p : peeks) {
        int looked = 0;
        const Decision d = facingBetDecision(inputs(p.changes), {0, 0}, 5, [&] {
            ++looked;
            return p.player;
        });
        EXPECT_EQ(looked, 1) << p.changes;
        EXPECT_EQ(d.betAmount, p.amount) << p.changes << " against " << p.player;
        EXPECT_FALSE(d.reason) << p.changes;
    }
    // No look with two pair, for a bet under 500, in a round another seat leads, or by another
    // seat.
    for (const char* changes :
         {"seat=1 opener=0 v=200 toCall=500", "seat=1 opener=0 v=110 toCall=499",
          "seat=1 opener=3 v=110 toCall=500", "seat=2 opener=0 v=110 toCall=500"}) {
        bool looked = false;
        facingBetDecision(inputs(changes), {0, 0}, 5, [&] {
            looked = true;
            return std::int16_t{0};
        });
        EXPECT_FALSE(looked) << changes;
    }
}

}  // namespace
}  // namespace text::stud
