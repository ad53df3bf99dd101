/*
 * Compares whole output lines, so text around a replaced letter must survive unchanged, spaces
 * included.
 */
#include "ega/stud/rank_words.h"

#include <gtest/gtest.h>

namespace ega::stud {
namespace {

TEST(CardRankWord, TurnsTheFirstOfEachRankLetterIntoItsWord) {
    struct Case {
        const char* line;
        const char* spoken;
    };
    // Only the first of each letter changes, which is why the second K's stays and why the 8's and
    // the 10 pass through.
    const Case cases[] = {
        {" K", " King"},
        {"four  Ks", "four  Kings"},
        {" 9", " Niner"},
        {"10", "10"},
        {" 7", " 7"},
        {"A's and 8's, Dead man's hand", "Ace's and 8's, Dead man's hand"},
        {"2 pair, K's and K's", "2 pair, King's and K's"},
        {"Q J A 9 K", "Queen Jack Ace Niner King"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardRankWord(c.line), c.spoken) << c.line;
}

TEST(CardRankWord, LeavesNinesAloneWithoutTheNiner) {
    EXPECT_EQ(cardRankWord("Q J A 9 K", false), "Queen Jack Ace 9 King");
}

}  // namespace
}  // namespace ega::stud
