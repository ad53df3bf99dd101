// What the draw table's card sense leaves for the module: a seat's evaluation and its discards
// in the per-seat arrays, and the betting decisions with the chance drawn in their order.
#include "text/draw/draw.h"

namespace text::draw {
namespace {

// The human seat counts as Tight whatever its stored code, so standsPatAsBluff, which asks for
// Loose, cannot hold for the player.
PlayingStyle styleOf(int seat, std::int16_t code) {
    return seat == main::HumanSeat ? PlayingStyle::Tight : static_cast<PlayingStyle>(code);
}

}  // namespace

// The work arrays, seatIndex and both flags are single values for the whole table: after this call
// they describe this seat, until another seat is evaluated.
void Draw::evaluateSeat(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    seatIndex = static_cast<std::int16_t>(seat);
    const DrawEvaluation e = evaluateHand(seatCards[s], drawStarted != 0);
    showingValue[s] = e.value;
    showingName[s] = e.name;
    sortedUpCards[s] = e.cards;
    workCards = e.cards;
    workValues = e.values;
    straightFlag = e.straightFlag;
    flushFlag = e.flushFlag;
}

void Draw::chooseSeatDiscards(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    // This draw is tested against the value of the seat's previous evaluation, as chooseDiscards
    // has not run yet. With a draw of 1, a loose seat stands pat on 10 but not on 11.
    remarkDraw = static_cast<std::int16_t>(chance.random(25));
    if (standsPatAsBluff(remarkDraw, styleOf(seat, block.seatStyle[s]), showingValue[s])) {
        drawCount[s] = 0;
        patHandSeen = 1;
        patBluffer = static_cast<std::int16_t>(seat);
        // The cards stay as they stand, and so does the advice.
        for (std::size_t k = 0; k < 5; ++k)
            sortedUpCards[s][k] = seatCards[s][k];
        return;
    }
    remarkDraw = static_cast<std::int16_t>(chance.random(2));
    const DiscardChoice choice = chooseDiscards(seatCards[s], drawStarted != 0, remarkDraw);
    showingValue[s] = choice.evaluation.value;
    showingName[s] = choice.evaluation.name;
    straightFlag = choice.evaluation.straightFlag;
    flushFlag = choice.evaluation.flushFlag;
    // The row has one place more than the five kept cards; clearing it first leaves that last
    // place empty for the tie-break.
    sortedUpCards[s] = {};
    for (std::size_t k = 0; k < 5; ++k)
        sortedUpCards[s][k] = choice.kept[k];
    drawCount[s] = choice.drawCount;
    adviceAction = choice.adviceAction;
}

DrawDecisionInputs Draw::decisionInputs() const {
    const auto me = static_cast<std::size_t>(actingSeat);
    DrawDecisionInputs in;
    in.seat = actingSeat;
    in.value = showingValue[me];
    // Both flags belong to the seat evaluated last, so they match the value above when that was
    // the acting seat.
    in.straightFlag = straightFlag;
    in.flushFlag = flushFlag;
    in.drawStarted = drawStarted != 0;
    in.patBluffer = patBluffer;
    in.patHandSeen = patHandSeen != 0;
    in.style = styleOf(actingSeat, block.seatStyle[me]);
    in.seatMoney = block.seatMoney[me];
    in.pot = block.pot;
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.peekSeat = block.peekSeat;
    in.highSeat = highSeat;
    in.lastRaiser = lastRaiser;
    in.lastBettor = lastBettor;
    // This index is used without a test, so lastBettor must be a valid seat number even before a
    // bet is made.
    in.lastBettorName = block.seatName[static_cast<std::size_t>(lastBettor)];
    in.humanFolded = block.seatFolded[main::HumanSeat] != 0;
    in.previousBet = betAmount;
    return in;
}

void Draw::openingDecision() {
    const DrawDecisionInputs in = decisionInputs();
    chance.reseed();
    const int styleRoll = chance.random(styleRollRange(in.style));
    // The qualifier reaches the free function; the bare name would find this member instead. A
    // decision without a reason leaves the earlier adviceReason standing.
    const DrawDecision decision = draw::openingDecision(in, styleRoll);
    betAmount = decision.betAmount;
    if (decision.reason) adviceReason = *decision.reason;
}

void Draw::facingBetDecision() {
    const DrawDecisionInputs in = decisionInputs();
    chance.reseed();
    remarkDraw = static_cast<std::int16_t>(chance.random(2));
    // A pot bluff takes roll 0 and draws no number here. The coin above comes first either way, so
    // swapping the two would change both results for the same seed.
    const int styleRoll = bluffsThePot(in) ? 0 : chance.random(styleRollRange(in.style));
    const DrawDecision decision =
        draw::facingBetDecision(in, remarkDraw, styleRoll, [&]() -> std::int16_t {
            // If called, this overwrites the shared flags and work cards with the player's. The
            // inputs were copied beforehand, so the acting seat's own facts stay intact.
            evaluateSeat(main::HumanSeat);
            return showingValue[main::HumanSeat];
        });
    betAmount = decision.betAmount;
    if (decision.reason) adviceReason = *decision.reason;
}

}  // namespace text::draw
