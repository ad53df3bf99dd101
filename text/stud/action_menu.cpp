// The player's two widgets at the table: the action menu, with the seat display and Zadi's
// advice, and the amount box of a bet or raise.
#include <cmath>

#include "support/system.h"
#include "support/text_screen.h"
#include "text/stud/module.h"

namespace text::stud {
namespace {

constexpr char Shade = static_cast<char>(176);
constexpr std::uint8_t F2 = 60, Up = 72, PgUp = 73, Home = 71, Down = 80, PgDn = 81, End = 79;

// A one-byte key cannot match, though End is 79, which is also the code of the letter O.
bool isExtended(const std::string& key, std::uint8_t scan) {
    return key.size() == 2 && key[0] == '\0' && static_cast<std::uint8_t>(key[1]) == scan;
}

// The money text with its padding blanks gone, as the advice names amounts.
std::string trimmed(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

void TextModule::drawActionMenuItems(std::int16_t top) {
    drawMenuItems(menuItems.data(), menuCount, top);
}

// Leaves the chosen item in menuChoice, counted from 1. The loop runs until menuKeyChooses accepts
// a key; in tutorial mode with advice pending, showAdvice makes the choice and the loop is
// skipped.
void TextModule::actionMenu() {
    // The old remark is blanked before the screen is saved, so the restore at the end brings back
    // felt there and not the remark.
    if (menuAtTurn == 1) {
        printText = std::string(16, Shade);
        printRow = RemarkPlaces[0].row;
        printCol = RemarkPlaces[0].column;
        printFg = block.tableFg;
        printBg = block.tableBg;
        printAt();
    }
    support::saveScreen(machine, menuScreen);
    // Drawn after the save, so that the seat display disappears together with the menu.
    if (menuAtTurn == 1) showActionSeat();
    menuChoice = 1;
    const bool zadiTakes = block.tutorialMode == 1 && adviceKind > 0;
    if (zadiTakes) showAdvice();
    // Puts the last item on row 24: three items take rows 22 to 24.
    const auto top = static_cast<std::int16_t>(25 - menuCount);
    // The width is taken from menuItems[1] alone, so the items need equal lengths. A length of 10
    // puts the right edge at column 11 and accepts clicks in columns 2 to 10.
    const auto right = static_cast<std::int16_t>(menuItems[1].size() + 1);
    const bool zadiButton = block.practiceMode == 1 && menuAtTurn == 1 && mouseActive != 0;
    if (!zadiTakes) {
        boxLeft = 2;
        boxRight = right;
        boxTop = top;
        boxBottom = 24;
        boxShadow = 0;
        boxStyle = 0;
        boxTitle.clear();
        boxFg = block.menuFg;
        boxBg = block.menuBg;
        drawShadowedBox();
        if (zadiButton) {
            const char* lines[] = {"\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF", "\xB3 ZADI \xB3",
                                   "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
            printFg = block.tableFg;
            printBg = block.tableBg;
            printCol = static_cast<std::int16_t>(right + 3);
            for (int i = 0; i < 3; ++i) {
                printText = lines[i];
                printRow = static_cast<std::int16_t>(top - 1 + i);
                printAt();
            }
        }
    }
    bool taken = zadiTakes;
    while (!taken) {
        // The choice wraps at both ends: with three items, 0 becomes 3 and 4 becomes 1. This has
        // to precede the drawing and the placing of the pointer, which both use menuChoice.
        if (menuChoice < 1) menuChoice = menuCount;
        if (menuChoice > menuCount) menuChoice = 1;
        drawActionMenuItems(top);
        if (mouseActive != 0) {
            mouseRow = static_cast<std::int16_t>(top + menuChoice - 1);
            mouseCol = static_cast<std::int16_t>(main::nearest((right - 2) * 0.5));
            setMouseCell();
            // Reads and drops presses made before the menu was ready, so that an old click does
            // not choose an item.
            support::mousePresses(machine, leftPresses, rightPresses);
            support::mouseShow(machine);
        }
        keyText.clear();
        bool redraw = false;
        while (keyText.empty() && !redraw) {
            keyText = inkey();
            if (!keyText.empty() || mouseActive == 0) continue;
            support::mousePresses(machine, leftPresses, rightPresses);
            if (leftPresses == 0) continue;
            getMouseCell();
            if (mouseRow >= top && mouseRow <= 24 && mouseCol >= 2 && mouseCol <= right - 1) {
                const auto item = static_cast<std::int16_t>(mouseRow - top + 1);
                // A click on the highlighted item counts as Enter. A click elsewhere in the menu
                // just moves the highlight, and a second click there takes the item.
                if (item == menuChoice) {
                    keyText = "\r";
                } else {
                    menuChoice = item;
                    redraw = true;
                }
            } else if (zadiButton && mouseRow == top && mouseCol >= right + 3 &&
                       mouseCol <= right + 9) {
                keyText = std::string{'\0', static_cast<char>(F2)};
            }
        }
        if (mouseActive != 0) support::mouseHide(machine);
        // redraw is tested first because keyText is still empty in that case. A key that changed
        // pace or sound is used up and must not reach the menu.
        if (redraw || paceOrSoundKey(rules.slowPaceHertz)) continue;
        // showAdvice moves menuChoice, so the next pass highlights the advised item. Outside
        // tutorial mode its box stays up while the player decides.
        if (isExtended(keyText, F2) && block.practiceMode == 1 && adviceKind > 0) {
            showAdvice();
            continue;
        }
        taken = menuKeyChooses(menuItems.data(), menuCount);
    }
    support::restoreScreen(machine, menuScreen);
    messageLine("");
    // Advice is good for one menu; adviceKind has to be set again before the next one that should
    // offer it.
    adviceKind = 0;
}

// Runs the computer's decision on the player's cards and puts betAmount into words. menuChoice
// moves to the matching item, and for a bet or raise lastAmount takes the advised sum, from which
// selectAmountBox starts. betAmount keeps the advised value afterwards.
void TextModule::showAdvice() {
    // The decision names a reason for some rules and not for others, so texts from earlier advice
    // are cleared first.
    adviceReason.clear();
    adviceAction.clear();
    showingName[0].clear();
    // The decision methods judge whichever seat is acting, so the player's seat is put in for the
    // run and the former one put back afterwards.
    const std::int16_t seat = actingSeat;
    actingSeat = main::HumanSeat;
    if (adviceKind == 1) {
        computerOpeningTurn();
        if (betAmount == 0) {
            adviceAction = "Check";
            menuChoice = 2;
        } else {
            moneyAmount = betAmount;
            moneyText();
            adviceAction = "Bet " + trimmed(printText);
            menuChoice = 1;
            lastAmount = static_cast<std::int32_t>(std::nearbyint(betAmount));
        }
    } else {
        computerFacingBet();
        const auto call = static_cast<float>(toCall);
        if (betAmount == 0) {
            adviceAction = "Fold 'em";
            // betAmount includes the call. With 10 to call, 0 is a fold, 6 or 10 is worded as a
            // call of the full 10, and 25 is a raise of 15.
            menuChoice = 3;
        } else if (betAmount <= call) {
            moneyAmount = call;
            moneyText();
            adviceAction = "Call the " + trimmed(printText);
            menuChoice = 1;
        } else {
            moneyAmount = betAmount - call;
            moneyText();
            adviceAction = "Raise " + trimmed(printText);
            menuChoice = 2;
            lastAmount = static_cast<std::int32_t>(std::nearbyint(betAmount - call));
        }
    }
    actingSeat = seat;
    // The longest of the three lines sets the width. At 20 characters the box edges fall on
    // columns 30 and 51, and the lines start at 31.
    const std::size_t width =
        std::max({adviceReason.size(), showingName[0].size(), adviceAction.size()});
    support::saveScreen(machine, adviceScreen);
    boxTop = 4;
    boxBottom = 6;
    boxLeft = static_cast<std::int16_t>(main::nearest(40 - static_cast<double>(width) * 0.5));
    boxRight = static_cast<std::int16_t>(boxLeft + width + 1);
    boxShadow = 2;
    boxStyle = 0;
    boxTitle.clear();
    boxFg = block.adviceFg;
    boxBg = block.adviceBg;
    drawShadowedBox();
    const std::string* lines[] = {&showingName[0], &adviceReason, &adviceAction};
    const auto left = static_cast<std::int16_t>(boxLeft + 1);
    for (int i = 0; i < 3; ++i) {
        printText = *lines[i];
        printRow = static_cast<std::int16_t>(4 + i);
        printCol = left;
        printFg = block.adviceFg;
        printBg = block.adviceBg;
        printAt();
    }
    // In tutorial mode the advice is shown for a fixed wait and then removed here. Otherwise
    // actionMenu removes it with its own restore.
    if (block.tutorialMode == 1) {
        waitFor(72);
        support::restoreScreen(machine, menuScreen);
    }
}

// Lets the player set betAmount between amountMinimum and amountMaximum. The caller supplies
// amountMaximum as the ceiling and lastAmount as the wished start, and both are overwritten with
// the fitted values.
void TextModule::selectAmountBox() {
    // Keys still waiting from the menu would otherwise step the amount or confirm it at once.
    support::flushKeyboard(machine);
    messageLine("");
    support::saveScreen(machine, amountScreen);
    messageText = "          Select amount to         ";
    noWaitOnce = 1;
    messageLine();
    if (mouseActive != 0) {
        // The panel covers rows 20 to 24 from column 2. Its cells are the click zones tested
        // below, so a change to the widths here has to be made there too.
        const char* panel[] = {
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC2\xC4"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
            "\xB3     \xB3      \xB3 Max \xB3   OK   \xB3",
            "\xC3\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC5\xC4"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4",
            "\xB3     \xB3      \xB3 Min \xB3 Cancel \xB3",
            "\xC0\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC1\xC4"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
        printFg = block.menuFg;
        printBg = block.menuBg;
        printCol = 2;
        for (int i = 0; i < 5; ++i) {
            printText = panel[i];
            printRow = static_cast<std::int16_t>(20 + i);
            printAt();
        }
        const struct {
            std::int16_t row, col;
            char sign;
            std::int16_t step;
        } labels[] = {{21, 4, '+', block.ante},
                      {23, 4, '-', block.ante},
                      {21, 10, '+', block.smallBet},
                      {23, 10, '-', block.smallBet}};
        for (const auto& label : labels) {
            printText = label.sign + std::to_string(label.step);
            printRow = label.row;
            printCol = label.col;
            printAt();
        }
        mouseRow = 21;
        mouseCol = 23;
        setMouseCell();
        support::mouseShow(machine);
    }
    // Must come before the first showAmount, and the limits it returns are what keeps the clamp in
    // step valid: minimum is never above maximum.
    const AmountLimits limits =
        amountLimits(amountMaximum, block.seatMoney[main::HumanSeat], block.ante, lastAmount);
    amountMinimum = limits.minimum;
    amountMaximum = limits.maximum;
    lastAmount = limits.start;
    // Stays 0 when the amount is confirmed and becomes 27 on Escape. betAmount still holds the
    // last amount shown after Escape, so this field has to be read to tell the two apart.
    amountBoxKey = 0;
    betAmount = static_cast<float>(lastAmount);
    showAmount();
    for (;;) {
        keyText = inkey();
        if (keyText.empty() && mouseActive != 0) {
            support::mousePresses(machine, leftPresses, rightPresses);
            if (leftPresses != 0) {
                getMouseCell();
                const bool top = mouseRow == 21, bottom = mouseRow == 23;
                const std::uint8_t upper[] = {Up, PgUp, Home, 13};
                const std::uint8_t lower[] = {Down, PgDn, End, 27};
                // Borders lie at columns 8, 15 and 21, outside these ranges. A click there, or on
                // a row other than 21 and 23, gives no key and the wait goes on.
                const int column = mouseCol >= 3 && mouseCol <= 7     ? 0
                                   : mouseCol >= 9 && mouseCol <= 14  ? 1
                                   : mouseCol >= 16 && mouseCol <= 20 ? 2
                                   : mouseCol >= 22 && mouseCol <= 29 ? 3
                                                                      : -1;
                if ((top || bottom) && column >= 0) {
                    const std::uint8_t code = (top ? upper : lower)[column];
                    // The last column holds OK and Cancel, which are the one-byte keys Enter and
                    // Escape; the other cells need the leading zero that isExtended looks for.
                    keyText = column == 3 ? std::string(1, static_cast<char>(code))
                                          : std::string{'\0', static_cast<char>(code)};
                }
            }
        }
        if (keyText.empty()) continue;
        // A step past a limit stops on it: with limits 5 and 40, a step of 5 from 38 gives 40, and
        // the next step down gives 35.
        const auto step = [&](double by) {
            betAmount = static_cast<float>(
                std::clamp<double>(betAmount + by, amountMinimum, amountMaximum));
        };
        if (keyText == "\x1b") {
            amountBoxKey = 27;
            break;
        }
        if (keyText == "\r" || keyText == "+") break;
        // Home and End jump straight to the limits. A key that matches nothing here goes back to
        // polling without a redraw.
        if (isExtended(keyText, Home))
            betAmount = static_cast<float>(amountMaximum);
        else if (isExtended(keyText, End))
            betAmount = static_cast<float>(amountMinimum);
        else if (isExtended(keyText, Up))
            step(block.ante);
        else if (isExtended(keyText, Down))
            step(-block.ante);
        else if (isExtended(keyText, PgUp))
            step(block.smallBet);
        else if (isExtended(keyText, PgDn))
            step(-block.smallBet);
        else
            continue;
        showAmount();
    }
    if (mouseActive != 0) support::mouseHide(machine);
    support::restoreScreen(machine, amountScreen);
}

void TextModule::showAmount() {
    printRow = 25;
    printCol = 51;
    // Both words are five characters wide, so either one fully covers the other. The colours set
    // here also apply to the amount printed after it.
    if (amountVerb == "bet") {
        printText = " Bet ";
        printFg = static_cast<std::int16_t>(block.menuFg + 8);
        printBg = block.tableBg;
    } else {
        printText = "Raise";
        printFg = 15;
        printBg = block.redSuitColour;
    }
    printAt();
    moneyAmount = betAmount;
    moneyText();
    printRow = 25;
    printCol = 57;
    printAt();
}

}  // namespace text::stud
