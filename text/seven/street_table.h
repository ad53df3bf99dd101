// The betting turns of the text tables that deal in streets, seven-card stud and hold 'em: the
// computer's opening turn, the check-around, the turn facing a bet, and the words at the seats.
// They reach the game only through the hooks below and the frame's own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/text_screen.h"
#include "text/seven/evaluation.h"
#include "text/stud/module.h"

namespace text::seven {

// The player's marks on his seven cards while he picks the five he plays.
struct BestFiveSelection {
    std::array<std::int16_t, 7> bestFiveSelected{};
    std::int16_t selectedCount = 0;
    std::int16_t cursorCard = 0;

    void right() { cursorCard = static_cast<std::int16_t>(cursorCard == 6 ? 0 : cursorCard + 1); }
    void left() { cursorCard = static_cast<std::int16_t>(cursorCard == 0 ? 6 : cursorCard - 1); }
    // Marks or unmarks the card under the cursor and moves the cursor on; a sixth mark is
    // refused and leaves everything, the cursor too, as it was.
    void toggle();
    void clear() {
        bestFiveSelected = {};
        selectedCount = 0;
    }
    // The marked cards of SEVEN in the order dealt, in rows 0-4.
    SeatColumn chosen(const SeatColumn& seven) const;
};

// The opening booking is the frame's applyOpening, which runs checkedAround when every seat
// has checked; a fold or a call is announced by the frame's announceFoldOrCall with the default
// fold words. The game keeps the frame's showingValue and showingName in step with its own
// value and name arrays, for the frame's words and for the remarks here.
class StreetTable : public stud::TextModule {
  protected:
    using TextModule::TextModule;

    // --- hooks: each game's own ---
    // The betting round being played: seven-card stud's street, hold 'em's card round. Both
    // count the last round as 6; the hub raises it when a round closes.
    virtual std::int16_t& roundCounter() = 0;
    // The acting seat's cards so far: ownValue, ownStraightDraw and ownFlushDraw.
    virtual void evaluateCurrentHand() = 0;
    // The judgement on them: betAmount, remarkDraw the decision's coin, adviceReason when the
    // rule names one.
    virtual void openingDecision() = 0;
    virtual void facingBetDecision() = 0;
    // bestShowing before a decision facing a bet: the best showing hand of the seats still in.
    // A game without up cards leaves it as it is.
    virtual void scoreShowingHands() {}

    // --- the turns ---
    // The judgement, the cap, and the words of a bet made after checks; Zadi's opening advice
    // for seat 0 stops after the cap.
    void computerOpeningTurn() override;
    // "Free ride" or "No guts?", and the next street.
    Step checkedAround() override;
    Step facingBetTurn() override;
    void computerFacingBet() override;
    std::string raiseRemark(int r) override;
    bool nextSeat() override;

    // The live seat before `seat`, the one whose check moved the turn on to it.
    int previousLiveSeat(int seat) const;

    // --- the showdown of seven cards a seat ---
    // The game's scoring arrays, and a seat's seven cards as dealt.
    virtual seven::Scoring& tableScoring() = 0;
    virtual const SeatColumn& sevenOf(int seat) const = 0;
    // What the five-card evaluator is told of the seat's hand.
    virtual HandFacts factsOf(int seat) const = 0;
    // The winner's words at the showdown just decided; r is the reseeded draw below 15.
    virtual std::string winnerRemark(int r) = 0;

    // The frame's showingValue and showingName as the game's scoring left them.
    void frameInStep();
    void bestFiveOf(int seat);
    // The player's five of seven, valued as he chose them; the mouse zones of Cancel and OK end
    // at column buttonRight.
    void chooseBestFive(std::int16_t buttonRight);
    // The pot shown, the winner by the five played with ties split, his remark, the biggest pot.
    void decideWinner();

    // The next clearSeatCards only lays felt.
    std::int16_t repaintOnly = 0;
    std::int16_t ownValue = 0;
    std::int16_t ownStraightDraw = 0;
    std::int16_t ownFlushDraw = 0;

  private:
    void drawChoice(const BestFiveSelection& selection);
    // Zadi's five: the player's best five marked, and the box naming them.
    void adviseBestFive(BestFiveSelection& selection);
    support::ScreenBuffer choiceScreen{};
};

}  // namespace text::seven
