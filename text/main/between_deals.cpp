// The pass before every deal: who is still at the table, the dealer and the game, the shuffle
// and the cut, the antes and the chain to the game's module.
#include <cmath>

#include "platform/number_format.h"
#include "platform/program_flow.h"
#include "support/chance.h"
#include "support/system.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"

namespace text::main {
namespace {

constexpr char Shade = static_cast<char>(176);
constexpr char Block = static_cast<char>(0xDB);
// Indexed by gameChosen - 1, so the order must match GameLines and the first four items of the
// dealer's menu; moving one entry alone would start a different game from the one announced.
constexpr std::array<const char*, 4> ModuleFiles = {"stud.ovl", "draw.ovl", "marlo.ovl",
                                                    "braxen.ovl"};
constexpr std::array<const char*, 4> GameLines = {"5 card stud, ", "5 card draw, ", "7 card stud, ",
                                                  "Texas hold 'em "};

// A debt with no known winner is owed to the house.
std::string creditor(const TextSharedBlock& block, std::int16_t winner) {
    // NoSeat has to be caught before the cast, because it is not an index into the names.
    return winner == NoSeat ? "the house" : block.seatName[static_cast<std::size_t>(winner)];
}

// The amount owed, without the blank STR$ puts in the sign place.
std::string owed(float money) {
    // Debts are negative balances: -35 becomes 35, is formatted with a leading blank, and loses
    // that blank to give "35".
    return platform::numberString(std::fabs(money)).substr(1);
}

}  // namespace

void Quil::say(const std::string& text) {
    messageText = text;
    promptLine();
}

// pacedWait takes its length from waitUnits, so the field must be set before the call.
void Quil::waitFor(std::int16_t units) {
    waitUnits = units;
    pacedWait();
}

// The two lengths are given separately because only one is used: with sound off, a silent wait
// takes the place of the tone and the animation keeps a pace.
void Quil::click(double toneTicks, std::int16_t silentTicks) {
    if (block.soundOff == 0)
        machine.tone(37, toneTicks);
    else
        support::waitTicks(machine, silentTicks);
}

// Draws a box 11 columns wide and 3 rows high with its top left corner at the given place. It
// leaves its own colours, text and position in the shared print fields, so callers set those again
// before printing anything else.
void Quil::deckPicture(std::int16_t column, std::int16_t row) {
    const std::string lines[3] = {
        std::string(1, static_cast<char>(0xDA)) + std::string(9, static_cast<char>(0xC4)) +
            static_cast<char>(0xBF),
        std::string(1, static_cast<char>(0xB3)) + std::string(9, Shade) + static_cast<char>(0xB3),
        std::string(1, static_cast<char>(0xC0)) + std::string(9, static_cast<char>(0xC4)) +
            static_cast<char>(0xD9)};
    printFg = block.cardFaceColour;
    printBg = block.cardBackColour;
    printCol = column;
    for (std::int16_t i = 0; i < 3; ++i) {
        printText = lines[i];
        printRow = static_cast<std::int16_t>(row + i);
        printAt();
    }
}

// Returns a stage when no hand is dealt, and leaves by throwing ProgramChain when one is. The
// steps share the block's seat arrays and depend on their order: the broke seats are settled while
// the last winner is still known, and the deck and the antes are touched only after the last early
// return.
Quil::Stage Quil::startNextHand() {
    support::MachineChance chance(machine, support::ReseedSource::ClockSeconds);
    auto draw = [&](int n) {
        chance.reseed();
        return chance.random(n);
    };
    block.returnCode = static_cast<std::int16_t>(TextReturnCode::NextHand);
    say("");
    block.seatFolded.fill(0);
    showAllHands = 0;

    // Draws a seat from 1 to 4, then drops it unless seat 0 holds at least 5000 and goes by
    // another name than the one tested here.
    block.peekSeat = static_cast<std::int16_t>(draw(4) + 1);
    if (block.seatMoney[HumanSeat] < 5000 || block.seatName[HumanSeat] == "Zadi")
        block.peekSeat = NoSeat;

    paintFelt();
    // This clean picture is what showShuffle and the ante step restore, so it must be taken before
    // any message or deck is drawn over it.
    support::saveScreen(machine, feltScreen);

    for (std::size_t s = 1; s < SeatCount; ++s) {
        // A seat already out is skipped, so its message appears in one pass only.
        if (block.seatMoney[s] > 0 || block.seatOut[s] != 0) continue;
        block.seatOut[s] = 1;
        if (block.seatMoney[s] < 0)
            messageText = block.seatName[s] + " is broke owing " +
                          creditor(block, block.winnerSeat) + " $" + owed(block.seatMoney[s]) +
                          " on marker!";
        else
            messageText = block.seatName[s] + " is broke and out of the game!";
        waitMessage();
    }
    // Counted before the dealer is known to be present, so a pass that ends in NextHand still adds
    // one. Away seats count too; seats that are out do not.
    for (std::size_t s = 0; s < SeatCount; ++s)
        if (block.seatOut[s] == 0) ++block.seatHands[s];
    if (block.seatMoney[HumanSeat] <= 0) block.seatOut[HumanSeat] = 1;

    // winnerSeat is cleared just below, but the message for a broke player still needs to name the
    // creditor.
    const std::int16_t lastWinner = block.winnerSeat;
    block.foldedCount = 0;
    block.winnerSeat = NoSeat;
    for (std::size_t s = 0; s < SeatCount; ++s) {
        // seatFolded was cleared at the start of the pass; a seat that is out or away is folded
        // from the outset and takes no part in the hand.
        if (block.seatOut[s] == 1 || block.seatAway[s] == 1) block.seatFolded[s] = 1;
        if (block.seatFolded[s] == 1) ++block.foldedCount;
    }

    // This comes before the test of the player's own money, so a broke player facing one remaining
    // seat sees that seat named champion and gets no "Sorry" message.
    if (block.foldedCount == 4) {
        for (std::size_t s = 0; s < SeatCount && block.winnerSeat == NoSeat; ++s)
            if (block.seatFolded[s] == 0) block.winnerSeat = static_cast<std::int16_t>(s);
        // Kept beyond this pass: showEndOfGame prefers this name to the champion in the stored
        // record.
        newChampionName = block.seatName[static_cast<std::size_t>(block.winnerSeat)];
        say(newChampionName + " is the new club Champion");
        support::waitSeconds(machine, 2);
        block.returnCode = static_cast<std::int16_t>(TextReturnCode::GameOver);
        return Stage::EndOfGame;
    }

    const float playerMoney = block.seatMoney[HumanSeat];
    if (playerMoney <= 0) {
        block.seatOut[HumanSeat] = 1;
        const std::string& name = block.seatName[HumanSeat];
        if (playerMoney < 0)
            messageText = "Sorry, " + name + " you are broke and owe " +
                          creditor(block, lastWinner) + " $" + owed(playerMoney) +
                          " on your marker!";
        else
            messageText = "Sorry, " + name + " you are broke and out of the game!";
        waitMessage();
        say("");
        return Stage::EndOfGame;
    }

    // Seat 0 can't be sent away here, which lets awaySeat use 0 for nobody. The draw of five may
    // also land on 0 or on a seat that is out, and then nobody leaves.
    if (block.awaySeat == 0 && block.seatHands[1] > 10 && block.foldedCount < 2 && draw(30) == 1) {
        const auto s = static_cast<std::size_t>(draw(5));
        if (s != 0 && block.seatOut[s] == 0) {
            block.awaySeat = static_cast<std::int16_t>(s);
            block.seatAway[s] = 1;
            block.seatFolded[s] = 1;
            const int k = draw(2);
            block.awayLength = static_cast<std::int16_t>(k + 2);
            // The check below raises this to 0 in the same pass. With awayLength 2 the seat misses
            // the passes counted 0, 1 and 2, and returns on the fourth, when 3 exceeds 2.
            block.awayDeals = -1;
            awayReason = k == 0 ? " made a pit stop" : " has a call from his wife";
            say(block.seatName[s] == "Zare" ? "Zare went to the powder room"
                                            : block.seatName[s] + awayReason);
            waitFor(36);
        }
    }
    // The returning seat plays and pays in this pass, while foldedCount keeps the value taken
    // above, which the ante rule goes on using.
    if (block.awaySeat != 0 && ++block.awayDeals > block.awayLength) {
        const auto s = static_cast<std::size_t>(block.awaySeat);
        block.seatAway[s] = 0;
        block.seatFolded[s] = 0;
        block.awaySeat = 0;
    }

    // The dealer's question below reads this draw too.
    const int deckDraw = draw(block.foldedCount == 3 ? 100 : 40);
    if ((deckDraw == 13 && block.seatHands[1] > 10 && block.colourDisplay == -1) ||
        block.changeDecks == 1) {
        // Switches between two backs: colour 1 gives way to the red suit colour, and whatever else
        // is set gives way to the blue back.
        block.cardBackColour =
            block.cardBackColour == 1 ? block.redSuitColour : block.blueBackColour;
        say(block.changeDecks == 1 ? "Changing decks for " + block.seatName[HumanSeat]
                                   : "Break out a new deck " + block.dealerName);
        // Cleared only after the message has used it to tell a requested change from a drawn one.
        block.changeDecks = 0;
        waitFor(36);
        say("");
    }

    block.dealerSeat = static_cast<std::int16_t>(block.dealerSeat == 4 ? 0 : block.dealerSeat + 1);
    const auto dealer = static_cast<std::size_t>(block.dealerSeat);
    // dealerSeat has already moved on, so the next pass tries the following seat instead of
    // stopping at this one again.
    if (block.seatAway[dealer] == 1 || block.seatOut[dealer] == 1) return Stage::NextHand;

    // A demonstration hand that seat 0 deals has nobody to choose: it plays five-card stud.
    gameChosen = 1;
    if (block.gameSelection != 0) {
        gameChosen = block.gameSelection;
    } else if (dealer == HumanSeat) {
        if (block.tutorialMode == 0 && block.seatAway[0] == 0 && block.seatOut[0] == 0) {
            const std::string& name = block.seatName[HumanSeat];
            say(deckDraw == 0   ? "Pick your poison, " + name + "?"
                : deckDraw == 1 ? "Pick your game, " + name + "?"
                                : "What do you want to play " + name + "?");
            static constexpr const char* items[] = {" 5 Stud   ", " Draw     ", " 7 Stud   ",
                                                    " Hold 'em ", " Quit     "};
            for (std::size_t i = 0; i < 5; ++i)
                menuItems[i + 1] = items[i];
            menuCount = 5;
            verticalMenu();
            // Quitting leaves before the shuffle and the antes, so deck, money and pot stay as
            // they were.
            if (menuChoice == 5) return Stage::InGameMenu;
            gameChosen = menuChoice;
        }
    } else {
        say("What's your game, " + block.seatName[dealer] + "?");
        waitFor(18);
        const int g = draw(4) + 1;
        say(GameLines[static_cast<std::size_t>(g - 1)] + block.dealerName);
        waitFor(18);
        say("");
        gameChosen = static_cast<std::int16_t>(g);
    }

    shuffleDeck(block.deck, chance);
    machine.playMusic("mf t255");
    showShuffle();
    // The count was raised earlier in this pass, so the first hand reads 1 and not 0.
    const bool firstDeal = block.seatHands[HumanSeat] == 1;
    cutTheCards(firstDeal);
    if (firstDeal) {
        say("I'm " + block.dealerName + ", your dealer for tonight.  Good luck!");
        waitFor(36);
    }

    support::restoreScreen(machine, feltScreen);
    // With three seats folded the ante doubles: an ante of 1 brings 5 from five seats, but 2 from
    // each seat when foldedCount is 3.
    const auto anteEach = static_cast<float>(block.foldedCount == 3 ? 2 * block.ante : block.ante);
    for (std::size_t s = 0; s < SeatCount; ++s) {
        if (block.seatFolded[s] != 0) continue;
        block.seatMoney[s] -= anteEach;
        block.pot += anteEach;
        showSeatLabels();
        waitFor(9);
        showPot();
    }

    say("");
    throw platform::ProgramChain{ModuleFiles[static_cast<std::size_t>(gameChosen - 1)]};
}

// Two riffles, then the closed deck slides down to the left. Both loops include their end value,
// so the first riffle runs 26 times with sound and 11 without.
void Quil::showShuffle() {
    support::restoreScreen(machine, feltScreen);
    deckPicture(35, 2);
    waitFor(8);
    for (int k = 1; k <= 2; ++k) {
        support::restoreScreen(machine, feltScreen);
        deckPicture(28, 2);
        deckPicture(42, 2);
        if (k == 1) waitFor(8);
        support::restoreScreen(machine, feltScreen);
        const int steps = block.soundOff == 0 ? (k == 1 ? 25 : 20) : (k == 1 ? 10 : 7);
        // The decks at columns 33 and 38 overlap in columns 38 to 43, so drawing them in turn
        // makes one seem to fall over the other.
        for (int j = 0; j <= steps; ++j) {
            deckPicture(33, 2);
            if (k == 1) {
                auto blocks = [&](std::int16_t column, std::size_t count, std::int16_t fg) {
                    printText = std::string(count, Block);
                    printCol = column;
                    printFg = fg;
                    printBg = block.cardBackColour;
                    // printAt reads printRow, so the field itself serves as the loop counter.
                    for (printRow = 2; printRow <= 4; ++printRow)
                        printAt();
                };
                blocks(43, 1, block.cardFaceColour);
                blocks(38, 6, block.cardBackColour);
                click(0.064, 1);
                blocks(38, 1, block.cardFaceColour);
            } else {
                click(0.026, 1);
            }
            deckPicture(38, 2);
        }
        support::restoreScreen(machine, feltScreen);
        deckPicture(35, 2);
        waitFor(k == 1 ? 4 : 18);
    }
    support::restoreScreen(machine, feltScreen);
    // Each step moves the deck one row down and one column left. Only the old top row and right
    // edge stick out from the new position, so those strips alone are painted over with felt. The
    // last step leaves the deck at column 24, row 9.
    for (std::int16_t i = 0; i <= 6; ++i) {
        deckPicture(static_cast<std::int16_t>(31 - i), static_cast<std::int16_t>(i + 2));
        printFg = block.tableFg;
        printBg = block.tableBg;
        printText = std::string(13, Shade);
        printRow = static_cast<std::int16_t>(i + 2);
        printCol = static_cast<std::int16_t>(30 - i);
        printAt();
        printText = std::string(2, Shade);
        printCol = static_cast<std::int16_t>(41 - i);
        for (printRow = static_cast<std::int16_t>(i + 2); printRow <= i + 4; ++printRow)
            printAt();
        deckPicture(static_cast<std::int16_t>(30 - i), static_cast<std::int16_t>(i + 3));
        support::waitTicks(machine, 1);
    }
}

void Quil::cutTheCards(bool firstDeal) {
    support::MachineChance chance(machine, support::ReseedSource::ClockSeconds);
    chance.reseed();
    bool noCut = false;
    std::string patter;
    switch (chance.random(15)) {
        case 0:
            patter = "Cut 'em!";
            break;
        case 1:
            patter = "Cut 'em thin to win!";
            break;
        case 2:
            patter = "Cut your throat!";
            break;
        case 3:
            patter = "Cut me a winner!";
            break;
        case 7:
            click(0.5, 1);
            patter = "Run 'em!";
            noCut = true;
            break;
    }
    // The first deal is always cut, even if the draw had chosen "Run 'em!"; draws without a case
    // leave the patter empty.
    if (firstDeal) {
        noCut = false;
        patter = "Cut the cards!";
    }
    say(patter);
    waitFor(18);
    if (noCut) return;
    deckPicture(33, 3);
    click(0.5, 4);
    chance.reseed();
    // The argument runs from 1 to 24, so a cut never asks for zero cards.
    cutDeck(block.deck, chance.random(24) + 1);
    waitFor(4);
    // Wipes columns 1 to 43 of rows 8 to 12, which covers the deck showShuffle left at columns 24
    // to 34, rows 9 to 11. The packet at row 3 stays.
    printText = std::string(43, Shade);
    printCol = 1;
    printFg = block.tableFg;
    printBg = block.tableBg;
    for (printRow = 8; printRow <= 12; ++printRow)
        printAt();
    click(0.5, 1);
    waitFor(4);
}

}  // namespace text::main
