// Every action shown on the seat's label line, said by the seat, and its chips flying to the pot.
#include <algorithm>
#include <cmath>

#include "ega/stud/module.h"
#include "support/system.h"

namespace ega::stud {

// True for the computer seats, and for seat 0 in tutorial mode, when the program plays it. It
// decides whether an action is spoken and its chips thrown; the label is printed either way.
bool EgaModule::announcedLikeComputer() const {
    return actingSeat != 0 || block.tutorialMode == 1;
}

// Draws one chip at a random spot of the pot area, then waits a tick, so a bet of twelve chips
// takes at least twelve ticks. Kind 2 is a big bet, 1 a small bet and 0 an ante.
void EgaModule::throwOneChip(int kind) {
    spotX = static_cast<std::int16_t>(290 + machine.random().random(50));
    spotY = static_cast<std::int16_t>(150 + machine.random().random(40));
    chipKind = static_cast<std::int16_t>(kind);
    drawChip();
    if (block.soundOff != 1) tone(1000, 0.1);
    support::waitTicks(machine, 1);
}

// Splits the amount from the largest unit down. With a big bet of 10, a small bet of 5 and an ante
// of 1, 17 becomes one big, one small and two ante chips. What is left below an ante throws no
// chip.
void EgaModule::throwChips(float amount) {
    auto units = [](float a, int unit) {
        // A unit of 0 yields no chips instead of a division by zero.
        return unit > 0 ? static_cast<std::int32_t>(std::floor(a / static_cast<float>(unit))) : 0;
    };
    bigChips = units(amount, block.bigBet);
    float rest = amount - static_cast<float>(bigChips) * block.bigBet;
    middleChips = units(rest, block.smallBet);
    rest -= static_cast<float>(middleChips) * block.smallBet;
    anteChips = units(rest, block.ante);
    for (std::int32_t i = 0; i < bigChips; ++i)
        throwOneChip(2);
    for (std::int32_t i = 0; i < middleChips; ++i)
        throwOneChip(1);
    for (std::int32_t i = 0; i < anteChips; ++i)
        throwOneChip(0);
}

// Announces an action of the opening turns, where an amount of 0 is a check. The bet is already in
// the pot by now, so this only shows and speaks it.
void EgaModule::announceCheckOrBet() {
    auto me = static_cast<std::size_t>(actingSeat);
    labelRow = static_cast<std::int16_t>(remarkPlaces[me][0]);
    labelColumn = static_cast<std::int16_t>(remarkPlaces[me][1]);
    std::string label;
    if (betAmount == 0) {
        // Both labels are padded to 16 characters, the width blanked elsewhere, so they cover
        // whatever stood there.
        label = actingSeat != openerSeat && toCall == 0 ? "  Check along   " : "     Check      ";
    } else {
        moneyAmount = betAmount;
        moneyText();
        label = std::string(talk.betWord) + moneyString;
        if (announcedLikeComputer()) throwChips(betAmount);
    }
    colour(10);
    printAt(labelRow, labelColumn, label);
    if (speechOn == 1 && announcedLikeComputer()) {
        if (betAmount != 0) label = std::string(talk.spokenBetWord) + moneyString;
        // The sign goes from the spoken copy only; the label is already on the screen.
        std::erase(label, '$');
        lineText = label;
        nameText = block.seatName[me];
        sayLine();
    }
    lineText.clear();
    const CheckOrBetRemarks& remarks = talk.checkOrBet;
    // Drawn before the seat is tested, so a draw is used up even when this seat may not speak.
    int r = talkDraw(remarks.reseed, remarks.range);
    if (r == remarks.speakingDraw && remarks.speakingSeats[me] &&
        (betAmount == 0 || remarks.afterBets)) {
        // talkFacts copies moneyString, so it has to hold this bet before the remark is built.
        if (betAmount != 0) {
            moneyAmount = betAmount;
            moneyText();
        }
        const TalkSpot& spot = betAmount == 0 ? remarks.check : remarks.bet;
        int r2 = talkDraw(spot.reseed, spot.range);
        seatSays(spot, talkLine(spot, r2, talkFacts()));
    } else {
        waitUnits = 9;
        pacedWait();
    }
}

// Here an amount of 0 is a fold, not a check. Anything else is announced as a call of toCall, and
// applyBet adds announceRaise for the part above it.
void EgaModule::announceFoldOrCall() {
    auto me = static_cast<std::size_t>(actingSeat);
    labelRow = static_cast<std::int16_t>(remarkPlaces[me][0]);
    labelColumn = static_cast<std::int16_t>(remarkPlaces[me][1]);
    printAt(labelRow, labelColumn, std::string(16, ' '));
    waitUnits = 8;
    pacedWait();
    colour(10);
    if (betAmount == 0) {
        if (actingSeat >= 1) {
            int r = talkDraw(talk.fold.reseed, talk.fold.range);
            seatSays(talk.fold, talkLine(talk.fold, r, talkFacts()));
        }
        printAt(labelRow, labelColumn, std::string(16, ' '));
        // Marked here because seat 0 in a game that folds to a pile skips showFold below.
        block.seatFolded[me] = 1;
        if (!rules.foldsToPile || actingSeat != 0) showFold();
        pauseAndSay();
        return;
    }
    // Only the shown word may change: the spoken one is always " Call".
    int r = talk.seeWord.empty() ? -1 : talkDraw(TalkReseed::TickTimer, 3);
    lineText = " Call";
    bool said = speechOn == 1 && announcedLikeComputer();
    // The call is spoken before or after the chips and the amount, as the game's talk settings
    // say, never both.
    if (said && !talk.callSaidAfterAmount) {
        nameText = block.seatName[me];
        sayLine();
        lineText = " Call";
    }
    // Draw 1 of three swaps in the game's other word, after the early speech and before the
    // printing. The late speech sets its own text again.
    if (r == 1) lineText = std::string(talk.seeWord);
    if (announcedLikeComputer()) throwChips(static_cast<float>(toCall));
    showCallAmount();
    if (said && talk.callSaidAfterAmount) {
        lineText = " Call";
        nameText = block.seatName[me];
        sayLine();
    }
    pauseAndSay();
}

// Prints toCall, not betAmount: a bet of 15 facing 5 reads as a call of 5, and the raise of 10 is
// shown separately.
void EgaModule::showCallAmount() {
    moneyAmount = static_cast<float>(toCall);
    moneyText();
    // The chips' stamps leave their own colour behind.
    colour(10);
    printAt(labelRow, labelColumn, lineText + " " + moneyString);
}

// Runs after announceFoldOrCall, which has thrown the call's chips, so only the raise's chips are
// thrown here. raiseCount feeds the cap that turns a fourth raise into a call.
void EgaModule::announceRaise() {
    ++raiseCount;
    lastRaiser = actingSeat;
    printAt(labelRow, labelColumn, std::string(16, ' '));
    waitUnits = 8;
    pacedWait();
    // Draws 0 and 1 each have their own word; the other three keep the plain one.
    int r = chance.random(5);
    lineText = "Raise";
    if (r == 0) lineText = "  Up ";
    if (r == 1) lineText = " Bump";
    if (announcedLikeComputer()) throwChips(static_cast<float>(raiseAmount));
    showRaiseAmount();
}

void EgaModule::showRaiseAmount() {
    moneyAmount = static_cast<float>(raiseAmount);
    moneyText();
    colour(10);
    printAt(labelRow, labelColumn, lineText + " " + moneyString);
    if (speechOn == 1 && announcedLikeComputer()) {
        // Stripped after printing, so the screen keeps the sign and the voice does not get it.
        std::erase(moneyString, '$');
        lineText += moneyString;
        nameText = block.seatName[static_cast<std::size_t>(actingSeat)];
        sayLine();
    }
    waitUnits = 9;
    pacedWait();
    lineText.clear();
    // The raiser becomes the seat whose name and hand value talkFacts reports as the bettor's.
    closingSeat = actingSeat;
    // capFacingBet hands back the raise it was given when a bet does not raise, so an old amount
    // left here would make the next seat's call look like a raise.
    raiseAmount = 0;
}

// The pause doubles in the round the rules name; the empty line sent afterwards clears the speech
// line.
void EgaModule::pauseAndSay() {
    waitUnits = static_cast<std::int16_t>(cardRound == rules.longPauseRound ? 18 : 9);
    pacedWait();
    lineText.clear();
    sayLine();
}

// Runs just before announceCheckOrBet and blanks its text at the end, leaving the label place free
// for the action. Seat 0 and turns with a raise pending are left out.
void EgaModule::announceOpener() {
    if (talk.openerAnnouncement == OpenerAnnouncement::None || actingSeat != openerSeat ||
        raiseAmount != 0 || openerSeat == 0)
        return;
    auto me = static_cast<std::size_t>(actingSeat);
    std::string text = block.seatName[me] + " Bets";
    colour(11);
    printAt(remarkPlaces[me][0], remarkPlaces[me][1], text);
    bool said = speechOn == 1;
    if (said) sayAsDealer(text);
    // Speech takes up time itself, so the wait is added only when nothing was said or the game
    // asks for both.
    if (!said || talk.openerAnnouncement == OpenerAnnouncement::SaidThenWait) {
        waitUnits = 32;
        pacedWait();
    }
    printAt(remarkPlaces[me][0], remarkPlaces[me][1], std::string(16, ' '));
}

// --- table talk ---

int EgaModule::talkDraw(TalkReseed reseed, int range) {
    // An empty range means the spot has no talk: -1 matches no draw number, and neither generator
    // is touched.
    if (range <= 0) return -1;
    if (reseed == TalkReseed::TickTimer) chance.reseed();
    if (reseed == TalkReseed::ClockSeconds) clockChance.reseed();
    return chance.random(range);
}

TalkFacts EgaModule::talkFacts() const {
    auto closing = static_cast<std::size_t>(closingSeat);
    auto opener = static_cast<std::size_t>(openerSeat);
    TalkFacts f;
    f.speaker = actingSeat;
    f.openerSeat = openerSeat;
    f.closingSeat = closingSeat;
    f.lastRaiser = lastRaiser;
    f.raiseCount = raiseCount;
    f.cardRound = cardRound;
    f.toCall = static_cast<float>(toCall);
    f.bigBet = static_cast<float>(block.bigBet);
    f.betAmount = betAmount;
    f.bettorValue = seatValue[closing];
    f.openerValue = seatValue[opener];
    f.bestShowing = bestShowing;
    f.openerName = block.seatName[opener];
    f.closingName = block.seatName[closing];
    // Whatever moneyText last produced, so a caller whose remark names an amount must run it
    // first.
    f.betMoney = moneyString;
    return f;
}

// A portrait remark is passed on even when its text is empty, while a text remark then returns
// without a pause. The wait beforehand is spent only when there is something to say.
void EgaModule::seatSays(const TalkSpot& spot, const TalkSaid& said) {
    if (!said.text.empty() && said.waitBefore > 0) {
        waitUnits = said.waitBefore;
        pacedWait();
    }
    seatIndex = actingSeat;
    lineText = said.text;
    if (spot.voice == TalkVoice::Portrait) {
        opponentSpeaks();
        return;
    }
    if (lineText.empty()) return;
    colour(spot.colour);
    nameText = block.seatName[static_cast<std::size_t>(actingSeat)];
    sayLine();
    waitUnits = spot.waitUnits;
    pacedWait();
}

// Unlike seatSays, an empty text ends this before either voice is used.
void EgaModule::dealerSays(const TalkSpot& spot, const TalkSaid& said) {
    lineText = said.text;
    if (lineText.empty()) return;
    if (spot.voice == TalkVoice::Portrait) {
        dealerSpeaks();
        return;
    }
    colour(spot.colour);
    nameText = block.dealerName.substr(0, 5);
    sayLine();
    waitUnits = spot.waitUnits;
    pacedWait();
}

}  // namespace ega::stud
