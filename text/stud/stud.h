// STUD, the text edition's five-card stud: one hand of a hole card and four up cards, each up
// card followed by a betting round opened by the best showing hand, then the showdown.
#pragma once

#include <vector>

#include "text/stud/decisions.h"
#include "text/stud/module.h"
#include "text/stud/patter.h"

namespace text::stud {

// Card boxes by seat and card round: seats 0-2 lay theirs out left to right, seats 3 and 4 right
// to left, each card over the edge of the one before.
constexpr CardPlace StudCardPlaces[main::SeatCount][5] = {
    {{17, 32}, {16, 36}, {15, 40}, {14, 44}, {16, 48}},
    {{11, 2}, {12, 5}, {13, 9}, {12, 13}, {11, 17}},
    {{2, 5}, {2, 9}, {4, 13}, {3, 17}, {2, 21}},
    {{2, 71}, {3, 68}, {4, 64}, {2, 60}, {3, 56}},
    {{11, 75}, {12, 72}, {13, 68}, {12, 64}, {11, 60}},
};

// Each seat's card area and its folded back.
constexpr FoldedPlace StudFoldedPlaces[main::SeatCount] = {{13, 22, 31, 52, {17, 37}},
                                                           {10, 23, 2, 23, {11, 2}},
                                                           {2, 9, 4, 25, {2, 5}},
                                                           {2, 9, 52, 76, {2, 71}},
                                                           {11, 17, 53, 79, {11, 75}}};

// The remark when all but one seat have folded; r is the reseeded draw below 10.
std::string foldWinRemark(int r, int winner, int winnerShowing, std::int32_t toCall, int bigBet,
                          int bestShowing, int cardRound);
struct ShowdownRemarkFacts {
    int winner = 0;
    std::int16_t value = 0;
    // The winner's arranged cards 0 and 2.
    int rank0 = 0, rank2 = 0;
    float winnerMoney = 0;
    float startingStake = 0;
    float pot = 0;
    float biggestPot = 0;
    std::int16_t winnerHands = 0;
};
// The remark of a showdown; r is the reseeded draw below 15.
std::string showdownRemark(const ShowdownRemarkFacts& facts, int r);

// The seats a deal pass reaches, from the dealer's left round to the dealer, skipping the seats
// not in the hand.
std::vector<int> dealOrder(int dealerSeat, const SeatArray<std::int16_t>& seatFolded);

class Stud : public TextModule, protected PatterState {
  public:
    Stud(platform::Machine& machine, TextSharedBlock& block);
    void run() override;

  protected:
    Step dealNextRound() override;
    Step facingBetTurn() override;
    [[noreturn]] void showdown() override;
    std::string foldWinTaunt(int r) override;
    void endBettingRound() override;
    bool lastBettingRound() const override;
    std::string openingPrompt() const override;
    Step checkedAround() override;
    std::string raiseRemark(int r) override;
    void clearSeatCards(int seat) override;
    void showdownDisplay() override;
    void showActionSeat() override;
    void computerOpeningTurn() override;
    void computerFacingBet() override;

    // The judgement on what the turn noted: betAmount, and adviceReason when it names one.
    virtual void openingDecision();
    virtual void facingBetDecision();

    // What a decision reads, from what the turn noted.
    DecisionInputs decisionInputs() const;
    void applyDecision(const Decision& decision);

    // The card of this pass for `seat`, drawn, clicked, talked about and waited on.
    void dealCard(int seat);
    void dealerPatterAt(int seat);
    // Scores the showing hands, announces the first bettor and opens the betting round.
    Step firstBettor();

    // What the turn notes for the decision.
    std::int16_t ownValue = 0;
    std::int16_t ownShowing = 0;
    std::int16_t ownShowStraight = 0;
    std::int16_t ownShowFlush = 0;
    std::int16_t ownStraight = 0;
    std::int16_t ownFlush = 0;
    std::int16_t ownCard2 = 0;
    std::int16_t ownCard3 = 0;
    std::int16_t bettorShowing = 0;
    std::int16_t bettorCard2 = 0;
    std::int16_t bettorCard3 = 0;
};

}  // namespace text::stud
