// The two betting rounds of five-card draw on the frame's round: the prompts, the computer's
// turns on the whole hand, the seat that opens a round named at its seat, and the hub that leads
// to the draw or the showdown.
#include <cmath>

#include "text/draw/draw.h"

namespace text::draw {

// The 38 spaces match the prompt in facingBetTurn, so both start at the same column.
std::string Draw::openingPrompt() const {
    return std::string(38, ' ') + "Your Bet, " + block.seatName[main::HumanSeat];
}

void Draw::computerOpeningTurn() {
    evaluateSeat(actingSeat);
    openingDecision();
    capBet();
    if (actingSeat == main::HumanSeat) return;
    betAfterChecksRemark("Not today, ", "I'll bet your hand for you, ");
}

// Only the first bet of the first round counts; endDraw gives that seat the opening of the second.
// A round without a bet leaves firstOpener unchanged.
void Draw::noteOpeningBet() {
    if (drawPhase == 1 && betMade == 0) firstOpener = actingSeat;
}

TextModule::Step Draw::checkedAround() {
    checkAroundRemark("You guys gonna play or what?", "You all broke?");
    if (drawPhase == 2) {
        drawPhase = 0;
        showAllHands = 0;
        return Step::Showdown;
    }
    // The exchange goes on from the current actingSeat, whereas dealNextRound goes back to the
    // dealer first.
    return drawTurn();
}

TextModule::Step Draw::facingBetTurn() {
    // The call is the gap between the two stakes: 30 against 10 leaves 20 to pay. A negative gap
    // is raised to 0 further down.
    toCall = roundStake[static_cast<std::size_t>(betSeat)] -
             roundStake[static_cast<std::size_t>(actingSeat)];
    if (actingSeat != main::HumanSeat && toCall > 5 * block.bigBet) {
        messageText.clear();
        chance.reseed();
        // Two of the ten values can bring a remark, and the second also needs the last bettor's
        // showingValue below 100.
        remarkDraw = static_cast<std::int16_t>(chance.random(10));
        if (remarkDraw == 1) messageText = "Why so much?";
        if (remarkDraw == 2 && showingValue[static_cast<std::size_t>(lastBettor)] < 100)
            messageText = "Proud of something?";
        if (!messageText.empty()) messageLine();
    }
    if (toCall < 0) toCall = 0;
    if (actingSeat != main::HumanSeat) {
        computerFacingBet();
        return applyBet();
    }
    moneyAmount = static_cast<float>(toCall);
    moneyText();
    std::string amount = printText;
    std::erase(amount, ' ');
    messageText = std::string(38, ' ') + amount + " to you, " + block.seatName[main::HumanSeat];
    showTurnPrompt();
    humanFacingBet();
    return applyBet();
}

void Draw::computerFacingBet() {
    evaluateSeat(actingSeat);
    facingBetDecision();
    finishFacingDecision();
}

std::string Draw::raiseRemark(int r) {
    if (r == 0)
        return "I got you beat " + block.seatName[static_cast<std::size_t>(lastBettor)] + "!";
    if (r == 2) return "My hand's better than your hand!";
    return {};
}

void Draw::endBettingRound() {
    endRoundNamingOpener();
}

// The fold check runs before each step, including steps past folded seats. The round ends when the
// turn reaches lastBettor again.
bool Draw::nextSeat() {
    do {
        checkWinByFold();
        actingSeat = static_cast<std::int16_t>((actingSeat + 1) % main::SeatCount);
    } while (block.seatFolded[static_cast<std::size_t>(actingSeat)] == 1);
    if (actingSeat != lastBettor) return false;
    roundOver = 1;
    endBettingRound();
    return true;
}

TextModule::Step Draw::dealNextRound() {
    // After the first round the exchange starts at the first live seat past the dealer; after the
    // second, the phase is reset for the showdown.
    if (drawPhase == 1) {
        actingSeat = block.dealerSeat;
        return drawTurn();
    }
    drawPhase = 0;
    showAllHands = 0;
    return Step::Showdown;
}

// Rewrites the player's hand in evaluateSeat's order, so the positions shown agree with those
// DiscardSelection::startPointer counts on.
void Draw::showActionSeat() {
    showSeatNameAndMoney();
    evaluateSeat(main::HumanSeat);
    auto& hand = seatCards[main::HumanSeat];
    for (std::size_t j = 0; j < 5; ++j)
        hand[j] = sortedUpCards[main::HumanSeat][j];
    cardRow(21, hand.data(), hand.size());
}

}  // namespace text::draw
