// BRAXEGA, the hold 'em module: one hand from two hole cards each, through the flop, the turn
// and the river, each after a burned card, with a betting round after the hole cards and after
// each board step, to the showdown of every seat's best five of seven, then the chain back. It
// plays on seven-card stud's machine.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ega/holdem/decisions.h"
#include "ega/seven/marloega.h"

namespace ega::holdem {

class Braxega : public seven::Marloega {
  public:
    Braxega(platform::Machine& machine, ega::main::EgaSharedBlock& block);
    void run() override;

  protected:
    // --- the deal ---
    Step dealNextRound() override;
    void dealHoleCards();
    // Says so, and throws the top card face down onto the pile; `spread` is the pile's height.
    void burnCard(int spread);
    // The next card of the deck face up at board place `row` (2-6), into every seat still in.
    void dealBoardCard(int row);
    // The board alone valued in column 5, and what the decisions read of it.
    void scoreBoard();
    Step startBettingRound();
    // The board face up again after the showdown cleared the screen.
    void drawBoard();

    // --- the betting round's hooks ---
    void scoreForOpening() override;
    void scoreForFacing() override;
    HoldemDecisionInputs holdemInputs() const;
    stud::Decision decideOpening() override;
    stud::Decision decideFacing() override;
    void sayRoundOverLine() override {}
    void showPlayerCardsForTurn() override;
    void hidePlayerCardsAfterTurn() override;
    // Face up already during the player's turns.
    void showHiddenCardsForAdvice() override {}
    void coverHiddenCardsAfterAdvice() override {}

    // --- the end of the hand's hooks ---
    void scoreAtShowdown() override;
    void showSeatCards() override;
    stud::SeatRemark showdownRemarkFor(const stud::ShowdownFacts& facts, int r) override;
    std::string deadMansHandLine() override;
    stud::SeatRemark foldWinRemarkFor(int r) override;

    // Slots 0-4: the board in the order dealt.
    std::array<stud::Card, 6> boardCards{};
    std::array<std::vector<std::uint8_t>, 2> holeFaces{};
    std::int16_t boardValue = 0;
    std::int16_t boardStraightFlag = 0;
    std::int16_t boardFlushFlag = 0;
    char boardFlushSuit = 0;
    std::int16_t holeHigh = 0;
    // The player chose the five at this showdown; the board goes down after the player's cards.
    bool playerChoseFive = false;
};

}  // namespace ega::holdem
