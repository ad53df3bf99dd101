// The player's two files: the saved game (126 bytes) and the lifetime record (149 bytes, shared
// with the text edition).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ega/main/shared_block.h"
#include "support/lifetime_record.h"

namespace ega::main {

constexpr std::size_t SavedGameSize = 126;
// A seat's hands are a 16-bit count: the pass holds it here, one short of the top, so that
// every count it saves can still be counted on; a saved count above it is refused.
constexpr std::int16_t MaxSeatHands = 32766;

struct SavedGameRecord {
    std::array<std::int16_t, 4> styles{};  // seats 1-4
    SeatArray<float> money{};
    SeatArray<std::int16_t> hands{};
    SeatArray<std::int16_t> out{};
    std::array<std::string, 5> names{};
    float biggestPot = 0;
    float startingStake = 0;
    std::int16_t ante = 0;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    float maxBet = 0;
};

std::array<std::uint8_t, SavedGameSize> encodeSavedGame(const SavedGameRecord& record);
// A record that does not fit leaves its fault in PROBLEM, worded to follow the file's name
// ("is damaged (wrong size)").
std::optional<SavedGameRecord> decodeSavedGame(std::span<const std::uint8_t> bytes,
                                               std::string_view playerName, std::string& problem);
// What the player is told of a refused file: its name, the fault and what happens instead,
// short enough for one row.
std::string savedGameReport(const std::string& fileName, const std::string& problem);
SavedGameRecord savedGameFromBlock(const EgaSharedBlock& block);
void applySavedGame(const SavedGameRecord& record, EgaSharedBlock& block);

// The settings file, "<name>.SET": practice mode, pace and game, one number a line.
struct SettingsRecord {
    std::int16_t practiceMode = 0;
    std::int16_t pace = 0;
    std::int16_t gameSelection = 0;
};

std::string encodeSettingsFile(const SettingsRecord& settings);
// A hand-edited file may hold anything: each number is kept inside a 16-bit integer, and one the
// file lacks reads as 0, as INPUT # at the end of a file does.
SettingsRecord decodeSettingsFile(std::span<const std::uint8_t> bytes);

// The lifetime record is the text edition's too.
using support::decodeLifetime;
using support::encodeLifetime;
using support::LifetimeHandsBound;
using support::LifetimeRecord;
using support::lifetimeReport;
using support::LifetimeSize;

}  // namespace ega::main
