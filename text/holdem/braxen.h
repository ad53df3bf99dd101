// BRAXEN, the text edition's Texas hold 'em: two hole cards to every seat, then the flop, the
// turn and the river to the board, each after a burned card, with a betting round after the
// hole cards and after each street, and the best five of seven at the showdown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/holdem/decisions.h"
#include "text/holdem/scoring.h"
#include "text/seven/street_table.h"

namespace text::holdem {

using seven::ColumnArray;
using stud::CardPlace;
using stud::FoldedPlace;
using stud::TextCard;

// Each seat's two hole cards, dealt face down.
constexpr CardPlace HolePlaces[main::SeatCount][2] = {{{17, 32}, {17, 34}},
                                                      {{11, 2}, {12, 4}},
                                                      {{2, 5}, {3, 7}},
                                                      {{2, 71}, {3, 69}},
                                                      {{11, 75}, {12, 74}}};

// The felt over a folding seat's hole cards; the hand goes to the muck, not back to the seat.
constexpr FoldedPlace HoldemFoldedPlaces[main::SeatCount] = {{15, 22, 30, 39, {}},
                                                             {10, 23, 2, 11, {}},
                                                             {2, 9, 4, 13, {}},
                                                             {2, 9, 68, 77, {}},
                                                             {11, 17, 70, 79, {}}};

// The board's first column while it is dealt; at the showdown it lies eight to the left.
constexpr std::int16_t BoardDealColumn = 31;
constexpr std::int16_t BoardShowColumn = 23;
// The muck, where burned cards and folded hands go: this column plus the latest draw.
constexpr std::int16_t MuckColumn = 30;

struct FoldWinFacts {
    int winner = 0;
    // The winner's hand as last valued in the betting.
    std::int16_t winnerValue = 0;
    std::int32_t toCall = 0;
    std::int16_t bigBet = 0;
    std::int16_t cardRound = 0;
};
// The remark when everybody else folded; r is the reseeded draw below 10.
std::string foldWinRemark(const FoldWinFacts& facts, int r);

struct ShowdownRemarkFacts {
    int winner = 0;
    std::int16_t value = 0;
    // The winner's first and third played cards.
    int rank0 = 0, rank2 = 0;
    // Before the pot is paid.
    float winnerMoney = 0;
    float startingStake = 0;
    float pot = 0;
    float biggestPot = 0;
    std::int16_t bigBet = 0;
    std::int16_t winnerHands = 0;
};
// The remark of a showdown; r is the reseeded draw below 15.
std::string showdownRemark(const ShowdownRemarkFacts& facts, int r);

class Braxen : public seven::StreetTable {
  public:
    Braxen(platform::Machine& machine, main::TextSharedBlock& block);
    void run() override;

  protected:
    // The hole cards, or the burn and the street, and the hand-over to the betting.
    Step dealNextRound() override;
    [[noreturn]] void showdown() override;
    std::string foldWinTaunt(int r) override;
    // The opener named at its seat, as five-card draw does it.
    void endBettingRound() override { endRoundNamingOpener(); }
    bool lastBettingRound() const override { return cardRound == 6; }
    std::string openingPrompt() const override;
    void clearSeatCards(int seat) override;
    void showdownDisplay() override;
    void showActionSeat() override;
    void showTablePot() override;
    std::int16_t& roundCounter() override { return cardRound; }
    void evaluateCurrentHand() override;
    void openingDecision() override;
    void facingBetDecision() override;

    void dealHoleCard(int seat);
    // "Burning a card" and one back to the muck; the river's burn says "Last card" too.
    void burnCard();
    // The next card of the deck to the board's row and every live seat's column.
    void dealBoardCard(std::size_t row);
    // The board column as the scorers read it, from boardCards.
    void fillBoardColumn(std::size_t firstRow);
    // The first live seat after the dealer opens a round with nothing valued yet.
    Step handOver();
    // The board dealt so far, at the showdown's place.
    void drawBoard();

    // The shared turns and showdown on this module's arrays.
    seven::HandFacts factsOf(int seat) const override;
    seven::Scoring& tableScoring() override { return scoring; }
    const seven::SeatColumn& sevenOf(int seat) const override {
        return seatCards[static_cast<std::size_t>(seat)];
    }
    std::string winnerRemark(int r) override;
    DecisionInputs decisionInputs() const;

    // One seat's two hole cards and hand name at the showdown, or its one back.
    void showSeatHand(int seat);

    // Rows 0-1 the hole cards, 2-6 the board as each live seat got it; column 5 the board alone,
    // as the scorers want it for the street just dealt.
    ColumnArray<seven::SeatColumn> seatCards{};
    // The board in dealing order: 0-2 the flop, 3 the turn, 4 the river; 5 stays empty.
    std::array<TextCard, 6> boardCards{};
    // The frame's own Scoring is a base: this one is named. Column 5 is the board's.
    holdem::Scoring scoring;
    std::int16_t boardValue = 0;
    std::int16_t boardStraightDraw = 0;
    std::int16_t boardFlushDraw = 0;
    std::int16_t boardTopCard = 0;
    std::int16_t holeValue = 0;
    std::int16_t styleRoll = 0;
    // The seat checkWinByFold found; -1 while two or more are in.
    std::int16_t uncontestedSeat = -1;
};

}  // namespace text::holdem
