// STUD, the text edition's five-card stud: one hand of a hole card and four up cards, each up
// card followed by a betting round opened by the best showing hand, then the showdown.
#pragma once

#include <vector>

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

// The seats a deal pass reaches, from the dealer's left round to the dealer, skipping the seats
// not in the hand.
std::vector<int> dealOrder(int dealerSeat, const SeatArray<std::int16_t>& seatFolded);

class Stud : public TextModule, protected PatterState {
  public:
    Stud(platform::Machine& machine, TextSharedBlock& block);
    void run() override;

  protected:
    Step dealNextRound() override;
    Step openingTurn() override;
    [[noreturn]] void showdown() override;
    void checkWinByFold() override;
    void endBettingRound() override;
    void announceFoldOrCall() override;
    void showActionSeat() override;

    // The card of this pass for `seat`, drawn, clicked, talked about and waited on.
    void dealCard(int seat);
    void dealerPatterAt(int seat);
    // Scores the showing hands, announces the first bettor and opens the betting round.
    Step firstBettor();
};

}  // namespace text::stud
