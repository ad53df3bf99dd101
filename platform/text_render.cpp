/*
 * Draws the active text page into an RGB buffer. Each cell's character picks a font glyph and its
 * attribute picks two colours, and each glyph bit then chooses between them. One overload fills a
 * buffer the caller can reuse; the other allocates one of the right size and calls the first.
 */
#include "platform/text_render.h"

#include <array>

#include "platform/ega_screen.h"

namespace platform {

std::uint32_t textColourRgb(int colour) {
    // The EGA's default colours: the low three bits at two thirds, bit 3 adds a third to each;
    // brown is dark yellow with its green halved.
    static constexpr std::array<std::uint32_t, 16> rgb = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
    };
    // The mask keeps the index within the table: 17 gives colour 1.
    return rgb[static_cast<std::size_t>(colour & 15)];
}

void renderTextPage(const TextVideo& video, std::span<std::uint8_t> rgb) {
    // A buffer under 640 * 350 * 3 = 672000 bytes is left untouched.
    if (rgb.size() < std::size_t{TextPixelWidth} * TextPixelHeight * 3) return;
    const auto& font = font8x14();
    const std::uint8_t* cells = video.page(video.activePage());
    for (int row = 0; row < TextVideo::Rows; ++row) {
        for (int col = 0; col < TextVideo::Columns; ++col) {
            std::uint8_t ch = cells[(row * TextVideo::Columns + col) * 2];
            std::uint8_t attr = cells[(row * TextVideo::Columns + col) * 2 + 1];
            std::uint32_t fg = textColourRgb(attr & 15);
            // Three bits of background leave out bit 7, the blink bit: attribute 9Fh draws white
            // on blue.
            std::uint32_t bg = textColourRgb((attr >> 4) & 7);
            for (int y = 0; y < 14; ++y) {
                std::uint8_t bits =
                    font[static_cast<std::size_t>(ch) * 14 + static_cast<std::size_t>(y)];
                // Byte offset of the glyph row's first pixel: row 1, column 2, y 3 gives ((14 + 3)
                // * 640 + 16) * 3 = 32688.
                std::size_t at =
                    ((static_cast<std::size_t>(row) * 14 + y) * TextPixelWidth + col * 8) * 3;
                for (int x = 0; x < 8; ++x) {
                    // The glyph's top bit is its leftmost pixel.
                    std::uint32_t c = (bits & (0x80 >> x)) ? fg : bg;
                    rgb[at++] = static_cast<std::uint8_t>(c >> 16);
                    rgb[at++] = static_cast<std::uint8_t>(c >> 8);
                    rgb[at++] = static_cast<std::uint8_t>(c);
                }
            }
        }
    }
}

std::vector<std::uint8_t> renderTextPage(const TextVideo& video) {
    std::vector<std::uint8_t> rgb(std::size_t{TextPixelWidth} * TextPixelHeight * 3);
    renderTextPage(video, rgb);
    return rgb;
}

}  // namespace platform
