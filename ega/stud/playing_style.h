// How a computer seat plays for the whole game, in the codes the shared block keeps for it.
#pragma once

#include <cstdint>

namespace ega::stud {

enum class PlayingStyle : std::int16_t { Tight = 0, Medium = 1, Loose = 2 };

}  // namespace ega::stud
