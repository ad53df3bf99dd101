// make_lessons SOURCEDIR OUTDIR
// Makes the class's six lesson files in OUTDIR from their texts in SOURCEDIR, or stops at the
// first line that would not show as written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/lessons.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

int run(const fs::path& sourceDir, const fs::path& outDir) {
    // Every file is made before any is written, so a refused text leaves no half-new set.
    std::vector<std::string> made;
    for (const auto& lesson : assets::lessonSources) {
        fs::path source = sourceDir / lesson.source;
        made.push_back(assets::makeLessonFile(source.string(), readText(source), lesson.kind));
    }
    fs::create_directories(outDir);
    for (std::size_t i = 0; i < made.size(); ++i)
        writeText(outDir / assets::lessonSources[i].file, made[i]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_lessons SOURCEDIR OUTDIR\n";
        return 2;
    }
    try {
        return run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make_lessons: " << e.what() << '\n';
        return 1;
    }
}
