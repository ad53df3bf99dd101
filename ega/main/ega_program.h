// What every program of the EGA edition holds and shares: the program-wide variables that the
// shared routines take as inputs and leave results in, and those routines (card images and
// pictures, chips and stacks, the wall clock, money text, the speech line and talking heads).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ega/main/shared_block.h"
#include "platform/ega_screen.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace ega::main {

struct VoiceEntry {
    const char* speaker;
    int values[4];
};

// The speech program's four voice values per speaker name, as the names are passed.
constexpr VoiceEntry voiceTable[] = {
    {"Dorad", {0, 3, 2, 4}},   {"Doda", {0, 4, 5, 3}},  {"Zadi", {0, 3, 3, 4}},
    {"Reza", {1, 2, 4, 3}},    {"Vudor", {0, 4, 2, 4}}, {"Jose", {0, 3, 4, 3}},
    {"Jos\x82", {0, 3, 4, 3}}, {"Vadu", {0, 4, 3, 5}},  {"Raro", {0, 3, 2, 4}},
    {"Zare", {0, 3, 8, 5}},    {"Rerar", {0, 2, 8, 6}}, {"Dadud", {0, 4, 4, 6}},
};

struct Respelling {
    const char* written;
    const char* spoken;
};

// Applied in this order, each to its first occurrence, only to lines that are spoken.
constexpr Respelling speechRespellings[] = {
    {"Jos\x82", "ho say"},
    {"Dorad", "doe rad"},
    {"Cut 'em", "cut um "},
    {"Hold 'em", "hold um "},
};

std::string respell(std::string line);
// The column where a line centred on an 80-column row starts: 41 - length / 2, a half going
// to the even neighbour.
int centredColumn(std::size_t length);
// `moneyText`'s formatting: "$" and the number, a comma before the last three characters of
// a text over 5, padded with blanks on both sides towards 10 and cut to 10.
std::string formatMoneyText(float amount);
// A picture file must be whole and hold exactly one image of the size it announces.
bool wholePicture(std::span<const std::uint8_t> bytes);
// The wall clock's hand angles for a time of day.
int hourHandAngle(int hours, int minutes);
int minuteHandAngle(int minutes);

// Pace factors of the paced waits, in tenths, so that no rounding moves an integer part.
constexpr int paceTenths[4] = {13, 7, 6, 4};

// Thrown by a paced wait when the player presses Esc; caught by the program's own main loop.
struct EscapeFromWait {};

// How a program reports a card image that cannot be read.
enum class CardReadReport {
    Silent,
    // "Error getting card from file " and the DOS error code on row 24; the program goes on.
    Code,
    // The same with the record number, each as PRINT shows a number, then a wait for a key.
    CodeAndRecordThenKey,
};

class EgaProgram : public platform::Program {
  protected:
    EgaProgram(platform::Machine& machine, EgaSharedBlock& block);

    platform::Machine& machine;
    platform::EgaScreen& screen;
    EgaSharedBlock& block;

    // --- program-wide variables of the shared routines ---
    std::string nameText;
    std::string lineText;
    std::string keyText;
    std::string moneyString;
    float moneyAmount = 0;
    std::int16_t waitUnits = 0;
    std::int16_t spotX = 0;
    std::int16_t spotY = 0;
    std::int16_t seatIndex = 0;
    std::int16_t speechOn = 0;
    std::int16_t speechFound = 0;
    std::int16_t leftPresses = 0;
    std::int16_t rightPresses = 0;
    std::int16_t mouseX = 0;
    std::int16_t mouseY = 0;
    std::int16_t fileError = 0;
    std::int16_t cardRecord = 0;
    std::int16_t chipKind = 0;
    std::int16_t cardFileHandle = 0;
    bool cardFileOpen = false;
    // What opening the card file reported, "" when it opened: each program shows it again
    // where its next screen will not wipe it at once.
    std::string cardFileReport;
    int voiceValues[4] = {};
    std::vector<std::uint8_t> cardBuffer;
    std::vector<std::uint8_t> backBuffer;
    std::vector<std::uint8_t> pictureBuffer;
    platform::ScreenImage backgroundBuffer;

    // --- card images and pictures ---
    void openCardFile();
    void closeCardFile();
    // Reads record `cardRecord` into the card buffer; a failure leaves fileError set and is
    // reported as `cardReadReport` says.
    void readCardImage();
    CardReadReport cardReadReport = CardReadReport::Silent;
    void reportCardRead();
    // Puts the card buffer (or the back buffer) with its top-left corner at the point.
    void putCard(int x, int y);
    void putBack(int x, int y);
    // The game modules carry versions of their own; the shared routines call the running one.
    virtual void loadPicture();
    // Reads the open picture file into the picture buffer and closes it; a bad one ends the
    // program.
    void readPictureFile(std::int16_t handle);
    // A report printed while the hidden page is drawn would never be seen.
    void showDrawingPage();
    // The picture named by nameText cannot be had: the run ends with its own status.
    [[noreturn]] void endOnUnreadablePicture(const std::string& why);
    void putPicture(int x, int y);
    // --- chips, stacks, clock, money ---
    void drawChip();
    void drawChipStacks();
    void drawWallClock();
    virtual void moneyText();
    // --- speech line and talking heads ---
    void findSpeechProgram();
    virtual void sayLine();
    void opponentSpeaks();
    virtual void dealerSpeaks();
    void clickToContinue();
    // --- waits and input ---
    virtual void pacedWait() = 0;
    // The ticks of a paced wait, watching the hot keys: Esc, the pace and sound keys, a pause.
    void waitWatchingKeys(int ticks);
    // What Esc in a paced wait does in this program; it never comes back.
    [[noreturn]] virtual void escapeFromWait() = 0;
    void readMousePosition();
    // INKEY$: "" when no key, one character, or NUL and the scan code.
    std::string inkey();
    // F5-F8 set the pace (with its beep), F10 switches sound and speech; true when keyText was
    // one of them.
    bool paceOrSoundKey();
    // Waits until a key is pressed or the left button is clicked; keyText holds the key.
    void waitForKeyOrClick();
    // Check boxes 20x14 stacked from TOP at LEFT: all painted empty, box MARKED checked.
    void markBoxes(int left, int top, int count, int marked);
    void drawBoxes(int left, int top, int count);
    // Waits for a press or a key and reads the pointer; false for Esc. keyText holds the key,
    // and is empty after a press.
    bool waitForPointer();

    // --- the language's own ---
    // The game modules cut their text at column 80, in the shared routines too.
    virtual void printAt(int row, int column, std::string_view text);
    void colour(int foreground) { screen.setColour(foreground); }
    void tone(double hertz, double ticks) { machine.tone(hertz, ticks); }
    // Seconds since midnight, as the language's timer reads them.
    double timer();
    void reseedFromTimer();
    // Ends a chain: the card file is closed first, as every program does before it leaves.
    [[noreturn]] void chain(const std::string& programFile);
    [[noreturn]] void endProgram();

  private:
    void putBuffer(const std::vector<std::uint8_t>& buffer, int x, int y);
};

}  // namespace ega::main
