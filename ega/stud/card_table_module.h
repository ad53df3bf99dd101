// What the stud and draw games share beyond the module base: every seat's cards in a row, in
// the order dealt (five in the five-card games, seven in seven-card stud), and the showdown over
// them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "ega/stud/evaluation.h"
#include "ega/stud/module.h"
#include "ega/stud/showdown_rules.h"

namespace ega::stud {

// Where a game shows the seats' hands at the showdown, and how many cards a hand shows.
struct ShowdownPlaces {
    // The first card of each seat; the others follow 25 pixels apart.
    int cards[5][2];
    int mostCards;
    // The last card round: the showdown holds the round there, and ties are broken over the
    // arranged places up to it.
    int lastCardRound;
    // Where each seat's hand is named (text row, column).
    int labels[5][2] = {{24, 27}, {15, 2}, {8, 30}, {15, 55}, {25, 55}};
};

inline constexpr ShowdownPlaces fiveCardShowdown{
    {{160, 245}, {15, 115}, {240, 25}, {440, 115}, {440, 245}}, 5, 4};

template <std::size_t Places>
class CardTableModule : public EgaModule {
  protected:
    using Row = std::array<Card, Places>;

    CardTableModule(platform::Machine& machine, ega::main::EgaSharedBlock& block,
                    const ModuleLayout& layout, const ModuleRules& rules, const ModuleTalk& talk,
                    const ShowdownPlaces& places = fiveCardShowdown)
        : EgaModule(machine, block, layout, rules, talk), showdownPlaces(places) {}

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
    virtual void showSeatCards();

    std::array<Row, 6> seatCards{};
    std::array<Row, 6> arrangedCards{};
    const ShowdownPlaces& showdownPlaces;
};

using FiveCardModule = CardTableModule<6>;

}  // namespace ega::stud
