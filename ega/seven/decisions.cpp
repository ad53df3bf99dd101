/*
 * Turns one seat's situation in a betting round into an amount and a reason, by ordered rules on
 * its hand value, the showing it is up against, its style and a little chance. Both entry points
 * build a Judge over the caller's inputs, apply the rules that cut across rounds, then pass it to
 * the function for the card round. There the first matching rule returns, so a threshold relies on
 * the ones above it having failed and moving a line changes the judgement. Values read by
 * hundreds: 13 is king high, 113 a pair of kings, 213 kings up, and trips lie above 300.
 */
#include "ega/seven/decisions.h"

#include <cstddef>

namespace ega::seven {
namespace {

using stud::Judgement;
using support::Chance;

// One decision in the making: the inputs under short names, and the result so far.
struct Judge : Judgement {
    // Held by reference, so the inputs must outlive the Judge; both entry points keep it as a
    // local over their own parameter.
    const SevenDecisionInputs& in;
    int V, B;
    // Multiples of bets and sums with the pot are worked out in float. The fixed limits of 10, 500
    // and 1000 are compared with the integer in.toCall instead of call.
    float ante, sb, bb, call, pot;
    // At most one of these is true, so in a chain that asks tight and then medium the last branch
    // is the loose seat's.
    bool tight, medium, loose;

    Judge(const SevenDecisionInputs& inputs, Chance& chance)
        : Judgement(inputs.seatStyle, chance),
          in(inputs),
          V(inputs.ownValue),
          B(inputs.bestShowing),
          ante(inputs.ante),
          sb(inputs.smallBet),
          bb(inputs.bigBet),
          call(static_cast<float>(inputs.toCall)),
          pot(inputs.pot),
          tight(inputs.seatStyle == PlayingStyle::Tight),
          medium(inputs.seatStyle == PlayingStyle::Medium),
          loose(inputs.seatStyle == PlayingStyle::Loose) {}

    // A lastRaiser of -1 means that nobody has raised, and the seat's own raise does not count
    // either: for seat 2, a lastRaiser of 2 gives false and 3 gives true.
    bool otherRaiser() const { return in.lastRaiser > -1 && in.lastRaiser != in.actingSeat; }
    // The raiser is still in the hand.
    bool otherRaiserIn() const {
        // The && keeps -1 from being cast to a huge index. The upper limit, seat 4, is the
        // caller's to keep.
        return otherRaiser() && in.seatFolded[static_cast<std::size_t>(in.lastRaiser)] == 0;
    }
    // Unlike otherRaiserIn(), this does not ask whether the raiser has folded.
    bool otherRaiserShowsFlush() const {
        return otherRaiser() && in.showsFlush[static_cast<std::size_t>(in.lastRaiser)] == 1;
    }
    // Needs a lastRaiser of 0 to 4. Both uses come after otherRaiserShowsFlush() has returned
    // true, which rules out -1.
    std::string raiserName() const { return in.seatName[static_cast<std::size_t>(in.lastRaiser)]; }
};

// Trips bet the table's cap as it stands, so a maxBet of 0 turns even them into a check.
Decision openingRound2(Judge& j) {
    const SevenDecisionInputs& in = j.in;
    const int V = j.V;
    if (V > 300) return j.decide(in.maxBet, "Trips from gitgo, sick 'em tiger");
    if (V > 100) return j.decide(j.sb, "Pair is not too bad for starters");
    // Only a tight seat can check here, and only with the coin up and neither draw flag set; other
    // hands without a pair go on to bet an ante.
    if (j.tight && j.coin() && in.ownStraightFlag == 0 && in.ownFlushFlag == 0)
        return j.decide(0, "Too little there");
    // The amount is settled at one ante and only the words are still open. Later assignments win:
    // a flush draw over a straight draw, either over the bluff, and the bluff over the coin.
    std::string reason = j.coin() ? "No guts, no glory" : "Might as well bet it";
    if (j.bluff(1)) reason = "You can't take it with you";
    if (in.ownStraightFlag == 1) reason = "Could fill it out";
    if (in.ownFlushFlag == 1) reason = "Might get the flush";
    return j.decide(j.ante, reason);
}

Decision openingRound3(Judge& j) {
    const int V = j.V;
    const float bb = j.bb;
    if (V > 300) return j.decide(j.coin() ? 5 * bb : j.pot, "Nobody is likely to beat this");
    if (V > 200) return j.decide(j.coin() ? j.pot : 3 * bb, "2 pair already and 3 cards coming");
    if (V > 100 && j.otherRaiser()) return j.decide(0, "Check to the raiser");
    // The || binds tighter than the ?:, so a loose seat bets 40 antes whatever the coin says. With
    // an ante of 1 and a big bet of 10 that is 40, against 20 for the others when the coin is
    // down.
    if (V > 100)
        return j.decide(j.loose || j.coin() ? 40 * j.ante : 2 * bb,
                        "3 more cards coming, could help the pair");
    // Pairs have returned by now, so this is a high card: 11, a jack, bets the small bet and 10
    // checks.
    if (V > 10) return j.decide(j.sb, "Somebody has to keep this game alive");
    return j.decide(0, "This is not worth betting");
}

Decision openingRound4(Judge& j) {
    const SevenDecisionInputs& in = j.in;
    const int V = j.V;
    const float bb = j.bb;
    // Both rules above 400 bet the pot; the bluff draw changes nothing but the words.
    if (V > 400 && j.bluff(1)) return j.decide(j.pot, "Let 'em come to Papa");
    if (V > 400) return j.decide(j.pot, "It don't get any better than this");
    if (V > 300) return j.decide(j.coin() ? j.pot : 10 * bb, "Might get a boat, trips may win");
    if (V > 200) return j.decide(j.coin() ? 10 * bb : 5 * bb, "Two pair may win, could fill up");
    // Draws are asked before the pair, so a pair that also holds one bets two big bets instead of
    // one. The flag must be 4 here; the 1 that counts in round 2 does not.
    if (in.ownFlushFlag == 4) return j.decide(2 * bb, "Might get the flush");
    if (in.ownStraightFlag == 4) return j.decide(2 * bb, "Could hit the straight");
    if (V > 100) return j.decide(bb, "Bet the pair");
    return j.decide(0, "Not too swift");
}

Decision openingRound5(Judge& j) {
    const int V = j.V, B = j.B;
    const float bb = j.bb;
    if (B > 300 && V < 200) return j.decide(0, "Can't fight city hall");
    if (V > 600) return j.decide(j.pot, "Take this one to the bank");
    // A strong hand may check here, but one above 600 has already bet the pot and cannot.
    if (V > 400 && j.bluff(1)) return j.decide(0, "Lay in abush");
    if (V > 400) return j.decide(10 * bb, "Most likely a winner");
    if (V > 300) return j.decide(5 * bb, "Trips win a lot of 7 stud hands");
    if (V > 200) return j.decide(2 * bb, "Two pair could win");
    // Needs the coin and no pair showing at the first bettor: a B of 99 lets the pair bet, 100
    // makes it check.
    if (V > 100 && j.coin() && B < 100) return j.decide(bb, "Maybe nobody else has paired");
    if (V > 100) return j.decide(0, "Pair probably is not good enough");
    return j.decide(0, j.coin() ? "Don't bet on this garbage winning" : "Not too promising");
}

Decision openingRound6(Judge& j) {
    const int V = j.V, B = j.B;
    const float bb = j.bb;
    // With fewer than three seats folded, the bluff draw halves the bet of a hand above 400 from
    // ten big bets to five. Trips bet five either way and change only their words.
    const bool sucker = j.bluff(1) && j.in.foldedCount < 3;
    if (B > 300 && V < 200) return j.decide(0, "Can't fight city hall");
    if (V > 600) return j.decide(j.pot, "Nobody will beat this hand");
    // A hand below what the first bettor shows passes these and plays as two pair.
    if (V > 400 && B <= V)
        return sucker ? j.decide(5 * bb, "Sucker 'em in")
                      : j.decide(10 * bb, "Good hand, should win");
    if (V > 300 && B <= V)
        return j.decide(5 * bb, sucker ? "Sucker 'em in" : "Good hand, should win");
    if (V > 200 && j.otherRaiserIn()) return j.decide(0, "Respect the raising hand");
    if (V > 200) return j.decide(2 * bb, "2 Pair could win");
    // The pair of queens or better, from 112 up, yields to another seat's raise even if that seat
    // has since folded; two pair above and the little pair below yield only while the raiser is
    // still in.
    if (V > 111 && j.otherRaiser()) return j.decide(0, "Respect the raising hand");
    if (V > 111 && j.bluff(0)) return j.decide(5 * bb, "Pair of pictures could win");
    if (V > 111)
        return j.decide(j.tight    ? 2 * bb
                        : j.medium ? 5 * bb
                                   : j.pot,
                        "Make 'em think there is more");
    if (V > 100 && j.otherRaiserIn()) return j.decide(0, "Beware of the raising hand");
    if (V > 100)
        return j.decide(j.tight ? 0 : j.medium ? bb : 10 * bb, "Little pair is not too good");
    return j.decide(
        0, j.coin() ? "Mama said there'd be days like this" : "Can't beleive this sorry mess");
}

// Scores the player's cards up to this round and lets the shared stud rule set the amount from
// that value. The look is recorded in j.out before decideSilently() so that the returned Decision
// carries it; no reason goes with it.
Decision byPlayersHand(Judge& j, const stud::PlayersHandLook& look) {
    Scoring human = evaluateCurrentHand(j.in.humanCards, HandState{0, -1, j.in.cardRound});
    j.out.peekFlag = 1;
    j.out.humanValue = human.seatValue;
    j.out.humanLabel = std::string(human.seatLabel);
    return j.decideSilently(stud::amountByPlayersHand(look, human.seatValue));
}

Decision facingRound2(Judge& j) {
    const SevenDecisionInputs& in = j.in;
    const int V = j.V;
    // Trips raise by the pot only while nobody has raised: a call of 15 into a pot of 77 puts in
    // 92, but after one raise just the 15.
    if (V > 300) return j.decide(in.raiseCount < 1 ? j.call + j.pot : j.call, "Pretty little hand");
    if (V > 100) return j.decide(j.call, "Pair this early is not too bad");
    if (V < 10 && in.ownStraightFlag == 0 && in.ownFlushFlag == 0)
        return j.decide(0, "Maybe next deal will be better");
    // Spelled for the speech program's ear.
    return j.decide(j.call, in.speechOn == 1 ? "By another card" : "Buy another card");
}

Decision facingRound3(Judge& j) {
    const SevenDecisionInputs& in = j.in;
    const int V = j.V;
    const float bb = j.bb, call = j.call;
    // The coin picks the multiple and the call is added to either: with a big bet of 10 and a call
    // of 15, 115 or 65.
    if (V > 300) return j.decide((j.coin() ? 10 : 5) * bb + call, "Nobody is likely to beat this");
    if (V > 200)
        return j.decide((j.coin() ? 5 : 2) * bb + call, "2 pair already and 3 cards coming");
    if (V > 100)
        return j.decide(j.loose && j.coin() ? 10 * bb + call : call,
                        "3 more cards coming, could help the pair");
    if (in.ownFlushFlag == 1 || in.ownStraightFlag == 1) return j.decide(call, "Could hit it");
    if (in.toCall <= 1000 && j.coin()) return j.decide(call, "Stay for another round");
    return j.decide(0, j.coin() ? "Put the garbage on the land fill" : "Prospects are kinda poor");
}

Decision facingRound4(Judge& j) {
    const SevenDecisionInputs& in = j.in;
    const int V = j.V;
    const float bb = j.bb, call = j.call;
    if (V > 400 && j.bluff(1)) return j.decide(call, "Let 'em come to Papa");
    if (V > 400) return j.decide(10 * bb + call, "It don't get any better than this");
    if (V > 300) return j.decide((j.coin() ? 5 : 2) * bb + call, "Might get a boat, trips may win");
    if (V > 200)
        return j.decide(j.coin() ? 5 * bb + call : call, "Two pair may win, could fill up");
    // Four-card draws call before the showing is compared, so they stay in whatever the other
    // seats show.
    if (in.ownStraightFlag == 4) return j.decide(call, "Might get the straight");
    if (in.ownFlushFlag == 4) return j.decide(call, "Might catch the flush");
    // Folds only when more than a whole hundred behind: 101 folds against 202 but goes on against
    // 201.
    if (V + 100 < j.B) return j.decide(0, "Probably can not beat what is showing");
    if (V > 100 && j.otherRaiser()) return j.decide(0, "Raising hand is probably too good");
    if (V > 100) return j.decide(call, "Maybe it will improve");
    if (in.toCall < 1000) return j.decide(call, "Keep on trucking");
    return j.decide(0, "This dog won't hunt");
}

Decision facingRound5(Judge& j) {
    const SevenDecisionInputs& in = j.in;
    const int V = j.V;
    const float bb = j.bb, call = j.call;
    if (in.raiseCount > 1 && V < 100) return j.decide(0, "Bail out now");
    if (j.B > 300 && V < 200)
        return j.decide(0, j.otherRaiserShowsFlush() ? j.raiserName() + " probably has the flush"
                                                     : "Can't fight city hall");
    if (V > 400 && j.bluff(1)) return j.decide(call, "Lay in abush");
    if (V > 400) return j.decide(10 * bb + call, "Most likely a winner");
    if (V > 300) return j.decide(5 * bb + call, "Trips win a lot of 7 stud hands");
    // Two pair below aces up, 214, will not pay more than 1000; exactly 1000 is still called.
    if (V > 200 && in.toCall > 1000 && V < 214)
        return j.decide(0, "Probably won't beat the betting hand");
    if (V > 200) return j.decide(call, "Two pair could win");
    // This rule and the next need a bet under 1000. Facing more, queens or better fall through and
    // are judged like any other pair.
    if (V > 111 && in.toCall < 1000 && j.otherRaiserShowsFlush())
        return j.decide(0, j.raiserName() + " probably has the flush");
    if (V > 111 && in.toCall < 1000) return j.decide(call, "Keep 'em honest");
    if (bb > call) return j.decide(call, "Cheap round, go ahead");
    if (in.ownStraightFlag == 4 && in.toCall <= 500)
        return j.decide(call, "Might hit the straight");
    if (in.ownFlushFlag == 4 && in.toCall <= 500) return j.decide(call, "Might hit the flush");
    // The limit is strict: with a big bet of 10 a call of 49 can stay, while 50 folds.
    if (V > 100 && j.coin() && call < 5 * bb) return j.decide(call, "Might get help for the pair");
    if (V > 100) return j.decide(0, "Pair probably is not good enough");
    return j.decide(
        0, j.coin() ? "No future in this hand" : "This looks like discards from a draw game");
}

// A pair, however high, has no rule of its own on the last card: it folds but for the bluff.
Decision facingRound6(Judge& j) {
    const int V = j.V;
    const float bb = j.bb, call = j.call;
    // A level hand is not beaten, so 113 against 113 goes on. Below this line V is at least B.
    if (V < j.B) return j.decide(0, "Beat showing");
    if (V > 400) return j.decide(10 * bb + call, "Good hand, should win");
    if (V > 300 && j.otherRaiserIn()) return j.decide(call, "That raising fool could have it");
    if (V > 300) return j.decide(5 * bb + call, "Good hand, should win");
    if (V > 200 && V < 214 && j.in.toCall > 1000 && j.coin())
        return j.decide(0, "Think the 2 pair is probably beat");
    if (V > 200 && j.otherRaiserIn()) return j.decide(call, "Respect the raising hand");
    if (V > 200) return j.decide(j.coin() ? 40 * j.ante + call : call, "2 Pair could win");
    // The one way to stay with less than two pair: a loose seat, the coin up and the bluff draw at
    // 3 together, and then it raises by ten big bets.
    if (j.loose && j.coin() && j.bluff(3))
        return j.decide(10 * bb + call, "Can't beleive this sorry mess");
    return j.decide(0,
                    j.coin() ? "Can't beleive this sorry mess" : "This hand sure didn't develop");
}

}  // namespace

Decision openingDecision(const SevenDecisionInputs& in, Chance& chance) {
    Judge j(in, chance);
    if (in.cardRound < 2 || in.cardRound > 6) return j.out;
    // The first bettor is exempt, as B is its own showing then. So the round functions meet a B
    // above V only when the opener itself is acting.
    if (j.B > j.V && in.actingSeat != in.openerSeat) {
        if (j.bluff(1))
            return j.decide(j.tight ? j.ante : j.medium ? j.sb : j.bb, "Bet into the coward");
        return j.decide(0, "Don't usually bet into a better hand");
    }
    switch (in.cardRound) {
        case 2:
            return openingRound2(j);
        case 3:
            return openingRound3(j);
        case 4:
            return openingRound4(j);
        case 5:
            return openingRound5(j);
        default:
            return openingRound6(j);
    }
}

Decision facingBetDecision(const SevenDecisionInputs& in, Chance& chance) {
    Judge j(in, chance);
    if (in.cardRound < 2 || in.cardRound > 6) return j.out;
    const int V = j.V;
    // Comes before the look at the player's hand, so a seat short of money folds without it. All
    // three limits are strict: with a big bet of 10, 1999 left and a V of 99, a call of 21 folds
    // and 20 goes on.
    if (in.seatMoney < 2000 && j.call > 2 * j.bb && V < 100)
        return j.decide(0, "Low on funds, wait for a pair");
    const stud::PlayersHandLook look{.actingSeat = in.actingSeat,
                                     .cardRound = in.cardRound,
                                     .lastRound = 6,
                                     .ownValue = in.ownValue,
                                     .bestShowing = in.bestShowing,
                                     .toCall = in.toCall,
                                     .pot = in.pot,
                                     .openerSeat = in.openerSeat,
                                     .lastRaiser = in.lastRaiser,
                                     .peekSeat = in.peekSeat,
                                     .humanBluffed = in.humanBluffed,
                                     .humanFolded = in.seatFolded[0]};
    if (stud::looksAtPlayersHand(look)) return byPlayersHand(j, look);
    // Small bets are called without a word on ace high up to any pair. Seat 0 is left out and goes
    // on to the round rules, which give a reason.
    if (in.actingSeat != 0 && in.toCall <= 10 && V > 13 && V < 200 && in.cardRound < 5)
        return j.decideSilently(j.call);
    switch (in.cardRound) {
        case 2:
            return facingRound2(j);
        case 3:
            return facingRound3(j);
        case 4:
            return facingRound4(j);
        case 5:
            return facingRound5(j);
        // Round 6, since anything outside 2 to 6 has returned above.
        default:
            return facingRound6(j);
    }
}

}  // namespace ega::seven
