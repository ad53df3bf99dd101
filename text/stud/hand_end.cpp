// The end of a hand as the five-card modules share it: the win by folds, a seat's hand at the
// showdown, the winner's label, the award or the split, the demonstration's replay and the
// end-of-hand menu.
#include "ega/stud/showdown_rules.h"
#include "support/system.h"
#include "support/text_screen.h"
#include "text/stud/module.h"

namespace text::stud {
namespace {

constexpr char Shade = static_cast<char>(176);

// A joined row of n card boxes, each 4 columns on from the one before, the last one closed.
std::string joinedRow(std::size_t n, char left, char fill, char right) {
    // A box adds four columns and the closing side one more, so n boxes take 4n + 1 columns: three
    // cards are 13 wide. The right side of a box is the left side of the next.
    std::string row;
    for (std::size_t i = 0; i < n; ++i)
        row += std::string{left, fill, fill, fill};
    return row + right;
}

}  // namespace

bool TextModule::findFoldWinner() {
    block.foldedCount = 0;
    foldWinner = -1;
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        // Seats out of the game count as folded, so with five seats a count of four leaves exactly
        // one in. If all five are folded no winner is set and the result is false.
        if (block.seatOut[s] == 1) block.seatFolded[s] = 1;
        if (block.seatFolded[s] == 1) ++block.foldedCount;
    }
    if (block.foldedCount == 4) {
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            if (block.seatFolded[s] == 0) foldWinner = static_cast<std::int16_t>(s);
        // Without a tie finishHand pays the whole pot to winnerSeat instead of splitting it.
        tied = false;
    }
    return foldWinner >= 0;
}

// Comes back only when there is no winner by folds, since playOut does not return. The taunt and
// winnerSeat are set before it because finishHand shows the one and pays the other.
void TextModule::checkWinByFold() {
    if (!findFoldWinner()) return;
    chance.reseed();
    messageText = foldWinTaunt(chance.random(10));
    block.winnerSeat = foldWinner;
    playOut(false);
}

void TextModule::playOut(bool showFirst) {
    if (showFirst) showdownDisplay();
    // finishHand returns only to have the hands shown again. The other ways out go through
    // leaveModule, whose exception ends this loop.
    for (;;) {
        finishHand();
        showdownDisplay();
    }
}

void TextModule::showSeatHand(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    std::size_t count = 0;
    // The count stops at the first empty place, so a seat's cards must fill the places from 0
    // without a gap.
    while (count < 5 && !seatCards[s][count].empty())
        ++count;
    showSeatHand(seat, count, sortedUpCards[s]);
}

void TextModule::showSeatHand(int seat, std::size_t count, std::span<const TextCard> cards) {
    const auto s = static_cast<std::size_t>(seat);
    drawCardBack({2, 40});
    // The card back is five cells wide from column 40, so this shades the column just right of it,
    // on the same four rows.
    printText = std::string(1, Shade);
    printFg = 8;
    printBg = block.tableBg;
    printCol = 45;
    for (printRow = 2; printRow <= 5; ++printRow)
        printAt();
    if (count == 0) return;
    const CardPlace place = ShowdownPlaces[s];
    // The name is printed before the fold is looked at, so a folded seat gets its label too.
    printText = " " + showingName[s] + " ";
    printRow = static_cast<std::int16_t>(place.row + 5);
    printCol = place.column;
    printFg = block.menuBg;
    printBg = block.menuFg;
    printAt();
    if (block.seatFolded[s] != 0 && showAllHands == 0) {
        drawCardBack(place);
        return;
    }
    const std::string rows[] = {
        joinedRow(count, '\xDA', '\xC4', '\xBF'), joinedRow(count, '\xB3', ' ', '\xB3'),
        joinedRow(count, '\xB3', ' ', '\xB3'), joinedRow(count, '\xC0', '\xC4', '\xD9')};
    printFg = block.blackSuitColour;
    printBg = block.cardFaceColour;
    printCol = place.column;
    for (std::int16_t i = 0; i < 4; ++i) {
        printText = rows[i];
        printRow = static_cast<std::int16_t>(place.row + i);
        printAt();
    }
    // Ranks and suits come after the frames, whose blank middles would wipe them out. With the box
    // at column 24, the third card (k = 2) has its rank at column 33 and its suit at 34.
    for (std::size_t k = 0; k < count; ++k) {
        const TextCard& card = cards[k];
        printFg = card.red() ? block.redSuitColour : block.blackSuitColour;
        printBg = 7;
        printText = card.rankText();
        printRow = static_cast<std::int16_t>(place.row + 1);
        printCol = static_cast<std::int16_t>(place.column + 1 + 4 * k);
        printAt();
        printText = card.suitText();
        printRow = static_cast<std::int16_t>(place.row + 2);
        printCol = static_cast<std::int16_t>(place.column + 2 + 4 * k);
        printAt();
    }
}

void TextModule::labelWinner() {
    const auto w = static_cast<std::size_t>(block.winnerSeat);
    // The text is set once, so tied seats are labelled with the winner's words and not their own.
    printText = " " + showingName[w] + " ";
    printFg = 15;
    printBg = block.redSuitColour;
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        if (s != w && tieFlags[s] == 0) continue;
        printRow = static_cast<std::int16_t>(ShowdownPlaces[s].row + 5);
        printCol = ShowdownPlaces[s].column;
        printAt();
    }
    // finishHand turns showAllHands on only after paying the pot, so the split has already used
    // these flags.
    if (showAllHands == 1) tieFlags = {};
}

void TextModule::finishHand() {
    if (tied) {
        messageText = "Split pot between ";
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            if (tieFlags[s] != 0) messageText += block.seatName[s] + ", ";
        if (rules.splitListTrimmed && messageText.ends_with(", "))
            messageText.resize(messageText.size() - 2);
        block.seatMoney = ega::stud::splitPot(block.seatMoney, block.pot, tieFlags);
        tied = false;
    } else {
        block.seatMoney[static_cast<std::size_t>(block.winnerSeat)] += block.pot;
    }
    // Emptied as soon as it is paid, so when playOut calls this again after the hands are shown
    // there is nothing left to pay.
    block.pot = 0;
    if (!messageText.empty()) messageLine();
    if (block.tutorialMode == 1) {
        waitFor(72);
        messageLine("");
        // A demonstration hand passes here twice: the first time it returns to show all the hands,
        // the second time it resets the flag and leaves the module.
        if (replayDone == 0) {
            replayDone = 1;
            showAllHands = 1;
            return;
        }
        replayDone = 0;
        if (rules.nextHandWhenSeatOut && block.seatOut[main::HumanSeat] == 1)
            leaveModule(TextReturnCode::NextHand, "QUIL");
        leaveModule(rules.observedCode, "zadi.ovl");
    }
    support::flushKeyboard(machine);
    // Items are numbered from 1 and some are optional, so positions shift. With everything
    // offered, Change decks is 3 and Quit 4; without Show all hands they are 2 and 3. Quit is
    // therefore tested as the last item and Change decks as the one before it.
    menuCount = 0;
    menuItems[++menuCount] = " Next hand      ";
    // Once the hands have been shown the item is no longer offered, so the choice is open once a
    // hand.
    const bool offerShowAll = block.practiceMode == 1 && showAllHands == 0;
    if (offerShowAll) menuItems[++menuCount] = " Show all hands ";
    const bool offerDecks = block.colourDisplay != 0;
    if (offerDecks) menuItems[++menuCount] = " Change decks   ";
    menuItems[++menuCount] = " Quit           ";
    menuAtTurn = 0;
    adviceKind = 0;
    actionMenu();
    if (menuChoice == menuCount) leaveModule(TextReturnCode::GameMenu, "QUIL");
    if (offerShowAll && menuChoice == 2) {
        showAllHands = 1;
        return;
    }
    // Only a request left in the shared block; the module still leaves for the next hand below.
    if (offerDecks && menuChoice == menuCount - 1) block.changeDecks = 1;
    messageLine("");
    leaveModule(TextReturnCode::NextHand, "QUIL");
}

}  // namespace text::stud
