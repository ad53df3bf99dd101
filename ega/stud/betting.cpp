// One betting round: whose turn it is, what a seat owes, the booking of each action and the end
// of the round. Each routine names the step that follows it; `run` loops over the steps.
#include <cmath>

#include "ega/stud/decisions.h"
#include "ega/stud/rank_words.h"
#include "ega/stud/voskega.h"
#include "platform/number_format.h"
#include "support/system.h"

namespace ega::stud {

namespace {

// Cleared when a seat folds: from the corner to 200 right and 80 down; then one back at the spot.
constexpr int foldAreas[5][2] = {{160, 230}, {15, 110}, {215, 20}, {460, 110}, {430, 220}};
constexpr int foldBacks[5][2] = {{160, 245}, {15, 115}, {360, 23}, {580, 115}, {570, 235}};

bool potLimit(float tableLimit) {
    return tableLimit != 5 && tableLimit != 10;
}

}  // namespace

std::int16_t Voskega::nextLiveSeat(int seat) const {
    for (int k = 1; k <= 5; ++k) {
        int s = (seat + k) % 5;
        if (block.seatFolded[static_cast<std::size_t>(s)] != 1) return static_cast<std::int16_t>(s);
    }
    return static_cast<std::int16_t>(seat);
}

void Voskega::drawBetBar() {
    nameText = "m";
    loadPicture();
    putPicture(0, 327);
    if (block.practiceMode != 1) screen.fillBox(68, 321, 106, 345, 0);
}

void Voskega::drawOkBox() {
    screen.fillBox(110, 288, 144, 312, 0);
    screen.box(110, 288, 144, 312, 3);
    colour(7);
    printAt(22, 16, "OK");
}

void Voskega::clearBetBar() {
    screen.fillBox(0, 327, 200, 349, 0);
    screen.fillBox(110, 288, 144, 312, 0);
}

// --- opening turns ---

Voskega::Step Voskega::openingTurn() {
    if (actingSeat != 0) {
        computerOpeningTurn();
        return Step::ApplyOpeningBet;
    }
    const std::string& label = seatLabel[0];
    bool possessive = label.size() >= 2 && label.compare(label.size() - 2, 2, "'s") == 0;
    lineText = "Your " + label + (possessive ? " Bet" : " Bets");
    if (speechOn == 1) {
        lineText = cardRankWord(lineText);
        nameText = block.dealerName.substr(0, 5);
    }
    lineText += ", " + block.seatName[0];
    sayLine();
    drawBetBar();
    openingMode = 1;
    shownPot = potAtTurnStart = block.pot;
    betAmount = 0;
    if (block.seatMoney[0] <= 0) {
        // Nothing to open with: the turn is a check, and the bar goes again at once.
        clearBetBar();
        openingMode = 0;
        return Step::ApplyOpeningBet;
    }
    drawOkBox();
    turnKind = 1;
    if (block.tutorialMode != 1) {
        support::mouseShow(machine);
        promptDone = 1;
        humanBetInput();
    } else {
        zadiAdvice();
    }
    openingMode = 0;
    if (block.humanTopBet < betAmount)
        block.humanTopBet =
            static_cast<std::int16_t>(std::min(std::nearbyint(betAmount), 32767.0f));
    clearBetBar();
    return Step::ApplyOpeningBet;
}

DecisionInputs Voskega::decisionInputs() const {
    DecisionInputs in;
    auto me = static_cast<std::size_t>(actingSeat);
    in.actingSeat = actingSeat;
    in.cardRound = cardRound;
    in.ownValue = ownValue;
    in.ownStraightFlag = ownStraightFlag;
    in.ownFlushFlag = ownFlushFlag;
    in.ownRanks = ownRanks;
    in.ownSecond = ownSecond;
    in.ownThird = ownThird;
    in.ownShowing = ownShowing;
    in.showStraightFlag = showStraightFlag;
    in.showFlushFlag = showFlushFlag;
    in.bestShowing = bestShowing;
    in.bestOtherShowing = bestOtherShowing;
    in.tableStraightFlag = tableStraightFlag;
    in.tableFlushFlag = tableFlushFlag;
    in.bettorShowing = bettorShowing;
    in.bettorSecond = bettorSecond;
    in.bettorThird = bettorThird;
    in.bettorName = block.seatName[static_cast<std::size_t>(closingSeat)];
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.openerSeat = openerSeat;
    in.closingSeat = closingSeat;
    in.lastRaiser = lastRaiser;
    in.laidBack = laidBack;
    in.betAmount = betAmount;
    in.seatStyle = static_cast<ega::main::PlayingStyle>(block.seatStyle[me]);
    in.seatMoney = block.seatMoney[me];
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.pot = block.pot;
    in.foldedCount = block.foldedCount;
    in.speechOn = speechOn;
    in.peekSeat = block.peekSeat;
    in.humanBluffed = block.humanBluffed;
    in.humanFolded = block.seatFolded[0];
    in.humanCards = seatCards[0];
    return in;
}

void Voskega::applyDecision(const Decision& d) {
    betAmount = d.betAmount;
    if (d.reason) decisionReason = *d.reason;
    laidBack = d.laidBack;
    if (d.peekFlag == 1) {
        seatValue[0] = d.humanValue;
        seatLabel[0] = d.humanLabel;
    }
}

Decision Voskega::decideOpening() {
    return openingDecision(decisionInputs(), chance);
}

Decision Voskega::decideFacing() {
    return facingBetDecision(decisionInputs(), chance);
}

void Voskega::scoreOwnHand() {
    evalSeat = actingSeat;
    scoreShowing(cardRound);
    ownShowing = seatValue[static_cast<std::size_t>(actingSeat)];
    showStraightFlag = straightFlag;
    showFlushFlag = flushFlag;
    scoreCurrentHand();
    ownValue = seatValue[static_cast<std::size_t>(actingSeat)];
    ownStraightFlag = straightFlag;
    ownFlushFlag = flushFlag;
    ownRanks = lastScoring.rankValues;
    if (cardRound == 4) {
        ownSecond = lastScoring.rankValues[1];
        ownThird = lastScoring.rankValues[2];
    }
}

void Voskega::computerOpeningTurn() {
    if (cardRound == 4) {
        bestOtherShowing = 0;
        tableStraightFlag = tableFlushFlag = 0;
        for (int s = 0; s < 5; ++s) {
            if (s == actingSeat || block.seatFolded[static_cast<std::size_t>(s)] == 1) continue;
            evalSeat = static_cast<std::int16_t>(s);
            scoreShowing(4);
            bestOtherShowing = std::max(bestOtherShowing, seatValue[static_cast<std::size_t>(s)]);
            if (straightFlag) tableStraightFlag = 1;
            if (flushFlag) tableFlushFlag = 1;
        }
    }
    scoreOwnHand();
    applyDecision(decideOpening());
    capBet();
    if (actingSeat == 0) return;
    if (betAmount > 0 && toCall == 0 && actingSeat != openerSeat) {
        chance.reseed();
        int r = chance.random(8);
        const std::string& opener = block.seatName[static_cast<std::size_t>(openerSeat)];
        lineText.clear();
        if (r == 3) lineText = "Get your checks at the bank, " + opener;
        if (r == 2) lineText = "I'll bet your hand for you, " + opener;
        seatIndex = actingSeat;
        opponentSpeaks();
    }
}

void Voskega::capBet() {
    block.maxBet = potLimit(block.tableLimit) ? block.pot : block.tableLimit;
    if (betAmount > block.pot) betAmount = block.pot;
    float money = block.seatMoney[static_cast<std::size_t>(actingSeat)];
    if (money < betAmount) betAmount = money;
    if (betAmount > block.maxBet) betAmount = block.maxBet;
    if (betAmount < 0) betAmount = 0;
    if (block.humanTopBet < betAmount && ownValue < 114) betAmount = block.humanTopBet;
}

void Voskega::payFromSeat() {
    auto me = static_cast<std::size_t>(actingSeat);
    if (actingSeat != 0 || block.tutorialMode == 1) {
        block.seatMoney[me] -= betAmount;
        if (block.seatMoney[me] < static_cast<float>(block.smallBet + block.bigBet + block.ante)) {
            seatIndex = actingSeat;
            drawChipStacks();
        }
    }
}

Voskega::Step Voskega::applyOpeningBet() {
    lineText.clear();
    sayLine();
    bool bet = betAmount > 0;
    if (bet) {
        roundOpened = 1;
        payFromSeat();
        block.pot += betAmount;
        putIn[static_cast<std::size_t>(actingSeat)] +=
            static_cast<std::int32_t>(std::nearbyint(betAmount));
        highSeat = actingSeat;
    }
    traceBooking();
    roundOver = 0;
    endBettingRound();
    if (nextSeat()) return Step::DealNextRound;
    if (bet) return Step::FacingBetTurn;
    closingSeat = nextLiveSeat(closingSeat);
    if (closingSeat == openerSeat && roundOpened == 0) {
        chance.reseed();
        int r = chance.random(5);
        lineText.clear();
        if (r == 1) lineText = "Who's afraid of who?";
        if (r == 4) lineText = "Bunch of chickens";
        if (!lineText.empty()) dealerSpeaks();
        ++cardRound;
        return Step::DealNextRound;
    }
    return Step::OpeningTurn;
}

// --- facing a bet ---

Voskega::Step Voskega::facingBetTurn() {
    toCall = std::max<std::int32_t>(
        putIn[static_cast<std::size_t>(highSeat)] - putIn[static_cast<std::size_t>(actingSeat)], 0);
    if (actingSeat != 0) {
        computerFacingBet();
        return Step::ApplyBet;
    }
    moneyAmount = static_cast<float>(toCall);
    moneyText();
    if (speechOn == 0) {
        lineText = moneyString + " to you, " + block.seatName[0] + ".";
        colour(11);
        sayLine();
    }
    shownPot = potAtTurnStart = block.pot;
    drawBetBar();
    drawOkBox();
    betAmount = 0;
    turnKind = 2;
    openingMode = 0;
    if (block.tutorialMode != 1) {
        promptTime = static_cast<std::int32_t>(timer());
        promptDone = 0;
        support::mouseShow(machine);
        humanBetInput();
    } else {
        zadiAdvice();
        if (betAmount == 0) showFold();
    }
    clearBetBar();
    raiseAmount =
        betAmount - static_cast<float>(toCall) > 0
            ? static_cast<std::int32_t>(std::nearbyint(betAmount - static_cast<float>(toCall)))
            : 0;
    return Step::ApplyBet;
}

void Voskega::computerFacingBet() {
    auto me = static_cast<std::size_t>(actingSeat);
    if (actingSeat != 0 && toCall > 5 * block.bigBet) {
        chance.reseed();
        int r = chance.random(10);
        lineText.clear();
        if (r == 1) lineText = "Why so much?";
        if (r == 2 && seatValue[static_cast<std::size_t>(closingSeat)] < 100)
            lineText = "What are you so proud of?";
        seatIndex = actingSeat;
        opponentSpeaks();
    }
    tableFlushFlag = tableStraightFlag = 0;
    bestShowing = 0;
    for (int s = 0; s < 5; ++s) {
        if (block.seatFolded[static_cast<std::size_t>(s)] == 1) continue;
        evalSeat = static_cast<std::int16_t>(s);
        scoreShowing(cardRound);
        if (flushFlag) tableFlushFlag = 1;
        if (straightFlag) tableStraightFlag = 1;
        bestShowing = std::max(bestShowing, seatValue[static_cast<std::size_t>(s)]);
    }
    evalSeat = closingSeat;
    scoreShowing(cardRound);
    bettorShowing = seatValue[static_cast<std::size_t>(closingSeat)];
    bettorSecond = lastScoring.rankValues[2];
    bettorThird = lastScoring.rankValues[3];
    scoreOwnHand();
    applyDecision(decideFacing());

    block.maxBet = potLimit(block.tableLimit) ? 2 * static_cast<float>(toCall) + block.pot
                                              : static_cast<float>(toCall) + block.tableLimit;
    if (betAmount > block.maxBet) betAmount = block.maxBet;
    float money = block.seatMoney[me];
    if (money < betAmount && betAmount > 0) {
        betAmount = money > static_cast<float>(toCall) ? money : static_cast<float>(toCall);
        if (money - betAmount < 0 && actingSeat != 0) {
            lineText = "Calling on my marker";
            seatIndex = actingSeat;
            opponentSpeaks();
        }
    }
    if (betAmount > block.pot) betAmount = block.pot;
    if (static_cast<float>(toCall) < betAmount) {
        if (raiseCount < 3) {
            raiseAmount =
                static_cast<std::int32_t>(std::nearbyint(betAmount - static_cast<float>(toCall)));
        } else {
            betAmount = static_cast<float>(toCall);
        }
    }
    if (actingSeat == 0) return;
    if (raiseAmount > 0) {
        chance.reseed();
        int r = chance.random(15);
        lineText.clear();
        if (r == 0)
            lineText = "I got you beat " + block.seatName[static_cast<std::size_t>(closingSeat)];
        if (r == 2 && bestShowing < 100 && cardRound > 2) lineText = "I think you are bluffing";
        seatIndex = actingSeat;
        opponentSpeaks();
    }
}

Voskega::Step Voskega::applyBet() {
    lineText.clear();
    sayLine();
    if (betAmount > 0) {
        payFromSeat();
        putIn[static_cast<std::size_t>(actingSeat)] +=
            static_cast<std::int32_t>(std::nearbyint(betAmount));
        highSeat = actingSeat;
        block.pot += betAmount;
        traceBooking();
        announceFoldOrCall();
        if (raiseAmount > 0) announceRaise();
    } else {
        traceBooking();
        announceFoldOrCall();
    }
    if (nextSeat()) return Step::DealNextRound;
    return Step::FacingBetTurn;
}

void Voskega::traceBooking() {
    auto number = [](float v) {
        std::string text = platform::numberString(v);
        std::erase(text, ' ');
        return text;
    };
    machine.trace().bet(actingSeat, number(betAmount), number(block.pot));
}

bool Voskega::nextSeat() {
    for (;;) {
        checkWinByFold();
        actingSeat = static_cast<std::int16_t>((actingSeat + 1) % 5);
        if (block.seatFolded[static_cast<std::size_t>(actingSeat)] != 1) break;
    }
    if (actingSeat != closingSeat) return false;
    roundOver = 1;
    endBettingRound();
    ++cardRound;
    return true;
}

void Voskega::endBettingRound() {
    if (roundOver == 0) {
        announceCheckOrBet();
        return;
    }
    clearSeatRemarks();
    roundOver = 0;
    int r = chance.random(10);
    lineText.clear();
    if (cardRound == 3) lineText = r >= 5 ? "Last crank of the wheel" : "Last card";
    if ((cardRound == 1 || cardRound == 2) && r > 5) lineText = "Pot's right, cards coming";
    if (lineText.empty()) return;
    if (r == 0) {
        dealerSpeaks();
    } else {
        colour(11);
        nameText = block.dealerName.substr(0, 5);
        sayLine();
        waitUnits = 36;
        pacedWait();
    }
}

void Voskega::showFold() {
    auto me = static_cast<std::size_t>(actingSeat);
    screen.fillBox(foldAreas[me][0], foldAreas[me][1], foldAreas[me][0] + 200,
                   foldAreas[me][1] + 80, 0);
    putBack(foldBacks[me][0], foldBacks[me][1]);
    block.seatFolded[me] = 1;
    if (lastRaiser == actingSeat) lastRaiser = -1;
}

// --- Zadi's advice: the computer's own decision for seat 0, explained ---

void Voskega::zadiAdvice() {
    if (block.tutorialMode != 1) {
        support::mouseHide(machine);
    } else {
        waitUnits = 36;
        pacedWait();
    }
    cardBuffer = holeCardFace;
    putCard(160, 245);
    platform::ScreenImage behind = screen.capture(225, 40, 419, 190);
    nameText = "zadi";
    loadPicture();
    putPicture(225, 40);
    decisionReason.clear();
    seatLabel[0].clear();
    if (turnKind == 1) {
        computerOpeningTurn();
    } else {
        computerFacingBet();
    }
    auto lines = zadiAdviceLines(turnKind, seatLabel[0], decisionReason, betAmount, toCall,
                                 speechOn, [this](float amount) {
                                     moneyAmount = amount;
                                     moneyText();
                                     return moneyString;
                                 });
    static constexpr std::int16_t waits[3] = {27, 36, 18};
    for (std::size_t i = 0; i < 3; ++i) {
        colour(14);
        nameText = std::string(zadiSpeaker);
        lineText = lines[i];
        sayLine();
        waitUnits = waits[i];
        pacedWait();
    }
    screen.put(225, 40, behind, platform::PutMode::Copy);
    putBack(160, 245);
    if (block.tutorialMode != 1) {
        support::mouseShow(machine);
        betAmount = 0;
    }
}

}  // namespace ega::stud
