/*
 * Checks that a card made from four characters works like the deck's six-character card, apart
 * from the missing image record. The first test reads single cards back field by field; the second
 * scores the same hands in both forms and compares the results. Both get the short form by cutting
 * the long one.
 */
#include "ega/stud/card.h"

#include <gtest/gtest.h>

#include <string>

#include "ega/stud/evaluation.h"
#include "ega/stud/test_cards.h"

namespace ega::stud {
namespace {

// The text edition's form of a test card: the EGA text without its record.
std::string textEditionCard(std::string_view card) {
    return testing::cardText(card).substr(0, 4);
}

TEST(Card, ReadsTheTextEditionsFourCharactersWithoutARecord) {
    struct Case {
        const char* card;
        char rankChar;
        char suit;
        int rank;
    };
    // The suits are the glyph codes themselves: 3 hearts, 4 diamonds, 5 clubs, 6 spades.
    const Case cases[] = {
        {"2d", '2', 4, 2},
        {"Tc", 'T', 5, 10},
        {"Qh", 'Q', 3, 12},
        {"As", 'A', 6, 14},
    };
    for (const Case& c : cases) {
        std::string text = textEditionCard(c.card);
        Card card = text;
        EXPECT_FALSE(card.empty()) << c.card;
        EXPECT_EQ(card.text(), text) << c.card;
        EXPECT_EQ(card.rankChar(), c.rankChar) << c.card;
        EXPECT_EQ(card.suit(), c.suit) << c.card;
        EXPECT_EQ(card.rank(), c.rank) << c.card;
        EXPECT_EQ(card.record(), 0) << c.card;
    }
    // Three characters are no card.
    EXPECT_TRUE(Card(textEditionCard("Ks").substr(0, 3)).empty());
}

TEST(Card, TextEditionCardsScoreAsTheDeckCardsDo) {
    // A royal flush, a straight with the ace low, two pair and a hand with no pair, so that
    // different branches of the scoring are compared.
    for (const char* hand :
         {"Ah Kh Qh Jh Th", "5s 4d 3c 2h Ad", "9c 9d 4s 4h Kc", "Jd 8c 6s 3h 2d"}) {
        SeatCards egaCards = testing::seat(hand);
        SeatCards textCards{};
        for (std::size_t i = 0; i < 5; ++i)
            textCards[i] = Card(egaCards[i].text().substr(0, 4));
        Scoring ega = evaluateHand(egaCards);
        Scoring text = evaluateHand(textCards);
        EXPECT_EQ(text.seatValue, ega.seatValue) << hand;
        EXPECT_EQ(text.seatLabel, ega.seatLabel) << hand;
        // The arranged cards must match in order too; the deck card's text is cut to four because
        // its last two characters are the record.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(text.arrangedCards[i].text(), ega.arrangedCards[i].text().substr(0, 4))
                << hand;
    }
}

}  // namespace
}  // namespace ega::stud
