/*
 * Runs the main program as a loop of steps: start-up checks and prepares the machine, the return
 * code in the shared block picks the first step, and each step function returns the next one until
 * End. Steps hand data on through the shared block and through inherited fields such as nameText,
 * lineText and waitUnits, which must be set before the call that reads them. Esc during a wait
 * arrives as an exception, and run() turns it into the step to go to next.
 */
#include "ega/main/quilega.h"

#include <algorithm>

#include "ega/main/player_files.h"
#include "platform/number_format.h"
#include "platform/program_flow.h"
#include "support/system.h"
#include "support/text_lines.h"

namespace ega::main {

// A pace outside 0 to 3 leaves the units unscaled, and a result below 1 becomes 1. For example, 48
// units give 62 ticks at pace 0 and 19 at pace 3, while 1 unit at pace 3 truncates to 0 and is
// raised to 1.
std::int16_t scaledWait(std::int16_t units, std::int16_t pace) {
    int ticks = units;
    if (pace >= 0 && pace <= 3) ticks = units * paceTenths[pace] / 10;
    return static_cast<std::int16_t>(ticks < 1 ? 1 : ticks);
}

// Three passes drop codes 0 to 64, 91 to 93 and 123 to 255. Each leaves in n the number of
// characters kept, and the string is cut to that length before the next pass. Letters survive, as
// do caret, underscore and backquote (94 to 96): "R2D2" shrinks to "RD" and ends as "Rd".
std::string filterName(std::string answer) {
    std::int16_t n = 0;
    support::deleteCharRange(answer, 0, 64, n);
    answer.resize(static_cast<std::size_t>(n));
    support::deleteCharRange(answer, 91, 93, n);
    answer.resize(static_cast<std::size_t>(n));
    support::deleteCharRange(answer, 123, 255, n);
    answer.resize(static_cast<std::size_t>(n));
    // With no first character, substr(1) below would throw.
    if (answer.empty()) return answer;
    std::string first = answer.substr(0, 1);
    std::string rest = answer.substr(1);
    support::upperCase(first);
    support::lowerCase(rest);
    return first + rest;
}

Quilega::Quilega(platform::Machine& m, EgaSharedBlock& b) : EgaProgram(m, b) {}

// A step that is interrupted does not assign its result, so in the catch block step still names
// the one that was running.
void Quilega::run() {
    Step step = startProgram();
    while (step != Step::End) {
        try {
            switch (step) {
                case Step::Title:
                    step = showTitle();
                    break;
                case Step::NameEntry:
                    step = askPlayerName();
                    break;
                case Step::Settings:
                    step = readSettingsFile();
                    break;
                case Step::MainMenu:
                    step = showMainMenu();
                    break;
                case Step::BetweenHands:
                    step = startNextHand();
                    break;
                case Step::InGameMenu:
                    step = showInGameMenu();
                    break;
                case Step::Statistics:
                    step = showStatistics();
                    break;
                case Step::End:
                    break;
            }
        } catch (const EscapeFromWait&) {
            // A demonstration hand belongs to the tutorial: Esc hands the player back to it, as
            // the game modules do, rather than opening the in-game menu for "Zadi".
            if (block.tutorialMode == 1) {
                // A selection outside 1 to 4, such as 0 for dealer's choice, counts as stud.
                // Selection 3 gives 5 + 3 - 1 = 7, SevenStudObserved.
                int game =
                    block.gameSelection >= 1 && block.gameSelection <= 4 ? block.gameSelection : 1;
                block.returnCode = static_cast<std::int16_t>(
                    static_cast<int>(EgaReturnCode::StudObserved) + game - 1);
                chain("jovaega.ovl");
            }
            // The title comes before anyone signs in: whatever game the block still holds is
            // not this sign-in's (it may be one whose statistics were shown), so Esc there
            // only skips to the name prompt.
            step = step == Step::Title || !signedIn() ? Step::NameEntry : Step::InGameMenu;
        }
    }
    endProgram();
}

Quilega::Step Quilega::startProgram() {
    if (block.returnCode == static_cast<std::int16_t>(EgaReturnCode::FreshStart)) {
        std::int16_t buttons = 0;
        support::mouseReset(machine, buttons);
        if (buttons == 0) {
            machine.print("This program requires a mouse");
            machine.newLine();
            machine.waitKey();
            endProgram();
        }
        std::int16_t display = 0, memory = 0;
        support::egaTest(machine, display, memory);
        if (display != 1 || memory < 256) {
            machine.print("This program requires a color EGA monitor with 256K of vidio memory");
            machine.newLine();
            machine.waitKey();
            endProgram();
        }
    }
    std::int16_t model = 0;
    support::modelByte(machine, model);
    // The clock is read only for this model byte, and a read with a status other than 0 leaves the
    // DOS time alone.
    if (model == 0xFC) {
        std::int16_t h = 0, m = 0, s = 0, status = 0;
        support::rtcGetTime(machine, h, m, s, status);
        if (status == 0) {
            std::string clockText(8, ' ');
            support::timeText(h, m, s, clockText);
            machine.dos().setTime(platform::TimeOfDay{h, m, s, 0});
        }
    }
    nameText = "VOICE.EXE";
    findSpeechProgram();
    if (speechFound == 1) {
        machine.speechControl(2);
        if (block.soundOff == 1) speechOn = 0;
    }
    if (block.humanTopBet < 10) block.humanTopBet = 10;
    support::mouseLimits(machine, 0, 0, 630, 345);
    openCardFile();
    // Slow is 0, which a new block also holds, so it stands only once seat 1 has a hand count. A
    // Slow from the player's settings file is set later, by readSettingsFile(), and is not
    // affected.
    if (block.pace == static_cast<std::int16_t>(GamePace::Slow) && block.seatHands[1] == 0) {
        block.pace = static_cast<std::int16_t>(GamePace::Normal);
    }
    return dispatch();
}

StartTarget startDispatch(EgaSharedBlock& block, bool& saveFirst) {
    saveFirst = false;
    auto code = static_cast<EgaReturnCode>(block.returnCode);
    // Tested before tutorialMode, which may still be 1 on the way back: code 3 with mode 1 must
    // reach Settings, not another demonstration hand.
    if (code == EgaReturnCode::BackFromTutorial) {
        block.seatName[0] = block.savedName;
        block.tutorialMode = 0;
        block.seatHands.fill(0);
        block.seatAway.fill(0);
        block.awaySeat = 0;
        return StartTarget::Settings;
    }
    if (block.tutorialMode == 1) return StartTarget::BetweenHands;
    // Reached only outside the tutorial, so a demonstration hand never asks for a save.
    saveFirst = block.seatHands[0] > 0;
    if (code == EgaReturnCode::NextHand) return StartTarget::BetweenHands;
    if (code == EgaReturnCode::GameMenu) {
        block.returnCode = static_cast<std::int16_t>(EgaReturnCode::FreshStart);
        block.pot = 0;
        return StartTarget::InGameMenu;
    }
    return StartTarget::Title;
}

Quilega::Step Quilega::dispatch() {
    bool saveFirst = false;
    StartTarget target = startDispatch(block, saveFirst);
    // The save follows startDispatch(), so on the way to the in-game menu the pot is already 0
    // when saveGame() runs.
    if (saveFirst) saveGame();
    switch (target) {
        case StartTarget::Settings:
            return Step::Settings;
        case StartTarget::BetweenHands:
            return Step::BetweenHands;
        case StartTarget::InGameMenu:
            return Step::InGameMenu;
        case StartTarget::Title:
            break;
    }
    return Step::Title;
}

Quilega::Step Quilega::showTitle() {
    machine.setVideoMode(platform::Machine::EgaMode);
    screen.setPages(0, 1);
    screen.setBackground(8);
    static constexpr struct {
        const char* name;
        int x, y;
    } pieces[] = {{"l0", 100, 20}, {"l2", 326, 130}, {"l1", 107, 130}, {"l3", 175, 245}};
    for (const auto& piece : pieces) {
        nameText = piece.name;
        loadPicture();
        putPicture(piece.x, piece.y);
    }
    // Entering the mode wiped the report printed at start-up: the title keeps it on its
    // bottom row until the main menu.
    if (!cardFileReport.empty()) {
        colour(12);
        printAt(25, centredColumn(cardFileReport.size()), cardFileReport);
    }
    block.dealerName = "Dadud Vovo";
    reseedFromTimer();
    int d = machine.random().random(speechOn == 1 ? 5 : 2);
    if (d == 1) block.dealerName = "Rerarivu Ravod";
    screen.setPages(0, 0);
    screen.setBackground(8);
    // Card record, x and y: the columns step by 30 and y goes from 35 to 25 and back, so the
    // middle card stands highest.
    static constexpr int fan[5][3] = {
        {39, 350, 35}, {38, 380, 30}, {37, 410, 25}, {36, 440, 30}, {35, 470, 35}};
    for (const auto& card : fan) {
        cardRecord = static_cast<std::int16_t>(card[0]);
        readCardImage();
        putCard(card[1], card[2]);
        if (block.soundOff != 1) tone(37, 0.5);
        // Set again for each card because pacedWait() leaves the scaled value here; set once
        // before the loop, it would be scaled anew at every card.
        waitUnits = 4;
        pacedWait();
    }
    if (speechOn == 1) {
        nameText = "Dadud";
        lineText = "Brindlewick presents";
        sayLine();
        support::waitSeconds(machine, 1);
        nameText = "Dadud";
        lineText = "Quillbrook";
        sayLine();
        support::waitSeconds(machine, 1);
    }
    return Step::NameEntry;
}

Quilega::Step Quilega::askPlayerName() {
    for (;;) {
        printAt(23, 1, std::string(80, ' '));
        printAt(1, 1, std::string(80, ' '));
        if (speechOn == 1) {
            nameText = "Zadi";
            lineText = "What was your name again?";
            sayLine();
        }
        colour(11);
        printAt(23, 25, "What was your name again? ");
        std::string answer = machine.inputLine();
        // Only an answer with nothing typed ends the program. "1234" passes this test, filters
        // down to nothing and is refused as too short.
        if (answer.empty()) {
            closeCardFile();
            screen.clear();
            return Step::End;
        }
        std::string name = filterName(answer);
        // Length is judged after filtering because the name becomes the base of the player's file
        // names, where DOS allows eight characters before the extension.
        if (name.size() > 8) {
            lineText = "Too long!  2 to 8 characters";
            clickToContinue();
            continue;
        }
        if (name.size() < 2) {
            lineText = "Too short!  2 to 8 characters";
            clickToContinue();
            continue;
        }
        block.seatName[0] = name;
        // A non-empty savedName is what signedIn() tests: from here on, Esc in a wait outside the
        // title leads to the in-game menu instead of this prompt.
        block.savedName = name;
        // A sign-in starts afresh: the game in the block was the previous player's, and must
        // never be saved under this name (a saved game of this player is resumed from disk),
        // nor lend its away opponent to this player's table.
        block.seatHands.fill(0);
        block.seatAway.fill(0);
        block.awaySeat = 0;
        block.awayDeals = 0;
        if (speechOn == 1) {
            nameText = "Zadi";
            lineText = "Welcome, " + name;
            sayLine();
        }
        return Step::Settings;
    }
}

// Only a file that exists and can be read changes the block; otherwise mode, pace and selection
// stay as they were. A return from the tutorial also comes here, with the player's name already
// back in seat 0 for building the file name.
Quilega::Step Quilega::readSettingsFile() {
    std::string name = block.seatName[0] + ".SET";
    std::int16_t exists = 0;
    support::fileExists(machine, name + '\0', exists);
    if (exists == -1) {
        if (auto bytes = support::readTextFileBytes(machine.dos(), name)) {
            SettingsRecord settings = decodeSettingsFile(*bytes);
            block.practiceMode = settings.practiceMode;
            block.pace = settings.pace;
            block.gameSelection = settings.gameSelection;
        }
    }
    return Step::MainMenu;
}

void Quilega::pacedWait() {
    waitUnits = scaledWait(waitUnits, block.pace);
    waitWatchingKeys(waitUnits);
}

// An exception lets a wait inside a step, such as the one between the title's cards, abandon the
// rest of that step at once.
void Quilega::escapeFromWait() {
    throw EscapeFromWait{};
}

}  // namespace ega::main
