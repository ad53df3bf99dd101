// QUIL's start-up, the title and the sign-in, the settings, the main menu and the paced wait.
#include "text/main/quil.h"

#include "platform/cp437.h"
#include "platform/program_flow.h"
#include "support/chance.h"
#include "support/logo_letters.h"
#include "support/system.h"

namespace text::main {
namespace {

// Pace 1, shown as Normal, has no constant because scaledUnits() leaves it to the default case.
constexpr std::int16_t Slow = 0, Fast = 2, VeryFast = 3;
constexpr std::uint8_t Esc = 27, CtrlB = 2;

// Takes a string, not a char, because a box-drawing character is several bytes in UTF-8. A count
// of zero or less gives "".
std::string repeated(const char* utf8, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += utf8;
    return s;
}

constexpr const char* NoticeLines[2] = {
    "Five-card stud, draw, seven-card stud",
    "and Texas hold 'em at the club table",
};

// The order is tied to the switch in showMainMenu(): the item at index 0 is choice 1, and so on.
// Moving an item means moving its case.
constexpr const char* MainMenuItems[5] = {
    " Play poker        ", " Zadi's class      ", " Game options...   ",
    " Set colors...     ", " Exit to DOS       ",
};

// Indexed by block.pace. The entries are padded to one width so that a shorter text covers a
// longer one.
constexpr const char* PaceLines[4] = {"GAME PACE: Slow     ", "GAME PACE: Normal   ",
                                      "GAME PACE: Fast     ", "GAME PACE: Very Fast"};
constexpr const char* GameLines[5] = {
    "GAME     : Dealer's choice    ", "GAME     : 5 card stud only   ",
    "GAME     : 5 card draw only   ", "GAME     : 7 card stud only   ",
    "GAME     : Texas hold 'em only"};

}  // namespace

// Ten units become 12 at Slow, 6 at Fast and 4 at Very Fast; any other pace leaves them alone. The
// division drops the fraction, so one unit at Fast gives 6 / 10 = 0 and no wait at all. At Slow
// the result fits 16 bits up to 27306 units.
std::int16_t scaledUnits(std::int16_t units, std::int16_t pace) {
    switch (pace) {
        case Slow:
            return static_cast<std::int16_t>(units * 12 / 10);
        case Fast:
            return static_cast<std::int16_t>(units * 6 / 10);
        case VeryFast:
            return static_cast<std::int16_t>(units * 4 / 10);
        default:
            return units;
    }
}

// Reduces typed text to a name that can also start a file name. The range 65 to 122 drops digits,
// blanks and dots but lets through a few signs between "Z" and "a", such as "_". That is why the
// first character is tested before 32 is taken off to make it a capital. "bOB 7" becomes "Bob";
// the result may be empty, and the caller checks the length.
std::string filterName(const std::string& typed) {
    std::string name;
    for (char c : typed) {
        auto code = static_cast<std::uint8_t>(c);
        // "\" would make the name a path.
        if (code >= 65 && code <= 122 && code != '\\') name += c;
    }
    support::lowerCase(name);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 32);
    return name;
}

// Turns the return code left in the shared block into the place to start, and tells the caller
// through `saveFirst` whether to save the game before going there. It also changes the block, so
// it is to be called once per start: a second call would find some codes already cleared.
StartTarget startDispatch(TextSharedBlock& block, bool& saveFirst) {
    saveFirst = false;
    auto code = static_cast<TextReturnCode>(block.returnCode);
    if (code == TextReturnCode::BackFromTutorial) {
        block.returnCode = 0;
        // The player's own name comes back from savedName, which showMainMenu() fills before it
        // chains to the class.
        block.seatName[HumanSeat] = block.savedName;
        block.tutorialMode = 0;
        return StartTarget::Settings;
    }
    // The code stays set here, because pacedWait() accepts Esc as a way out while it still reads
    // NextHand.
    if (code == TextReturnCode::NextHand) return StartTarget::NextHand;
    bool demonstration = block.tutorialMode == 1;
    // A game counts as worth saving once the player's seat has a hand to its credit and the table
    // is no demonstration. This holds for the Title target too, unless a case below clears it.
    saveFirst = block.seatHands[HumanSeat] > 0 && !demonstration;
    switch (code) {
        case TextReturnCode::GameMenu:
            block.returnCode = 0;
            // The pot is emptied before the caller saves, since saveGame() runs after this
            // function returns.
            block.pot = 0;
            return demonstration ? StartTarget::Tutorial : StartTarget::InGameMenu;
        case TextReturnCode::GameOver:
            block.returnCode = 0;
            return demonstration ? StartTarget::Tutorial : StartTarget::EndOfGame;
        case TextReturnCode::ColourSettings:
            // Only the class sends it, and the table it leaves is its own.
            saveFirst = false;
            return StartTarget::ColourScreen;
        default:
            return StartTarget::Title;
    }
}

Quil::Quil(platform::Machine& machine, TextSharedBlock& block) : TextProgram(machine, block) {}

// Runs one stage at a time, each returning the next, until one returns End. An empty `stage` marks
// the first pass, which goes through startMainProgram(). LeaveForGameMenu may come from deep
// inside a hand and is turned into a stage here; a ProgramChain is not caught, so it leaves run()
// altogether.
void Quil::run() {
    std::optional<Stage> stage;
    for (;;) {
        try {
            stage = !stage ? startMainProgram() : [&] {
                switch (*stage) {
                    case Stage::Title:
                        return freshStart();
                    case Stage::AskName:
                        return askPlayerName();
                    case Stage::ReadSettings:
                        return readSettings();
                    case Stage::MainMenu:
                        return showMainMenu();
                    case Stage::NextHand:
                        return startNextHand();
                    case Stage::InGameMenu:
                        return showInGameMenu();
                    case Stage::EndOfGame:
                        // The class's table is not the player's game: its end is the class's.
                        if (block.tutorialMode == 1) chainToTutorialObserved();
                        return showEndOfGame();
                    case Stage::ColourScreen:
                        menuChoice = 1;
                        showColourSettings();
                        return Stage::MainMenu;
                    case Stage::End:
                        break;
                }
                return Stage::End;
            }();
        } catch (const LeaveForGameMenu&) {
            stage = Stage::InGameMenu;
        }
        if (stage == Stage::End) return;
    }
}

// Prepares mouse, colours, cursor shapes and the felt, then picks the first stage. The display
// test comes first because the cursor choice below and later drawing read block.colourDisplay.
Quil::Stage Quil::startMainProgram() {
    // Once mouseOff is set, by a player's "N" or by a missing mouse, a later start with the same
    // block skips the reset.
    if (block.mouseOff == 0) support::mouseReset(machine, mouseActive);
    support::colourDisplayTest(machine, block.colourDisplay);
    startColourScheme(block, false);
    if (block.colourDisplay != 0) {
        normalCursor = 0x0607;
        insertCursor = 0x0407;
    } else {
        normalCursor = 0x0C0D;
        insertCursor = 0x050D;
    }
    paintFelt();
    // The copy is taken before any stage draws, so feltScreen holds the bare felt.
    support::saveScreen(machine, feltScreen);
    bool saveFirst = false;
    StartTarget target = startDispatch(block, saveFirst);
    if (saveFirst) saveGame();
    switch (target) {
        case StartTarget::Settings:
            return Stage::ReadSettings;
        case StartTarget::NextHand:
            return Stage::NextHand;
        case StartTarget::InGameMenu:
            return Stage::InGameMenu;
        case StartTarget::EndOfGame:
            return Stage::EndOfGame;
        case StartTarget::ColourScreen:
            return Stage::ColourScreen;
        case StartTarget::Tutorial:
            // This call always throws, so control does not run on into the Title case.
            chainToTutorialObserved();
        case StartTarget::Title:
            break;
    }
    return Stage::Title;
}

// Leaves for the class with a code that tells it which game to show. Games 1 to 4 map to four
// consecutive codes from StudObserved on, so game 3 gives first + 2; Dealer's choice (0) and
// values out of range give the first. The enum must keep those codes together. It never returns.
void Quil::chainToTutorialObserved() {
    const std::int16_t game = block.gameSelection;
    const auto first = static_cast<std::int16_t>(TextReturnCode::StudObserved);
    block.returnCode = static_cast<std::int16_t>(first + (game >= 1 && game <= 4 ? game - 1 : 0));
    throw platform::ProgramChain{"zadi.ovl"};
}

// Covers rows 1 to 23 and leaves rows 24 and 25 alone, the last being where the name is typed. The
// member printRow is the loop counter and ends at 24, so callers must set the print fields again
// afterwards.
void Quil::paintFelt() {
    printText = std::string(80, static_cast<char>(176));
    printFg = block.tableFg;
    printBg = block.tableBg;
    printCol = 1;
    for (printRow = 1; printRow <= 23; ++printRow)
        printAt();
}

Quil::Stage Quil::freshStart() {
    // The card back is reset only while the player has no hands, so a game under way keeps its
    // colour.
    if (block.seatHands[HumanSeat] == 0) block.cardBackColour = block.redSuitColour;
    drawTitleBanner(7);

    boxLeft = 20;
    boxRight = 61;
    boxTop = 19;
    boxBottom = 20;
    boxStyle = 1;
    boxShadow = 2;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    boxTitle.clear();
    drawShadowedBox();
    for (int i = 0; i < 2; ++i) {
        printText = NoticeLines[i];
        printRow = static_cast<std::int16_t>(19 + i);
        printCol = static_cast<std::int16_t>(centredColumn(printText.size()));
        printFg = block.windowFg;
        printBg = block.windowBg;
        printAt();
    }

    // The text is 28 characters and gets one blank to fill the 29 between the frame's sides. A
    // text longer than 29 would make the unsigned subtraction wrap.
    const std::string maker = "  Brindlewick presents ...  ";
    const std::string makerLines[3] = {
        "┌" + repeated("─", 29) + "┐",
        "│" + platform::cp437ToUtf8(maker + std::string(29 - maker.size(), ' ')) + "│",
        "└" + repeated("─", 29) + "┘",
    };
    printFg = block.windowFg;
    printBg = block.windowBg;
    printCol = 14;
    for (int i = 0; i < 3; ++i) {
        printText = platform::utf8ToCp437(makerLines[i]);
        printRow = static_cast<std::int16_t>(3 + i);
        printAt();
    }

    // Five overlapping cards from column 50: each shows three columns, the last one five. The
    // ranks therefore go to columns 51, 54, 57, 60 and 63, and the suit signs one row down and one
    // column right, inside the borders.
    const char* fan[4] = {"┌──┌──┌──┌──┌───┐", "│  │  │  │  │   │", "│  │  │  │  │   │",
                          "└──└──└──└──└───┘"};
    printFg = 0;
    printBg = 7;
    printCol = 50;
    for (int i = 0; i < 4; ++i) {
        printText = platform::utf8ToCp437(fan[i]);
        printRow = static_cast<std::int16_t>(2 + i);
        printAt();
    }
    printFg = block.redSuitColour;
    printBg = block.titleCardColour;
    const char* ranks[5] = {"A", "K", "Q", "J", "1O"};
    for (int i = 0; i < 5; ++i) {
        printText = ranks[i];
        printRow = 3;
        printCol = static_cast<std::int16_t>(51 + 3 * i);
        printAt();
        printText = std::string(1, '\x03');
        printRow = 4;
        printCol = static_cast<std::int16_t>(52 + 3 * i);
        printAt();
    }

    support::MachineChance chance(machine, support::ReseedSource::ClockSeconds);
    // Seeding must come before the draw, or the clock would have no say in which dealer is chosen.
    chance.reseed();
    block.dealerName = chance.random(2) == 0 ? "Dadud Vovo" : "Rerarivu Ravod";
    return Stage::AskName;
}

void Quil::drawTitleBanner(std::int16_t row) {
    drawLogo(row, block.colourDisplay != 0, "TM  ");
}

// Lets the player edit a name on row 25 and returns it as typed, unfiltered. The key that ended
// the input is left in nameKey, which askPlayerName() tests for Esc.
std::string Quil::nameField(const std::string& defaultText) {
    std::string start = defaultText;
    std::int16_t length = 0;
    support::trimBlanks(start, 2, length);
    // The clamp keeps a negative length from turning into a huge unsigned size.
    start.resize(static_cast<std::size_t>(std::max<std::int16_t>(length, 0)));
    std::int16_t attr = 0;
    support::makeAttribute(block.windowFg, block.tableBg, attr);
    std::int16_t shifts = 0, scanCode = 0, error = 0;
    std::string result(5, ' ');
    support::fieldInput(machine, start, attr, normalCursor, insertCursor, '_', 25, 55, 0, 0, 0, 0,
                        shifts, scanCode, nameKey, result, error);
    // Cuts at the first NUL; without one, find() gives npos and the whole string stays.
    result = result.substr(0, result.find('\0'));
    // Padding to six columns wipes what the field left behind: "Bob" gets three blanks. The min()
    // keeps a longer result from wrapping the subtraction.
    printText = result + std::string(6 - std::min<std::size_t>(result.size(), 6), ' ');
    printRow = 25;
    printCol = 55;
    printFg = block.windowFg;
    printBg = block.tableBg;
    printAt();
    return result;
}

// Asks until the filtered name has 2 to 5 characters, or Esc ends the program. Length is measured
// after filterName(), so "A1" counts as one character and is too short.
Quil::Stage Quil::askPlayerName() {
    for (;;) {
        messageText = "What was your name again?";
        promptLine();
        printText = block.savedName;
        printRow = 25;
        printCol = 55;
        printFg = block.windowFg;
        printBg = block.tableBg;
        printAt();
        std::string typed = nameField(block.savedName);
        // Esc is tested before the text is looked at, so a half-typed name cannot block the exit.
        // The screen is blanked and the cursor sent home for DOS.
        if (nameKey == Esc) {
            std::int16_t attr = 0;
            support::makeAttribute(7, 0, attr);
            for (std::int16_t r = 1; r <= 25; ++r)
                support::writeStringAttr(machine, 0, std::string(80, ' '), r, 1, attr);
            machine.setTextAttribute(static_cast<std::uint8_t>(attr));
            machine.locate(1, 1);
            return Stage::End;
        }
        std::string name = filterName(typed);
        if (name.size() > 5) {
            messageText = "Too long!  2 - 5 characters";
            waitMessage();
            continue;
        }
        if (name.size() < 2) {
            messageText = "Too short  2 - 5 characters";
            waitMessage();
            continue;
        }
        block.seatName[HumanSeat] = name;
        // The second copy serves as the default the next time the name is asked and survives a
        // visit to the class.
        block.savedName = name;
        if (mouseActive == 0) {
            block.mouseOff = 1;
        } else {
            messageText = "Do you wish to use the mouse, " + name;
            yesNoBox();
            if (keyText == "N") {
                mouseActive = 0;
                block.mouseOff = 1;
            }
        }
        return Stage::ReadSettings;
    }
}

// Loads the player's settings from a file named after the seat, such as "Bob.CNF". With no file
// the block keeps its present values silently; an unreadable or refused file is reported, and also
// changes nothing, because fields are copied only after the whole file has decoded.
Quil::Stage Quil::readSettings() {
    if (block.humanTopBet == 0) block.humanTopBet = 10;
    const std::string name = block.seatName[HumanSeat] + ".CNF";
    std::int16_t exists = 0;
    support::fileExists(machine, name + '\0', exists);
    if (exists == -1) {
        auto bytes = support::readWholeFile(machine.dos(), name);
        std::optional<Settings> settings;
        if (bytes) settings = decodeSettings(*bytes);
        if (settings) {
            block.menuBg = settings->menuBg;
            block.tableFg = settings->tableFg;
            block.windowFg = settings->windowFg;
            block.windowBg = settings->windowBg;
            block.adviceFg = settings->adviceFg;
            block.adviceBg = settings->adviceBg;
            block.practiceMode = settings->practiceMode;
            block.pace = settings->pace;
            block.gameSelection = settings->gameSelection;
        } else {
            messageText = "Settings file " + name + " is damaged: not used";
            waitMessage();
        }
    }
    return Stage::MainMenu;
}

void Quil::drawStatusPanel() {
    boxLeft = 28;
    boxRight = 59;
    boxTop = 15;
    boxBottom = 19;
    boxStyle = 1;
    boxShadow = 2;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    boxTitle.clear();
    drawShadowedBox();
    std::string mode = "GAME MODE: Normal  ";
    if (block.practiceMode != 0)
        mode = block.tutorialMode == 1 ? "GAME MODE: Tutorial" : "GAME MODE: Practice";
    // Pace and game are range-checked before they index their tables; a value outside prints an
    // empty line. The tutorial shows in the mode line only if practiceMode is set as well.
    const std::string lines[5] = {
        "PLAYER   : " + block.seatName[HumanSeat],
        mode,
        block.pace >= 0 && block.pace <= 3 ? PaceLines[block.pace] : "",
        block.gameSelection >= 0 && block.gameSelection <= 4 ? GameLines[block.gameSelection] : "",
        block.mouseOff == 0 && mouseActive != 0 ? "USE MOUSE: Yes                 "
                                                : "USE MOUSE: No                  ",
    };
    printFg = block.windowFg;
    printBg = block.windowBg;
    printCol = 29;
    for (int i = 0; i < 5; ++i) {
        printText = lines[i];
        printRow = static_cast<std::int16_t>(15 + i);
        printAt();
    }
}

// Redraws everything on each round, since the options and colour screens may have changed both the
// picture and the values in the status panel. Esc goes back to the name.
Quil::Stage Quil::showMainMenu() {
    for (;;) {
        messageText.clear();
        promptLine();
        paintFelt();
        drawTitleBanner(2);
        drawStatusPanel();
        // The menu counts its items from 1, so slot 0 stays unused and menuChoice matches the
        // cases below.
        for (int i = 0; i < 5; ++i)
            menuItems[static_cast<std::size_t>(i + 1)] = MainMenuItems[i];
        menuCount = 5;
        escAllowed = 1;
        verticalMenu();
        if (lastKey == 27) return Stage::AskName;
        switch (menuChoice) {
            case 1: {
                // A flag of -1 means the file is there. Without a saved game loadSavedGame() is
                // not tried; if it succeeds, startNewGame() is skipped. A new game that is not set
                // up leads back to the settings.
                std::int16_t saved = 0;
                support::fileExists(machine, block.seatName[HumanSeat] + ".POK" + '\0', saved);
                // A saved game that is refused is reported and a new one is set up.
                if ((saved != -1 || !loadSavedGame()) && !startNewGame())
                    return Stage::ReadSettings;
                return Stage::NextHand;
            }
            case 2: {
                // The overlay is looked for before startNewGame(), so a missing file leaves the
                // present game untouched.
                std::int16_t found = 0;
                support::fileExists(machine, std::string("zadi.ovl") + '\0', found);
                if (found != -1) {
                    messageText = "File ZADI.OVL not found";
                    waitMessage();
                    continue;
                }
                if (!startNewGame()) return Stage::ReadSettings;
                block.savedName = block.seatName[HumanSeat];
                throw platform::ProgramChain{"zadi.ovl"};
            }
            case 3:
                showGameOptions();
                continue;
            case 4:
                // Without a colour display this choice just draws the menu again.
                if (block.colourDisplay != 0) showColourSettings();
                continue;
            default:
                exitToDos();
                return Stage::End;
        }
    }
}

// Waits waitUnits ticks, scaled by the pace, while serving keys and mouse. The member is scaled in
// place, so callers must set it before each call: left alone at Slow, 10 would become 12 and then
// 14. Scaling happens once, before the loop.
void Quil::pacedWait() {
    waitUnits = scaledUnits(waitUnits, block.pace);
    bool escape = false;
    for (std::int16_t i = 0; i < waitUnits; ++i) {
        support::waitTicks(machine, 1);
        keyText = inkey();
        if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
        // Esc counts only while a hand is being played; otherwise it falls through to the other
        // keys. It is just noted here and acted on after the loop.
        if (keyText == std::string(1, static_cast<char>(Esc)) &&
            block.returnCode == static_cast<std::int16_t>(TextReturnCode::NextHand)) {
            escape = true;
            break;
        }
        if (paceOrSoundKey()) continue;
        if (keyText == std::string(1, static_cast<char>(CtrlB))) {
            dosPromptScreen();
        } else if (keyText == " " || (mouseActive != 0 && rightPresses != 0)) {
            // A pause uses up the rest of the wait, whereas the DOS prompt above lets the loop go
            // on.
            pauseGame();
            break;
        }
    }
    if (escape) {
        // A demonstration's pass belongs to the class: Esc takes the player back there.
        if (block.tutorialMode == 1) chainToTutorialObserved();
        // With the code changed, Esc in a later wait is not taken as leaving a hand until NextHand
        // is set again. run() catches the exception and opens the in-game menu.
        block.returnCode = static_cast<std::int16_t>(TextReturnCode::FreshStart);
        throw LeaveForGameMenu{};
    }
}

// Holds the game until a key or a left click, then puts back the screen as it was. There is one
// pauseScreen buffer, so pauses cannot nest.
void Quil::pauseGame() {
    support::saveScreen(machine, pauseScreen);
    printText = "Pause";
    printRow = 23;
    printCol = 1;
    printFg = static_cast<std::int16_t>(block.menuBg + 16);
    printBg = block.menuFg;
    printAt();
    const PrintSettings kept = printSettings();
    messageText = continueText();
    promptLine();
    setPrintSettings(kept);
    // keyText still holds the blank that may have started the pause, and leftPresses an earlier
    // click; either would end the loop at once.
    keyText.clear();
    leftPresses = 0;
    while (keyText.empty() && leftPresses == 0) {
        keyText = inkey();
        if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
    }
    support::restoreScreen(machine, pauseScreen);
}

}  // namespace text::main
