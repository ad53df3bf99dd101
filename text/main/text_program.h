// What every program of the text edition is built on: the widget variables and the widgets that
// put words, boxes, menus and money on the text screen, and the DOS-prompt screen. Callers set
// the variables, then call the widget; the widgets leave them as their comments say. Everything
// is drawn on page 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "platform/program.h"
#include "support/text_screen.h"
#include "text/main/shared_block.h"

namespace text::main {

// The integer nearest to x; an exact half goes to the even one.
int nearest(double x);
// The column where a text of this length starts when centred on a row.
int centredColumn(std::size_t length);

// The widgets that need no shared block: the installer has them too.
class TextWidgets {
  protected:
    explicit TextWidgets(platform::Machine& machine) : machine(machine) {}

    platform::Machine& machine;

    std::string printText;
    std::int16_t printRow = 0;
    std::int16_t printCol = 0;
    std::int16_t printFg = 0;
    std::int16_t printBg = 0;
    // The interior; the frame lies one cell outside it.
    std::int16_t boxLeft = 0;
    std::int16_t boxTop = 0;
    std::int16_t boxRight = 0;
    std::int16_t boxBottom = 0;
    std::string boxTitle;
    std::int16_t boxStyle = 0;
    // 2: a dark shadow right of and below the box, once.
    std::int16_t boxShadow = 0;
    std::int16_t boxFg = 0;
    std::int16_t boxBg = 0;
    // Buttons found at the start; 0: the mouse is not used.
    std::int16_t mouseActive = 0;
    // A text cell (pixels after setMouseCell).
    std::int16_t mouseCol = 0;
    std::int16_t mouseRow = 0;
    std::int16_t leftPresses = 0;
    std::int16_t rightPresses = 0;
    std::string keyText;

    void printAt();
    void drawShadowedBox();
    void drawBoxShadow();
    void setMouseCell();
    void getMouseCell();
    // The big QUILLBROOK banner from ROW down, nine rows at column 13, red on cyan on a colour
    // display, white on black otherwise; MARK (four cells) stands at the end of its second row.
    void drawLogo(std::int16_t row, bool colour, const std::string& mark);
    // A key without waiting: one character, or character 0 and the scan code; "" for none.
    std::string inkey();
};

class TextProgram : public platform::Program, protected TextWidgets {
  public:
    static constexpr int MaxMenuItems = 12;

  protected:
    TextProgram(platform::Machine& machine, TextSharedBlock& block);

    TextSharedBlock& block;

    std::string messageText;
    // From 1; every item as wide as item 1, its second character the hot letter.
    std::array<std::string, MaxMenuItems + 1> menuItems{};
    std::int16_t menuCount = 0;
    std::int16_t menuChoice = 0;
    // 1: Esc ends a menu. Nothing sets it back within a run.
    std::int16_t escAllowed = 0;
    // 27 when a menu ended on Esc.
    std::int16_t lastKey = 0;
    float moneyAmount = 0;
    // 1: folded seats still in the game are labelled too.
    std::int16_t showAllHands = 0;
    std::int16_t waitUnits = 0;
    // The hold 'em table shows the pot lower down.
    std::int16_t potRow = 11;
    support::ScreenBuffer menuScreen{};
    support::ScreenBuffer pauseScreen{};

    // Clears row 25, centres messageText on it and flushes the keyboard.
    void promptLine();
    // messageText on row 24 until a key or a click (a paced wait in a tutorial hand).
    void waitMessage();
    // messageText as a question; keyText "Y" or "N".
    void yesNoBox();
    // A menu in the bottom-left corner; the screen is as it was afterwards.
    void verticalMenu();
    // moneyAmount in printText, in the money colours.
    void moneyText();
    void showPot();
    void showSeatLabels();
    void exitToDos();
    // An empty-looking DOS prompt until a key is struck; the screen and print settings come back.
    void dosPromptScreen();
    // waitUnits clock ticks at the game's pace, watching the hot keys: each program its own.
    virtual void pacedWait() = 0;

    // --- what the corner menus share ---
    // Items 1..count of ITEMS from row TOP, column 2: the chosen one in the menu colours
    // swapped, the others with their hot letter (the second character) bright.
    void drawMenuItems(const std::string* items, std::int16_t count, std::int16_t top);
    // With a mouse, the pointer on the chosen item at POINTERCOL; then the keyboard, and the
    // left button on the items' rows between FIRSTCOL and LASTCOL, until a key in keyText or a
    // click: on the chosen item it is Enter, on another it becomes the choice and the result is
    // false (draw the items again). The pointer is hidden before returning.
    bool waitForMenuKey(std::int16_t top, std::int16_t count, std::int16_t firstCol,
                        std::int16_t lastCol, std::int16_t pointerCol);
    // After the key in keyText: Enter, "+" or a hot letter in either case choose (true); Up,
    // Down or space move the choice, any other key takes it back to item 1 (false).
    bool menuKeyChooses(const std::string* items, std::int16_t count);

    // The hot keys of every wait and menu that has them: F5-F8 set the pace with a tone whatever
    // the sound setting (F5's tone is SLOWHERTZ), F10 switches the sound. Whether keyText was one.
    bool paceOrSoundKey(double slowHertz = 100);

    // "Click left mouse button to continue" or "Press any key to continue".
    std::string continueText() const;
    // What a pause or the DOS prompt keeps of printAt's settings and puts back.
    struct PrintSettings {
        std::int16_t fg, bg, col, row;
    };
    PrintSettings printSettings() const { return {printFg, printBg, printCol, printRow}; }
    void setPrintSettings(const PrintSettings& s);
};

}  // namespace text::main
