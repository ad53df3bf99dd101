/*
 * Drives a hand from step to step and gives the text table its drawing, messages and waits.
 * Drawing goes through shared print fields that a routine fills before printAt and leaves changed,
 * so callers set their own again. messageLine and announceAtSeat wait through pacedWait, which
 * reads keys and mouse and can pause the game or leave the module. Leaving is an exception thrown
 * by leaveModule, so it can cut a step short in the middle of a wait. moduleStart comes before the
 * first step, as it sets the hand's starting values.
 */
#include "text/stud/module.h"

#include "platform/program_flow.h"
#include "support/system.h"
#include "support/text_screen.h"
#include "text/main/quil.h"

namespace text::stud {
namespace {

constexpr char Shade = static_cast<char>(176);
const std::string Blanks80(80, ' ');
const std::string Felt16(16, Shade);

const std::string CardTop = "\xDA\xC4\xC4\xC4\xBF";
const std::string CardBottom = "\xC0\xC4\xC4\xC4\xD9";
const std::string BackMiddle = "\xB3\xB0\xB0\xB0\xB3";
const std::string FaceMiddle = "\xB3   \xB3";

}  // namespace

TextModule::TextModule(platform::Machine& machine, TextSharedBlock& block, const ModuleRules& rules)
    : TextProgram(machine, block),
      rules(rules),
      chance(machine, support::ReseedSource::ClockSeconds) {}

void TextModule::playSteps(Step step) {
    // A step names the one that follows, and the loop has no exit of its own: it ends when
    // leaveModule throws. Showdown needs no break because it does not return.
    for (;;) {
        switch (step) {
            case Step::DealNextRound:
                step = dealNextRound();
                break;
            case Step::OpeningTurn:
                step = openingTurn();
                break;
            case Step::FacingBetTurn:
                step = facingBetTurn();
                break;
            case Step::Showdown:
                showdown();
        }
    }
}

void TextModule::moduleStart() {
    if (block.mouseOff == 0) support::mouseReset(machine, mouseActive);
    paintFelt();
    // Saved between the felt and the pot, so the copy holds bare felt to restore from.
    support::saveScreen(machine, feltScreen);
    showTablePot();
    cardRound = 0;
    // These two start at -1 because 0 is a real seat, the player's.
    lastRaiser = -1;
    layBackSeat = -1;
    showingValue = {};
    lastAmount = block.ante;
}

void TextModule::paintFelt() {
    printText = std::string(80, Shade);
    printFg = block.tableFg;
    printBg = block.tableBg;
    printCol = 1;
    // Stops at row 23: rows 24 and 25 belong to the messages and have their own colours.
    for (printRow = 1; printRow <= 23; ++printRow)
        printAt();
}

void TextModule::showSeatNameAndMoney() {
    printText = block.seatName[main::HumanSeat];
    printRow = 22;
    printCol = 52;
    printFg = block.tableFg;
    printBg = block.tableBg;
    printAt();
    if (block.tutorialMode != 1) {
        moneyAmount = block.seatMoney[main::HumanSeat];
        moneyText();
        printRow = 22;
        printCol = 58;
        printAt();
    }
}

void TextModule::drawCardBack(CardPlace place) {
    printFg = block.cardFaceColour;
    printBg = block.cardBackColour;
    printCol = place.column;
    const std::string* rows[] = {&CardTop, &BackMiddle, &BackMiddle, &CardBottom};
    for (std::int16_t i = 0; i < 4; ++i) {
        printText = *rows[i];
        printRow = static_cast<std::int16_t>(place.row + i);
        printAt();
    }
}

void TextModule::drawCardFace(CardPlace place, const TextCard& card) {
    printFg = block.blackSuitColour;
    printBg = block.cardFaceColour;
    printCol = place.column;
    const std::string* rows[] = {&CardTop, &FaceMiddle, &FaceMiddle, &CardBottom};
    for (std::int16_t i = 0; i < 4; ++i) {
        printText = *rows[i];
        printRow = static_cast<std::int16_t>(place.row + i);
        printAt();
    }
    // The rank and suit are printed over the finished box, whose blank middle rows would erase
    // them. For a box at row 17, column 24, the rank goes to row 18, column 25, and the suit to
    // row 19, column 26.
    printFg = card.red() ? block.redSuitColour : block.blackSuitColour;
    printText = card.rankText();
    printRow = static_cast<std::int16_t>(place.row + 1);
    printCol = static_cast<std::int16_t>(place.column + 1);
    printAt();
    printText = card.suitText();
    printRow = static_cast<std::int16_t>(place.row + 2);
    printCol = static_cast<std::int16_t>(place.column + 2);
    printAt();
}

void TextModule::click() {
    if (block.soundOff == 0)
        machine.tone(37, 0.5);
    else
        support::waitTicks(machine, 1);
}

void TextModule::clearSeatRemarks() {
    printText = Felt16;
    printFg = block.tableFg;
    printBg = block.tableBg;
    for (const CardPlace& place : RemarkPlaces) {
        printRow = place.row;
        printCol = place.column;
        printAt();
    }
}

void TextModule::announceAtSeat(int seat, const std::string& text, std::int16_t units) {
    // "First Pair K 's Bet" has 19 characters and goes to the message line, where units is not
    // used and messageLine keeps its own wait. "2 Pair Bets" has 11 and stays at the seat.
    if (text.size() > SeatAnnouncementLength) {
        messageLine(" " + text);
        return;
    }
    const CardPlace place = RemarkPlaces[seat];
    printText = " " + text;
    // At most 14 characters and the leading blank fit in 15, so this only pads and never cuts.
    printText.resize(15, ' ');
    printRow = place.row;
    printCol = place.column;
    printFg = block.menuBg;
    printBg = block.menuFg;
    printAt();
    waitFor(units);
    printText = Felt16;
    printRow = place.row;
    printCol = place.column;
    printFg = block.tableFg;
    printBg = block.tableBg;
    printAt();
}

void TextModule::openBettingRound(std::int16_t first) {
    // The opener starts as its own last bettor, so the turn coming back to it can close the round.
    // first indexes the scores below, so it must be a real seat, and those scores must already be
    // those of this round.
    actingSeat = highSeat = lastBettor = betSeat = first;
    bestShowing = showingValue[static_cast<std::size_t>(first)];
    raiseCount = 0;
    raiseBy = 0;
    toCall = 0;
    betAmount = 0;
    betMade = 0;
    roundStake = {};
}

void TextModule::waitMessage() {
    printText = messageText;
    printRow = 24;
    printCol = static_cast<std::int16_t>(main::centredColumn(messageText.size()));
    printFg = block.statusFg;
    printBg = block.statusBg;
    printAt();
    if (block.tutorialMode == 0) {
        // Keys typed earlier are dropped, or one of them would dismiss the message before it is
        // read. Esc only ends the wait here, like other keys.
        support::flushKeyboard(machine);
        printText = continueText();
        printRow = 25;
        printCol = static_cast<std::int16_t>(main::centredColumn(printText.size()));
        printFg = block.menuFg;
        printBg = block.statusBg;
        printAt();
        keyText.clear();
        leftPresses = 0;
        while (keyText.empty() && leftPresses == 0) {
            keyText = inkey();
            if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
        }
    } else {
        waitFor(54);
    }
    printText = Blanks80;
    printRow = 24;
    printCol = 1;
    printFg = block.statusFg;
    printBg = block.statusBg;
    printAt();
    messageText.clear();
    // With the text now empty, this call just blanks row 25 and resets the flag.
    noWaitOnce = 1;
    messageLine();
}

void TextModule::messageLine() {
    printFg = block.statusFg;
    printBg = block.statusBg;
    // The whole row is blanked first, since a shorter text would leave the ends of the previous
    // one standing.
    printText = Blanks80;
    printRow = 25;
    printCol = 1;
    printAt();
    printText = messageText;
    printCol = static_cast<std::int16_t>(main::centredColumn(messageText.size()));
    printAt();
    // The flag serves one message: it is reset here even when the text is empty.
    if (noWaitOnce == 1 || messageText.empty()) {
        noWaitOnce = 0;
        return;
    }
    waitFor(18);
    // Keys pressed while the message stood must not answer the next prompt.
    support::flushKeyboard(machine);
}

void TextModule::pacedWait() {
    // The scaled count replaces waitUnits, so the units have to be set anew before each wait, as
    // waitFor does.
    waitUnits = main::scaledUnits(waitUnits, block.pace);
    // A pause prints in its own place and colours, so the caller's print settings are kept and put
    // back at the end.
    const PrintSettings kept = printSettings();
    for (std::int16_t i = 0; i < waitUnits; ++i) {
        support::waitTicks(machine, 1);
        keyText = inkey();
        if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
        if (keyText == "\x1b") {
            // leaveModule does not return, so these tests form a chain: ordinary play goes to the
            // game menu, a demonstration with seat 0 out may end the game, and otherwise the
            // demonstration returns with its observed code.
            if (block.tutorialMode != 1) leaveModule(TextReturnCode::GameMenu, "QUIL");
            if (rules.escEndsGameWhenSeatOut && block.seatOut[main::HumanSeat] == 1)
                leaveModule(TextReturnCode::GameOver, "QUIL");
            leaveModule(rules.observedCode, "zadi.ovl");
        }
        // A pace or sound key is dealt with there and the wait goes on.
        if (paceOrSoundKey(rules.slowPaceHertz)) continue;
        if (keyText == " " || (mouseActive != 0 && rightPresses != 0)) {
            // After a pause the rest of the wait is dropped.
            pauseWait();
            break;
        }
    }
    setPrintSettings(kept);
}

void TextModule::pauseWait() {
    support::saveScreen(machine, pauseScreen);
    printText = "Pause";
    printRow = 23;
    printCol = 1;
    printFg = static_cast<std::int16_t>(block.menuBg + 16);
    printBg = block.menuFg;
    printAt();
    messageText = continueText();
    // Without this, messageLine would start another paced wait inside the one being paused.
    noWaitOnce = 1;
    messageLine();
    keyText.clear();
    leftPresses = 0;
    while (keyText.empty() && leftPresses == 0) {
        keyText = inkey();
        if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
    }
    // Only the screen comes back: messageText still holds the continue text, so a caller that
    // needs its message again must set it.
    support::restoreScreen(machine, pauseScreen);
}

void TextModule::leaveModule(TextReturnCode code, const std::string& programFile) {
    // Stored before the throw, as nothing after it runs. The steps must let the exception pass, or
    // the module would not end.
    block.returnCode = static_cast<std::int16_t>(code);
    throw platform::ProgramChain{programFile};
}

}  // namespace text::stud
