// The draw between the betting rounds: each seat in turn from the first after the dealer throws
// up to three cards and gets as many from the deck; the player marks them with the mouse.
#include "ega/draw/decisions.h"
#include "ega/draw/draw_phase.h"
#include "ega/draw/peldega.h"
#include "support/system.h"

namespace ega::draw {

using platform::PutMode;
using platform::ScreenImage;

namespace {

// Used both to draw the frame round OK and to test clicks on it, so the two stay together.
constexpr stud::HitBox okBox{182, 316, 216, 340};
constexpr stud::HitBox potPlace{265, 115, 355, 200};
// The chip boxes of the bet input lie under the cards while they are laid out for the draw.
constexpr stud::Area chipBoxes{3, 231, 119, 317};

}  // namespace

// --- a computer seat ---

void Peldega::chooseDiscardsFor(int seat) {
    // Serves the computer seats and also Zadi's advice for seat 0. The seat's hand in seatCards is
    // left alone: computerDraw copies the kept cards into it, while zadiDrawAdvice only turns them
    // into marks that the player can still change.
    auto s = static_cast<std::size_t>(seat);
    DiscardInputs in;
    in.seatCards = seatCards[s];
    // Has to be read before the choice below overwrites seatValue[s] with the new evaluation.
    in.lastSeatValue = seatValue[s];
    in.seatStyle = static_cast<stud::PlayingStyle>(block.seatStyle[s]);
    in.seat = seat;
    DiscardChoice choice = chooseDiscards(in, chance);
    seatValue[s] = choice.evaluation.seatValue;
    seatLabel[s] = std::string(choice.evaluation.seatLabel);
    straightFlag = choice.evaluation.straightFlag;
    flushFlag = choice.evaluation.flushFlag;
    ownValue = seatValue[s];
    for (std::size_t k = 0; k < 5; ++k)
        arrangedCards[s][k] = choice.keptCards[k];
    drawCount[s] = choice.drawCount;
    // When the choice brings no text, discardText keeps what it held before.
    if (choice.discardText) discardText = *choice.discardText;
    if (choice.patBluff) {
        standPatSeen = 1;
        bluffPatSeat = static_cast<std::int16_t>(seat);
    }
}

void Peldega::computerDraw() {
    auto s = static_cast<std::size_t>(actingSeat);
    marks = DiscardMarks{};
    chooseDiscardsFor(actingSeat);
    // The thrown cards leave the hand here, before replaceCards fills it up again. drawCount[s]
    // comes from the same choice, so the cards shown going match the gaps.
    for (std::size_t k = 0; k < 5; ++k)
        seatCards[s][k] = arrangedCards[s][k];
    lineText = drawQuestion(block.seatName[s], false, speechOn == 1, block.dealerName);
    chance.reseed();
    if (chance.random(5) == 2) {
        dealerSpeaks();
    } else {
        colour(11);
        sayAsDealer(lineText);
        waitUnits = 18;
        pacedWait();
    }
    replaceCards();
}

// --- one seat's new cards ---

void Peldega::replaceCards() {
    auto s = static_cast<std::size_t>(actingSeat);
    chance.reseed();
    // Drawn before the seat is looked at, so the player's turn uses up a number as well although
    // no request is spoken for it.
    int r = chance.random(3);
    if (actingSeat != 0) {
        remarkFromSeat(actingSeat, std::string(drawRequest(drawCount[s], r)));
        if (drawCount[s] == 0) standPatSeen = 1;
    }
    // A seat standing pat takes nothing from the deck and keeps the evaluation it already has. It
    // must still be marked as having drawn before leaving. The player does not come this way from
    // finishPlayerDraw, which calls in only with a card to replace.
    if (drawCount[s] == 0) {
        waitUnits = 9;
        pacedWait();
        clearSeatRemarks();
        hasDrawn[s] = 1;
        return;
    }
    nameText = block.deckColour == 0 ? "rs" : "bs";
    loadPicture();
    int x = 100 + chance.random(11);
    putPicture(x, 35 + chance.random(11));
    dealClick();
    waitUnits = 18;
    pacedWait();
    // The backs lie 15 pixels apart, so three thrown cards land 15, 30 and 45 pixels right of the
    // fold area's left edge.
    for (int i = 1; i <= drawCount[s]; ++i) {
        putBack(layout.foldAreas[s][0] + 15 * i, layout.foldAreas[s][1]);
        dealClick();
        waitUnits = 4;
        pacedWait();
    }
    // A computer seat's hand was emptied of its thrown cards in computerDraw. The player's marks
    // become real discards only here, so until OK they could be taken back.
    if (actingSeat == 0) {
        for (std::size_t k = 0; k < 5; ++k)
            if (marks.marked[k] == 1) seatCards[0][k] = stud::Card{};
    }
    // The namespace has to be written out, because inside this method the plain name means the
    // member function.
    Replacement replaced = draw::replaceCards(seatCards[s], block.deck, nextCard);
    seatValue[s] = replaced.evaluation.seatValue;
    seatLabel[s] = std::string(replaced.evaluation.seatLabel);
    seatCards[s] = replaced.seatCards;
    for (std::size_t k = 0; k < 5; ++k)
        arrangedCards[s][k] = replaced.seatCards[k];
    nextCard = replaced.nextCard;
    waitUnits = 9;
    pacedWait();
    if (actingSeat == 0) {
        clearCardArea(0);
        // The last card dealt is shown first.
        for (int i = 0; i < drawCount[0]; ++i) {
            // nextCard has already moved past the new cards, so the loop counts back from it:
            // after two cards that leave it at 22, it shows slot 21 and then slot 20.
            cardRecord = static_cast<std::int16_t>(
                stud::Card(block.deck[static_cast<std::size_t>(nextCard - 1 - i)]).record());
            readCardImage();
            putCard(180 + 25 * i, 230);
        }
        waitUnits = 18;
        pacedWait();
    }
    clearCardArea(actingSeat);
    hasDrawn[s] = 1;
    clearSeatRemarks();
}

// --- the player's marks ---

void Peldega::playerDraw() {
    marks = DiscardMarks{};
    drawCount[0] = 0;
    lineText = drawQuestion(block.seatName[0], true, speechOn == 1, block.dealerName);
    dealerSpeaks();
    // Saved before the fill below wipes most of this area; finishPlayerDraw puts it back.
    chipBoxesBehind = screen.capture(chipBoxes.x1, chipBoxes.y1, chipBoxes.x2, chipBoxes.y2);
    screen.fillBox(1, 200, 110, 314, 0);
    colour(7);
    printAt(24, 25, "OK");
    screen.box(okBox.left, okBox.top, okBox.right, okBox.bottom, 3);
    drawBetBar();
    // The outer loop draws all the cards afresh, and the inner one only takes input, since
    // handleDrawInput moves a single card by itself. Advice breaks out to the outer loop because
    // it may change several marks at once.
    for (;;) {
        showDrawCards();
        if (block.tutorialMode == 1) {
            waitUnits = 54;
            pacedWait();
            // The tutorial goes round twice: the first pass takes Zadi's advice, the second shows
            // the cards it marked and then finishes. zadiChose tells the passes apart, and
            // finishPlayerDraw clears it for the next draw.
            if (zadiChose == 0) {
                zadiChose = 1;
                zadiDrawAdvice();
                continue;
            }
            finishPlayerDraw();
            return;
        }
        support::mouseShow(machine);
        for (;;) {
            waitDrawInput();
            DrawInput input = handleDrawInput();
            if (input == DrawInput::Done) return;
            if (input == DrawInput::AdviceGiven) break;
            readMousePosition();
            support::mouseShow(machine);
        }
    }
}

void Peldega::showDrawCards() {
    // Tall enough to cover a card in either position, so a card that drops back leaves no edge
    // behind.
    screen.fillBox(1, 215, 288, 300, 0);
    for (int k = 0; k < 5; ++k) {
        const stud::Card& card = seatCards[0][static_cast<std::size_t>(k)];
        if (card.empty()) continue;
        cardRecord = static_cast<std::int16_t>(card.record());
        readCardImage();
        putCard(1 + 57 * k, marks.marked[static_cast<std::size_t>(k)] == 1 ? 215 : 225);
    }
}

void Peldega::waitDrawInput() {
    leftPresses = 0;
    keyText.clear();
    // Presses are counted as well as the button's state, so a click pressed and released between
    // two looks still ends the wait.
    while (keyText.empty() && leftPresses == 0) {
        keyText = inkey();
        support::mousePresses(machine, leftPresses, rightPresses);
        support::mouseButtons(machine, leftHeld, rightHeld);
    }
}

Peldega::DrawInput Peldega::handleDrawInput() {
    // The pointer must be off the screen before any strip is captured, or it would be copied along
    // with the card.
    support::mouseHide(machine);
    // A press still held moves a card or shows the pot; any press counts for OK and the bar,
    // or a click read before its release would be lost.
    bool held = false;
    if (leftHeld != 0) {
        readMousePosition();
        int slot = discardSlotAt(mouseX, mouseY);
        if (slot >= 0) {
            static constexpr int edges[5][2] = {
                {1, 56}, {57, 113}, {114, 170}, {171, 227}, {228, 284}};
            int x1 = edges[slot][0], x2 = edges[slot][1];
            // Raising copies rows 225 to 298 up to 215. Lowering copies rows 205 to 288 to 215,
            // which takes a card top from 215 to 225. Any other result leaves the screen as it is.
            MarkChange change = toggleMark(marks, slot);
            drawCount[0] = marks.drawCount;
            // The card moves by 10 pixels with a strip of the table behind it.
            if (change == MarkChange::Raised)
                screen.put(x1, 215, screen.capture(x1, 225, x2, 298), PutMode::Copy);
            if (change == MarkChange::Lowered)
                screen.put(x1, 215, screen.capture(x1, 205, x2, 288), PutMode::Copy);
            held = true;
        } else if (potPlace.contains(mouseX, mouseY)) {
            showPotSign(true);
            support::mouseHide(machine);
            held = true;
        }
    }
    // A press already spent on a card or on the pot is not tried again on the buttons. Clicks are
    // turned into key letters, so mouse and keyboard go through the same tests below.
    if (!held && leftPresses > 0) {
        readMousePosition();
        if (okBox.contains(mouseX, mouseY)) keyText = "o";
        if (mouseY > 327 && mouseY < 344) {
            if (mouseX > 0 && mouseX < 39) keyText = "q";
            if (mouseX > 41 && mouseX < 65) keyText = "$";
            if (mouseX > 67 && mouseX < 105) keyText = "c";
        }
    }
    if (paceOrSoundKey()) return DrawInput::More;
    support::upperCase(keyText);
    if (keyText == "O") {
        finishPlayerDraw();
        return DrawInput::Done;
    }
    if (keyText == "C" && block.practiceMode == 1) {
        zadiDrawAdvice();
        return DrawInput::AdviceGiven;
    }
    if (keyText == "Q") {
        screen.clear();
        leaveHand(static_cast<std::int16_t>(ega::main::EgaReturnCode::GameMenu), "quilega");
    }
    // Escape takes back all the marks; the count is cleared with them, since it decides later how
    // many cards are dealt.
    if (keyText == "\x1b") {
        marks = DiscardMarks{};
        drawCount[0] = 0;
        showDrawCards();
    }
    if (keyText == "$") {
        support::mouseShow(machine);
        moneyDisplay();
    }
    return DrawInput::More;
}

void Peldega::finishPlayerDraw() {
    zadiChose = 0;
    // The blanking comes first, as it covers the place of the chip boxes too and would wipe them
    // if they were already back.
    screen.fillBox(0, 205, 288, 349, 0);
    screen.put(chipBoxes.x1, chipBoxes.y1, chipBoxesBehind, PutMode::Copy);
    // With nothing marked, replaceCards is not called, so the seat is marked as having drawn here.
    if (drawCount[0] > 0) {
        replaceCards();
    } else {
        hasDrawn[0] = 1;
    }
}

void Peldega::zadiDrawAdvice() {
    marks = DiscardMarks{};
    chooseDiscardsFor(0);
    lineText = zadiDiscardLine(discardText, speechOn == 1);
    // The portrait covers this part of the table, which is put back once the advice has been up
    // for its wait.
    ScreenImage behind = screen.capture(225, 40, 419, 190);
    nameText = "Zadi";
    loadPicture();
    putPicture(225, 40);
    colour(14);
    // nameText first names the picture to load and is then changed to the speaker, so the order of
    // these steps matters.
    nameText = std::string(stud::zadiSpeaker);
    sayLine();
    // Marks and count both come from the one choice, so the cards that playerDraw raises next
    // agree with drawCount[0].
    marks.marked = thrownSlots(seatCards[0], arrangedCards[0]);
    marks.drawCount = drawCount[0];
    waitUnits = 36;
    pacedWait();
    screen.put(225, 40, behind, PutMode::Copy);
}

}  // namespace ega::draw
