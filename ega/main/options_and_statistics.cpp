// The options screen and the settings file, the in-game menu, the saved game, and the
// end-of-game statistics with the lifetime record.
#include <algorithm>
#include <cmath>

#include "ega/main/player_files.h"
#include "ega/main/quilega.h"
#include "platform/number_format.h"
#include "support/system.h"

namespace ega::main {


void Quilega::reportFileProblem(const std::string& problem) {
    lineText = problem;
    int speech = speechOn;
    speechOn = 0;  // a problem is shown, never only spoken
    // A screen drawn on the hidden page would hide the report: show the page it goes on.
    int shown = screen.shownPage();
    screen.setPages(screen.drawingPage(), screen.drawingPage());
    clickToContinue();
    screen.setPages(screen.drawingPage(), shown);
    speechOn = static_cast<std::int16_t>(speech);
    lineText.clear();
}

// Draws the bottom-left panel from the choices held in the block. A value outside its known range
// leaves its row unprinted, which matters because decodeSettingsFile keeps numbers within 16 bits
// but not within these lists. A pace of 9 from an edited file would otherwise index past the
// table.
void Quilega::showCurrentSelections() {
    screen.box(2, 258, 253, 342, 3);
    colour(3);
    printAt(19, 7, " CURRENT SELECTIONS ");
    colour(7);
    printAt(21, 2, "PLAYER   : " + block.seatName[0]);
    if (block.practiceMode == 0 || block.practiceMode == 1) {
        printAt(22, 2, block.practiceMode == 1 ? "GAME MODE: Practice" : "GAME MODE: Normal  ");
    }
    // Each text is padded to the length of the longest one, so a shorter choice printed over a
    // longer one leaves no letters behind.
    static constexpr const char* paces[4] = {"GAME PACE: Slow     ", "GAME PACE: Normal   ",
                                             "GAME PACE: Fast     ", "GAME PACE: Very Fast"};
    if (block.pace >= 0 && block.pace <= 3) printAt(23, 2, paces[block.pace]);
    static constexpr const char* games[5] = {
        "GAME     : Dealer's choice    ", "GAME     : 5 card stud only   ",
        "GAME     : 5 card draw only   ", "GAME     : 7 card stud only   ",
        "GAME     : Texas Hold 'em only"};
    if (block.gameSelection >= 0 && block.gameSelection <= 4)
        printAt(24, 2, games[block.gameSelection]);
}

// Lets the player change mode, pace and game. A click changes the block at once, so the marks are
// redrawn from it on each turn of the loop. OK writes the settings file and gives true. Esc gives
// false without writing, and the choices clicked so far stay in the block.
bool Quilega::gameOptionsScreen() {
    // The screen is built on page 0 while page 1 is shown; the later setPages(0, 0) brings it into
    // view complete.
    screen.setPages(0, 1);
    screen.clear();
    screen.setBackground(8);
    screen.box(70, 20, 570, 320, 3);
    drawBoxes(80, 42, 2);
    drawBoxes(80, 98, 4);
    drawBoxes(80, 182, 5);
    screen.box(140, 274, 180, 299, 3);
    static constexpr struct {
        int row, column, colour;
        const char* text;
    } texts[] = {
        {2, 34, 3, " GAME OPTIONS "},
        {3, 11, 3, "MODE OF PLAY:"},
        {4, 15, 7, "Normal mode     :  No advice, cannot see folded cards"},
        {5, 15, 7, "Practice mode   :  Advice from Zadi, see folded cards"},
        {7, 11, 3, "SPEED OF PLAY:"},
        {8, 15, 7, "Slow            :  Slow game pace for beginners"},
        {9, 15, 7, "Normal          :  Normal game pace"},
        {10, 15, 7, "Fast            :  Fast game pace"},
        {11, 15, 7, "Very fast       :  Very fast game pace"},
        {13, 11, 3, "GAME SELECTION:"},
        {14, 15, 7, "Dealer's choice :  Player chooses game at turn to deal"},
        {15, 15, 7, "5 stud only     :  5 card stud every deal"},
        {16, 15, 7, "5 draw only     :  5 card draw every deal"},
        {17, 15, 7, "7 stud only     :  7 card draw every deal"},
        {18, 15, 7, "Texas Hold 'em  :  Texas Hold 'em every deal"},
        {21, 20, 7, "OK"},
    };
    for (const auto& t : texts) {
        colour(t.colour);
        printAt(t.row, t.column, t.text);
    }
    spotX = 500;
    spotY = 275;
    drawWallClock();
    screen.setPages(0, 0);
    screen.setBackground(8);
    for (;;) {
        // Marks count from 1 while the settings count from 0: pace 2, Fast, marks the third box of
        // its group.
        markBoxes(80, 42, 2, block.practiceMode == 1 ? 2 : 1);
        markBoxes(80, 98, 4, block.pace + 1);
        markBoxes(80, 182, 5, block.gameSelection + 1);
        if (!waitForPointer()) {
            screen.clear();
            return false;
        }
        // A key other than Esc only looks at the clock again.
        if (!keyText.empty()) {
            drawWallClock();
            continue;
        }
        int x = mouseX, y = mouseY;
        // The limits themselves are excluded here and in the rows below, so a click on the line
        // between two boxes picks neither. With y = 120 only the band 112 to 126 fits, which is
        // group 1 with value 1, and the pace becomes Normal.
        if (x > 80 && x < 100) {
            static constexpr struct {
                int low, high, group, value;
            } cells[] = {{42, 56, 0, 0},   {56, 70, 0, 1},   {98, 112, 1, 0},  {112, 126, 1, 1},
                         {126, 140, 1, 2}, {140, 156, 1, 3}, {182, 196, 2, 0}, {196, 210, 2, 1},
                         {210, 224, 2, 2}, {224, 240, 2, 3}, {240, 254, 2, 4}};
            for (const auto& c : cells) {
                if (y <= c.low || y >= c.high) continue;
                // The choice of field below is itself the target of the assignment, which works
                // because the three settings have the same type.
                auto value = static_cast<std::int16_t>(c.value);
                (c.group == 0   ? block.practiceMode
                 : c.group == 1 ? block.pace
                                : block.gameSelection) = value;
            }
        }
        if (HitBox{140, 274, 180, 299}.contains(x, y)) {
            // The screen is emptied first, so a report of a failed write does not land among the
            // options. Such a failure still counts as OK: the choices hold in the block for this
            // run.
            screen.clear();
            writeSettingsFile();
            return true;
        }
        drawWallClock();
    }
}

// Stores the three choices as text, one number a line. replaceFile answers 0 on success; any other
// answer is reported to the player and the program carries on.
void Quilega::writeSettingsFile() {
    std::string text = encodeSettingsFile({block.practiceMode, block.pace, block.gameSelection});
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (machine.dos().replaceFile(playerFile(".SET"), bytes) != 0) {
        reportFileProblem("The options could not be written to " + playerFile(".SET"));
    }
}

// Offers the four ways on from a running game and tells the caller which step comes next. The
// outer loop draws the menu; the inner one handles clicks until a step is returned or the menu has
// to be drawn again.
Quilega::Step Quilega::showInGameMenu() {
    for (;;) {
        screen.setPages(0, 1);
        screen.clear();
        screen.setBackground(8);
        // The choice goes back to the first item whenever the menu is redrawn, also after the
        // options screen.
        int menuChoice = 1;
        screen.box(230, 85, 430, 215, 3);
        drawBoxes(240, 98, 4);
        screen.box(257, 176, 297, 201, 3);
        colour(7);
        static constexpr const char* items[4] = {"Continue this game", "Start new game",
                                                 "Game options...", "Exit to DOS"};
        for (int i = 0; i < 4; ++i)
            printAt(8 + i, 35, items[i]);
        printAt(14, 35, "OK");
        spotX = 500;
        spotY = 275;
        drawWallClock();
        screen.setPages(0, 0);
        screen.setBackground(8);
        bool reopen = false;
        while (!reopen) {
            markBoxes(240, 98, 4, menuChoice);
            // The result is ignored, unlike in gameOptionsScreen, because Esc has no meaning of
            // its own here.
            waitForPointer();
            // Keys, Esc included, only look at the clock again: the menu acts on clicks alone.
            if (!keyText.empty()) {
                drawWallClock();
                continue;
            }
            int x = mouseX, y = mouseY;
            if (x > 240 && x < 259) {
                if (y > 98 && y < 112) menuChoice = 1;
                if (y > 112 && y < 126) menuChoice = 2;
                if (y > 126 && y < 140) menuChoice = 3;
                if (y > 140 && y < 154) menuChoice = 4;
            }
            // A click on a choice box ends here too: it has set menuChoice, and the next turn
            // shows the mark. Nothing is carried out until OK is clicked.
            if (!HitBox{257, 176, 297, 201}.contains(x, y)) {
                drawWallClock();
                continue;
            }
            switch (menuChoice) {
                case 1:
                    screen.clear();
                    return Step::BetweenHands;
                case 2:
                    return Step::Statistics;
                case 3:
                    // Esc in the options gives up the game menu as well and leads to the main
                    // menu.
                    if (!gameOptionsScreen()) return Step::MainMenu;
                    // The options screen has drawn over page 0. The break below leaves just the
                    // switch, so this flag is what ends the inner loop and has the menu drawn
                    // again.
                    reopen = true;
                    break;
                default:
                    closeCardFile();
                    if (speechOn == 1) {
                        nameText = "Zadi";
                        lineText = "See you next sollentide " + block.seatName[0];
                        sayLine();
                    }
                    return Step::End;
            }
        }
    }
}

// Writes the running game to the player's .EGA file. A failed write is reported and changes
// nothing else, so play can go on.
void Quilega::saveGame() {
    SavedGameRecord record = savedGameFromBlock(block);
    // The record already carries the table limit as its maximum bet; this brings the block into
    // line with what is written. The reader compares that field with the table's limit, so the
    // current maximum bet would not do in its place.
    block.maxBet = block.tableLimit;
    auto bytes = encodeSavedGame(record);
    if (machine.dos().replaceFile(playerFile(".EGA"), bytes) != 0) {
        reportFileProblem("The game could not be saved to " + playerFile(".EGA"));
    }
}

// Gives true once a saved game is in the block. A missing file is passed over in silence, while a
// refused one is reported. In both cases the block is untouched, since applySavedGame runs only on
// a record that passed the checks.
bool Quilega::loadSavedGame() {
    // A game whose statistics were shown is over, even when its file could not be deleted.
    if (gameOverFor == block.seatName[0]) return false;
    auto bytes = support::readWholeFile(machine.dos(), playerFile(".EGA"));
    if (!bytes) return false;
    std::string problem;
    auto record = decodeSavedGame(*bytes, block.seatName[0], problem);
    if (!record) {
        reportFileProblem(savedGameReport(playerFile(".EGA"), problem));
        return false;
    }
    applySavedGame(*record, block);
    return true;
}

// Ends the game. The saved game is removed first, then the money list and THIS GAME are drawn
// once. After that, each pass of the loop reads the lifetime record, adds the block's figures,
// writes it back and waits for a choice. Only a reset leads to another pass.
Quilega::Step Quilega::showStatistics() {
    // The game is over: nothing may bring it back (Esc in the main menu starts afresh).
    block.returnCode = static_cast<std::int16_t>(EgaReturnCode::FreshStart);
    lineText.clear();
    screen.setPages(0, 1);
    screen.clear();
    screen.setBackground(8);
    // Whatever the disk says from now on, this game is over and is never resumed.
    gameOverFor = block.seatName[0];
    std::int16_t exists = 0;
    // This call gets the name with a closing NUL, which remove does not. An answer of -1 means the
    // file is there, so a game that was never saved causes no report.
    support::fileExists(machine, playerFile(".EGA") + '\0', exists);
    if (exists == -1 && machine.dos().remove(playerFile(".EGA")) != 0) {
        reportFileProblem("The finished game could not be deleted from " + playerFile(".EGA"));
    }

    auto frame = [&](int x1, int y1, int x2, int y2) {
        screen.box(x1, y1, x2, y2, 3);
        screen.box(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 3);
    };
    auto using_ = [](const char* pattern, double value) {
        return platform::formatUsing(pattern, value);
    };
    // Widens a name but never cuts it: "Zed" gets eight blanks to fill 11 places, which keeps the
    // money column straight.
    auto padded = [](std::string name, std::size_t width) {
        if (name.size() < width) name.resize(width, ' ');
        return name;
    };

    // Money list and THIS GAME keep their figures when the lifetime record is reset.
    frame(19, 133, 211, 219);
    colour(7);
    // The first row alone has a dollar sign; the others have a blank in its place so the figures
    // line up.
    for (int s = 0; s < SeatCount; ++s) {
        printAt(11 + s, 6,
                padded(block.seatName[static_cast<std::size_t>(s)], 11) +
                    using_(s == 0 ? "$###,### " : " ###,### ",
                           block.seatMoney[static_cast<std::size_t>(s)]));
    }
    frame(19, 47, 211, 133);
    colour(3);
    printAt(4, 10, " THIS GAME ");
    colour(7);
    {
        double h = block.seatHands[0];
        double stake = block.startingStake, money = block.seatMoney[0];
        // With no hands played the divisor is 1, which avoids a division by zero.
        double per = h == 0 ? 1 : h;
        printAt(5, 5, using_("Hands played    #,### ", h));
        printAt(6, 5, using_("Started with $###,### ", stake));
        printAt(7, 5, using_("You now have  ###,### ", money));
        // With a stake of 250, 310 left and 3 hands, this shows 60 won and 20 per hand. Money
        // below zero works as well: -30 left is a loss of 280. Breaking even takes the other
        // branch and shows a loss of 0.
        if (money > stake) {
            printAt(8, 5, using_("You won      $###,### ", money - stake));
            printAt(9, 5, using_("Per hand      ###,### ", (money - stake) / per));
        } else {
            printAt(8, 5, using_("You lost     $###,### ", stake - money));
            printAt(9, 5, using_("Per hand      ###,### ", (stake - money) / per));
        }
    }

    for (;;) {
        // A fresh record stands in when the file is missing or refused. The write further down
        // then puts a valid file in its place.
        LifetimeRecord life;
        std::string problem;
        auto stored = support::readWholeFile(machine.dos(), playerFile(".LTS"));
        if (stored) {
            if (auto decoded = decodeLifetime(*stored, problem)) {
                life = *decoded;
            } else {
                reportFileProblem(lifetimeReport(playerFile(".LTS"), problem));
            }
        }
        // A champion known to this run goes before the stored one. The name is put back into the
        // record before the write, so it also lasts into later games.
        std::string champion = !championName.empty() ? championName : life.champion;
        if (!champion.empty()) {
            colour(11);
            std::string line = "Reigning Quillbrook Champion: " + champion;
            printAt(2, centredColumn(line.size()), line);
        }
        frame(239, 47, 611, 231);
        colour(3);
        printAt(4, 43, " LIFETIME STATISTICS ");
        printAt(5, 33, "PLAYER     HANDS    WON - LOST     PER HAND");
        colour(7);
        // The current count: after a reset it is 0, not the figure this screen began with.
        float h = block.seatHands[0];
        // Added once per pass and written before the menu appears, so leaving by any choice keeps
        // the result. A stake of 250 with 220 left adds -30.
        life.playerNet += block.seatMoney[0] - block.startingStake;
        // Holds a sum one below LifetimeHandsBound. The counts are floats, and from 2^24 on adding
        // one to a float no longer changes it.
        auto counted = [](float stored, float more) {
            return std::min(stored + more, LifetimeHandsBound - 1);
        };
        life.playerHands = counted(life.playerHands, h);
        auto perHand = [](float net, float hands) { return net / (hands == 0 ? 1 : hands); };
        printAt(7, 33, block.seatName[0]);
        printAt(7, 42, using_("###,### ", life.playerHands));
        printAt(7, 52, using_("$#,###,###", life.playerNet));
        printAt(7, 68, using_("$##,### ", perHand(life.playerNet, life.playerHands)));
        // k is both the row on the screen and the character's place in the stored record, so the
        // order of opponentCharacters must not change. Characters not at the table keep their
        // stored figures. The search starts at seat 1, so a player who took an opponent's name is
        // not counted as that opponent.
        for (int k = 0; k < 8; ++k) {
            for (int s = 1; s <= 4; ++s) {
                if (block.seatName[static_cast<std::size_t>(s)] !=
                    opponentCharacters[static_cast<std::size_t>(k)])
                    continue;
                life.net[static_cast<std::size_t>(k)] +=
                    block.seatMoney[static_cast<std::size_t>(s)] - block.startingStake;
                life.hands[static_cast<std::size_t>(k)] =
                    counted(life.hands[static_cast<std::size_t>(k)],
                            block.seatHands[static_cast<std::size_t>(s)]);
            }
            // Read after the addition, so the row shows totals with this game included.
            float net = life.net[static_cast<std::size_t>(k)],
                  hands = life.hands[static_cast<std::size_t>(k)];
            bool first = k == 0;
            printAt(9 + k, 33, opponentCharacters[static_cast<std::size_t>(k)]);
            printAt(9 + k, 42, using_("###,### ", hands));
            printAt(9 + k, 52, using_(first ? "$#,###,###" : " #,###,###", net));
            printAt(9 + k, 68, using_(first ? "$##,###" : " ##,### ", perHand(net, hands)));
        }
        life.champion = champion;
        auto bytes = encodeLifetime(life);
        if (machine.dos().replaceFile(playerFile(".LTS"), bytes) != 0) {
            reportFileProblem("The lifetime record could not be written to " + playerFile(".LTS"));
        }

        colour(7);
        printAt(19, 45, "Start a new game");
        printAt(20, 45, "Reset lifetime record");
        printAt(21, 45, "Exit to DOS");
        printAt(23, 45, "OK");
        screen.box(309, 240, 569, 340, 3);
        drawBoxes(319, 250, 3);
        screen.box(339, 302, 379, 327, 3);
        spotX = 50;
        spotY = 255;
        drawWallClock();
        // On the first pass this reveals the finished screen. After a reset page 0 is already in
        // view, and the new figures are drawn over the old ones.
        screen.setPages(0, 0);
        // Starting a new game is preset, so an OK without a pick cannot reset the record.
        int menuChoice = 1;
        for (;;) {
            markBoxes(319, 250, 3, menuChoice);
            waitForPointer();
            // A stray key must never act here (it could reset the lifetime record).
            if (!keyText.empty()) {
                drawWallClock();
                continue;
            }
            int x = mouseX, y = mouseY;
            if (x > 319 && x < 339) {
                if (y > 250 && y < 264) menuChoice = 1;
                if (y > 264 && y < 280) menuChoice = 2;
                if (y > 280 && y < 294) menuChoice = 3;
            }
            if (!HitBox{339, 302, 379, 327}.contains(x, y)) {
                drawWallClock();
                continue;
            }
            if (menuChoice == 1) {
                block.seatHands.fill(0);
                return Step::MainMenu;
            }
            if (menuChoice == 3) {
                closeCardFile();
                screen.clear();
                return Step::End;
            }
            // Only choice 2 gets this far; leaving the inner loop leads to the reset below.
            break;
        }
        // Reset: the record starts again from nothing, this game included.
        machine.dos().remove(playerFile(".LTS"));
        // Stake, hands and money go to zero together, so the next pass adds nothing to the new
        // record. With the money alone cleared, a stake of 250 would be entered as a loss of 250.
        block.startingStake = 0;
        block.seatHands.fill(0);
        block.seatMoney.fill(0);
    }
}

}  // namespace ega::main
