// DRAW, the text edition's five-card draw: five cards to every seat, a betting round, the draw of
// up to three new cards, a second betting round opened by the first bettor of the first, then the
// showdown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/draw/decisions.h"
#include "text/draw/evaluation.h"
#include "text/stud/module.h"
#include "text/stud/stud.h"

namespace text::draw {

using main::SeatArray;
using stud::CardPlace;
using stud::TextCard;
using stud::TextModule;

// Where pass k of the deal lays a seat's back: column first + step * k, one of three rows from
// top.
struct DealPlace {
    std::int16_t column, step, top;
};
constexpr DealPlace DealPlaces[main::SeatCount] = {
    {32, 3, 14}, {2, 3, 11}, {5, 3, 2}, {72, -3, 2}, {75, -3, 11}};
// The first of a seat's new backs in the draw, and the columns between them.
constexpr CardPlace NewBackPlaces[main::SeatCount] = {{17, 37}, {11, 2}, {2, 5}, {2, 71}, {11, 75}};
constexpr std::int16_t NewBackSteps[main::SeatCount] = {2, 2, 2, -2, -2};

// A computer seat's words as it draws `count` cards, r the reseeded draw below 3.
std::string drawAnnouncement(int count, int r);

// The player's marks on his five cards while he chooses what to throw away.
struct DiscardSelection {
    std::array<std::int16_t, 5> marks{};
    std::int16_t count = 0;
    std::int16_t pointer = 2;

    // Where the pointer starts: on the odd card of two pair, on the first kicker of trips.
    static std::int16_t startPointer(std::int16_t value);
    void right() { pointer = static_cast<std::int16_t>(pointer == 4 ? 0 : pointer + 1); }
    void left() { pointer = static_cast<std::int16_t>(pointer == 0 ? 4 : pointer - 1); }
    // Marks or unmarks the card under the pointer and moves the pointer on; a fourth mark is
    // refused and leaves everything as it was.
    void toggle();
    void clear() {
        marks = {};
        count = 0;
    }
};

// The winner's remark when the others folded; r is the reseeded draw below 10.
std::string foldWinRemark(int r, int winner, int winnerValue, std::int32_t toCall, int bigBet);
struct ShowdownFacts {
    int winner = 0;
    float winnerMoney = 0;
    float pot = 0;
};
// The winner's remark at a showdown, r the reseeded draw below 15; the dead man's hand and the
// biggest pot are the table's own.
std::string showdownRemark(const ShowdownFacts& facts, int r);

class Draw : public TextModule {
  public:
    Draw(platform::Machine& machine, main::TextSharedBlock& block);
    void run() override;

  protected:
    // The close of a betting round: the draw after the first, the showdown after the second.
    Step dealNextRound() override;
    Step facingBetTurn() override;
    [[noreturn]] void showdown() override;
    std::string foldWinTaunt(int r) override;
    void endBettingRound() override;
    bool lastBettingRound() const override { return drawPhase == 2; }
    std::string openingPrompt() const override;
    Step checkedAround() override;
    void noteOpeningBet() override;
    std::string raiseRemark(int r) override;
    void clearSeatCards(int seat) override;
    void showdownDisplay() override;
    void showActionSeat() override;
    void computerOpeningTurn() override;
    void computerFacingBet() override;
    bool nextSeat() override;

    // The deal, then the first betting round.
    Step dealFiveCards();
    // The next live seat's draw turn, until the turn comes back to a seat that drew; the first
    // betting round when the deal has just ended, the second when the draw is over.
    Step drawTurn();
    Step startBettingRound();
    // The felt over the tossed discards, and the second betting round from firstOpener.
    Step endDraw(std::size_t cells, std::int16_t column);
    void selectDiscards();
    void replaceCards();
    // The Yes/No question in messageText: keyText "N" or "Y".
    void yesNoBox();

    // Scores seat's five cards: value and name, the arrangement in sortedUpCards, the flags.
    void evaluateSeat(int seat);
    // Zadi's or a computer seat's choice for `seat`: its kept cards in sortedUpCards with the
    // discards blanked, drawCount and adviceAction; a pat bluff marks the seat.
    void chooseSeatDiscards(int seat);
    void drawSelection(const DiscardSelection& selection);
    void showDiscardAdvice();
    // Zadi's marks on the player's cards: every card his choice did not keep.
    void zadiMarks(DiscardSelection& selection);
    // A row of n card boxes from row, column 28, each 4 columns on from the one before.
    void cardRow(std::int16_t row, const TextCard* cards, std::size_t n);
    DrawDecisionInputs decisionInputs() const;
    void openingDecision();
    void facingBetDecision();

    // 0 before the first betting round, 1 through it and the draw, 2 in the second.
    std::int16_t drawPhase = 0;
    std::int16_t drawStarted = 0;
    SeatArray<std::int16_t> hasDrawn{};
    SeatArray<std::int16_t> drawCount{};
    SeatArray<std::int16_t> discardFlag{};
    std::int16_t patHandSeen = 0;
    // 0: nobody stood pat on a bust hand.
    std::int16_t patBluffer = 0;
    std::int16_t firstOpener = 0;
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
    // The next clearSeatCards only lays felt.
    std::int16_t clearOnly = 0;
    support::ScreenBuffer tableScreen{};
    support::ScreenBuffer selectScreen{};
    support::ScreenBuffer newCardsScreen{};
};

}  // namespace text::draw
