// The end of a five-card stud hand: the win by folds, the showdown display, the award or the
// split, the demonstration's replay and the end-of-hand menu.
#include <cmath>

#include "ega/stud/showdown_rules.h"
#include "support/system.h"
#include "support/text_screen.h"
#include "text/stud/first_bettor.h"
#include "text/stud/stud.h"

namespace text::stud {
namespace {

constexpr char Shade = static_cast<char>(176);

// A joined row of n card boxes, each 4 columns on from the one before, the last one closed.
std::string joinedRow(std::size_t n, char left, char fill, char right) {
    std::string row;
    for (std::size_t i = 0; i < n; ++i)
        row += std::string{left, fill, fill, fill};
    return row + right;
}

}  // namespace

std::string foldWinRemark(int r, int winner, int winnerShowing, std::int32_t toCall, int bigBet,
                          int bestShowing, int cardRound) {
    if (winner == main::HumanSeat) {
        if (r == 0 && winnerShowing < 100) return "Did you pair your hold card?";
        if (r == 1 && toCall > 5 * bigBet) return "Too rich for my blood!";
        if (r == 2 && bestShowing < 100) return "I think you had me beat!";
        if (r == 3) return "I'd rather be lucky than good too!";
        if (r == 4 && winnerShowing < 100 && cardRound > 1) return "You're bluff worked!";
        return {};
    }
    if (winnerShowing >= 100) return {};
    switch (r) {
        case 0:
            return "You gotta pay if you want to see 'em!";
        case 1:
            return "No dough no show!";
        case 2:
            return "Bluffed you out again!";
        case 3:
            return "You can't win if you don't stay in!";
        case 5:
            return bestShowing < 14 ? "Were you raised in a hen house?" : "";
        case 6:
            return "Run Rabbit, run!";
        case 7:
            return "Thank you, thank you!";
        default:
            return {};
    }
}

std::string showdownRemark(const ShowdownRemarkFacts& f, int r) {
    std::string message;
    if (f.winner == main::HumanSeat) {
        message = "Drag, lucky!";
        if (f.winnerMoney < f.startingStake && f.startingStake <= f.winnerMoney + f.pot)
            message = "Glad to see you get even!";
        if (r == 2) message = "Even the suckers have to win sometime!";
        if (r == 3 && f.pot > 1000) message = "You win all the big pots!";
        if (r == 4) message = "I never saw anyone so lucky!";
    } else {
        message = "Read 'em and weep!";
        if (r == 1) message = "You gotta let me win sometime!";
        if (r == 2 && f.pot < 500) message = "I win all the little pots!";
        if (r == 4 && f.winnerMoney > 7000 && f.winnerMoney + f.pot < 9000)
            message = "I need about 2 more pots like this to get even!";
    }
    if (ega::stud::deadMansHand(f.value, f.rank0, f.rank2))
        message = "A's and 8's - Dead man's hand!";
    if (f.pot > f.biggestPot && f.winnerHands > 10) message = "Biggest pot of the game!";
    return message;
}

void Stud::checkWinByFold() {
    block.foldedCount = 0;
    foldWinner = -1;
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        if (block.seatOut[s] == 1) block.seatFolded[s] = 1;
        if (block.seatFolded[s] == 1) ++block.foldedCount;
    }
    if (block.foldedCount == 4) {
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            if (block.seatFolded[s] == 0) foldWinner = static_cast<std::int16_t>(s);
        tied = false;
    }
    if (foldWinner < 0) return;
    chance.reseed();
    const int r = chance.random(10);
    messageText = foldWinRemark(r, foldWinner, showingValue[static_cast<std::size_t>(foldWinner)],
                                toCall, block.bigBet, bestShowing, cardRound);
    block.winnerSeat = foldWinner;
    playOut(false);
}

void Stud::showdown() {
    playOut(true);
}

void Stud::playOut(bool showFirst) {
    if (showFirst) showdownDisplay();
    for (;;) {
        finishHand();
        showdownDisplay();
    }
}

void Stud::showdownDisplay() {
    support::restoreScreen(machine, feltScreen);
    showingValue = {};
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        evaluateHand(*this, static_cast<int>(s), seatCards[s], cardRound, block.seatFolded[s] != 0);
        showSeatHand(static_cast<int>(s));
    }
    if (cardRound > 4) cardRound = 4;
    if (showAllHands == 1) {
        messageText = "Cards arranged left to right as dealt";
        noWaitOnce = 1;
        messageLine();
    } else {
        showTablePot();
        const TieBreak tie = highestSeat(showingValue, sortedUpCards, cardRound);
        block.winnerSeat = static_cast<std::int16_t>(tie.best);
        tied = tie.tied;
        tieFlags = tie.tied ? tie.tieFlags : SeatArray<std::int16_t>{};
        const auto w = static_cast<std::size_t>(block.winnerSeat);
        chance.reseed();
        const int r = chance.random(15);
        messageText = showdownRemark({.winner = block.winnerSeat,
                                      .value = showingValue[w],
                                      .rank0 = sortedUpCards[w][0].value,
                                      .rank2 = sortedUpCards[w][2].value,
                                      .winnerMoney = block.seatMoney[w],
                                      .startingStake = block.startingStake,
                                      .pot = block.pot,
                                      .biggestPot = block.biggestPot,
                                      .winnerHands = block.seatHands[w]},
                                     r);
        if (block.pot > block.biggestPot) block.biggestPot = block.pot;
        noWaitOnce = 1;
        messageLine();
    }
    const auto w = static_cast<std::size_t>(block.winnerSeat);
    printText = " " + showingName[w] + " ";
    printFg = 15;
    printBg = block.redSuitColour;
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        if (s != w && tieFlags[s] == 0) continue;
        printRow = static_cast<std::int16_t>(ShowdownPlaces[s].row + 5);
        printCol = ShowdownPlaces[s].column;
        printAt();
    }
    if (showAllHands == 1) tieFlags = {};
}

void Stud::showSeatHand(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    if (showAllHands == 1)
        for (std::size_t i = 0; i < 5; ++i)
            sortedUpCards[s][i] = seatCards[s][i];
    drawCardBack({2, 40});
    printText = std::string(1, Shade);
    printFg = 8;
    printBg = block.tableBg;
    printCol = 45;
    for (printRow = 2; printRow <= 5; ++printRow)
        printAt();
    std::size_t count = 0;
    while (count < 5 && !seatCards[s][count].empty())
        ++count;
    if (count == 0) return;
    const CardPlace place = ShowdownPlaces[s];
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
    for (std::size_t k = 0; k < count; ++k) {
        const TextCard& card = sortedUpCards[s][k];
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

void Stud::finishHand() {
    if (tied) {
        messageText = "Split pot between ";
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            if (tieFlags[s] != 0) messageText += block.seatName[s] + ", ";
        block.seatMoney = ega::stud::splitPot(block.seatMoney, block.pot, tieFlags);
        tied = false;
    } else {
        block.seatMoney[static_cast<std::size_t>(block.winnerSeat)] += block.pot;
    }
    block.pot = 0;
    if (!messageText.empty()) messageLine();
    if (block.tutorialMode == 1) {
        waitFor(72);
        messageLine("");
        if (replayDone == 0) {
            replayDone = 1;
            showAllHands = 1;
            return;
        }
        replayDone = 0;
        if (block.seatOut[main::HumanSeat] == 1) leaveModule(TextReturnCode::NextHand, "QUIL");
        leaveModule(TextReturnCode::StudObserved, "zadi.ovl");
    }
    support::flushKeyboard(machine);
    menuCount = 0;
    menuItems[++menuCount] = " Next hand      ";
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
    if (offerDecks && menuChoice == menuCount - 1) block.changeDecks = 1;
    messageLine("");
    leaveModule(TextReturnCode::NextHand, "QUIL");
}

}  // namespace text::stud
