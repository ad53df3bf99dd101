/*
 * Converts single fields to and from their stored bytes at an offset the caller gives. The caller
 * must supply a span that covers the whole field from that offset.
 */
#include "support/record_fields.h"

#include <algorithm>

#include "platform/mbf.h"

namespace support {

bool isOpponentName(std::string_view name) {
    return std::find(OpponentNames.begin(), OpponentNames.end(), name) != OpponentNames.end();
}

void putInt16(std::span<std::uint8_t> out, std::size_t at, std::int16_t value) {
    // Going through the unsigned type makes the shift bring down plain bits: -2 is 0xFFFE and is
    // stored as FE, then FF.
    auto bits = static_cast<std::uint16_t>(value);
    out[at] = static_cast<std::uint8_t>(bits & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t getInt16(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::int16_t>(in[at] | (in[at + 1] << 8));
}

void putReal(std::span<std::uint8_t> out, std::size_t at, float value) {
    auto bytes = platform::toMbfDouble(value);
    std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

float getReal(std::span<const std::uint8_t> in, std::size_t at) {
    return platform::fromMbfDouble(in.subspan(at).first<8>());
}

void putPadded(std::span<std::uint8_t> out, std::size_t at, std::size_t width,
               std::string_view text) {
    for (std::size_t i = 0; i < width; ++i)
        out[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}

std::string trimmedPadding(std::string_view text) {
    std::size_t end = text.size();
    // The scan stops at the last byte above 0x20, so blanks inside the text stay, and a text of
    // padding alone gives an empty string.
    while (end > 0 && static_cast<std::uint8_t>(text[end - 1]) <= 0x20)
        --end;
    return std::string(text.substr(0, end));
}

std::string getTrimmed(std::span<const std::uint8_t> in, std::size_t at, std::size_t width) {
    return trimmedPadding(std::string_view(reinterpret_cast<const char*>(in.data() + at), width));
}

}  // namespace support
