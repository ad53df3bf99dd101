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

// The cast checks nothing, so the stored seat style must use the enum's own numbering.
ega::stud::PlayingStyle styleOf(std::int16_t code) {
    return static_cast<ega::stud::PlayingStyle>(code);
}

}  // namespace

// A name ending in 's reads as a plural and takes "Bet"; other names take "Bets".
std::string Stud::openingPrompt() const {
    const std::string& name = showingName[main::HumanSeat];
    return std::string(20, ' ') + "Your " + name + (name.ends_with("'s") ? " Bet, " : " Bets, ") +
           block.seatName[main::HumanSeat];
}

// The evaluators report through shared members (showingValue, straightDraw, flushDraw), so each
// result is copied before the next call overwrites it. The up cards are scored first and the whole
// hand second, which leaves showingValue for this seat holding the whole hand's value.
void Stud::computerOpeningTurn() {
    const auto me = static_cast<std::size_t>(actingSeat);
    // bestOther is refreshed only on the last card; in earlier rounds the decision sees whatever
    // value it already had.
    if (cardRound == 4) {
        bestOther = 0;
        for (std::size_t s = 0; s < main::SeatCount; ++s) {
            if (s == me || block.seatFolded[s] != 0) continue;
            evaluateShowing(*this, static_cast<int>(s), std::span(seatCards[s]).subspan(1, 4));
            bestOther = std::max(bestOther, showingValue[s]);
        }
    }
    // The span starts at index 1 to leave out the hole card: in round 2 it covers cards 1 and 2.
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
    // The judgement can also run for the human seat, which then gets no table talk.
    if (actingSeat == main::HumanSeat) return;
    betAfterChecksRemark("Get your checks at the bank, ", "I'll bet your hand for you, ");
}

// With no bet to answer, the round ends here and cardRound moves on. After the last round it
// becomes 5, which dealNextRound() turns into the showdown.
TextModule::Step Stud::checkedAround() {
    checkAroundRemark("Who's afraid of who?", "Bunch of chickens!");
    ++cardRound;
    return Step::DealNextRound;
}

TextModule::Step Stud::facingBetTurn() {
    // The debt is the gap between the two stakes of this round: 30 against 10 leaves 20 to call.
    // It is held at 0 when the acting seat has already put in as much or more.
    toCall = std::max<std::int32_t>(roundStake[static_cast<std::size_t>(betSeat)] -
                                        roundStake[static_cast<std::size_t>(actingSeat)],
                                    0);
    if (actingSeat != main::HumanSeat) {
        computerFacingBet();
        return applyBet();
    }
    messageText = std::string(20, ' ') + "$" + std::to_string(toCall) + " to you, " +
                  block.seatName[main::HumanSeat] + ".";
    showTurnPrompt();
    humanFacingBet();
    return applyBet();
}

// Gathers what the decision reads, in an order that matters: first the table, then the bettor,
// then the seat's own up cards, and last its whole hand. Each evaluation reuses the same work
// members, so a value must be copied out before the next call.
void Stud::computerFacingBet() {
    const auto me = static_cast<std::size_t>(actingSeat);
    const auto bettor = static_cast<std::size_t>(lastBettor);
    // With a big bet of 10, the remark needs a call above 50. It reads the bettor's showingValue
    // as an earlier evaluation left it, since the scoring for this turn comes below.
    if (actingSeat != main::HumanSeat && toCall > 5 * block.bigBet) {
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(10));
        if (remarkDraw == 1) messageLine("Why so much?");
        if (remarkDraw == 2 && showingValue[bettor] < 100) messageLine("What are you so proud of?");
    }
    const auto round = static_cast<std::size_t>(cardRound);
    // Unlike bestOther, this maximum takes in the acting seat too.
    bestShowing = 0;
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        if (block.seatFolded[s] != 0) continue;
        evaluateShowing(*this, static_cast<int>(s), std::span(seatCards[s]).subspan(1, round));
        bestShowing = std::max(bestShowing, showingValue[s]);
    }
    othersStraight = straightDraw;
    othersFlush = flushDraw;
    // The bettor's cards must be read from workValues before the acting seat is evaluated, which
    // reuses that array.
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
    finishFacingDecision();
}

// An empty result means no new remark; finishFacingDecision() then leaves messageText as it was.
std::string Stud::raiseRemark(int r) {
    if (r == 0) return "I got you beat " + block.seatName[static_cast<std::size_t>(lastBettor)] + "!";
    if (r == 2 && bestShowing < 100 && cardRound > 2) return "I think you are bluffing!";
    return {};
}

// Takes a snapshot of the turn, so the acting seat must have been evaluated first. Nothing is
// scored here.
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
    // The human seat is judged as Tight without a look at seatStyle.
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

// betAmount and layBackSeat are replaced by every decision, while adviceReason keeps its old text
// when the decision gives none.
void Stud::applyDecision(const Decision& decision) {
    betAmount = decision.betAmount;
    layBackSeat = decision.laidBack;
    if (decision.reason) adviceReason = *decision.reason;
}

void Stud::openingDecision() {
    const DecisionInputs in = decisionInputs();
    const JudgementDraws draws = ega::stud::drawJudgement(in.seatStyle, chance);
    // The coin is kept in remarkDraw because endBettingRound() may later choose its wording by it.
    remarkDraw = static_cast<std::int16_t>(draws.coin);
    applyDecision(ega::stud::openingDecision(in, draws));
}

void Stud::facingBetDecision() {
    const DecisionInputs in = decisionInputs();
    const JudgementDraws draws = ega::stud::drawJudgement(in.seatStyle, chance);
    remarkDraw = static_cast<std::int16_t>(draws.coin);
    // The qualified name is needed because the member of the same name hides the free function.
    // The callback scores the human's whole hand only if it is called, and doing so overwrites
    // that seat's showingValue.
    applyDecision(text::stud::facingBetDecision(in, draws, block.ante, [&] {
        evaluateCurrentHand(*this, main::HumanSeat, seatCards[main::HumanSeat], cardRound, false);
        return showingValue[main::HumanSeat];
    }));
}

void Stud::endBettingRound() {
    lastAmount = static_cast<std::int32_t>(std::nearbyint(betAmount));
    // roundOver is used up here, so the closing words come once. No words are spoken at cardRound
    // 4, as no card follows. Otherwise the action just taken is labelled at its seat.
    if (roundOver == 1) {
        clearSeatRemarks();
        roundOver = 0;
        if (cardRound == 3)
            messageLine(remarkDraw < 5 ? "Last crank of the wheel" : "Last card");
        else if (cardRound == 1 || cardRound == 2)
            messageLine("Pot's right, cards coming");
        return;
    }
    labelOpeningAction();
}

bool Stud::lastBettingRound() const {
    return cardRound == 4;
}

void Stud::clearSeatCards(int seat) {
    foldSeatCards(seat, StudFoldedPlaces[static_cast<std::size_t>(seat)]);
}

void Stud::showActionSeat() {
    showSeatNameAndMoney();
    printFg = block.tableFg;
    printBg = block.tableBg;
    printText = std::string(5, Shade);
    printCol = 31;
    // printAt() takes its row from printRow, so the member itself is the loop counter. It ends at
    // 21, which is why the row is set again below.
    for (printRow = 17; printRow <= 20; ++printRow)
        printAt();
    printText = std::string(2, Shade);
    printRow = 20;
    printCol = 35;
    printAt();
    // dealCard() draws the hole card as a back, so the player gets to see its face here, in a
    // place of its own.
    drawCardFace({21, 28}, seatCards[main::HumanSeat][0]);
}

}  // namespace text::stud
