// The tutorials' examples of the hand ranks and their quiz, shared by both editions: the cards
// of each hand by card number (0-51), and which hand wins. How the hands are captioned and
// what is said of them is each edition's own.
#pragma once

#include <array>

namespace support {

using FiveCardNumbers = std::array<int, 5>;

// The ranks as the list of them names and describes them, best first.
inline constexpr std::array<const char*, 9> rankListLines{{
    "Straight Flush  :  All cards in same suit and consecutive",
    "Four of a kind  :  Four of the same cards                ",
    "Full House      :  Three of one card and two of another  ",
    "Flush           :  All cards in same suit                ",
    "Straight        :  All cards consecutive, different suit ",
    "Three of a kind :  Three cards are the same value        ",
    "Two Pair        :  Two sets of like value cards          ",
    "One Pair        :  Two cards of like value               ",
    "High Card       :  Highest card with no pair             ",
}};

// Two hands of one rank, in the order of the ranking list: straight flush first, high card last.
struct RankExample {
    FiveCardNumbers left;
    FiveCardNumbers right;
    bool leftBetter;
};

inline constexpr std::array<RankExample, 9> rankExamples{{
    {{38, 37, 36, 35, 34}, {48, 47, 46, 45, 44}, true},
    {{4, 43, 17, 30, 14}, {10, 36, 23, 49, 8}, false},
    {{38, 12, 25, 28, 15}, {0, 13, 39, 29, 16}, true},
    {{37, 33, 32, 30, 28}, {45, 44, 42, 41, 39}, true},
    {{51, 24, 36, 35, 47}, {33, 6, 31, 17, 42}, true},
    {{21, 8, 47, 11, 31}, {13, 26, 39, 32, 43}, true},
    {{48, 35, 30, 17, 10}, {12, 25, 32, 6, 40}, false},
    {{11, 24, 25, 36, 4}, {2, 41, 45, 16, 1}, true},
    {{11, 21, 20, 30, 2}, {10, 48, 19, 17, 29}, true},
}};

struct QuizQuestion {
    FiveCardNumbers handA;
    FiveCardNumbers handB;
    // 'A' or 'B'.
    char winner;
};

inline constexpr std::array<QuizQuestion, 6> quizQuestions{{
    {{15, 3, 10, 47, 24}, {9, 18, 28, 49, 4}, 'A'},
    {{34, 8, 28, 2, 13}, {21, 47, 3, 42, 12}, 'B'},
    {{19, 18, 16, 14, 23}, {0, 26, 39, 51, 12}, 'B'},
    {{42, 39, 47, 44, 48}, {26, 29, 28, 31, 38}, 'B'},
    {{30, 41, 26, 42, 27}, {51, 38, 49, 10, 1}, 'A'},
    {{11, 51, 38, 50, 14}, {15, 2, 25, 41, 46}, 'B'},
}};

}  // namespace support
