// PELDEGA, the five-card draw module: one hand from the deal through the first betting round,
// the draw and the second betting round to the showdown, then the chain back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ega/draw/evaluation.h"
#include "ega/stud/five_card_module.h"

namespace ega::draw {

class Peldega : public stud::FiveCardModule {
  public:
    Peldega(platform::Machine& machine, ega::main::EgaSharedBlock& block);
    void run() override;

  protected:
    // --- start-up, deal and the hand's phases ---
    void startHand();
    void deal();
    // From the seat after the acting one: the first betting round's start, each seat's draw,
    // then the second round once the draw comes back to a seat that has drawn.
    Step nextDrawSeat();
    // Opens a betting round at the acting seat, or the next seat still in after it.
    Step startBettingRound();
    // A betting round is over: the draw after the first, the showdown after the second.
    Step afterBettingRound();
    // TODO(later): the discards and the new cards; until then every seat stands pat.
    void computerDraw();
    void playerDraw();

    // --- scoring: results into the hand state of `evalSeat` ---
    void evaluateHand();

    // --- the betting round's hooks ---
    void scoreForOpening() override;
    void scoreForFacing() override;
    stud::Decision decideOpening() override;
    stud::Decision decideFacing() override;
    void sayRoundOverLine() override {}
    void showPlayerCardsForTurn() override;
    void hidePlayerCardsAfterTurn() override;
    void roundOpenedBy() override;

    // --- the end of the hand's hooks ---
    void scoreAtShowdown() override;
    stud::SeatRemark showdownRemarkFor(const stud::ShowdownFacts& facts, int r) override;
    std::string deadMansHandLine() override;
    stud::SeatRemark foldWinRemarkFor(int r) override;

    // --- hand state ---
    std::int16_t nextCard = 0;
    // 0 before the first betting round, 1 through it and the draw, 2 in the second, 0 again
    // from the showdown.
    std::int16_t roundPhase = 0;
    std::int16_t drawStarted = 0;
    std::array<std::int16_t, 5> hasDrawn{};
    std::array<std::int16_t, 5> drawCount{};
    // The seat that made the first round's first bet, which opens the second; 0 when none did.
    std::int16_t secondRoundOpener = 0;
};

}  // namespace ega::draw
