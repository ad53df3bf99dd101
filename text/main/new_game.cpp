// The table menu and the new game's seating, and the player's saved game "<name>.POK".
#include "support/chance.h"
#include "support/system.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"

namespace text::main {

// Returns false if the player leaves the table menu with Esc. This method has written nothing to
// the shared block by then, so the caller still has the earlier values.
bool Quil::startNewGame() {
    messageText = "Select table";
    promptLine();
    // Menu items count from 1, so table i goes to slot i + 1, and the choice is lowered by one
    // again when the row is looked up.
    for (std::size_t i = 0; i < tableStakes.size(); ++i)
        menuItems[i + 1] = tableStakes[i].item;
    menuCount = static_cast<std::int16_t>(tableStakes.size());
    escAllowed = 1;
    verticalMenu();
    if (lastKey == 27) return false;
    const TableStakes& table = tableStakes[static_cast<std::size_t>(menuChoice - 1)];
    block.ante = table.ante;
    block.smallBet = table.smallBet;
    block.bigBet = table.bigBet;
    block.tableLimit = table.tableLimit;
    block.startingStake = table.startingStake;

    printText = std::string(80, ' ');
    printRow = 24;
    printCol = 1;
    printFg = 0;
    printBg = block.statusBg;
    printAt();

    block.seatHands.fill(0);
    block.seatOut.fill(0);
    block.seatFolded.fill(0);
    block.seatAway.fill(0);
    block.tutorialMode = 0;
    block.pot = 0;
    block.winnerSeat = NoSeat;
    block.biggestPot = 0;
    // Relies on startingStake having been set from the chosen table above.
    block.seatMoney.fill(block.startingStake);

    support::MachineChance chance(machine, support::ReseedSource::ClockSeconds);
    chance.reseed();
    // Seat 0 always gets style 0 and draws no number; the opponents get 0 to 2, the range
    // decodeSavedGame accepts.
    block.seatStyle[0] = 0;
    for (std::size_t s = 1; s < SeatCount; ++s)
        block.seatStyle[s] = static_cast<std::int16_t>(chance.random(3));
    // seatOpponents does not reseed, so it has to be done here.
    chance.reseed();
    seatOpponents(block.seatName, chance);
    return true;
}

bool Quil::loadSavedGame() {
    const std::string fileName = block.seatName[HumanSeat] + ".POK";
    // Stands if the file cannot be read; decodeSavedGame replaces it when it refuses the contents.
    std::string problem = "could not be read";
    std::optional<SavedGameRecord> record;
    if (auto bytes = support::readWholeFile(machine.dos(), fileName))
        record = decodeSavedGame(*bytes, block.seatName[HumanSeat], problem);
    if (!record) {
        // The file stays as it is: the next save of the new game replaces it.
        messageText = fileName + " " + problem + ": a new game starts";
        waitMessage();
        return false;
    }
    // Reached only with a record that passed every check, so a refused file leaves the block as it
    // was.
    applySavedGame(*record, block);
    return true;
}

void Quil::saveGame() {
    // Has to happen before the file name and the record are built, as both take the name from this
    // seat; otherwise the game would be filed under "Zadi".
    if (block.seatName[HumanSeat] == "Zadi") block.seatName[HumanSeat] = block.savedName;
    const std::string fileName = block.seatName[HumanSeat] + ".POK";
    // A result other than 0 means failure. The player is told, and the method returns normally.
    if (machine.dos().replaceFile(fileName, encodeSavedGame(savedGameFromBlock(block))) != 0) {
        messageText = "The game could not be saved to " + fileName;
        waitMessage();
    }
}

}  // namespace text::main
