// The showdown, the payment of the pot, the win by folding and the end-of-hand bar.
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "ega/stud/rank_words.h"
#include "ega/stud/showdown_rules.h"
#include "ega/stud/voskega.h"
#include "support/system.h"

namespace ega::stud {

using ega::main::centredColumn;
using ega::main::EgaReturnCode;

namespace {

// Card places at the showdown, and the hand label's place.
constexpr int showdownCards[5][2] = {{160, 245}, {15, 115}, {240, 25}, {440, 115}, {440, 245}};
constexpr int showdownLabelPlaces[5][2] = {{24, 27}, {15, 2}, {8, 30}, {15, 55}, {25, 55}};

std::int16_t returnCodeOf(EgaReturnCode code) {
    return static_cast<std::int16_t>(code);
}

bool strictlyInside(int x, int y, int left, int right, int top, int bottom) {
    return x > left && x < right && y > top && y < bottom;
}

// The key a left click on the bar stands for; "" off every button.
std::string barKeyForClick(int x, int y, bool showAllOffered) {
    if (strictlyInside(x, y, 110, 144, 288, 312)) return "o";
    if (y <= 327 || y >= 343) return "";
    if (x > 0 && x < 39) return "q";
    if (x > 41 && x < 65) return "$";
    if (x > 67 && x < 105) return "d";
    if (showAllOffered && x > 107 && x < 144) return "s";
    return "";
}

}  // namespace

void Voskega::showSeatCards() {
    auto s = static_cast<std::size_t>(evalSeat);
    if (showAllReplay == 1) {
        for (std::size_t c = 0; c < 5; ++c)
            arrangedCards[s][c] = seatCards[s][c];
    }
    int count = 0;
    while (count < 5 && !seatCards[s][static_cast<std::size_t>(count)].empty())
        ++count;
    if (count == 0) return;
    colour(3);
    printAt(showdownLabelPlaces[s][0], showdownLabelPlaces[s][1], " " + seatLabel[s] + " ");
    int x = showdownCards[s][0], y = showdownCards[s][1];
    if (block.seatFolded[s] == 1 && showAllReplay != 1) {
        putBack(x, y);
        return;
    }
    for (int c = 0; c < count; ++c) {
        const Card& card = arrangedCards[s][static_cast<std::size_t>(c)];
        if (card.empty()) continue;
        cardRecord = static_cast<std::int16_t>(card.record());
        readCardImage();
        putCard(x + 25 * c, y);
    }
}

void Voskega::showdown() {
    // Only the chips in the pot survive the clearing.
    platform::ScreenImage potArea = screen.capture(260, 115, 360, 210);
    screen.clear();
    screen.put(260, 115, potArea);
    seatValue.fill(0);
    for (int s = 0; s < ega::main::SeatCount; ++s) {
        evalSeat = static_cast<std::int16_t>(s);
        actingSeat = evalSeat;
        scoreHand();
        showSeatCards();
    }
    if (cardRound > 4) cardRound = 4;

    bool replay = showAllReplay == 1;
    if (replay) {
        constexpr std::string_view title = "Cards arranged left to right as dealt";
        colour(11);
        printAt(1, centredColumn(title.size()), title);
    } else {
        std::array<std::int16_t, ega::main::SeatCount> values{};
        for (std::size_t s = 0; s < ega::main::SeatCount; ++s)
            values[s] = seatValue[s];
        ties = searchHighest(values, arrangedCards, 0, 4);
        block.winnerSeat = static_cast<std::int16_t>(ties.best);
        if (ties.tieOpen == 1) {
            for (int s = 0; s < ega::main::SeatCount; ++s) {
                if (ties.tieFlag[static_cast<std::size_t>(s)] == 1) {
                    block.winnerSeat = static_cast<std::int16_t>(s);
                    break;
                }
            }
        }
        auto w = static_cast<std::size_t>(block.winnerSeat);

        chance.reseed();
        int r = chance.random(15);
        lineText.clear();
        ShowdownFacts facts;
        facts.winnerSeat = block.winnerSeat;
        facts.winnerValue = seatValue[w];
        facts.playerMoney = block.seatMoney[0];
        facts.startingStake = block.startingStake;
        facts.pot = block.pot;
        facts.speechOn = speechOn == 1;
        facts.seatFolded = block.seatFolded;
        SeatRemark remark = showdownRemark(facts, r);
        remarkFromSeat(remark.seat, remark.line);

        evalSeat = block.winnerSeat;
        Scoring winning = evaluateHand(seatCards[w], handState());
        if (deadMansHand(seatValue[w], winning.rankValues[0], winning.rankValues[2])) {
            std::string line = "A's and 8's, Dead man's hand";
            if (speechOn == 1) line = cardRankWord(line);
            colour(11);
            sayAsDealer(line);
            waitUnits = 36;
            pacedWait();
        }
    }

    auto w = static_cast<std::size_t>(block.winnerSeat);
    std::string label = " " + seatLabel[w] + " ";
    colour(10);
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s) {
        if (s == w || ties.tieFlag[s] == 1)
            printAt(showdownLabelPlaces[s][0], showdownLabelPlaces[s][1], label);
    }
    if (replay) ties.tieFlag.fill(0);

    if (speechOn == 1 && ties.tieOpen == 0 && !replay) sayAsDealer(block.seatName[w] + " wins");
    if (block.winnerSeat == 0 && !replay) block.humanBluffed = 0;
    if (block.pot > block.biggestPot) {
        if (block.seatHands[w] > 10) {
            colour(11);
            sayAsDealer("Biggest pot of the game");
            waitUnits = 36;
            pacedWait();
        }
        block.biggestPot = block.pot;
    }
    awardPot();
}

void Voskega::awardPot() {
    if (ties.tieOpen == 1) {
        std::vector<std::string> names;
        for (std::size_t s = 0; s < ega::main::SeatCount; ++s)
            if (ties.tieFlag[s] == 1) names.push_back(block.seatName[s]);
        block.seatMoney = splitPot(block.seatMoney, block.pot, ties.tieFlag);
        block.pot = 0;
        ties.tieOpen = 0;
        colour(11);
        sayAsDealer(splitPotLine(names));
    } else {
        block.seatMoney[static_cast<std::size_t>(block.winnerSeat)] += block.pot;
        block.pot = 0;
    }

    nameText = block.deckColour == 0 ? "rs" : "bs";
    loadPicture();
    putPicture(99, 19);
    putPicture(98, 18);
    putPicture(97, 17);

    if (block.tutorialMode == 1) {
        if (showAllReplay == 1) {
            waitUnits = 72;
            pacedWait();
            leaveHand(returnCodeOf(EgaReturnCode::StudObserved), "jovaega.ovl");
        }
        platform::ScreenImage underSign = screen.capture(245, 108, 360, 140);
        showPotSign(false);
        waitUnits = 72;
        pacedWait();
        screen.put(245, 108, underSign);
        showAllReplay = 1;
        showdown();
    }
    endOfHandBar();
}

void Voskega::endOfHandBar() {
    nameText = "m2";
    loadPicture();
    putPicture(0, 325);
    if (block.practiceMode == 0) screen.fillBox(107, 325, 148, 345, 0);
    colour(7);
    printAt(22, 16, "OK");
    screen.box(110, 288, 144, 312, 3);
    flushKeyboard();
    support::mousePresses(machine, leftPresses, rightPresses);
    support::mouseShow(machine);

    for (;;) {
        keyText = inkey();
        support::mousePresses(machine, leftPresses, rightPresses);
        support::mouseButtons(machine, leftHeld, rightHeld);
        if (keyText.empty() && leftPresses == 0) continue;
        if (leftPresses > 0) {
            readMousePosition();
            if (leftHeld != 0 && strictlyInside(mouseX, mouseY, 265, 355, 115, 200)) {
                showPotSign(true);
                continue;
            }
            keyText = barKeyForClick(mouseX, mouseY, !replayShown);
        }

        if (keyText.size() == 2 && keyText[0] == '\0') {
            if (!paceOrSoundKey()) readMousePosition();
            continue;
        }

        char key = keyText.size() == 1
                       ? static_cast<char>(std::toupper(static_cast<unsigned char>(keyText[0])))
                       : '\0';
        if (key == '\x1b' || key == 'Q') {
            support::mouseHide(machine);
            screen.clear();
            leaveHand(returnCodeOf(EgaReturnCode::GameMenu), "quilega");
        }
        if (key == 'O' || key == 'D') {
            support::mouseHide(machine);
            screen.clear();
            if (key == 'D') block.changeDecks = 1;
            leaveHand(returnCodeOf(EgaReturnCode::NextHand), "quilega");
        }
        if (key == 'S' && block.practiceMode == 1 && !replayShown) {
            support::mouseHide(machine);
            replayShown = true;
            showAllReplay = 1;
            showdown();
        }
        if (key == '$') {
            moneyDisplay();
            continue;
        }
        readMousePosition();
    }
}

void Voskega::checkWinByFold() {
    block.foldedCount = 0;
    winnerByFold = -1;
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s) {
        if (block.seatOut[s] == 1) block.seatFolded[s] = 1;
        if (block.seatFolded[s] == 1) ++block.foldedCount;
    }
    if (block.foldedCount != ega::main::SeatCount - 1) return;
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s)
        if (block.seatFolded[s] == 0) winnerByFold = static_cast<std::int16_t>(s);
    // The first bettor's marks mean nobody shares this pot, in the replay either.
    ties.tieOpen = 0;
    ties.tieFlag.fill(0);

    chance.reseed();
    int r = chance.random(10);
    lineText.clear();
    FoldWinFacts facts;
    facts.winnerSeat = winnerByFold;
    facts.lastFolder = actingSeat;
    facts.playerValue = seatValue[0];
    facts.toCall = toCall;
    facts.bigBet = block.bigBet;
    facts.bestShowing = bestShowing;
    facts.speechOn = speechOn == 1;
    SeatRemark remark = foldWinRemark(facts, r);
    remarkFromSeat(remark.seat, remark.line);

    shownPot = block.pot;
    block.winnerSeat = winnerByFold;
    if (stoleBigPot(winnerByFold, block.pot, seatValue[0])) block.humanBluffed = 1;
    if (speechOn == 1)
        sayAsDealer(block.seatName[static_cast<std::size_t>(winnerByFold)] + " wins");
    awardPot();
}

}  // namespace ega::stud
