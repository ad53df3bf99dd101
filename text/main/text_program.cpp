/*
 * Draws and reads the text screen for the programs built on it: boxes, messages, menus, money and
 * seat labels. Routines hand data to one another through fields, not arguments: a caller sets
 * text, place and colours, then calls the print routine, and finds the answer in the key text or
 * the menu choice. Calls made in between therefore overwrite these fields. A menu saves the
 * screen, loops over drawing, waiting and judging a key, and puts the screen back when it ends.
 */
#include "text/main/text_program.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "platform/number_format.h"
#include "support/logo_letters.h"
#include "support/system.h"

namespace text::main {
namespace {

// In the cursor shape this bit hides the cursor and leaves the scan lines in the other bits, so
// clearing it brings the same cursor back.
constexpr std::uint16_t CursorOffBit = 0x2000;

struct LabelPlace {
    std::int16_t row, column;
};
// Indexed by seat number, with seat 0 at the bottom middle.
constexpr LabelPlace SeatLabelPlaces[SeatCount] = {{22, 37}, {18, 2}, {9, 5}, {9, 61}, {18, 61}};

const std::string Blanks80(80, ' ');

// Also sets the machine's own text attribute, so output that does not go through the print fields
// matches the cleared screen.
void clearToDosColours(platform::Machine& machine) {
    std::int16_t attr = 0;
    support::makeAttribute(7, 0, attr);
    for (std::int16_t row = 1; row <= 25; ++row)
        support::writeStringAttr(machine, 0, Blanks80, row, 1, attr);
    machine.setTextAttribute(static_cast<std::uint8_t>(attr));
    machine.locate(1, 1);
}

void setCursorOn(platform::Machine& machine, bool on) {
    platform::TextVideo& video = machine.textVideo();
    std::uint16_t shape = video.cursorShape();
    video.setCursorShape(on ? static_cast<std::uint16_t>(shape & ~CursorOffBit)
                            : static_cast<std::uint16_t>(shape | CursorOffBit));
}

}  // namespace

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// column sums below depend on it.
int nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// A text of 80 starts in column 1 and one of 5 in column 38, from 38.5. Anything longer than 80
// gives a column below 1, so messages must fit the row.
int centredColumn(std::size_t length) {
    return nearest(41.0 - static_cast<double>(length) * 0.5);
}

// --- TextWidgets ---

void TextWidgets::printAt() {
    std::int16_t attr = 0;
    support::makeAttribute(printFg, printBg, attr);
    support::writeStringAttr(machine, 0, printText, printRow, printCol, attr);
}

void TextWidgets::drawShadowedBox() {
    // Style 2 is drawn here and then set to 0, so the box routine adds no shadow of its own and
    // the next box has none unless it asks again.
    if (boxShadow == 2) {
        drawBoxShadow();
        boxShadow = 0;
    }
    support::drawWindowBox(machine, boxLeft, boxTop, boxRight, boxBottom, boxTitle, boxStyle,
                           boxShadow, boxFg, boxBg, 0);
}

void TextWidgets::drawBoxShadow() {
    // These colours, and the print text and place, stay changed after the shadow; callers set
    // their own before printing.
    printFg = 8;
    printBg = 0;
    // What lies under the shadow stays, only darkened.
    auto darken = [&](std::int16_t row, std::int16_t column, std::int16_t count) {
        // The string must already have the length to be read, as it is the buffer the cells are
        // read into.
        std::string cells(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), ' ');
        support::readScreenCells(machine, 0, cells, row, column, count);
        printText = cells;
        printRow = row;
        printCol = column;
        printAt();
    };
    for (std::int16_t row = boxTop; row <= boxBottom + 1; ++row)
        darken(row, static_cast<std::int16_t>(boxRight + 2), 2);
    // Starts one column in from the left and ends at boxRight + 3, the outer column of the strip
    // on the right, so the two meet in the corner.
    darken(static_cast<std::int16_t>(boxBottom + 2), static_cast<std::int16_t>(boxLeft + 1),
           static_cast<std::int16_t>(boxRight - boxLeft + 3));
}

// Turns the cell in the fields into pixels in place: column 2 becomes 15. Afterwards the fields no
// longer hold a cell until the position is read again.
void TextWidgets::setMouseCell() {
    mouseCol = static_cast<std::int16_t>(mouseCol * 8 - 1);
    mouseRow = static_cast<std::int16_t>(mouseRow * 8 - 1);
    support::mouseSetPosition(machine, mouseCol, mouseRow);
}

void TextWidgets::getMouseCell() {
    support::mousePosition(machine, mouseCol, mouseRow);
    // Eight pixels make a cell and cells count from 1, so x 16 gives column 3.
    mouseCol = static_cast<std::int16_t>(nearest(mouseCol * 0.125 + 1));
    mouseRow = static_cast<std::int16_t>(nearest(mouseRow * 0.125 + 1));
}

// The frame is 56 wide from column 13, which centres it on 80. The mark has to be 4 characters and
// each letter row 46, or the right edge moves.
void TextWidgets::drawLogo(std::int16_t row, bool colour, const std::string& mark) {
    auto line = [](const char* piece, int count) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += piece;
        return out;
    };
    const std::string lines[9] = {
        "┌" + line("─", 54) + "┐",
        "│" + std::string(50, ' ') + mark + "│",
        "│    " + std::string(support::LogoLetters[0]) + "    │",
        "│    " + std::string(support::LogoLetters[1]) + "    │",
        "│    " + std::string(support::LogoLetters[2]) + "    │",
        "│    " + std::string(support::LogoLetters[3]) + "    │",
        "│" + std::string(18, ' ') + "Q U I L L B R O O K" + std::string(17, ' ') + "│",
        "│" + std::string(54, ' ') + "│",
        "└" + line("─", 54) + "┘",
    };
    printFg = colour ? 4 : 15;
    printBg = colour ? 3 : 0;
    printCol = 13;
    for (int i = 0; i < 9; ++i) {
        // The frame signs take several bytes in UTF-8 and one in code page 437, so the line is
        // converted before it is printed cell by cell.
        printText = platform::utf8ToCp437(lines[i]);
        printRow = static_cast<std::int16_t>(row + i);
        printAt();
    }
}

// Does not wait: an empty string means no key. A key without a character comes as two characters,
// a zero and the scan code, the form the menu code compares with.
std::string TextWidgets::inkey() {
    auto key = machine.takeKey();
    if (!key) return "";
    if (key->ascii == 0) return std::string{'\0', static_cast<char>(key->scan)};
    return std::string(1, static_cast<char>(key->ascii));
}

// --- TextProgram ---

TextProgram::TextProgram(platform::Machine& machine, TextSharedBlock& block)
    : TextWidgets(machine), block(block) {}

std::string TextProgram::continueText() const {
    return mouseActive != 0 ? "Click left mouse button to continue" : "Press any key to continue";
}

void TextProgram::setPrintSettings(const PrintSettings& s) {
    printFg = s.fg;
    printBg = s.bg;
    printCol = s.col;
    printRow = s.row;
}

// Blanks the whole of row 25 first, so an empty message simply clears it. Flushing the keyboard
// last drops keys typed before the question was shown.
void TextProgram::promptLine() {
    printFg = block.statusFg;
    printBg = block.statusBg;
    printText = Blanks80;
    printRow = 25;
    printCol = 1;
    printAt();
    printText = messageText;
    printCol = static_cast<std::int16_t>(centredColumn(messageText.size()));
    printAt();
    support::flushKeyboard(machine);
}

void TextProgram::waitMessage() {
    printText = messageText;
    printRow = 24;
    printCol = static_cast<std::int16_t>(centredColumn(messageText.size()));
    printFg = block.statusFg;
    printBg = block.statusBg;
    printAt();
    // In the tutorial nobody has to press anything: the message stands for 54 paced units instead.
    if (block.tutorialMode != 0) {
        waitUnits = 54;
        pacedWait();
    } else {
        support::flushKeyboard(machine);
        printText = continueText();
        printRow = 25;
        printCol = static_cast<std::int16_t>(centredColumn(printText.size()));
        printFg = block.menuFg;
        printBg = block.statusBg;
        printAt();
        keyText.clear();
        // Without a mouse nothing changes this 0, so the loop then ends on a key alone.
        leftPresses = 0;
        while (keyText.empty() && leftPresses == 0) {
            keyText = inkey();
            if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
        }
    }
    printText = Blanks80;
    printRow = 24;
    printCol = 1;
    printAt();
    messageText.clear();
    promptLine();
}

// The menu takes its width from the first item, so both are padded to 10 characters. The answer
// follows the highlighted item even after Esc; lastKey 27 tells that case apart.
void TextProgram::yesNoBox() {
    messageText += "?";
    promptLine();
    menuItems[1] = " Yes      ";
    menuItems[2] = " No       ";
    menuCount = 2;
    verticalMenu();
    keyText = menuChoice == 1 ? "Y" : "N";
    messageText.clear();
    promptLine();
}

void TextProgram::verticalMenu() {
    support::saveScreen(machine, menuScreen);
    boxLeft = 2;
    // Items are counted from 1 and start in column 2, so 10 characters end in column 11. Two items
    // take rows 23 and 24.
    boxRight = static_cast<std::int16_t>(menuItems[1].size() + 1);
    boxTop = static_cast<std::int16_t>(25 - menuCount);
    boxBottom = 24;
    boxShadow = 0;
    boxStyle = 1;
    boxFg = block.menuFg;
    boxBg = block.menuBg;
    drawShadowedBox();
    boxTitle.clear();
    menuChoice = 1;
    for (;;) {
        // A key may have moved the choice one past either end; it wraps here, before anything is
        // drawn with it.
        if (menuChoice < 1) menuChoice = menuCount;
        if (menuChoice > menuCount) menuChoice = 1;
        drawMenuItems(menuItems.data(), menuCount, boxTop);
        // False means a click moved the highlight, so the menu is drawn again without judging a
        // key.
        if (!waitForMenuKey(boxTop, menuCount, 2, static_cast<std::int16_t>(boxRight - 1),
                            static_cast<std::int16_t>(nearest((boxRight - boxLeft) * 0.5))))
            continue;
        if (keyText == "\x1b" && escAllowed == 1) {
            lastKey = 27;
            break;
        }
        lastKey = 0;
        if (keyText == "\x02") {
            dosPromptScreen();
            // The key that ended the prompt is not taken as a menu key, because the next wait
            // clears keyText.
            continue;
        }
        if (menuKeyChooses(menuItems.data(), menuCount)) break;
    }
    support::restoreScreen(machine, menuScreen);
}

void TextProgram::drawMenuItems(const std::string* items, std::int16_t count, std::int16_t top) {
    for (std::int16_t i = 1; i <= count; ++i) {
        printText = items[i];
        printRow = static_cast<std::int16_t>(top + i - 1);
        printCol = 2;
        // The chosen item swaps the two colours and skips the bright letter.
        if (i == menuChoice) {
            printFg = block.menuBg;
            printBg = block.menuFg;
            printAt();
            continue;
        }
        printFg = block.menuFg;
        printBg = block.menuBg;
        printAt();
        // The second character is the item's hot key and is printed again, brighter. The minimum
        // keeps an empty item from starting past its end, which would throw.
        printText = printText.substr(std::min<std::size_t>(1, printText.size()), 1);
        printCol = 3;
        printFg = static_cast<std::int16_t>(block.menuFg + 8);
        printAt();
    }
}

// True leaves a key in keyText; false means a click has put menuChoice on another item. The
// pointer is hidden on both ways out, before the caller draws again.
bool TextProgram::waitForMenuKey(std::int16_t top, std::int16_t count, std::int16_t firstCol,
                                 std::int16_t lastCol, std::int16_t pointerCol) {
    if (mouseActive != 0) {
        mouseRow = static_cast<std::int16_t>(top + menuChoice - 1);
        mouseCol = pointerCol;
        setMouseCell();
        // These counts are not used; the loop below asks for its own, so an earlier click is not
        // taken as a choice.
        support::mousePresses(machine, leftPresses, rightPresses);
        support::mouseShow(machine);
    }
    keyText.clear();
    while (keyText.empty()) {
        keyText = inkey();
        if (mouseActive == 0) continue;
        support::mousePresses(machine, leftPresses, rightPresses);
        if (leftPresses == 0) continue;
        getMouseCell();
        // With top 23 and two items, rows 23 and 24 count. A click elsewhere is ignored, but a key
        // taken in the same round still ends the loop.
        if (mouseCol < firstCol || mouseCol > lastCol || mouseRow < top ||
            mouseRow > top + count - 1)
            continue;
        auto item = static_cast<std::int16_t>(mouseRow - top + 1);
        // A click on the item already highlighted acts as Enter, so the mouse needs one click to
        // move there and another to choose.
        if (item == menuChoice) {
            keyText = "\r";
        } else {
            menuChoice = item;
            support::mouseHide(machine);
            return false;
        }
    }
    if (mouseActive != 0) support::mouseHide(machine);
    return true;
}

bool TextProgram::menuKeyChooses(const std::string* items, std::int16_t count) {
    if (keyText == "\r" || keyText == "+") return true;
    // Up and down may leave the choice at 0 or one past the end, which the menu loop corrects.
    if (keyText == std::string{'\0', 72}) {
        --menuChoice;
        return false;
    }
    if (keyText == std::string{'\0', 80} || keyText == " ") {
        ++menuChoice;
        return false;
    }
    support::upperCase(keyText);
    for (std::int16_t i = 1; i <= count; ++i) {
        // The key was made upper case, so an item's hot key must be a capital; with two alike, the
        // first wins.
        if (items[i].size() > 1 && keyText == items[i].substr(1, 1)) {
            menuChoice = i;
            return true;
        }
    }
    // A key that means nothing here sends the highlight back to the first item.
    menuChoice = 1;
    return false;
}

bool TextProgram::paceOrSoundKey(double slowHertz) {
    if (keyText.size() != 2 || keyText[0] != '\0') return false;
    const auto scan = static_cast<std::uint8_t>(keyText[1]);
    constexpr std::uint8_t F5 = 63, F8 = 66, F10 = 68;
    if (scan >= F5 && scan <= F8) {
        const double tones[4] = {slowHertz, 300, 500, 700};
        // F5 to F8 give paces 0 to 3: scan code 66 minus 63 is 3, with the tone of 700.
        block.pace = static_cast<std::int16_t>(scan - F5);
        machine.tone(tones[scan - F5], 0.5);
        return true;
    }
    if (scan == F10) {
        block.soundOff = block.soundOff == 0 ? 1 : 0;
        return true;
    }
    return false;
}

// Leaves text and colours ready; the caller sets the place and prints. Zeros become the letter O.
// Only one comma is put in, from six characters on: $10000 becomes $1O,OOO, while $1500 stays
// without. Blanks go on both sides and the result is cut at 10 characters: $250 gets 3 and 3,
// $1O,OOO gets 2 and 2 and loses the last one.
void TextProgram::moneyText() {
    std::string text = "$" + platform::numberString(moneyAmount);
    for (char& c : text)
        if (c == '0') c = 'O';
    if (text.size() > 5) text.insert(text.size() - 3, ",");
    if (text.size() < 10) {
        std::string pad(static_cast<std::size_t>(
                            nearest(std::abs(10.0 - static_cast<double>(text.size())) * 0.5)),
                        ' ');
        text = pad + text + pad;
    }
    if (text.size() > 10) text.resize(10);
    printText = text;
    printFg = block.moneyFg;
    printBg = block.moneyBg;
}

void TextProgram::showPot() {
    moneyAmount = block.pot;
    moneyText();
    printCol = 36;
    printRow = potRow;
    printAt();
}

void TextProgram::showSeatLabels() {
    for (std::size_t s = 0; s < SeatCount; ++s) {
        // A folded seat is shown only when all hands are shown and the seat is not out.
        if (block.seatFolded[s] != 0 && !(showAllHands == 1 && block.seatOut[s] == 0)) continue;
        printText = " " + block.seatName[s] + " ";
        printRow = SeatLabelPlaces[s].row;
        printCol = SeatLabelPlaces[s].column;
        printFg = static_cast<std::int16_t>(block.menuFg + 8);
        printBg = block.tableBg;
        printAt();
        moneyAmount = block.seatMoney[s];
        moneyText();
        // A name of five letters with its two blanks fills seven cells, so the money starts right
        // after it. The money text leaves printCol alone, which this sum needs.
        printCol = static_cast<std::int16_t>(printCol + 7);
        printAt();
    }
}

void TextProgram::exitToDos() {
    machine.locate(1, 1);
    machine.textVideo().setCursorShape(CursorOffBit);
    std::int16_t attr = 0;
    support::makeAttribute(block.tableFg, 0, attr);
    // The wipe runs in the table's colour and must come first, as the clearing after it leaves the
    // screen in 7 on 0.
    support::wipeScreen(machine, attr);
    clearToDosColours(machine);
}

// Leaves the key that ended it in keyText, in the same form as a polled key. Colours and place are
// put back, but printText is not.
void TextProgram::dosPromptScreen() {
    const PrintSettings kept = printSettings();
    // A buffer apart from the menu's, because a menu can open this screen while its own saved
    // screen is still needed.
    support::saveScreen(machine, pauseScreen);
    clearToDosColours(machine);
    printFg = 7;
    printBg = 0;
    printCol = 1;
    const char* lines[] = {"C>cd", "C:\\", "C>"};
    for (std::int16_t row = 1; row <= 3; ++row) {
        printText = lines[row - 1];
        printRow = row;
        printAt();
    }
    // Puts the cursor right behind the "C>" of row 3.
    machine.locate(3, 3);
    setCursorOn(machine, true);
    platform::Key key = machine.waitKey();
    keyText = key.ascii == 0 ? std::string{'\0', static_cast<char>(key.scan)}
                             : std::string(1, static_cast<char>(key.ascii));
    setPrintSettings(kept);
    setCursorOn(machine, false);
    support::restoreScreen(machine, pauseScreen);
}

}  // namespace text::main
