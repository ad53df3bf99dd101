// The player's own betting turn: chips dragged from the rack into the pot, the cards dragged
// away to fold, the OK box, and the hot keys and buttons of the bet bar.
#include <cmath>

#include "ega/stud/chip_rack.h"
#include "ega/stud/module.h"
#include "ega/stud/player_turn_rules.h"
#include "support/system.h"

namespace ega::stud {

using ega::main::EgaReturnCode;
using platform::PutMode;
using platform::ScreenImage;

namespace {

// A held button here shows the pot sign. Dropped chips are drawn near this box but need not be
// released inside it.
constexpr HitBox potPlace{265, 115, 355, 200};
constexpr HitBox okBox{110, 288, 144, 312};
constexpr HitBox quitButton{0, 327, 39, 344};
constexpr HitBox moneyButton{41, 327, 65, 344};
constexpr HitBox zadiButton{67, 327, 105, 344};
// Where a dragged image is drawn at all; outside it the drag just stops following.
constexpr HitBox chipDragArea{20, 20, 600, 330};
constexpr HitBox cardDragArea{50, 50, 450, 315};

constexpr Area potSign{245, 108, 360, 140};

ScreenImage capture(platform::EgaScreen& screen, const Area& a) {
    return screen.capture(a.x1, a.y1, a.x2, a.y2);
}

// Drawing twice with XOR restores every pixel, so a dragged image leaves no trail and needs no
// saved background.
void flash(platform::EgaScreen& screen, int x, int y, const ScreenImage& image) {
    screen.put(x, y, image, PutMode::Xor);
    screen.put(x, y, image, PutMode::Xor);
}

}  // namespace

// Runs the player's turn until something ends it. The inner loop polls keys and mouse together; a
// click on the bar is turned into its hot key, so actOnTurnKey serves both. A held button is
// handled at once by actOnHeldButton, which either ends the turn, restarts the polling, or leaves
// the press to be matched with the bar's buttons.
void EgaModule::humanBetInput() {
    for (;;) {
        // Both are cleared on every pass, or a press or key already dealt with would keep the
        // inner loop from polling.
        leftPresses = 0;
        keyText.clear();
        HeldAction held = HeldAction::None;
        while (keyText.empty() && leftPresses == 0) {
            keyText = inkey();
            support::mousePresses(machine, leftPresses, rightPresses);
            support::mouseButtons(machine, leftHeld, rightHeld);
            promptIfIdle();
            if (leftHeld != 0) {
                held = actOnHeldButton();
                if (held != HeldAction::None) break;
            }
            if (leftPresses > 0) {
                readMousePosition();
                if (okBox.contains(mouseX, mouseY)) keyText = "o";
                if (quitButton.contains(mouseX, mouseY)) keyText = "q";
                if (moneyButton.contains(mouseX, mouseY)) keyText = "$";
                if (zadiButton.contains(mouseX, mouseY)) keyText = "c";
            }
        }
        if (held == HeldAction::TurnOver) return;
        if (held == HeldAction::Restart) continue;
        if (actOnTurnKey()) return;
    }
}

// Reminds the player aloud of the amount to call. Setting promptTime again afterwards spaces out
// the repeats; they stop once a held left button sets promptDone.
void EgaModule::promptIfIdle() {
    if (promptDone != 0 || speechOn != 1) return;
    auto now = static_cast<std::int32_t>(timer());
    if (!idlePromptDue(now, promptTime)) return;
    moneyAmount = static_cast<float>(toCall);
    moneyText();
    support::mouseHide(machine);
    sayAsDealer(moneyString + " to you " + block.seatName[0]);
    support::mouseShow(machine);
    promptTime = static_cast<std::int32_t>(timer());
}

EgaModule::HeldAction EgaModule::actOnHeldButton() {
    promptDone = 1;
    readMousePosition();
    if (potPlace.contains(mouseX, mouseY)) {
        showPotSign(true);
        return HeldAction::Restart;
    }
    if (layout.holeCardPlace.contains(mouseX, mouseY)) {
        showHiddenCards();
        return HeldAction::Restart;
    }
    // A negative kind means that no chip of the rack is under the pointer.
    int kind = rackChipAt(mouseX, mouseY, chipsGone, block.tableLimit);
    if (kind >= 0) return chipBetEntry(kind) ? HeldAction::TurnOver : HeldAction::Restart;
    // Folding needs a bet to face and nothing put in yet: once a chip is down, dragging the cards
    // does nothing.
    if (openingMode == 0 && betAmount == 0 && layout.foldDragStart.contains(mouseX, mouseY))
        return dragToFold() ? HeldAction::TurnOver : HeldAction::Restart;
    return HeldAction::None;
}

// Only "O" can end the turn here, and when a bet is faced only once the call is covered. "Q" and
// Escape leave the hand through leaveHand, which does not return.
bool EgaModule::actOnTurnKey() {
    // Extended keys by their scan code, before upper-casing could turn one into F5..F10.
    if (paceOrSoundKey()) return false;
    support::upperCase(keyText);
    if (keyText == "O") {
        // With 20 to call and 15 put in, 5 is reported as owed and the turn goes on. An opening
        // turn may end with any amount, none included, which makes it a check.
        if (openingMode == 0 && static_cast<float>(toCall) > betAmount &&
            block.seatFolded[0] == 0) {
            moneyAmount = static_cast<float>(toCall) - betAmount;
            moneyText();
            if (speechOn == 1) {
                sayAsDealer("You are " + moneyString + " light");
            } else {
                lineText = "You still owe " + moneyString;
                warningMessage(rules.shortfallTone);
                lineText.clear();
            }
            return false;
        }
        support::mouseHide(machine);
        return true;
    }
    if (keyText == "C") {
        if (block.practiceMode == 1 && betAmount == 0) {
            zadiAdvice();
            // The advice is only shown: the player has still put nothing in.
            betAmount = 0;
        } else if (rules.refusedAdviceBeeps) {
            tone(100, 1);
        }
        return false;
    }
    if (keyText == "Q" || keyText == "\x1b") {
        support::mouseHide(machine);
        screen.clear();
        leaveHand(static_cast<std::int16_t>(EgaReturnCode::GameMenu), "quilega");
    }
    if (keyText == "$") {
        moneyDisplay();
        return false;
    }
    readMousePosition();
    return false;
}

// Handles a button held on rack place `kind`: either the marker, or a chip to drag. True ends the
// turn; a refused chip changes no money and returns false.
bool EgaModule::chipBetEntry(int kind) {
    // Nobody can open on credit.
    if (chipsGone == 4 && openingMode == 1) return true;
    block.maxBet = actionLimit(static_cast<float>(toCall), block.tableLimit, potAtTurnStart);
    support::mouseHide(machine);
    if (kind == 0 && chipsGone == 4) {
        if (rules.markerKeepsARaise && betAmount > static_cast<float>(toCall)) return true;
        // Only the rest of the call is charged: with 30 to call and 10 in, 20 more is taken, even
        // if that puts the player's money below zero. With 40 already in, the difference is
        // negative and 10 goes back to the player.
        block.seatMoney[0] -= static_cast<float>(toCall) - betAmount;
        betAmount = static_cast<float>(toCall);
        colour(11);
        sayAsDealer("Calling on your marker");
        waitUnits = 18;
        pacedWait();
        return true;
    }
    if (!chipOnOffer(kind, chipsGone)) {
        support::mouseShow(machine);
        return false;
    }
    float value = chipValue(kind, block.ante, block.smallBet, block.bigBet);
    if (betAmount + value > block.maxBet) {
        if (kind <= 1 || block.soundOff == 0) tone(100, 0.3);
        support::mouseShow(machine);
        return false;
    }

    const RackSpot& spot = rackSpots[static_cast<std::size_t>(kind)];
    // The chip's picture is taken before its place is painted over. The circle comes first because
    // the paint needs its edge of colour 8 to stop at; a chip is then drawn there again, so the
    // rack looks stocked during the drag.
    ScreenImage lifted = capture(screen, spot.lifted);
    screen.circle(spot.chipX + 2, spot.chipY + 2, 18, 8);
    screen.paint(spot.chipX + 2, spot.chipY + 2, 8, 8);
    spotX = static_cast<std::int16_t>(spot.chipX);
    spotY = static_cast<std::int16_t>(spot.chipY);
    chipKind = static_cast<std::int16_t>(kind);
    drawChip();
    for (;;) {
        readMousePosition();
        support::mouseButtons(machine, leftHeld, rightHeld);
        // The position is read before the button, so on release mouseX and mouseY still hold the
        // place of the drop.
        if (leftHeld == 0) break;
        if (chipDragArea.contains(mouseX, mouseY)) flash(screen, mouseX - 20, mouseY - 20, lifted);
    }
    // Only the lower left corner, x up to 100 and y from 240, takes a chip back without a bet; a
    // drop elsewhere counts as put in.
    if (mouseX > 100 || mouseY < 240) {
        reseedFromTimer();
        // The five-big chip lands as five chips.
        int chips = kind == 3 ? 5 : 1;
        for (int i = 0; i < chips; ++i) {
            spotX = static_cast<std::int16_t>(280 + machine.random().random(50));
            spotY = static_cast<std::int16_t>(130 + machine.random().random(40));
            chipKind = static_cast<std::int16_t>(kind);
            drawChip();
            if (block.soundOff != 1) tone(1000, 0.1);
            if (i > 0) support::waitTicks(machine, 1);
        }
        // Booked once for the whole chip, outside the loop, so five chips drawn for the five-big
        // one still count as one value.
        betAmount += value;
        shownPot += value;
        block.seatMoney[0] -= value;
    }
    return showBetAmount();
}

bool EgaModule::showBetAmount() {
    const int row = remarkPlaces[0][0], column = remarkPlaces[0][1];
    // Sixteen blanks go first, since a shorter text would leave the end of the previous one
    // standing.
    printAt(row, column, std::string(16, ' '));
    ChipLabel label = chipLabel(openingMode == 1, betAmount, static_cast<float>(toCall));
    moneyAmount = label.amount;
    moneyText();
    colour(2);
    printAt(row, column, std::string(label.word) + moneyString);
    lineText.clear();
    sayLine();

    int gone =
        rackChipsGone(block.seatMoney[0], block.ante, block.smallBet, block.bigBet, chipsGone);
    // Level 1 blacks out rack spot 3, level 2 spot 2, and so on down to spot 0 at level 4. Levels
    // already black are simply filled again.
    for (int level = 1; level <= gone; ++level) {
        const Area& a = rackSpots[static_cast<std::size_t>(4 - level)].blackOut;
        screen.fillBox(a.x1, a.y1, a.x2, a.y2, 0);
    }
    chipsGone = static_cast<std::int16_t>(gone);
    // With the whole rack gone the marker appears. An opening turn ends here, as opening on credit
    // is not allowed; facing a bet, the turn goes on so that the marker can be clicked to call.
    if (chipsGone == 4) {
        nameText = "mkr";
        loadPicture();
        putPicture(markerX, markerY);
        if (openingMode == 1) return true;
    }
    support::mouseShow(machine);
    return false;
}

// Lets the player drag the cards away to fold; true when they were let go left of x 125. The area
// is captured before it is blacked out, so that a drag given up can put it back unchanged.
bool EgaModule::dragToFold() {
    support::mouseHide(machine);
    const Area& playerCards = layout.playerCards;
    ScreenImage cards = capture(screen, playerCards);
    screen.fillBox(playerCards.x1, playerCards.y1, playerCards.x2, playerCards.y2, 0);
    auto back = ScreenImage::decode(backBuffer);
    for (;;) {
        readMousePosition();
        support::mouseButtons(machine, leftHeld, rightHeld);
        if (leftHeld == 0) break;
        // If the card back cannot be decoded the drag still works, only with nothing drawn at the
        // pointer.
        if (back && cardDragArea.contains(mouseX, mouseY))
            flash(screen, mouseX - 15, mouseY - 32, *back);
    }
    if (mouseX < 125) {
        showFold();
        betAmount = 0;
        return true;
    }
    screen.put(playerCards.x1, playerCards.y1, cards, PutMode::Copy);
    support::mouseShow(machine);
    return false;
}

// The face stays up just as long as the button is held. The back is drawn afterwards even when no
// face could be decoded, so the place always ends covered.
void EgaModule::showHiddenCards() {
    support::mouseHide(machine);
    if (auto face = ScreenImage::decode(holeCardFace))
        screen.put(layout.holeCardX, layout.holeCardY, *face, PutMode::Copy);
    waitForLeftRelease();
    putBack(layout.holeCardX, layout.holeCardY);
    support::mouseShow(machine);
}

// Shows the pot as the player has seen it grow, chips of this turn included. With `fromBar` the
// sign lasts while the button is held and the screen under it is put back; otherwise it is drawn
// and left standing, with no wait.
void EgaModule::showPotSign(bool fromBar) {
    ScreenImage under;
    if (fromBar) {
        support::mouseHide(machine);
        under = capture(screen, potSign);
        screen.fillBox(potSign.x1, potSign.y1, potSign.x2, potSign.y2, 8);
        // OR turns the black table under the box into its grey, a dark band below the sign
        // like a shadow; AND would leave the black table black and show none.
        screen.put(potSign.x1, potSign.y1, under, PutMode::Or);
    }
    screen.fillBox(245, 108, 360, 130, 0);
    screen.box(245, 108, 360, 130, 2);
    moneyAmount = shownPot;
    moneyText();
    colour(10);
    // Centres the amount near column 39: four characters start at 37. Halves round to the even
    // column by default, so five characters (36.5) and seven (35.5) both start at 36.
    auto column = static_cast<int>(std::nearbyint(39.0 - moneyString.size() / 2.0));
    printAt(9, column, moneyString);
    if (speechOn == 1) sayAsDealer(moneyString + " in the pot");
    if (!fromBar) return;
    waitForLeftRelease();
    screen.put(potSign.x1, potSign.y1, under, PutMode::Copy);
    support::mouseShow(machine);
}

// Reads the button at least once before testing it, so a stale leftHeld cannot end the wait early.
void EgaModule::waitForLeftRelease() {
    do {
        support::mouseButtons(machine, leftHeld, rightHeld);
    } while (leftHeld != 0);
}

}  // namespace ega::stud
