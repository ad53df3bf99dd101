/*
 * Writes small images to the test directory and checks the PNG header bytes directly, without
 * decoding the pixels, then checks that bad input and a bad path are refused.
 */
#include "platform/backends/headless/png_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace platform {
namespace {

std::uint32_t bigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

TEST(PngFile, WritesAnRgbImageOfTheGivenSize) {
    auto path = std::filesystem::path(testing::TempDir()) / "png_file_test.png";
    std::vector<std::uint8_t> rgb(5 * 3 * 3, 0x55);
    ASSERT_TRUE(writePng(path, 5, 3, rgb));

    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    // The 8-byte signature plus the 25-byte IHDR chunk: 4 for length, 4 for type, 13 of data and 4
    // of CRC. Width therefore starts at byte 16 and height at 20.
    ASSERT_GE(file.size(), 33u);
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 8), signature);
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    EXPECT_EQ(bigEndian(file, 16), 5u);
    EXPECT_EQ(bigEndian(file, 20), 3u);
    EXPECT_EQ(file[24], 8);  // bits a channel
    EXPECT_EQ(file[25], 2);  // RGB
    std::filesystem::remove(path);
}

TEST(PngFile, RefusesTooFewPixelsOrAnUnwritablePath) {
    auto path = std::filesystem::path(testing::TempDir()) / "png_file_short.png";
    // 44 bytes, one short of the 45 that 5 x 3 pixels need.
    std::vector<std::uint8_t> rgb(5 * 3 * 3 - 1);
    EXPECT_FALSE(writePng(path, 5, 3, rgb));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(writePng("/nonexistent-dir/x.png", 1, 1, std::vector<std::uint8_t>(3)));
}

}  // namespace
}  // namespace platform
