// MARLOEGA, the seven-card stud module: one hand from the deal of two down cards, four up and
// one down, with a betting round after each card from the third, to the showdown of every
// seat's best five, then the chain back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ega/main/hit_box.h"
#include "ega/seven/decisions.h"
#include "ega/seven/scoring.h"
#include "ega/stud/card_table_module.h"

namespace ega::seven {

class Marloega : public stud::CardTableModule<8> {
  public:
    Marloega(platform::Machine& machine, ega::main::EgaSharedBlock& block);
    void run() override;

  protected:
    // For a game played on this one's machine with its own table, rules and talk.
    Marloega(platform::Machine& machine, ega::main::EgaSharedBlock& block,
             const stud::ModuleLayout& layout, const stud::ModuleRules& rules,
             const stud::ModuleTalk& talk, const stud::ShowdownPlaces& places);

    // --- deal ---
    Step dealNextRound() override;
    Step chooseFirstBettor();
    // The dealer on the up card just dealt to the seat.
    void dealerCommentary(int seat);
    // While the button is held on them, the player's down cards face up.
    void showHiddenCards() override;
    void showHiddenCardsForAdvice() override;
    void coverHiddenCardsAfterAdvice() override;
    int downCardsDealt() const;

    // --- scoring: results into the hand state of `evalSeat` ---
    HandState handState() const;
    void keepScoring(const Scoring& s);
    void scoreCurrentHand();

    // --- the betting round's hooks ---
    void scoreForOpening() override;
    void scoreForFacing() override;
    SevenDecisionInputs decisionInputs() const;
    stud::Decision decideOpening() override;
    stud::Decision decideFacing() override;
    void sayRoundOverLine() override;

    // --- the end of the hand's hooks ---
    void scoreAtShowdown() override;
    stud::SeatRemark showdownRemarkFor(const stud::ShowdownFacts& facts, int r) override;
    std::string deadMansHandLine() override;
    stud::SeatRemark foldWinRemarkFor(int r) override;

    // --- the player's choice of five at the showdown ---
    // The player's five go into the seat's value, label and arranged cards; the screen is left
    // clear but for the table's centre.
    void startBestFiveChoice();
    void drawChoiceCards();
    void waitKeyOrClick();
    enum class ChoiceStep { Wait, Redraw, Chosen };
    ChoiceStep chooseBestFive();
    void moveChoiceCard(int i, const ega::main::HitBox& zone);
    void playChosenFive();
    // Practice mode: Zadi raises the first best five and names the hand.
    void zadiChoosesFive();
    std::array<std::int16_t, 7> cardChosen{};
    std::int16_t chosenCount = 0;
    Row handBackup{};

    // --- hand state ---
    std::int16_t nextCard = 0;
    std::array<std::int16_t, 5> dealtThisRound{};
    std::int16_t previousShowing = 0;
    // The faces of the player's three down cards, dealt in rounds 0, 1 and 6.
    std::array<std::vector<std::uint8_t>, 3> downFaces{};
    std::array<std::int16_t, 5> showsFlush{};
    std::array<std::int16_t, 5> showsStraight{};
    std::int16_t ownStraightFlag = 0;
    std::int16_t ownFlushFlag = 0;
};

}  // namespace ega::seven
