// The cards as the EGA programs pass them: a number 0..51 (rank + 13 x suit, suits diamonds,
// clubs, hearts, spades) and its six-character text in the shared deck.
#pragma once

#include <array>
#include <string>

#include "platform/random.h"

namespace ega::main {

// Rank character, suit glyph, two-digit rank value, two-digit card-image record.
std::string cardString(int cardNumber);
// Slots 0-51 in a random order; every repeated draw is drawn again. Slot 52 is left alone.
void shuffleDeck(std::array<std::string, 53>& deck, platform::Random& random);
// Exchanges slot i and i + c for i = 0 .. 51 - c, in that order.
void cutDeck(std::array<std::string, 53>& deck, int c);

}  // namespace ega::main
