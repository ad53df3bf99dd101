/*
 * Decides what a computer seat bets when it may open and when it faces a bet, with a spoken or
 * printed reason for many of the choices. One coin and one bluff number are drawn per decision and
 * placed in a Judge with the inputs; a ladder of tests for the card round then runs, and the first
 * match returns. Order therefore matters, as later tests rely on what earlier ones ruled out. An
 * amount of 0 means check when opening and fold when facing a bet, where other amounts include the
 * call. The last function words the result as advice.
 */
#include "ega/stud/decisions.h"

#include "ega/stud/rank_words.h"

namespace ega::stud {
namespace {

using support::Chance;

// One decision in the making: the inputs under short names, and the result so far.
struct Judge : Judgement {
    // Refers to the caller's inputs, so a Judge must not outlive them.
    const DecisionInputs& in;
    // Own hand, own up cards and the best hand showing, on one scale. Below 100 the value is the
    // high card, ace 14; a pair is 100 plus its rank, so kings are 113 and aces 114. Better kinds
    // of hand start at higher hundreds, so a gap of 100 is one step up in kind.
    int V, S, B;
    float sb, bb, call, pot, P;
    bool tight, medium, loose;

    Judge(const DecisionInputs& inputs, const JudgementDraws& draws)
        : Judgement(draws),
          in(inputs),
          V(inputs.ownValue),
          S(inputs.ownShowing),
          B(inputs.bestShowing),
          sb(inputs.smallBet),
          bb(inputs.bigBet),
          call(inputs.toCall),
          pot(inputs.pot),
          P(inputs.betAmount),
          tight(inputs.seatStyle == PlayingStyle::Tight),
          medium(inputs.seatStyle == PlayingStyle::Medium),
          loose(inputs.seatStyle == PlayingStyle::Loose) {
        // Both carry over unless a ladder sets them, so a decision that returns early hands back
        // the amount and the laid-back seat it was given.
        out.betAmount = inputs.betAmount;
        out.laidBack = inputs.laidBack;
    }

    // A lastRaiser of -1 means that nobody has raised; a seat does not count its own raise.
    bool otherRaiser() const { return in.lastRaiser != -1 && in.lastRaiser != in.actingSeat; }
    bool ownFlag() const { return in.ownStraightFlag == 1 || in.ownFlushFlag == 1; }
    bool showFlag() const { return in.showStraightFlag == 1 || in.showFlushFlag == 1; }
    bool tableFlag() const { return in.tableStraightFlag == 1 || in.tableFlushFlag == 1; }
    std::string name() const { return in.bettorName; }

    // Against a pair showing: too few own cards above its rank leaves little to pair into.
    bool fewCardsAbovePair() const {
        // Counts the hole card and up cards that outrank the pair. Against tens (110) in round 2,
        // a king, jack and four give 2 above out of 3 cards: too few for a tight seat, which wants
        // all of them above, but enough for the others, which allow one miss.
        int above = 0;
        for (int i = 0; i <= in.cardRound && i < 6; ++i)
            if (in.ownRanks[static_cast<std::size_t>(i)] > B - 100) ++above;
        int cards = in.cardRound + 1;
        return (tight && above < cards) || above < cards - 1;
    }
};

Decision openingRound1(Judge& j) {
    const int V = j.V;
    // The coin softens the limit: a tight seat with ten high or less checks on one side of it and
    // bets on the other.
    if (V < 11 && j.tight && j.coin()) return j.decide(0, "Too little there");
    if (V < 8 && j.medium && j.coin()) return j.decide(0, "Too little there");
    if (V > 13 && j.bluff(1)) {
        // Remembers the seat that checked a strong hand. openingDecision reads this on a later
        // turn and lets the seat bet, provided nothing showing matches its hand and the last round
        // has not come.
        j.out.laidBack = j.in.actingSeat;
        return j.decide(0, "Lay back");
    }
    return j.decide(j.bb, "Came to play");
}

Decision openingRound2(Judge& j) {
    const int V = j.V;
    const float bb = j.bb, sb = j.sb;
    if (j.S >= 100) return j.decide(2 * bb, "Protect the exposed pair");
    // A pair of aces or anything better; pairs up to kings fall to the next line.
    if (V >= 114) return j.decide(j.pot, "Great hand, so far");
    if (V > 100) return j.decide(bb, "Pair usually will win");
    // A tight seat whose coin is set drops to the V > 7 test and still bets the small bet there,
    // so the coin changes the reason and not the amount.
    if (V > 13 && j.tight && !j.coin()) return j.decide(sb, "Might win, could pair");
    if (V > 13 && j.medium) return j.decide(j.coin() ? bb : sb, "Might win, could pair");
    if (V > 13 && j.loose) return j.decide(bb, "Might win, could pair");
    if (V > 7) return j.decide((j.medium && j.coin()) || j.loose ? bb : sb, "Oh well, it's high");
    if (!j.coin()) return j.decide(0, "Not worth betting");
    return j.decide(sb, "Can't believe that's high");
}

Decision openingRound3(Judge& j) {
    const int V = j.V;
    const float bb = j.bb;
    // A loose seat bets the larger amounts below without needing the coin.
    const bool loud = j.loose || j.coin();
    if (V > 200)
        return j.decide(!j.coin() && j.S < 300 ? 2 * bb : 5 * bb, "Nobody's likely to beat this");
    if (j.S > 100 && j.bluff(1)) return j.decide(5 * bb, "Make 'em pay to chase");
    if (V > 111)
        return j.decide(loud ? 5 * bb : 2 * bb, V == 114 ? "A winner" : "Good chance of winning");
    // Stands after the V > 111 test, so only pairs up to jacks check to another raiser; queens and
    // better have already bet.
    if (V > 100 && j.otherRaiser()) return j.decide(0, "Check to raiser");
    if (V > 100) return j.decide(loud ? j.pot : 2 * bb, "Pair should win");
    if (V > 12) {
        // The coin picks the smaller amount here: tight bets one big bet or two, loose two or
        // five, and medium stays at two.
        float amount = j.tight    ? (j.coin() ? bb : 2 * bb)
                       : j.medium ? 2 * bb
                                  : (j.coin() ? 2 * bb : 5 * bb);
        return j.decide(amount, "Good high card, might pair");
    }
    // A weak hand may still bet, without giving a reason, but not into another seat's raise.
    if (j.coin() && !j.otherRaiser()) return j.decideSilently(bb);
    return j.decide(0, "Not worth betting");
}

Decision openingRound4(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V, B = j.B, S = j.S, O = in.bestOtherShowing;
    const float bb = j.bb;
    // One hidden card can at best pair a hand that shows no pair, as long as no straight or flush
    // is possible. If the best other hand shows a king (13), its limit is kings, 113, so the test
    // asks for 114 or more.
    if (V > O + 100 && O < 100 && !j.tableFlag()) return j.decide(j.pot, "Looks like a lock to me");
    if (B > 300 && V < 200) return j.decide(0, "Can't fight city hall");
    // Beaten on the table, but by less than one step in kind. The seat either bluffs or checks,
    // and in each case returns here.
    if (B > V && B < V + 100) {
        if (j.tight && j.bluff(1)) return j.decideSilently(2 * bb);
        if (j.bluff(1)) return j.decide(5 * bb, "Make 'em sweat");
        if (j.bluff(0) && !j.coin()) return j.decide(j.pot, "Find out what they are made of");
        return j.decide(0, "Forget it");
    }
    // The strong hand is checked only while its up cards do not give it away and fewer than three
    // seats have folded, so that someone is left to bet into it.
    if (V > 300 && B <= V) {
        if (j.bluff(1) && S < 300 && in.foldedCount < 3) return j.decide(0, "Sucker 'em in");
        return j.decide(j.pot, "Got the world by the tail");
    }
    if (V > 200) {
        // Here the raiser must be one of seats 1 to 4, so a raise by seat 0, the human player,
        // does not hold the seat back.
        if (in.lastRaiser >= 1 && in.lastRaiser <= 4 && B + 100 > V)
            return j.decide(0, "Respect the raising hand");
        return j.decide(5 * bb, "Take this to the bank");
    }
    // Two pair and better have returned above, so the other seats can already see the pair; the
    // amounts stay small for that reason.
    if (S > 100) {
        if (j.bluff(0)) return j.decide(2 * bb, "Beats every thing in sight");
        if (j.coin()) return j.decide(bb, "Don't walk into an ambush");
        return j.decide(0, "If they can beat 'em, let 'em bet");
    }
    // From here a pair is hidden, at least in part, by the hole card. Queens or better bet more
    // than the smaller pairs below.
    if (V > 111) {
        if (j.otherRaiser()) return j.decide(0, "Respect the raising hand");
        if (j.bluff(0)) return j.decide(bb, "Lay back and fool 'em");
        return j.decide(j.tight ? 2 * bb : 5 * bb, "Big pair looks good");
    }
    if (V > 100) {
        if (j.otherRaiser()) return j.decide(0, "Respect the raising hand");
        return j.decide(j.tight ? bb : j.medium ? 2 * bb : 5 * bb, "Little pair isn't bad");
    }
    // No pair, but the up cards suggest a straight or flush, which makes a large bet believable.
    if (j.showFlag() && j.bluff(1)) return j.decide(j.call + j.pot, "Convince 'em it's there");
    if (V > 12) {
        if (j.otherRaiser()) return j.decide(0, "Respect the raising hand");
        if (j.bluff(1)) return j.decide(10 * bb, "Make 'em think it's paired");
        return j.decide(2 * bb, "No pair showing, could win");
    }
    if (j.coin() && !j.otherRaiser()) {
        if (j.showFlag()) return j.decide(2 * bb, "Convince 'em it's there");
        return j.decideSilently(2 * bb);
    }
    return j.decide(0, "They won't believe a bluff");
}

// Picks out what the look at the human's cards needs. lastRound is passed as a value because the
// tests count back from it instead of naming round 4.
PlayersHandLook lookOf(const DecisionInputs& in) {
    return {.actingSeat = in.actingSeat,
            .cardRound = in.cardRound,
            .lastRound = 4,
            .ownValue = in.ownValue,
            .bestShowing = in.bestShowing,
            .toCall = in.toCall,
            .pot = in.pot,
            .openerSeat = in.openerSeat,
            .lastRaiser = in.lastRaiser,
            .peekSeat = in.peekSeat,
            .humanBluffed = in.humanBluffed,
            .humanFolded = in.humanFolded};
}

// Scores the human's cards, hole card included, as a hand that is still in play and not won by
// folding. The result goes into out together with peekFlag, so the caller can tell how the
// decision was reached; no reason is said aloud.
Decision byPlayersHand(Judge& j, const PlayersHandLook& look) {
    HandState state;
    state.seatFolded = 0;
    state.winnerByFold = -1;
    state.cardRound = j.in.cardRound;
    Scoring human = evaluateCurrentHand(j.in.humanCards, state);
    j.out.peekFlag = 1;
    j.out.humanValue = human.seatValue;
    j.out.humanLabel = std::string(human.seatLabel);
    return j.decideSilently(amountByPlayersHand(look, human.seatValue));
}

Decision facingRound1(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V;
    // The bettor's up card alone beats this seat's whole hand, and there has been a raise as well.
    if (in.bettorShowing > V && in.raiseCount > 0)
        return j.decide(0, j.name() + " is wired, get out");
    if (V > 110 && j.bluff(1)) return j.decide(5 * j.bb + j.call, "Sock it to him");
    // Taken when nothing showing is better and nobody has raised; the minimum values below
    // therefore apply to seats that are behind or facing a raise.
    if (j.B <= V && in.raiseCount == 0)
        return j.decide(j.call, V > 100 ? "Don't get excited" : "Hang in there");
    if (j.tight && V < 8) return j.decide(0, "Not enough to stay in");
    if (j.medium && V < 6) return j.decide(0, "No future in that trash");
    // Spelled for the speech program's ear.
    return j.decide(j.call, in.speechOn == 1 ? "By another card" : "Buy another card");
}

Decision facingRound2(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V, B = j.B;
    if (V < 100 && j.P > 2 * j.bb && j.coin())
        return j.decide(0, j.name() + " is sure proud of something");
    if (V < 100 && B > 100 && j.fewCardsAbovePair()) return j.decide(0, "Not much chance");
    // Folds when even pairing the high card would fall short. Against a pair of tens (110) a nine
    // gives 109 and folds, while a ten gives 110 and stays.
    if (B > 100 && V + 100 < B) return j.decide(0, "Odds are too bad");
    // The raise is ten big bets on top of the call, since the returned amount covers both.
    if (V >= 114) return j.decide(10 * j.bb + j.call, "Looks like a lock to me");
    if (B <= V && in.raiseCount == 0) return j.decide(j.call, "Just sit tight");
    if (V + 100 >= B)
        return j.decide(j.call,
                        j.coin() ? "Stay in, not beat yet" : "Still might beat " + j.name());
    if ((j.tight && V < 11) || (j.medium && V < 9)) return j.decide(0, "Get out now");
    return j.decide(j.call, "Still have a chance");
}

Decision facingRound3(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V, B = j.B;
    const float bb = j.bb, call = j.call;
    // King high or less with no straight or flush to draw to; the coin decides whether it stays.
    if (V < 14 && !j.ownFlag() && j.coin()) return j.decide(0, "Not much to stay on");
    if (V < 100 && j.P > 1000) return j.decide(0, j.name() + " is sure proud of something");
    // A possible straight or flush keeps the seat in, because the card count looks at pairing
    // alone.
    if (V < 100 && B > 100 && !j.ownFlag() && j.fewCardsAbovePair())
        return j.decide(0, "Not much chance");
    if (V > B + 100) return j.decide(j.coin() ? 5 * bb + call : call, "Got 'em beat so far");
    if (V > 200 && !j.otherRaiser()) return j.decide(5 * bb + call, "Probably best hand");
    if (in.toCall > 2 * bb && V < 100 && !j.ownFlag() && B < 100 && j.coin())
        return j.decide(0, j.name() + " is sure proud of something");
    // Seats drawing to a straight or flush pass this test and are dealt with further down.
    if (V + 100 < B && !j.ownFlag()) return j.decide(0, "This trash won't win");
    if (in.toCall > 2 * bb && V < 11) return j.decide(0, "This trash won't win");
    if (B <= V && in.raiseCount == 0)
        return j.decide(call, V > 100 ? "Be cautious" : "Not beat yet");
    if (V + 100 >= B && in.raiseCount == 0) return j.decide(call, "There's still hope");
    // With more than one raise the hand is ahead on the table, yet the seat mostly calls; the
    // raise is left to medium and loose seats whose bluff number comes up.
    if (B <= V && in.raiseCount > 1) {
        if (j.coin()) return j.decide(call, "Raiser has something good");
        if (j.bluff(2) && !j.tight) return j.decide(5 * bb + call, "Make 'em sweat");
        return j.decide(call, "Don't be too aggressive");
    }
    // The limits on raises and price belong to the flush alone: a possible straight calls at any
    // price. With both flags set the reason names the flush.
    if (in.ownStraightFlag == 1 || (in.ownFlushFlag == 1 && in.raiseCount == 0 && in.toCall < 1000))
        return j.decide(call, in.ownFlushFlag == 1 ? "Go for the flush" : "Go for the straight");
    // Seats this far behind without a draw folded earlier, so this catches flush draws that faced
    // a raise or a call of 1000 or more.
    if (V + 100 < B) return j.decide(0, "No way to win");
    return j.decide(call, "Another card coming");
}

Decision facingRound4(Judge& j) {
    const DecisionInputs& in = j.in;
    const int V = j.V, B = j.B, Bt = in.bettorShowing;
    const float bb = j.bb, call = j.call, pot = j.pot;
    // The hand stands a full step above what the bettor shows, and no straight or flush is
    // possible on the table.
    if (V >= Bt + 100 && !j.tableFlag()) return j.decide(call + pot, "Got a lock");
    // Raises by the pot until two raises have been made and only calls after that, so two strong
    // hands do not raise each other endlessly.
    if (V > 400) return j.decide(in.raiseCount < 2 ? call + pot : call, "Go all the way");
    if (j.showFlag() && in.lastRaiser == -1) {
        if (j.bluff(1)) return j.decide(10 * bb + call, "Try a bluff");
        if (j.bluff(0)) return j.decide(0, "Don't even think it");
    }
    if (B > V) {
        // No card is left to come, so a hand beaten on the table folds unless it can bluff. That
        // needs a best showing less than 100 above the seat's own up cards, no raise so far, and
        // money for the whole ten big bets plus the call.
        if (in.littleBluff && B < j.S + 100 && j.coin() && j.bluff(1) && in.raiseCount == 0 &&
            in.seatMoney >= 10 * bb + call)
            return j.decide(10 * bb + call, "Try a little bluff");
        return j.decide(0, j.coin() ? "Beat showing" : "Can't win now");
    }
    // Past the B > V block the seat at least equals everything showing; what remains in doubt is
    // the raiser's hole card.
    if (j.otherRaiser()) {
        if (V < 111 && in.toCall > 2 * bb) return j.decide(0, "Odds too long");
        if (V < 111 && !j.coin()) return j.decide(0, "Time to get out");
        return j.decide(call, "Might be a bluff");
    }
    if (B == V && B < 100) {
        // Equal high cards go to the second card, then the third: 10 and 7 against 10 and 5 calls.
        // A full tie folds, as both comparisons are strict.
        bool higherKicker = in.bettorSecond < in.ownSecond ||
                            (in.bettorSecond == in.ownSecond && in.bettorThird < in.ownThird);
        if (higherKicker) return j.decide(call, "Stay on a wing and a prayer");
        return j.decide(0, "Not a prayer");
    }
    if (V > 300 && B < V) return j.decide(5 * bb + call, "Got 'em all beat");
    if (V > 200 && V < 300 && in.raiseCount > 1) return j.decide(call, "Better respect the raise");
    if (V > 200 && in.raiseCount > 1) return j.decide(call, "Watch out for raiser");
    // One side of the coin raises five big bets; on the other, a loose seat raises ten and the
    // rest read on.
    if (V > 200 && j.coin()) return j.decide(5 * bb + call, "Build a good pot");
    if (V > 200 && j.loose) return j.decide(10 * bb + call, "Build a good pot");
    if (B < V && V > 113 && in.raiseCount == 0 && j.coin())
        return j.decide(5 * bb + call, "Make that pair pay");
    if (V > 100 && Bt < 100 && V > Bt + 100) {
        if (!j.tableFlag()) return j.decide(call + pot, "Got a lock");
        if (j.coin()) return j.decide(0, "Probably beat");
        return j.decide(call, "Could be a bluff");
    }
    if (B <= V && in.raiseCount > 0) {
        if (j.bluff(1)) return j.decide(10 * bb + call, "Think it's a bluff");
        if (j.coin()) return j.decide(0, "I believe " + j.name() + " has it");
        return j.decide(call, "May be more than meets the eye");
    }
    if (V + 100 >= B && in.raiseCount == 0 && j.P < 1000) return j.decide(call, "Keep 'em honest");
    if (V > 100 && B < V) {
        if ((in.raiseCount == 0 && j.bluff(1)) || (in.raiseCount == 1 && j.bluff(3)))
            return j.decide(5 * bb + call, "Beats everything in sight");
        if (in.raiseCount == 2) return j.decide(call, j.name() + " is sure proud of something");
    }
    if (in.toCall > 5 * bb && V < 100 && B < 100) {
        if (j.coin()) return j.decide(call, "Beats everything in sight");
        return j.decide(0, j.name() + " is too proud");
    }
    return j.decide(call, "Might as well see it");
}

}  // namespace

// Reseeds, then draws the coin and then the bluff number; changing that order would change the
// decisions a given seed leads to. The range sets how often one particular bluff number turns up:
// once in 15 for tight, 10 for medium and 5 for loose.
JudgementDraws drawJudgement(PlayingStyle style, Chance& chance) {
    chance.reseed();
    JudgementDraws d;
    d.coin = chance.random(2);
    d.bluffDraw = chance.random(style == PlayingStyle::Tight    ? 15
                                : style == PlayingStyle::Medium ? 10
                                                                : 5);
    return d;
}

// Lets a computer seat look at the human's cards when the human, still in, opened or raised last
// and the call is at least 500. The chosen seat looks with less than 200; after a human bluff any
// computer seat may, with less than 300.
bool looksAtPlayersHand(const PlayersHandLook& look) {
    const int V = look.ownValue;
    bool chosen = look.actingSeat == look.peekSeat && V < 200;
    bool afterSteal = look.humanBluffed == 1 && V < 300;
    return look.actingSeat >= 1 && look.actingSeat <= 4 && (chosen || afterSteal) &&
           look.humanFolded == 0 && (look.openerSeat == 0 || look.lastRaiser == 0) &&
           look.toCall >= 500;
}

float amountByPlayersHand(const PlayersHandLook& look, std::int16_t humanValue) {
    const int V = look.ownValue, H = humanValue, B = look.bestShowing;
    const auto call = static_cast<float>(look.toCall);
    // Raises by the pot when the human is at least one step behind and nothing showing is better.
    if (H + 100 <= V && B <= V) return call + look.pot;
    // With no card to come the higher hand decides, and a tie folds.
    if (look.cardRound == look.lastRound) return H < V ? call : 0;
    if (look.cardRound == look.lastRound - 1 && V + 100 < B) return 0;
    // With cards to come the seat calls if pairing its high card would beat the human: a queen
    // high (12) calls against jacks (111) but folds against kings (113).
    return V + 100 > H ? call : 0;
}

Decision openingDecision(const DecisionInputs& inputs, Chance& chance) {
    return openingDecision(inputs, drawJudgement(inputs.seatStyle, chance));
}

// Takes the draws from the caller, so a decision can be repeated with the same luck. A round
// outside 1..4 returns the incoming amount unchanged.
Decision openingDecision(const DecisionInputs& inputs, const JudgementDraws& draws) {
    Judge j(inputs, draws);
    if (inputs.cardRound < 1 || inputs.cardRound > 4) return j.out;
    // The opener is exempt, so another seat that sees a better hand on the table checks, apart
    // from one small bluff bet before the last round.
    if (j.B > j.V && inputs.actingSeat != inputs.openerSeat) {
        if (j.bluff(1) && inputs.cardRound < 4) return j.decide(j.sb, "Bet into him one time");
        return j.decide(0, "Usually don't bet into a better hand");
    }
    // Runs before the round ladders, so a seat that laid back earlier now bets whatever its ladder
    // would have said.
    if (inputs.laidBack == inputs.actingSeat && inputs.cardRound < 4 && j.B < j.V)
        return j.decide(j.bb, "Play snake in the grass");
    switch (inputs.cardRound) {
        case 1:
            return openingRound1(j);
        case 2:
            return openingRound2(j);
        case 3:
            return openingRound3(j);
        default:
            return openingRound4(j);
    }
}

Decision facingBetDecision(const DecisionInputs& inputs, Chance& chance) {
    // Drawn before the shortcuts below, so a decision uses the same number of draws whichever way
    // it ends.
    const JudgementDraws draws = drawJudgement(inputs.seatStyle, chance);
    Judge j(inputs, draws);
    if (inputs.cardRound < 1 || inputs.cardRound > 4) return j.out;
    const int V = j.V;
    // Short of two big bets and asked for more than one, the seat waits for at least a pair.
    if (inputs.seatMoney < 2 * j.bb && inputs.toCall > j.bb && V < 100)
        return j.decide(0, "Low on funds, wait for a pair");
    if (PlayersHandLook look = lookOf(inputs); looksAtPlayersHand(look))
        return byPlayersHand(j, look);
    // A call of 10 or less is met without comment by an ace high or a pair in the first two
    // rounds, which skips the ladder and its folds.
    if (inputs.actingSeat >= 1 && inputs.actingSeat <= 4 && inputs.toCall <= 10 && V > 13 &&
        V < 200 && inputs.cardRound < 3)
        return j.decideSilently(j.call);
    return facingRoundDecision(inputs, draws);
}

// Expects the round to be checked already: anything other than 1 to 3 runs the round 4 ladder.
Decision facingRoundDecision(const DecisionInputs& inputs, const JudgementDraws& draws) {
    Judge j(inputs, draws);
    switch (inputs.cardRound) {
        case 1:
            return facingRound1(j);
        case 2:
            return facingRound2(j);
        case 3:
            return facingRound3(j);
        default:
            return facingRound4(j);
    }
}

// Returns the hand, the reason and the advice in that order, with an empty string where no reason
// was given.
std::array<std::string, 3> zadiAdviceLines(int turnKind, std::string_view seatLabel,
                                           const std::optional<std::string>& reason,
                                           float betAmount, std::int32_t toCall,
                                           std::int16_t speechOn,
                                           const std::function<std::string(float)>& moneyText,
                                           bool niner) {
    // Stays empty when a bet is faced and the amount lies between 0 and the call, as none of the
    // branches fits.
    std::string advice;
    if (turnKind == 1) {
        advice = betAmount == 0 ? "Check" : "Bet " + moneyText(betAmount);
    } else if (betAmount == 0) {
        advice = "Fold 'em";
    } else if (betAmount == toCall) {
        advice = "Call the " + moneyText(toCall);
    } else if (betAmount > toCall) {
        // The amount includes the call, so the call is taken off: 700 against a call of 200 reads
        // as a raise of 500.
        advice = "Raise " + moneyText(betAmount - toCall);
    }
    std::string hand{seatLabel};
    // Only the hand label gets its rank words here; the reason and the advice go out as they are.
    if (speechOn == 1) hand = cardRankWord(hand, niner);
    return {hand, reason.value_or(""), advice};
}

}  // namespace ega::stud
