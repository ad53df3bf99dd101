// The main menu, the table selection and the seating of a new game, with the introductions.
#include "ega/main/player_files.h"
#include "ega/main/quilega.h"
#include "platform/program_flow.h"
#include "support/system.h"

namespace ega::main {

// Draws the fixed parts of a box; the check mark is left to chooseInMenuBox. The frame and cells
// must be in colour 3, because that is the border colour at which the later repainting of the
// cells stops.
void Quilega::drawMenuBox(const MenuBox& box) {
    colour(3);
    screen.setPoint(box.frameStart[0], box.frameStart[1]);
    screen.draw(box.frameTop);
    screen.draw(box.frameRest);
    printAt(box.titleRow, centredColumn(std::string_view(box.title).size()), box.title);
    screen.setPoint(box.cellsStart[0], box.cellsStart[1]);
    screen.draw(box.cellsMacro);
    screen.setPoint(box.okStart[0], box.okStart[1]);
    screen.draw("d25 r40 u25 l40");
    colour(7);
    // Items stand one text row apart and the cells 14 lines apart, so the tables in a MenuBox must
    // agree: row 9 starts at line (9 - 1) * 14 = 112, where the cells start too.
    for (std::size_t i = 0; i < box.items.size(); ++i) {
        printAt(box.firstItemRow + static_cast<int>(i), box.itemColumn, box.items[i]);
    }
    printAt(box.okRow, box.okColumn, "OK");
}

// Returns the marked item counted from 1, or 0 for Esc. A press on a cell only moves the mark; the
// choice is final when OK is hit. `marked` must lie between 1 and the number of mark points, since
// it is used as an index less one.
int Quilega::chooseInMenuBox(const MenuBox& box, int marked) {
    for (;;) {
        spotX = 500;
        spotY = 275;
        drawWallClock();
        // Paints all cells black up to their colour 3 outline, which wipes the old white mark as
        // well. The outline has to be closed, or the paint would run out into the box.
        for (const auto& mark : box.markPoints) {
            screen.setPoint(mark[0] + 1, mark[1] + 1);
            screen.draw("P0,3");
        }
        colour(15);
        const auto& mark = box.markPoints[static_cast<std::size_t>(marked - 1)];
        // For the first cell, at 203,115, the tick starts at 206,120, goes down to 208,122 and
        // then up to 215,115, inside the cell.
        screen.setPoint(mark[0] + 3, mark[1] + 5);
        screen.draw("F2 E7");
        // A key other than Esc also gets past here, and then counts like a press at the place
        // where the pointer rests.
        if (!waitForPointer()) return 0;
        if (mouseX > box.cellLeft && mouseX < box.cellRight) {
            for (std::size_t i = 0; i < box.cellRows.size(); ++i) {
                // Both limits are excluded, so a press on the line between two cells leaves the
                // mark alone: with rows 112-126 and 126-140, 130 picks item 2 and 126 picks
                // nothing.
                if (mouseY > box.cellRows[i][0] && mouseY < box.cellRows[i][1])
                    marked = static_cast<int>(i) + 1;
            }
        }
        if (box.okBox.contains(mouseX, mouseY)) return marked;
    }
}

// Shows the menu until a choice leads out of it. The options screen and Esc in the table selection
// come back to the top of the loop, where the whole screen is drawn again with the first item
// marked.
Quilega::Step Quilega::showMainMenu() {
    static const MenuBox menu{" QUILLBROOK ",
                              7,
                              {"Play Poker", "Game Options...", "Zadi's Class", "Exit to DOS"},
                              30,
                              9,
                              {{{203, 115}}, {{203, 129}}, {{203, 143}}, {{203, 157}}},
                              200,
                              220,
                              {{{112, 126}}, {{126, 140}}, {{140, 156}}, {{156, 170}}},
                              15,
                              30,
                              {220, 190, 259, 215},
                              {320, 90},
                              "r135 bl135 l135",
                              "d134 r270 u134",
                              {200, 112},
                              "r20 d28 l20 u28 bd14 r20 d28 l20 u28 BD28 d14 R20 U14",
                              {220, 190}};
    for (;;) {
        screen.setPages(0, 0);
        screen.setBackground(8);
        screen.clear();
        showCurrentSelections();
        drawMenuBox(menu);
        int choice = chooseInMenuBox(menu, 1);
        if (choice == 0) {
            screen.clear();
            support::mouseHide(machine);
            // The start-up again from its defaults; the card file stays open.
            if (block.humanTopBet < 10) block.humanTopBet = 10;
            support::mouseLimits(machine, 0, 0, 630, 345);
            // Slow gives way to Normal only while seat 1 has no hands recorded; the other paces
            // are kept.
            if (block.pace == static_cast<std::int16_t>(GamePace::Slow) &&
                block.seatHands[1] == 0) {
                block.pace = static_cast<std::int16_t>(GamePace::Normal);
            }
            return dispatch();
        }
        if (choice == 1) {
            std::int16_t exists = 0;
            // The name is passed with a closing NUL, as DOS expects of a path. A result of -1
            // means the file is there; if it is not, or if loading fails, a new game is started
            // instead.
            support::fileExists(machine, block.seatName[0] + ".EGA" + '\0', exists);
            if (exists == -1 && loadSavedGame()) {
                screen.clear();
                lineText = "I am " + block.dealerName + ". I will be your dealer tonight.";
                dealerSpeaks();
                screen.clear();
            } else {
                if (!startNewGame()) continue;
                screen.clear();
            }
            // startNewGame has just zeroed seatHands, so a new table goes on to the introductions,
            // while a saved game with hands behind it skips them.
            if (block.seatHands[0] != 0) return Step::BetweenHands;
            introduceTable();
            return Step::BetweenHands;
        }
        if (choice == 2) {
            gameOptionsScreen();
            continue;
        }
        if (choice == 3) {
            // The table must be chosen and seated before the chain, which does not return. chain
            // closes the card file itself; the exit below has to do so on its own.
            if (!startNewGame()) continue;
            chain("jovaega.ovl");
        }
        closeCardFile();
        screen.clear();
        return Step::End;
    }
}

// Returns false when the player presses Esc in the table box. The reset comes before that box, so
// the hands, pot and winner are cleared even then, while stakes, money and opponents stay as they
// were.
bool Quilega::startNewGame() {
    static const MenuBox tables{
        " TABLE SELECTION ",
        7,
        {tableStakes[0].shownAs, tableStakes[1].shownAs, tableStakes[2].shownAs},
        30,
        9,
        {{{203, 115}}, {{203, 129}}, {{203, 143}}},
        200,
        220,
        {{{112, 126}}, {{126, 140}}, {{140, 154}}},
        13,
        30,
        {220, 162, 259, 187},
        {320, 90},
        "r135 bl135 l135",
        "d110 r270 u110",
        {200, 112},
        "r20 d42 l20 u42 bd14 r20 bd14 l20",
        {220, 162}};
    block.seatHands.fill(0);
    block.seatOut.fill(0);
    block.seatFolded.fill(0);
    block.seatAway.fill(0);
    block.awaySeat = 0;
    block.pot = 0;
    // Seat 0 is the player, so "no winner" needs a value outside the seats.
    block.winnerSeat = -1;
    block.biggestPot = 0;
    block.humanTopBet = 10;
    screen.clear();
    drawMenuBox(tables);
    // The box counts from 1 and tableChoice from 0, hence the + 1 here and the - 1 below: item 3
    // is tableStakes[2]. The table chosen last time comes up marked.
    int choice = chooseInMenuBox(tables, tableChoice + 1);
    if (choice == 0) {
        screen.clear();
        support::mouseHide(machine);
        return false;
    }
    tableChoice = choice - 1;
    const TableStakes& stakes = tableStakes[static_cast<std::size_t>(tableChoice)];
    block.ante = stakes.ante;
    block.smallBet = stakes.smallBet;
    block.bigBet = stakes.bigBet;
    block.tableLimit = stakes.tableLimit;
    block.startingStake = stakes.startingStake;
    screen.clear();
    // Must follow the copying of the stakes, as it gives all seats the new table's starting stake.
    block.seatMoney.fill(block.startingStake);
    seatOpponents();
    return true;
}

// Fills seats 1 to 4. The player's name in seat 0 must already be set, because the opponents'
// names are compared with it.
void Quilega::seatOpponents() {
    reseedFromTimer();
    for (int s = 1; s <= 4; ++s)
        block.seatStyle[static_cast<std::size_t>(s)] =
            static_cast<std::int16_t>(machine.random().random(3));
    block.seatStyle[0] = 0;
    // One clash throws away all four names and draws them again. The comparison covers all pairs
    // of the five seats, so a player who bears a character's exact name keeps that character from
    // the table.
    for (;;) {
        reseedFromTimer();
        for (int s = 1; s <= 4; ++s)
            block.seatName[static_cast<std::size_t>(s)] = std::string(
                opponentCharacters[static_cast<std::size_t>(machine.random().random(8))]);
        bool distinct = true;
        for (int a = 0; a < 5; ++a) {
            for (int b = a + 1; b < 5; ++b)
                distinct = distinct && block.seatName[static_cast<std::size_t>(a)] !=
                                           block.seatName[static_cast<std::size_t>(b)];
        }
        if (distinct) return;
    }
}

// The dealer speaks first, then the four opponents are shown and greet the player in seat order,
// and the dealer closes before the shuffle. The greetings are indexed by seat, so entry 0 is only
// a filler.
void Quilega::introduceTable() {
    lineText = "I am " + block.dealerName + ". I will be your dealer tonight.";
    dealerSpeaks();
    screen.clear();
    static constexpr struct {
        int x, y;
        const char* before;
        const char* middle;
    } greetings[5] = {{},
                      {0, 25, "Welcome ", ", my name is "},
                      {215, 15, "Hello ", ", my name is "},
                      {430, 15, "Nice to see you ", ", I am "},
                      {430, 180, "Hello ", ", my name is "}};
    const std::string& player = block.seatName[0];
    for (int s = 1; s <= 4; ++s) {
        const auto& g = greetings[s];
        const std::string& name = block.seatName[static_cast<std::size_t>(s)];
        // The picture is looked up under the plain spelling. The accented name goes back into
        // nameText after the picture is drawn, so that sayLine gets the speaker's real name.
        nameText = name == "Jos\x82" ? "Jose" : name;
        loadPicture();
        putPicture(g.x, g.y);
        std::string line = g.before + player + g.middle + name;
        colour(15);
        nameText = name;
        if (s < 4) {
            lineText = line;
            sayLine();
            // Without speech nothing holds the picture and its line on the screen, so a paced wait
            // gives time to read.
            if (speechOn == 0) {
                waitUnits = 48;
                pacedWait();
            }
            continue;
        }
        // Seat 4 is handled apart: an empty line is not spoken, and the greeting itself is then
        // either spoken or printed beside the picture.
        lineText.clear();
        sayLine();
        if (speechOn == 1) {
            nameText = name;
            lineText = line;
            sayLine();
        } else {
            // Ends the text at column 52, just left of the picture at x 430: a line of 30
            // characters starts at column 23. It must not be longer than 52, or the column would
            // fall below 1.
            int column = 53 - static_cast<int>(line.size());
            printAt(16, column, line);
            waitUnits = 48;
            pacedWait();
            // Blanks of the same length at the same place take the greeting away without touching
            // the pictures.
            printAt(16, column, std::string(line.size(), ' '));
        }
    }
    screen.clear();
    lineText = speechOn == 1 ? "Good luck     May the best player win"
                             : "Good luck.  May the best player win.";
    dealerSpeaks();
    showShuffleAnimation();
}

}  // namespace ega::main
