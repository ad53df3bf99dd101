// The five-card stud betting round: the player's turns through the action menu, the computer's
// turns through their judgement, the bookings of a check or an opening bet, and the words at the
// seats and on the message line.
#include <algorithm>
#include <cmath>
#include <span>

#include "support/system.h"
#include "text/stud/stud.h"

namespace text::stud {
namespace {

constexpr char Shade = static_cast<char>(176);
constexpr std::int16_t HumanTopBetMost = 32767;

ega::stud::PlayingStyle styleOf(std::int16_t code) {
    return static_cast<ega::stud::PlayingStyle>(code);
}

}  // namespace

FoldRemark foldRemark(int r, int raiseCount, int foldedCount, int bettorShowing,
                      std::int32_t toCall, int bigBet, int openerShowing,
                      const std::string& bettorName) {
    FoldRemark remark;
    if (r == 0) remark.seatText = " Beats me! ";
    if (r == 1 && raiseCount > 1 && foldedCount < 2) remark.message = "Let me out of this mess!";
    if (r == 3 && raiseCount > 0 && bettorShowing < 100)
        remark.message = "What are you so proud of, " + bettorName + "?";
    if (r == 3 && toCall > 2 * bigBet) remark.message = "Too rich for my blood!";
    if (r == 5 && openerShowing < 100) remark.seatText = " I'm gone! ";
    if (r == 5 && openerShowing > 100) remark.seatText = "I'm out of here!";
    if (r == 6 && openerShowing > 100) remark.seatText = " Can't stay! ";
    return remark;
}

void Stud::feltAtSeat(int seat) {
    const CardPlace place = RemarkPlaces[static_cast<std::size_t>(seat)];
    printText = std::string(16, Shade);
    printRow = place.row;
    printCol = place.column;
    printFg = block.tableFg;
    printBg = block.tableBg;
    printAt();
}

void Stud::printAtSeat(int seat, const std::string& text, std::int16_t column) {
    const CardPlace place = RemarkPlaces[static_cast<std::size_t>(seat)];
    printText = text;
    printRow = place.row;
    printCol = static_cast<std::int16_t>(place.column + column);
    printFg = static_cast<std::int16_t>(block.menuFg + 8);
    printBg = block.tableBg;
    printAt();
}

TextModule::Step Stud::openingTurn() {
    if (actingSeat == main::HumanSeat)
        humanOpeningTurn();
    else
        computerOpeningTurn();
    return applyOpening();
}

void Stud::humanOpeningTurn() {
    for (;;) {
        if (block.tutorialMode != 1) support::flushKeyboard(machine);
        const std::string& name = showingName[main::HumanSeat];
        messageText = std::string(20, ' ') + "Your " + name +
                      (name.ends_with("'s") ? " Bet, " : " Bets, ") +
                      block.seatName[main::HumanSeat];
        if (block.tutorialMode != 1) {
            noWaitOnce = 1;
            messageLine();
        } else {
            messageLine();
            messageLine("");
        }
        menuItems[1] = " Bet... ";
        menuItems[2] = " Check  ";
        menuItems[3] = " Quit   ";
        menuCount = 3;
        menuAtTurn = 1;
        adviceKind = 1;
        actionMenu();
        menuAtTurn = 0;
        if (block.tutorialMode == 1) return;
        if (menuChoice == 3) leaveModule(TextReturnCode::GameMenu, "QUIL");
        if (menuChoice == 2) {
            betAmount = 0;
            return;
        }
        const float money = block.seatMoney[main::HumanSeat];
        if (money == 0) {
            messageText =
                "You don't have any money to bet, " + block.seatName[main::HumanSeat] + "!";
            waitMessage();
            continue;
        }
        if (money < 0) {
            messageText = "You may only call on your marker, not bet!";
            waitMessage();
            continue;
        }
        amountVerb = "bet";
        amountMaximum = std::min(block.pot, block.tableLimit);
        selectAmountBox();
        if (amountBoxKey == 27) continue;
        if (betAmount > block.humanTopBet)
            block.humanTopBet = static_cast<std::int16_t>(
                std::min<float>(betAmount, static_cast<float>(HumanTopBetMost)));
        return;
    }
}

void Stud::computerOpeningTurn() {
    const auto me = static_cast<std::size_t>(actingSeat);
    if (cardRound == 4) {
        bestOther = 0;
        for (std::size_t s = 0; s < main::SeatCount; ++s) {
            if (s == me || block.seatFolded[s] != 0) continue;
            evaluateShowing(*this, static_cast<int>(s), std::span(seatCards[s]).subspan(1, 4));
            bestOther = std::max(bestOther, showingValue[s]);
        }
    }
    evaluateShowing(*this, actingSeat,
                    std::span(seatCards[me]).subspan(1, static_cast<std::size_t>(cardRound)));
    ownShowing = showingValue[me];
    ownShowStraight = straightDraw;
    ownShowFlush = flushDraw;
    evaluateCurrentHand(*this, actingSeat, seatCards[me], cardRound, block.seatFolded[me] != 0);
    ownValue = showingValue[me];
    ownStraight = straightDraw;
    ownFlush = flushDraw;
    openingDecision();
    capBet();
    if (actingSeat == main::HumanSeat) return;
    if (betAmount > 0 && toCall == 0 && actingSeat != highSeat) {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(8));
        const std::string& opener = block.seatName[static_cast<std::size_t>(highSeat)];
        if (remarkDraw == 3) messageLine("Get your checks at the bank, " + opener + "!");
        if (remarkDraw == 2) messageLine("I'll bet your hand for you, " + opener + "!");
    }
}

TextModule::Step Stud::applyOpening() {
    messageLine("");
    const auto me = static_cast<std::size_t>(actingSeat);
    if (betAmount > 0) {
        betMade = 1;
        block.seatMoney[me] -= betAmount;
        block.pot += betAmount;
        roundStake[me] += static_cast<std::int32_t>(std::nearbyint(betAmount));
        betSeat = actingSeat;
    }
    traceBooking();
    roundOver = 0;
    endBettingRound();
    showTablePot();
    if (nextSeat()) return Step::DealNextRound;
    if (betAmount > 0) return Step::FacingBetTurn;
    do
        lastBettor = static_cast<std::int16_t>((lastBettor + 1) % main::SeatCount);
    while (block.seatFolded[static_cast<std::size_t>(lastBettor)] != 0);
    if (lastBettor == highSeat && betMade == 0) {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(5));
        if (remarkDraw == 1) messageLine("Who's afraid of who?");
        if (remarkDraw == 4) messageLine("Bunch of chickens!");
        ++cardRound;
        return Step::DealNextRound;
    }
    return Step::OpeningTurn;
}

TextModule::Step Stud::facingBetTurn() {
    toCall = std::max<std::int32_t>(roundStake[static_cast<std::size_t>(betSeat)] -
                                        roundStake[static_cast<std::size_t>(actingSeat)],
                                    0);
    if (actingSeat != main::HumanSeat) {
        computerFacingBet();
        return applyBet();
    }
    messageText = std::string(20, ' ') + "$" + std::to_string(toCall) + " to you, " +
                  block.seatName[main::HumanSeat] + ".";
    if (block.tutorialMode != 1) {
        noWaitOnce = 1;
        messageLine();
    } else {
        messageLine();
        messageLine("");
    }
    humanFacingBet();
    return applyBet();
}

void Stud::humanFacingBet() {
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
        if (raiseCount == 3) {
            messageText = "Maximum of 3 raises, call or fold!";
            waitMessage();
            continue;
        }
        if (money <= static_cast<float>(toCall)) {
            messageText = money == static_cast<float>(toCall)
                              ? "You don't have enough money to call and raise too!"
                              : "You are broke and can only call on your marker!";
            waitMessage();
            continue;
        }
        amountVerb = "raise";
        amountMaximum =
            std::min({static_cast<double>(money) - toCall, static_cast<double>(block.pot),
                      static_cast<double>(block.tableLimit)});
        selectAmountBox();
        if (amountBoxKey == 27) continue;
        raiseBy = static_cast<std::int32_t>(std::nearbyint(betAmount));
        betAmount = static_cast<float>(raiseBy + toCall);
        return;
    }
}

void Stud::computerFacingBet() {
    const auto me = static_cast<std::size_t>(actingSeat);
    const auto bettor = static_cast<std::size_t>(lastBettor);
    if (actingSeat != main::HumanSeat && toCall > 5 * block.bigBet) {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(10));
        if (remarkDraw == 1) messageLine("Why so much?");
        if (remarkDraw == 2 && showingValue[bettor] < 100) messageLine("What are you so proud of?");
    }
    const auto round = static_cast<std::size_t>(cardRound);
    bestShowing = 0;
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        if (block.seatFolded[s] != 0) continue;
        evaluateShowing(*this, static_cast<int>(s), std::span(seatCards[s]).subspan(1, round));
        bestShowing = std::max(bestShowing, showingValue[s]);
    }
    othersStraight = straightDraw;
    othersFlush = flushDraw;
    evaluateShowing(*this, lastBettor, std::span(seatCards[bettor]).subspan(1, round));
    bettorShowing = showingValue[bettor];
    bettorCard2 = workValues[2];
    bettorCard3 = workValues[3];
    evaluateShowing(*this, actingSeat, std::span(seatCards[me]).subspan(1, round));
    ownShowing = showingValue[me];
    ownShowStraight = straightDraw;
    ownShowFlush = flushDraw;
    evaluateCurrentHand(*this, actingSeat, seatCards[me], cardRound, block.seatFolded[me] != 0);
    ownValue = showingValue[me];
    ownCard2 = workValues[1];
    ownCard3 = workValues[2];
    ownStraight = straightDraw;
    ownFlush = flushDraw;
    facingBetDecision();
    const auto call = static_cast<float>(toCall);
    betAmount = std::min(betAmount, call + block.tableLimit);
    if (actingSeat == main::HumanSeat && block.tutorialMode != 1) return;
    const float money = block.seatMoney[me];
    if (betAmount > 0 && money < betAmount) {
        betAmount = money > call ? money : call;
        if (money < betAmount) messageLine("Calling on my marker!");
    }
    betAmount = std::min(betAmount, block.pot);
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
        if (remarkDraw == 0) messageText = "I got you beat " + block.seatName[bettor] + "!";
        if (remarkDraw == 2 && bestShowing < 100 && cardRound > 2)
            messageText = "I think you are bluffing!";
        if (!messageText.empty()) messageLine();
    }
}

DecisionInputs Stud::decisionInputs() const {
    const auto me = static_cast<std::size_t>(actingSeat);
    DecisionInputs in;
    in.actingSeat = actingSeat;
    in.cardRound = cardRound;
    in.ownValue = ownValue;
    in.ownStraightFlag = ownStraight;
    in.ownFlushFlag = ownFlush;
    for (std::size_t i = 0; i < seatCards[me].size(); ++i)
        in.ownRanks[i] = seatCards[me][i].value;
    in.ownSecond = ownCard2;
    in.ownThird = ownCard3;
    in.ownShowing = ownShowing;
    in.showStraightFlag = ownShowStraight;
    in.showFlushFlag = ownShowFlush;
    in.bestShowing = bestShowing;
    in.bestOtherShowing = bestOther;
    in.tableStraightFlag = othersStraight;
    in.tableFlushFlag = othersFlush;
    in.bettorShowing = bettorShowing;
    in.bettorSecond = bettorCard2;
    in.bettorThird = bettorCard3;
    in.bettorName = block.seatName[static_cast<std::size_t>(lastBettor)];
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.openerSeat = highSeat;
    in.closingSeat = lastBettor;
    in.lastRaiser = lastRaiser;
    in.laidBack = layBackSeat;
    in.betAmount = betAmount;
    in.seatStyle = actingSeat == main::HumanSeat ? ega::stud::PlayingStyle::Tight
                                                 : styleOf(block.seatStyle[me]);
    in.seatMoney = block.seatMoney[me];
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.pot = block.pot;
    in.foldedCount = block.foldedCount;
    in.peekSeat = block.peekSeat;
    in.humanFolded = block.seatFolded[main::HumanSeat];
    return in;
}

void Stud::applyDecision(const Decision& decision) {
    betAmount = decision.betAmount;
    layBackSeat = decision.laidBack;
    if (decision.reason) adviceReason = *decision.reason;
}

void Stud::openingDecision() {
    const DecisionInputs in = decisionInputs();
    const JudgementDraws draws = ega::stud::drawJudgement(in.seatStyle, chance);
    remarkDraw = static_cast<std::int16_t>(draws.coin);
    applyDecision(ega::stud::openingDecision(in, draws));
}

void Stud::facingBetDecision() {
    const DecisionInputs in = decisionInputs();
    const JudgementDraws draws = ega::stud::drawJudgement(in.seatStyle, chance);
    remarkDraw = static_cast<std::int16_t>(draws.coin);
    applyDecision(text::stud::facingBetDecision(in, draws, block.ante, [&] {
        evaluateCurrentHand(*this, main::HumanSeat, seatCards[main::HumanSeat], cardRound, false);
        return showingValue[main::HumanSeat];
    }));
}

void Stud::endBettingRound() {
    lastAmount = static_cast<std::int32_t>(std::nearbyint(betAmount));
    if (roundOver == 1) {
        clearSeatRemarks();
        roundOver = 0;
        if (cardRound == 3)
            messageLine(remarkDraw < 5 ? "Last crank of the wheel" : "Last card");
        else if (cardRound == 1 || cardRound == 2)
            messageLine("Pot's right, cards coming");
        return;
    }
    if (betAmount > 0) {
        printAtSeat(actingSeat, " Bet ");
        moneyAmount = betAmount;
        moneyText();
        printRow = RemarkPlaces[static_cast<std::size_t>(actingSeat)].row;
        printCol = static_cast<std::int16_t>(
            RemarkPlaces[static_cast<std::size_t>(actingSeat)].column + 6);
        printAt();
    } else {
        printAtSeat(actingSeat, actingSeat != highSeat && toCall == 0 ? "  Check along!  "
                                                                      : "     Check      ");
    }
    waitFor(8);
}

void Stud::announceFoldOrCall() {
    feltAtSeat(actingSeat);
    waitFor(8);
    if (betAmount == 0) {
        if (actingSeat != main::HumanSeat) {
            messageText.clear();
            chance.reseed();
            remarkDraw = static_cast<std::int16_t>(chance.random(10));
            const FoldRemark remark =
                foldRemark(remarkDraw, raiseCount, block.foldedCount,
                           showingValue[static_cast<std::size_t>(lastBettor)], toCall, block.bigBet,
                           showingValue[static_cast<std::size_t>(highSeat)],
                           block.seatName[static_cast<std::size_t>(lastBettor)]);
            if (!remark.seatText.empty()) {
                printAtSeat(actingSeat, remark.seatText);
                waitFor(18);
            }
            messageLine(remark.message);
        }
        feltAtSeat(actingSeat);
        block.seatFolded[static_cast<std::size_t>(actingSeat)] = 1;
        clearSeatCards(actingSeat);
    } else {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(3));
        printAtSeat(actingSeat, remarkDraw == 1 ? " See " : " Call");
        moneyAmount = static_cast<float>(toCall);
        moneyText();
        printRow = RemarkPlaces[static_cast<std::size_t>(actingSeat)].row;
        printCol = static_cast<std::int16_t>(
            RemarkPlaces[static_cast<std::size_t>(actingSeat)].column + 6);
        printAt();
    }
    waitFor(cardRound == 4 ? 18 : 9);
    messageLine("");
}

void Stud::clearSeatCards(int seat) {
    foldSeatCards(seat, StudFoldedPlaces[static_cast<std::size_t>(seat)]);
}

void Stud::showActionSeat() {
    printText = block.seatName[main::HumanSeat];
    printRow = 22;
    printCol = 52;
    printFg = block.tableFg;
    printBg = block.tableBg;
    printAt();
    if (block.tutorialMode != 1) {
        moneyAmount = block.seatMoney[main::HumanSeat];
        moneyText();
        printRow = 22;
        printCol = 58;
        printAt();
    }
    printFg = block.tableFg;
    printBg = block.tableBg;
    printText = std::string(5, Shade);
    printCol = 31;
    for (printRow = 17; printRow <= 20; ++printRow)
        printAt();
    printText = std::string(2, Shade);
    printRow = 20;
    printCol = 35;
    printAt();
    drawCardFace({21, 28}, seatCards[main::HumanSeat][0]);
}

}  // namespace text::stud
