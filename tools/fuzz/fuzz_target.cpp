// One libFuzzer target: the decoder named by QUIL_FUZZ_TARGET.
#include <cstdint>
#include <cstdlib>

#include "tools/fuzz/decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Decoder* decoder = fuzz::findDecoder(QUIL_FUZZ_TARGET);
    if (decoder == nullptr) std::abort();
    decoder->decode(std::span(data, size));
    return 0;
}
