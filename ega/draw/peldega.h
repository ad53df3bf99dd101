// PELDEGA, the five-card draw module: one hand from the deal through the first betting round,
// the draw and the second betting round to the showdown, then the chain back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ega/draw/decisions.h"
#include "ega/draw/draw_phase.h"
#include "ega/draw/evaluation.h"
#include "ega/stud/card_table_module.h"

namespace ega::draw {

class Peldega : public stud::FiveCardModule {
  public:
    Peldega(platform::Machine& machine, ega::main::EgaSharedBlock& block);
    void run() override;

  protected:
    // --- deal and the hand's phases ---
    void deal();
    // From the seat after the acting one: the first betting round's start, each seat's draw,
    // then the second round once the draw comes back to a seat that has drawn.
    Step nextDrawSeat();
    // Opens a betting round at the acting seat, or the next seat still in after it.
    Step startBettingRound();
    // A betting round is over: the draw after the first, the showdown after the second.
    Step dealNextRound() override;
    // A seat's cards taken off the table: its card area, where a fold clears, cleared.
    void clearCardArea(int seat);

    // --- the draw ---
    // The seat's discards by the computer's judgement: the kept cards and how many to throw.
    void chooseDiscardsFor(int seat);
    void computerDraw();
    // The acting seat's answer, the backs dealt to it, and its new cards into the thrown places.
    void replaceCards();
    void playerDraw();
    void showDrawCards();
    void waitDrawInput();
    enum class DrawInput { More, Done, AdviceGiven };
    DrawInput handleDrawInput();
    void finishPlayerDraw();
    // Zadi marks the cards he would throw; the player may change them before OK.
    void zadiDrawAdvice();

    // --- scoring: results into the hand state of `evalSeat` ---
    void evaluateHand();
    DrawDecisionInputs decisionInputs() const;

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
    // Some seat took no cards; which one did so with nothing, to bluff.
    std::int16_t standPatSeen = 0;
    std::int16_t bluffPatSeat = 0;
    // The player's marks on the cards to throw.
    DiscardMarks marks;
    std::string discardText;
    std::int16_t zadiChose = 0;
    platform::ScreenImage chipBoxesBehind;
};

}  // namespace ega::draw
