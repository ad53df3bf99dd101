// The installer's screen routines: its window, the status fields with the date and the time, the
// title, the message line, and the error and Yes/No boxes. The colours are fixed.
#include <algorithm>
#include <cstdio>

#include "install/install.h"
#include "platform/clock.h"
#include "platform/program_flow.h"
#include "support/system.h"

namespace install {
namespace {

// Draws the installer's boxes and lines through variables kept in the object: a method loads the
// print or window variables, then calls printAt or drawInstallWindow. They are left changed, so
// the next method sets its own colours, row and column before printing. The two boxes are still on
// the screen when they return, and the caller wipes them by restoring installScreen. Both prompt
// through showMessageLine.
constexpr std::int16_t StatusRow = 24;
constexpr std::int16_t MessageRow = 22;
constexpr std::size_t MessageWidth = 78;

}  // namespace

// Hour 0 is shown as 12 AM and hour 12 as 12 PM. 19:05 becomes "7:05 PM", seven characters, which
// the added zero brings to eight.
std::string clockFieldText(int hours, int minutes) {
    const int shown = hours == 0 ? 12 : hours >= 13 ? hours - 12 : hours;
    char minuteDigits[3];
    std::snprintf(minuteDigits, sizeof minuteDigits, "%02d", minutes);
    std::string text =
        std::to_string(shown) + ":" + minuteDigits + " " + (hours <= 11 ? "A" : "P") + "M";
    if (text.size() == 7) text = "0" + text;
    return text;
}

std::string messageLineText(const std::string& text) {
    // A text over 78 letters makes the half negative, max turns it into 0, and resize cuts the
    // end. A half rounded up gives 79 cells, and resize drops one blank.
    const auto n = static_cast<std::size_t>(std::max(
        0, text::main::nearest(
               (static_cast<double>(MessageWidth) - static_cast<double>(text.size())) / 2)));
    std::string line = std::string(n, ' ') + text + std::string(n, ' ');
    // Blanks each side fall one short of the line when 78 - LEN is odd and rounds down: the
    // line is made whole, so no letter of the message before stays at its end.
    line.resize(MessageWidth, ' ');
    return line;
}

void Install::drawInstallWindow() {
    support::drawWindowBox(machine, windowLeft, windowTop, windowRight, windowBottom, "",
                           windowStyle, windowFlags, windowFg, windowBg, 0);
}

// 1 is Sunday and 7 Saturday: day 0 gives (0 + 11) % 7 + 1 = 5, Thursday. The 11 is a shift of 4
// plus 7, so the negative remainder of a date before 1970 still ends in range.
std::int16_t Install::dayOfWeek() {
    const platform::Date today = machine.date();
    // 1970-01-01 was a Thursday.
    return static_cast<std::int16_t>((platform::daysFromDate(today) % 7 + 11) % 7 + 1);
}

std::string Install::weekdayName() {
    const std::int16_t d = dayOfWeek();
    // One string gives the length as a digit, the other the start as a letter, A being 1. Day 5
    // gives 5 and Q, which is 17, and five letters from there are "Thurs".
    const int length = "3346535"[d - 1] - '0';
    const int start = "ADGKQVY"[d - 1] - 64;
    return std::string("SunMonTuesWednesThursFriSatur")
               .substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)) +
           "day";
}

void Install::showClockLine() {
    const platform::TimeOfDay now = machine.timeOfDay();
    timeField = clockFieldText(now.hours, now.minutes);
    const platform::Date today = machine.date();
    char dateText[16];
    std::snprintf(dateText, sizeof dateText, "%02d-%02d-%04d", today.month, today.day, today.year);
    printFg = 2;
    printBg = 0;
    printRow = StatusRow;
    if (dateText != lastDate) {
        lastDate = dateText;
        weekday = weekdayName();
        // A shorter name would not cover a longer one, so the field is blanked when the date
        // changes.
        printText = std::string(11, ' ');
        printCol = 2;
        printAt();
    }
    printText = weekday;
    printCol = static_cast<std::int16_t>(text::main::nearest(7 - weekday.size() * 0.5));
    printAt();
    printText = lastDate;
    printCol = 15;
    printAt();
    printText = timeField;
    printCol = 28;
    printAt();
}

void Install::showInstallTitle(const std::string& text) {
    printFg = 7;
    printBg = 0;
    printRow = StatusRow;
    printText = std::string(42, ' ');
    printCol = 38;
    printAt();
    printText = text;
    printCol = static_cast<std::int16_t>(text::main::nearest(59 - text.size() * 0.5));
    printAt();
}

void Install::showMessageLine(const std::string& text) {
    printFg = blinkNext == 1 ? 16 : 0;
    // Holds for one message only.
    blinkNext = 0;
    printBg = 7;
    printText = messageLineText(text);
    printRow = MessageRow;
    printCol = 2;
    printAt();
}

void Install::showErrorBox(const std::string& text) {
    machine.tone(500, 1);
    const auto length = static_cast<std::int16_t>(text.size());
    windowLeft = static_cast<std::int16_t>(text::main::nearest(40 - length * 0.5));
    windowTop = 10;
    // Two columns wider than the text: 20 letters give columns 30 to 51.
    windowRight = static_cast<std::int16_t>(windowLeft + length + 1);
    windowBottom = 12;
    windowStyle = 1;
    windowFlags = 2;
    windowFg = 0;
    windowBg = 7;
    drawInstallWindow();
    printFg = 0;
    printBg = 7;
    printText = text;
    printRow = 11;
    printCol = static_cast<std::int16_t>(text::main::centredColumn(text.size()));
    printAt();
    showMessageLine(abortOnError == 1 ? "Press any key to Abort Installation"
                                      : "Press any key to continue");
    machine.waitKey();
    if (abortOnError == 1) {
        clearScreen();
        endProgram();
    }
}

std::string Install::askYesNo(const std::string& question) {
    const auto length = static_cast<std::int16_t>(question.size());
    windowLeft = static_cast<std::int16_t>(text::main::nearest(37 - length * 0.5));
    windowTop = 10;
    // The added "? (Y/N)" is 7 characters. A question of 24 gives columns 25 to 57, with the text
    // in 26 to 56.
    windowRight = static_cast<std::int16_t>(windowLeft + length + 8);
    windowBottom = 12;
    windowStyle = 1;
    windowFlags = 2;
    windowFg = 0;
    windowBg = 7;
    drawInstallWindow();
    printFg = 0;
    printBg = 7;
    printText = question + "? (Y/N)";
    printRow = 11;
    printCol = static_cast<std::int16_t>(windowLeft + 1);
    printAt();
    // Keys typed ahead must not answer the question.
    support::flushKeyboard(machine);
    showMessageLine("Press Y for Yes, N or Esc for No");
    waitForKey("\x1bYN", answer);
    if (answer == "\x1b") answer = "N";
    return answer;
}

void Install::clearScreen() {
    std::int16_t attr = 0;
    support::makeAttribute(7, 0, attr);
    for (std::int16_t row = 1; row <= 25; ++row)
        support::writeStringAttr(machine, 0, std::string(80, ' '), row, 1, attr);
    machine.setTextAttribute(static_cast<std::uint8_t>(attr));
    machine.locate(1, 1);
}

// Throws instead of returning, so no statement after a call runs; a catch-all on the way out would
// keep the program alive.
void Install::endProgram() {
    throw platform::ProgramEnd{};
}

}  // namespace install
