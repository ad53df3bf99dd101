// The one random generator of a run. random(n) is the integer part of a uniform number in
// [0,1) times n. A reseed mixes its value into the running state: the programs reseed from the
// clock before almost every draw, often twice in one tick, and the two draws must still differ.
#pragma once

#include <cstdint>

namespace platform {

class Random {
  public:
    explicit Random(std::uint64_t seed);

    // A single-precision uniform number in [0, 1), 24 random bits.
    float uniform();
    int random(int n) { return static_cast<int>(uniform() * static_cast<float>(n)); }
    void reseed(double value);

  private:
    std::uint64_t next();
    std::uint64_t state_;
};

}  // namespace platform
