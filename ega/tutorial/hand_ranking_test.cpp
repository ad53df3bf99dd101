#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ega/main/cards.h"
#include "ega/stud/evaluation.h"
#include "support/hand_ranking.h"

namespace {

using support::FiveCardNumbers;

struct Valued {
    int value = 0;
    ega::stud::SeatCards arranged{};
};

Valued valueOf(const FiveCardNumbers& numbers) {
    ega::stud::SeatCards cards{};
    for (std::size_t i = 0; i < 5; ++i)
        cards[i] = ega::stud::Card(ega::main::cardString(numbers[i]));
    ega::stud::HandState state;
    state.cardRound = 4;
    auto s = ega::stud::evaluateHand(cards, state);
    return {s.seatValue, s.arrangedCards};
}

// The first hand beats the second: by value, or card by card over the arranged hands.
bool beats(const FiveCardNumbers& a, const FiveCardNumbers& b) {
    Valued x = valueOf(a), y = valueOf(b);
    if (x.value != y.value) return x.value > y.value;
    for (std::size_t i = 0; i < 5; ++i) {
        if (x.arranged[i].rank() != y.arranged[i].rank())
            return x.arranged[i].rank() > y.arranged[i].rank();
    }
    return false;
}

void expectFiveDifferentCards(const FiveCardNumbers& hand) {
    std::set<int> seen(hand.begin(), hand.end());
    EXPECT_EQ(seen.size(), 5u);
    for (int n : hand) {
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 52);
        // The card file holds card n in record n + 1.
        EXPECT_EQ(ega::stud::Card(ega::main::cardString(n)).record(), n + 1);
    }
}

// Each example shows two hands of its rank, in the ranking's order, and the better one wins.
TEST(HandRankingExamples, TwoHandsOfEachRankInOrderAndTheBetterWins) {
    int previousClass = 1000;
    for (std::size_t k = 0; k < support::rankExamples.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const auto& example = support::rankExamples[k];
        expectFiveDifferentCards(example.left);
        expectFiveDifferentCards(example.right);
        // The royal flush is valued apart from the other straight flushes.
        int leftClass = std::min(valueOf(example.left).value / 100, 8);
        EXPECT_EQ(leftClass, valueOf(example.right).value / 100);
        EXPECT_LT(leftClass, previousClass);
        previousClass = leftClass;
        EXPECT_EQ(beats(example.left, example.right), example.leftBetter);
        EXPECT_EQ(beats(example.right, example.left), !example.leftBetter);
    }
}

TEST(HandRankingQuiz, TheRightAnswerIsTheWinningHand) {
    for (std::size_t q = 0; q < support::quizQuestions.size(); ++q) {
        SCOPED_TRACE(q + 1);
        const auto& question = support::quizQuestions[q];
        expectFiveDifferentCards(question.handA);
        expectFiveDifferentCards(question.handB);
        EXPECT_EQ(beats(question.handA, question.handB), question.winner == 'A');
        EXPECT_EQ(beats(question.handB, question.handA), question.winner == 'B');
    }
}

}  // namespace
