/*
 * Turns a seat's cards and table position into a bet amount or a set of discards, usually with a
 * reason to show. A betting call wraps its inputs in a Judge, settles the pat bluff first, then
 * walks one of four rule lists, picked by whether the draw has started and whether there is a bet
 * to meet. The first rule that fits returns, so each later rule holds only for what the earlier
 * ones let pass, and reordering them changes decisions. Hand values go by hundreds: 13 is king
 * high, 110 a pair of tens, 202 two pair, 310 trips.
 */
#include "ega/draw/decisions.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace ega::draw {
namespace {

using stud::Judgement;
using support::Chance;

// One betting decision in the making: the inputs under short names, and the result so far.
struct Judge : Judgement {
    // Held by reference, so a Judge must not outlive the call that was handed the inputs.
    const DrawDecisionInputs& in;
    int V;
    float sb, bb, call, pot;

    Judge(const DrawDecisionInputs& inputs, Chance& chance)
        : Judgement(inputs.seatStyle, chance),
          in(inputs),
          V(inputs.ownValue),
          sb(inputs.smallBet),
          bb(inputs.bigBet),
          call(static_cast<float>(inputs.toCall)),
          pot(inputs.pot) {}

    bool computerSeat() const { return in.actingSeat >= 1 && in.actingSeat <= 4; }
    // Seat 0 is never marked, so Zadi never plays a pat bluff.
    bool patBluffer() const { return in.bluffPatSeat == in.actingSeat && in.actingSeat != 0; }
};

Decision openingBeforeDraw(Judge& j) {
    const int V = j.V;
    if (V < 100) {
        // The bluff is tried before the draws, and a hand with four to both a flush and a straight
        // gives the flush as its reason. The amount is one big bet in all three cases.
        if (j.bluff(1)) return j.decide(j.bb, "Throw 'em off");
        if (j.in.flushFlag == 4) return j.decide(j.bb, "Might hit the flush");
        if (j.in.straightFlag == 4) return j.decide(j.bb, "Might draw the straight");
        return j.decide(0, "Not much to work with");
    }
    // For pairs the bluff works the other way round: the seat checks a hand it would otherwise
    // bet.
    if (V <= 110) return j.bluff(1) ? j.decide(0, "Throw 'em off") : j.decide(j.sb, "Good start");
    if (V < 200)
        return j.bluff(1) ? j.decide(0, "See what develops")
                          : j.decide(j.bb, "Fair chance of winning");
    return j.decide(j.pot, "Good hand");
}

Decision openingAfterDraw(Judge& j) {
    const int V = j.V;
    // A draw of 10 or more ignores the pat hand: trips at 310 check on a draw of 9 but bet the pot
    // on 10. Straights and better, from 400 up, skip this rule.
    if (V < 400 && j.in.standPatSeen == 1 && j.d.bluffDraw < 10)
        return j.decide(0, "Don't bet into the pat hand");
    if (V < 100)
        return j.bluff(1) ? j.decide(j.bb, "Throw 'em off")
                          : j.decide(0, "Not much chance of winning");
    if (V <= 110)
        return j.bluff(1) ? j.decide(5 * j.bb, "Try a bluff")
                          : j.decide(0, "Don't bet on this little pair");
    // The bluff changes only the reason here; the amount is five big bets either way.
    if (V < 200) return j.decide(5 * j.bb, j.bluff(1) ? "Try a bluff" : "Fair chance of winning");
    return j.decide(j.pot, "Good hand");
}

Decision facingBeforeDraw(Judge& j) {
    const DrawDecisionInputs& in = j.in;
    const int V = j.V;
    const float bb = j.bb, call = j.call;
    const bool straightDraw = in.straightFlag == 4, flushDraw = in.flushFlag == 4;
    // Ten high or less folds to more than one big bet unless it has four to a straight or flush.
    // With a big bet of 10 and 15 to call, value 10 folds while 11 goes on.
    if (V < 11 && call > bb) {
        if (straightDraw) return j.decide(call, "Might hit the straight");
        if (flushDraw) return j.decide(call, "Might draw the flush");
        return j.decide(0, "Not good enough to stay");
    }
    if (V < 100 && in.toCall <= 500) {
        if (straightDraw) return j.decide(call, "Might hit the straight");
        if (flushDraw) return j.decide(call, "Might draw the flush");
    }
    if (V < 100 && call > 2 * bb) {
        if (straightDraw) return j.decide(call, "Might hit the straight");
        if (flushDraw) return j.decide(call, "Might draw the flush");
        return j.decide(0, "Need a pair to call the raises");
    }
    // Hands under 100 facing this much have already returned above, so this stops small pairs up
    // to tens, unless the bluff draw is 10 or more.
    if (V < 111 && call > 5 * bb && j.d.bluffDraw < 10)
        return j.decide(0, V > 100 ? "Need a bigger pair to call the raises"
                                   : "Need a pair to call the raises");
    // Comes before the rule for trips, so in an unraised round trips and better also add just five
    // big bets: 15 to call and a big bet of 10 give 65. The pot-sized raise needs an earlier
    // raise.
    if (V > 200 && in.raiseCount < 1) return j.decide(call + 5 * bb, "Good hand, make 'em pay");
    if (V > 300) return j.decide(call + j.pot, "Great hand, make 'em pay to see it");
    if (j.coin() && j.bluff(3) && V < 100) return j.decide(call + j.pot, "Try a bluff");
    if (V < 100) {
        if (j.bluff(1)) return j.decide(call, "Must be something better left in deck");
        return j.decide(call, j.coin() ? "Buy 3 more cards" : "Might draw out");
    }
    if (V < 200) return j.decide(call, "Might trip or get another pair");
    return j.decide(call, "Might fill up");
}

// Only against the player's own bet or raise, and only while the seat's hand is weak.
bool looksAtPlayersHand(const Judge& j) {
    // The chosen seat looks only with a pair or less, while a player's bluff on record lets each
    // computer seat look with up to two pair. The call must reach two big bets: with a big bet of
    // 10, 20 looks and 19 does not.
    const DrawDecisionInputs& in = j.in;
    bool chosen = in.actingSeat == in.peekSeat && j.V < 200;
    bool afterSteal = in.humanBluffed == 1 && j.V < 300;
    return j.computerSeat() && in.humanFolded == 0 && (in.openerSeat == 0 || in.lastRaiser == 0) &&
           (chosen || afterSteal) && j.call >= 2 * j.bb;
}

Decision byPlayersHand(Judge& j) {
    Scoring human = evaluateHand(j.in.humanCards, true);
    // The look is recorded in the result along with the player's value and label, so the caller
    // can tell that it happened; no reason is given.
    j.out.peekFlag = 1;
    j.out.humanValue = human.seatValue;
    j.out.humanLabel = std::string(human.seatLabel);
    const int H = human.seatValue;
    // A lead of 100 or more puts in the pot, a smaller lead calls, and a tie or worse folds.
    // Holding 113, the seat bets the pot against 13, calls against 14 and folds against 114.
    if (H + 100 <= j.V) return j.decideSilently(j.pot);
    return j.decideSilently(H < j.V ? j.call : 0);
}

Decision facingAfterDraw(Judge& j) {
    const DrawDecisionInputs& in = j.in;
    const int V = j.V, raises = in.raiseCount;
    const float sb = j.sb, bb = j.bb, call = j.call, pot = j.pot;
    // Must stay ahead of the look at the player's hand: at a big bet of 5, a call of 10 would
    // otherwise be enough to look.
    if (j.computerSeat() && in.toCall <= 10 && V > 13 && V < 200) return j.decideSilently(call);
    if (looksAtPlayersHand(j)) return byPlayersHand(j);
    if (in.standPatSeen == 1 && V < 400 && j.d.bluffDraw < 2)
        return j.decide(0, "Probably beat by the pat hand");
    if (V < 200 && j.coin() && call > 5 * bb) return j.decide(0, "Probably beat");
    if (j.bluff(1) && raises < 1 && V < 100) return j.decide(call + pot, "Try a bluff");
    // From here on, a hand without a pair survives only if the call is no more than the small bet.
    if (V < 100 && call > sb) return j.decide(0, "Need a pair to win this game");
    if (V < 111 && call > 5 * bb)
        return j.decide(0,
                        V < 100 ? "Need a pair to call the raise" : "Need a bigger pair than this");
    if (V < 110 && in.previousBet < 2 * bb)
        return j.bluff(1) ? j.decide(call, "Keep 'em honest")
                          : j.decide(0, "Not good enough to call that much");
    // Small trips fold to a third raise, or on the coin to more than ten big bets. Value 305 is
    // caught and 310 passes on to the trips rules.
    if (V < 310 && (raises > 2 || (call > 10 * bb && j.coin())))
        return j.decide(0, "Probably a loser");
    if (V > 600) return j.decide(call + pot, "Great hand, make 'em pay to see it");
    if (V > 500 && raises < 2) return j.decide(call + pot, "Good hand, should win");
    if (V > 400 && raises < 2) return j.decide(call + pot, "Good hand, make 'em pay to see it");
    // Two raises turn the pot-sized raise into a plain call for values 401 to 600; above 600 the
    // seat has already raised regardless.
    if (V > 400) return j.decide(call, "Watch out for raiser");
    if (V > 300 && raises < 2) return j.decide(call + pot, "Good hand, make 'em pay");
    if (V > 300 && call > 10 * bb && j.coin()) return j.decide(0, "Trips probably are beat");
    if (V > 300) return j.decide(call, "Don't give up on the trips yet");
    // Exactly five big bets is neither, and goes on to the rules below.
    if (V > 200 && call < 5 * bb) return j.decide(call, "Two pair isn't too shabby");
    if (V > 200 && call > 5 * bb) return j.decide(call, "Don't give up just yet");
    // The second half has no value limit, so it also catches two pair at exactly five big bets:
    // 205 facing 50 folds when the coin is 1.
    if ((V < 200 && raises > 1) || (call > 2 * bb && j.coin())) return j.decide(0, "Probably beat");
    if (V < 211 && call > 5 * bb && j.coin()) return j.decide(0, "Probably beat");
    if (V < 113 && call > sb)
        return j.decide(0,
                        in.closingSeat == in.openerSeat ? "Too risky" : "Turkey probably has it");
    if (raises > 1) return j.decide(call, "Might be a bluff");
    return j.decide(call, j.coin() ? "Might win" : "Still have a chance");
}

// A card as the advice line shows it: rank character and suit glyph.
std::string shortText(const Card& card) {
    return std::string{card.rankChar(), card.suit()};
}

}  // namespace

Decision openingDecision(const DrawDecisionInputs& in, Chance& chance) {
    Judge j(in, chance);
    // The Judge is built before this test, so a pat bluffer uses up the same random draws as other
    // seats.
    if (j.patBluffer()) return j.decideSilently(j.pot);
    return in.drawStarted ? openingAfterDraw(j) : openingBeforeDraw(j);
}

Decision facingBetDecision(const DrawDecisionInputs& in, Chance& chance) {
    Judge j(in, chance);
    if (j.patBluffer()) return j.decideSilently(j.call + j.pot);
    // Applies before and after the draw, and ahead of the drawing rules, so a short-funded seat
    // folds even four to a flush. With a big bet of 10, 49 in funds is low and 50 is not.
    if (in.seatMoney < 5 * j.bb && j.call > j.bb && j.V < 100)
        return j.decide(0, "Low on funds, wait for a pair");
    return in.drawStarted ? facingAfterDraw(j) : facingBeforeDraw(j);
}

DiscardChoice chooseDiscards(const DiscardInputs& in, Chance& chance) {
    // Both draws are made whatever the hand, so the generator moves on alike for every seat.
    const int patDraw = chance.random(25);
    const int kickerDraw = chance.random(2);
    DiscardChoice c;
    c.evaluation = evaluateHand(in.seatCards, true);
    // Slot numbers below refer to this arranged order, not to the order in which the cards were
    // held.
    c.keptCards = c.evaluation.arrangedCards;
    // Goes by the hand as last bet on: a loose seat with nothing to show pretends to be made.
    if (patDraw == 1 && in.seatStyle == PlayingStyle::Loose && in.lastSeatValue < 11) {
        c.patBluff = true;
        return c;
    }
    const Scoring& e = c.evaluation;
    const int V = e.seatValue;
    const auto& s = e.suitChars;
    const auto& v = e.rankValues;
    auto standPat = [&](std::string text) {
        c.discardText = std::move(text);
        return c;
    };
    auto discard = [&](std::initializer_list<std::size_t> slots, std::string_view tail = {},
                       std::string text = "Discard") {
        for (std::size_t k : slots) {
            // The card must be named before its slot is emptied on the next line.
            text += " " + shortText(c.keptCards[k]);
            c.keptCards[k] = Card{};
        }
        c.drawCount = static_cast<std::int16_t>(slots.size());
        c.discardText = text + std::string(tail);
        return c;
    };
    // Made hands must leave first: five suited cards would also pass the four-to-a-flush test
    // below and lose one.
    if (e.straightFlag == 1 || e.flushFlag == 1) return standPat("Stand Pat");
    if (V > 600 && V < 700) return standPat("Stand Pat with full house");
    if (V > 700 && V < 800) return discard({4});
    // Queens and better never reach the flush and straight tests. Jacks and lower do, and may be
    // split: 8h 8c Kh 9h 4h throws the 8c.
    if (V > 111 && V < 200) return discard({2, 3, 4});
    if (V > 200 && V < 300) return discard({4});
    if (V > 300 && V < 400) return discard({3, 4});
    constexpr std::string_view flush = " and go for the flush";
    if (s[0] == s[1] && s[1] == s[2] && s[2] == s[3]) return discard({4}, flush);
    if (s[0] == s[1] && s[1] == s[2] && s[2] == s[4]) return discard({3}, flush);
    if (s[0] == s[1] && s[1] == s[3] && s[3] == s[4]) return discard({2}, flush);
    if (s[0] == s[2] && s[2] == s[3] && s[3] == s[4]) return discard({1}, flush);
    if (s[1] == s[2] && s[2] == s[3] && s[3] == s[4]) return discard({0}, flush);
    // Only a run of four at the top or the bottom of the arranged cards is seen.
    constexpr std::string_view straight = " and go for the straight";
    if (v[0] - v[1] == 1 && v[1] - v[2] == 1 && v[2] - v[3] == 1) return discard({4}, straight);
    if (v[1] - v[2] == 1 && v[2] - v[3] == 1 && v[3] - v[4] == 1) return discard({0}, straight);
    // A small pair with an ace keeps it, and shows the two thrown cards set off by one more blank.
    if (V > 100 && V < 200 && kickerDraw == 1 && v[2] == 14)
        return discard({3, 4}, " and hold the Ace kicker", "Discard ");
    return discard({2, 3, 4});
}

std::string zadiDiscardLine(std::string discardText, bool speechOn) {
    std::string& t = discardText;
    auto replaceAt = [&](std::size_t at, std::size_t length, std::string_view with) {
        // A letter that is not found is skipped, since string::replace throws on a position past
        // the end.
        if (at != std::string::npos) t.replace(at, length, with);
    };
    replaceAt(t.find('T'), 1, "10");
    if (!speechOn) return t;
    // Spelled for the speech program's ear.
    if (t.starts_with("Discard")) t.replace(0, 7, "Dis card");
    // The "A" of "Ace kicker" is already a word.
    std::size_t ace = 0;
    // Steps over each "Ac" and stops at the first other "A". Suits are glyphs, not letters, so an
    // ace of clubs is not mistaken for the word.
    while ((ace = t.find('A', ace)) != std::string::npos && ace + 1 < t.size() && t[ace + 1] == 'c')
        ++ace;
    replaceAt(ace, 1, "Ace");
    replaceAt(t.find('K'), 1, "King");
    replaceAt(t.find('Q'), 1, "Queen");
    replaceAt(t.find('J'), 1, "Jack");
    return t;
}

}  // namespace ega::draw
