// Reals as the game's files store them: 8-byte Microsoft Binary Format doubles.
//
// Bytes 0-6 are the mantissa, little-endian; the top bit of byte 6 is the sign (1 = negative),
// in the place of the leading 1, which is not stored. Byte 7 is the exponent with bias 128. The
// value is 0.1mmm... (binary) x 2^(exponent - 128); an exponent byte of 0 is 0 whatever the
// other bytes hold. 1.0 is 00 00 00 00 00 00 00 81, -1.0 is 00 00 00 00 00 00 80 81.
//
// The range is 2^-128 to just under 2^127, with 56 bits of precision, so reading one back
// into a float only rounds (to nearest, ties to even) and always stays in range. Writing a
// float is exact, except: zero of either sign, NaN and magnitudes below 2^-128 (the smallest
// denormals) are written as 0; magnitudes of 2^127 and above, infinity included, as the
// largest MBF double with the float's sign.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

std::array<std::uint8_t, 8> toMbfDouble(float value);
float fromMbfDouble(std::span<const std::uint8_t, 8> bytes);

}  // namespace platform
