/*
 * Plays the turns of a betting round and settles the showdown of seven cards a seat. In a turn the
 * hand is evaluated, the game's decision hook sets betAmount, and a capping or finishing step
 * follows; facingBetTurn then books the result through applyBet. At the showdown the player's
 * marks pick five cards, which are scored into tableScoring() and copied to the frame by
 * frameInStep. decideWinner compares the scores it finds there, so the scoring has to be complete
 * before it runs. The print, box and mouse fields are shared scratch state, set shortly before the
 * call that uses them.
 */
#include "text/seven/street_table.h"

#include <algorithm>

#include "support/system.h"
#include "text/stud/first_bettor.h"

namespace text::seven {
namespace {

constexpr char Shade = static_cast<char>(176);
// Second bytes of two-byte keys, matched by isExtended after a leading zero byte.
constexpr std::uint8_t F2 = 60, Left = 75, Right = 77, Up = 72;

// The size and the zero byte keep these keys apart from typed characters: Up is 72, and so is the
// letter H, but a one-byte H fails the size test.
bool isExtended(const std::string& key, std::uint8_t scan) {
    return key.size() == 2 && key[0] == '\0' && static_cast<std::uint8_t>(key[1]) == scan;
}

}  // namespace

int StreetTable::previousLiveSeat(int seat) const {
    int before = seat;
    // Adding SeatCount - 1 before taking the remainder steps back one seat without going negative,
    // so seat 0 leads to seat SeatCount - 1. When the others have all folded, the search ends at
    // the starting seat and returns it.
    do
        before = (before + main::SeatCount - 1) % main::SeatCount;
    while (before != seat && block.seatFolded[static_cast<std::size_t>(before)] != 0);
    return before;
}

void StreetTable::computerOpeningTurn() {
    evaluateCurrentHand();
    openingDecision();
    capBet();
    // showAdvice runs this for the player's seat and reads betAmount afterwards, so no table talk
    // may follow in that case.
    if (actingSeat == main::HumanSeat) return;
    if (actingSeat == highSeat || toCall != 0 || betAmount <= 0) return;
    // The draw overwrites remarkDraw, which openingDecision uses as its coin, so it has to come
    // after the decision. Two of the eight values, 2 and 3, bring a remark.
    chance.reseed();
    remarkDraw = static_cast<std::int16_t>(chance.random(8));
    // Nobody has bet, so the seat before this one checked; nobody folds while nobody has bet.
    const bool playerChecked = previousLiveSeat(actingSeat) == main::HumanSeat;
    const std::string& opener = block.seatName[static_cast<std::size_t>(highSeat)];
    if (remarkDraw == 3)
        messageLine(playerChecked ? "Can't let you off that light!"
                                  : "Get your checks at the bank, " + opener + "!");
    if (remarkDraw == 2)
        messageLine(playerChecked ? "I'll bet your hand for you!"
                                  : "I'll bet your hand for you, " + opener + "!");
}

StreetTable::Step StreetTable::checkedAround() {
    checkAroundRemark("Free ride", "No guts?");
    // Raised before returning, so that the deal that follows finds the new round number.
    ++roundCounter();
    return Step::DealNextRound;
}

StreetTable::Step StreetTable::facingBetTurn() {
    // A seat owes the stake at betSeat less its own: 20 against 5 leaves 15 to call. The floor of
    // 0 covers a seat that has already put in more.
    toCall = std::max<std::int32_t>(roundStake[static_cast<std::size_t>(betSeat)] -
                                        roundStake[static_cast<std::size_t>(actingSeat)],
                                    0);
    if (actingSeat != main::HumanSeat) {
        computerFacingBet();
        return applyBet();
    }
    moneyAmount = static_cast<float>(toCall);
    moneyText();
    // moneyText leaves its result in printText, a field other printing overwrites, so the text is
    // copied before its blanks are taken out.
    std::string amount = printText;
    std::erase(amount, ' ');
    messageText = std::string(38, ' ') + amount + " to you, " + block.seatName[main::HumanSeat];
    showTurnPrompt();
    humanFacingBet();
    return applyBet();
}

void StreetTable::computerFacingBet() {
    // A complaint needs more than five big bets to call: with bigBet 10, a call of 50 passes and
    // 51 does not. The seat test keeps the advice run for the player silent.
    if (5 * block.bigBet < toCall && actingSeat != main::HumanSeat) {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(15));
        if (remarkDraw == 1) messageLine("Gimme a break!");
        if (remarkDraw == 2 && showingValue[static_cast<std::size_t>(lastBettor)] < 100)
            messageLine("What are you so proud of?");
    }
    // Both scorings supply what facingBetDecision judges by, bestShowing and the acting seat's own
    // values, so they come first.
    scoreShowingHands();
    evaluateCurrentHand();
    facingBetDecision();
    finishFacingDecision();
}

// An empty result means no words for this draw. Draw 0 speaks whatever the cards, while draw 2
// also needs a round past the second and a bestShowing below 100.
std::string StreetTable::raiseRemark(int r) {
    if (r == 0)
        return "I got you beat " + block.seatName[static_cast<std::size_t>(lastBettor)] + "!";
    if (r == 2 && roundCounter() > 2 && bestShowing < 100) return "Let's build a good pot!";
    return {};
}

bool StreetTable::nextSeat() {
    return ega::stud::nextSeat(actingSeat, lastBettor, roundOver, roundCounter(), block.seatFolded,
                               *this);
}

// Has to follow a change to the scoring arrays, since the remarks read the frame's copies and not
// tableScoring().
void StreetTable::frameInStep() {
    const seven::Scoring& sc = tableScoring();
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        showingValue[s] = sc.showingValue[s];
        showingName[s] = sc.showingName[s];
    }
}

void StreetTable::bestFiveOf(int seat) {
    bestFiveOfSeven(tableScoring(), static_cast<std::size_t>(seat), sevenOf(seat), factsOf(seat));
    frameInStep();
}

void BestFiveSelection::toggle() {
    auto& mark = bestFiveSelected[static_cast<std::size_t>(cursorCard)];
    // Returning ahead of right() is what holds the cursor on a refusal. Unmarking still works with
    // five marked, because mark is then not 0.
    if (mark == 0 && selectedCount == 5) return;
    mark = mark == 0 ? 1 : 0;
    // selectedCount has to equal the number of nonzero marks: Enter is accepted on this count
    // alone.
    selectedCount = static_cast<std::int16_t>(selectedCount + (mark != 0 ? 1 : -1));
    right();
}

SeatColumn BestFiveSelection::chosen(const SeatColumn& seven) const {
    SeatColumn five{};
    std::size_t k = 0;
    // The bound on k keeps the writes within five rows. With fewer than five marks the remaining
    // rows stay default cards.
    for (std::size_t row = 0; row < 7 && k < 5; ++row)
        if (bestFiveSelected[row] != 0) five[k++] = seven[row];
    return five;
}

void StreetTable::decideWinner() {
    showTablePot();
    const seven::Scoring& sc = tableScoring();
    main::SeatArray<std::int16_t> values{};
    main::SeatArray<stud::ScoredCards> keys{};
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        values[s] = sc.showingValue[s];
        // Rows 0-4 are the five played; the rows after them are empty.
        std::copy_n(sc.workCards[s].begin(), keys[s].size(), keys[s].begin());
    }
    const stud::TieBreak tie = stud::highestSeat(values, keys, 6);
    // winnerSeat, tied and tieFlags are set from this result before winnerRemark runs, as that
    // hook words the showdown just decided.
    block.winnerSeat = static_cast<std::int16_t>(tie.best);
    tied = tie.tied;
    tieFlags = tie.tied ? tie.tieFlags : main::SeatArray<std::int16_t>{};
    chance.reseed();
    remarkDraw = static_cast<std::int16_t>(chance.random(15));
    messageText = winnerRemark(remarkDraw);
    if (block.pot > block.biggestPot) block.biggestPot = block.pot;
    noWaitOnce = 1;
    messageLine();
}

void StreetTable::drawChoice(const BestFiveSelection& selection) {
    messageText = "Select best 5 cards to play, " + block.seatName[main::HumanSeat];
    noWaitOnce = 1;
    messageLine();
    // A marked card stands on row 19, one above the unmarked ones on row 20. The cards are four
    // columns apart, the first at column 25 and the seventh at 49.
    for (std::size_t k = 0; k < 7; ++k)
        drawCardFace({static_cast<std::int16_t>(selection.bestFiveSelected[k] != 0 ? 19 : 20),
                      static_cast<std::int16_t>(25 + 4 * k)},
                     sevenOf(main::HumanSeat)[k]);
    if (mouseActive != 0) return;
    // Shading the whole strip first erases the mark at the cursor's previous place. With
    // cursorCard 2 the new mark goes to column 27 + 8 = 35.
    printText = std::string(40, Shade);
    printRow = 18;
    printCol = 27;
    printFg = block.tableFg;
    printBg = block.tableBg;
    printAt();
    printText = std::string(1, static_cast<char>(25));
    printCol = static_cast<std::int16_t>(27 + 4 * selection.cursorCard);
    printFg = 15;
    printAt();
}

void StreetTable::adviseBestFive(BestFiveSelection& selection) {
    bestFiveOf(main::HumanSeat);
    const SeatColumn& seven = sevenOf(main::HumanSeat);
    const WorkColumn& best = tableScoring().workCards[main::HumanSeat];
    selection.clear();
    std::string advice = "Play ";
    for (std::size_t row = 0; row < 7; ++row) {
        // A search that runs to the end means the card is not among the best five, so its mark
        // stays clear.
        if (std::find(best.begin(), best.begin() + 5, seven[row]) == best.begin() + 5) continue;
        selection.bestFiveSelected[row] = 1;
        advice += seven[row].rankText() + seven[row].suitText() + " ";
    }
    // Set outright instead of counted, which holds because the five in best come from these seven
    // cards.
    selection.selectedCount = 5;
    advice += "for " + showingName[main::HumanSeat];
    // Brings back the felt without the seven cards, since newly marked ones move up a row, and
    // takes away an earlier advice box.
    support::restoreScreen(machine, choiceScreen);
    const auto length = static_cast<double>(advice.size());
    boxTop = 14;
    boxBottom = 14;
    // Advice of 20 characters gives a left edge of 30 and a right edge of 51, with the text in
    // columns 31 to 50.
    boxLeft = static_cast<std::int16_t>(main::nearest(40 - length / 2));
    boxRight = static_cast<std::int16_t>(boxLeft + advice.size() + 1);
    boxShadow = 2;
    boxStyle = 1;
    boxTitle.clear();
    boxFg = block.adviceFg;
    boxBg = block.adviceBg;
    drawShadowedBox();
    printText = advice;
    printRow = 14;
    printCol = static_cast<std::int16_t>(main::nearest(41 - length / 2));
    printFg = block.adviceFg;
    printBg = block.adviceBg;
    printAt();
}

void StreetTable::chooseBestFive(std::int16_t buttonRight) {
    actingSeat = main::HumanSeat;
    repaintOnly = 1;
    clearSeatCards(main::HumanSeat);
    clearSeatRemarks();
    const bool practice = block.practiceMode == 1;
    if (mouseActive != 0) {
        const auto draw = [&](std::int16_t row, std::int16_t column, const char* const* lines,
                              int n) {
            printCol = column;
            for (int i = 0; i < n; ++i) {
                printText = lines[i];
                printRow = static_cast<std::int16_t>(row + i);
                printAt();
            }
        };
        printFg = block.tableFg;
        printBg = block.tableBg;
        const char* zadi[] = {"\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF", "\xB3 ZADI \xB3",
                              "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
        if (practice) draw(20, 15, zadi, 3);
        printFg = block.menuFg;
        printBg = block.menuBg;
        const char* buttons[] = {
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF", "\xB3 Cancel  \xB3",
            "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4", "\xB3   OK    \xB3",
            "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
        draw(18, 55, buttons, 5);
        // Clicks made before the choice do not count.
        support::mousePresses(machine, leftPresses, rightPresses);
    }
    messageLine("");
    // Saved with the message line blank and before the seven cards are drawn, so a restore wipes
    // cards and advice but keeps the buttons.
    support::saveScreen(machine, choiceScreen);
    if (mouseActive != 0) {
        mouseRow = 18;
        mouseCol = 38;
        setMouseCell();
    }
    BestFiveSelection selection;
    for (;;) {
        drawChoice(selection);
        if (mouseActive != 0) support::mouseShow(machine);
        keyText.clear();
        while (keyText.empty()) {
            keyText = inkey();
            if (!keyText.empty() || mouseActive == 0) continue;
            support::mousePresses(machine, leftPresses, rightPresses);
            if (leftPresses == 0) continue;
            getMouseCell();
            // Clicks are turned into the keys they stand for, so one set of branches below serves
            // mouse and keyboard.
            if (mouseRow == 19 && mouseCol >= 56 && mouseCol <= buttonRight) {
                keyText = "\x1b";
            } else if (practice && mouseRow == 21 && mouseCol >= 16 && mouseCol <= 21) {
                keyText = std::string{'\0', static_cast<char>(F2)};
            } else if (mouseRow == 21 && mouseCol >= 56 && mouseCol <= buttonRight) {
                keyText = "\r";
            } else if (mouseRow >= 19 && mouseRow <= 23 && mouseCol >= 25 && mouseCol <= 53) {
                // Columns 25 to 28 belong to the first card and 49 to 53 to the last. Column 53
                // would give 28 / 4 = 7, hence the limit of 6.
                selection.cursorCard = static_cast<std::int16_t>(std::min((mouseCol - 25) / 4, 6));
                keyText = " ";
            }
        }
        if (mouseActive != 0) support::mouseHide(machine);
        if (isExtended(keyText, F2) && practice) {
            adviseBestFive(selection);
        } else if (isExtended(keyText, Right)) {
            selection.right();
        } else if (isExtended(keyText, Left)) {
            selection.left();
        } else if (keyText == " " || isExtended(keyText, Up)) {
            const std::int16_t before = selection.selectedCount;
            const std::int16_t at = selection.cursorCard;
            selection.toggle();
            // A refused sixth mark changes neither value, and the screen then needs no restore.
            if (selection.selectedCount != before || selection.cursorCard != at)
                support::restoreScreen(machine, choiceScreen);
        } else if (keyText == "\x1b") {
            // Escape starts the selection over and stays in the loop; the way out is Enter or +
            // with exactly five marked.
            selection.clear();
            support::restoreScreen(machine, choiceScreen);
        } else if ((keyText == "\r" || keyText == "+") && selection.selectedCount == 5) {
            // The chosen five are scored as they stand, even when adviseBestFive has already
            // scored a better five for this seat.
            evaluateHand(tableScoring(), main::HumanSeat,
                         selection.chosen(sevenOf(main::HumanSeat)), factsOf(main::HumanSeat));
            frameInStep();
            support::restoreScreen(machine, feltScreen);
            return;
        }
    }
}

}  // namespace text::seven
