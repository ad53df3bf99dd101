#include "platform/mbf.h"

#include <cmath>

namespace platform {
namespace {

constexpr int Bias = 128;
constexpr int MantissaBits = 56;  // with the leading 1
constexpr std::uint64_t LeadingBit = std::uint64_t{1} << (MantissaBits - 1);
constexpr int FloatBits = 24;
constexpr int FloatMinExponent = -125;  // of 0.1mmm..., below it a float is denormal

}  // namespace

std::array<std::uint8_t, 8> toMbfDouble(float value) {
    std::array<std::uint8_t, 8> bytes{};
    if (std::isnan(value) || value == 0.0f) return bytes;

    int exponent = 0;
    float fraction = std::frexp(std::fabs(value), &exponent);  // 0.1mmm... x 2^exponent
    int stored = exponent + Bias;
    if (stored < 1) return bytes;
    std::uint64_t mantissa = 0;
    if (std::isinf(value) || stored > 0xFF) {
        stored = 0xFF;
        mantissa = (LeadingBit << 1) - 1;
    } else {
        // At most 24 significant bits: exact.
        mantissa =
            static_cast<std::uint64_t>(std::ldexp(static_cast<double>(fraction), MantissaBits));
    }

    mantissa &= ~LeadingBit;
    if (std::signbit(value)) mantissa |= LeadingBit;
    for (std::size_t i = 0; i < 7; ++i)
        bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    bytes[7] = static_cast<std::uint8_t>(stored);
    return bytes;
}

float fromMbfDouble(std::span<const std::uint8_t, 8> bytes) {
    if (bytes[7] == 0) return 0.0f;

    std::uint64_t mantissa = 0;
    for (std::size_t i = 0; i < 7; ++i)
        mantissa |= std::uint64_t{bytes[i]} << (8 * i);
    bool negative = (mantissa & LeadingBit) != 0;
    mantissa |= LeadingBit;
    int exponent = bytes[7] - Bias;  // of 0.1mmm...

    // Keep a float's 24 bits, fewer where the result is a float denormal.
    int drop = MantissaBits - FloatBits;
    if (exponent < FloatMinExponent) drop += FloatMinExponent - exponent;
    std::uint64_t kept = mantissa >> drop;
    std::uint64_t rest = mantissa & ((std::uint64_t{1} << drop) - 1);
    std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;

    // kept has at most 25 bits (2^24 after a carry) and the result is representable: exact.
    float magnitude = std::ldexp(static_cast<float>(kept), exponent - MantissaBits + drop);
    return negative ? -magnitude : magnitude;
}

}  // namespace platform
