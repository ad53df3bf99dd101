// The player's lifetime record, "<name>.LTS": one 149-byte record that both editions keep, nine
// (net, hands) pairs as MBF doubles holding single values, then the reigning champion's name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace support {

constexpr std::size_t LifetimeSize = 149;
// From here on a lifetime count kept in single precision no longer grows by one: the
// statistics hold a count below it, and a record reaching it is refused.
constexpr float LifetimeHandsBound = 16777216.0f;

struct LifetimeRecord {
    float playerNet = 0;
    float playerHands = 0;
    std::array<float, 8> net{};  // Dorad, Doda, Reza, Vudor, Jose, Vadu, Zare, Raro
    std::array<float, 8> hands{};
    std::string champion;  // "" when there is none
};

std::array<std::uint8_t, LifetimeSize> encodeLifetime(const LifetimeRecord& record);
// An empty file is a fresh record of zeros. A record that does not fit leaves its fault in
// PROBLEM, worded to follow the file's name.
std::optional<LifetimeRecord> decodeLifetime(std::span<const std::uint8_t> bytes,
                                             std::string& problem);
// What the player is told of a refused record, short enough for one row.
std::string lifetimeReport(const std::string& fileName, const std::string& problem);

}  // namespace support
