/*
 * Deals five cards to the live seats, then runs the exchange of cards between the two betting
 * rounds. Control passes through drawTurn: drawPhase tells it whether to open the first betting
 * round or give live seats their exchange, and hasDrawn tells it when the turn has come back
 * round, so that endDraw can open the second. The player's marks and a computer seat's choice are
 * both carried out by replaceCards, so drawCount, discardFlag and the blanks in seatCards must be
 * ready before it is called. Cards come off block.deck at nextCardIndex, which moves on by one per
 * card.
 */
#include "text/draw/draw.h"

#include <algorithm>

#include "support/system.h"
#include "support/text_screen.h"

namespace text::draw {
namespace {

// Repeated in the table colours to paint felt back over tossed cards and over the pointer's row.
constexpr char Shade = static_cast<char>(176);
// Second bytes of the two-byte keys that isExtended recognises.
constexpr std::uint8_t F2 = 60, Left = 75, Right = 77, Up = 72;

// Handed to the TextModule constructor. The remarks in facingBetTurn use their own literal 5, so
// changing tooRichBigBets does not move them.
const stud::ModuleRules DrawRules{
    .observedCode = main::TextReturnCode::DrawObserved,
    .escEndsGameWhenSeatOut = true,
    .slowPaceHertz = 37,
    .nextHandWhenSeatOut = false,
    .foldTexts = {.afterRaises = "You guys battle it out!",
                  .tooRich = "I can't stand that much!",
                  .tooRichBigBets = 5,
                  .strongOpener = " I'm a goner! "},
};

// The size test comes first, so an empty or one-character key never has key[1] read.
bool isExtended(const std::string& key, std::uint8_t scan) {
    return key.size() == 2 && key[0] == '\0' && static_cast<std::uint8_t>(key[1]) == scan;
}

}  // namespace

// Both indexes are clamped, so a negative count speaks as standing pat and a count above 3 as
// three cards. Each text is 16 characters wide, padding included.
std::string drawAnnouncement(int count, int r) {
    static const char* const texts[4][3] = {
        {" Playing these! ", "   Stand pat!   ", "  None for me!  "},
        {" Gimme the lid! ", "   Just a lid!  ", " Just need one! "},
        {"  Take a pair!  ", "   Gimme two!   ", "  Two, please!  "},
        {" Limit, dealer! ", " All I can get! ", "   Need three!  "},
    };
    return texts[std::clamp(count, 0, 3)][std::clamp(r, 0, 2)];
}

// Both ranges leave out their ends: 214 gives index 4 and 314 gives index 3, but exactly 300 falls
// through to 2. The indexes count from 0 in the hand as evaluateSeat arranges it.
std::int16_t DiscardSelection::startPointer(std::int16_t value) {
    if (value > 200 && value < 300) return 4;
    if (value > 300 && value < 400) return 3;
    return 2;
}

void DiscardSelection::toggle() {
    auto& mark = marks[static_cast<std::size_t>(pointer)];
    // Only a new mark is refused at three; a marked card can still be unmarked, which brings the
    // count down to 2.
    if (count == 3 && mark == 0) return;
    // The count starts from drawCount and may be below zero. Starting from -1 without this, one
    // mark would give 0, and Enter would take the hand as standing pat.
    if (count < 0) count = 0;
    mark = mark == 0 ? 1 : 0;
    count = static_cast<std::int16_t>(count + (mark != 0 ? 1 : -1));
    right();
}

Draw::Draw(platform::Machine& machine, main::TextSharedBlock& block)
    : TextModule(machine, block, DrawRules) {}

void Draw::run() {
    moduleStart();
    // The whole deal runs while the argument is evaluated, so playSteps starts with the Step that
    // leads into the first betting round.
    playSteps(dealFiveCards());
}

TextModule::Step Draw::dealFiveCards() {
    for (std::size_t k = 0; k < 5; ++k) {
        messageLine("");
        dealtThisRound = {};
        for (int seat : stud::dealOrder(block.dealerSeat, block.seatFolded)) {
            const auto s = static_cast<std::size_t>(seat);
            seatCards[s][k] = TextCard(block.deck[static_cast<std::size_t>(nextCardIndex)]);
            ++nextCardIndex;
            dealtThisRound[s] = 1;
            const DealPlace& place = DealPlaces[s];
            // The row varies over top, top + 1 and top + 2. In the column, step * k is unsigned,
            // so a negative step wraps and adding the column brings it back: seat 3 at k = 4 gives
            // 72 - 12 = 60.
            const auto row = static_cast<std::int16_t>(place.top + chance.random(3));
            drawCardBack({row, static_cast<std::int16_t>(place.column + place.step * k)});
            click();
            waitFor(seat == 4 ? 4 : 3);
        }
        if (k < 4) chance.reseed();
    }
    // Phase 0 makes the drawTurn call below open the betting instead of starting the exchange.
    drawPhase = 0;
    drawCount = {};
    waitFor(10);
    for (int seat : {1, 2, 3, 4, 0}) {
        // clearSeatCards drops this flag after one use, so it is set again for each seat; without
        // it the call would go on to foldSeatCards.
        clearOnly = 1;
        clearSeatCards(seat);
        if (seat != 0) waitFor(6);
    }
    // drawTurn steps on before it looks at a seat, so starting from the dealer gives the first
    // turn to the next live seat after him.
    actingSeat = block.dealerSeat;
    return drawTurn();
}

TextModule::Step Draw::drawTurn() {
    for (;;) {
        // Steps at least once, so the seat that has just acted is passed over even though it is
        // still in; seat 4 wraps to 0. The loop ends only if some seat has not folded.
        do
            actingSeat = static_cast<std::int16_t>((actingSeat + 1) % main::SeatCount);
        while (block.seatFolded[static_cast<std::size_t>(actingSeat)] == 1);
        if (drawPhase == 0) {
            drawPhase = 1;
            return startBettingRound();
        }
        drawStarted = 1;
        checkWinByFold();
        clearSeatRemarks();
        // selectDiscards restores this picture when the player has chosen, which takes away its
        // cards, buttons and pointer.
        support::saveScreen(machine, tableScreen);
        const auto s = static_cast<std::size_t>(actingSeat);
        if (actingSeat == main::HumanSeat) {
            // The turn is back at a seat that has drawn, so the exchange is over. The strip of
            // felt is 13 cells from column 39 here and 22 from column 38 when a computer seat is
            // reached first.
            if (hasDrawn[s] == 1) return endDraw(13, 39);
            selectDiscards();
            // selectDiscards has already replaced the player's cards or marked him as standing
            // pat, so the computer's steps below must be skipped.
            continue;
        }
        // Marks left from the player's turn would make replaceCards throw away this seat's cards
        // at the same positions. A computer seat's discards are blanks instead.
        discardFlag = {};
        if (hasDrawn[s] == 1) return endDraw(22, 38);
        messageText = "Cards, " + block.seatName[s] + "?";
        noWaitOnce = 1;
        messageLine();
        // The choice leaves blanks in sortedUpCards; copying them into seatCards below is what
        // actually removes the discards from the hand.
        chooseSeatDiscards(actingSeat);
        for (std::size_t j = 0; j < 5; ++j)
            seatCards[s][j] = sortedUpCards[s][j];
        replaceCards();
    }
}

// Rows 5 to 10 cover the place where replaceCards lays the tossed cards, rows 5 and 6. Phase 2 has
// to be set before the betting opens, as lastBettingRound reads it.
TextModule::Step Draw::endDraw(std::size_t cells, std::int16_t column) {
    actingSeat = firstOpener;
    drawPhase = 2;
    printText = std::string(cells, Shade);
    printFg = block.tableFg;
    printBg = block.tableBg;
    printCol = column;
    for (printRow = 5; printRow <= 10; ++printRow)
        printAt();
    return startBettingRound();
}

TextModule::Step Draw::startBettingRound() {
    // firstOpener may have folded later in the first round; the opening then passes to the next
    // live seat.
    while (block.seatFolded[static_cast<std::size_t>(actingSeat)] == 1)
        actingSeat = static_cast<std::int16_t>((actingSeat + 1) % main::SeatCount);
    openBettingRound(actingSeat);
    return Step::OpeningTurn;
}

// A marked card stands one row higher, at 19 instead of 20. Nothing is erased here, so the caller
// restores selectScreen before a redraw, or the card's old position would show through.
void Draw::drawSelection(const DiscardSelection& selection) {
    messageText = "Select cards to throw away, " + block.seatName[main::HumanSeat];
    noWaitOnce = 1;
    messageLine();
    for (std::size_t k = 0; k < 5; ++k)
        drawCardFace({static_cast<std::int16_t>(selection.marks[k] != 0 ? 19 : 20),
                      static_cast<std::int16_t>(28 + 4 * k)},
                     seatCards[main::HumanSeat][k]);
}

void Draw::zadiMarks(DiscardSelection& selection) {
    selection.clear();
    chooseSeatDiscards(main::HumanSeat);
    // Replaces only the first T, and makes the text one character longer, so it must come before
    // showDiscardAdvice sizes its box.
    if (const auto t = adviceAction.find('T'); t != std::string::npos)
        adviceAction.replace(t, 1, "1O");
    // The kept cards are in evaluateSeat's order, so each of the player's cards is looked up by
    // value, not position. Marks stay in seatCards order, which is how replaceCards reads
    // discardFlag.
    const auto& kept = sortedUpCards[main::HumanSeat];
    for (std::size_t k = 0; k < 5; ++k) {
        const TextCard& card = seatCards[main::HumanSeat][k];
        if (std::find(kept.begin(), kept.begin() + 5, card) == kept.begin() + 5)
            selection.marks[k] = 1;
    }
    selection.count = drawCount[main::HumanSeat];
}

// Centres the text on row 14 with a border column on each side. With 20 characters the box runs
// from 30 to 51 and the text from 31 to 50.
void Draw::showDiscardAdvice() {
    const auto length = static_cast<double>(adviceAction.size());
    boxTop = 14;
    boxBottom = 14;
    boxLeft = static_cast<std::int16_t>(main::nearest(40 - length / 2));
    boxRight = static_cast<std::int16_t>(boxLeft + adviceAction.size() + 1);
    boxShadow = 2;
    boxStyle = 1;
    boxTitle.clear();
    boxFg = block.adviceFg;
    boxBg = block.adviceBg;
    drawShadowedBox();
    printText = adviceAction;
    printRow = 14;
    printCol = static_cast<std::int16_t>(main::nearest(41 - length / 2));
    printFg = block.adviceFg;
    printBg = block.adviceBg;
    printAt();
}

void Draw::selectDiscards() {
    const bool practice = block.practiceMode == 1;
    // The boxes drawn here fix the click areas tested below: ZADI inside columns 16 to 21 on row
    // 21, Cancel and OK inside 54 to 62 on rows 19 and 21. Move both together.
    if (block.tutorialMode != 1 && mouseActive != 0) {
        printCol = 15;
        printFg = block.tableFg;
        printBg = block.tableBg;
        if (practice) {
            const char* zadi[] = {"\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF", "\xB3 ZADI \xB3",
                                  "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
            for (int i = 0; i < 3; ++i) {
                printText = zadi[i];
                printRow = static_cast<std::int16_t>(20 + i);
                printAt();
            }
        }
        const char* buttons[] = {
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF", "\xB3 Cancel  \xB3",
            "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4", "\xB3   OK    \xB3",
            "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
        printCol = 53;
        printFg = block.menuFg;
        printBg = block.menuBg;
        for (int i = 0; i < 5; ++i) {
            printText = buttons[i];
            printRow = static_cast<std::int16_t>(18 + i);
            printAt();
        }
    }
    messageLine("");
    // Saved with the buttons but before the cards and any advice, so a restore wipes those and
    // keeps the buttons.
    support::saveScreen(machine, selectScreen);
    if (mouseActive != 0) {
        mouseRow = 18;
        mouseCol = 38;
        setMouseCell();
    }
    DiscardSelection selection;
    selection.pointer = DiscardSelection::startPointer(showingValue[main::HumanSeat]);
    selection.count = drawCount[main::HumanSeat];
    if (block.tutorialMode == 1) {
        zadiMarks(selection);
        showDiscardAdvice();
    }
    // Copies the choice to where replaceCards reads it, so it must run before that call. The mouse
    // is hidden first because the screen is about to be restored.
    const auto leave = [&] {
        if (mouseActive != 0) support::mouseHide(machine);
        discardFlag = selection.marks;
        drawCount[main::HumanSeat] = selection.count;
    };
    for (;;) {
        drawSelection(selection);
        // The tutorial takes no input: it shows the advised marks for a while, then exchanges the
        // cards with them.
        if (block.tutorialMode == 1) {
            waitFor(52);
            support::restoreScreen(machine, selectScreen);
            discardFlag = selection.marks;
            drawCount[main::HumanSeat] = selection.count;
            replaceCards();
            return;
        }
        bool redraw = false;
        // Pointer moves stay in this loop; only a change to the marks or the picture sets redraw
        // and goes back to drawSelection.
        while (!redraw) {
            if (mouseActive == 0) {
                // Wipes the whole pointer row before drawing the pointer again, so no old one is
                // left. Pointer 2 lands on column 38, the middle of the third card.
                printText = std::string(40, Shade);
                printRow = 18;
                printCol = 30;
                printFg = block.tableFg;
                printBg = block.tableBg;
                printAt();
                printText = std::string(1, static_cast<char>(25));
                printCol = static_cast<std::int16_t>(30 + 4 * selection.pointer);
                printFg = 15;
                printAt();
            } else {
                support::mouseShow(machine);
            }
            keyText.clear();
            while (keyText.empty()) {
                keyText = inkey();
                if (mouseActive == 0) continue;
                // Clicks are turned into the matching keys, so the branches below serve mouse and
                // keyboard alike. A click outside the areas leaves keyText as inkey returned it.
                support::mousePresses(machine, leftPresses, rightPresses);
                if (leftPresses == 0) continue;
                getMouseCell();
                if (mouseRow == 19 && mouseCol >= 54 && mouseCol <= 62) {
                    keyText = "\x1b";
                } else if (mouseRow == 21 && mouseCol >= 16 && mouseCol <= 21 && practice) {
                    // Built from a list of characters because a plain literal would end at the
                    // leading zero byte.
                    keyText = std::string{'\0', static_cast<char>(F2)};
                } else if (mouseRow == 21 && mouseCol >= 54 && mouseCol <= 62) {
                    keyText = "\r";
                } else if (mouseRow >= 19 && mouseRow <= 23 && mouseCol >= 28 && mouseCol <= 48) {
                    // Cards are 4 columns apart and share borders. Column 32 gives card 1, while
                    // the last border, column 48, would give 5 and is held to 4.
                    selection.pointer = static_cast<std::int16_t>(std::min((mouseCol - 28) / 4, 4));
                    keyText = " ";
                }
            }
            if (isExtended(keyText, F2) && practice) {
                zadiMarks(selection);
                if (mouseActive != 0) support::mouseHide(machine);
                // Restored before the advice is drawn, as the other order would wipe the box at
                // once.
                support::restoreScreen(machine, selectScreen);
                showDiscardAdvice();
                redraw = true;
            } else if (isExtended(keyText, Right)) {
                selection.right();
            } else if (isExtended(keyText, Left)) {
                selection.left();
            } else if (keyText == " " || isExtended(keyText, Up)) {
                selection.toggle();
                if (mouseActive != 0) support::mouseHide(machine);
                support::restoreScreen(machine, selectScreen);
                redraw = true;
            } else if (keyText == "\x1b") {
                // Escape only takes off the marks; the player stays in the selection.
                selection.clear();
                if (mouseActive != 0) support::mouseHide(machine);
                support::restoreScreen(machine, selectScreen);
                redraw = true;
            } else if (keyText == "\r" || keyText == "+") {
                if (selection.count == 0) {
                    messageText = "Are you sure you want to stand pat?";
                    yesNoBox();
                    // yesNoBox has overwritten keyText with its answer. On N the continue skips
                    // the leaving steps below, and redraw ends the inner loop.
                    if (keyText == "N") {
                        support::restoreScreen(machine, selectScreen);
                        redraw = true;
                        continue;
                    }
                    // replaceCards normally sets this, but it is not called for a count of 0.
                    // Without it drawTurn would offer the player the exchange again.
                    hasDrawn[main::HumanSeat] = 1;
                    patHandSeen = 1;
                }
                leave();
                support::restoreScreen(machine, tableScreen);
                if (drawCount[main::HumanSeat] > 0) replaceCards();
                return;
            }
        }
    }
}

// The caller puts the question in messageText first. No is item 1, and a choice other than 1
// counts as yes.
void Draw::yesNoBox() {
    noWaitOnce = 1;
    messageLine();
    menuItems[1] = " No        ";
    menuItems[2] = " Yes       ";
    menuCount = 2;
    menuAtTurn = 0;
    adviceKind = 0;
    actionMenu();
    keyText = menuChoice == 1 ? "N" : "Y";
    messageLine("");
}

// Neighbouring boxes share a border, so n cards take 4n + 1 columns: five run from 28 to 48. The
// frames go down first in one colour, then ranks and suits are printed over them in each card's
// own.
void Draw::cardRow(std::int16_t row, const TextCard* cards, std::size_t n) {
    std::string top = "\xDA", middle = "\xB3", bottom = "\xC0";
    for (std::size_t j = 0; j < n; ++j) {
        top += "\xC4\xC4\xC4\xBF";
        middle += "   \xB3";
        bottom += "\xC4\xC4\xC4\xD9";
    }
    printFg = block.blackSuitColour;
    printBg = block.cardFaceColour;
    printCol = 28;
    const std::string* lines[] = {&top, &middle, &middle, &bottom};
    for (std::int16_t i = 0; i < 4; ++i) {
        printText = *lines[i];
        printRow = static_cast<std::int16_t>(row + i);
        printAt();
    }
    for (std::size_t j = 0; j < n; ++j) {
        printFg = cards[j].red() ? block.redSuitColour : block.blackSuitColour;
        printText = cards[j].rankText();
        printRow = static_cast<std::int16_t>(row + 1);
        printCol = static_cast<std::int16_t>(29 + 4 * j);
        printAt();
        printText = cards[j].suitText();
        printRow = static_cast<std::int16_t>(row + 2);
        printCol = static_cast<std::int16_t>(30 + 4 * j);
        printAt();
    }
}

// Carries out the exchange for actingSeat and marks it as having drawn, on the early return too. A
// count of 0 or less leaves the hand untouched.
void Draw::replaceCards() {
    const auto s = static_cast<std::size_t>(actingSeat);
    chance.reseed();
    const int r = chance.random(3);
    const std::int16_t count = drawCount[s];
    if (actingSeat != main::HumanSeat) {
        printAtSeat(actingSeat, drawAnnouncement(count, r));
        waitFor(9);
        if (count == 0) patHandSeen = 1;
    }
    if (count <= 0) {
        waitFor(9);
        clearSeatRemarks();
        hasDrawn[s] = 1;
        messageLine("");
        return;
    }
    const auto tossRow = static_cast<std::int16_t>(5 + chance.random(2));
    drawCardBack({tossRow, static_cast<std::int16_t>(39 + chance.random(5))});
    click();
    waitFor(18);
    // A negative step lays the backs leftwards: seat 3 with three cards uses columns 71, 69 and
    // 67.
    const CardPlace first = NewBackPlaces[s];
    for (std::int16_t i = 0; i < count; ++i) {
        const auto row = static_cast<std::int16_t>(first.row + chance.random(2));
        drawCardBack({row, static_cast<std::int16_t>(first.column + NewBackSteps[s] * i)});
        click();
        waitFor(3);
    }
    // This blanks the player's marked cards; a computer seat arrives with its discards already
    // blank and no flags set.
    for (std::size_t k = 0; k < 5; ++k)
        if (discardFlag[k] == 1) seatCards[s][k] = TextCard();
    evaluateSeat(actingSeat);
    // Kept cards take evaluateSeat's order and each blank takes the next card of the deck. The
    // completed hand is not scored here; that waits for the next evaluateSeat call.
    for (std::size_t k = 0; k < 5; ++k) {
        if (sortedUpCards[s][k].empty()) {
            seatCards[s][k] = TextCard(block.deck[static_cast<std::size_t>(nextCardIndex)]);
            ++nextCardIndex;
        } else {
            seatCards[s][k] = sortedUpCards[s][k];
        }
    }
    waitFor(9);
    if (actingSeat == main::HumanSeat) {
        // The new backs are covered before the screen is saved, so the restore after the showing
        // does not bring them back.
        clearOnly = 1;
        clearSeatCards(main::HumanSeat);
        support::saveScreen(machine, newCardsScreen);
        std::array<TextCard, 3> fresh{};
        // Reads the newest cards backwards from the deck: with nextCardIndex at 27 and a count of
        // 2, these are cards 26 and 25. This holds because one card was taken for each discard.
        for (std::int16_t j = 0; j < count && j < 3; ++j)
            fresh[static_cast<std::size_t>(j)] =
                TextCard(block.deck[static_cast<std::size_t>(nextCardIndex - 1 - j)]);
        cardRow(21, fresh.data(), static_cast<std::size_t>(std::min<std::int16_t>(count, 3)));
        waitFor(18);
        support::restoreScreen(machine, newCardsScreen);
    }
    clearOnly = 1;
    clearSeatCards(actingSeat);
    hasDrawn[s] = 1;
    clearSeatRemarks();
    messageLine("");
}

// With clearOnly set, it lays felt once and drops the flag, so the next call without it folds the
// seat's cards.
void Draw::clearSeatCards(int seat) {
    const stud::FoldedPlace& place = stud::StudFoldedPlaces[static_cast<std::size_t>(seat)];
    if (clearOnly == 1) {
        feltOverCards(place);
        clearOnly = 0;
        return;
    }
    foldSeatCards(seat, place);
}

}  // namespace text::draw
