// Runs every file of the corpus through its folder's decoder: the fuzz targets' seeds and the
// faults they found, under the normal compiler and the sanitizers.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/fuzz/decoders.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_replay CORPUS\n");
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    int failed = 0;
    int passed = 0;
    for (const fuzz::Decoder& decoder : fuzz::decoders()) {
        const auto folder = corpus / decoder.name;
        // A target without seeds would never be replayed: that is a fault of the corpus.
        std::size_t files = 0;
        if (std::filesystem::is_directory(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (!entry.is_regular_file()) continue;
                std::ifstream in(entry.path(), std::ios::binary);
                std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                std::istreambuf_iterator<char>());
                decoder.decode(bytes);
                ++files;
            }
        }
        if (files == 0) {
            std::fprintf(stderr, "%s: no corpus files\n", std::string(decoder.name).c_str());
            ++failed;
        } else {
            std::printf("%s: %zu files\n", std::string(decoder.name).c_str(), files);
            ++passed;
        }
    }
    std::printf("%d targets replayed, %d without files\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
