// QUILEGA, the EGA edition's main program: start-up, the dispatch on the return code, the title
// and the sign-in; the main menu, the between-hands pass and the in-game menu follow.
#pragma once

#include "ega/main/ega_program.h"

namespace ega::main {

// Pace factors of the main program's wait, in tenths, so that no rounding moves an integer part.
constexpr int paceTenths[4] = {13, 7, 6, 4};
// The ticks a wait of `units` takes at `pace`: at least one.
std::int16_t scaledWait(std::int16_t units, std::int16_t pace);
// The sign-in filter: what is left of an answer for a name, with its case set; empty when
// nothing usable is left.
std::string filterName(std::string answer);

// Where a start of the main program goes, after its start-up steps.
enum class StartTarget { Title, Settings, BetweenHands, InGameMenu };
// The start-up dispatch on `returnCode` and `tutorialMode`; it settles the block for the target
// and says whether the game is to be saved first.
StartTarget startDispatch(EgaSharedBlock& block, bool& saveFirst);

class Quilega : public EgaProgram {
  public:
    Quilega(platform::Machine& machine, EgaSharedBlock& block);
    void run() override;

  protected:
    void pacedWait() override;

  private:
    enum class Step { Title, NameEntry, Settings, MainMenu, BetweenHands, InGameMenu, End };

    Step startProgram();
    Step dispatch();
    Step showTitle();
    Step askPlayerName();
    Step readSettingsFile();
    // TODO(later): the main menu, the between-hands pass, the in-game menu and the saved game
    // come with their own work; until then the menu leaves to DOS and the others end the run.
    Step showMainMenu();
    Step betweenHandsPass();
    Step showInGameMenu();
    void saveGame();

    bool signedIn() const { return !block.savedName.empty(); }
};

}  // namespace ega::main
