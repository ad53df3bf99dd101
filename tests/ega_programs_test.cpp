// The EGA edition's table of programs against the program directory the build makes from it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "platform/program.h"
#include "tests/ega_edition.h"

namespace {

std::string lower(std::string s) {
    // The cast matters: std::tolower is undefined for a negative char other than EOF.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(EgaPrograms, TheProgramDirectoryHoldsTheExecutableUnderEachProgramsFileNameAndNoOther) {
    std::set<std::string> tabled;
    for (const auto& program : egaEdition().programs) {
        EXPECT_EQ(platform::programStem(program.fileName), program.stem) << program.fileName;
        tabled.insert(lower(program.fileName));
    }
    const std::filesystem::path dist = QUIL_EGA_DIST;
    std::set<std::string> executables;
    for (const auto& entry : std::filesystem::directory_iterator(dist)) {
        // Compares file identity, not names or contents: a hard or symbolic link to quilega
        // counts, a separate copy does not, and other files are skipped.
        if (std::filesystem::equivalent(entry.path(), dist / "quilega"))
            executables.insert(lower(entry.path().filename().string()));
    }
    // Equality fails both ways, on a tabled name without its link and on a link no program names;
    // case differences pass.
    EXPECT_EQ(executables, tabled);
}

}  // namespace
