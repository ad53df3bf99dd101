/*
 * Pins down hand evaluation and discard choice with tables of hands written as text, such as "KH
 * 5D KC 5S 2H". Each row goes through evaluateHand, chooseDiscards or standsPatAsBluff, and the
 * resulting cards are turned back into the same notation, so a failure shows a readable hand. Card
 * order is compared exactly, suits included, so a different but equally ranked arrangement fails
 * too. The tests share no state; one of them feeds the discard result back into the evaluation to
 * cover the step between throwing and drawing.
 */
#include "text/draw/evaluation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "text/stud/test_cards.h"

namespace text::draw {
namespace {

using stud::test::cards;

// Cards as the tests write them, "-" for an empty place.
template <class Cards>
std::string written(const Cards& cs) {
    // Writes five places only, so the same helper serves a DrawHand and the longer ScoredCards,
    // whose last place is checked separately.
    std::string out;
    for (std::size_t i = 0; i < 5; ++i) {
        if (!out.empty()) out += ' ';
        if (cs[i].empty()) {
            out += '-';
            continue;
        }
        out += cs[i].rank;
        // Suits are stored as the character codes 3 to 6 of the heart, diamond, club and spade
        // glyphs, so subtracting 3 indexes the letters.
        out += "HDCS"[cs[i].suit - 3];
    }
    return out;
}

// An advice text with its cards written as in the tests ("7C"), the suits turned into glyphs.
std::string advice(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    std::string word;
    // Splitting on single spaces yields an empty word for a double space, and the separator is
    // written back for it. The two spaces in "Discard  7C 3D and hold Ace kicker" therefore
    // survive.
    for (bool first = true; std::getline(in, word, ' '); first = false) {
        if (!first) out += ' ';
        // Both characters must fit, rank and then suit, so ordinary two-letter words such as "go"
        // pass through unchanged.
        if (word.size() == 2 && std::string("23456789TJQKA").find(word[0]) != std::string::npos &&
            std::string("HDCS").find(word[1]) != std::string::npos)
            word = stud::test::deckCard(word).substr(0, 2);
        out += word;
    }
    return out;
}

// Covers each hand class, then hands with empty places, which have rank value 0. Two kings and
// three empties match the full house row with the empties as trips: 600 + 0, with the empties
// moved to the front.
TEST(DrawEvaluation, ValuesNamesAndTheOrderOfEvaluation) {
    struct Case {
        const char* hand;
        int value;
        const char* name;
        // Exact places matter: for four threes and an ace the sorted cards start with the ace, and
        // swapping it with the last card brings 3S to the front, ahead of 3H.
        const char* order;
        const char* values;  // nullptr: the values follow the cards
    };
    const Case cases[] = {
        {"AH KD QC JS TH", 414, "A High straight", "AH KD QC JS TH", nullptr},
        {"TH JH QH KH AH", 999, "Royal Flush", "AH KH QH JH TH", nullptr},
        {"9C TC JC QC KC", 813, "K High Straight Flush ", "KC QC JC TC 9C", nullptr},
        {"2D 9D JD 4D AD", 514, "A High flush", "AD JD 9D 4D 2D", nullptr},
        // The ace plays low and goes last; its value stays first.
        {"5H 4D 3C 2S AH", 405, "Nickel high straight", "5H 4D 3C 2S AH", "14 5 4 3 2"},
        {"AS 2S 3S 4S 5S", 805, "Nickel high straight flush", "5S 4S 3S 2S AS", "14 5 4 3 2"},
        {"AS 4S 3D 2C KH", 14, "A High", "AS KH 4S 3D 2C", nullptr},
        {"3H 3D 3C 3S AH", 703, " Four 3 's", "3S 3H 3D 3C AH", nullptr},
        {"3H AS AD AC AH", 714, " Four A 's", "AS AD AC AH 3H", nullptr},
        {"KH KD 5C 5S 5H", 605, "5 's and K 's full", "5H 5S 5C KD KH", nullptr},
        {"KH 7D KC 7S KS", 613, "K 's and 7 's full", "KH KC KS 7D 7S", nullptr},
        {"QH 5D QC 2S QS", 312, "Trip Q 's", "QH QC QS 5D 2S", nullptr},
        {"AH 9D 9C 9S 5H", 309, "Trip 9 's", "9D 9C 9S AH 5H", nullptr},
        {"7H 7D AC KS 7S", 307, "Trip 7 's", "7H 7D 7S AC KS", nullptr},
        {"KH 5D KC 5S 2H", 213, "2 Pair - K 's and 5 's", "KH KC 5D 5S 2H", nullptr},
        {"KH 5D KC 5S 9H", 213, "2 Pair - K 's and 5 's", "KH KC 5S 5D 9H", nullptr},
        {"AH 5D KC 5S KH", 213, "2 Pair - K 's and 5 's", "KC KH 5S 5D AH", nullptr},
        {"AD QH QC 7S 3C", 112, "Pair Q 's", "QH QC AD 7S 3C", nullptr},
        {"9S 9D AH 7C 3D", 109, "Pair 9 's", "9S 9D AH 7C 3D", nullptr},
        {"TS 2D AH TC 3D", 110, "Pair 1O 's", "TS TC AH 3D 2D", nullptr},
        {"2H AS 2D QC KH", 102, "Pair 2 's", "2H 2D AS KH QC", nullptr},
        {"KS JD 8H 5C 3S", 13, "K High", "KS JD 8H 5C 3S", nullptr},
        // Empty places pair with each other and sort last, so what was kept says where the new
        // cards go.
        {"KH KD - - -", 600, " 's and K 's full", "- - - KD KH", nullptr},
        {"KH JD - - -", 300, "Trip  's", "- - - KH JD", nullptr},
        {"QH QD QC - -", 612, "Q 's and  's full", "QH QD QC - -", nullptr},
        {"9S 9D AH - -", 209, "2 Pair - 9 's and  's", "9S 9D - - AH", nullptr},
        {"AH KD QC - -", 100, "Pair  's", "- - AH KD QC", nullptr},
        {"KH KC 5D 5S -", 213, "2 Pair - K 's and 5 's", "KH KC 5D 5S -", nullptr},
        {"3H 3D 3C 3S -", 703, " Four 3 's", "3H 3D 3C 3S -", nullptr},
        {"KH QH 9H 5H -", 13, "K High", "KH QH 9H 5H -", nullptr},
    };
    for (const Case& c : cases) {
        // With the draw started no four-card flags are set; the following test covers those.
        const DrawEvaluation e = evaluateHand(cards(c.hand), true);
        EXPECT_EQ(e.value, c.value) << c.hand;
        EXPECT_EQ(e.name, c.name) << c.hand;
        EXPECT_EQ(written(e.cards), c.order) << c.hand;
        // The place past the fifth card must stay empty, and its value 0 is checked at the end of
        // the loop, since the tie-break reads that far.
        EXPECT_TRUE(e.cards[5].empty()) << c.hand;
        std::string values;
        for (std::size_t i = 0; i < 5; ++i)
            values += (i ? " " : "") + std::to_string(e.values[i]);
        std::string cardValues;
        for (std::size_t i = 0; i < 5; ++i)
            cardValues += (i ? " " : "") + std::to_string(e.cards[i].value);
        // Where no values are listed, they must match the rearranged cards one by one, which
        // catches a reorder that forgot to take the values again.
        EXPECT_EQ(values, c.values ? c.values : cardValues) << c.hand;
        EXPECT_EQ(e.values[5], 0) << c.hand;
    }
}

// Each hand is evaluated twice, once on either side of the draw, to show that the flag of 4
// depends on the phase while the hand's value does not.
TEST(DrawEvaluation, FourCardDrawsAreMarkedBeforeTheDrawOnly) {
    struct Case {
        const char* hand;
        int straight, flush;
    };
    // The rows put the odd card at different places: K 5 4 3 2 has its run at the low end, and 9 8
    // 7 6 6 still counts although it also holds a pair. A 4 3 2 K gives 0, as the sorted ace
    // stands next to the king.
    const Case cases[] = {
        {"9S 8D 7H 6S 2C", 4, 0},
        {"KS 5D 4H 3S 2C", 4, 0},
        // The ace counts high only.
        {"AS 4D 3H 2S KC", 0, 0},
        {"9S 8D 7H 6S 6C", 4, 0},
        {"9S 8D 7H 5S 4C", 0, 0},
        {"KH 9H 9C 8H 2H", 0, 4},
        {"KC QH 9H 5H 3H", 0, 4},
        {"KH QH 9H 5H 3C", 0, 4},
        {"KH QH 9C 5S 3H", 0, 0},
        {"JH TH 9H 8H 2C", 4, 4},
        // A made straight or flush is 1 whenever it is looked for.
        {"9S 8D 7H 6S 5C", 1, 0},
        {"KH QH 9H 5H 3H", 0, 1},
    };
    for (const Case& c : cases) {
        const DrawEvaluation before = evaluateHand(cards(c.hand), false);
        EXPECT_EQ(before.straightFlag, c.straight) << c.hand;
        EXPECT_EQ(before.flushFlag, c.flush) << c.hand;
        const DrawEvaluation after = evaluateHand(cards(c.hand), true);
        // A 4 drops to 0 once the draw has started, while a 1 stays.
        EXPECT_EQ(after.straightFlag, c.straight == 1 ? 1 : 0) << c.hand;
        EXPECT_EQ(after.flushFlag, c.flush == 1 ? 1 : 0) << c.hand;
        EXPECT_EQ(after.value, before.value) << c.hand;
    }
}

// Many hands satisfy several rules, so the expected advice also fixes their priority. 9H 9C KH 8H
// 2H is a pair worth 109, yet the four hearts at places 0, 2, 3 and 4 decide, and the 9C at place
// 1 goes.
TEST(DrawDiscards, TheFirstRuleThatAppliesChoosesTheCardsAndTheAdvice) {
    struct Case {
        const char* hand;
        // Matters for a pair below queens with an ace beside it: the nines with AH keep the ace on
        // 1 and throw it on 0. Other rows give the same answer on either coin.
        int coin;
        const char* advice;
        int drawCount;
        const char* kept;
    };
    const Case cases[] = {
        {"AH KD QC JS TH", 1, "Stand Pat", 0, "AH KD QC JS TH"},
        {"5H 4D 3C 2S AH", 1, "Stand Pat", 0, "5H 4D 3C 2S AH"},
        {"2D 9D JD 4D AD", 1, "Stand Pat", 0, "AD JD 9D 4D 2D"},
        {"KH KD 5C 5S 5H", 1, "Stand Pat with full house", 0, "5H 5S 5C KD KH"},
        {"3H 3D 3C 3S AH", 1, "Discard AH", 1, "3S 3H 3D 3C -"},
        // Queens or better never keep the ace.
        {"AD QH QC 7S 3C", 1, "Discard AD 7S 3C", 3, "QH QC - - -"},
        {"KH 5D KC 5S 2H", 1, "Discard 2H", 1, "KH KC 5D 5S -"},
        {"7H 7D AC KS 7S", 1, "Discard AC KS", 2, "7H 7D 7S - -"},
        {"KH QH 9H 5H 3C", 1, "Discard 3C and go for the flush", 1, "KH QH 9H 5H -"},
        {"KH QH 9H 5C 3H", 1, "Discard 5C and go for the flush", 1, "KH QH 9H - 3H"},
        {"KH QH 9C 5H 3H", 1, "Discard 9C and go for the flush", 1, "KH QH - 5H 3H"},
        {"KH QC 9H 5H 3H", 1, "Discard QC and go for the flush", 1, "KH - 9H 5H 3H"},
        {"KC QH 9H 5H 3H", 1, "Discard KC and go for the flush", 1, "- QH 9H 5H 3H"},
        // A small pair gives way to four of a suit, throwing one of the pair.
        {"9H 9C KH 8H 2H", 1, "Discard 9C and go for the flush", 1, "9H - KH 8H 2H"},
        {"9S 8D 7H 6S 2C", 1, "Discard 2C and go for the straight", 1, "9S 8D 7H 6S -"},
        {"QD 9S 8D 7H 6S", 1, "Discard QD and go for the straight", 1, "- 9S 8D 7H 6S"},
        {"5H 5D 4C 3S 2H", 0, "Discard 5H and go for the straight", 1, "- 5D 4C 3S 2H"},
        // The straight is looked for in the pair's order, so these keep the pair.
        {"3H 3D 6C 5S 4H", 0, "Discard 6C 5S 4H", 3, "3H 3D - - -"},
        {"9S 9D AH 7C 3D", 1, "Discard  7C 3D and hold Ace kicker", 2, "9S 9D AH - -"},
        {"9S 9D AH 7C 3D", 0, "Discard AH 7C 3D", 3, "9S 9D - - -"},
        {"JS JD AH 7C 3D", 1, "Discard  7C 3D and hold Ace kicker", 2, "JS JD AH - -"},
        {"9S 9D KH 7C 3D", 1, "Discard KH 7C 3D", 3, "9S 9D - - -"},
        {"KS JD 8H 5C 3S", 1, "Discard 8H 5C 3S", 3, "KS JD - - -"},
    };
    for (const Case& c : cases) {
        // Passing true leaves the four-card flags at 0, so these rows also show that the flush and
        // straight draws are found from the cards themselves.
        const DiscardChoice d = chooseDiscards(cards(c.hand), true, c.coin);
        EXPECT_EQ(d.adviceAction, advice(c.advice)) << c.hand;
        EXPECT_EQ(d.drawCount, c.drawCount) << c.hand;
        EXPECT_EQ(written(d.kept), c.kept) << c.hand;
        // The choice must carry the value of the full hand, not that of the cards kept.
        EXPECT_EQ(d.evaluation.value, evaluateHand(cards(c.hand), true).value) << c.hand;
    }
}

// Throwing leaves empty places, and a second evaluation may move them. A kept pair of kings has
// three empties that rank as trips, so they lead and the kings end at places 3 and 4; three kept
// queens stay in front with the empties behind.
TEST(DrawDiscards, TheKeptCardsEvaluatedAgainSayWhereTheNewCardsGo) {
    struct Case {
        const char* hand;
        int keptValue;
        const char* order;
    };
    const Case cases[] = {
        {"KH 7C KD 4S 2H", 600, "- - - KD KH"},  {"KS JD 8H 5C 3S", 300, "- - - KS JD"},
        {"QH 7D QC 2S QS", 612, "QH QC QS - -"}, {"KH 5D KC 5S 2H", 213, "KH KC 5D 5S -"},
        {"KH QH 9H 5H 3C", 13, "KH QH 9H 5H -"},
    };
    for (const Case& c : cases) {
        // Coin 0 rules out the ace kicker, so it cannot affect the kept cards.
        const DiscardChoice d = chooseDiscards(cards(c.hand), true, 0);
        const DrawEvaluation kept = evaluateHand(d.kept, true);
        EXPECT_EQ(kept.value, c.keptValue) << c.hand;
        EXPECT_EQ(written(kept.cards), c.order) << c.hand;
    }
}

// Each failing row breaks one condition, a draw other than 1, a value of 11 or a style other than
// Loose, so dropping any one test from the function would show.
TEST(DrawDiscards, OnlyALooseSeatWithTenHighOrWorseStandsPatOnNothing) {
    struct Case {
        int patDraw;
        PlayingStyle style;
        int lastValue;
        bool stands;
    };
    const Case cases[] = {
        {1, PlayingStyle::Loose, 10, true},  {1, PlayingStyle::Loose, 11, false},
        {0, PlayingStyle::Loose, 10, false}, {2, PlayingStyle::Loose, 7, false},
        {1, PlayingStyle::Medium, 7, false}, {1, PlayingStyle::Tight, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(standsPatAsBluff(c.patDraw, c.style, c.lastValue), c.stands)
            << c.patDraw << " " << static_cast<int>(c.style) << " " << c.lastValue;
}

}  // namespace
}  // namespace text::draw
