/*
 * Small helpers for the draw that keep no state of their own. Two put words together for the
 * dealer and a computer seat, one turns a pointer position into a card slot, one keeps the discard
 * marks and their count in step, and one compares a hand with the cards kept from it. Everything
 * they work on comes in through the arguments.
 */
#include "ega/draw/draw_phase.h"

namespace ega::draw {

std::string drawQuestion(std::string_view seatName, bool toPlayer, bool speechOn,
                         std::string_view dealerName) {
    std::string name{seatName};
    // The swap needs both conditions, so with speech off the player still reads "Jose".
    if (toPlayer && speechOn && name == "Jose") name = "Ho say";
    bool asked = !speechOn || (!toPlayer && dealerName == "Dadud Vovo");
    return "Cards, " + name + (asked ? "?" : "");
}

std::string_view drawRequest(int drawCount, int r) {
    static constexpr std::string_view requests[4][3] = {
        {" Playing these  ", "   Stand pat!   ", "  None for me   "},
        {"Give me the lid", "   Just a lid   ", " Just need one  "},
        {"  Take a pair   ", "  Give me two   ", "  Two, please   "},
        {" Limit, dealer  ", " All I can get  ", "   Need three   "},
    };
    if (drawCount < 0 || drawCount > 3 || r < 0 || r > 2) return {};
    return requests[drawCount][r];
}

int discardSlotAt(int x, int y) {
    static constexpr int edges[5][2] = {{1, 56}, {57, 113}, {114, 170}, {171, 227}, {228, 284}};
    if (y <= 225 || y >= 288) return -1;
    // Both edges are excluded: x = 56 and x = 57 fall in no slot, and 58 is the first of slot 1.
    for (int k = 0; k < 5; ++k)
        if (x > edges[k][0] && x < edges[k][1]) return k;
    return -1;
}

MarkChange toggleMark(DiscardMarks& marks, int slot) {
    // `slot` must be 0..4; the -1 that discardSlotAt gives off the cards would index outside the
    // array.
    auto& mark = marks.marked[static_cast<std::size_t>(slot)];
    if (mark == 1) {
        mark = 0;
        --marks.drawCount;
        return MarkChange::Lowered;
    }
    // Tested after the unmarking branch, so a marked card can still be released when three are
    // marked.
    if (marks.drawCount >= 3) return MarkChange::None;
    mark = 1;
    ++marks.drawCount;
    return MarkChange::Raised;
}

std::array<std::int16_t, 5> thrownSlots(const SeatCards& cards, const SeatCards& kept) {
    std::array<std::int16_t, 5> thrown{};
    for (std::size_t k = 0; k < 5; ++k) {
        bool found = false;
        for (std::size_t j = 0; j < 5; ++j)
            found = found || (!kept[j].empty() && kept[j] == cards[k]);
        thrown[k] = found ? 0 : 1;
    }
    return thrown;
}

}  // namespace ega::draw
