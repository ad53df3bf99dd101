/*
 * Runs tables of dealer seats and folded flags through the seat-order functions, and checks the
 * deck slots dealt and the seats that start the two betting rounds. The cases share no state, and
 * a failure names the dealer or the first bettor of its case.
 */
#include "ega/draw/seat_order.h"

#include <gtest/gtest.h>

namespace ega::draw {
namespace {

TEST(DealOrder, FromTheSeatAfterTheDealerOverTheSeatsIn) {
    struct Case {
        int dealer;
        SeatFlags folded;
        // The deck slots of every seat's first and fifth card, -1 for no card.
        std::array<std::int16_t, 5> first, fifth;
        std::int16_t nextCard;
    };
    // In the second case dealer 1 with seat 3 folded gives the order 2, 4, 0, 1. Seat 2 therefore
    // holds slot 0, and the fifth card round begins at slot 4 * 4 = 16.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}, {4, 0, 1, 2, 3}, {24, 20, 21, 22, 23}, 25},
        {1, {0, 0, 0, 1, 0}, {2, 3, 0, -1, 1}, {18, 19, 16, -1, 17}, 20},
        {2, {0, 0, 0, 1, 1}, {0, 1, 2, -1, -1}, {12, 13, 14, -1, -1}, 15},
        {3, {0, 0, 0, 0, 1}, {0, 1, 2, 3, -1}, {16, 17, 18, 19, -1}, 20},
        {4, {0, 1, 1, 0, 0}, {0, -1, -1, 1, 2}, {12, -1, -1, 13, 14}, 15},
    };
    for (const Case& c : cases) {
        DealOrder deal = dealOrder(c.dealer, c.folded);
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(deal.deckSlot[s][0], c.first[s]) << "dealer " << c.dealer << " seat " << s;
            EXPECT_EQ(deal.deckSlot[s][4], c.fifth[s]) << "dealer " << c.dealer << " seat " << s;
        }
        EXPECT_EQ(deal.nextCard, c.nextCard) << "dealer " << c.dealer;
        // A failure must stop the test here, since the loop below trusts seatCount as its bound.
        ASSERT_EQ(deal.seatCount, c.nextCard / 5) << "dealer " << c.dealer;
        for (int i = 0; i < deal.seatCount; ++i)
            EXPECT_EQ(deal.deckSlot[deal.seats[i]][0], i) << "dealer " << c.dealer;
    }
}

// When everybody checks the first round, the second is opened by the player, not by the seat
// after the dealer.
TEST(RoundOpeners, FirstRoundAfterTheDealerSecondAtThePlayerWhenNobodyBet) {
    struct Case {
        int dealer;
        SeatFlags folded;
        int firstRound, secondRound;
    };
    // In the last case dealer 3 starts the first round at 4, while the second, asked for from seat
    // 0, moves past the folded 0 and 1 to seat 2.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}, 1, 0}, {1, {0, 0, 1, 0, 0}, 3, 0}, {2, {0, 0, 0, 1, 1}, 0, 0},
        {3, {0, 0, 0, 0, 1}, 0, 0}, {4, {0, 1, 0, 0, 0}, 0, 0}, {0, {0, 1, 1, 0, 0}, 3, 0},
        {3, {1, 1, 0, 0, 0}, 4, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seatAfterDealer(c.dealer, c.folded), c.firstRound) << "dealer " << c.dealer;
        EXPECT_EQ(secondRoundFirstSeat(0, c.folded), c.secondRound) << "dealer " << c.dealer;
    }
}

TEST(RoundOpeners, SecondRoundAtTheFirstBettorOrTheNextSeatIn) {
    struct Case {
        int firstBettor;
        SeatFlags folded;
        int seat;
    };
    // Bettor 4 having folded wraps round to seat 0, and bettor 1 with seat 2 folded as well moves
    // on to 3.
    const Case cases[] = {
        {3, {0, 0, 0, 0, 0}, 3},
        {3, {0, 0, 0, 1, 0}, 4},
        {4, {0, 0, 0, 0, 1}, 0},
        {1, {0, 1, 1, 0, 0}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(secondRoundFirstSeat(c.firstBettor, c.folded), c.seat) << c.firstBettor;
}

}  // namespace
}  // namespace ega::draw
