#include <gtest/gtest.h>

#include "ega/main/cards.h"
#include "ega/stud/voskega.h"

namespace ega::stud {
namespace {

// Arranged up cards from rank characters: place 0 (the hole card) stays empty.
SeatCards upCards(std::string_view ranks) {
    SeatCards cards{};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        int rank = static_cast<int>(std::string_view{"23456789TJQKA"}.find(ranks[i]));
        cards[i + 1] = ega::main::cardString(rank + 13 * static_cast<int>(i % 4));
    }
    return cards;
}

TEST(SearchHighest, SettlesTiesCardByCardAndMarksOnlyTheSeatsStillLevel) {
    struct Case {
        const char* name;
        std::array<std::int16_t, 5> values;
        std::array<const char*, 5> cards;
        int lastPlace;
        int best;
        std::array<std::int16_t, 5> flags;
        int open, seen, depth;
    };
    const Case cases[] = {
        {"no tie", {12, 13, 0, 5, 0}, {"Q", "K", "", "5", ""}, 1, 1, {}, 0, 0, 0},
        {"kings that no card separates",
         {0, 13, 0, 13, 0},
         {"", "K", "", "K", ""},
         1,
         1,
         {0, 1, 0, 1, 0},
         1,
         1,
         2},
        {"Q 9 7 beats Q 9 5 at the third card",
         {0, 12, 0, 0, 12},
         {"", "Q95", "", "", "Q97"},
         3,
         4,
         {},
         0,
         1,
         4},
        // The seat that drops out at the second card must not stay marked with the two
        // that stay level to the end.
        {"three level, one beaten deeper",
         {112, 112, 0, 112, 0},
         {"Q94", "Q97", "", "Q97", ""},
         3,
         1,
         {0, 1, 0, 1, 0},
         1,
         1,
         4},
        {"zero values never tie", {0, 0, 0, 0, 0}, {"", "", "", "", ""}, 1, 0, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::array<SeatCards, 6> arranged{};
        for (std::size_t s = 0; s < 5; ++s)
            arranged[s] = upCards(c.cards[s]);
        TieSearch t = searchHighest(c.values, arranged, 0, c.lastPlace);
        EXPECT_EQ(t.best, c.best) << c.name;
        EXPECT_EQ(t.tieFlag, c.flags) << c.name;
        EXPECT_EQ(t.tieOpen, c.open) << c.name;
        EXPECT_EQ(t.tieSeen, c.seen) << c.name;
        EXPECT_EQ(t.tieDepth, c.depth) << c.name;
    }
}

}  // namespace
}  // namespace ega::stud
