// A text page drawn as the EGA shows it: 80x25 cells of the 8x14 font fill 640x350 pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/text_video.h"

namespace platform {

constexpr int TextPixelWidth = 640;
constexpr int TextPixelHeight = 350;

// 0xRRGGBB of the sixteen text colours.
std::uint32_t textColourRgb(int colour);
// The active page as 8-bit RGB, row after row, into 640 x 350 x 3 bytes. Blinking shows lit.
void renderTextPage(const TextVideo& video, std::span<std::uint8_t> rgb);
std::vector<std::uint8_t> renderTextPage(const TextVideo& video);

}  // namespace platform
