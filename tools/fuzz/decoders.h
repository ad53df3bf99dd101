// Every loader's decode step on bytes alone, called as the programs call it, for the fuzz targets
// and the corpus replay alike. A decoder aborts on a fault the sanitizers cannot see: a file that
// loads but does not save back to one that loads, or a report too long for its row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

struct Decoder {
    std::string_view name;  // also the corpus folder's
    void (*decode)(std::span<const std::uint8_t> bytes);
};

std::span<const Decoder> decoders();
const Decoder* findDecoder(std::string_view name);

}  // namespace fuzz
