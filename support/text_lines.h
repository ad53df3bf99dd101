// A DOS text file read from its bytes, as platform::TextFile reads it from a handle, so that the
// programs and the fuzz targets decode the same bytes the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/dos.h"

namespace support {

// At most LIMIT lines, each ended by CR LF, a lone CR or a lone LF; a Ctrl-Z ends the file.
std::vector<std::string> textFileLines(std::span<const std::uint8_t> bytes, std::size_t limit);
// At most COUNT numbers, each read as INPUT # reads one (TextFile::readNumber): fewer when the
// file ends first.
std::vector<double> textFileNumbers(std::span<const std::uint8_t> bytes, std::size_t count);
// The whole file, however long, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readTextFileBytes(platform::Dos& dos,
                                                           const std::string& name);

}  // namespace support
