// Puts an edition's executable in its program directory under the file name of each of its
// programs, from the edition's own table, so that the build never keeps a second list:
//   program_links ega|text DIR EXECUTABLE
// Links to the executable under names that are no longer programs are removed.
#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "ega/edition.h"
#include "text/edition.h"

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc == 4 ? argv[1] : "";
    if (which != "ega" && which != "text") {
        std::cerr << "usage: program_links ega|text DIR EXECUTABLE\n";
        return 2;
    }
    std::filesystem::path dir = argv[2];
    std::string executable = argv[3];
    const platform::Edition edition = which == "ega" ? ega::egaEdition() : text::textEdition();
    try {
        std::set<std::string> links;
        for (const auto& program : edition.programs) {
            // Names match without regard to case: the main program's file is the executable.
            if (lower(program.fileName) != lower(executable)) links.insert(program.fileName);
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.is_symlink() && std::filesystem::read_symlink(entry) == executable &&
                !links.contains(entry.path().filename().string()))
                std::filesystem::remove(entry);
        }
        for (const auto& name : links) {
            std::filesystem::remove(dir / name);
            std::filesystem::create_symlink(executable, dir / name);
        }
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "program_links: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
