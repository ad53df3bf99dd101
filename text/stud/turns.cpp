// The parts of a betting turn the five-card modules share: the player's turns through the action
// menu, the booking of an opening action with the check-around, the caps after a facing
// decision, and the words at the seats.
#include <algorithm>
#include <cmath>

#include "support/system.h"
#include "text/stud/module.h"

namespace text::stud {
namespace {

constexpr char Shade = static_cast<char>(176);
// The largest value a 16-bit humanTopBet can hold; a bet is cut to it before the narrowing cast.
constexpr std::int16_t HumanTopBetMost = 32767;

}  // namespace

// Fills two independent parts, words at the seat and a line for the message area, and either may
// stay empty. Draws without a matching test give no remark at all.
FoldRemark foldRemark(int r, int raiseCount, int foldedCount, int bettorShowing,
                      std::int32_t toCall, int bigBet, int openerShowing,
                      const std::string& bettorName, const FoldRemarkTexts& texts) {
    FoldRemark remark;
    if (r == 0) remark.seatText = " Beats me! ";
    if (r == 1 && raiseCount > 1 && foldedCount < 2) remark.message = texts.afterRaises;
    if (r == 3 && raiseCount > 0 && bettorShowing < 100)
        remark.message = "What are you so proud of, " + bettorName + "?";
    // Comes after the "proud" line for the same draw, so a costly call replaces it. With a limit
    // of 5 big bets of 10, toCall must exceed 50.
    if (r == 3 && toCall > texts.tooRichBigBets * bigBet) remark.message = texts.tooRich;
    if (r == 5 && openerShowing < 100) remark.seatText = " I'm gone! ";
    if (r == 5 && openerShowing > 100) remark.seatText = texts.strongOpener;
    if (r == 6 && openerShowing > 100) remark.seatText = " Can't stay! ";
    return remark;
}

// Overwrites the remark area with sixteen felt characters, enough to wipe a label before the next
// one is printed.
void TextModule::feltAtSeat(int seat) {
    const CardPlace place = RemarkPlaces[static_cast<std::size_t>(seat)];
    printText = std::string(16, Shade);
    printRow = place.row;
    printCol = place.column;
    printFg = block.tableFg;
    printBg = block.tableBg;
    printAt();
}

// The column argument is an offset from the seat's remark place. The colours and the row stay set
// afterwards, and printAmountAtSeat() relies on the colours.
void TextModule::printAtSeat(int seat, const std::string& text, std::int16_t column) {
    const CardPlace place = RemarkPlaces[static_cast<std::size_t>(seat)];
    printText = text;
    printRow = place.row;
    printCol = static_cast<std::int16_t>(place.column + column);
    printFg = static_cast<std::int16_t>(block.menuFg + 8);
    printBg = block.tableBg;
    printAt();
}

void TextModule::printAmountAtSeat(int seat, const std::string& label, float amount) {
    printAtSeat(seat, label);
    moneyAmount = amount;
    moneyText();
    printRow = RemarkPlaces[static_cast<std::size_t>(seat)].row;
    // The five-character labels fill columns 0 to 4, so an offset of 6 leaves one column between
    // label and amount.
    printCol = static_cast<std::int16_t>(RemarkPlaces[static_cast<std::size_t>(seat)].column + 6);
    printAt();
}

// Both branches settle only what is to be bet, in betAmount; the money moves in applyOpening().
TextModule::Step TextModule::openingTurn() {
    if (actingSeat == main::HumanSeat)
        humanOpeningTurn();
    else
        computerOpeningTurn();
    return applyOpening();
}

void TextModule::showTurnPrompt() {
    if (block.tutorialMode != 1) {
        noWaitOnce = 1;
        messageLine();
    } else {
        messageLine();
        messageLine("");
    }
}

// Loops until the player has settled on a check or a valid bet. A refused bet or a cancelled
// amount box comes back to the menu with nothing booked.
void TextModule::humanOpeningTurn() {
    for (;;) {
        // Drops keys typed ahead, which could otherwise answer the menu before the player has seen
        // it.
        if (block.tutorialMode != 1) support::flushKeyboard(machine);
        messageText = openingPrompt();
        showTurnPrompt();
        menuItems[1] = " Bet... ";
        menuItems[2] = " Check  ";
        menuItems[3] = " Quit   ";
        menuCount = 3;
        menuAtTurn = 1;
        adviceKind = 1;
        actionMenu();
        menuAtTurn = 0;
        // In the tutorial menuChoice is not consulted, and betAmount stands as it is after the
        // menu.
        if (block.tutorialMode == 1) return;
        if (menuChoice == 3) leaveModule(TextReturnCode::GameMenu, "QUIL");
        if (menuChoice == 2) {
            betAmount = 0;
            return;
        }
        const float money = block.seatMoney[main::HumanSeat];
        if (money == 0) {
            messageText = std::string(rules.noMoneyToBet) + block.seatName[main::HumanSeat] + "!";
            waitMessage();
            continue;
        }
        // Negative money means the player is already on a marker, which may cover a call but not a
        // new bet.
        if (money < 0) {
            messageText = "You may only call on your marker, not bet!";
            waitMessage();
            continue;
        }
        amountVerb = "bet";
        amountMaximum = std::min(block.pot, block.tableLimit);
        selectAmountBox();
        // Key 27 is Escape: the player backs out of the amount and chooses again.
        if (amountBoxKey == 27) continue;
        if (betAmount > block.humanTopBet)
            block.humanTopBet = static_cast<std::int16_t>(
                std::min<float>(betAmount, static_cast<float>(HumanTopBetMost)));
        return;
    }
}

// Settles betAmount as the total to put in, call and raise together, with raiseBy holding the
// raise alone. As in the opening turn, a refused raise returns to the menu.
void TextModule::humanFacingBet() {
    for (;;) {
        if (block.tutorialMode != 1) support::flushKeyboard(machine);
        menuItems[1] = " Call     ";
        menuItems[2] = " Raise... ";
        menuItems[3] = " Fold     ";
        menuItems[4] = " Quit     ";
        menuCount = 4;
        menuAtTurn = 1;
        adviceKind = 2;
        actionMenu();
        menuAtTurn = 0;
        if (block.tutorialMode == 1) {
            // Splits the raise out of the total: 30 put in against a call of 10 is a raise of 20.
            if (betAmount > static_cast<float>(toCall))
                raiseBy = static_cast<std::int32_t>(
                    std::nearbyint(betAmount - static_cast<float>(toCall)));
            return;
        }
        if (menuChoice == 4) leaveModule(TextReturnCode::GameMenu, "QUIL");
        if (menuChoice == 1) {
            betAmount = static_cast<float>(toCall);
            return;
        }
        if (menuChoice == 3) {
            betAmount = 0;
            return;
        }
        const float money = block.seatMoney[main::HumanSeat];
        // Computer seats meet the same limit of three raises in finishFacingDecision().
        if (raiseCount == 3) {
            messageText = "Maximum of 3 raises, call or fold!";
            waitMessage();
            continue;
        }
        // A raise needs money left over after the call, so holding exactly the call is refused as
        // well.
        if (money <= static_cast<float>(toCall)) {
            messageText = money == static_cast<float>(toCall)
                              ? "You don't have enough money to call and raise too!"
                              : "You are broke and can only call on your marker!";
            waitMessage();
            continue;
        }
        amountVerb = "raise";
        // The smallest limit wins: with 100 in hand, 30 to call, a pot of 50 and a table limit of
        // 60, the choices are 70, 50 and 60, so the raise may reach 50.
        amountMaximum =
            std::min({static_cast<double>(money) - toCall, static_cast<double>(block.pot),
                      static_cast<double>(block.tableLimit)});
        selectAmountBox();
        if (amountBoxKey == 27) continue;
        // The box returns the raise alone, so the call is added back: a raise of 20 on a call of
        // 30 makes betAmount 50.
        raiseBy = static_cast<std::int32_t>(std::nearbyint(betAmount));
        betAmount = static_cast<float>(raiseBy + toCall);
        return;
    }
}

// Books the check or bet left in betAmount, then picks the next step. A bet leaves the seat's
// money and enters the pot and the seat's round stake by the same amount, except that the stake is
// rounded to a whole number.
TextModule::Step TextModule::applyOpening() {
    messageLine("");
    const auto me = static_cast<std::size_t>(actingSeat);
    if (betAmount > 0) {
        noteOpeningBet();
        betMade = 1;
        block.seatMoney[me] -= betAmount;
        block.pot += betAmount;
        roundStake[me] += static_cast<std::int32_t>(std::nearbyint(betAmount));
        betSeat = actingSeat;
    }
    traceBooking();
    // Cleared so that endBettingRound() labels this action instead of closing the round.
    roundOver = 0;
    endBettingRound();
    showTablePot();
    if (nextSeat()) return Step::DealNextRound;
    if (betAmount > 0) return Step::FacingBetTurn;
    // After a check, lastBettor walks on to the next seat still in. With highSeat 1 and seat 2
    // folded, successive checks move it to 3, 4, 0 and back to 1, where everyone has checked. At
    // least one seat must be unfolded or the loop would not end.
    do
        lastBettor = static_cast<std::int16_t>((lastBettor + 1) % main::SeatCount);
    while (block.seatFolded[static_cast<std::size_t>(lastBettor)] != 0);
    if (lastBettor == highSeat && betMade == 0) return checkedAround();
    return Step::OpeningTurn;
}

// The parameters are named after the draw that speaks them; draws 0, 2 and 3 stay silent.
void TextModule::checkAroundRemark(const std::string& one, const std::string& four) {
    chance.reseed();
    remarkDraw = static_cast<std::int16_t>(chance.random(5));
    if (remarkDraw == 1) messageLine(one);
    if (remarkDraw == 4) messageLine(four);
}

void TextModule::betAfterChecksRemark(const std::string& three, const std::string& two) {
    // Only for a bet made after the opener has checked: nothing is owed yet and the actor is not
    // the opener.
    if (betAmount > 0 && toCall == 0 && actingSeat != highSeat) {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(8));
        const std::string& opener = block.seatName[static_cast<std::size_t>(highSeat)];
        if (remarkDraw == 3) messageLine(three + opener + "!");
        if (remarkDraw == 2) messageLine(two + opener + "!");
    }
}

// Brings the judgement's amount within the rules, step by step: table limit, the seat's money, the
// pot, at least the call, and the raise limit. The order counts, because the pot cap can push the
// amount below the call and the next step lifts it back: a bet of 50 with a pot of 25 and a call
// of 30 becomes 25, then 30.
void TextModule::finishFacingDecision() {
    const auto me = static_cast<std::size_t>(actingSeat);
    const auto call = static_cast<float>(toCall);
    betAmount = std::min(betAmount, call + block.tableLimit);
    // Outside the tutorial the human seat gets only the table-limit cap.
    if (actingSeat == main::HumanSeat && block.tutorialMode != 1) return;
    const float money = block.seatMoney[me];
    // With 40 in hand and 30 to call, a bet of 60 shrinks to 40. With 20 in hand it becomes the
    // call of 30, more than the seat holds, and goes on a marker.
    if (betAmount > 0 && money < betAmount) {
        betAmount = money > call ? money : call;
        if (money < betAmount) messageLine("Calling on my marker!");
    }
    betAmount = std::min(betAmount, block.pot);
    // Something put in is at least the call: less would lower what the later seats owe.
    if (betAmount > 0 && betAmount < call) betAmount = call;
    // Anything above the call is a raise; once three have been made, the amount falls back to a
    // plain call.
    if (betAmount > call) {
        if (raiseCount < 3)
            raiseBy = static_cast<std::int32_t>(std::nearbyint(betAmount - call));
        else
            betAmount = call;
    }
    if (actingSeat == main::HumanSeat) return;
    if (raiseBy > 0) {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(15));
        std::string remark = raiseRemark(remarkDraw);
        // An empty remark leaves messageText alone, so words already waiting there are still
        // printed.
        if (!remark.empty()) messageText = std::move(remark);
        if (!messageText.empty()) messageLine();
    }
}

// "Check along" is for a seat following the opener's check with nothing to call.
void TextModule::labelOpeningAction() {
    if (betAmount > 0)
        printAmountAtSeat(actingSeat, " Bet ", betAmount);
    else
        printAtSeat(actingSeat, actingSeat != highSeat && toCall == 0 ? "  Check along!  "
                                                                      : "     Check      ");
    waitFor(8);
}

void TextModule::endRoundNamingOpener() {
    lastAmount = static_cast<std::int32_t>(std::nearbyint(betAmount));
    if (roundOver == 1) {
        clearSeatRemarks();
        roundOver = 0;
        return;
    }
    // The opener is named only on its own turn, without a raise, and only if it is a computer
    // seat. The name is shown in swapped menu colours, held for a while, then wiped with felt,
    // since the action label printed next may be shorter.
    if (actingSeat == highSeat && raiseBy == 0 && highSeat != main::HumanSeat) {
        const CardPlace place = RemarkPlaces[static_cast<std::size_t>(actingSeat)];
        printText = " " + block.seatName[static_cast<std::size_t>(actingSeat)] + " Bets ";
        printRow = place.row;
        printCol = place.column;
        printFg = block.menuBg;
        printBg = block.menuFg;
        printAt();
        waitFor(32);
        feltAtSeat(actingSeat);
    }
    labelOpeningAction();
}

// A betAmount of 0 is a fold here and anything else counts as a call, so the label shows toCall,
// not betAmount.
void TextModule::announceFoldOrCall() {
    feltAtSeat(actingSeat);
    waitFor(8);
    if (betAmount == 0) {
        // The human folds without a remark. For the others the remark is chosen before the seat is
        // marked as folded.
        if (actingSeat != main::HumanSeat) {
            messageText.clear();
            chance.reseed();
            remarkDraw = static_cast<std::int16_t>(chance.random(10));
            const FoldRemark remark =
                foldRemark(remarkDraw, raiseCount, block.foldedCount,
                           showingValue[static_cast<std::size_t>(lastBettor)], toCall, block.bigBet,
                           showingValue[static_cast<std::size_t>(highSeat)],
                           block.seatName[static_cast<std::size_t>(lastBettor)], rules.foldTexts);
            if (!remark.seatText.empty()) {
                printAtSeat(actingSeat, remark.seatText);
                waitFor(18);
            }
            messageLine(remark.message);
        }
        // Wipes the fold remark before the seat's cards are cleared.
        feltAtSeat(actingSeat);
        block.seatFolded[static_cast<std::size_t>(actingSeat)] = 1;
        clearSeatCards(actingSeat);
    } else {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(3));
        printAmountAtSeat(actingSeat, remarkDraw == 1 ? " See " : " Call",
                          static_cast<float>(toCall));
    }
    // The pause is doubled in the last betting round.
    waitFor(lastBettingRound() ? 18 : 9);
    messageLine("");
}

}  // namespace text::stud
