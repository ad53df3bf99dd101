// The class's screen pieces: the face-up card, the title bar, its own menu, the logo and the DOS
// prompt.
#include "platform/cp437.h"
#include "support/logo_letters.h"
#include "support/system.h"
#include "text/tutorial/zadi.h"

namespace text::tutorial {

using main::centredColumn;
using main::nearest;

namespace {

// Indexed by card % 13, so the two is 0 and the ace 12.
constexpr char Ranks[] = "23456789TJQKA";
// Diamonds, clubs, hearts, spades.
constexpr char Suits[] = {4, 5, 3, 6};
// Set in the BIOS cursor shape, this bit hides the cursor; clear, it shows it.
constexpr std::uint16_t CursorOffBit = 0x2000;

}  // namespace

// Cuts printText itself so that it ends in column 80: from column 78 there is room for 81 - 78 = 3
// characters. A column outside 1 to 80 leaves the text whole.
void Zadi::printClipped() {
    if (printCol >= 1 && printCol <= 80 &&
        printText.size() > static_cast<std::size_t>(81 - printCol))
        printText.resize(static_cast<std::size_t>(81 - printCol));
    printAt();
}

// The card must be 0 to 51, as both tables are indexed without a check. Card 21 gives suit 1 and
// rank 8, the ten of clubs. The box goes down first because the rank and suit are printed inside
// it.
void Zadi::drawCardBox(int card, std::int16_t row, std::int16_t column) {
    const int rank = card % 13, suit = card / 13;
    const std::string lines[4] = {
        "\xDA\xC4\xC4\xC4\xBF",
        "\xB3   \xB3",
        "\xB3   \xB3",
        "\xC0\xC4\xC4\xC4\xD9",
    };
    printFg = block.blackSuitColour;
    printBg = block.cardFaceColour;
    printCol = column;
    for (int i = 0; i < 4; ++i) {
        printText = lines[i];
        printRow = static_cast<std::int16_t>(row + i);
        printClipped();
    }
    // Clubs and spades are the odd suits; the face colour set above stays.
    printFg = suit == 1 || suit == 3 ? block.blackSuitColour : block.redSuitColour;
    // A ten is a one and a letter O, so it takes two columns.
    printText = Ranks[rank] == 'T' ? std::string("1O") : std::string(1, Ranks[rank]);
    printRow = static_cast<std::int16_t>(row + 1);
    printCol = static_cast<std::int16_t>(column + 1);
    printClipped();
    printText = std::string(1, Suits[suit]);
    printRow = static_cast<std::int16_t>(row + 2);
    printCol = static_cast<std::int16_t>(column + 2);
    printClipped();
}

void Zadi::drawTitleLine(const std::string& title) {
    printFg = block.menuBg;
    printBg = block.menuFg;
    // The whole row is painted first, or the ends of a longer earlier title would stay beside this
    // one.
    printText = std::string(80, ' ');
    printRow = 1;
    printCol = 1;
    printAt();
    printText = title;
    printCol = static_cast<std::int16_t>(centredColumn(title.size()));
    printClipped();
}

void Zadi::verticalMenu() {
    support::saveScreen(machine, menuScreen);
    const auto width = static_cast<std::int16_t>(menuItems[1].size());
    // With five items the top is row 20, and rows 20 to 24 hold one each.
    const auto top = static_cast<std::int16_t>(25 - menuCount);
    support::drawWindowBox(machine, 2, top, static_cast<std::int16_t>(width + 1), 24, "", 1, 0,
                           block.menuFg, block.menuBg, 0);
    menuChoice = 1;
    for (;;) {
        // Wrapped before the drawing: 0 becomes the last item, menuCount + 1 the first.
        if (menuChoice < 1) menuChoice = menuCount;
        if (menuChoice > menuCount) menuChoice = 1;
        drawMenuItems(menuItems.data(), menuCount, top);
        if (!waitForMenuKey(top, menuCount, 2, width,
                            static_cast<std::int16_t>(nearest((width - 1) * 0.5))))
            continue;
        // The pace of the demonstration hands; its tone sounds whatever the sound setting.
        if (paceOrSoundKey()) continue;
        // Ctrl+B. The menu goes on afterwards with the same choice.
        if (keyText == "\x02") {
            dosPromptScreen();
            continue;
        }
        // The loop's one way out; menuChoice keeps the answer after the screen is put back.
        if (menuKeyChooses(menuItems.data(), menuCount)) break;
    }
    support::restoreScreen(machine, menuScreen);
}

void Zadi::drawLogoBox() {
    drawLogo(2, block.colourDisplay != 0, "T M ");
}

void Zadi::dosPromptScreen() {
    const PrintSettings kept = printSettings();
    platform::TextVideo& video = machine.textVideo();
    const std::uint16_t shape = video.cursorShape();
    const platform::TextVideo::Cursor cursor = video.cursor(0);
    // Not menuScreen: the menu calls this while its own saved picture still waits there.
    support::saveScreen(machine, pauseScreen);
    std::int16_t attr = 0;
    support::makeAttribute(7, 0, attr);
    for (std::int16_t row = 1; row <= 25; ++row)
        support::writeStringAttr(machine, 0, std::string(80, ' '), row, 1, attr);
    const char* lines[] = {"C>cd", "C:\\", "C>"};
    for (std::int16_t row = 1; row <= 3; ++row)
        support::writeStringAttr(machine, 0, lines[row - 1], row, 1, attr);
    // The prompt fills columns 1 and 2 of row 3, so the cursor blinks just after it.
    machine.locate(3, 3);
    video.setCursorShape(static_cast<std::uint16_t>(shape & ~CursorOffBit));
    machine.waitKey();
    setPrintSettings(kept);
    // The cursor goes off here even if it was showing before, and returns to the place it had
    // before locate moved it.
    video.setCursorShape(static_cast<std::uint16_t>(shape | CursorOffBit));
    video.setCursor(0, cursor.row, cursor.column);
    support::restoreScreen(machine, pauseScreen);
}

}  // namespace text::tutorial
