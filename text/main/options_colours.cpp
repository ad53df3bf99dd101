// The GAME OPTIONS screen, the colour screen with its menu, and the player's settings file.
#include "text/main/options_colours.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>
#include <utility>

#include "platform/number_format.h"
#include "platform/program_flow.h"
#include "support/system.h"
#include "text/main/quil.h"

namespace text::main {
namespace {

// A group of -1 marks an empty line, which cannot be chosen.
struct OptionsEntry {
    const char* text;  // "" for an empty line
    int group;         // 0 practiceMode, 1 pace, 2 gameSelection
    std::int16_t value;
};
constexpr std::array<OptionsEntry, 14> OptionsEntries = {{
    {"", -1, 0},
    {"Normal mode     :  No advice, cannot see folded cards   ", 0, 0},
    {"Practice mode   :  Advice from Zadi, see folded cards   ", 0, 1},
    {"", -1, 0},
    {"Slow            :  Slow game pace for beginners         ", 1, 0},
    {"Normal          :  Normal game pace                     ", 1, 1},
    {"Fast            :  Fast game pace                       ", 1, 2},
    {"Very fast       :  Very fast game pace                  ", 1, 3},
    {"", -1, 0},
    {"Dealer's choice :  Player chooses game at turn to deal  ", 2, 0},
    {"5 stud only     :  5 card stud every deal               ", 2, 1},
    {"5 draw only     :  5 card draw every deal               ", 2, 2},
    {"7 stud only     :  7 card stud every deal               ", 2, 3},
    {"Texas hold 'em  :  Texas hold 'em every deal            ", 2, 4},
}};

// Foreground and background pairs in the order nextColourPair steps through them. The default
// pairs of the text window, {7, 1}, and of the advice, {15, 4}, are both in the list, so stepping
// works after a reset.
constexpr std::array<std::pair<std::int16_t, std::int16_t>, 7> ColourPairs = {
    {{7, 1}, {15, 1}, {0, 3}, {7, 4}, {15, 4}, {1, 7}, {0, 7}}};

// Entry 0 is a filler, so that menuChoice 1 to 6 can index the list directly; ColourItemCount
// leaves it out.
const std::array<std::string, 7> ColourItems = {
    "",
    " Playing table      ",
    " Menu color         ",
    " Zadi's Advice      ",
    " Text window        ",
    " Reset to default   ",
    " Accept             ",
};
constexpr std::int16_t ColourItemCount = 6;
// Lies outside the item numbers 1 to 6, so colourMenu can return it in place of a choice.
constexpr std::int16_t EscChoice = 27;

const std::string EnterArrow = "\x11\xC4\xD9";
const std::string Shade = "\xB0";
const std::array<std::string, 4> CardBack = {"\xDA\xC4\xC4\xC4\xBF", "\xB3\xB0\xB0\xB0\xB3",
                                             "\xB3\xB0\xB0\xB0\xB3", "\xC0\xC4\xC4\xC4\xD9"};
const std::array<std::string, 3> OkButton = {"\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF", "\xB3  OK  \xB3",
                                             "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
// The middle row is split because 'A' and 'd' are hex digits and would otherwise be read as part
// of the escape before them.
const std::array<std::string, 3> AdviceButton = {"\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
                                                 "\xB3"
                                                 "Advice\xB3",
                                                 "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};

// Keeps the top and bottom edge of CardBack and replaces the two inner rows. Each row is five
// characters wide, which holds only as long as the rank is a single character.
std::array<std::string, 4> clubCard(char rank) {
    return {CardBack[0], std::string("\xB3") + rank + "  \xB3", "\xB3 \x05 \xB3", CardBack[3]};
}

bool inRange(std::int16_t value, std::int16_t low, std::int16_t high) {
    return value >= low && value <= high;
}

}  // namespace

// --- rules that need no screen ---

std::optional<Settings> decodeSettings(const std::vector<std::uint8_t>& bytes) {
    // A DOS text file may end at a Ctrl-Z.
    auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0x1A});
    // Spaces, tabs and line ends all separate numbers, so the layout of the file does not matter,
    // only the order of its values.
    auto blank = [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::vector<std::int16_t> values;
    for (auto at = bytes.begin();;) {
        at = std::find_if_not(at, end, blank);
        if (at == end) break;
        bool negative = *at == '-';
        if (negative) ++at;
        // Refuses a lone minus sign and anything that does not start with a digit, such as "+3".
        if (at == end || !std::isdigit(*at)) return std::nullopt;
        int value = 0;
        for (; at != end && std::isdigit(*at); ++at) {
            value = value * 10 + (*at - '0');
            // Checked after each digit, so a long run of digits can neither overflow the int nor
            // fail to fit the 16-bit value stored below. "1000" is refused at its fourth digit,
            // while "007" passes as 7.
            if (value > 999) return std::nullopt;
        }
        // A number must end at a blank or at the end of the text: "7x" and "1.5" are refused, not
        // read in part.
        if (at != end && !blank(*at)) return std::nullopt;
        // Stops at a tenth number, so a file with extra values is refused and the list never grows
        // past nine.
        if (values.size() == 9) return std::nullopt;
        values.push_back(static_cast<std::int16_t>(negative ? -value : value));
    }
    if (values.size() != 9) return std::nullopt;
    Settings s{values[0], values[1], values[2], values[3], values[4],
               values[5], values[6], values[7], values[8]};
    // The parser lets negative numbers through; they fail here, since every range starts at 0.
    // Foregrounds may go up to 15 but backgrounds only up to 7. One bad value refuses the whole
    // file.
    if (!inRange(s.menuBg, 0, 7) || !inRange(s.tableFg, 0, 15) || !inRange(s.windowFg, 0, 15) ||
        !inRange(s.windowBg, 0, 7) || !inRange(s.adviceFg, 0, 15) || !inRange(s.adviceBg, 0, 7) ||
        !inRange(s.practiceMode, 0, 1) || !inRange(s.pace, 0, 3) || !inRange(s.gameSelection, 0, 4))
        return std::nullopt;
    return s;
}

// The order of the list is the file format: decodeSettings assigns the numbers purely by position,
// so both must change together. Blanks around a printed number do no harm, as the decoder skips
// them.
std::string encodeSettings(const Settings& s) {
    std::string text;
    for (std::int16_t value : {s.menuBg, s.tableFg, s.windowFg, s.windowBg, s.adviceFg, s.adviceBg,
                               s.practiceMode, s.pace, s.gameSelection})
        text += platform::numberPrinted(value) + "\r\n";
    return text;
}

std::string optionsLine(std::int16_t line, std::int16_t practiceMode, std::int16_t pace,
                        std::int16_t gameSelection) {
    // An empty string means there is nothing to choose on this line. showGameOptions relies on
    // that both to skip lines when painting and to ignore clicks on them.
    if (line < 1 || line >= OptionsOkLine) return "";
    const OptionsEntry& entry = OptionsEntries[static_cast<std::size_t>(line)];
    if (entry.group < 0) return "";
    std::int16_t current = entry.group == 0   ? practiceMode
                           : entry.group == 1 ? pace
                                              : gameSelection;
    return std::string(" ") + (current == entry.value ? '\xFB' : ' ') + " " + entry.text;
}

// Moves by one step, jumps over an empty line and wraps around through OK. Down from 2 reaches 3,
// which is empty, and so lands on 4; up from 9 lands on 7; up from 1 gives 0 and so the OK line;
// down from OK returns to 1.
std::int16_t nextOptionsLine(std::int16_t line, int step) {
    auto empty = [](int l) { return l == 3 || l == 8; };
    int next = line + step;
    if (empty(next) && (step < 0 || next < OptionsOkLine)) next += step;
    if (next < 1) next = OptionsOkLine;
    if (next > OptionsOkLine) next = 1;
    return static_cast<std::int16_t>(next);
}

// Steps to the next listed pair, with the last, {0, 7}, going back to {7, 1}. A pair that is not
// listed, which decodeSettings accepts as long as each number is in range, stays unchanged.
void nextColourPair(std::int16_t& fg, std::int16_t& bg) {
    for (std::size_t i = 0; i < ColourPairs.size(); ++i) {
        if (ColourPairs[i] != std::pair{fg, bg}) continue;
        std::tie(fg, bg) = ColourPairs[(i + 1) % ColourPairs.size()];
        // Must leave at once: fg and bg now hold the next pair, which a continued loop would find
        // and advance again.
        return;
    }
}

// Cycles through 1 to 7 and never gives 0. A higher value from the settings file, such as 15, also
// goes to 1.
std::int16_t nextColourNumber(std::int16_t colour) {
    return static_cast<std::int16_t>(colour + 1 > 7 ? 1 : colour + 1);
}

// --- the GAME OPTIONS screen ---

void Quil::showGameOptions() {
    std::int16_t line = 1;
    boxLeft = 11;
    boxTop = 3;
    boxRight = 70;
    boxBottom = 20;
    boxTitle = "GAME OPTIONS";
    boxStyle = 1;
    boxShadow = 2;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    drawShadowedBox();
    // The box fields are members shared by all box drawing, so the title is emptied before
    // something else draws with them.
    boxTitle.clear();
    messageText = mouseActive != 0 ? "Point to selection and click left button"
                                   : "Highlight option and press " + EnterArrow + " to select";
    promptLine();
    // These keys arrive as a zero byte followed by a code. The braces build a string of two
    // characters; a plain literal would end at the zero.
    const std::string up{'\0', 72}, down{'\0', 80};
    for (;;) {
        if (line < 1) line = OptionsOkLine;
        if (line > OptionsOkLine) line = 1;
        // The current line is shown with its two window colours exchanged.
        auto paint = [&](bool lit) {
            printFg = lit ? block.windowBg : block.windowFg;
            printBg = lit ? block.windowFg : block.windowBg;
            printAt();
        };
        // All lines are painted again on every pass, which moves both the highlight and the marks
        // after a change.
        for (std::int16_t l = 1; l < OptionsOkLine; ++l) {
            printText = optionsLine(l, block.practiceMode, block.pace, block.gameSelection);
            if (printText.empty()) continue;
            printRow = static_cast<std::int16_t>(3 + l);
            printCol = 11;
            paint(l == line);
        }
        for (std::int16_t r = 0; r < 3; ++r) {
            printText = OkButton[static_cast<std::size_t>(r)];
            printRow = static_cast<std::int16_t>(18 + r);
            printCol = 11;
            paint(line == OptionsOkLine);
        }
        bool enter = false;
        // Repeats only for the key that opens dosPromptScreen. The pointer is hidden before that
        // call and shown again on the next round.
        for (;;) {
            if (mouseActive != 0) {
                support::mouseShow(machine);
                support::mousePresses(machine, leftPresses, rightPresses);
            }
            keyText.clear();
            while (keyText.empty() && !enter) {
                keyText = inkey();
                // Without a mouse only the keyboard is polled.
                if (mouseActive == 0) continue;
                support::mousePresses(machine, leftPresses, rightPresses);
                if (leftPresses == 0) continue;
                getMouseCell();
                // The button is painted from column 11 to 18 on rows 18 to 20; the columns tested
                // are those between its side borders.
                if (mouseCol >= 12 && mouseCol <= 17 && mouseRow >= 18 && mouseRow <= 20) {
                    line = OptionsOkLine;
                    enter = true;
                } else if (mouseRow >= 3 && mouseRow <= 16 && mouseCol >= 2 && mouseCol <= 69) {
                    auto clicked = static_cast<std::int16_t>(mouseRow - 3);
                    // The zeros stand in for the settings, because only whether the line has text
                    // matters here, not its mark.
                    if (!optionsLine(clicked, 0, 0, 0).empty()) {
                        line = clicked;
                        enter = true;
                    }
                }
            }
            // Hidden before the screen is painted again, so that the pointer is not drawn over.
            if (mouseActive != 0) support::mouseHide(machine);
            if (enter || keyText != "\x02") break;
            dosPromptScreen();
        }
        // Every choice took effect when it was made: Esc leaves with them, as OK does.
        if (keyText == "\x1b" && !enter) line = OptionsOkLine;
        if (enter || keyText == "\r" || keyText == "+" || keyText == "\x1b") {
            if (line == OptionsOkLine) {
                // The one place where this screen writes the file; choices made before this live
                // in the block alone.
                writeSettingsFile();
                return;
            }
            // Picks the block member that belongs to the entry's group and assigns to it directly.
            // The loop then goes on, so the new mark appears and further choices can follow.
            const OptionsEntry& entry = OptionsEntries[static_cast<std::size_t>(line)];
            (entry.group == 0   ? block.practiceMode
             : entry.group == 1 ? block.pace
                                : block.gameSelection) = entry.value;
        } else if (keyText == up) {
            line = nextOptionsLine(line, -1);
        } else if (keyText == down || keyText == " ") {
            line = nextOptionsLine(line, 1);
        }
    }
}

// --- the colour screen ---

void Quil::drawColourScreen(int fromStep) {
    auto put = [&](const std::string& text, int row, int col, std::int16_t fg, std::int16_t bg) {
        printText = text;
        printRow = static_cast<std::int16_t>(row);
        printCol = static_cast<std::int16_t>(col);
        printFg = fg;
        printBg = bg;
        printAt();
    };
    auto card = [&](const std::array<std::string, 4>& lines, int top, int col, std::int16_t fg,
                    std::int16_t bg) {
        for (int i = 0; i < 4; ++i)
            put(lines[static_cast<std::size_t>(i)], top + i, col, fg, bg);
    };
    auto box = [&](int left, int top, int right, int bottom, std::int16_t fg, std::int16_t bg) {
        boxLeft = static_cast<std::int16_t>(left);
        boxTop = static_cast<std::int16_t>(top);
        boxRight = static_cast<std::int16_t>(right);
        boxBottom = static_cast<std::int16_t>(bottom);
        boxTitle.clear();
        boxStyle = 1;
        boxShadow = 2;
        boxFg = fg;
        boxBg = bg;
        drawShadowedBox();
    };
    // The steps build on each other: a given fromStep redraws its own part and all later ones.
    // Step 1 paints everything, 5 starts at the advice, 7 at the text window, and 8 leaves only
    // the bet line at the end.
    if (fromStep <= 1) {
        for (int row = 1; row <= 17; ++row)
            put(std::string(80, Shade[0]), row, 1, block.tableFg, block.tableBg);
        // Below row 17 the table starts at column 23, which keeps it off the menu box that
        // colourMenu draws in columns 2 to 21.
        for (int row = 17; row <= 23; ++row)
            put(std::string(58, Shade[0]), row, 23, block.tableFg, block.tableBg);
        put("  $ 1OOO  ", 11, 36, block.moneyFg, block.moneyBg);
        card(CardBack, 12, 3, block.cardFaceColour, block.redSuitColour);
        card(CardBack, 12, 10, block.cardFaceColour, block.blueBackColour);
        // Fills the column just right of each card: a card at column 3 is five wide and ends at 7,
        // so its strip is at 8.
        for (int row = 12; row <= 15; ++row) {
            put(Shade, row, 8, 8, block.tableBg);
            put(Shade, row, 15, 8, block.tableBg);
        }
        card(CardBack, 2, 5, block.cardFaceColour, block.redSuitColour);
        // Overlaps the card back drawn just before it, so the back has to be painted first; the
        // same holds for the pair on the right.
        card(clubCard('A'), 3, 8, block.blackSuitColour, block.cardFaceColour);
        card(CardBack, 2, 75, block.cardFaceColour, block.redSuitColour);
        card(clubCard('K'), 3, 71, block.blackSuitColour, block.cardFaceColour);
    }
    if (fromStep <= 5) {
        put("Raise ", 9, 63, 15, block.redSuitColour);
        put("  $ 5OO   ", 9, 70, block.moneyFg, block.moneyBg);
        box(29, 4, 52, 4, block.adviceFg, block.adviceBg);
        put("Sample Zadi's advice", 4, 31, block.adviceFg, block.adviceBg);
    }
    if (fromStep <= 7) {
        box(49, 16, 70, 18, block.windowFg, block.windowBg);
        for (int row = 16; row <= 18; ++row)
            put("Sample text window", row, 51, block.windowFg, block.windowBg);
    }
    // Drawn at every step because its colour follows menuFg. The menu cycles that through 1 to 7,
    // so adding 8 gives 9 to 15, still a valid foreground.
    put(" Bet ", 9, 5, static_cast<std::int16_t>(block.menuFg + 8), block.tableBg);
    put("  $ 1OO   ", 9, 11, block.moneyFg, block.moneyBg);
}

// Each round draws the sample, lets the menu return one choice and changes the block at once, so
// the next round shows the result. fromStep limits the redrawing to what the change affects. The
// screen is left through Accept only.
void Quil::showColourSettings() {
    int fromStep = 1;
    for (;;) {
        drawColourScreen(fromStep);
        std::int16_t item = colourMenu();
        // Esc acts as "Reset to default" and stays on the screen.
        switch (item == EscChoice ? 5 : item) {
            case 1:
                block.tableFg = nextColourNumber(block.tableFg);
                fromStep = 1;
                break;
            case 2:
                block.menuFg = nextColourNumber(block.menuFg);
                fromStep = 8;
                break;
            case 3:
                nextColourPair(block.adviceFg, block.adviceBg);
                fromStep = 5;
                break;
            case 4:
                nextColourPair(block.windowFg, block.windowBg);
                fromStep = 7;
                break;
            case 5:
                // menuBg is not reset, as no item of this menu changes it.
                block.tableFg = 2;
                block.menuFg = 3;
                block.adviceFg = 15;
                block.adviceBg = 4;
                block.windowFg = 7;
                block.windowBg = 1;
                fromStep = 1;
                break;
            default:
                printFg = block.tableFg;
                printBg = block.tableBg;
                printCol = 1;
                printText = std::string(80, Shade[0]);
                // Counts with the printRow member itself, since that is where printAt takes the
                // row from.
                for (printRow = 1; printRow <= 23; ++printRow)
                    printAt();
                printFg = block.statusFg;
                printBg = block.statusBg;
                printRow = 24;
                printText = std::string(29, ' ');
                printAt();
                // Has to come before returnCode is cleared, because writeSettingsFile reads the
                // code to decide whether the mode, pace and game are taken from the existing file.
                writeSettingsFile();
                if (block.returnCode == static_cast<std::int16_t>(TextReturnCode::ColourSettings)) {
                    // Cleared before the throw, which leaves this method at once and passes
                    // control to the named program.
                    block.returnCode = 0;
                    throw platform::ProgramChain{"zadi.ovl"};
                }
                return;
        }
    }
}

// Returns an item from 1 to 6 or EscChoice. menuChoice is a member and is not reset here, so the
// highlight is still on the same item when showColourSettings calls again after a change.
std::int16_t Quil::colourMenu() {
    boxLeft = 2;
    boxTop = 19;
    boxRight = 21;
    boxBottom = 24;
    boxTitle.clear();
    boxStyle = 1;
    boxShadow = 0;
    boxFg = block.menuFg;
    boxBg = block.menuBg;
    drawShadowedBox();
    for (;;) {
        // Wraps the highlight around when a key has moved it past either end.
        if (menuChoice < 1) menuChoice = ColourItemCount;
        if (menuChoice > ColourItemCount) menuChoice = 1;
        drawMenuItems(ColourItems.data(), ColourItemCount, 19);
        // The hint is 25 characters long, and so is the blank string that wipes it when Accept is
        // highlighted.
        printText = menuChoice <= 5 && mouseActive == 0 ? "Press " + EnterArrow + " to change color"
                                                        : std::string(25, ' ');
        printRow = 25;
        printCol = static_cast<std::int16_t>(centredColumn(printText.size()));
        printFg = block.statusFg;
        printBg = block.statusBg;
        printAt();
        if (mouseActive != 0) {
            printFg = block.tableFg;
            printBg = block.tableBg;
            printCol = 24;
            for (std::int16_t r = 0; r < 3; ++r) {
                printText = AdviceButton[static_cast<std::size_t>(r)];
                printRow = static_cast<std::int16_t>(18 + r);
                printAt();
            }
        }
        // A false result means no key to act on yet; the loop then redraws the menu with the
        // current highlight.
        if (!waitForMenuKey(19, ColourItemCount, 2, 20, 10)) continue;
        // If Esc is not allowed, the key falls through to menuKeyChooses like any other.
        if (keyText == "\x1b" && escAllowed == 1) {
            lastKey = 27;
            return EscChoice;
        }
        lastKey = 0;
        if (!menuKeyChooses(ColourItems.data(), ColourItemCount)) continue;
        if (menuChoice == 6) {
            messageText.clear();
            promptLine();
        }
        return menuChoice;
    }
}

// --- the settings file ---

void Quil::writeSettingsFile() {
    // The file is named after the name now in seat 0, so each player name has its own settings.
    const std::string name = block.seatName[0] + ".CNF";
    Settings settings{block.menuBg,       block.tableFg,  block.windowFg,
                      block.windowBg,     block.adviceFg, block.adviceBg,
                      block.practiceMode, block.pace,     block.gameSelection};
    // The tutorial's table plays with its own mode, pace and game: the player's stay as filed.
    if (block.returnCode == static_cast<std::int16_t>(TextReturnCode::ColourSettings)) {
        Settings filed{};
        // Read before the file is replaced below. If it is missing or decodeSettings refuses it,
        // the three values come from a default Settings instead.
        if (auto bytes = support::readWholeFile(machine.dos(), name))
            filed = decodeSettings(*bytes).value_or(Settings{});
        settings.practiceMode = filed.practiceMode;
        settings.pace = filed.pace;
        settings.gameSelection = filed.gameSelection;
    }
    const std::string text = encodeSettings(settings);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // On failure the player sees a message and the block keeps the new settings for the running
    // game.
    if (machine.dos().replaceFile(name, bytes) != 0) {
        messageText = "The settings could not be written to " + name;
        waitMessage();
    }
}

}  // namespace text::main
