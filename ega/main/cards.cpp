/*
 * Turns card numbers into the six-character texts of the shared deck, and shuffles and cuts that
 * deck in place without touching slot 52.
 */
#include "ega/main/cards.h"

#include <utility>

namespace ega::main {

std::string cardString(int cardNumber) {
    static constexpr char ranks[] = "23456789TJQKA";
    static constexpr char glyphs[] = {4, 5, 3, 6};
    // Card 38 gives rank 12 and suit 2, hence A, the heart glyph, value 14 and record 39.
    int rank = cardNumber % 13;
    int suit = cardNumber / 13;
    auto twoDigits = [](int v) {
        return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    };
    return std::string{ranks[rank], glyphs[suit]} + twoDigits(rank + 2) + twoDigits(cardNumber + 1);
}

void shuffleDeck(std::array<std::string, 53>& deck, platform::Random& random) {
    std::array<int, 52> drawn{};
    for (int i = 0; i < 52; ++i) {
        int c = 0;
        bool repeated = true;
        while (repeated) {
            c = random.random(52);
            repeated = false;
            for (int j = 0; j < i; ++j)
                repeated = repeated || drawn[static_cast<std::size_t>(j)] == c;
        }
        drawn[static_cast<std::size_t>(i)] = c;
    }
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = cardString(drawn[static_cast<std::size_t>(i)]);
}

void cutDeck(std::array<std::string, 53>& deck, int c) {
    // The swaps must run upwards: each moves card i + c into slot i and carries a top card c slots
    // further down.
    for (int i = 0; i <= 51 - c; ++i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(i + c)]);
}

}  // namespace ega::main
