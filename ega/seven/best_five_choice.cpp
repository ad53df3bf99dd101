// The player's choice of the five cards to play out of seven at the showdown. The five chosen
// are the hand that plays, a worse one than the best included.
#include "ega/main/hit_box.h"
#include "ega/seven/marloega.h"
#include "ega/stud/rank_words.h"
#include "support/system.h"

namespace ega::seven {

using ega::main::HitBox;
using platform::PutMode;
using platform::ScreenImage;

namespace {

constexpr int choiceY = 225;
constexpr int chosenY = 215;
constexpr HitBox okBox{182, 316, 216, 340};
constexpr HitBox quitButton{0, 327, 39, 344};
constexpr HitBox moneyButton{41, 327, 65, 344};
constexpr HitBox zadiButton{67, 327, 105, 344};
constexpr HitBox potPlace{265, 115, 355, 200};

// The cards stand 57 apart: card 0 is drawn at x 1 and card 6 at 343.
int choiceX(int i) {
    return 1 + 57 * i;
}

// Neighbouring zones meet without overlapping: card 0 covers 1 to 56, card 1 covers 57 to 113,
// card 6 ends at 398. The top stays at choiceY for a raised card too, so its upper 10 rows do not
// respond.
HitBox cardZone(int i) {
    return {i == 0 ? 1 : 57 * i, choiceY, 57 * i + 56, 288};
}

}  // namespace

void Marloega::startBestFiveChoice() {
    actingSeat = 0;
    clearOnly = 1;
    showFold();
    clearSeatRemarks();
    // The dealt order is kept here because playChosenFive() picks the five from this copy and
    // restores the hand from it after scoring.
    handBackup = seatCards[0];
    lineText = "Select best 5 cards to play, " + block.seatName[0];
    dealerSpeaks();
    cardChosen.fill(0);
    chosenCount = 0;
    screen.fillBox(1, 200, 110, 314, 0);
    colour(7);
    printAt(24, 25, "OK");
    screen.box(okBox.left, okBox.top, okBox.right, okBox.bottom, 3);
    nameText = "m";
    loadPicture();
    putPicture(0, 327);
    // Outside practice mode the button for advice is painted over; chooseBestFive() ignores its
    // key there as well.
    if (block.practiceMode == 0) screen.fillBox(68, 327, 106, 345, 0);

    ChoiceStep step = ChoiceStep::Redraw;
    while (step != ChoiceStep::Chosen) {
        if (step == ChoiceStep::Redraw) drawChoiceCards();
        waitKeyOrClick();
        step = chooseBestFive();
    }
}

void Marloega::drawChoiceCards() {
    // The box starts at chosenY, so it wipes raised cards along with those in the lower row.
    screen.fillBox(1, 215, 398, 300, 0);
    for (int i = 0; i < 7; ++i) {
        auto row = static_cast<std::size_t>(i);
        cardRecord = static_cast<std::int16_t>(seatCards[0][row].record());
        readCardImage();
        putCard(choiceX(i), cardChosen[row] == 1 ? chosenY : choiceY);
    }
    support::mouseShow(machine);
}

void Marloega::waitKeyOrClick() {
    leftPresses = 0;
    keyText.clear();
    leftHeld = 0;
    // A button that is merely held does not end the loop; it takes a new press or a key. One press
    // therefore moves a card once, however long it is held.
    while (leftPresses == 0 && keyText.empty()) {
        keyText = inkey();
        support::mousePresses(machine, leftPresses, rightPresses);
        support::mouseButtons(machine, leftHeld, rightHeld);
    }
}

// Cards and the pot respond only while the button is still down, whereas the buttons below also
// accept a press already released. A click on a button is turned into its key, so mouse and
// keyboard share the same branches.
Marloega::ChoiceStep Marloega::chooseBestFive() {
    support::mouseHide(machine);
    if (leftHeld != 0) {
        readMousePosition();
        for (int i = 0; i < 7; ++i) {
            HitBox zone = cardZone(i);
            if (!zone.contains(mouseX, mouseY)) continue;
            moveChoiceCard(i, zone);
            support::mouseShow(machine);
            return ChoiceStep::Wait;
        }
        if (potPlace.contains(mouseX, mouseY)) {
            shownPot = block.pot;
            showPotSign(true);
            support::mouseShow(machine);
            return ChoiceStep::Wait;
        }
    }
    if (leftPresses > 0) {
        readMousePosition();
        if (okBox.contains(mouseX, mouseY)) keyText = "o";
        if (quitButton.contains(mouseX, mouseY)) keyText = "q";
        if (moneyButton.contains(mouseX, mouseY)) keyText = "$";
        if (zadiButton.contains(mouseX, mouseY)) keyText = "c";
    }
    // Extended keys by their scan code, before upper-casing could turn one into F5..F10.
    if (paceOrSoundKey()) return ChoiceStep::Wait;
    support::upperCase(keyText);
    if (keyText == "O") {
        // OK does nothing until five cards are up, which playChosenFive() relies on.
        if (chosenCount < 5) return ChoiceStep::Wait;
        playChosenFive();
        return ChoiceStep::Chosen;
    }
    if (keyText == "C" && block.practiceMode == 1) {
        zadiChoosesFive();
        return ChoiceStep::Redraw;
    }
    if (keyText == "Q") {
        screen.clear();
        leaveHand(static_cast<std::int16_t>(ega::main::EgaReturnCode::GameMenu), "quilega");
    }
    if (keyText == "\x1b") {
        cardChosen.fill(0);
        chosenCount = 0;
        return ChoiceStep::Redraw;
    }
    if (keyText == "$") {
        support::mouseShow(machine);
        moneyDisplay();
    }
    readMousePosition();
    support::mouseShow(machine);
    return ChoiceStep::Wait;
}

void Marloega::moveChoiceCard(int i, const HitBox& zone) {
    auto row = static_cast<std::size_t>(i);
    // With five cards up a sixth is refused, but a raised one can still be lowered.
    if (chosenCount == 5 && cardChosen[row] == 0) return;
    ScreenImage moved;
    if (cardChosen[row] == 0) {
        cardChosen[row] = 1;
        ++chosenCount;
        // The strip reaches 10 rows below the card, to 298. Put back 10 rows higher, its last rows
        // land on 279 to 288 and cover the old lower edge.
        moved = screen.capture(zone.left, choiceY, zone.right, 298);
    } else {
        cardChosen[row] = 0;
        --chosenCount;
        // Here the strip starts 10 rows above the raised card, at 205, so that those rows cover
        // its old top edge when everything moves down by 10.
        moved = screen.capture(zone.left, 205, zone.right, 288);
    }
    screen.put(zone.left, chosenY, moved, PutMode::Copy);
}

void Marloega::playChosenFive() {
    SevenCards five{};
    std::size_t k = 0;
    // Packs the chosen cards to the front in dealt order: rows 0, 2, 3, 5 and 6 fill places 0 to
    // 4, and the last two places stay value-initialised.
    for (std::size_t row = 0; row < 7; ++row)
        if (cardChosen[row] == 1) five[k++] = handBackup[row];
    evalSeat = 0;
    keepScoring(evaluateHand(five, handState()));
    seatCards[0] = handBackup;
    // This area encloses the pot's place, so the pot stays in view when the rest of the screen is
    // cleared.
    platform::ScreenImage centre = screen.capture(260, 115, 360, 210);
    screen.clear();
    screen.put(260, 115, centre, PutMode::Copy);
}

void Marloega::zadiChoosesFive() {
    evalSeat = 0;
    keepScoring(bestFiveOfSeven(seatCards[0], handState()));
    for (std::size_t row = 0; row < 7; ++row) {
        cardChosen[row] = 0;
        // The best five come back in an arranged order, so each is matched by value to its row in
        // the hand. Any earlier choice by the player is overwritten.
        for (std::size_t k = 0; k < 5; ++k)
            if (seatCards[0][row] == arrangedCards[0][k]) cardChosen[row] = 1;
    }
    chosenCount = 5;
    // Captured before the picture is drawn over it, and put back at the end to remove the picture.
    ScreenImage behind = screen.capture(225, 40, 419, 190);
    nameText = "zadi";
    loadPicture();
    putPicture(225, 40);
    std::string hand = seatLabel[0];
    if (speechOn == 1) hand = stud::cardRankWord(hand);
    lineText = "Play these for " + hand;
    colour(14);
    nameText = std::string(stud::zadiSpeaker);
    sayLine();
    if (speechOn == 0) {
        waitUnits = 36;
        pacedWait();
    }
    screen.put(225, 40, behind, PutMode::Copy);
}

}  // namespace ega::seven
