/*
 * Decides what a seat puts in and what reason it gives, from the values of its hand, the board and
 * its hole cards. The caller first gets its random draws from drawDecision, then asks
 * openingDecision or facingBetDecision, which settle a few cases that hold across rounds and hand
 * the rest to the rules of the card round. The rules form a ladder in which the first match wins,
 * so a later line may rely on the earlier ones having failed, and moving a line changes decisions.
 * An amount of 0 checks or folds, the amount owed calls, and more than that raises.
 */
#include "text/holdem/decisions.h"

#include <utility>

namespace text::holdem {
namespace {

// One decision in the making: the inputs under the short names the rules read, and the result.
struct Judge {
    // Held by reference, so the inputs and draws must outlive the Judge; the two entry points keep
    // it within one call.
    const DecisionInputs& in;
    const DecisionDraws& draws;
    // The value of the seat's best hand, of the board alone and of the hole cards alone. The
    // hundreds give the kind of hand and the rest a rank: 14 is ace high, 113 a pair of kings, 212
    // two pair with queens on top. From 300 come trips, from 400 a straight and from 500 a flush.
    int V, B, H;
    float sB, bB, call, pot;
    bool loose, medium;
    // Goes back untouched when no rule covers the card round.
    Decision out;

    Judge(const DecisionInputs& inputs, const DecisionDraws& d)
        : in(inputs),
          draws(d),
          V(inputs.ownValue),
          B(inputs.boardValue),
          H(inputs.holeValue),
          sB(inputs.smallBet),
          bB(inputs.bigBet),
          call(static_cast<float>(inputs.toCall)),
          pot(inputs.pot),
          loose(inputs.seatStyle == PlayingStyle::Loose),
          medium(inputs.seatStyle == PlayingStyle::Medium) {}

    Decision decide(float amount, std::string reason) {
        out.betAmount = amount;
        out.reason = std::move(reason);
        return out;
    }
    // Leaves the reason as it stands, so the amount comes without words.
    Decision decideSilently(float amount) {
        out.betAmount = amount;
        return out;
    }

    bool coin() const { return draws.coin == 1; }
    // Any style but Tight.
    bool notTight() const { return loose || medium; }
    // The draw fields serve two purposes: before the flop 1 marks two hole cards that are suited
    // or in sequence, and later 4 marks four cards towards the flush or straight.
    bool suited() const { return in.ownFlushDraw == 1; }
    bool connected() const { return in.ownStraightDraw == 1; }
    bool flushDraw() const { return in.ownFlushDraw == 4; }
    bool straightDraw() const { return in.ownStraightDraw == 4; }
    bool boardFlush() const { return in.boardFlushDraw == 4; }
    bool boardStraight() const { return in.boardStraightDraw == 4; }
    // Raised more than once this round, and last by somebody else.
    bool raisedOver() const { return in.raiseCount > 1 && in.actingSeat != in.lastRaiser; }
};

Decision openingPreFlop(Judge& j) {
    const int V = j.V;
    if (V > 100) return j.decide(j.pot, "Pair is a great start in this game");
    // With no pair, the value is the higher card, so 11 and connected can only be jack and ten.
    // This stands before the plain suited test, which would bet one big bet instead of the pot; a
    // suited queen and jack gets that smaller bet.
    if (V == 11 && j.suited() && j.connected())
        return j.decide(j.pot, "Jack, ten and suited is great start");
    if (j.suited()) return j.decide(j.bB, "Suited hand is not too bad");
    if (j.connected()) return j.decide(j.sB, "Consecutive cards - not too bad");
    return j.decide(j.sB, "Might as well start the betting");
}

Decision openingFlop(Judge& j) {
    const int V = j.V, B = j.B;
    const float bB = j.bB;
    // With tens paired on the board and nothing added, both values are 110. The rules below can
    // take it that the hole cards improve the hand.
    if (B >= V) return j.decide(0, "Hold cards are not any help");
    if (V > 400) return j.decide(j.pot, "Fantastic hand");
    if (V > 300 && B < 300) return j.decide(5 * bB, "This is about as good as it gets");
    // A board under 100 has no pair, so both pairs use a hole card. The next line is left with
    // boards that hold a pair everybody can use.
    if (V > 200 && B < 100) return j.decide(j.pot, "Great hand, so far");
    if (V > 200) return j.decide(bB, "Everybody shares the flop hand's pair");
    // Spelled as the table has always said it.
    if (V > 100 && B < 100 && V - 100 == B)
        return j.decide(2 * bB, "Paired higest card in flop hand");
    // Takes the pairs that do not match the board's top card, below it or above it: pocket aces
    // over a ten-high board are 114 against 10, and 14 is not 10.
    if (V > 100 && B < 100) return j.decide(bB, "Pair might win");
    if (j.loose && V > 12 && B <= 12) return j.decideSilently(bB);
    if (j.flushDraw()) return j.decide(bB, "Might hit the flush");
    if (j.straightDraw()) return j.decide(bB, "Might hit the straight");
    if (V == 14 && B < 14) return j.decide(bB, "Maybe an Ace will flop yet");
    // A bluff on half-chances: a loose or medium seat bets a worthless hand when the coin is 1.
    if (j.notTight() && j.coin()) return j.decideSilently(bB);
    return j.decide(0, "Not so good");
}

Decision openingTurn(Judge& j) {
    const int V = j.V, B = j.B;
    const float bB = j.bB;
    if (B >= V) return j.decide(0, "Hold cards are not any help");
    // Four of a suit on the board put a flush within reach of any seat holding one more, so
    // everything below a flush checks. The next line does the same for straights.
    if (V < 500 && j.boardFlush()) return j.decide(0, "Beware of the flush");
    if (V < 400 && j.boardStraight()) return j.decide(0, "Watch out for the straight");
    if (V > 600 && B < 300) return j.decide(j.pot, "Looks like a lock to me");
    if (V > 500 && B < 300 && j.boardFlush() && V < 600)
        return j.decide(0, "Somebody else probably will flush too");
    if (V > 500 && B < 300) return j.decide(j.pot, "Flush looks pretty good");
    if (V > 400 && j.boardStraight())
        return j.decide(0, "Somebody else probably will hit the straight");
    if (V > 400) return j.decide(j.pot, "Pretty hand");
    if (V > 300 && B < 300) return j.decide(j.pot, "Fantastic hand");
    if (V > 200 && B < 100) return j.decide(j.pot, "Great hand, so far");
    // The board holds a pair here, but a lower one than the pocket pair: 212 with a board of 108
    // and hole cards of 112 bets the pot.
    if (V > 200 && B < j.H) return j.decide(j.pot, "Probably best hand yet");
    if (V > 200) return j.decide(bB, "Everybody shares the flop hand's pair");
    if (V > 100 && B < 100 && V - 100 == B)
        return j.decide(2 * bB, "Paired higest card in flop hand");
    if (V > 100 && B < 100) return j.decide(bB, "Pair could win");
    if (j.loose && V > 12 && B <= 12) return j.decideSilently(bB);
    if (j.flushDraw()) return j.decide(bB, "Might hit the flush");
    if (j.straightDraw()) return j.decide(bB, "Might hit the straight");
    if (j.notTight() && j.coin()) return j.decideSilently(bB);
    return j.decide(0, "Chances pretty slim now");
}

Decision openingRiver(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V, B = j.B, H = j.H;
    const float bB = j.bB;
    if (B == V) return j.decide(0, "No help from the hold cards");
    if (j.boardStraight() && V < 400) return j.decide(0, "Somebody has the straight");
    if (j.boardFlush() && V < 500) return j.decide(0, "Somebody will flush");
    if (V > 600 && B < 300) return j.decide(j.pot, "Take this to the bank");
    // Four of a suit on the board: a flush to the jack or better must beat the board's top card.
    const bool flushOnBoard = V > 500 && B < 300 && in.boardFlushDraw > 0 && V < 600;
    // With a board top card of 12, a flush to the king passes, as 513 - 500 = 13 is more than 12.
    // With an ace on the board, a queen flush of 512 does not, and the next line checks it.
    if (flushOnBoard && (V < 511 || V - 500 > in.boardTopCard))
        return j.decide(j.pot, "Probably have the best flush");
    if (flushOnBoard) return j.decide(0, "Somebody else probably will flush too");
    if (V > 500 && B < 300) return j.decide(j.pot, "Flush looks pretty good");
    if (V > 400 && j.boardStraight())
        return j.decide(0, "Somebody else probably will hit the straight");
    if (V > 400) return j.decide(j.pot, "Pretty hand");
    if (in.boardStraightDraw > 0) return j.decide(0, "I smell a straight");
    if (in.boardFlushDraw > 0) return j.decide(0, "There's gotta be a flush somewhere");
    if (V > 300 && H > 100) return j.decide(j.pot, "Hold cards make the hand");
    if (V > 300 && B < 300) return j.decide(5 * bB, "There's only one left out");
    // Neither the hole cards nor the board holds a pair alone, so each hole card has paired one on
    // the board.
    if (V > 200 && V > B && H < 100 && B < 100)
        return j.decide(j.pot, "Pairing two of flop hands cards is great");
    if (V > 200 && V > B && B < H) return j.decide(5 * bB, "Good chance of winning");
    if (V > 200 && V > B) return j.decide(2 * bB, "Two pair may win");
    // Queens or better, from 112. Jacks at 111 go to the next line, which bets the same and
    // differs in its words.
    if (V > 111 && B < 100) return j.decide(bB, "Pair of pictures might win");
    if (V > 100 && B < 100) return j.decide(bB, "Little pair might win");
    if (j.notTight() && j.coin()) return j.decideSilently(bB);
    return j.decide(0, "This hand won't win");
}

// Only the hand's peeking seat, only while it holds less than trips, and only against a player
// still in who opened the round or made the hand's last raise; the amount owed does not matter.
bool looksAtPlayersCards(const DecisionInputs& in) {
    return in.actingSeat == in.peekSeat && in.playerFolded == 0 && in.ownValue < 300 &&
           (in.highSeat == 0 || in.lastRaiser == 0);
}

// The flag and the player's value go into the result first and survive, because decideSilently
// changes nothing but the amount.
Decision byPlayersCards(Judge& j, std::int16_t playerValue) {
    const int V = j.V;
    j.out.peekFlag = 1;
    j.out.playerValue = playerValue;
    // A hundred points is a whole kind of hand: 214 against 113 reaches 213 and raises by the pot.
    if (V >= playerValue + 100) return j.decideSilently(j.call + j.pot);
    // No cards are left to come, so the seat calls only when it is strictly ahead; an equal value
    // folds.
    if (j.in.cardRound == 6) return j.decideSilently(playerValue < V ? j.call : 0);
    // Earlier on it may be behind by less than 100 and still call. An ace high of 14 calls against
    // 113, as 114 is more, but folds against 114.
    return j.decideSilently(V + 100 > playerValue ? j.call : 0);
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
    if (j.medium && j.coin()) return j.decideSilently(call);
    if (V == 14) return j.decide(call, "Maybe an Ace will flop");
    if (j.bB > call) return j.decide(call, "Cheap round, buy a look at the flop");
    return j.decide(0, "Not much to play with");
}

Decision facingFlop(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V, B = j.B;
    const float call = j.call;
    // Draws come before the test for a hand that adds nothing, so four to a flush calls at any
    // price.
    if (j.flushDraw()) return j.decide(call, "Might hit the flush");
    if (j.straightDraw()) return j.decide(call, "Might hit the straight");
    if (B >= V) return j.decide(0, "Hold cards don't help");
    if (V > 400 && B < 300) return j.decide(call + j.pot, "Excellent chance of winning");
    // Raises if nobody has raised yet or the last raise was its own; otherwise the next line just
    // calls.
    if (V > 300 && B < 300 && (in.raiseCount == 0 || in.actingSeat == in.lastRaiser))
        return j.decide(call + in.tableLimit, "This hand oughta win");
    if (V > 300 && B < 300) return j.decide(call, "Watch out for the raising hand");
    if (V > 200 && B < 100 && j.H < 100 && in.boardFlushDraw == 0)
        return j.decide(call + j.pot, "Great little hand");
    if (V > 200 && B > 100) return j.decide(call, "Don't get excited");
    // Whatever is owed: the turn's caps deal with an amount below the call.
    if (V > 200 && B < j.H) return j.decide(5 * j.bB, "Probably have the best two pair");
    if (V > 200) return j.decide(call, "Don't get too excited");
    if (V > 100 && B < 100) return j.decide(call, "Pair has a chance");
    if (j.loose && V > 12) return j.decideSilently(call);
    return j.decide(0, "Not so good");
}

Decision facingTurn(Judge& j) {
    const int V = j.V, B = j.B;
    const float call = j.call, fiveBig = 5 * j.bB;
    // These two save a drawing hand from the fold below. Draws in hands that do beat the board are
    // looked at near the end, after the made hands.
    if (B >= V && j.flushDraw()) return j.decide(call, "Might hit the flush");
    if (B >= V && j.straightDraw()) return j.decide(call, "Might hit the straight");
    if (B >= V) return j.decide(0, "Hold cards don't help");
    if (V > 300 && B < 300 && j.raisedOver()) return j.decide(call, "Respect the raising hand");
    if (V > 300 && B < 300) return j.decide(call + j.pot, "This hand oughta win");
    if (j.boardStraight()) return j.decide(0, "I smell a straight");
    if (j.boardFlush()) return j.decide(0, "There's gotta be a flush somewhere");
    if (V > 200 && B < V && (B > 100 || j.raisedOver())) return j.decide(call, "Don't get excited");
    if (V > 200 && B < V) return j.decide(call + fiveBig, "Great hand, so far");
    // Five big bets set the price limit for a pair. With a big bet of 5, a call of 20 is paid on
    // any pair, while at 25 the next line asks for one at least as high as the board's top card.
    if (V > 100 && B < 100 && fiveBig > call) return j.decide(call, "Pair has a slim chance");
    if (V > 100 && B < 100 && V - 100 >= B)
        return j.decide(call, "Have the highest card in flop hand paired");
    if (V > 100 && B < 100) return j.decide(0, "This pair probably won't win");
    if (j.loose && V > 12 && fiveBig > call) return j.decideSilently(call);
    if (j.flushDraw()) return j.decide(call, "Might hit the flush");
    if (j.straightDraw()) return j.decide(call, "Might hit the straight");
    return j.decide(0, "Not so good");
}

Decision facingRiver(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V, B = j.B, H = j.H;
    const float call = j.call, fiveBig = 5 * j.bB;
    // Stands before the comparison with the board, so the seat raises even when the board alone
    // makes the hand.
    if (V >= 700) return j.decide(2 * call + j.pot, "Got a lock");
    if (B >= V) return j.decide(0, "No help from the hold cards");
    if (j.boardStraight() && V < 400) return j.decide(0, "Somebody has the straight");
    if (j.boardFlush() && V < 500) return j.decide(0, "Somebody will have the flush");
    if (V > 300 && B < 300 && j.raisedOver()) return j.decide(call, "Best not raise");
    if (V > 300 && B < 300) return j.decide(call + j.pot, "Great hand");
    // Spelled as the table has always said it.
    if (V > 200 && B < 100 && j.raisedOver()) return j.decide(call, "Respect the rasing hand");
    if (V > 200 && B < 100 && H < 100 && in.boardStraightDraw == 0 && in.boardFlushDraw == 0)
        return j.decide(call + fiveBig, "Pretty nice hand");
    if (V > 200 && B < 100 && B < H) return j.decide(call + fiveBig, "Pretty good hand");
    if (V > 200 && B < 100) return j.decideSilently(call);
    // With a big bet of 5, a call of 30 folds a pair of tens at 110, while jacks or better go on
    // to the next lines.
    if (fiveBig < call && V < 111) return j.decide(0, "Need a little more than this");
    if (V > 111 && fiveBig > call) return j.decide(call, "This hand might win");
    if (V > 100 && in.raiseCount == 0 && fiveBig > call)
        return j.decide(call, "Slim chance this hand may win");
    // A bluff that raises by the pot; it takes a loose seat, a coin of 1 and a style roll of 1
    // together.
    if (j.loose && j.coin() && j.draws.styleRoll == 1) return j.decideSilently(call + j.pot);
    return j.decide(0, "This hand won't win");
}

}  // namespace

// The number of draws varies: a coin of 0 takes one from 15, and a medium or loose seat then takes
// its own and overwrites it. A tight seat whose coin is not 0 keeps the roll passed in. Changing
// the order or skipping a draw that gets overwritten would shift the random numbers that follow.
DecisionDraws drawDecision(PlayingStyle style, std::int16_t previousRoll, support::Chance& chance) {
    chance.reseed();
    DecisionDraws d;
    d.coin = static_cast<std::int16_t>(chance.random(2));
    d.styleRoll = previousRoll;
    if (d.coin == 0) d.styleRoll = static_cast<std::int16_t>(chance.random(15));
    if (style == PlayingStyle::Medium) d.styleRoll = static_cast<std::int16_t>(chance.random(10));
    if (style == PlayingStyle::Loose) d.styleRoll = static_cast<std::int16_t>(chance.random(5));
    return d;
}

// A seat with less than two pair checks to a standing last raiser before the rules of the round
// are read; -1 means there is none.
Decision openingDecision(const DecisionInputs& in, const DecisionDraws& draws) {
    Judge j(in, draws);
    // The raiser of an earlier round still leads, for as long as it stays in.
    if (in.lastRaiser != -1 && in.actingSeat != in.lastRaiser && j.V < 200)
        return j.decide(0, "Check to the raiser");
    // Round 1 is the betting on the hole cards, and 4, 5 and 6 are the flop, the turn and the
    // river. Another round gives the default decision.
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

// The player's hand is valued through a callback, which runs only if the seat gets to look. After
// that, seats other than 0 pay a small call before the river without judging their cards: 5 or
// less, or up to 20 when the ante is 10. A call of 15 is thus paid at an ante of 10 but judged at
// an ante of 5.
Decision facingBetDecision(const DecisionInputs& in, const DecisionDraws& draws,
                           const std::function<std::int16_t()>& valuePlayersHand) {
    Judge j(in, draws);
    if (looksAtPlayersCards(in)) return byPlayersCards(j, valuePlayersHand());
    // The player's advice never calls for the price alone.
    if (in.cardRound < 6 && in.actingSeat != 0 &&
        (in.toCall <= 5 || (in.toCall <= 20 && in.ante == 10)))
        return j.decideSilently(j.call);
    // Goes first because the pre-flop rules weigh the call against the big bet themselves, after
    // the better starting hands have had their say.
    if (in.cardRound == 1) return facingPreFlop(j);
    // Below one big bet the call is paid whatever the cards, so the rules after this see calls of
    // at least that much. This holds for seat 0 too.
    if (in.cardRound >= 4 && in.cardRound <= 6 && j.bB > j.call)
        return j.decide(j.call, "Cheap enough for a peek");
    switch (in.cardRound) {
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

}  // namespace text::holdem
