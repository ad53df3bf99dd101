#include "platform/random.h"

#include <cstring>

namespace platform {
namespace {

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) : state_(mix(seed + 0x9E3779B97F4A7C15ULL)) {}

std::uint64_t Random::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return mix(state_);
}

float Random::uniform() {
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

void Random::reseed(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Mixed in, never replacing the state: the same clock value twice must not repeat a draw.
    state_ = mix(state_ ^ mix(bits));
}

}  // namespace platform
