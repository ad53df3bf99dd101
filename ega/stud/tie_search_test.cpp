/*
 * Runs searchHighest on small hand-made tables, where seats with equal top values have to be
 * separated by their arranged cards, place by place. Rank strings become arranged cards in upCards
 * for the five-card layout and in sevenCardColumn for the eight-place layout. Each case then
 * compares the best seat, the flags of the seats still level and the tie counters with the
 * expected ones.
 */
#include <gtest/gtest.h>

#include "ega/stud/showdown_rules.h"
#include "ega/stud/test_cards.h"

namespace ega::stud {
namespace {

// Arranged up cards from rank characters: place 0 (the hole card) stays empty.
SeatCards upCards(std::string_view ranks) {
    // Character i goes to place i + 1 and the suit cycles with i, so "Q95" puts a diamond queen in
    // place 1, a club nine in place 2 and a heart five in place 3. Two seats given the same string
    // hold identical cards.
    SeatCards cards{};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        int rank = static_cast<int>(std::string_view{"23456789TJQKA"}.find(ranks[i]));
        cards[i + 1] = testing::cardString(rank + 13 * static_cast<int>(i % 4));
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
    // When a tie is found the expected depth is one past lastPlace: 2 for place 1 and 4 for place
    // 3. A tie that the cards settle keeps seen at 1 but has open at 0 and no flags. Seats level
    // to the end report the lowest of them as best.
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
        // There are six rows for five seats; the sixth stays empty here.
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

// The seven-card games keep eight places a seat, the arranged cards from place 0.
std::array<Card, 8> sevenCardColumn(std::string_view ranks) {
    // Seven characters fill places 0 to 6 and leave place 7 empty. The fifth card is a diamond
    // again, so the ranks within one string must differ to give seven different cards.
    std::array<Card, 8> cards{};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        int rank = static_cast<int>(std::string_view{"23456789TJQKA"}.find(ranks[i]));
        cards[i] = testing::cardString(rank + 13 * static_cast<int>(i % 4));
    }
    return cards;
}

TEST(SearchHighest, ReadsAsManyPlacesAsTheGameKeeps) {
    struct Case {
        const char* name;
        const char* seat1;
        const char* seat3;
        int best;
        std::array<std::int16_t, 5> flags;
        int open, depth;
    };
    // The first six ranks agree in both rows. In the first, place 6 holds 5 against 7, so seat 3
    // wins only if the search reads that far.
    const Case cases[] = {
        {"the seventh card decides", "AKQJ985", "AKQJ987", 3, {}, 0, 7},
        {"level through all seven", "AKQJ987", "AKQJ987", 1, {0, 1, 0, 1, 0}, 1, 7},
    };
    for (const Case& c : cases) {
        std::array<std::array<Card, 8>, 6> arranged{};
        arranged[1] = sevenCardColumn(c.seat1);
        arranged[3] = sevenCardColumn(c.seat3);
        TieSearch t = searchHighest({0, 14, 0, 14, 0}, arranged, 0, 6);
        EXPECT_EQ(t.best, c.best) << c.name;
        EXPECT_EQ(t.tieFlag, c.flags) << c.name;
        EXPECT_EQ(t.tieOpen, c.open) << c.name;
        EXPECT_EQ(t.tieSeen, 1) << c.name;
        EXPECT_EQ(t.tieDepth, c.depth) << c.name;
    }
}

}  // namespace
}  // namespace ega::stud
