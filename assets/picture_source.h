// The sources of the game's pictures: each is drawing code over our own EGA layer, drawn at the
// top-left corner of a cleared page and captured as one block image.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ega_screen.h"

namespace assets {

struct PictureSource {
    std::string name;  // the file's base name as shipped ("RS" for RS.IMG)
    int width = 0;
    int height = 0;
    // Draws the picture with its top-left corner at (0, 0) of a cleared drawing page.
    std::function<void(platform::EgaScreen&)> draw;
};

// Card faces in card-image order (record = card number + 1), then the red and blue backs.
constexpr int CardWidth = 56;
constexpr int CardHeight = 64;
void drawCardFace(platform::EgaScreen& screen, int cardNumber);  // 0..51
void drawCardBack(platform::EgaScreen& screen, bool blue);

std::vector<PictureSource> portraitPictures();
std::vector<PictureSource> tablePictures();

}  // namespace assets
