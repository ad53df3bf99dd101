/*
 * Checks who bets first and with what words, on hands built from short card strings and scored by
 * the real evaluation. The table of cases runs the choice and then the announcement on one scoring
 * record; the second test stops after the choice to see what it leaves there.
 */
#include "text/stud/first_bettor.h"

#include <gtest/gtest.h>

#include "text/stud/test_cards.h"

namespace text::stud {
namespace {

TEST(StudFirstBettor, TheBestShowingHandBetsTiesBrokenFromTheTopCard) {
    struct Case {
        const char* why;
        // Each seat's five cards, hole card first; "" for a seat out of the hand.
        std::array<const char*, 5> seats;
        int cardRound, dealer, first;
        const char* announcement;
    };
    // The two blanks in "A K  Bets" are expected: the list of ranks ends in a blank and the verb
    // brings its own. The single ace has no tie to break, so its name stays "A" without the second
    // card.
    const Case cases[] = {
        {"K against K: nothing later breaks it; the first after the dealer bets",
         {"2C 4D", "5H KS", "", "7C KD", ""},
         1,
         1,
         3,
         "First K Bets"},
        {"the same tie, the dealer's left first",
         {"2C 4D", "5H KS", "", "7C KD", ""},
         1,
         3,
         1,
         "First K Bets"},
        {"A-K against A-Q", {"2C 4D 6H", "5H AS QD", "", "7C KD AC", ""}, 2, 0, 3, "A K  Bets"},
        {"a single ace", {"2C 4D 6H", "5H AS 2D", "", "7C KD QC", ""}, 2, 0, 1, "A Bets"},
        {"A-K-K beats K-K-Q, the pair's words kept",
         {"2C KH KC QD", "5H AS KD KS", "", "", ""},
         3,
         4,
         1,
         "Pair K 's Bet"},
        {"K-K-9 beats K-K-7", {"", "5H KH KC 7D", "", "3D KD 9S KS", ""}, 3, 0, 3, "Pair K 's Bet"},
        {"two pair shows as two pair",
         {"", "5H KH KC 7D 7S", "", "3D AD AS 9S 2C", ""},
         4,
         0,
         1,
         "2 Pair Bets"},
        {"the long tie text goes to the message line",
         {"", "5H KH KC 7D", "", "3D KD KS 7S", ""},
         3,
         2,
         3,
         "First Pair K 's Bet"},
    };
    for (const Case& c : cases) {
        // A new record for each case, because the announcement changes the stored name.
        Scoring sc;
        SeatCards seatCards{};
        SeatArray<std::int16_t> folded{};
        for (std::size_t s = 0; s < 5; ++s) {
            seatCards[s] = test::cards(c.seats[s]);
            folded[s] = std::string(c.seats[s]).empty() ? 1 : 0;
        }
        const std::int16_t first = chooseFirstBettor(sc, seatCards, folded, c.cardRound, c.dealer);
        // A wrong seat ends the test here, before its number is used to look up a name.
        ASSERT_EQ(first, c.first) << c.why;
        const std::string text = firstBettorAnnouncement(sc, first);
        EXPECT_EQ(text, c.announcement) << c.why;
        EXPECT_EQ(sc.showingName[static_cast<std::size_t>(first)], text)
            << "the words stay with the seat: " << c.why;
    }
}

TEST(StudFirstBettor, ThePlayerFirstKeepsTheTieWordsButIsNeverAnnounced) {
    Scoring sc;
    SeatCards seatCards{};
    seatCards[0] = test::cards("2C AS KD");
    seatCards[2] = test::cards("3C AD QD");
    SeatArray<std::int16_t> folded{0, 1, 0, 1, 1};
    // Both seats show an ace, and the king beats the queen, so the dealer's place plays no part.
    EXPECT_EQ(chooseFirstBettor(sc, seatCards, folded, 2, 4), 0);
    EXPECT_EQ(sc.showingName[0], "A K ");
    // The tie is broken on highestSeat's own totals, so the stored score is still the ace's 14.
    EXPECT_EQ(sc.showingValue[0], 14);
}

}  // namespace
}  // namespace text::stud
