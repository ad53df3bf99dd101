// QUILEGA, the EGA edition's main program: start-up, the dispatch on the return code, the title
// and the sign-in; the main menu, the between-hands pass and the in-game menu follow.
#pragma once

#include <array>
#include <vector>

#include "ega/main/ega_program.h"
#include "ega/main/hit_box.h"

namespace ega::main {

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
    [[noreturn]] void escapeFromWait() override;

  protected:
    enum class Step {
        Title,
        NameEntry,
        Settings,
        MainMenu,
        BetweenHands,
        InGameMenu,
        Statistics,
        End
    };

    // A box of check cells with an OK button: the main menu, the table and the game selection.
    struct MenuBox {
        const char* title;
        int titleRow;
        std::vector<const char*> items;
        int itemColumn;
        int firstItemRow;
        std::vector<std::array<int, 2>> markPoints;
        int cellLeft, cellRight;  // hit boxes, borders excluded
        std::vector<std::array<int, 2>> cellRows;
        int okRow, okColumn;
        HitBox okBox;
        std::array<int, 2> frameStart;
        const char* frameTop;
        const char* frameRest;
        std::array<int, 2> cellsStart;
        const char* cellsMacro;
        std::array<int, 2> okStart;
    };
    void drawMenuBox(const MenuBox& box);
    // Waits for the player's choice: the marked item 1.. on OK, 0 on Esc.
    int chooseInMenuBox(const MenuBox& box, int marked);

    Step startProgram();
    Step dispatch();
    Step showTitle();
    Step askPlayerName();
    Step readSettingsFile();
    Step showMainMenu();
    // False when the player left the table selection with Esc.
    bool startNewGame();
    void seatOpponents();
    void introduceTable();

    // The between-hands pass: it ends in a chain to the game's module, or in the statistics.
    Step startNextHand();
    void settleBrokeSeats();
    bool crownChampion();
    void changeDecksIfDue();
    void moveDealer();
    // False when the player left the game selection with Esc.
    bool chooseGame();
    bool askPlayerForGame();
    void drawTableChips();
    void updateAwayOpponent();
    void showDeckRiffle();
    void cutTheCards();
    void takeAntes();
    [[noreturn]] void chainToGameModule();
    void showShuffleAnimation();
    void click(double ticks);
    void readBackImage();
    void putPileFlash(const platform::ScreenImage& pile, int x, int y);

    // --- options, in-game menu, saved game and statistics ---
    void showCurrentSelections();
    // True after OK (the options are written); false after Esc, for the main menu.
    bool gameOptionsScreen();
    void writeSettingsFile();
    // Reports a player's file that cannot be used, on row 1, and waits for the player.
    void reportFileProblem(const std::string& problem);
    // False when the saved game cannot be used (it is then treated as absent).
    bool loadSavedGame();
    Step showInGameMenu();
    Step showStatistics();
    void saveGame();
    std::string playerFile(const char* extension) const { return block.seatName[0] + extension; }

    int tableChoice = 0;
    int gameToPlay = 1;
    int deckDraw = 0;  // r of the pass's deck change, which also picks the player's prompt
    bool decksChanged = false;
    std::string championName;
    // The player whose game the statistics ended: that game is never resumed in this run.
    std::string gameOverFor;
    bool signedIn() const { return !block.savedName.empty(); }
};

}  // namespace ega::main
