// VOSKEGA, the five-card stud module: one hand from the deal to the chain back. It is also the
// home of the table, betting, chip and remark routines that the other game modules share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ega/stud/card_table_module.h"
#include "ega/stud/commentary.h"
#include "ega/stud/decisions.h"
#include "ega/stud/evaluation.h"
#include "ega/stud/showdown_rules.h"

namespace ega::stud {

class Voskega : public FiveCardModule {
  public:
    Voskega(platform::Machine& machine, ega::main::EgaSharedBlock& block);
    void run() override;

  protected:
    // --- deal ---
    Step dealNextRound() override;
    Step chooseFirstBettor();

    // --- scoring: results into the hand state of `evalSeat` ---
    void keepScoring(const Scoring& s);
    void scoreShowing(int round);
    void scoreHand();
    void scoreCurrentHand();
    HandState handState() const;

    // --- dealer's commentary ---
    void commentOnCard(int seat);

    // --- the betting round's hooks ---
    void scoreForOpening() override;
    void scoreForFacing() override;
    Decision decideOpening() override;
    Decision decideFacing() override;
    void sayRoundOverLine() override;
    SeatRemark foldWinRemarkFor(int r) override;
    // The decisions' inputs from the betting state.
    DecisionInputs decisionInputs() const;
    // The acting seat's up cards and whole hand so far, for its own decision.
    void scoreOwnHand();

    // --- the showdown's hooks ---
    void scoreAtShowdown() override;
    SeatRemark showdownRemarkFor(const ShowdownFacts& facts, int r) override;
    std::string deadMansHandLine() override;

    // --- hand state ---
    Scoring lastScoring;

    // --- deal ---
    std::int16_t nextCard = 0;
    std::array<std::int16_t, 5> dealtThisRound{};
    std::int16_t previousShowing = 0;

    // --- inputs of the computer decisions ---
    std::int16_t ownShowing = 0;
    std::int16_t showStraightFlag = 0;
    std::int16_t showFlushFlag = 0;
    std::int16_t ownStraightFlag = 0;
    std::int16_t ownFlushFlag = 0;
    std::int16_t bestOtherShowing = 0;
    std::int16_t tableStraightFlag = 0;
    std::int16_t tableFlushFlag = 0;
    std::int16_t bettorShowing = 0;
    std::int16_t bettorSecond = 0;
    std::int16_t bettorThird = 0;
    std::int16_t ownSecond = 0;
    std::int16_t ownThird = 0;
    std::array<std::int16_t, 6> ownRanks{};
};

}  // namespace ega::stud
