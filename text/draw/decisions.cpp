/*
 * Turns a seat's hand value, the bets and the pot into an amount to put in and, usually, a remark.
 * The rules are ladders of thresholds in which the first match wins, so moving a rule changes
 * which hands reach those below it. Nothing is remembered between calls and no chance is drawn
 * here: the coin and style roll come in as arguments. A seat facing a bet passes the bluffer and
 * low-funds checks first, then goes to the ladder for before or after the draw.
 */
#include "text/draw/decisions.h"

#include <utility>

namespace text::draw {
namespace {

// A decision under way: its inputs, its draws and the shapes of its answers.
struct Judge {
    // A reference, so a Judge must not outlive the inputs it was built from.
    const DrawDecisionInputs& in;
    int r;  // the coin
    int x;  // the style roll
    // The hand's value: under 100 is no pair, the 100s a pair, the 200s two pair, the 300s trips,
    // and from 400 a straight or better. 109 is a pair of nines.
    int v;

    float bigBets(int n) const { return static_cast<float>(n * in.bigBet); }
    float call() const { return static_cast<float>(in.toCall); }
    // With 10 to call and 100 in the pot this is 110.
    float raiseThePot() const { return call() + in.pot; }

    static DrawDecision decide(float amount, std::string reason) {
        return {amount, std::move(reason)};
    }
    static DrawDecision decideSilently(float amount) { return {amount, std::nullopt}; }

    // Before the draw, with no pair: a four-card draw is worth a call.
    std::optional<DrawDecision> drawCall() const {
        // A hand that is four cards to both is named for the straight here; openingDecision looks
        // at the flush first.
        if (in.straightFlag == 4) return decide(call(), "Might hit the straight");
        if (in.flushFlag == 4) return decide(call(), "Might draw the flush");
        return std::nullopt;
    }

    DrawDecision beforeTheDraw() const {
        const std::int32_t toCall = in.toCall;
        if (v < 11 && toCall > in.bigBet) {
            if (auto d = drawCall()) return *d;
            return decide(0, "Not good enough to stay");
        }
        // Without a four-card draw this falls through instead of folding. At a big bet of 10, a
        // draw facing 600 misses this rule but is caught by the next.
        if (v < 100 && toCall <= 500)
            if (auto d = drawCall()) return *d;
        if (v < 100 && toCall > 2 * in.bigBet) {
            if (auto d = drawCall()) return *d;
            return decide(0, "Need a pair to call the raises");
        }
        // Takes in pairs up to tens. Medium and Loose rolls are always below 10, so only a Tight
        // seat rolling 10 to 14 gets past.
        if (v > 100 && v < 111 && toCall > 5 * in.bigBet && x < 10)
            return decide(0, "Need a bigger pair to call the raises");
        // Comes before the rule for great hands, so in an unraised round even trips raise by five
        // big bets: 5 * 10 + 10 = 60.
        if (v > 200 && in.raiseCount < 1)
            return decide(bigBets(5) + call(), "Good hand, make 'em pay");
        if (v > 300) return decide(raiseThePot(), "Great hand, make 'em pay to see it");
        if (r == 1 && x == 3 && v < 100) return decide(raiseThePot(), "Try a bluff");
        if (v < 100) {
            if (x == 1) return decide(call(), "Must be something better left in deck");
            return decide(call(), r == 1 ? "Buy 3 more cards" : "Might draw out");
        }
        if (v < 200) return decide(call(), "Might trip or get another pair");
        if (v < 300) return decide(call(), "Might fill up");
        // Reached only by a value of exactly 300 in a round already raised.
        return decideSilently(call());
    }

    bool peeks() const {
        // Seat 0 is the player, who never peeks, even if peekSeat is 0. The look also needs the
        // player to have led or raised, and at least two big bets to call.
        return in.seat != 0 && in.seat == in.peekSeat && !in.humanFolded && v < 200 &&
               (in.highSeat == 0 || in.lastRaiser == 0) && in.toCall >= 2 * in.bigBet;
    }

    // What the peeking seat puts in, by the player's hand; no reason named.
    DrawDecision byPlayersHand(int playerValue) const {
        // With 109 against the player's 9 the seat puts in the pot; against 13 it calls; an equal
        // 109 folds.
        if (v >= playerValue + 100) return decideSilently(in.pot);
        if (v > playerValue) return decideSilently(call());
        return decideSilently(0);
    }

    DrawDecision afterTheDraw(const std::function<std::int16_t()>& playerValue) const {
        const std::int32_t toCall = in.toCall;
        const int raises = in.raiseCount;
        // Ace-high to one pair sees a small bet through, with the reason as it stood.
        if (in.seat != 0 && toCall < 10 && v > 13 && v < 200) return decideSilently(call());
        // The one place playerValue is called. It changes what the caller holds for seat 0, so it
        // must not run unless peeks() holds.
        if (peeks()) return byPlayersHand(playerValue());
        if (in.patHandSeen && v < 400 && x < 2) return decide(0, "Probably beat by the pat hand");
        if (v < 200 && r == 1 && toCall > 5 * in.bigBet) return decide(0, "Probably beat");
        if (x == 1 && raises < 1 && v < 100) return decide(raiseThePot(), "Try a bluff");
        if (v < 100 && toCall > in.smallBet) return decide(0, "Need a pair to win this game");
        if (v > 100 && v < 111 && toCall > 5 * in.bigBet)
            return decide(0, "Need a bigger pair than this");
        // Judged by what the seat before put in, not by toCall: at a big bet of 10, a previous bet
        // of 19 applies and 20 does not.
        if (v < 110 && in.previousBet < bigBets(2)) {
            if (x == 1) return decide(call(), "Keep 'em honest");
            return decide(0, "Not good enough to call that much");
        }
        // Trips below tens go the same way as lesser hands here: 309 folds to a third raise, 310
        // plays on.
        if (v < 310 && (raises > 2 || (r == 1 && toCall > 10 * in.bigBet)))
            return decide(0, "Probably a loser");
        if (v > 600) return decide(raiseThePot(), "Great hand, make 'em pay to see it");
        // From here down a hand raises only while there are fewer than two raises, which stops
        // strong seats raising each other without end; above 600 there is no such limit.
        if (v > 500 && raises < 2) return decide(raiseThePot(), "Good hand, should win");
        if (v > 400) {
            if (raises < 2) return decide(raiseThePot(), "Good hand, make 'em pay to see it");
            return decide(call(), "Watch out for raiser");
        }
        if (v > 300) {
            if (raises < 2) return decide(raiseThePot(), "Good hand, make 'em pay");
            if (toCall > 5 * in.bigBet && r == 1) return decide(0, "Trips probably are beat");
            return decide(call(), "Don't give up on the trips yet");
        }
        // Two pair facing exactly five big bets goes on to the rules below.
        if (v > 200 && toCall < 5 * in.bigBet) return decide(call(), "Two pair isn't too shabby");
        if (v > 200 && toCall > 5 * in.bigBet) return decide(call(), "Don't give up just yet");
        // Also folds two pair facing exactly five big bets when the coin is 1, since 50 is over
        // 20.
        if ((r == 1 && toCall > 2 * in.bigBet) || (v < 200 && raises > 1))
            return decide(0, "Probably beat");
        if (v < 113 && toCall > in.smallBet)
            return decide(0, in.lastBettor == in.highSeat ? "Too risky" : "Turkey probably has it");
        // Pairs and lower have already folded to two raises, so this is left to values of 200 and
        // up.
        if (raises > 1) return decide(call(), in.lastBettorName + " could be bluffing");
        return decide(call(), r == 1 ? "Might win" : "Still have a chance");
    }
};

}  // namespace

// The wider the range, the rarer the roll of 1 that sets off most bluffs: one in 15 for Tight, one
// in 5 for Loose.
int styleRollRange(PlayingStyle style) {
    switch (style) {
        case PlayingStyle::Tight:
            return 15;
        case PlayingStyle::Medium:
            return 10;
        case PlayingStyle::Loose:
            break;
    }
    return 5;
}

bool bluffsThePot(const DrawDecisionInputs& in) {
    // patBluffer is 0 when nobody bluffs, which would match the player's seat without the second
    // test.
    return in.patBluffer == in.seat && in.seat != 0;
}

DrawDecision openingDecision(const DrawDecisionInputs& in, int styleRoll) {
    if (bluffsThePot(in)) return Judge::decideSilently(in.pot);
    const int v = in.value;
    const int x = styleRoll;
    const auto bigBet = static_cast<float>(in.bigBet);
    const auto decide = Judge::decide;
    if (!in.drawStarted) {
        if (v < 100) {
            if (x == 1) return decide(bigBet, "Throw 'em off");
            if (in.flushFlag == 4) return decide(bigBet, "Might hit the flush");
            if (in.straightFlag == 4) return decide(bigBet, "Might draw the straight");
            return decide(0, "Not much to work with");
        }
        if (v < 111) {
            // Before the draw a roll of 1 turns a pair's bet into a check, the reverse of what it
            // does for a hand without one.
            if (x == 1) return decide(0, "Throw 'em off");
            return decide(in.smallBet, "Good start");
        }
        if (v < 200) {
            if (x == 1) return decide(0, "See what develops");
            return decide(bigBet, "Fair chance of winning");
        }
        return decide(in.pot, "Good hand");
    }
    // Holds for any Medium or Loose roll, so below a straight only a Tight seat rolling 10 or more
    // bets into a pat hand.
    if (v < 400 && in.patHandSeen && x < 10) return decide(0, "Don't bet into the pat hand");
    if (v < 100) {
        if (x == 1) return decide(bigBet, "Throw 'em off");
        return decide(0, "Not much chance of winning");
    }
    if (v < 111) {
        if (x == 1) return decide(5 * bigBet, "Try a bluff");
        return decide(0, "Don't bet on this little pair");
    }
    if (v < 200) {
        // The roll changes only the remark here; the bet is five big bets either way.
        if (x == 1) return decide(5 * bigBet, "Try a bluff");
        return decide(5 * bigBet, "Fair chance of winning");
    }
    return decide(in.pot, "Good hand");
}

DrawDecision facingBetDecision(const DrawDecisionInputs& in, int coin, int styleRoll,
                               const std::function<std::int16_t()>& playerValue) {
    const Judge j{in, coin, styleRoll, in.value};
    if (bluffsThePot(in)) return Judge::decideSilently(j.raiseThePot());
    // Stands ahead of the four-card draw rules, so a short seat folds a flush draw too. With a big
    // bet of 10, 49 in hand is short and 50 is not.
    if (in.seatMoney < j.bigBets(5) && in.toCall > in.bigBet && j.v < 100)
        return Judge::decide(0, "Low on funds, wait for a pair");
    return in.drawStarted ? j.afterTheDraw(playerValue) : j.beforeTheDraw();
}

}  // namespace text::draw
