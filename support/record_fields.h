// The fields of the players' binary files: 16-bit little-endian integers, reals as 8-byte
// Microsoft Binary Format doubles, and names padded with blanks; and the eight opponents in the
// order the files keep them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace support {

// 0x82 is the e-acute of Jos\x82.
constexpr std::array<std::string_view, 8> OpponentNames = {"Dorad",   "Doda", "Reza", "Vudor",
                                                           "Jos\x82", "Vadu", "Zare", "Raro"};
bool isOpponentName(std::string_view name);

void putInt16(std::span<std::uint8_t> out, std::size_t at, std::int16_t value);
std::int16_t getInt16(std::span<const std::uint8_t> in, std::size_t at);
void putReal(std::span<std::uint8_t> out, std::size_t at, float value);
float getReal(std::span<const std::uint8_t> in, std::size_t at);
// WIDTH bytes: the text, cut or padded with blanks.
void putPadded(std::span<std::uint8_t> out, std::size_t at, std::size_t width,
               std::string_view text);
// WIDTH bytes less their padding: anything at or below a blank at the end (blanks or NULs).
std::string getTrimmed(std::span<const std::uint8_t> in, std::size_t at, std::size_t width);
std::string trimmedPadding(std::string_view text);

}  // namespace support
