// MARLO, the text edition's seven-card stud: two cards down, four up and one down, a betting
// round after each card from the first up card on, and a showdown at which the player picks the
// five of his seven he plays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/seven/decisions.h"
#include "text/seven/evaluation.h"
#include "text/seven/street_table.h"

namespace text::seven {

using stud::CardPlace;
using stud::FoldedPlace;

// Card boxes by seat and street: 0, 1 and 6 are dealt down.
constexpr CardPlace StreetPlaces[main::SeatCount][7] = {
    {{17, 32}, {17, 34}, {15, 36}, {14, 40}, {16, 44}, {15, 48}, {16, 30}},
    {{11, 2}, {12, 4}, {13, 7}, {12, 11}, {11, 15}, {12, 19}, {11, 23}},
    {{2, 5}, {3, 7}, {4, 10}, {3, 14}, {2, 18}, {3, 22}, {2, 26}},
    {{2, 71}, {3, 69}, {4, 66}, {2, 62}, {3, 58}, {4, 54}, {3, 50}},
    {{11, 75}, {12, 74}, {13, 71}, {12, 67}, {11, 63}, {12, 59}, {11, 55}},
};

// Each seat's card area and its folded back.
constexpr FoldedPlace SevenFoldedPlaces[main::SeatCount] = {{13, 22, 30, 54, {17, 37}},
                                                            {10, 23, 2, 29, {11, 2}},
                                                            {2, 9, 4, 30, {2, 5}},
                                                            {2, 9, 50, 80, {2, 71}},
                                                            {11, 17, 53, 79, {11, 75}}};

// The rank text of the patter and the cheap line: "1O" for a ten, otherwise a blank and the rank.
std::string cheapRankOf(const TextCard& card);
// The nickname of a first up card, 15 cells wide.
std::string nickname(const TextCard& card);
// The new card brings a pair to up cards that had none.
bool newPair(std::int16_t value, std::int16_t valueBefore);
// The dealer's line at the seat for its up card of street 3, 4 or 5, once the street's showing
// scorer has scored the seat's up cards afresh into `scoring` (flags cleared before it).
std::string patterLine(const Scoring& scoring, std::size_t seat, const SeatColumn& cards,
                       int street, std::int16_t valueBefore);
// "'s are cheap!", or "'s galore!" when seat 1 got the card.
std::string cheapLine(const std::string& cheapRank, int seat);

// Scores every live seat's up cards with the street's scorer afresh and gives the first bettor,
// main::NoSeat when nobody shows anything; its name then reads "First ..." after a tie nothing
// broke, or the ranks down to the deciding card (« A K ») after a broken tie of high cards.
// flushShowing marks the seats whose up cards are all of one suit.
std::int16_t chooseFirstBettor(Scoring& scoring, const ColumnArray<SeatColumn>& seatCards,
                               const SeatArray<std::int16_t>& seatFolded, int street,
                               int dealerSeat, SeatArray<std::int16_t>& flushShowing);
// The street's showing scorer: one up card on street 2, two on 3, three on 4, four after.
void scoreShowing(Scoring& scoring, std::size_t seat, const SeatColumn& cards, int street);
// The first bettor's words, from its showing hand («Pair K 's Bet», «2 Pair Bets», «A K  Bets»).
std::string firstBettorAnnouncement(const std::string& name, std::int16_t value);

struct FoldWinFacts {
    int winner = 0;
    std::int16_t winnerShowing = 0;
    std::int16_t bestShowing = 0;
    std::int32_t toCall = 0;
    std::int16_t bigBet = 0;
    float tableLimit = 0;
    std::int16_t street = 0;
};
// The remark when everybody else folded; r is the reseeded draw below 10.
std::string foldWinRemark(const FoldWinFacts& facts, int r);

struct ShowdownRemarkFacts {
    int winner = 0;
    std::int16_t value = 0;
    // The winner's first and third played cards.
    int rank0 = 0, rank2 = 0;
    float winnerMoney = 0;
    float startingStake = 0;
    float pot = 0;
    float biggestPot = 0;
    std::int16_t ante = 0;
    std::int16_t winnerHands = 0;
};
// The remark of a showdown; r is the reseeded draw below 15.
std::string showdownRemark(const ShowdownRemarkFacts& facts, int r);

class Marlo : public StreetTable {
  public:
    Marlo(platform::Machine& machine, main::TextSharedBlock& block);
    void run() override;

  protected:
    // The deal of the street, and the first bettor; streets 0 and 1 go by without betting.
    Step dealNextRound() override;
    [[noreturn]] void showdown() override;
    std::string foldWinTaunt(int r) override;
    void endBettingRound() override;
    bool lastBettingRound() const override { return street == 6; }
    std::string openingPrompt() const override;
    void clearSeatCards(int seat) override;
    void showdownDisplay() override;
    void showActionSeat() override;
    std::int16_t& roundCounter() override { return street; }
    void evaluateCurrentHand() override;
    void openingDecision() override;
    void facingBetDecision() override;
    void scoreShowingHands() override;

    void dealCard(int seat);
    void dealerPatter(int seat);
    Step firstBettor();

    // The scorers on the module's arrays, with the frame's value and name kept in step.
    void scoreShowingOf(int seat);
    void evaluateCards(int seat);
    HandFacts factsOf(int seat) const override;
    seven::Scoring& tableScoring() override { return scoring; }
    const SeatColumn& sevenOf(int seat) const override {
        return seatCards[static_cast<std::size_t>(seat)];
    }
    std::string winnerRemark(int r) override;
    DecisionInputs decisionInputs() const;

    // One seat at the showdown: its hand name, its played five or its seven as dealt, or one back.
    void showSeatHand(int seat);

    // 0 and 1 the first down cards, 2-5 the up cards, 6 the last down card; 7 the showdown.
    std::int16_t street = 0;
    // Hides the frame's five-card rows: a seat here has seven, and a sixth column for the board
    // of the game that shares these turns.
    ColumnArray<SeatColumn> seatCards{};
    // The frame's own Scoring is a base: this one is named.
    seven::Scoring scoring;
    SeatArray<std::int16_t> flushShowing{};
    std::int16_t valueBefore = 0;
    std::string prevUpRank;
    std::int16_t cheapFlag = 0;
    std::string cheapRank;
    std::int16_t pairRemarkDone = 0;
    std::int16_t uncontestedSeat = -1;
    // The suit of the acting seat's top card as evaluateCurrentHand left it.
    char ownSuit = 0;
};

}  // namespace text::seven
