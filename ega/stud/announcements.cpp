// Every action shown on the seat's label line, said by the seat, and its chips flying to the pot.
#include <algorithm>
#include <cmath>

#include "ega/stud/module.h"
#include "support/system.h"

namespace ega::stud {

bool EgaModule::announcedLikeComputer() const {
    return actingSeat != 0 || block.tutorialMode == 1;
}

void EgaModule::throwOneChip(int kind) {
    spotX = static_cast<std::int16_t>(290 + machine.random().random(50));
    spotY = static_cast<std::int16_t>(150 + machine.random().random(40));
    chipKind = static_cast<std::int16_t>(kind);
    drawChip();
    if (block.soundOff != 1) tone(1000, 0.1);
    support::waitTicks(machine, 1);
}

void EgaModule::throwChips(float amount) {
    auto units = [](float a, int unit) {
        return unit > 0 ? static_cast<std::int32_t>(std::floor(a / static_cast<float>(unit))) : 0;
    };
    bigChips = units(amount, block.bigBet);
    float rest = amount - static_cast<float>(bigChips) * block.bigBet;
    middleChips = units(rest, block.smallBet);
    rest -= static_cast<float>(middleChips) * block.smallBet;
    anteChips = units(rest, block.ante);
    for (std::int32_t i = 0; i < bigChips; ++i)
        throwOneChip(2);
    for (std::int32_t i = 0; i < middleChips; ++i)
        throwOneChip(1);
    for (std::int32_t i = 0; i < anteChips; ++i)
        throwOneChip(0);
}

void EgaModule::announceCheckOrBet() {
    auto me = static_cast<std::size_t>(actingSeat);
    labelRow = static_cast<std::int16_t>(remarkPlaces[me][0]);
    labelColumn = static_cast<std::int16_t>(remarkPlaces[me][1]);
    std::string label;
    if (betAmount == 0) {
        label = actingSeat != openerSeat && toCall == 0 ? "  Check along   " : "     Check      ";
    } else {
        moneyAmount = betAmount;
        moneyText();
        label = " Bet " + moneyString;
        if (announcedLikeComputer()) throwChips(betAmount);
    }
    colour(10);
    printAt(labelRow, labelColumn, label);
    if (speechOn == 1 && announcedLikeComputer()) {
        std::erase(label, '$');
        lineText = label;
        nameText = block.seatName[me];
        sayLine();
    }
    lineText.clear();
    int r = chance.random(5);
    if (r == 1 && (actingSeat == 1 || actingSeat == 3 || actingSeat == 4)) {
        if (betAmount == 0) {
            int r2 = chance.random(2);
            if (r2 == 0)
                lineText = lastRaiser >= 0 && lastRaiser != actingSeat ? "Check to the raiser"
                                                                       : "Not worth betting";
            else
                lineText = actingSeat == openerSeat ? "Beat it, bet it" : "Check to the power";
        } else {
            moneyAmount = betAmount;
            moneyText();
            int r2 = chance.random(2);
            if (betAmount > 500) {
                lineText = r2 == 0 ? "It's worth " + moneyString
                                   : "It'll cost you " + moneyString + " to play";
            }
        }
        seatIndex = actingSeat;
        opponentSpeaks();
    } else {
        waitUnits = 9;
        pacedWait();
    }
}

void EgaModule::announceFoldOrCall() {
    auto me = static_cast<std::size_t>(actingSeat);
    labelRow = static_cast<std::int16_t>(remarkPlaces[me][0]);
    labelColumn = static_cast<std::int16_t>(remarkPlaces[me][1]);
    printAt(labelRow, labelColumn, std::string(16, ' '));
    waitUnits = 8;
    pacedWait();
    colour(10);
    if (betAmount == 0) {
        if (actingSeat >= 1) {
            lineText.clear();
            chance.reseed();
            int r = chance.random(10);
            auto closing = static_cast<std::size_t>(closingSeat);
            auto opener = static_cast<std::size_t>(openerSeat);
            switch (r) {
                case 0:
                    lineText = "Beats me";
                    break;
                case 1:
                    lineText = "I give up";
                    break;
                case 2:
                    lineText = "I fold";
                    break;
                case 3:
                    if (raiseCount > 0 && seatValue[closing] < 100)
                        lineText = "What are you so proud of, " + block.seatName[closing] + "?";
                    if (toCall > 2 * block.bigBet) lineText = "Too rich for my blood";
                    break;
                case 5:
                    lineText = seatValue[opener] < 100 ? "I'm gone" : "I'm out of here";
                    break;
                case 6:
                    lineText = " Can't see it";
                    break;
                default:
                    break;
            }
            seatIndex = actingSeat;
            opponentSpeaks();
        }
        printAt(labelRow, labelColumn, std::string(16, ' '));
        block.seatFolded[me] = 1;
        showFold();
        pauseAndSay();
        return;
    }
    chance.reseed();
    int r = chance.random(3);
    lineText = " Call";
    if (speechOn == 1 && announcedLikeComputer()) {
        nameText = block.seatName[me];
        sayLine();
        lineText = " Call";
    }
    if (r == 1) lineText = " See ";
    if (announcedLikeComputer()) throwChips(static_cast<float>(toCall));
    showCallAmount();
    pauseAndSay();
}

void EgaModule::showCallAmount() {
    moneyAmount = static_cast<float>(toCall);
    moneyText();
    // The chips' stamps leave their own colour behind.
    colour(10);
    printAt(labelRow, labelColumn, lineText + " " + moneyString);
}

void EgaModule::announceRaise() {
    ++raiseCount;
    lastRaiser = actingSeat;
    printAt(labelRow, labelColumn, std::string(16, ' '));
    waitUnits = 8;
    pacedWait();
    int r = chance.random(5);
    lineText = "Raise";
    if (r == 0) lineText = "  Up ";
    if (r == 1) lineText = " Bump";
    if (announcedLikeComputer()) throwChips(static_cast<float>(raiseAmount));
    showRaiseAmount();
}

void EgaModule::showRaiseAmount() {
    moneyAmount = static_cast<float>(raiseAmount);
    moneyText();
    colour(10);
    printAt(labelRow, labelColumn, lineText + " " + moneyString);
    if (speechOn == 1 && announcedLikeComputer()) {
        std::erase(moneyString, '$');
        lineText += moneyString;
        nameText = block.seatName[static_cast<std::size_t>(actingSeat)];
        sayLine();
    }
    waitUnits = 9;
    pacedWait();
    lineText.clear();
    closingSeat = actingSeat;
    raiseAmount = 0;
}

void EgaModule::pauseAndSay() {
    waitUnits = static_cast<std::int16_t>(cardRound == 4 ? 18 : 9);
    pacedWait();
    lineText.clear();
    sayLine();
}

}  // namespace ega::stud
