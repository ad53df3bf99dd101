// The end of a hand in every game module: the win by folding, the payment or split of the pot,
// and the end-of-hand bar that chains out of the module.
#include <cctype>
#include <string>
#include <vector>

#include "ega/stud/module.h"
#include "support/system.h"

namespace ega::stud {

using ega::main::EgaReturnCode;

namespace {

std::int16_t returnCodeOf(EgaReturnCode code) {
    return static_cast<std::int16_t>(code);
}

// The edges themselves are outside. The arguments run left, right, top, bottom, not corner by
// corner as in the screen calls.
bool strictlyInside(int x, int y, int left, int right, int top, int bottom) {
    return x > left && x < right && y > top && y < bottom;
}

// The key a left click on the bar stands for; "" off every button.
std::string barKeyForClick(int x, int y, bool showAllOffered) {
    if (strictlyInside(x, y, 110, 144, 288, 312)) return "o";
    // The lower buttons take y 328 to 342. The strips between them answer nothing: a click at (40,
    // 335) falls between "q" and "$" and gives "".
    if (y <= 327 || y >= 343) return "";
    if (x > 0 && x < 39) return "q";
    if (x > 41 && x < 65) return "$";
    if (x > 67 && x < 105) return "d";
    if (showAllOffered && x > 107 && x < 144) return "s";
    return "";
}

}  // namespace

FoldWinFacts EgaModule::foldWinFacts() const {
    FoldWinFacts facts;
    facts.winnerSeat = winnerByFold;
    facts.lastFolder = actingSeat;
    facts.playerValue = seatValue[0];
    facts.toCall = toCall;
    facts.bigBet = block.bigBet;
    facts.bestShowing = bestShowing;
    facts.speechOn = speechOn == 1;
    return facts;
}

// Recounts the folded seats from zero on each call and does nothing further unless exactly one
// seat is left in.
void EgaModule::checkWinByFold() {
    block.foldedCount = 0;
    winnerByFold = -1;
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s) {
        // A seat that is out counts as folded, so it can't be picked as the winner below.
        if (block.seatOut[s] == 1) block.seatFolded[s] = 1;
        if (block.seatFolded[s] == 1) ++block.foldedCount;
    }
    // Also leaves when every seat is folded, with winnerByFold still -1. Past this point it is
    // used as an index.
    if (block.foldedCount != ega::main::SeatCount - 1) return;
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s)
        if (block.seatFolded[s] == 0) winnerByFold = static_cast<std::int16_t>(s);
    // Marks left by an earlier search mean nobody shares this pot, in the replay either.
    ties.tieOpen = 0;
    ties.tieFlag.fill(0);

    int r = talkDraw(rules.foldWinReseed, 10);
    lineText.clear();
    SeatRemark remark = foldWinRemarkFor(r);
    remarkFromSeat(remark.seat, remark.line);

    // awardPot sets block.pot to 0, so the amount is kept here, and stoleBigPot must also look at
    // the pot before that call.
    shownPot = block.pot;
    // awardPot pays block.winnerSeat and never reads winnerByFold.
    block.winnerSeat = winnerByFold;
    if (stoleBigPot(winnerByFold, block.pot, seatValue[0])) block.humanBluffed = 1;
    if (speechOn == 1 || rules.foldWinnerColour != 0 || rules.foldWinnerAlwaysSaid) {
        if (rules.foldWinnerColour != 0) colour(rules.foldWinnerColour);
        sayAsDealer(block.seatName[static_cast<std::size_t>(winnerByFold)] + " wins");
    }
    awardPot();
}

// Pays by one of two routes, chosen by tieOpen, and empties the pot on both. Without a tie,
// block.winnerSeat must already hold a real seat.
void EgaModule::awardPot() {
    if (ties.tieOpen == 1) {
        std::vector<std::string> names;
        for (std::size_t s = 0; s < ega::main::SeatCount; ++s)
            if (ties.tieFlag[s] == 1) names.push_back(block.seatName[s]);
        block.seatMoney = splitPot(block.seatMoney, block.pot, ties.tieFlag);
        block.pot = 0;
        ties.tieOpen = 0;
        colour(11);
        sayAsDealer(splitPotLine(names));
    } else {
        block.seatMoney[static_cast<std::size_t>(block.winnerSeat)] += block.pot;
        block.pot = 0;
    }

    if (rules.deckPileAfterAward) {
        nameText = block.deckColour == 0 ? "rs" : "bs";
        loadPicture();
        // Each copy goes one step less in both coordinates and is drawn over the one before, so
        // the order shapes the pile.
        putPicture(99, 19);
        putPicture(98, 18);
        putPicture(97, 17);
    }

    // The first pass shows the pot sign briefly, then sets showAllReplay and runs the showdown
    // again. A pass that finds the flag set leaves the hand instead.
    if (block.tutorialMode == 1) {
        if (showAllReplay == 1) {
            waitUnits = 72;
            pacedWait();
            leaveHand(static_cast<std::int16_t>(rules.observedCode), "jovaega.ovl");
        }
        platform::ScreenImage underSign = screen.capture(245, 108, 360, 140);
        showPotSign(false);
        waitUnits = 72;
        pacedWait();
        screen.put(245, 108, underSign);
        showAllReplay = 1;
        showdown();
    }
    endOfHandBar();
}

void EgaModule::endOfHandBar() {
    nameText = "m2";
    loadPicture();
    putPicture(0, 325);
    // Covers the place of the "s" button, since S is refused below outside practice mode.
    if (block.practiceMode == 0) screen.fillBox(107, 325, 148, 345, 0);
    colour(7);
    printAt(22, 16, "OK");
    // Same rectangle as the "o" test in barKeyForClick; move both together.
    screen.box(110, 288, 144, 312, 3);
    flushKeyboard();
    support::mousePresses(machine, leftPresses, rightPresses);
    support::mouseShow(machine);

    for (;;) {
        keyText = inkey();
        support::mousePresses(machine, leftPresses, rightPresses);
        support::mouseButtons(machine, leftHeld, rightHeld);
        if (keyText.empty() && leftPresses == 0) continue;
        // A click replaces any key read in the same pass, even when it hits no button.
        if (leftPresses > 0) {
            readMousePosition();
            if (leftHeld != 0 && strictlyInside(mouseX, mouseY, 265, 355, 115, 200)) {
                showPotSign(true);
                continue;
            }
            keyText = barKeyForClick(mouseX, mouseY, !replayShown);
        }

        // Two characters led by a null are an extended key, never a bar command.
        if (keyText.size() == 2 && keyText[0] == '\0') {
            if (!paceOrSoundKey()) readMousePosition();
            continue;
        }

        // An empty keyText becomes '\0', which matches no command. The cast keeps toupper defined
        // for characters above 127.
        char key = keyText.size() == 1
                       ? static_cast<char>(std::toupper(static_cast<unsigned char>(keyText[0])))
                       : '\0';
        if (key == '\x1b' || key == 'Q') {
            support::mouseHide(machine);
            screen.clear();
            leaveHand(returnCodeOf(EgaReturnCode::GameMenu), "quilega");
        }
        if (key == 'O' || key == 'D') {
            support::mouseHide(machine);
            screen.clear();
            // Set before leaveHand, because D otherwise leaves exactly as O does.
            if (key == 'D') block.changeDecks = 1;
            leaveHand(returnCodeOf(EgaReturnCode::NextHand), "quilega");
        }
        if (key == 'S' && block.practiceMode == 1 && !replayShown) {
            support::mouseHide(machine);
            // Set before the showdown so that S, typed or clicked, is refused once the replay has
            // been asked for.
            replayShown = true;
            showAllReplay = 1;
            showdown();
        }
        if (key == '$') {
            moneyDisplay();
            continue;
        }
        readMousePosition();
    }
}

}  // namespace ega::stud
