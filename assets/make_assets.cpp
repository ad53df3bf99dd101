// make_assets OUTDIR [--sheet FILE.png]
// Draws every card and picture and writes them as the image files the programs read: CDS.IMG
// with the 54 card records, and one NAME.IMG per picture. The contact sheet shows the whole set
// at twice its size, each with its name, for a look at it in any image viewer.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/picture_source.h"
#include "platform/backends/headless/png_file.h"
#include "platform/ega_screen.h"

namespace {

namespace fs = std::filesystem;
using platform::EgaScreen;
using platform::ScreenImage;

// Everything is drawn on one EgaScreen, captured into Drawn items and checked in memory before the
// output directory is touched, so a picture that breaks a rule leaves the old files as they were.
// The cards are then joined into one file of fixed-size records, the pictures are written one by
// one, and leftover image files are removed. The optional sheet comes last: Sheet first collects
// positions and paints only in write, when the final height is known.
constexpr std::size_t CardRecordBytes = 2061;
constexpr int CardFaces = 52;
// The programs load a picture into a buffer of this many bytes.
constexpr std::size_t MaxPictureBytes = 32767;

struct Drawn {
    std::string label;
    ScreenImage image;
};

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The screen is shared by all drawings, so mode and page are reset first to keep one drawing's
// palette or pixels out of the next. The capture corners are inclusive, hence the - 1.
ScreenImage drawOnCleanPage(EgaScreen& screen, int width, int height,
                            const std::function<void(EgaScreen&)>& draw) {
    screen.setMode();
    screen.clear();
    draw(screen);
    return screen.capture(0, 0, width - 1, height - 1);
}

// Takes 0 to 51 only; the backs would index past the suits. Thirteen cards share a suit: 0 is 2D,
// 12 is AD, 13 is 2C and 51 is AS.
std::string cardLabel(int cardNumber) {
    static constexpr std::string_view Ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                                 "9", "10", "J", "Q", "K", "A"};
    static constexpr std::string_view Suits = "DCHS";
    return std::string(Ranks[cardNumber % 13]) + Suits[cardNumber / 13];
}

// A name DOS can hold as it is: up to eight characters of those allowed in a file name.
bool isDosBaseName(std::string_view name) {
    static constexpr std::string_view Punctuation = "_-$~!#%&()@^{}'`";
    if (name.empty() || name.size() > 8) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               Punctuation.find(c) != std::string_view::npos;
    });
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing before the test makes a failed final flush count too. A file that could not be
    // opened also ends up here, since the stream stays failed.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// --- the contact sheet ---

constexpr int Scale = 2;
constexpr int Margin = 16;
constexpr int Gap = 14;
// The text starts 3 pixels below the picture, which leaves one spare row under it.
constexpr int LabelHeight = EgaScreen::CellHeight + 4;
constexpr std::uint8_t Ground = 0x80;

// Keeps pointers to the items added, not copies, so they must stay in place until write returns.
class Sheet {
  public:
    explicit Sheet(std::array<std::uint32_t, 16> palette) : palette_(palette) {}

    // Items go left to right; a row ends when the next would not fit or when asked.
    void add(const Drawn& item) {
        int width = std::max(item.image.width * Scale,
                             static_cast<int>(item.label.size()) * EgaScreen::CellWidth);
        int height = item.image.height * Scale + LabelHeight;
        // An item wider than the sheet is still placed, alone at the start of a row, and write
        // widens the sheet for it.
        if (x_ > Margin && x_ + width > Width) endRow();
        placed_.push_back({&item, x_, y_});
        x_ += width + Gap;
        rowHeight_ = std::max(rowHeight_, height);
        widest_ = std::max(widest_, x_ - Gap + Margin);
    }
    void endRow() {
        // Ending an empty row does nothing, so callers and write may end a row twice without
        // leaving a gap.
        if (x_ == Margin) return;
        y_ += rowHeight_ + Gap;
        x_ = Margin;
        rowHeight_ = 0;
    }

    bool write(const fs::path& path) {
        endRow();
        int width = std::max(widest_, Width);
        // y_ already includes the gap after the last row, which is exchanged here for the bottom
        // margin.
        int height = y_ - Gap + Margin;
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, Ground);
        for (const Placed& p : placed_) {
            const ScreenImage& image = p.item->image;
            for (int y = 0; y < image.height * Scale; ++y) {
                for (int x = 0; x < image.width * Scale; ++x) {
                    // Dividing by Scale repeats each source pixel as a 2 by 2 block: sheet offsets
                    // x 7, y 5 read source column 3, row 2.
                    int attribute =
                        image.pixels[static_cast<std::size_t>(y / Scale) * image.width + x / Scale];
                    setPixel(rgb, width, p.x + x, p.y + y, palette_[attribute & 15]);
                }
            }
            drawText(rgb, width, p.x, p.y + image.height * Scale + 3, p.item->label);
        }
        return platform::writePng(path, width, height, rgb);
    }

  private:
    // Thirteen cards with their gaps and both margins: 13 * (112 + 14) - 14 + 32 = 1656 pixels, so
    // a whole suit fits in one row.
    static constexpr int Width = 13 * (assets::CardWidth * Scale + Gap) - Gap + 2 * Margin;

    struct Placed {
        const Drawn* item;
        int x, y;
    };

    // `width` is the sheet's row length, not the item's. There is no bounds check: positions must
    // come from the layout made by add. The colour holds red in bits 16 to 23, then green, then
    // blue.
    static void setPixel(std::vector<std::uint8_t>& rgb, int width, int x, int y,
                         std::uint32_t colour) {
        std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
        rgb[at] = static_cast<std::uint8_t>(colour >> 16);
        rgb[at + 1] = static_cast<std::uint8_t>(colour >> 8);
        rgb[at + 2] = static_cast<std::uint8_t>(colour);
    }

    static void drawText(std::vector<std::uint8_t>& rgb, int width, int x, int y,
                         std::string_view text) {
        const auto& font = platform::font8x14();
        for (std::size_t i = 0; i < text.size(); ++i) {
            auto code = static_cast<unsigned char>(text[i]);
            for (int row = 0; row < EgaScreen::CellHeight; ++row) {
                std::uint8_t bits = font[code * EgaScreen::CellHeight + row];
                for (int column = 0; column < EgaScreen::CellWidth; ++column) {
                    // The top bit is the leftmost pixel. Only set bits are painted, in black, so
                    // the ground shows through around the letters.
                    if (bits & (0x80 >> column))
                        setPixel(rgb, width, x + static_cast<int>(i) * 8 + column, y + row, 0);
                }
            }
        }
    }

    std::array<std::uint32_t, 16> palette_;
    std::vector<Placed> placed_;
    int x_ = Margin;
    int y_ = Margin;
    int rowHeight_ = 0;
    int widest_ = 0;
};

int run(const fs::path& outDir, const fs::path& sheetPath) {
    EgaScreen screen;

    std::vector<Drawn> cards;
    for (int card = 0; card < CardFaces + 2; ++card) {
        auto draw = [card](EgaScreen& s) {
            if (card < CardFaces)
                assets::drawCardFace(s, card);
            else
                assets::drawCardBack(s, card == CardFaces + 1);
        };
        std::string label = card < CardFaces    ? cardLabel(card)
                            : card == CardFaces ? "RED BACK"
                                                : "BLUE BACK";
        cards.push_back(
            {label, drawOnCleanPage(screen, assets::CardWidth, assets::CardHeight, draw)});
    }

    std::vector<assets::PictureSource> sources = assets::portraitPictures();
    for (auto& source : assets::tablePictures())
        sources.push_back(std::move(source));

    // DOS sees "rs" and "RS" as one file, so names must differ in more than case.
    std::set<std::string> taken = {"CDS"};
    std::vector<Drawn> pictures;
    for (const auto& source : sources) {
        if (!isDosBaseName(source.name))
            throw std::runtime_error(
                "picture \"" + source.name +
                "\" is not a DOS file name (1 to 8 characters, no dot or blank)");
        if (!taken.insert(upper(source.name)).second)
            throw std::runtime_error("two files would be called " + upper(source.name) + ".IMG");
        // Calling an empty std::function would throw an exception that does not name the picture.
        if (source.width <= 0 || source.height <= 0 || !source.draw)
            throw std::runtime_error("picture " + source.name + " has no size or no drawing");
        ScreenImage image = drawOnCleanPage(screen, source.width, source.height, source.draw);
        if (image.width != source.width || image.height != source.height)
            throw std::runtime_error(
                "picture " + source.name + " is declared " + std::to_string(source.width) + "x" +
                std::to_string(source.height) + " but captures as " + std::to_string(image.width) +
                "x" + std::to_string(image.height));
        std::size_t size = ScreenImage::encodedSize(image.width, image.height);
        if (size > MaxPictureBytes)
            throw std::runtime_error("picture " + source.name + " takes " + std::to_string(size) +
                                     " bytes, more than the " + std::to_string(MaxPictureBytes) +
                                     " a program can load");
        pictures.push_back({source.name, std::move(image)});
    }

    std::vector<std::uint8_t> deck;
    for (const Drawn& card : cards) {
        std::vector<std::uint8_t> record = card.image.encode();
        // This must come before the resize, which would silently cut off a longer record.
        if (record.size() > CardRecordBytes)
            throw std::runtime_error("card " + card.label + " does not fit its record");
        // Zero padding gives every record the same length, so card n starts at n * 2061: card 1 at
        // 2061, the red back at 107172. The whole file is 54 * 2061 = 111294 bytes.
        record.resize(CardRecordBytes, 0);
        deck.insert(deck.end(), record.begin(), record.end());
    }

    fs::create_directories(outDir);
    std::set<std::string> written = {"CDS.IMG"};
    writeFile(outDir / "CDS.IMG", deck);
    for (const Drawn& picture : pictures) {
        std::string file = picture.label + ".IMG";
        written.insert(file);
        writeFile(outDir / file, picture.image.encode());
    }
    // A picture renamed or dropped would otherwise linger, and could shadow its successor
    // when the programs look files up regardless of case.
    for (const auto& entry : fs::directory_iterator(outDir)) {
        std::string file = entry.path().filename().string();
        // Only regular files ending in .IMG, in any case, can be removed; other files and
        // directories stay.
        if (entry.is_regular_file() && upper(entry.path().extension().string()) == ".IMG" &&
            !written.contains(file)) {
            std::cout << "make_assets: removing stale " << file << '\n';
            fs::remove(entry.path());
        }
    }

    if (!sheetPath.empty()) {
        screen.setMode();  // a picture may have changed the palette
        Sheet sheet(screen.rgbPalette());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            sheet.add(cards[i]);
            // Ends the row after cards 12, 25, 38 and 51, one suit to a row. The two backs then
            // form a short row, which the call after the loop ends before the pictures start.
            if (i % 13 == 12) sheet.endRow();
        }
        sheet.endRow();
        for (const Drawn& picture : pictures)
            sheet.add(picture);
        // The image files are already written by now, so a failure here loses only the sheet.
        if (!sheet.write(sheetPath)) throw std::runtime_error("cannot write " + sheetPath.string());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    fs::path sheet;
    if (args.size() == 3 && args[1] == "--sheet") sheet = args[2];
    // Accepts OUTDIR alone or with --sheet and a non-empty path. Two arguments, another option or
    // an empty sheet path give the usage text and exit code 2, while a failure in run gives 1.
    if (args.empty() || (args.size() != 1 && sheet.empty())) {
        std::cerr << "usage: make_assets OUTDIR [--sheet FILE.png]\n";
        return 2;
    }
    try {
        return run(args[0], sheet);
    } catch (const std::exception& e) {
        std::cerr << "make_assets: " << e.what() << '\n';
        return 1;
    }
}
