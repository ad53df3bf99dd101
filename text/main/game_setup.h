// The rules of the table, the saved game and the deck that need no screen: the saved game's
// 123-byte record, the seating of the opponents, the shuffle and the cut.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/chance.h"
#include "text/main/shared_block.h"

namespace text::main {

struct TableStakes {
    const char* item;
    std::int16_t ante, smallBet, bigBet;
    float tableLimit, startingStake;
};
constexpr std::array<TableStakes, 3> tableStakes = {{
    {" 5 dollar limit  ", 1, 2, 5, 5, 250},
    {" 10 dollar limit ", 2, 5, 10, 10, 500},
    {" Pot limit       ", 10, 50, 100, 30000, 5000},
}};

constexpr std::size_t SavedGameSize = 123;
// The pass counts one more hand for every seat: a saved count must leave room for it.
constexpr std::int16_t MaxSeatHands = 32766;

struct SavedGameRecord {
    std::array<std::int16_t, 4> styles{};  // seats 1-4
    SeatArray<float> money{};
    SeatArray<std::int16_t> hands{};
    SeatArray<std::int16_t> out{};
    SeatArray<std::string> names{};
    float biggestPot = 0;
    float startingStake = 0;
    std::int16_t ante = 0;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    float tableLimit = 0;
};

std::array<std::uint8_t, SavedGameSize> encodeSavedGame(const SavedGameRecord& record);
// Nothing for a record that no game could have left; PROBLEM then says why, worded to follow the
// file's name ("is damaged (wrong size)").
std::optional<SavedGameRecord> decodeSavedGame(std::span<const std::uint8_t> bytes,
                                               std::string_view playerName, std::string& problem);
SavedGameRecord savedGameFromBlock(const TextSharedBlock& block);
// The rest of the block keeps its values, but for the winner of the last hand, which the record
// does not know.
void applySavedGame(const SavedGameRecord& record, TextSharedBlock& block);

// Seats 1-4 get four opponents, none named as any other seat is. Draws seven numbers at a time
// and seats the second to the fifth; any clash with a name a seat holds then, even a stale one,
// draws all seven again. The caller reseeds: the loop never does.
void seatOpponents(SeatArray<std::string>& names, support::Chance& chance);

// Rank character, suit glyph, two-digit rank value.
std::string cardString(int cardNumber);
// Slots 0-51 get the 52 cards in a random order after one reseed; a repeated draw is drawn
// again. Slot 52 is left alone.
void shuffleDeck(std::array<std::string, 53>& deck, support::Chance& chance);
// Exchanges slot i and i + c for i = 0 .. 51 - c, in that order.
void cutDeck(std::array<std::string, 53>& deck, int c);

}  // namespace text::main
