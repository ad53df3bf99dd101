/*
 * Packs a lifetime record into its fixed byte layout and unpacks it again, refusing stored bytes
 * whose size or numbers cannot serve as a record. A refusal is an empty result plus a problem
 * text, which lifetimeReport joins to the file name for the player.
 */
#include "support/lifetime_record.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "support/record_fields.h"

namespace support {
namespace {

// The name follows nine 16-byte pairs, 9 * 16 = 144, and its 5 bytes end the record at 149.
constexpr std::size_t ChampionAt = 144;
constexpr std::size_t ChampionWidth = 5;

}  // namespace

std::array<std::uint8_t, LifetimeSize> encodeLifetime(const LifetimeRecord& record) {
    std::array<std::uint8_t, LifetimeSize> out{};
    putReal(out, 0, record.playerNet);
    putReal(out, 8, record.playerHands);
    for (std::size_t k = 0; k < 8; ++k) {
        // The player's own pair comes first, so opponent 7 has its net at 128 and its hands at
        // 136, ending at 144 where the name starts.
        putReal(out, 16 + 16 * k, record.net[k]);
        putReal(out, 24 + 16 * k, record.hands[k]);
    }
    // No champion leaves the name as NULs, which the array already holds.
    if (!record.champion.empty()) {
        for (std::size_t i = 0; i < ChampionWidth; ++i) {
            out[ChampionAt + i] =
                i < record.champion.size() ? static_cast<std::uint8_t>(record.champion[i]) : ' ';
        }
    }
    return out;
}

std::optional<LifetimeRecord> decodeLifetime(std::span<const std::uint8_t> bytes,
                                             std::string& problem) {
    LifetimeRecord r;
    if (bytes.empty()) return r;
    if (bytes.size() != LifetimeSize) {
        problem = "is damaged (wrong size)";
        return std::nullopt;
    }
    r.playerNet = getReal(bytes, 0);
    r.playerHands = getReal(bytes, 8);
    for (std::size_t k = 0; k < 8; ++k) {
        r.net[k] = getReal(bytes, 16 + 16 * k);
        r.hands[k] = getReal(bytes, 24 + 16 * k);
    }
    // The field pads with blanks, or is all NULs, so anything at or below a blank at the end is
    // padding.
    std::string_view field(reinterpret_cast<const char*>(bytes.data() + ChampionAt), ChampionWidth);
    std::size_t end = field.size();
    // The cast keeps bytes from 0x80 up, such as 0x82, from comparing as negative and being
    // trimmed where char is signed.
    while (end > 0 && static_cast<std::uint8_t>(field[end - 1]) <= 0x20)
        --end;
    r.champion = std::string(field.substr(0, end));
    bool finite = std::isfinite(r.playerNet) && std::isfinite(r.playerHands);
    bool negative = r.playerHands < 0;
    // A count this large no longer grows by a hand in single precision.
    bool stuck = r.playerHands >= LifetimeHandsBound;
    for (std::size_t k = 0; k < 8; ++k) {
        finite = finite && std::isfinite(r.net[k]) && std::isfinite(r.hands[k]);
        negative = negative || r.hands[k] < 0;
        stuck = stuck || r.hands[k] >= LifetimeHandsBound;
    }
    // Tested before the bound because an infinite count would also exceed it and be reported as
    // too many hands.
    if (!finite) {
        problem = "is damaged (a value not a number)";
        return std::nullopt;
    }
    if (negative) {
        problem = "is damaged (a negative hands count)";
        return std::nullopt;
    }
    if (stuck) {
        problem = "is damaged (too many hands)";
        return std::nullopt;
    }
    return r;
}

std::string lifetimeReport(const std::string& fileName, const std::string& problem) {
    return fileName + " " + problem + ": a new record starts";
}

}  // namespace support
