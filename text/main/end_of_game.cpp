// QUIL's end of a game with the lifetime statistics, and the in-game menu between hands.
#include "text/main/quil.h"

#include "platform/number_format.h"
#include "support/lifetime_record.h"
#include "support/system.h"

namespace text::main {
namespace {

// The record's order of the opponents; 130 is the e of Jose.
constexpr const char* LifetimeOpponents[8] = {"Dorad",   "Doda", "Reza", "Vudor",
                                              "Jos\x82", "Vadu", "Zare", "Raro"};

// The order fixes the meaning of menuChoice in showEndOfGame: 1 starts again, 2 resets and 3
// exits.
constexpr const char* EndMenuItems[3] = {" Start a new game       ", " Reset lifetime records ",
                                         " Exit to DOS            "};
// Numbered from 1 by the switch in showInGameMenu, so a new or moved item needs its case moved
// too.
constexpr const char* GameMenuItems[5] = {" Continue this game ", " Game options...    ",
                                          " Set colors...      ", " New game           ",
                                          " Exit to DOS        "};

// Only ever lengthens: text already at or over the width comes back whole.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

}  // namespace

bool Quil::playerFileExists(const std::string& extension) {
    std::int16_t exists = 0;
    support::fileExists(machine, block.seatName[HumanSeat] + extension + '\0', exists);
    // The result is a flag in which -1 means found, so it is compared with that value and not
    // tested for being positive.
    return exists == -1;
}

// Colours are not parameters: it prints in whatever printFg and printBg hold, which callers set
// beforehand.
void Quil::printUsing(const char* pattern, double amount, std::int16_t row, std::int16_t col) {
    printText = platform::formatUsing(pattern, amount);
    printRow = row;
    printCol = col;
    printAt();
}

// Shows the finished game, adds it to the stored lifetime record, writes that back and then offers
// the end menu. The game must be added just once, which is why the menu has a loop of its own
// inside the one that reads and writes the record.
Quil::Stage Quil::showEndOfGame() {
    messageText.clear();
    promptLine();
    paintFelt();
    // The result is divided by this count further down, so a game left before its first hand is
    // treated as having one.
    if (block.seatHands[HumanSeat] < 1) block.seatHands[HumanSeat] = 1;
    const std::string savedGame = block.seatName[HumanSeat] + ".POK";
    // A finished game can't be continued, so its save goes now, before any choice is made in the
    // menu.
    if (playerFileExists(".POK")) machine.dos().remove(savedGame);

    boxLeft = 5;
    boxRight = 26;
    boxTop = 13;
    boxBottom = 17;
    boxTitle.clear();
    boxStyle = 1;
    boxShadow = 2;
    boxFg = block.moneyFg;
    boxBg = block.moneyBg;
    drawShadowedBox();
    for (std::size_t s = 0; s < SeatCount; ++s) {
        printFg = block.moneyFg;
        printBg = block.moneyBg;
        printText = padded(block.seatName[s], 11) +
                    platform::formatUsing(s == 0 ? "$###,### " : " ###,### ", block.seatMoney[s]);
        printRow = static_cast<std::int16_t>(13 + s);
        printCol = 6;
        printAt();
    }

    boxLeft = 4;
    boxRight = 26;
    boxTop = 5;
    boxBottom = 9;
    boxTitle = "THIS GAME";
    boxStyle = 1;
    boxShadow = 2;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    drawShadowedBox();
    printFg = block.windowFg;
    printBg = block.windowBg;
    const float hands = block.seatHands[HumanSeat];
    const float stake = block.startingStake, money = block.seatMoney[HumanSeat];
    printUsing("Hands played    #,### ", hands, 5, 5);
    printUsing("Started with $###,### ", stake, 6, 5);
    printUsing("You now have  ###,### ", money, 7, 5);
    // Keeps the amount positive and leaves the direction to the label: a stake of 250 and 180 left
    // give 70 under "You lost", and over 10 hands 7 per hand.
    const float result = money > stake ? money - stake : stake - money;
    printUsing(money > stake ? "You won      $###,### " : "You lost     $###,### ", result, 8, 5);
    printUsing("Per hand      ###,### ", result / hands, 9, 5);

    const std::string lifetimeFile = block.seatName[HumanSeat] + ".LTS";
    // Comes round again only after a reset, to show and store the emptied record.
    for (;;) {
        support::LifetimeRecord record;
        if (auto stored = support::readWholeFile(machine.dos(), lifetimeFile)) {
            std::string problem;
            if (auto decoded = support::decodeLifetime(*stored, problem)) {
                record = *decoded;
            } else {
                // A file that can't be decoded is reported, and the default record stands in for
                // it from here on.
                messageText = support::lifetimeReport(lifetimeFile, problem);
                waitMessage();
            }
        }
        // A champion crowned in this session takes precedence over the one in the file, and is
        // stored in its place below.
        championName = !newChampionName.empty() ? newChampionName : record.champion;
        if (!championName.empty()) {
            printText = " Reigning Quillbrook Champion: " + championName + " ";
            printRow = 2;
            printCol = static_cast<std::int16_t>(centredColumn(printText.size()));
            printFg = block.colourDisplay != 0 ? 15 : 0;
            printBg = block.colourDisplay != 0 ? 4 : 7;
            printAt();
        }

        boxLeft = 32;
        boxRight = 76;
        boxTop = 5;
        boxBottom = 16;
        boxTitle = "LIFETIME STATISTICS";
        boxStyle = 1;
        boxShadow = 2;
        boxFg = block.windowFg;
        boxBg = block.windowBg;
        drawShadowedBox();
        printFg = block.windowFg;
        printBg = block.windowBg;
        printText = "PLAYER     HANDS    WON - LOST     PER HAND";
        printRow = 5;
        printCol = 33;
        printAt();

        // One row: shown with its hands raised to 1 for the division, stored with a lone hand
        // as none.
        auto showRow = [&](std::int16_t row, const std::string& name, const char* netPattern,
                           const char* perHandPattern, float& net, float& handsKept) {
            printText = name;
            printRow = row;
            printCol = 33;
            printAt();
            printUsing("###,### ", lifetimeHands, row, 42);
            if (lifetimeHands < 1) lifetimeHands = 1;
            printUsing(netPattern, lifetimeNet, row, 52);
            printUsing(perHandPattern, lifetimeNet / lifetimeHands, row, 68);
            if (lifetimeHands == 1) lifetimeHands = 0;
            net = lifetimeNet;
            handsKept = lifetimeHands;
        };
        // Adds this game's gain to the stored total: 100 stored, a stake of 250 and 300 in hand
        // make 150.
        lifetimeNet = record.playerNet + block.seatMoney[HumanSeat] - block.startingStake;
        lifetimeHands = block.seatHands[HumanSeat] + record.playerHands;
        showRow(7, block.seatName[HumanSeat], "$#,###,###", "$##,### ", record.playerNet,
                record.playerHands);
        for (std::size_t k = 0; k < 8; ++k) {
            lifetimeNet = record.net[k];
            lifetimeHands = record.hands[k];
            for (std::size_t s = 1; s < SeatCount; ++s) {
                // Opponents are matched by name and not by seat, so the spelling must agree with
                // the seat names. Those who did not play this time keep their stored totals.
                if (block.seatName[s] != LifetimeOpponents[k]) continue;
                lifetimeNet = record.net[k] + block.seatMoney[s] - block.startingStake;
                lifetimeHands = block.seatHands[s] + record.hands[k];
                break;
            }
            const bool first = k == 0;
            showRow(static_cast<std::int16_t>(9 + k), LifetimeOpponents[k],
                    first ? "$#,###,###" : " #,###,###", first ? "$##,###" : " ##,### ",
                    record.net[k], record.hands[k]);
        }

        record.champion = championName;
        auto bytes = support::encodeLifetime(record);
        // A result other than 0 means the write failed; the player is told, and the menu still
        // follows.
        if (machine.dos().replaceFile(lifetimeFile, bytes) != 0) {
            messageText = "The lifetime record could not be written to " + lifetimeFile;
            waitMessage();
        }

        // Refusing the reset returns here and not to the outer loop, where the same game would be
        // added to the record a second time.
        for (;;) {
            support::flushKeyboard(machine);
            for (std::size_t i = 0; i < 3; ++i)
                menuItems[i + 1] = EndMenuItems[i];
            menuCount = 3;
            verticalMenu();
            if (menuChoice == 1) return Stage::MainMenu;
            if (menuChoice == 3) {
                if (playerFileExists(".POK")) machine.dos().remove(savedGame);
                exitToDos();
                return Stage::End;
            }
            messageText = "Are you sure you want to reset lifetime records";
            yesNoBox();
            if (keyText == "Y") break;
        }
        machine.dos().remove(lifetimeFile);
        lifetimeHands = 0;
        lifetimeNet = 0;
        // With stake, hands and money at 0, the next round of the outer loop adds nothing to the
        // new record, so the finished game doesn't reappear in it.
        block.startingStake = 0;
        block.seatHands.fill(0);
        block.seatMoney.fill(0);
    }
}

// Each round repaints the whole screen, so the options and colour pages can simply return here
// with continue and have their changes shown.
Quil::Stage Quil::showInGameMenu() {
    for (;;) {
        paintFelt();
        drawTitleBanner(2);
        drawStatusPanel();
        messageText.clear();
        promptLine();
        printText = std::string(80, ' ');
        printRow = 24;
        printCol = 1;
        printFg = block.statusFg;
        printBg = block.statusBg;
        printAt();
        support::flushKeyboard(machine);
        for (std::size_t i = 0; i < 5; ++i)
            menuItems[i + 1] = GameMenuItems[i];
        menuCount = 5;
        verticalMenu();
        switch (menuChoice) {
            case 1:
                messageText.clear();
                promptLine();
                return Stage::NextHand;
            case 2:
                showGameOptions();
                continue;
            case 3:
                // Does nothing when colourDisplay is 0; the menu just comes up again.
                if (block.colourDisplay != 0) showColourSettings();
                continue;
            case 4:
                // A new game goes through the end of the current one, so its result still reaches
                // the lifetime record.
                return Stage::EndOfGame;
            // Takes the exit item and any other value the menu may leave.
            default:
                exitToDos();
                return Stage::End;
        }
    }
}

}  // namespace text::main
