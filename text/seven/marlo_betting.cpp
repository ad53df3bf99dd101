// The seven-card table's side of the betting: the player's prompt, the words between streets,
// and the judgement of a seat on its cards so far and on what the others show.
#include <algorithm>
#include <cmath>

#include "text/seven/marlo.h"

namespace text::seven {
namespace {

// Turns the table's state into a betting decision and supplies the words around it.
// evaluateCurrentHand and scoreShowingHands leave their results in the own fields and bestShowing,
// decisionInputs gathers these with the stakes and the pot, and the two decision methods pass them
// with random draws to the rules and store the bet. Both scorings must therefore be up to date
// before a decision. The player's seat is judged in the Tight style, the others by their stored
// code.
PlayingStyle styleOf(int seat, std::int16_t code) {
    return seat == main::HumanSeat ? PlayingStyle::Tight : static_cast<PlayingStyle>(code);
}

}  // namespace

// A name ending in "'s" takes "Bet", as in "Your Pair K 's Bet, ".
std::string Marlo::openingPrompt() const {
    const std::string& name = showingName[main::HumanSeat];
    return std::string(20, ' ') + "Your " + name + (name.ends_with("'s") ? " Bet, " : " Bets, ") +
           block.seatName[main::HumanSeat];
}

// lastAmount is set on both paths. roundOver is used up here, and street 6 gets no message because
// no card follows it.
void Marlo::endBettingRound() {
    lastAmount = static_cast<std::int32_t>(std::nearbyint(betAmount));
    if (roundOver == 1) {
        clearSeatRemarks();
        roundOver = 0;
        if (street == 5)
            messageLine(remarkDraw >= 5 ? "Down and dirty" : "Last card");
        else if (street >= 2 && street <= 4)
            messageLine("Pot's right, cards coming");
        return;
    }
    labelOpeningAction();
}

// The results are copied out because scoring another seat overwrites the shared draw flags and
// sorted suits.
void Marlo::evaluateCurrentHand() {
    const auto s = static_cast<std::size_t>(actingSeat);
    seatIndex = actingSeat;
    evaluateCards(actingSeat);
    ownValue = scoring.showingValue[s];
    ownStraightDraw = scoring.straightDraw;
    ownFlushDraw = scoring.flushDraw;
    ownSuit = scoring.sortSuit[0];
}

// The acting seat counts too. Afterwards the showingValue entries of the seats still in cover up
// cards only, which is why decisionInputs takes ownValue instead.
void Marlo::scoreShowingHands() {
    bestShowing = 0;
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        if (block.seatFolded[s] != 0) continue;
        scoreShowingOf(static_cast<int>(s));
        bestShowing = std::max(bestShowing, scoring.showingValue[s]);
    }
}

DecisionInputs Marlo::decisionInputs() const {
    const auto me = static_cast<std::size_t>(actingSeat);
    DecisionInputs in;
    in.actingSeat = actingSeat;
    in.street = street;
    in.ownValue = ownValue;
    in.ownStraightDraw = ownStraightDraw;
    in.ownFlushDraw = ownFlushDraw;
    in.ownSuit = ownSuit;
    in.bestShowing = bestShowing;
    in.highSeat = highSeat;
    in.lastRaiser = lastRaiser;
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.flushShowing = flushShowing;
    in.seatFolded = block.seatFolded;
    in.seatName = block.seatName;
    in.seatStyle = styleOf(actingSeat, block.seatStyle[me]);
    in.seatMoney = block.seatMoney[me];
    in.pot = block.pot;
    in.foldedCount = block.foldedCount;
    in.peekSeat = block.peekSeat;
    in.ante = block.ante;
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.tableLimit = block.tableLimit;
    return in;
}

void Marlo::openingDecision() {
    const DecisionInputs in = decisionInputs();
    const JudgementDraws draws = ega::stud::drawJudgement(in.seatStyle, chance);
    remarkDraw = static_cast<std::int16_t>(draws.coin);
    // The seven:: prefix is needed, as the plain name would find this member. Without a reason in
    // the decision, the earlier adviceReason stays.
    const Decision decision = seven::openingDecision(in, draws);
    betAmount = decision.betAmount;
    if (decision.reason) adviceReason = *decision.reason;
}

void Marlo::facingBetDecision() {
    const DecisionInputs in = decisionInputs();
    const JudgementDraws draws = ega::stud::drawJudgement(in.seatStyle, chance);
    remarkDraw = static_cast<std::int16_t>(draws.coin);
    // Passed as a function, so the player's hand is scored only if the rules ask for it.
    const Decision decision = seven::facingBetDecision(in, draws, [&] {
        // Apart, so that the deciding seat's arrays stay as its own evaluation left them.
        seven::Scoring scratch;
        seven::evaluateCurrentHand(scratch, main::HumanSeat, seatCards[main::HumanSeat], street,
                                   factsOf(main::HumanSeat));
        return scratch.showingValue[main::HumanSeat];
    });
    betAmount = decision.betAmount;
    if (decision.reason) adviceReason = *decision.reason;
}

}  // namespace text::seven
