// Writes the two distribution diskettes, each a folder of regular files under DOS names:
//   make_disks DISKS TEXTDIR EGADIR
// DISK1: INSTALL.EXE (built there), the text edition's QUIL.EXE and .OVL files, the lessons and
// every picture; DISK2: QUILEGA.EXE and the EGA edition's .OVL files. Each program file is its
// edition's executable under a name from the edition's own table. Other files are removed.
#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "ega/edition.h"
#include "text/edition.h"

namespace {

namespace fs = std::filesystem;

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A hard link where the build tree allows one, so the copies of the executables cost no room;
// it is a regular file all the same.
void put(const fs::path& from, const fs::path& disk, const std::string& name,
         std::set<std::string>& written) {
    const fs::path to = disk / name;
    std::error_code ec;
    if (!fs::equivalent(from, to, ec)) {
        fs::remove(to);
        fs::create_hard_link(from, to, ec);
        if (ec) fs::copy_file(from, to);
    }
    written.insert(name);
}

void putPrograms(const platform::Edition& edition, const fs::path& executable, const fs::path& disk,
                 std::set<std::string>& written) {
    for (const auto& program : edition.programs) {
        std::string name = upper(program.fileName);
        if (name.find('.') == std::string::npos) name += ".EXE";
        put(executable, disk, name, written);
    }
}

void putMatching(const fs::path& from, const std::string& extension, const fs::path& disk,
                 std::set<std::string>& written) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.is_regular_file() && upper(entry.path().extension().string()) == extension)
            put(entry.path(), disk, upper(entry.path().filename().string()), written);
    }
}

void removeOthers(const fs::path& disk, const std::set<std::string>& written) {
    for (const auto& entry : fs::directory_iterator(disk)) {
        if (!written.contains(entry.path().filename().string())) fs::remove_all(entry.path());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_disks DISKS TEXTDIR EGADIR\n";
        return 2;
    }
    const fs::path disks = argv[1], textDir = argv[2], egaDir = argv[3];
    try {
        const fs::path disk1 = disks / "DISK1", disk2 = disks / "DISK2";
        fs::create_directories(disk1);
        fs::create_directories(disk2);
        std::set<std::string> first = {"INSTALL.EXE"};
        putPrograms(text::textEdition(), textDir / "quil", disk1, first);
        putMatching(textDir, ".TUT", disk1, first);
        putMatching(egaDir, ".IMG", disk1, first);
        removeOthers(disk1, first);
        std::set<std::string> second;
        putPrograms(ega::egaEdition(), egaDir / "quilega", disk2, second);
        removeOthers(disk2, second);
    } catch (const fs::filesystem_error& e) {
        std::cerr << "make_disks: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
