// One betting round of any EGA game: whose turn it is, what a seat owes, the booking of each
// action and the end of the round. Each routine names the step that follows it; the module's
// `run` loops over the steps, and its hooks score, judge and end the hand.
#include <cmath>
#include <utility>

#include "ega/stud/bet_caps.h"
#include "ega/stud/decisions.h"
#include "ega/stud/module.h"
#include "ega/stud/rank_words.h"
#include "ega/stud/voskega.h"
#include "platform/number_format.h"
#include "support/system.h"

namespace ega::stud {

namespace {}  // namespace

// Runs a single betting step and returns the one to follow. Dealing and the showdown are not
// betting, so they come back unchanged for playSteps to handle.
EgaModule::Step EgaModule::bettingStep(Step step) {
    switch (step) {
        case Step::OpeningTurn:
            return openingTurn();
        case Step::ApplyOpeningBet:
            return applyOpeningBet();
        case Step::FacingBetTurn:
            return facingBetTurn();
        case Step::ApplyBet:
            return applyBet();
        case Step::DealNextRound:
        case Step::Showdown:
            break;
    }
    return step;
}

// The loop has no exit of its own, so it can be left only by an exception or the end of the
// program. If showdown() returned normally, the step would still be Showdown and it would run
// again.
void EgaModule::playSteps(Step step) {
    for (;;) {
        if (step == Step::Showdown) showdown();
        step = step == Step::DealNextRound ? dealNextRound() : bettingStep(step);
    }
}

// Searches from the seat after the given one, wrapping past the last seat to 0 and trying the
// given seat last. With every seat folded it returns the seat it was given.
std::int16_t EgaModule::nextLiveSeat(int seat) const {
    for (int k = 1; k <= ega::main::SeatCount; ++k) {
        int s = (seat + k) % ega::main::SeatCount;
        if (block.seatFolded[static_cast<std::size_t>(s)] != 1) return static_cast<std::int16_t>(s);
    }
    return static_cast<std::int16_t>(seat);
}

void EgaModule::drawBetBar() {
    nameText = "m";
    loadPicture();
    putPicture(0, 327);
    if (block.practiceMode != 1) screen.fillBox(68, 321, 106, 345, 0);
}

// The box is placed in pixels but its text by row and column, so moving one means moving the
// other.
void EgaModule::drawOkBox() {
    screen.fillBox(110, 288, 144, 312, 0);
    screen.box(110, 288, 144, 312, 3);
    colour(7);
    printAt(22, 16, "OK");
}

// Also blanks the OK box's place, which does no harm on the turn without money, where the box was
// never drawn.
void EgaModule::clearBetBar() {
    screen.fillBox(0, 327, 200, 349, 0);
    screen.fillBox(110, 288, 144, 312, 0);
}

// --- opening turns ---

EgaModule::Step EgaModule::openingTurn() {
    // A computer seat decides without a prompt; seat 0 is prompted first. Either way the choice is
    // left in betAmount for applyOpeningBet.
    if (actingSeat != 0) {
        computerOpeningTurn();
        return Step::ApplyOpeningBet;
    }
    if (talk.playerTurnWords.empty()) {
        const std::string& label = seatLabel[0];
        // Keeps the verb in agreement: a label ending in 's is read as a plural and takes "Bet",
        // any other takes "Bets".
        bool possessive = label.size() >= 2 && label.compare(label.size() - 2, 2, "'s") == 0;
        lineText = "Your " + label + (possessive ? " Bet" : " Bets");
        if (speechOn == 1) lineText = cardRankWord(lineText);
    } else {
        lineText = std::string(talk.playerTurnWords);
    }
    if (speechOn == 1) nameText = block.dealerName.substr(0, 5);
    lineText += ", " + block.seatName[0];
    if (talk.playerTurnColour != 0) colour(talk.playerTurnColour);
    sayLine();
    showPlayerCardsForTurn();
    drawBetBar();
    openingMode = 1;
    shownPot = potAtTurnStart = block.pot;
    // Cleared before the money test, so the early return books a check and not the amount of an
    // earlier turn.
    betAmount = 0;
    if (block.seatMoney[0] <= 0) {
        // Nothing to open with: the turn is a check, and the bar and cards go again at once.
        clearBetBar();
        hidePlayerCardsAfterTurn();
        openingMode = 0;
        return Step::ApplyOpeningBet;
    }
    drawOkBox();
    // Tells zadiAdvice which decision to explain: 1 an opening bet, 2 a bet faced.
    turnKind = 1;
    if (block.tutorialMode != 1) {
        support::mouseShow(machine);
        promptDone = 1;
        humanBetInput();
    } else {
        zadiAdvice();
    }
    openingMode = 0;
    // The largest bet only ever rises here, and is held to 32767 to fit its 16-bit field: a bet of
    // 40000 is stored as 32767. capOpeningBet keeps weaker hands within it.
    if (block.humanTopBet < betAmount)
        block.humanTopBet =
            static_cast<std::int16_t>(std::min(std::nearbyint(betAmount), 32767.0f));
    clearBetBar();
    hidePlayerCardsAfterTurn();
    return Step::ApplyOpeningBet;
}

void EgaModule::applyDecision(const Decision& d) {
    betAmount = d.betAmount;
    // An absent reason leaves the old one standing, which is why zadiAdvice clears it beforehand.
    if (d.reason) decisionReason = *d.reason;
    laidBack = d.laidBack;
    if (d.peekFlag == 1) {
        seatValue[0] = d.humanValue;
        seatLabel[0] = d.humanLabel;
    }
}

// Scoring comes first because the decision and the cap read its results, and the cap comes before
// the talk so that a remark is about the final amount.
void EgaModule::computerOpeningTurn() {
    scoreForOpening();
    applyDecision(decideOpening());
    capBet();
    // Seat 0 gets here only through Zadi's advice, which has its own lines, so it makes no table
    // talk.
    if (actingSeat == 0) return;
    if (betAmount > 0 && toCall == 0 && actingSeat != openerSeat) {
        int r = talkDraw(talk.betIntoChecks.reseed, talk.betIntoChecks.range);
        seatSays(talk.betIntoChecks, talkLine(talk.betIntoChecks, r, talkFacts()));
    }
}

void EgaModule::capBet() {
    OpeningCap cap =
        capOpeningBet(betAmount, block.pot, block.seatMoney[static_cast<std::size_t>(actingSeat)],
                      block.tableLimit, block.humanTopBet, ownValue, rules.strongOpening);
    block.maxBet = cap.maxBet;
    betAmount = cap.betAmount;
}

// Seat 0 is charged here only in tutorial mode. The stacks are redrawn once the money is below one
// small bet, one big bet and one ante together.
void EgaModule::payFromSeat() {
    auto me = static_cast<std::size_t>(actingSeat);
    if (actingSeat != 0 || block.tutorialMode == 1) {
        block.seatMoney[me] -= betAmount;
        if (block.seatMoney[me] < static_cast<float>(block.smallBet + block.bigBet + block.ante)) {
            seatIndex = actingSeat;
            drawChipStacks();
        }
    }
}

// Books a check or an opening bet, then announces it and picks the next step. The first bet ends
// the opening turns: from then on the seats face it.
EgaModule::Step EgaModule::applyOpeningBet() {
    lineText.clear();
    sayLine();
    bool bet = betAmount > 0;
    if (bet) {
        // The hook runs before the flag is set, so it is called for the first bet and not for
        // later ones.
        if (roundOpened == 0) roundOpenedBy();
        roundOpened = 1;
        payFromSeat();
        block.pot += betAmount;
        putIn[static_cast<std::size_t>(actingSeat)] +=
            static_cast<std::int32_t>(std::nearbyint(betAmount));
        // The others measure what they owe against this seat's total.
        highSeat = actingSeat;
    }
    traceBooking();
    // Must be 0 here, or endBettingRound would close the round instead of announcing the action.
    roundOver = 0;
    endBettingRound();
    if (nextSeat()) return Step::DealNextRound;
    if (bet) return Step::FacingBetTurn;
    // Each check moves closingSeat on by one live seat. Starting at opener 2 with five seats in,
    // the fifth check brings it back to 2, and with no bet made the round is over.
    closingSeat = nextLiveSeat(closingSeat);
    if (closingSeat == openerSeat && roundOpened == 0) {
        int r = talkDraw(talk.allChecked.reseed, talk.allChecked.range);
        dealerSays(talk.allChecked, talkLine(talk.allChecked, r, talkFacts()));
        ++cardRound;
        return Step::DealNextRound;
    }
    return Step::OpeningTurn;
}

// --- facing a bet ---

EgaModule::Step EgaModule::facingBetTurn() {
    // What the high seat has put in less what this seat has: 15 against 5 leaves 10 to call. It is
    // never negative.
    toCall = std::max<std::int32_t>(
        putIn[static_cast<std::size_t>(highSeat)] - putIn[static_cast<std::size_t>(actingSeat)], 0);
    if (actingSeat != 0) {
        computerFacingBet();
        return Step::ApplyBet;
    }
    moneyAmount = static_cast<float>(toCall);
    moneyText();
    if (speechOn == 0) {
        lineText =
            moneyString + " to you, " + block.seatName[0] + std::string(talk.facingPromptTail);
        colour(11);
        sayLine();
    }
    showPlayerCardsForTurn();
    shownPot = potAtTurnStart = block.pot;
    drawBetBar();
    drawOkBox();
    // Stays 0 unless the input or Zadi sets an amount, and 0 is booked as a fold.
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
        // applyBet does not draw seat 0's fold in games that fold to a pile, so Zadi's fold is
        // drawn here.
        if (betAmount == 0) showFold();
    }
    clearBetBar();
    // Only the part above the call is a raise: 15 facing 5 gives 10, while an exact call or a fold
    // gives 0.
    raiseAmount =
        betAmount - static_cast<float>(toCall) > 0
            ? static_cast<std::int32_t>(std::nearbyint(betAmount - static_cast<float>(toCall)))
            : 0;
    hidePlayerCardsAfterTurn();
    return Step::ApplyBet;
}

void EgaModule::computerFacingBet() {
    auto me = static_cast<std::size_t>(actingSeat);
    // With a big bet of 10 the remark needs at least 51 to call. It comes before the decision, so
    // it gives no hint of it.
    if (actingSeat != 0 && toCall > 5 * block.bigBet) {
        int r = talkDraw(talk.beforeFacing.reseed, talk.beforeFacing.range);
        seatSays(talk.beforeFacing, talkLine(talk.beforeFacing, r, talkFacts()));
    }
    scoreForFacing();
    applyDecision(decideFacing());

    FacingCap cap = capFacingBet(betAmount, toCall, block.pot, block.seatMoney[me],
                                 block.tableLimit, raiseCount, raiseAmount);
    block.maxBet = cap.maxBet;
    betAmount = cap.betAmount;
    raiseAmount = cap.raiseAmount;
    // payFromSeat will take this seat below zero: money of 2 and a call of 5 end at -3.
    if (cap.onMarker && actingSeat != 0) {
        lineText = "Calling on my marker";
        seatIndex = actingSeat;
        opponentSpeaks();
    }
    if (actingSeat == 0) return;
    if (raiseAmount > 0) {
        int r = talkDraw(talk.afterRaise.reseed, talk.afterRaise.range);
        seatSays(talk.afterRaise, talkLine(talk.afterRaise, r, talkFacts()));
    }
}

// Books the call and the raise as one sum before anything is announced, so the pot is up to date
// when the remarks are made. The announcements then split the sum again.
EgaModule::Step EgaModule::applyBet() {
    if (rules.bookingClearsSpeechLine) {
        lineText.clear();
        sayLine();
    }
    if (betAmount > 0) {
        payFromSeat();
        putIn[static_cast<std::size_t>(actingSeat)] +=
            static_cast<std::int32_t>(std::nearbyint(betAmount));
        // A plain call that matches the high total may take this over too, since the amount the
        // others owe stays the same.
        highSeat = actingSeat;
        block.pot += betAmount;
        traceBooking();
        announceFoldOrCall();
        // Tested after the call is announced, and the raise has to survive until then, as
        // announceRaise resets it.
        if (raiseAmount > 0) announceRaise();
    } else {
        traceBooking();
        announceFoldOrCall();
    }
    if (nextSeat()) return Step::DealNextRound;
    return Step::FacingBetTurn;
}

void EgaModule::traceBooking() {
    auto number = [](float v) {
        std::string text = platform::numberString(v);
        std::erase(text, ' ');
        return text;
    };
    machine.trace().bet(actingSeat, number(betAmount), number(block.pot));
}

// The member hides the free function of the same name, so the call has to spell out the namespace.
bool EgaModule::nextSeat() {
    return ega::stud::nextSeat(*this, block.seatFolded, *this);
}

// Serves two moments: with roundOver at 0 it announces the action just booked; otherwise it clears
// the remarks, resets the flag and lets the dealer close the round.
void EgaModule::endBettingRound() {
    if (roundOver == 0) {
        announceOpener();
        announceCheckOrBet();
        return;
    }
    clearSeatRemarks();
    roundOver = 0;
    sayRoundOverLine();
}

// Draw 0 gives the line to the talking dealer; other draws print and speak it, then wait. An empty
// line costs no time.
void EgaModule::sayDealerRoundLine(std::string line, int r) {
    lineText = std::move(line);
    if (lineText.empty()) return;
    if (r == 0) {
        dealerSpeaks();
    } else {
        colour(11);
        sayAsDealer(lineText);
        waitUnits = 36;
        pacedWait();
    }
}

// Wipes the seat's cards, then shows the fold as the game does and marks the seat as out.
void EgaModule::showFold() {
    auto me = static_cast<std::size_t>(actingSeat);
    const int* area = layout.foldAreas[me];
    const int* size = layout.foldAreaSizes[me];
    screen.fillBox(area[0], area[1], area[0] + size[0], area[1] + size[1], 0);
    // A one-time request to wipe only: it resets itself and returns before the seat is marked as
    // folded.
    if (clearOnly == 1) {
        clearOnly = 0;
        return;
    }
    if (rules.foldsToPile) {
        nameText = block.deckColour == 0 ? "rs" : "bs";
        loadPicture();
        // Each coordinate gets its own small offset, so the folded cards do not land exactly on
        // one another.
        int x = 140 + chance.random(21);
        putPicture(x, 135 + chance.random(21));
        if (block.soundOff == 0) tone(37, 0.5);
    } else {
        putBack(layout.foldBacks[me][0], layout.foldBacks[me][1]);
    }
    block.seatFolded[me] = 1;
    // A seat that has folded must not go on being named as the last raiser; -1 stands for no seat.
    if (lastRaiser == actingSeat) lastRaiser = -1;
}

// --- Zadi's advice: the computer's own decision for seat 0, explained ---

bool EgaModule::hasHoleCard() const {
    // A place without width marks a game that has no hole card. Showing and covering both ask
    // this, so one undoes exactly what the other did.
    return layout.holeCardPlace.left < layout.holeCardPlace.right;
}

void EgaModule::showHiddenCardsForAdvice() {
    if (!hasHoleCard()) return;
    cardBuffer = holeCardFace;
    putCard(layout.holeCardX, layout.holeCardY);
}

void EgaModule::coverHiddenCardsAfterAdvice() {
    if (hasHoleCard()) putBack(layout.holeCardX, layout.holeCardY);
}

// Runs the computer's own turn for seat 0 and explains the outcome. In tutorial mode the amount
// stands as the bet; otherwise it is advice only.
void EgaModule::zadiAdvice() {
    if (block.tutorialMode != 1) {
        support::mouseHide(machine);
    } else {
        waitUnits = 36;
        pacedWait();
    }
    showHiddenCardsForAdvice();
    // Saved after the hidden cards are shown and before the portrait covers the area; the same
    // corner is used to put it back.
    platform::ScreenImage behind = screen.capture(225, 40, 419, 190);
    nameText = "zadi";
    loadPicture();
    putPicture(225, 40);
    // The decision fills in the reason and the label only when it has them, so text from an
    // earlier turn would otherwise be explained again.
    decisionReason.clear();
    seatLabel[0].clear();
    if (turnKind == 1) {
        computerOpeningTurn();
    } else {
        computerFacingBet();
    }
    // The amounts are worded through the shared money fields, so moneyString is changed once this
    // returns.
    auto lines = zadiAdviceLines(
        turnKind, seatLabel[0], decisionReason, betAmount, toCall, speechOn,
        [this](float amount) {
            moneyAmount = amount;
            moneyText();
            return moneyString;
        },
        rules.saysNiner);
    const auto& waits = rules.zadiWaits;
    for (std::size_t i = 0; i < 3; ++i) {
        colour(14);
        nameText = std::string(zadiSpeaker);
        lineText = lines[i];
        sayLine();
        waitUnits = waits[i];
        pacedWait();
    }
    screen.put(225, 40, behind, platform::PutMode::Copy);
    coverHiddenCardsAfterAdvice();
    if (block.tutorialMode != 1) {
        support::mouseShow(machine);
        // Dropped so that the player's own choice starts from 0 and the advice is not booked as a
        // bet.
        betAmount = 0;
    }
}

}  // namespace ega::stud
