// The hold 'em deal: two passes of hole cards, the burns, the flop, the turn and the river to the
// board and to every seat still in, and the hand-over to each betting round.
#include "text/holdem/braxen.h"

#include "text/stud/stud.h"

namespace text::holdem {
namespace {

constexpr char Shade = static_cast<char>(176);

const stud::ModuleRules BraxenRules{
    .observedCode = main::TextReturnCode::TexasObserved,
    .escEndsGameWhenSeatOut = true,
    .nextHandWhenSeatOut = true,
    .noMoneyToBet = "You don't have enough money to bet, ",
    .splitListTrimmed = true,
};

// The player's seat is judged as Tight whatever code is stored; another seat's code is cast
// unchecked and has to be a PlayingStyle value.
PlayingStyle styleOf(int seat, std::int16_t code) {
    return seat == main::HumanSeat ? PlayingStyle::Tight : static_cast<PlayingStyle>(code);
}

}  // namespace

Braxen::Braxen(platform::Machine& machine, main::TextSharedBlock& block)
    : StreetTable(machine, block, BraxenRules) {
    potRow = 13;
}

void Braxen::run() {
    moduleStart();
    playSteps(Step::DealNextRound);
}

// cardRound names what is dealt next: 0 and 1 the two hole-card passes, 2 the flop, 5 the turn, 6
// the river; past 6 comes the showdown. Only the first pass goes round the loop again, every other
// path returns a step.
Braxen::Step Braxen::dealNextRound() {
    for (;;) {
        messageLine("");
        if (block.tutorialMode == 1 && cardRound > 2) waitFor(36);
        if (cardRound > 6) {
            // showdownDisplay decides a winner only while this is 0.
            showAllHands = 0;
            return Step::Showdown;
        }
        if (cardRound > 2) {
            checkWinByFold();
            clearSeatRemarks();
        }
        dealtThisRound = {};
        switch (cardRound) {
            case 0:
            case 1:
                for (int seat : stud::dealOrder(block.dealerSeat, block.seatFolded))
                    dealHoleCard(seat);
                // No betting on one hole card.
                if (cardRound == 0) {
                    cardRound = 1;
                    continue;
                }
                return handOver();
            case 2:
                burnCard();
                for (std::size_t row = 2; row <= 4; ++row)
                    dealBoardCard(row);
                fillBoardColumn(2);
                scoreFlop(scoring, seatCards[BoardColumn]);
                // Leaves the turn, 5, one step away. Coming back here with 3 or 4 would fall to
                // default and deal the river.
                cardRound = 4;
                break;
            case 5:
                burnCard();
                dealBoardCard(5);
                fillBoardColumn(2);
                scoreTurn(scoring, seatCards[BoardColumn]);
                break;
            default:
                burnCard();
                dealBoardCard(6);
                // The evaluator reads rows 0-4.
                fillBoardColumn(0);
                seven::evaluateHand(scoring, BoardColumn, seatCards[BoardColumn], {});
                boardTopCard = scoring.workCards[BoardColumn][0].value;
                break;
        }
        // Copied before handOver, which clears showingValue, and before the seats' evaluations,
        // which use the same scoring.
        boardValue = scoring.showingValue[BoardColumn];
        boardStraightDraw = scoring.straightDraw;
        boardFlushDraw = scoring.flushDraw;
        return handOver();
    }
}

// cardRound is also the card's row, 0 or 1. The player's cards go down as backs too;
// showActionSeat shows their faces.
void Braxen::dealHoleCard(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    const auto row = static_cast<std::size_t>(cardRound);
    seatCards[s][row] = TextCard(block.deck[static_cast<std::size_t>(nextCardIndex)]);
    ++nextCardIndex;
    dealtThisRound[s] = 1;
    drawCardBack(HolePlaces[s][row]);
    click();
    waitFor(4);
}

void Braxen::burnCard() {
    const bool river = cardRound == 6;
    messageLine("Burning a card");
    ++nextCardIndex;
    if (river) {
        waitFor(9);
        messageLine("Last card");
        waitFor(18);
        messageLine("");
    } else {
        waitFor(18);
    }
    // The muck's place is whatever the latest draw left.
    drawCardBack({2, static_cast<std::int16_t>(MuckColumn + remarkDraw)});
    click();
    messageLine("");
    waitFor(18);
}

// row runs from 2 to 6; below 2 the unsigned row - 2 would wrap. The flop lies at columns 31, 35
// and 39, the turn at 43, the river at 47. A folded seat gets no copy, so its column ends with the
// last street it was in for.
void Braxen::dealBoardCard(std::size_t row) {
    const TextCard card(block.deck[static_cast<std::size_t>(nextCardIndex)]);
    drawCardFace({8, static_cast<std::int16_t>(BoardDealColumn + 4 * (row - 2))}, card);
    click();
    for (std::size_t s = 0; s < main::SeatCount; ++s)
        if (block.seatFolded[s] == 0) seatCards[s][row] = card;
    boardCards[row - 2] = card;
    ++nextCardIndex;
    waitFor(9);
}

void Braxen::fillBoardColumn(std::size_t firstRow) {
    auto& board = seatCards[BoardColumn];
    // From row 2 the sixth, empty card would land on row 7, past the column's rows 0-6, so the
    // second bound drops it. From row 0 it empties row 5, where the turn card lay, and leaves the
    // evaluator just the five board cards.
    for (std::size_t k = 0; k < boardCards.size() && firstRow + k < board.size(); ++k)
        board[firstRow + k] = boardCards[k];
}

Braxen::Step Braxen::handOver() {
    scoring.showingValue = {};
    scoring.showingName = {};
    scoring.workCards = {};
    frameInStep();
    clearSeatRemarks();
    std::int16_t first = block.dealerSeat;
    // Goes round from the dealer's left, 4 being followed by 0: with dealer 3 and seat 4 folded,
    // seat 0 is first. Stopping at the dealer ends the search even if no other seat is in.
    do
        first = static_cast<std::int16_t>((first + 1) % main::SeatCount);
    while (block.seatFolded[static_cast<std::size_t>(first)] != 0 && first != block.dealerSeat);
    openBettingRound(first);
    return Step::OpeningTurn;
}

void Braxen::drawBoard() {
    // Stops at the first empty place, so a board that ended with the flop shows three cards, at
    // columns 23, 27 and 31.
    for (std::size_t i = 0; i < boardCards.size() && !boardCards[i].empty(); ++i)
        drawCardFace({8, static_cast<std::int16_t>(BoardShowColumn + 4 * i)}, boardCards[i]);
}

std::string Braxen::openingPrompt() const {
    return std::string(20, ' ') + "Your Bet, " + block.seatName[main::HumanSeat];
}

void Braxen::clearSeatCards(int seat) {
    feltOverCards(HoldemFoldedPlaces[static_cast<std::size_t>(seat)]);
    // A repaint covers the cards only: the flag is used up, and neither the muck nor the fold is
    // touched.
    if (repaintOnly == 1) {
        repaintOnly = 0;
        return;
    }
    // Tossed to the muck without a reseed.
    remarkDraw = static_cast<std::int16_t>(chance.random(4));
    drawCardBack({2, static_cast<std::int16_t>(MuckColumn + remarkDraw)});
    click();
    block.seatFolded[static_cast<std::size_t>(seat)] = 1;
    // A folded seat can't stay the last raiser, which decisionInputs hands to the betting
    // decisions; -1 stands for none.
    if (lastRaiser == seat) lastRaiser = -1;
}

void Braxen::showActionSeat() {
    showSeatNameAndMoney();
    printFg = block.tableFg;
    printBg = block.tableBg;
    printText = std::string(12, Shade);
    printCol = 27;
    // The shade goes down first, since row 21 is also the top row of the cards drawn next.
    for (printRow = 16; printRow <= 21; ++printRow)
        printAt();
    const char* lines[] = {"\xDA\xC4\xC4\xDA\xC4\xC4\xC4\xBF", "\xB3  \xB3   \xB3",
                           "\xB3  \xB3   \xB3", "\xC0\xC4\xC4\xC0\xC4\xC4\xC4\xD9"};
    printFg = block.blackSuitColour;
    printBg = block.cardFaceColour;
    printCol = 26;
    for (std::int16_t i = 0; i < 4; ++i) {
        printText = lines[i];
        printRow = static_cast<std::int16_t>(21 + i);
        printAt();
    }
    // The second card lies three columns to the right: ranks at 27 and 30 on row 22, suits at 28
    // and 31 on row 23.
    for (std::size_t k = 0; k < 2; ++k) {
        const TextCard& card = seatCards[main::HumanSeat][k];
        printFg = card.red() ? block.redSuitColour : block.blackSuitColour;
        printText = card.rankText();
        printRow = 22;
        printCol = static_cast<std::int16_t>(27 + 3 * k);
        printAt();
        printText = card.suitText();
        printRow = 23;
        printCol = static_cast<std::int16_t>(28 + 3 * k);
        printAt();
    }
}

void Braxen::showTablePot() {
    // showActionSeat leaves the card colours set, so the table's are put back before the pot is
    // printed.
    printFg = block.tableFg;
    printBg = block.tableBg;
    showPot();
}

seven::HandFacts Braxen::factsOf(int seat) const {
    return {.folded = block.seatFolded[static_cast<std::size_t>(seat)] == 1,
            .uncontestedSeat = uncontestedSeat,
            .beforeLastCard = cardRound < 6};
}

void Braxen::evaluateCurrentHand() {
    const auto s = static_cast<std::size_t>(actingSeat);
    seatIndex = actingSeat;
    holdem::evaluateCurrentHand(scoring, s, seatCards[s], cardRound, factsOf(actingSeat));
    frameInStep();
    // scoring keeps one straightDraw, flushDraw and holeValue for all seats, so they are copied
    // before another evaluation replaces them.
    ownValue = scoring.showingValue[s];
    ownStraightDraw = scoring.straightDraw;
    ownFlushDraw = scoring.flushDraw;
    holeValue = scoring.holeValue;
}

// Gathers what evaluateCurrentHand left for the acting seat and dealNextRound for the board, so
// the acting seat has to be evaluated first or another seat's values go in.
DecisionInputs Braxen::decisionInputs() const {
    const auto me = static_cast<std::size_t>(actingSeat);
    DecisionInputs in;
    in.actingSeat = actingSeat;
    in.cardRound = cardRound;
    in.ownValue = ownValue;
    in.ownStraightDraw = ownStraightDraw;
    in.ownFlushDraw = ownFlushDraw;
    in.holeValue = holeValue;
    in.boardValue = boardValue;
    in.boardStraightDraw = boardStraightDraw;
    in.boardFlushDraw = boardFlushDraw;
    in.boardTopCard = boardTopCard;
    in.lastRaiser = lastRaiser;
    in.highSeat = highSeat;
    in.raiseCount = raiseCount;
    in.toCall = toCall;
    in.seatStyle = styleOf(actingSeat, block.seatStyle[me]);
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.ante = block.ante;
    in.tableLimit = block.tableLimit;
    in.pot = block.pot;
    in.peekSeat = block.peekSeat;
    in.playerFolded = block.seatFolded[main::HumanSeat];
    return in;
}

void Braxen::openingDecision() {
    const DecisionInputs in = decisionInputs();
    const DecisionDraws draws = drawDecision(in.seatStyle, styleRoll, chance);
    // Both draws outlive the decision: styleRoll goes into the next drawDecision, and remarkDraw
    // shifts the muck's column in burnCard.
    remarkDraw = draws.coin;
    styleRoll = draws.styleRoll;
    const Decision decision = holdem::openingDecision(in, draws);
    betAmount = decision.betAmount;
    // A decision without a reason leaves the earlier adviceReason standing.
    if (decision.reason) adviceReason = *decision.reason;
}

void Braxen::facingBetDecision() {
    const DecisionInputs in = decisionInputs();
    const DecisionDraws draws = drawDecision(in.seatStyle, styleRoll, chance);
    remarkDraw = draws.coin;
    styleRoll = draws.styleRoll;
    // The player's hand is valued only if the rules call for it, from his cards and the round as
    // they are at that moment.
    const Decision decision = holdem::facingBetDecision(in, draws, [&] {
        // Apart, so that the deciding seat's arrays stay as its own evaluation left them.
        holdem::Scoring scratch;
        holdem::evaluateCurrentHand(scratch, main::HumanSeat, seatCards[main::HumanSeat], cardRound,
                                    factsOf(main::HumanSeat));
        return scratch.showingValue[main::HumanSeat];
    });
    betAmount = decision.betAmount;
    if (decision.reason) adviceReason = *decision.reason;
}

}  // namespace text::holdem
