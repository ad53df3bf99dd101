/*
 * Runs chooseOpener over five-seat tables and compares the seat chosen and the words announced.
 * Each seat is written as its column in the order dealt, so the first two cards are down and only
 * those from the third on can decide the opener.
 */
#include "ega/seven/opener.h"

#include <gtest/gtest.h>

#include "ega/seven/test_columns.h"
#include "ega/stud/test_cards.h"

namespace ega::seven {
namespace {

using testing::column;

TEST(SevenOpener, TheHighestShowingOpensAndTheDealerSaysWhy) {
    struct Case {
        const char* what;
        int cardRound;
        std::array<const char*, 5> seats;
        std::array<std::int16_t, 5> folded;
        int seat;
        const char* announcement;
    };
    // In the two pair case seat 4 shows K 5 K 5, worth 213, and beats the pair of sevens at seat
    // 3; its own sixes lie down and add nothing.
    const Case cases[] = {
        {"a king each in round 2: the first after the dealer",
         2,
         {"2c 3c 9h", "2d 3d Kd", "4c 4d 5c", "4h 5h Kc", "6c 6d 7d"},
         {},
         3,
         "First K Bets"},
        {"the same with seat 3 folded",
         2,
         {"2c 3c 9h", "2d 3d Kd", "4c 4d 5c", "4h 5h Kc", "6c 6d 7d"},
         {0, 0, 0, 1, 0},
         1,
         "K Bets"},
        {"K-9 against K-7: the nine parts them",
         3,
         {"2c 3c 9h 8c", "2d 3d Kd 9d", "4c 4d 5c 6h", "4h 5h 2s 3s", "6c 6d Kc 7d"},
         {},
         1,
         " K 9  Bets"},
        {"K-9 against K-9: still tied",
         3,
         {"2c 3c 9h 8c", "2d 3d Kd 9d", "4c 4d 5c 6h", "4h 5h 2s 3s", "6c 6d Kc 9c"},
         {},
         4,
         "First K Bets"},
        {"a pair showing",
         3,
         {"2c 3c 9h 8c", "2d 3d Kd 9d", "4c 4d Qc Qh", "4h 5h 2s 3s", "6c 6d Kc 7d"},
         {},
         2,
         "Pair of Q's Bet"},
        {"two pair showing",
         5,
         {"2c 3c 9h 8c Ah Jd", "2d 3d Kd 9d 7s 6s", "4c 4d Qc Js Tc 8h", "4h 5h 2s 3s 7h 7c",
          "6c 6d Kc 5d Ks 5c"},
         {},
         4,
         "2 Pair Bets"},
        {"the player opens unannounced",
         2,
         {"2c 3c Ah", "2d 3d Kd", "4c 4d 5c", "4h 5h Kc", "6c 6d 7d"},
         {},
         0,
         ""},
    };
    for (const Case& c : cases) {
        std::array<SevenCards, 5> columns{};
        for (std::size_t s = 0; s < 5; ++s)
            columns[s] = column(c.seats[s]);
        // With the dealer at seat 2, the first tied seat after it is 3 for kings at 1 and 3, and 4
        // for K-9 at 1 and 4.
        SevenOpener o = chooseOpener(columns, c.folded, 2, c.cardRound);
        EXPECT_EQ(o.seat, c.seat) << c.what;
        EXPECT_EQ(o.announcement, c.announcement) << c.what;
    }
}

}  // namespace
}  // namespace ega::seven
