// QUIL, the text edition's main program: every run starts here and goes where `returnCode` says:
// the title and the sign-in, the main menu, the options and colours, the table and the saved game,
// the pass between deals, the end of the game and the in-game menu. Routines that hand control on
// without returning give back the stage that comes next; the run is one loop over them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/main/text_program.h"

namespace text::main {

// --- rules that need no screen ---
// The ticks a paced wait of `units` lasts at `pace`, in tenths: 1 unit at Fast is no wait.
std::int16_t scaledUnits(std::int16_t units, std::int16_t pace);
// What is left of a typed name: codes 65..122 but "\", first letter capital, the rest small.
std::string filterName(const std::string& typed);

// Where a start of QUIL goes once its start-up is done.
enum class StartTarget { Title, Settings, NextHand, InGameMenu, EndOfGame, ColourScreen, Tutorial };
// The start-up dispatch on `returnCode`: it settles the block for the target and says whether the
// game is saved first. A demonstration's table is the tutorial's, never saved.
StartTarget startDispatch(TextSharedBlock& block, bool& saveFirst);

// The nine values of the settings file, as the file holds them.
struct Settings {
    std::int16_t menuBg = 0, tableFg = 0, windowFg = 0, windowBg = 0, adviceFg = 0, adviceBg = 0;
    std::int16_t practiceMode = 0, pace = 0, gameSelection = 0;
};
// The file's bytes: nine lines of one number each. Nothing for a file that is not whole and in
// range.
std::optional<Settings> decodeSettings(const std::vector<std::uint8_t>& bytes);
std::string encodeSettings(const Settings& settings);

class Quil : public TextProgram {
  public:
    Quil(platform::Machine& machine, TextSharedBlock& block);
    void run() override;

  protected:
    enum class Stage {
        Title,
        AskName,
        ReadSettings,
        MainMenu,
        NextHand,
        InGameMenu,
        EndOfGame,
        ColourScreen,
        End,
    };
    // Esc in a paced wait of the pass: the in-game menu comes next, whatever waited.
    struct LeaveForGameMenu {};

    void pacedWait() override;
    // The pause of a paced wait: "Pause" until a key or a click.
    void pauseGame();

    // --- start-up, title, sign-in, main menu ---
    Stage startMainProgram();
    Stage freshStart();
    Stage askPlayerName();
    Stage readSettings();
    Stage showMainMenu();
    void drawTitleBanner(std::int16_t row);
    void drawStatusPanel();
    // The 5-character field on row 25; the last key's character code in nameKey.
    std::string nameField(const std::string& defaultText);
    void paintFelt();
    // A demonstration hand left for the menu: back to the class with its observed code.
    [[noreturn]] void chainToTutorialObserved();

    std::int16_t normalCursor = 0;
    std::int16_t insertCursor = 0;
    std::int16_t nameKey = 0;
    support::ScreenBuffer feltScreen{};

    // --- options and colours ---
    void showGameOptions();
    // Returns after Accept; from the class it chains back there.
    void showColourSettings();
    // The chosen item 1..6, or 27 for Esc.
    std::int16_t colourMenu();
    // Writes "<name>.CNF"; a failure is reported and the game goes on.
    void writeSettingsFile();
    // The colour screen from one of its steps on: 1 all of it, 5 from the Raise label, 7 from
    // the text window, 8 the Bet label only.
    void drawColourScreen(int fromStep);

    // --- table selection, new game and saved game ---
    // False when the table menu was left with Esc.
    bool startNewGame();
    // False when the file was refused (the player is told): the table menu follows, as with no
    // saved game.
    bool loadSavedGame();
    void saveGame();

    // --- between deals ---
    Stage startNextHand();
    std::string newChampionName;
    // 1..4 as in gameSelection.
    std::int16_t gameChosen = 0;
    std::string awayReason;
    // Says a text on row 25.
    void say(const std::string& text);
    void waitFor(std::int16_t units);
    // A 37 Hz tone for a fraction of a tick, or a plain wait of whole ticks with the sound off.
    void click(double toneTicks, std::int16_t silentTicks);
    void deckPicture(std::int16_t column, std::int16_t row);
    void showShuffle();
    void cutTheCards(bool firstDeal);

    // --- end of game and the in-game menu ---
    Stage showEndOfGame();
    Stage showInGameMenu();
    // Whether "<seat 0's name><extension>" is there.
    bool playerFileExists(const std::string& extension);
    // AMOUNT through PATTERN at (ROW, COL) in the print colours.
    void printUsing(const char* pattern, double amount, std::int16_t row, std::int16_t col);

    float lifetimeNet = 0;
    float lifetimeHands = 0;
    std::string championName;
};

}  // namespace text::main
