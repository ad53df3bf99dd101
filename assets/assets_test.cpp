// Reads back the image files the build wrote into the EGA program directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "assets/picture_source.h"
#include "platform/ega_screen.h"

namespace {

namespace fs = std::filesystem;
using platform::ScreenImage;

// Each record in CDS.IMG takes this many bytes, whatever its image needs, so the record at index 2
// starts at byte 4122.
constexpr std::size_t RecordBytes = 2061;

// A file that cannot be opened comes back as an empty vector, so callers must check the size
// before they use the bytes.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImageFiles, CardDeckHoldsFiftyFourDistinctRecords) {
    std::vector<std::uint8_t> deck = readFile(fs::path(QUIL_EGA_DIR) / "CDS.IMG");
    // Stops the test here on a short file, because the spans below are cut from the deck without a
    // bounds check.
    ASSERT_EQ(deck.size(), 54 * RecordBytes);
    std::vector<std::vector<std::uint8_t>> faces;
    for (std::size_t record = 0; record < 54; ++record) {
        std::span<const std::uint8_t> bytes(deck.data() + record * RecordBytes, RecordBytes);
        auto image = ScreenImage::decode(bytes);
        ASSERT_TRUE(image) << "record " << record + 1;
        EXPECT_EQ(image->width, assets::CardWidth) << "record " << record + 1;
        EXPECT_EQ(image->height, assets::CardHeight) << "record " << record + 1;
        // The decoded size tells where the image ends inside its record; from there on the record
        // must hold zeros.
        std::size_t used = ScreenImage::encodedSize(image->width, image->height);
        for (std::size_t i = used; i < RecordBytes; ++i)
            ASSERT_EQ(bytes[i], 0) << "padding of record " << record + 1;
        faces.push_back(image->pixels);
    }
    // Compares each pair once, the two backs included.
    for (std::size_t a = 0; a < faces.size(); ++a) {
        for (std::size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_NE(faces[a], faces[b]) << "records " << a + 1 << " and " << b + 1;
    }
}

// At seats 2-4 the cards are dealt leftwards, each leaving this much of the one before showing.
constexpr int UncoveredStrip = 20;
constexpr std::uint8_t White = 15;

// Every face must show its top-left index again, upright, within the strip at its right: the
// turned index there alone would read a 6 as a 9.
TEST(ImageFiles, EveryFaceShowsItsIndexUprightInTheStripLeftUncovered) {
    std::vector<std::uint8_t> deck = readFile(fs::path(QUIL_EGA_DIR) / "CDS.IMG");
    ASSERT_EQ(deck.size(), 54 * RecordBytes);
    constexpr int W = assets::CardWidth;
    constexpr int H = assets::CardHeight;
    // Faces only: the last two records are left out, since a card back carries no index.
    for (std::size_t record = 0; record < 52; ++record) {
        std::span<const std::uint8_t> bytes(deck.data() + record * RecordBytes, RecordBytes);
        auto image = ScreenImage::decode(bytes);
        ASSERT_TRUE(image) << "record " << record + 1;
        auto at = [&](int x, int y) { return image->pixels[static_cast<std::size_t>(y * W + x)]; };
        // The top-left index: the ink left of the court frame and above the first pips.
        int x1 = W, y1 = H, x2 = -1, y2 = -1;
        // This window leaves out the card's edge and stops short of column 11, where the court
        // frame begins. For a ten of diamonds the ink found spans columns 1 to 9 and rows 3 to 20,
        // giving w = 9 and h = 18.
        for (int y = 2; y < 22; ++y) {
            for (int x = 1; x < 11; ++x) {
                if (at(x, y) == White) continue;
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
        }
        // Without ink x2 stays -1 and w and h come out negative; the comparison below would then
        // loop over nothing and report a match.
        ASSERT_GE(x2, 0) << "record " << record + 1 << " has no index at top left";
        int w = x2 - x1 + 1, h = y2 - y1 + 1;
        // Compares the whole box, white ground included, so stray ink beside a repeated index
        // spoils the match.
        auto sameAsIndex = [&](int left, int top) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x)
                    if (at(left + x, top + y) != at(x1 + x, y1 + y)) return false;
            }
            return true;
        };
        bool found = false;
        // Staying in the upper half keeps the turned index at the bottom right out of the search.
        // The ten above is found at left = 46, top = 3, within the columns from 36 on.
        for (int top = 0; top + h <= H / 2 && !found; ++top) {
            for (int left = W - UncoveredStrip; left + w <= W && !found; ++left)
                found = sameAsIndex(left, top);
        }
        EXPECT_TRUE(found) << "record " << record + 1;
    }
}

TEST(ImageFiles, EveryPictureIsExactlyOneImageOfItsDeclaredSize) {
    std::vector<assets::PictureSource> sources = assets::portraitPictures();
    for (auto& source : assets::tablePictures())
        sources.push_back(std::move(source));
    // The deck is in neither picture list, so it is entered by hand; otherwise the last loop would
    // report it as left over.
    std::set<fs::path> expected = {"CDS.IMG"};
    for (const auto& source : sources) {
        fs::path file = source.name + ".IMG";
        expected.insert(file);
        std::vector<std::uint8_t> bytes = readFile(fs::path(QUIL_EGA_DIR) / file);
        ASSERT_FALSE(bytes.empty()) << file;
        EXPECT_LE(bytes.size(), 32767u) << file;
        auto image = ScreenImage::decode(bytes);
        ASSERT_TRUE(image) << file;
        EXPECT_EQ(image->width, source.width) << file;
        EXPECT_EQ(image->height, source.height) << file;
        // Decoding alone would not show surplus bytes, as the padded card records decode too;
        // equal sizes do.
        EXPECT_EQ(ScreenImage::encodedSize(image->width, image->height), bytes.size()) << file;
    }
    // Nothing left over from pictures since renamed or dropped.
    for (const auto& entry : fs::directory_iterator(QUIL_EGA_DIR)) {
        fs::path name = entry.path().filename();
        std::string extension = name.extension().string();
        // Both spellings are looked at, but the expected names end in capitals, so a file ending
        // in .img is reported.
        if (extension == ".IMG" || extension == ".img") {
            EXPECT_TRUE(expected.contains(name)) << name;
        }
    }
}

}  // namespace
