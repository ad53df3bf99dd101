/*
 * Turns a seat's value, flags, stakes and style into a bet amount, in many cases with a line
 * giving the reason. The two entry points at the end each build a Judge from the inputs and the
 * chance source, try the rules that hold on more than one street, then switch on cardRound to that
 * street's function. A street's function is a list of tests from which the first match returns, so
 * later tests count on the earlier ones having failed, and moving a line can change the play.
 * Amounts are plain formulas on the call, the pot and the bets; nothing here caps them or changes
 * the inputs.
 */
#include "ega/holdem/decisions.h"

#include <string>

namespace ega::holdem {
namespace {

using stud::Judgement;
using support::Chance;

// One decision in the making: the inputs under short names, and the result so far.
struct Judge : Judgement {
    const HoldemDecisionInputs& in;
    // One scale serves all three: the hundreds give the kind of hand and the rest ranks it, so 13
    // is king high and 113 a pair of kings.
    int V, B, H;
    float sb, bb, call, pot;
    // A Medium seat leaves both false, so a test on !tight lets Medium and Loose through.
    bool tight, loose;

    Judge(const HoldemDecisionInputs& inputs, Chance& chance)
        : Judgement(inputs.seatStyle, chance),
          in(inputs),
          V(inputs.ownValue),
          B(inputs.boardValue),
          H(inputs.holeHigh),
          sb(inputs.smallBet),
          bb(inputs.bigBet),
          call(static_cast<float>(inputs.toCall)),
          pot(inputs.pot),
          tight(inputs.seatStyle == PlayingStyle::Tight),
          loose(inputs.seatStyle == PlayingStyle::Loose) {}

    // A flag of 1 makes a hand suited or connected, 4 makes it a draw. A 1 after the flop, such as
    // three to a flush, is therefore no draw.
    bool suited() const { return in.ownFlushFlag == 1; }
    bool connected() const { return in.ownStraightFlag == 1; }
    bool flushDraw() const { return in.ownFlushFlag == 4; }
    bool straightDraw() const { return in.ownStraightFlag == 4; }
    bool boardStraight() const { return in.boardStraightFlag == 4; }
    bool boardFlush() const { return in.boardFlushFlag == 4; }
    // Raised more than once this round, and not last by the seat itself.
    bool raisedOver() const { return in.raiseCount > 1 && in.lastRaiser != in.actingSeat; }
};

Decision openingPreFlop(Judge& j) {
    const int V = j.V;
    if (V > 100) return j.decide(j.pot, "Pair is a great start in this game");
    // Jack high and consecutive leaves just the ten below it. Queen and jack suited have V 12 and
    // take the next rule, for bb instead of the pot.
    if (V == 11 && j.suited() && j.connected())
        return j.decide(j.pot, "Jack, ten and suited is great start");
    if (j.suited()) return j.decide(j.bb, "Suited hand is not too bad");
    if (j.connected()) return j.decide(j.sb, "Consecutive cards - not too bad");
    return j.decide(j.sb, "Might as well start the betting");
}

Decision openingFlop(Judge& j) {
    const int V = j.V, B = j.B;
    const float bb = j.bb;
    if (B >= V) return j.decide(0, "Hold cards are not any help");
    if (V > 400) return j.decide(j.pot, "Fantastic hand");
    // B under 300 means the hole cards help to make the trips. With trips on the board, V 301 over
    // B 300, the hand drops to the last V > 200 rule and bets one bb.
    if (V > 300 && B < 300) return j.decide(5 * bb, "This is about as good as it gets");
    if (V > 200 && B < 100) return j.decide(j.pot, "Great hand, so far");
    if (V > 200) return j.decide(bb, "Everybody shares the flop hand's pair");
    // B under 100 is the board's high card, so V - 100 == B is a pair of that card: V 105 bets 2
    // bb over B 5, but one bb over B 6.
    if (V > 100 && B < 100 && V - 100 == B) return j.decide(2 * bb, "Good pair, might win");
    if (V > 100 && B < 100) return j.decide(bb, "Pair might win");
    if (j.loose && V > 12 && B <= 12) return j.decideSilently(bb);
    if (j.flushDraw()) return j.decide(bb, "Might hit the flush");
    if (j.straightDraw()) return j.decide(bb, "Might hit the straight");
    if (V == 14 && B < 14) return j.decide(bb, "Maybe an Ace will flop yet");
    if (!j.tight && j.coin()) return j.decideSilently(bb);
    return j.decide(0, "Not so good");
}

Decision openingTurn(Judge& j) {
    const int V = j.V, B = j.B;
    const float bb = j.bb;
    if (B >= V) return j.decide(0, "Hold cards are not any help");
    if (V < 500 && j.boardFlush()) return j.decide(0, "Beware of the flush");
    if (V < 400 && j.boardStraight()) return j.decide(0, "Watch out for the straight");
    if (V > 600 && B < 300) return j.decide(j.pot, "Looks like a lock to me");
    // Others may share a flush that uses the board's four suited cards, so 501 to 599 checks.
    // Exactly 600 misses this rule and the one above, and bets the pot below.
    if (V > 500 && B < 300 && j.boardFlush() && V < 600)
        return j.decide(0, "Somebody else probably will flush too");
    if (V > 500 && B < 300) return j.decide(j.pot, "Flush looks pretty good");
    if (V > 400 && j.boardStraight())
        return j.decide(0, "Somebody else probably will hit the straight");
    if (V > 400) return j.decide(j.pot, "Pretty hand");
    if (V > 300 && B < 300) return j.decide(j.pot, "Fantastic hand");
    if (V > 200 && B < 100) return j.decide(j.pot, "Great hand, so far");
    // B is at least 100 by now, so H above it takes a pocket pair higher than the board's pair: H
    // 106 over B 105 bets the pot, H 105 one bb.
    if (V > 200 && B < j.H) return j.decide(j.pot, "Probably best hand yet");
    if (V > 200) return j.decide(bb, "Everybody shares the flop hand's pair");
    if (V > 100 && B < 100 && V - 100 == B) return j.decide(2 * bb, "Good pair, should win");
    if (V > 100 && B < 100) return j.decide(bb, "Pair could win");
    if (j.loose && V > 12 && B <= 12) return j.decideSilently(bb);
    if (j.flushDraw()) return j.decide(bb, "Might hit the flush");
    if (j.straightDraw()) return j.decide(bb, "Might hit the straight");
    if (!j.tight && j.coin()) return j.decideSilently(bb);
    return j.decide(0, "Chances pretty slim now");
}

Decision openingRiver(Judge& j) {
    const int V = j.V, B = j.B, H = j.H;
    const float bb = j.bb;
    if (B == V) return j.decide(0, "No help from the hold cards");
    if (j.boardStraight() && V < 400) return j.decide(0, "Somebody has the straight");
    if (j.boardFlush() && V < 500) return j.decide(0, "Somebody will flush");
    if (V > 600 && B < 300) return j.decide(j.pot, "Take this to the bank");
    // Unlike on the turn, four of a suit on the board do not keep a flush from betting the pot.
    if (V > 500 && B < 300) return j.decide(j.pot, "Flush looks pretty good");
    if (V > 400 && j.boardStraight())
        return j.decide(0, "Somebody else probably will hit the straight");
    if (V > 400) return j.decide(j.pot, "Pretty hand");
    if (V > 300 && H > 100) return j.decide(j.pot, "Hold cards make the hand");
    if (V > 300 && B < 300) return j.decide(5 * bb, "There's only one left out");
    if (V > 200 && V > B && H < 100 && B < 100)
        return j.decide(j.pot, "Pairing two of flop hands cards is great");
    if (V > 200 && V > B && B < H) return j.decide(5 * bb, "Good chance of winning");
    if (V > 200 && V > B) return j.decide(2 * bb, "Two pair may win");
    // 112 is a pair of queens, so jacks at 111 fall to the next rule. Both bet bb; just the line
    // said differs.
    if (V > 111 && B < 100) return j.decide(bb, "Pair of pictures might win");
    if (V > 100 && B < 100) return j.decide(bb, "Little pair might win");
    if (!j.tight && j.coin()) return j.decideSilently(bb);
    return j.decide(0, "This hand won't win");
}

// Only a computer seat looks, only while it holds less than trips, and only at a player still
// in who opened the betting round or made the last raise.
bool looksAtPlayersCards(const HoldemDecisionInputs& in) {
    // peekSeat names one seat, while humanBluffed opens the look to every computer seat. A
    // peekSeat of 0 means nobody, because seat 0 is turned away below.
    bool chosen = in.actingSeat == in.peekSeat || in.humanBluffed == 1;
    return in.actingSeat >= 1 && in.actingSeat <= 4 && chosen && in.humanFolded == 0 &&
           in.ownValue < 300 && (in.openerSeat == 0 || in.lastRaiser == 0);
}

// The seat's own value, flags and hole card stay as they are: only the player's are scored.
Decision byPlayersCards(Judge& j) {
    // The round goes along with the cards: before the flop the hole cards alone count, even if the
    // column holds more.
    CurrentHand human = evaluateCurrentHand(j.in.humanCards, HandState{0, -1, j.in.cardRound});
    const int V = j.V, humanValue = human.scoring.seatValue;
    j.out.peekFlag = 1;
    j.out.humanValue = human.scoring.seatValue;
    j.out.humanLabel = std::string(human.scoring.seatLabel);
    if (humanValue + 100 <= V) return j.decideSilently(j.call + j.pot);
    // With no card to come the seat calls only when it is ahead; a level hand folds.
    if (j.in.cardRound == 6) return j.decideSilently(humanValue < V ? j.call : 0);
    // Before the river a seat up to 99 behind still calls: 14 against 113 gives 114 and calls, 13
    // gives 113 and folds.
    return j.decideSilently(V + 100 > humanValue ? j.call : 0);
}

Decision facingPreFlop(Judge& j) {
    const int V = j.V;
    const float call = j.call;
    if (V > 100) return j.decide(call, "Pair is a great start in this game");
    if (V == 11 && j.suited() && j.connected())
        return j.decide(call, "Jack, ten and suited is great start");
    if (j.suited()) return j.decide(call, "Suited hand is not too bad");
    if (j.connected()) return j.decide(call, "Consecutive cards - not too bad");
    if (j.loose) return j.decideSilently(call);
    if (j.in.seatStyle == PlayingStyle::Medium && j.coin()) return j.decideSilently(call);
    if (V == 14) return j.decide(call, "Maybe an Ace will flop");
    if (j.bb > call) return j.decide(call, "Cheap round, buy a look at the flop");
    return j.decide(0, "Not much to play with");
}

Decision facingFlop(Judge& j) {
    const HoldemDecisionInputs& in = j.in;
    const int V = j.V, B = j.B;
    const float call = j.call;
    // Draws come before the comparison with the board, so a draw calls even when B >= V, and a
    // strong hand that carries the mark does not raise.
    if (j.flushDraw()) return j.decide(call, "Might hit the flush");
    if (j.straightDraw()) return j.decide(call, "Might hit the straight");
    if (B >= V) return j.decide(0, "Hold cards don't help");
    if (V > 400 && B < 300) return j.decide(call + j.pot, "Excellent chance of winning");
    // One raise by another seat is enough to send trips to the plain call below; on the turn it
    // takes two. With maxBet at 0 this rule is no more than a call.
    if (V > 300 && B < 300 && (in.raiseCount == 0 || in.lastRaiser == in.actingSeat))
        return j.decide(call + in.maxBet, "This hand oughta win");
    if (V > 300 && B < 300) return j.decide(call, "Watch out for the raising hand");
    if (V > 200 && B < 100 && j.H < 100 && in.boardFlushFlag == 0)
        return j.decide(call + j.pot, "Great little hand");
    if (V > 200 && B > 100) return j.decide(call, "Don't get excited");
    // A raise over the call: five big bets alone could be less than what is owed.
    if (V > 200 && B < j.H) return j.decide(call + 5 * j.bb, "Probably have the best two pair");
    if (V > 200) return j.decide(call, "Don't get too excited");
    if (V > 100 && B < 100) return j.decide(call, "Pair has a chance");
    if (j.loose && V > 12) return j.decideSilently(call);
    return j.decide(0, "Not so good");
}

Decision facingTurn(Judge& j) {
    const int V = j.V, B = j.B;
    const float call = j.call, fiveBig = 5 * j.bb;
    // A draw is asked about this early only when the hole cards add nothing. Otherwise it waits
    // for the end of the list, so that made hands can raise first.
    if (B >= V && j.flushDraw()) return j.decide(call, "Might hit the flush");
    if (B >= V && j.straightDraw()) return j.decide(call, "Might hit the straight");
    if (B >= V) return j.decide(0, "Hold cards don't help");
    if (V > 300 && B < 300 && j.raisedOver()) return j.decide(call, "Respect the raising hand");
    if (V > 300 && B < 300) return j.decide(call + j.pot, "This hand oughta win");
    if (j.boardStraight()) return j.decide(0, "I smell a straight");
    if (j.boardFlush()) return j.decide(0, "There's gotta be a flush somewhere");
    if (V > 200 && B < V && (B > 100 || j.raisedOver())) return j.decide(call, "Don't get excited");
    if (V > 200 && B < V) return j.decide(fiveBig + call, "Great hand, so far");
    if (V > 100 && B < 100 && fiveBig > call) return j.decide(call, "Pair has a slim chance");
    // Reached when the call is five big bets or more. With bb 10 and a call of 50, V 105 calls
    // over B 5 and folds over B 6.
    if (V > 100 && B < 100 && V - 100 >= B) return j.decide(call, "Good pair, has a chance");
    if (V > 100 && B < 100) return j.decide(0, "This pair probably won't win");
    if (j.loose && V > 12 && fiveBig > call) return j.decideSilently(call);
    if (j.flushDraw()) return j.decide(call, "Might hit the flush");
    if (j.straightDraw()) return j.decide(call, "Might hit the straight");
    return j.decide(0, "Not so good");
}

Decision facingRiver(Judge& j) {
    const HoldemDecisionInputs& in = j.in;
    const int V = j.V, B = j.B, H = j.H;
    const float call = j.call, fiveBig = 5 * j.bb;
    // Must stand before B >= V: a board worth 700 by itself gives V 700 too, and the seat would
    // fold.
    if (V >= 700) return j.decide(2 * call + j.pot, "Got a lock");
    if (B >= V) return j.decide(0, "No help from the hold cards");
    if (j.boardStraight() && V < 400) return j.decide(0, "Somebody has the straight");
    if (j.boardFlush() && V < 500) return j.decide(0, "Somebody will have the flush");
    // Repeated raises hold back hands below 400 only: 399 calls, while 400 goes on to raise by the
    // pot.
    if (V > 300 && B < 300 && j.raisedOver() && V < 400) return j.decide(call, "Best not raise");
    if (V > 300 && B < 300) return j.decide(call + j.pot, "Great hand");
    // Spelled as the table has always said it.
    if (V > 200 && B < 100 && j.raisedOver()) return j.decide(call, "Respect the rasing hand");
    if (V > 200 && B < 100 && H < 100 && in.boardStraightFlag == 0 && in.boardFlushFlag == 0)
        return j.decide(fiveBig + call, "Pretty nice hand");
    if (V > 200 && B < 100 && B < H) return j.decide(fiveBig + call, "Pretty good hand");
    if (V > 200 && B < 100) return j.decideSilently(call);
    // This test and the next are both strict, so a call of exactly five big bets meets neither.
    // Queens facing 50 at bb 10 end in a fold, unless a loose seat bluffs.
    if (fiveBig < call && V < 111) return j.decide(0, "Need a little more than this");
    if (V > 111 && fiveBig > call) return j.decide(call, "This hand might win");
    if (V > 100 && in.raiseCount == 0 && fiveBig > call)
        return j.decide(call, "Slim chance this hand may win");
    if (j.loose && j.coin() && j.bluff(1)) return j.decideSilently(call + j.pot);
    return j.decide(0, "This hand won't win");
}

}  // namespace

Decision openingDecision(const HoldemDecisionInputs& in, Chance& chance) {
    Judge j(in, chance);
    // lastRaiser outlives the betting round, so a raise on an earlier street still counts. The
    // bound is -1 because seat 0 is a raiser like the others.
    if (in.lastRaiser > -1 && in.lastRaiser != in.actingSeat && j.V < 200)
        return j.decide(0, "Check to the raiser");
    switch (in.cardRound) {
        case 1:
            return openingPreFlop(j);
        case 4:
            return openingFlop(j);
        case 5:
            return openingTurn(j);
        case 6:
            return openingRiver(j);
        default:
            return j.out;
    }
}

Decision facingBetDecision(const HoldemDecisionInputs& in, Chance& chance) {
    Judge j(in, chance);
    // Comes before the cheap call, so a seat that looks can fold even to a call of 5.
    if (looksAtPlayersCards(in)) return byPlayersCards(j);
    // Takes ace high up to 199. Seat 0 goes on to the street's rules, as this answer carries no
    // reason that could serve as advice.
    if (in.actingSeat != 0 && in.toCall <= 10 && j.V > 13 && j.V < 200 && in.cardRound < 6)
        return j.decideSilently(j.call);
    switch (in.cardRound) {
        case 1:
            return facingPreFlop(j);
        case 4:
            return facingFlop(j);
        case 5:
            return facingTurn(j);
        case 6:
            return facingRiver(j);
        default:
            return j.out;
    }
}

}  // namespace ega::holdem
