// What the two five-card games share beyond the module base: every seat's cards in a row of
// five, and the showdown over them.
#pragma once

#include <array>
#include <string>

#include "ega/stud/evaluation.h"
#include "ega/stud/module.h"
#include "ega/stud/showdown_rules.h"

namespace ega::stud {

class FiveCardModule : public EgaModule {
  protected:
    using EgaModule::EgaModule;

    // --- hooks of the showdown ---
    // Scores `evalSeat`'s cards into its value, label and arranged cards; a folded seat is
    // "Folded" and worth 0.
    virtual void scoreAtShowdown() = 0;
    // The remark on the showdown's winner, for the draw r made for it.
    virtual SeatRemark showdownRemarkFor(const ShowdownFacts& facts, int r) = 0;
    // The dealer's line on the winner's aces and eights; empty for any other hand.
    virtual std::string deadMansHandLine() = 0;

    [[noreturn]] void showdown() override;
    // `evalSeat`'s label and cards face up at its showdown place; a folded seat's back only,
    // but in the replay, which shows the cards as dealt.
    void showSeatCards();

    std::array<SeatCards, 6> seatCards{};
    std::array<SeatCards, 6> arrangedCards{};
};

}  // namespace ega::stud
