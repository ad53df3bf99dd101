// Screen snapshots as PNG files, for headless runs and screen dumps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// rgb holds width x height pixels of 8-bit red, green, blue, row after row. False when the file
// cannot be written or rgb is too short.
bool writePng(const std::filesystem::path& path, int width, int height,
              std::span<const std::uint8_t> rgb);

}  // namespace platform
