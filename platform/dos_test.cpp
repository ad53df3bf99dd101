/*
 * Runs Dos, and the TextFile and RecordFile classes over it, against real host directories and
 * checks the error codes, the data, the host tree and the trace lines. Most tests build on a
 * fixture that maps C: and A: below a temporary directory; they lay out host files directly, call
 * Dos by DOS names, then look at the host again. Dos may hold what it has read, so a file changed
 * through the host after that needs the drive mapped again before it is read. Handles that a test
 * leaves open are left to the Dos destructor, which runs while the clock and the trace still
 * exist. The last test sets up its own directory, clock and Dos instead of using the fixture.
 */
#include "platform/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/dos_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Stands still at 13:45:30 on 15 March 1994, so a test can compare the system date and time with
// constants worked out by hand.
class FixedClock final : public Clock {
  public:
    bool isVirtual() const override { return true; }
    std::uint64_t elapsedCycles() const override { return 0; }
    std::uint32_t biosTicks() const override { return 0; }
    TimeOfDay timeOfDay() const override { return TimeOfDay{13, 45, 30, 50}; }
    Date date() const override { return Date{1994, 3, 15}; }
};

// Goes straight to the host, so Dos is not told of the change. Missing parent directories are made
// and an existing file is replaced. The stream is a temporary, so the data is flushed and the file
// closed by the end of the statement, before a following Dos call can read it.
void writeHost(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A missing file gives an empty string, the same as an empty file, so a test that must tell them
// apart needs fs::exists or a snapshot.
std::string readHost(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A view and not a copy: the text must outlive the span. A literal is passed without its
// terminating zero, so bytes("Z") is one byte.
std::span<const std::uint8_t> bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Everything under DIR, links not followed: to prove that a call changed nothing.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    // The iterator does not descend into directory links by default; a link back to an outer
    // directory would otherwise make the walk go round.
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
        std::string key = fs::relative(it->path(), dir).string();
        // The link test has to come first: is_directory follows links, so a link to a directory
        // would be taken for the directory itself, and a link to a file would be recorded by the
        // file's content.
        if (it->is_symlink())
            out[key] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            out[key] = "<dir>";
        else
            out[key] = readHost(it->path());
    }
    return out;
}

// A fresh directory per test, named after it.
fs::path testDirectory() {
    // current_test_info is null outside a running test, so this may be called from a fixture or a
    // test body but not from a static initializer.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // A parameterized test has a name such as GivePathNotFoundAndTouchNothing/0. The slash would
    // split the path in two, so it becomes an underscore and the name stays one directory.
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    return fs::temp_directory_path() / ("quil-dos-" + std::to_string(::getpid()) + "-" + name);
}

// C: is dir/drive, A: is dir/floppy; dir itself is outside every drive.
class DosTest : public ::testing::Test {
  protected:
    // The body runs once the members below are built, so the paths and dos are ready here. The
    // directory is cleared first in case an earlier process with the same id left one behind.
    // Drive A is mapped with a small letter on purpose: drive letters are taken in either case.
    DosTest() {
        fs::remove_all(dir);
        fs::create_directories(root);
        fs::create_directories(dir / "floppy");
        dos.mapDrive('C', root);
        dos.mapDrive('a', dir / "floppy");
    }
    // This body runs before the members are destroyed, so the tree goes while dos may still have
    // handles open; a POSIX host allows that.
    ~DosTest() override { fs::remove_all(dir); }

    // Reads through Dos in blocks of 256 bytes until a read succeeds with a count of 0, which is
    // how the end of a file shows. The handle is closed again, so calls in a loop do not use up
    // the table. EXPECT is used because ASSERT cannot return from a function that has a result.
    std::string readAll(std::string_view name) {
        std::int16_t handle = 0;
        EXPECT_EQ(dos.open(name, 0, handle), 0) << name;
        std::string out;
        std::uint8_t buffer[256];
        std::uint16_t got = 0;
        while (dos.read(handle, buffer, got) == 0 && got > 0)
            out.append(buffer, buffer + got);
        dos.close(handle);
        return out;
    }

    // The order of these members matters: root is built from dir, and dos takes the clock and the
    // trace. Being last, dos is destroyed first, and its destructor can still write trace lines
    // for handles left open.
    fs::path dir = testDirectory();
    fs::path root = dir / "drive";
    FixedClock clock;
    Trace trace;
    Dos dos{clock, &trace};
};

// ---- names ----

using DosNames = DosTest;

// Needs a host file system that tells case apart, since ab.txt and AB.TXT must both exist. In byte
// order 'A' (41h) comes before 'a' (61h), so AB.TXT is the first and "Ab.Txt" must read "upper".
TEST_F(DosNames, MatchHostEntriesInAnyCaseTakingTheFirstInByteOrder) {
    writeHost(root / "RS.IMG", "rs");
    writeHost(root / "Quil" / "Data.set", "data");
    writeHost(root / "ab.txt", "lower");
    writeHost(root / "AB.TXT", "upper");
    struct Case {
        std::string name, content;
    };
    // The name with the zero byte is built with an explicit length, 6 + 1 + 4 = 11, because a
    // plain literal would stop at the zero. It must find RS.IMG: a DOS name ends at its first zero
    // byte.
    for (const Case& c : std::vector<Case>{{"rs.IMG", "rs"},
                                           {"C:rs.img", "rs"},
                                           {"quil\\DATA.SET", "data"},
                                           {"C:\\QUIL\\.\\data.Set", "data"},
                                           {std::string("RS.IMG\0junk", 11), "rs"},
                                           {"Ab.Txt", "upper"}}) {
        EXPECT_EQ(readAll(c.name), c.content) << c.name;
    }
}

TEST_F(DosNames, NewEntriesAreUpperCaseAndExistingOnesKeepTheirName) {
    writeHost(root / "keep.dat", "old");
    std::int16_t handle = 0;
    ASSERT_EQ(dos.makeDirectory("quil"), 0);
    ASSERT_EQ(dos.create("quil\\zuz.set", 0, handle), 0);
    dos.close(handle);
    ASSERT_EQ(dos.create("KEEP.DAT", 0, handle), 0);
    dos.close(handle);

    // The snapshot shows both the names and the contents: the new directory and file are in
    // capitals, while keep.dat has its old spelling although it was created as KEEP.DAT, and is
    // now empty because create truncates.
    auto entries = snapshot(root);
    EXPECT_EQ(entries, (std::map<std::string, std::string>{
                           {"QUIL", "<dir>"}, {"QUIL/ZUZ.SET", ""}, {"keep.dat", ""}}));
}

// DOS itself would send these names to the console, the printer or nowhere. Here each must become
// a host file of that name and read back.
TEST_F(DosNames, DeviceNamesAreOrdinaryFiles) {
    for (std::string name : {"CON.SET", "CON", "NUL", "PRN", "AUX.DAT"}) {
        std::int16_t handle = 0;
        std::uint16_t written = 0;
        ASSERT_EQ(dos.create(name, 0, handle), 0) << name;
        // The content is the file's own name, so data that landed in another of these files would
        // show.
        dos.write(handle, bytes(name), written);
        dos.close(handle);
        EXPECT_EQ(readHost(root / name), name);
        EXPECT_EQ(readAll(name), name);
    }
}

TEST_F(DosNames, CurrentDirectoryIsPerDriveAndRelativeNamesStartThere) {
    writeHost(root / "QUIL" / "DATA" / "X.SET", "inner");
    writeHost(root / "X.SET", "top");
    EXPECT_EQ(dos.currentDirectory('C'), "\\");
    ASSERT_EQ(dos.setCurrentDirectory("quil\\data"), 0);
    EXPECT_EQ(dos.currentDirectory('C'), "\\QUIL\\DATA");
    EXPECT_EQ(readAll("x.set"), "inner");
    EXPECT_EQ(readAll("\\x.set"), "top");
    // A failed change must leave the current directory as it was, which the next line checks.
    EXPECT_EQ(dos.setCurrentDirectory("NOPE"), 3);
    EXPECT_EQ(dos.currentDirectory('C'), "\\QUIL\\DATA");

    EXPECT_EQ(dos.setCurrentDrive('q'), 3);
    ASSERT_EQ(dos.setCurrentDrive('a'), 0);
    EXPECT_EQ(dos.currentDrive(), 'A');
    // A: is the current drive by now, yet C: without a backslash still starts at C:'s own current
    // directory, \QUIL\DATA, and so finds the inner file and not the one in the root.
    EXPECT_EQ(readAll("C:x.set"), "inner");
    EXPECT_EQ(dos.version().major, 5);
    EXPECT_EQ(dos.version().minor, 0);
}

// Every refused name gives 3 and leaves the whole temporary tree as it was, inside the drive
// and out.
class DosRefusedNames : public DosTest, public ::testing::WithParamInterface<const char*> {};

// A file called x lies both inside the drive and just outside it, so a name that climbs out would
// find something to open or delete. The three links sit inside the drive and point out of it: to a
// directory, to a file and to a name that does not exist.
TEST_P(DosRefusedNames, GivePathNotFoundAndTouchNothing) {
    writeHost(dir / "x", "outside");
    writeHost(root / "x", "inside");
    fs::create_directory_symlink(dir, root / "LINK");
    fs::create_symlink(dir / "x", root / "ESCAPE");
    fs::create_symlink(dir / "gone", root / "DANGLE");
    // Taken after the setup and before the first call, so any difference later comes from the
    // calls under test.
    auto before = snapshot(dir);

    std::string name = GetParam();
    // Starts at -1, which no successful open returns, to show further down that a refused open or
    // create leaves the caller's handle alone.
    std::int16_t handle = -1;
    FindData found;
    EXPECT_EQ(dos.open(name, 2, handle), 3);
    EXPECT_EQ(dos.create(name, 0, handle), 3);
    EXPECT_EQ(dos.remove(name), 3);
    EXPECT_FALSE(dos.exists(name));
    // Here and for findFirst just a failure is asked for, not code 3, unlike for the calls above.
    EXPECT_NE(dos.makeDirectory(name), 0);
    EXPECT_NE(dos.findFirst(name, 0x10, found), 0);
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(snapshot(dir), before);
    // A trace line would mean that a write or a deletion had gone through.
    EXPECT_TRUE(trace.lines().empty());
}

// The names cover forward slashes, climbing with "..", a drive letter that is unmapped, misplaced
// or alone, empty path parts, links, and wildcards in a directory part. Creating DANGLE is the
// sharpest case: a host open that followed the link would make the file outside the drive. A
// wildcard in the last part is another matter and gives 2, as the error cases below show.
INSTANTIATE_TEST_SUITE_P(, DosRefusedNames,
                         ::testing::Values("../x", "a/b", "\\..\\x", "C:\\..\\x", "C:..\\x",
                                           "/etc/passwd", "A:B:C", "x\\\\y", "\\\\x", "x\\", "",
                                           "C:", "Q:x", "1:x", "LINK\\x", "LINK\\..\\x", "ESCAPE",
                                           "DANGLE", "*\\x", "x\\?\\x"));

// ---- error codes ----

struct ErrorCase {
    // Serves as the failure message and, once cleaned up, as the test's name, so two cases must
    // not have texts that differ only in blanks or punctuation.
    const char* what;
    std::function<std::int16_t(Dos&)> call;
    std::int16_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.what;
}

class DosErrors : public DosTest, public ::testing::WithParamInterface<ErrorCase> {};

// Each case gets a fresh fixture and thus a fresh directory, so a call that does change something
// cannot affect the next case.
TEST_P(DosErrors, ReportTheDosCode) {
    writeHost(root / "RS.IMG", "rs");
    fs::create_directories(root / "QUIL");
    EXPECT_EQ(GetParam().call(dos), GetParam().expected) << GetParam().what;
}

// Gives back just the code. A handle that was opened stays open until the fixture's Dos goes,
// which is harmless with one call per test.
std::int16_t openWith(Dos& dos, std::string_view name, std::uint8_t mode) {
    std::int16_t handle = 0;
    return dos.open(name, mode, handle);
}

std::int16_t createName(Dos& dos, std::string_view name) {
    std::int16_t handle = 0;
    return dos.create(name, 0, handle);
}

// Mode 0 opens for reading and 1 for writing, so the caller picks the operation that the mode does
// not allow. The buffer has 4 bytes because an empty write means something else: it cuts the file.
std::int16_t ioOnHandle(Dos& dos, std::uint8_t mode, bool write) {
    std::int16_t handle = 0;
    dos.open("RS.IMG", mode, handle);
    std::uint8_t buffer[4] = {};
    std::uint16_t count = 0;
    return write ? dos.write(handle, buffer, count) : dos.read(handle, buffer, count);
}

// The codes are those of DOS: 2 file not found, 3 path not found, 5 access denied, 6 invalid
// handle, 12 invalid access code. A missing last part gives 2 and a missing directory before it 3.
// The mode byte holds the access in its low bits and the sharing from bit 4 up: 50h is share 5 and
// refused, while 42h is share 4 with access 2 and allowed. Handle 1 gives 6 because this layer
// hands out handles from 5 up and does not close the standard ones.
INSTANTIATE_TEST_SUITE_P(
    , DosErrors,
    ::testing::Values(
        ErrorCase{"missing file", [](Dos& d) { return openWith(d, "NONE.IMG", 0); }, 2},
        ErrorCase{"missing directory", [](Dos& d) { return openWith(d, "NONE\\RS.IMG", 0); }, 3},
        ErrorCase{"file used as directory", [](Dos& d) { return openWith(d, "RS.IMG\\X", 0); }, 3},
        ErrorCase{"wildcard in a file name", [](Dos& d) { return openWith(d, "R*.IMG", 0); }, 2},
        ErrorCase{"control character", [](Dos& d) { return openWith(d, "R\x01.IMG", 0); }, 2},
        ErrorCase{"open a directory", [](Dos& d) { return openWith(d, "quil", 0); }, 5},
        ErrorCase{"create over a directory", [](Dos& d) { return createName(d, "QUIL"); }, 5},
        ErrorCase{"delete a directory", [](Dos& d) { return d.remove("QUIL"); }, 5},
        ErrorCase{"delete a missing file", [](Dos& d) { return d.remove("NONE.IMG"); }, 2},
        ErrorCase{"delete with a wildcard", [](Dos& d) { return d.remove("*.IMG"); }, 2},
        ErrorCase{"directory exists", [](Dos& d) { return d.makeDirectory("Quil"); }, 5},
        ErrorCase{"directory over a file", [](Dos& d) { return d.makeDirectory("RS.IMG"); }, 5},
        ErrorCase{"directory without parent", [](Dos& d) { return d.makeDirectory("A\\B"); }, 3},
        ErrorCase{"access 3", [](Dos& d) { return openWith(d, "RS.IMG", 3); }, 12},
        ErrorCase{"share 5", [](Dos& d) { return openWith(d, "RS.IMG", 0x50); }, 12},
        ErrorCase{"share 4 is fine", [](Dos& d) { return openWith(d, "RS.IMG", 0x42); }, 0},
        ErrorCase{"close a handle never given", [](Dos& d) { return d.close(9); }, 6},
        ErrorCase{"close standard output", [](Dos& d) { return d.close(1); }, 6},
        ErrorCase{"write on a read handle", [](Dos& d) { return ioOnHandle(d, 0, true); }, 5},
        ErrorCase{"read on a write handle", [](Dos& d) { return ioOnHandle(d, 1, false); }, 5},
        ErrorCase{"read on no handle",
                  [](Dos& d) {
                      std::uint8_t b[1];
                      std::uint16_t got = 0;
                      // Handle 30 lies beyond 19, the highest that can be given out.
                      return d.read(30, b, got);
                  },
                  6},
        ErrorCase{"find in a missing directory",
                  [](Dos& d) {
                      FindData f;
                      // A missing directory is told apart from a directory without a match, which
                      // gives 18.
                      return d.findFirst("NONE\\*.*", 0, f);
                  },
                  3},
        ErrorCase{"free space of no drive",
                  [](Dos& d) {
                      std::uint32_t bytes = 0;
                      return d.freeSpace('Q', bytes);
                  },
                  3}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter name, so "share 4
        // is fine" becomes share_4_is_fine.
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(DosTest, AHandleIsClosedOnce) {
    writeHost(root / "RS.IMG", "rs");
    std::int16_t handle = 0;
    ASSERT_EQ(dos.open("RS.IMG", 0, handle), 0);
    EXPECT_EQ(dos.close(handle), 0);
    EXPECT_EQ(dos.close(handle), 6);
}

// ---- handles and data ----

using DosHandles = DosTest;

// DOS keeps handles 0 to 4 for its standard devices, so fifteen files take 5 to 19. With the table
// full, open and create both give 4, too many open files.
TEST_F(DosHandles, FifteenAtOnceFromFiveAndTheLowestFreeIsReused) {
    writeHost(root / "RS.IMG", "rs");
    std::vector<std::int16_t> handles;
    for (int i = 0; i < 15; ++i) {
        std::int16_t handle = 0;
        ASSERT_EQ(dos.open("RS.IMG", 0, handle), 0);
        handles.push_back(handle);
    }
    EXPECT_EQ(handles.front(), 5);
    EXPECT_EQ(handles.back(), 19);
    std::int16_t handle = 0;
    EXPECT_EQ(dos.open("RS.IMG", 0, handle), 4);
    EXPECT_EQ(dos.create("NEW.DAT", 0, handle), 4);
    EXPECT_TRUE(dos.exists("RS.IMG"));  // needs no handle

    // 9 is freed before 7 and yet 7 must come back: the lowest free handle is taken, not the one
    // that was freed first.
    dos.close(9);
    dos.close(7);
    ASSERT_EQ(dos.open("RS.IMG", 0, handle), 0);
    EXPECT_EQ(handle, 7);
}

using DosIo = DosTest;

TEST_F(DosIo, ReadsAreShortAtTheEnd) {
    // Each byte holds its own offset, so a value read tells where it came from.
    std::string content(100, '\0');
    for (int i = 0; i < 100; ++i)
        content[i] = static_cast<char>(i);
    writeHost(root / "DATA.BIN", content);
    std::int16_t handle = 0;
    ASSERT_EQ(dos.open("DATA.BIN", 0, handle), 0);
    std::vector<std::uint8_t> buffer(60, 0xEE);
    std::uint16_t got = 0;
    // Of 100 bytes the first read takes 60, the second the 40 that are left, and the third finds
    // none. All three give code 0: the end of a file is a count of 0 and not an error.
    for (std::uint16_t expected : {60, 40, 0}) {
        ASSERT_EQ(dos.read(handle, buffer, got), 0);
        EXPECT_EQ(got, expected);
    }
    // The second read put bytes 60 to 99 into the first 40 places, so place 39 holds 60 + 39 = 99.
    EXPECT_EQ(buffer[39], 99);
    EXPECT_EQ(buffer[40], 40);  // left as the first read put it
}

TEST_F(DosIo, SeekMovesThePositionAndRefusesToGoBeforeTheStart) {
    std::string content(100, '\0');
    for (int i = 0; i < 100; ++i)
        content[i] = static_cast<char>(i);
    writeHost(root / "DATA.BIN", content);
    std::int16_t handle = 0;
    ASSERT_EQ(dos.open("DATA.BIN", 2, handle), 0);

    // Method 0 counts from the start, 1 from the current position and 2 from the end; 3 is
    // invalid. In the steps below, seeking to 10 and reading a byte leaves the file at 11, so 5
    // further is 16. From the end, -101 would land at -1 and gives error 1, with the file staying
    // at 100.
    struct Step {
        int method;
        std::int32_t distance;
        std::int16_t error;
        std::uint32_t position;  // where the file is afterwards
    };
    // Each step reads one byte after it, so relative seeks start one further on.
    for (const Step& s : std::vector<Step>{{0, 10, 0, 10},
                                           {1, 5, 0, 16},
                                           {2, -1, 0, 99},
                                           {1, -200, 1, 100},
                                           {2, -101, 1, 100},
                                           {3, 0, 1, 100},
                                           {0, 0, 0, 0},
                                           {2, 0, 0, 100}}) {
        std::uint32_t position = 12345;
        std::uint32_t here = 0;
        EXPECT_EQ(dos.seek(handle, s.method, s.distance, position), s.error) << s.method;
        if (s.error == 0) {
            EXPECT_EQ(position, s.position);
        }
        std::uint8_t byte = 0;
        std::uint16_t got = 0;
        // A relative seek by 0 asks where the file is without moving it. It runs after a failed
        // seek as well, to show that the failure left the position alone.
        dos.seek(handle, 1, 0, here);
        EXPECT_EQ(here, s.position);
        dos.read(handle, std::span(&byte, 1), got);
        // At position 100 there is nothing to read, so the byte has no offset to compare with.
        if (s.position < 100) {
            EXPECT_EQ(byte, s.position);
        }
    }

    // Past the end is allowed; writing there fills the gap with zeros.
    std::uint32_t position = 0, size = 0;
    std::uint16_t written = 0;
    // 50 past the end of 100 bytes is offset 150, so one byte written there makes the file 151
    // long.
    ASSERT_EQ(dos.seek(handle, 2, 50, position), 0);
    ASSERT_EQ(dos.write(handle, bytes("Z"), written), 0);
    EXPECT_EQ(written, 1);
    dos.fileSize(handle, size);
    EXPECT_EQ(size, 151u);
    // 63h is 99, the last of the old bytes; offsets 100 to 149 are the zeros of the gap, and Z
    // stands at 150.
    EXPECT_EQ(readHost(root / "DATA.BIN").substr(99),
              std::string("\x63") + std::string(50, '\0') + "Z");

    // A write of nothing cuts the file where it stands.
    dos.seek(handle, 0, 20, position);
    ASSERT_EQ(dos.write(handle, {}, written), 0);
    dos.fileSize(handle, size);
    EXPECT_EQ(size, 20u);
}

TEST_F(DosIo, FileDatesComeFromTheHostAndTheSystemDateFromTheClock) {
    struct Stamp {
        int year, month, day, hour, minute, second;
        std::uint16_t date, time;
    };
    // A DOS date is the year since 1980 shifted by 9, the month by 5, and the day; a time is the
    // hour shifted by 11, the minute by 5, and half the seconds. So 1994 is 14, second 31 becomes
    // 15 and 59 becomes 29. The format cannot hold 1975, which must come out as 1 January 1980
    // with time 0, even though the file's time is noon.
    for (const Stamp& s : std::vector<Stamp>{
             {1994, 3, 15, 13, 45, 31, 14 << 9 | 3 << 5 | 15, 13 << 11 | 45 << 5 | 15},
             {2026, 12, 31, 23, 59, 59, 46 << 9 | 12 << 5 | 31, 23 << 11 | 59 << 5 | 29},
             {1975, 6, 1, 12, 0, 0, 0 << 9 | 1 << 5 | 1, 0}}) {
        writeHost(root / "STAMP.DAT", "x");
        // Changed behind the layer's back: mapping the drive anew drops what it held.
        dos.mapDrive('C', root);
        std::tm local{};
        local.tm_year = s.year - 1900;
        local.tm_mon = s.month - 1;
        local.tm_mday = s.day;
        local.tm_hour = s.hour;
        local.tm_min = s.minute;
        local.tm_sec = s.second;
        // -1 leaves it to mktime to work out whether daylight saving applies on that day. With a
        // fixed 0 the summer date could be an hour off.
        local.tm_isdst = -1;
        timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
        // Set once the content is written, since writing would move the modification time again.
        ASSERT_EQ(::utimensat(AT_FDCWD, (root / "STAMP.DAT").c_str(), times, 0), 0);

        std::int16_t handle = 0;
        std::uint16_t date = 0, time = 0;
        ASSERT_EQ(dos.open("STAMP.DAT", 0, handle), 0);
        ASSERT_EQ(dos.fileDateTime(handle, date, time), 0);
        dos.close(handle);
        EXPECT_EQ(date, s.date) << s.year;
        EXPECT_EQ(time, s.time) << s.year;
        // A search must report the same stamp as an open handle.
        FindData found;
        ASSERT_EQ(dos.findFirst("STAMP.DAT", 0, found), 0);
        EXPECT_EQ(found.date, s.date);
        EXPECT_EQ(found.time, s.time);
    }

    EXPECT_EQ(packDosDate(dos.date()), 14 << 9 | 3 << 5 | 15);
    // Setting the time is accepted with 0 but changes nothing: the next line still gets the
    // clock's 13:45:30, not 01:02:03.
    EXPECT_EQ(dos.setTime(TimeOfDay{1, 2, 3, 4}), 0);
    EXPECT_EQ(packDosTime(dos.time()), 13 << 11 | 45 << 5 | 15);
}

// ---- find first / next ----

struct FindCase {
    const char* pattern;
    // 10h is the directory bit. It adds directories to the files found; it does not leave the
    // files out.
    std::uint16_t attributes;
    std::vector<std::string> names;
};

void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.pattern << " /" << c.attributes;
}

class DosFind : public DosTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(DosFind, ListsMatchesInCaseInsensitiveOrderThenNoMoreFiles) {
    for (const char* name :
         {"RS.IMG", "R.IMG", "RST.IMG", "quil.set", "QUILT.DAT", "CARDS", "readme.txt"}) {
        writeHost(root / name, name);
    }
    writeHost(root / "QUILDIR" / "A.IMG", "a");
    fs::create_directories(root / "EMPTY");

    std::vector<std::string> names;
    FindData found;
    std::int16_t error = dos.findFirst(GetParam().pattern, GetParam().attributes, found);
    // The limit of 20 ends the loop should findNext keep reporting success.
    for (; error == 0 && names.size() < 20; error = dos.findNext(found)) {
        names.push_back(found.name);
    }
    EXPECT_EQ(error, 18);
    EXPECT_EQ(names, GetParam().names);
    // Asking again after the end must give 18 once more and not start over.
    EXPECT_EQ(dos.findNext(found), 18);
}

INSTANTIATE_TEST_SUITE_P(
    , DosFind,
    ::testing::Values(FindCase{"*.*",
                               0,
                               {"CARDS", "quil.set", "QUILT.DAT", "R.IMG", "readme.txt", "RS.IMG",
                                "RST.IMG"}},
                      FindCase{"*.*",
                               0x10,
                               {"CARDS", "EMPTY", "quil.set", "QUILDIR", "QUILT.DAT", "R.IMG",
                                "readme.txt", "RS.IMG", "RST.IMG"}},
                      FindCase{"*.IMG", 0, {"R.IMG", "RS.IMG", "RST.IMG"}},
                      FindCase{"R?.IMG", 0, {"R.IMG", "RS.IMG"}}, FindCase{"?S.*", 0, {"RS.IMG"}},
                      FindCase{"QUIL*.*", 0, {"quil.set", "QUILT.DAT"}},
                      FindCase{"QUIL*.*", 0x10, {"quil.set", "QUILDIR", "QUILT.DAT"}},
                      FindCase{"*", 0, {"CARDS"}}, FindCase{"*.", 0, {"CARDS"}},
                      FindCase{"rs.img", 0, {"RS.IMG"}}, FindCase{"quildir\\*.img", 0, {"A.IMG"}},
                      FindCase{"C:\\QUILDIR\\*.*", 0, {"A.IMG"}}, FindCase{"EMPTY\\*.*", 0x10, {}},
                      FindCase{"NOTHING.*", 0, {}}));

TEST_F(DosTest, FindDataCarriesSizeAndAttribute) {
    writeHost(root / "RS.IMG", "12345");
    fs::create_directories(root / "QUIL");
    FindData found;
    ASSERT_EQ(dos.findFirst("*.*", 0x10, found), 0);
    EXPECT_EQ(found.name, "QUIL");
    EXPECT_EQ(found.attribute, 0x10);
    ASSERT_EQ(dos.findNext(found), 0);
    EXPECT_EQ(found.name, "RS.IMG");
    EXPECT_EQ(found.size, 5u);
    // Just the directory bit is tested; the other attribute bits of a file are left open here.
    EXPECT_EQ(found.attribute & 0x10, 0);
}

// ---- trace ----

using DosTrace = DosTest;

TEST_F(DosTrace, WrittenFilesAndDeletionsAreTracedWithTheHostName) {
    writeHost(root / "old.set", "0123456789");
    writeHost(root / "READ.ME", "r");
    {
        // A Dos of its own in an inner scope, so that its destructor has run by the time the trace
        // is compared.
        Dos local(clock, &trace);
        local.mapDrive('C', root);
        std::int16_t handle = 0;
        std::uint16_t written = 0;
        ASSERT_EQ(local.create("zuz.set", 0, handle), 0);
        local.write(handle, bytes("hello"), written);
        local.close(handle);

        // Mode 1 opens without truncating, so "abc" replaces the first three of ten bytes. The
        // trace gives the size of the file, 10, not the number of bytes written.
        ASSERT_EQ(local.open("OLD.SET", 1, handle), 0);
        local.write(handle, bytes("abc"), written);
        local.close(handle);

        ASSERT_EQ(local.open("READ.ME", 2, handle), 0);  // opened for writing, never written
        local.close(handle);

        ASSERT_EQ(local.remove("zuz.SET"), 0);
        // The second deletion fails, so it must not add a trace line.
        EXPECT_EQ(local.remove("zuz.SET"), 2);

        // Left open on purpose: the destructor has to close it and trace the write, which gives
        // the last expected line.
        ASSERT_EQ(local.create("LEFT.DAT", 0, handle), 0);
        local.write(handle, bytes("xy"), written);
    }
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"write ZUZ.SET 5", "write old.set 10",
                                                       "delete ZUZ.SET", "write LEFT.DAT 2"}));
}

// The trace pointer may be null, so writing, closing and deleting each have to work without one.
TEST_F(DosTrace, NoTraceIsFine) {
    Dos local(clock, nullptr);
    local.mapDrive('C', root);
    std::int16_t handle = 0;
    std::uint16_t written = 0;
    ASSERT_EQ(local.create("A.DAT", 0, handle), 0);
    local.write(handle, bytes("a"), written);
    EXPECT_EQ(local.close(handle), 0);
    EXPECT_EQ(local.remove("A.DAT"), 0);
    EXPECT_FALSE(fs::exists(root / "A.DAT"));
}

// ---- what the layer holds ----

using DosHeld = DosTest;

// Each way the program changes a file it has read, through a name in another case.
TEST_F(DosHeld, AFileChangedThroughTheLayerIsReadAnew) {
    struct Case {
        const char* name;
        std::function<void(Dos&)> change;
    };
    // "new" is as long as "old", so a stale copy is caught by its content and cannot be noticed
    // from the size.
    auto write = [](Dos& dos, std::int16_t handle) {
        std::uint16_t written = 0;
        EXPECT_EQ(dos.write(handle, bytes("new"), written), 0);
        EXPECT_EQ(dos.close(handle), 0);
    };
    const std::vector<Case> cases{
        {"created",
         [&](Dos& dos) {
             std::int16_t handle = 0;
             ASSERT_EQ(dos.create("Created", 0, handle), 0);
             write(dos, handle);
         }},
        {"opened",
         [&](Dos& dos) {
             std::int16_t handle = 0;
             ASSERT_EQ(dos.open("Opened", 2, handle), 0);
             write(dos, handle);
             // The second half covers the cut: an empty write at offset 3 of a 3-byte file goes
             // through the truncating path but leaves "new" as it is.
             ASSERT_EQ(dos.open("oPENED", 1, handle), 0);
             std::uint16_t written = 0;
             std::uint32_t at = 0;
             ASSERT_EQ(dos.seek(handle, 0, 3, at), 0);
             EXPECT_EQ(dos.write(handle, {}, written), 0);  // cut there
             dos.close(handle);
         }},
        {"replaced", [](Dos& dos) { ASSERT_EQ(dos.replaceFile("rePLACED", bytes("new")), 0); }},
        {"appended",
         [](Dos& dos) {
             TextFile file;
             ASSERT_EQ(file.openAppend(dos, "APPENDED"), 0);
             // The file is closed by its destructor when the lambda returns, before the test reads
             // it again.
             ASSERT_EQ(file.write("+"), 0);
         }},
    };
    // All the files are written before the first Dos call. One added later would be a change made
    // behind the layer and might not be found.
    for (const Case& c : cases)
        writeHost(root / c.name, "old");
    for (const Case& c : cases) {
        std::string upper = c.name;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // This first read gives the layer the old content to hold; without it the read after the
        // change would prove nothing.
        ASSERT_EQ(readAll(upper), "old") << c.name;
        c.change(dos);
        std::string expected = std::string(c.name) == "appended" ? "old+" : "new";
        EXPECT_EQ(readAll(upper), expected) << c.name;
        // The host is checked too, so a change that reached just the held copy would fail.
        EXPECT_EQ(readHost(root / c.name), expected) << c.name;
    }
}

// A reader open while another handle writes reads what was written, as with one file on DOS.
TEST_F(DosHeld, AReaderSeesWhatAnotherHandleWritesAfterIt) {
    writeHost(root / "SHARED.DAT", "0123456789");
    std::int16_t reader = 0, writer = 0;
    ASSERT_EQ(dos.open("SHARED.DAT", 0, reader), 0);
    std::uint8_t buffer[4];
    std::uint16_t got = 0;
    // Takes "01" and leaves the reader at offset 2. After the writer replaces all ten bytes, its
    // next four are therefore "CDEF".
    ASSERT_EQ(dos.read(reader, std::span(buffer, 2), got), 0);
    ASSERT_EQ(dos.open("shared.dat", 2, writer), 0);
    std::uint16_t written = 0;
    ASSERT_EQ(dos.write(writer, bytes("ABCDEFGHIJ"), written), 0);
    ASSERT_EQ(dos.read(reader, buffer, got), 0);
    EXPECT_EQ(std::string(buffer, buffer + got), "CDEF");
    // Nor is a file held while a handle may still change it.
    std::int16_t second = 0;
    ASSERT_EQ(dos.open("SHARED.DAT", 0, second), 0);
    // The writer stands at 10 after its first write, so "!" is appended and the size becomes 11.
    // The second reader was opened before this and still has to see it.
    ASSERT_EQ(dos.write(writer, bytes("!"), written), 0);
    ASSERT_EQ(dos.read(second, buffer, got), 0);
    EXPECT_EQ(std::string(buffer, buffer + got), "ABCD");
    std::uint32_t size = 0;
    ASSERT_EQ(dos.fileSize(second, size), 0);
    EXPECT_EQ(size, 11u);
    dos.close(writer);
    dos.close(second);
    dos.close(reader);
    EXPECT_EQ(readAll("SHARED.DAT"), "ABCDEFGHIJ!");
}

TEST_F(DosHeld, ARemovedFileIsGoneAndANewOneIsFound) {
    writeHost(root / "GONE.DAT", "here");
    writeHost(root / "QUIL" / "OTHER.DAT", "other");
    // Both files are read first so that the layer has something to hold of the root and of QUIL
    // when the removal and the new names come.
    ASSERT_EQ(readAll("GONE.DAT"), "here");
    ASSERT_EQ(readAll("QUIL\\OTHER.DAT"), "other");
    std::int16_t held = 0;
    // Opened before the removal, to be read after it.
    ASSERT_EQ(dos.open("GONE.DAT", 0, held), 0);
    ASSERT_EQ(dos.remove("gone.dat"), 0);
    std::int16_t handle = 0;
    EXPECT_EQ(dos.open("GONE.DAT", 0, handle), 2);
    EXPECT_FALSE(dos.exists("GONE.DAT"));
    EXPECT_EQ(dos.remove("GONE.DAT"), 2);
    FindData found;
    // 18 and not 3: the directory is still there, it just has no match.
    EXPECT_EQ(dos.findFirst("GONE.*", 0, found), 18);
    // A handle open on it reads on, as a descriptor of the removed file would.
    std::uint8_t buffer[8];
    std::uint16_t got = 0;
    ASSERT_EQ(dos.read(held, buffer, got), 0);
    EXPECT_EQ(std::string(buffer, buffer + got), "here");
    dos.close(held);

    // QUIL has been looked up already, so a new file, a new directory and a file inside that must
    // be found in spite of what was held, and OTHER.DAT must stay reachable.
    ASSERT_EQ(dos.create("QUIL\\NEW.DAT", 0, handle), 0);
    dos.close(handle);
    EXPECT_TRUE(dos.exists("QUIL\\NEW.DAT"));
    ASSERT_EQ(dos.makeDirectory("QUIL\\SUB"), 0);
    ASSERT_EQ(dos.replaceFile("QUIL\\SUB\\IN.DAT", bytes("in")), 0);
    EXPECT_EQ(readAll("QUIL\\SUB\\IN.DAT"), "in");
    EXPECT_EQ(readAll("quil\\other.dat"), "other");
}

// Two host names that differ only in case: every DOS name reaches the first, read or written.
TEST_F(DosHeld, NamesDifferingInCaseShareTheFirstHostFile) {
    writeHost(root / "ab.txt", "lower");
    writeHost(root / "AB.TXT", "upper");
    // ab.txt matches a host name exactly and still reads "upper": an exact match does not take
    // precedence over the byte order.
    ASSERT_EQ(readAll("ab.txt"), "upper");
    ASSERT_EQ(dos.replaceFile("Ab.Txt", bytes("new")), 0);
    EXPECT_EQ(readAll("aB.tXT"), "new");
    EXPECT_EQ(readHost(root / "ab.txt"), "lower");
    EXPECT_EQ(readHost(root / "AB.TXT"), "new");
}

// What the layer held of a directory that became a link leading out is no way out: the host is
// checked again before any name reaches it.
TEST_F(DosHeld, AHeldListingNeverLeadsOutOfTheDrive) {
    writeHost(root / "SUB" / "IN.DAT", "in");
    writeHost(root / "FILE.DAT", "file");
    writeHost(dir / "outside" / "IN.DAT", "outside");
    // These reads come before the swap, so the layer knows SUB as a real directory and FILE.DAT as
    // a real file.
    ASSERT_EQ(readAll("SUB\\IN.DAT"), "in");
    ASSERT_EQ(readAll("FILE.DAT"), "file");
    fs::remove_all(root / "SUB");
    fs::create_directory_symlink(dir / "outside", root / "SUB");
    fs::remove(root / "FILE.DAT");
    fs::create_symlink(dir / "outside" / "IN.DAT", root / "FILE.DAT");
    // Taken after the swap, so it records the links and the outside file as they must still be at
    // the end.
    auto before = snapshot(dir);

    std::int16_t handle = 0;
    // Created through the link, this file would land in the outside directory. Creating, opening,
    // replacing, deleting and searching each get the same 3.
    EXPECT_EQ(dos.create("SUB\\NEW.DAT", 0, handle), 3);
    EXPECT_EQ(dos.open("SUB\\IN.DAT", 2, handle), 3);
    EXPECT_EQ(dos.replaceFile("SUB\\IN.DAT", bytes("x")), 3);
    EXPECT_EQ(dos.remove("SUB\\IN.DAT"), 3);
    EXPECT_EQ(dos.makeDirectory("SUB\\DEEPER"), 3);
    EXPECT_EQ(dos.open("FILE.DAT", 2, handle), 3);
    EXPECT_EQ(dos.create("FILE.DAT", 0, handle), 3);
    // Refused as well, although deleting the name on the host would remove just the link.
    EXPECT_EQ(dos.remove("FILE.DAT"), 3);
    FindData found;
    EXPECT_EQ(dos.findFirst("SUB\\*.*", 0, found), 3);
    EXPECT_EQ(snapshot(dir), before);
}

// A file changed on the host behind the program's back may be read as it was, until the drive
// is mapped again.
TEST_F(DosHeld, AChangeBehindTheLayersBackIsSeenOnceTheDriveIsMappedAgain) {
    writeHost(root / "BACK.DAT", "old");
    ASSERT_EQ(readAll("BACK.DAT"), "old");
    writeHost(root / "BACK.DAT", "changed");
    writeHost(root / "LATER.DAT", "later");
    // The test does not ask what a read before this line would give. After it, both the changed
    // file and the one added since must be found.
    dos.mapDrive('C', root);
    EXPECT_EQ(readAll("BACK.DAT"), "changed");
    EXPECT_EQ(readAll("LATER.DAT"), "later");
}

// ---- BASIC files ----

using DosRecordFile = DosTest;

TEST_F(DosRecordFile, RecordsSitAtTheirOffsetAndReadZerosPastTheEnd) {
    constexpr std::uint16_t Length = 2061;
    std::vector<std::uint8_t> card(Length);
    // The values run from 1 to 251 and are never 0, so card data cannot be mistaken for the zeros
    // that fill gaps and missing records.
    for (std::size_t i = 0; i < card.size(); ++i)
        card[i] = static_cast<std::uint8_t>(i % 251 + 1);
    {
        RecordFile file;
        ASSERT_EQ(file.open(dos, "cards.img", Length), 0);  // missing: created
        // Written into an empty file, record 54 starts at 53 * 2061 = 109233, and everything
        // before it becomes zeros. That makes 54 records, and record 1 reads as zeros although it
        // lies inside the file.
        ASSERT_EQ(file.put(54, card), 0);
        EXPECT_EQ(file.recordCount(), 54u);
        EXPECT_EQ(file.get(54), card);
        EXPECT_EQ(file.get(1), std::vector<std::uint8_t>(Length, 0));
        EXPECT_EQ(file.get(55), std::vector<std::uint8_t>(Length, 0));
        EXPECT_EQ(file.get(0), std::vector<std::uint8_t>(Length, 0));
        EXPECT_EQ(file.put(0, card), 1);
    }
    // The scope above has closed the file, so the host has all of it and the trace has its line:
    // 54 * 2061 = 111294 bytes.
    std::string host = readHost(root / "CARDS.IMG");
    ASSERT_EQ(host.size(), 54u * Length);
    EXPECT_EQ(host.substr(53 * Length, 3), "\x01\x02\x03");
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"write CARDS.IMG 111294"});
}

TEST_F(DosRecordFile, PartialRecordsArePaddedAndLongDataIsCut) {
    writeHost(root / "SHORT.DAT", std::string(6, 'x'));
    RecordFile file;
    ASSERT_EQ(file.open(dos, "SHORT.DAT", 4), 0);
    // Six bytes in records of 4 are one whole record and half of another. The second reads as its
    // two bytes and two zeros.
    EXPECT_EQ(file.recordCount(), 2u);
    EXPECT_EQ(file.get(2), (std::vector<std::uint8_t>{'x', 'x', 0, 0}));
    file.close();
    EXPECT_TRUE(trace.lines().empty());  // only read

    ASSERT_EQ(file.open(dos, "SHORT.DAT", 4), 0);
    // Record 1 becomes "ab" and two zeros. Record 3 starts at 8, so the gap at 6 and 7 is filled
    // with zeros, and "123456" is cut to "1234", which ends the file at 12 bytes.
    file.put(1, bytes("ab"));
    file.put(3, bytes("123456"));
    file.close();
    // The literal is split because "\0" followed by "1" would be read as one octal escape. The
    // length is given because the text contains zeros.
    EXPECT_EQ(readHost(root / "SHORT.DAT"), std::string("ab\0\0xx\0\0"
                                                        "1234",
                                                        12));
    EXPECT_EQ(file.open(dos, "X.DAT", 0), 1);
}

using DosTextFile = DosTest;

TEST_F(DosTextFile, LinesEndAtCrLfCrOrLfAndCtrlZEndsTheFile) {
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    // CR LF counts as one line end but LF CR as two, which gives the empty line in "A\n\rB". A
    // line end that closes the file does not start another line. Some literals are split after
    // \x1A because a hex escape would swallow a following C.
    for (const Case& c : std::vector<Case>{
             {"A\r\nB\r\n", {"A", "B"}},
             {"A\nB", {"A", "B"}},
             {"A\rB\r\n\r\nC", {"A", "B", "", "C"}},
             {"A\n\rB", {"A", "", "B"}},
             {"A\r\nB\x1A"
              "C\r\n",
              {"A", "B"}},
             {"\x1A"
              "junk",
              {}},
             {"", {}},
         }) {
        writeHost(root / "LINES.TXT", c.content);
        // Each case rewrites the same host file behind the layer, so the drive is mapped again to
        // drop the content of the case before.
        dos.mapDrive('C', root);
        TextFile file;
        ASSERT_EQ(file.openInput(dos, "lines.txt"), 0);
        std::vector<std::string> lines;
        // Starts with text so that the last check shows readLine emptying it at the end, even for
        // a file with no lines.
        std::string line = "stale";
        while (lines.size() < 10 && file.readLine(line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.content);
        EXPECT_TRUE(file.atEnd());
        EXPECT_EQ(line, "");
    }
}

TEST_F(DosTextFile, NumbersReadLikeInput) {
    // "abc" reads as 0 and still counts as a number; D is an exponent like E, so 1D3 is 1000. In
    // "7 , 8" the comma after the blank belongs to the 7, so no extra 0 appears between them. The
    // 9 lies behind the Ctrl-Z and is not reached.
    writeHost(root / "NUMS.TXT",
              "  12, -3.5\r\n\r\n 4E2 abc 1D3,\t+.5\n7 , 8\x1A"
              "9");
    TextFile file;
    ASSERT_EQ(file.openInput(dos, "NUMS.TXT"), 0);
    std::vector<double> numbers;
    double value = -1;
    while (numbers.size() < 20 && file.readNumber(value))
        numbers.push_back(value);
    EXPECT_EQ(numbers, (std::vector<double>{12, -3.5, 400, 0, 1000, 0.5, 7, 8}));
    // The call that returned false set the value to 0 and did not leave the 8 there.
    EXPECT_EQ(value, 0);
}

TEST_F(DosTextFile, OutputEndsLinesWithCrLfAndAppendWritesOverCtrlZ) {
    TextFile file;
    // One TextFile serves the whole test: after each close it can be opened again, in another
    // mode.
    ASSERT_EQ(file.openOutput(dos, "out.txt"), 0);
    file.write("A");
    file.writeLine("B");
    file.writeLine("");
    EXPECT_EQ(file.close(), 0);
    EXPECT_EQ(readHost(root / "OUT.TXT"), "AB\r\n\r\n");

    writeHost(root / "LOG.TXT", "X\r\n\x1A");
    // The Ctrl-Z is the fourth byte, at offset 3. "Y" and its line end start there, so the file
    // ends up 6 bytes long with no 1Ah in the middle to stop a reader.
    ASSERT_EQ(file.openAppend(dos, "log.txt"), 0);
    file.writeLine("Y");
    file.close();
    EXPECT_EQ(readHost(root / "LOG.TXT"), "X\r\nY\r\n");

    ASSERT_EQ(file.openAppend(dos, "new.txt"), 0);
    file.writeLine("N");
    file.close();
    EXPECT_EQ(readHost(root / "NEW.TXT"), "N\r\n");

    // A failed open adds nothing to the trace, which has just the three files written.
    EXPECT_EQ(file.openInput(dos, "none.txt"), 2);
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"write OUT.TXT 6", "write LOG.TXT 6", "write NEW.TXT 3"}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Works without the fixture, so it makes and removes its directory itself. The checks are EXPECT
// and not ASSERT, so a failed one does not skip the removal at the end.
TEST(DosReplaceFile, WritesWholeFilesAndKeepsTheOldOneOnFailure) {
    auto dir =
        std::filesystem::temp_directory_path() / ("quil-replace-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "SUB");
    VirtualClock clock;
    Trace trace;
    Dos dos(clock, &trace);
    dos.mapDrive('C', dir);
    // The second content is shorter than the first: a tail left from the old file would show as a
    // size of 3 and not 2.
    const std::uint8_t first[] = {1, 2, 3}, second[] = {9, 8};
    EXPECT_EQ(dos.replaceFile("zuz.ega", first), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "ZUZ.EGA"));
    EXPECT_EQ(dos.replaceFile("Zuz.EGA", second), 0);  // the same file, whatever the case
    EXPECT_EQ(std::filesystem::file_size(dir / "ZUZ.EGA"), 2u);
    EXPECT_EQ(dos.replaceFile("..\\x", second), 3);
    // SUB is a directory and cannot be replaced by a file, so this gives 5. Neither this call nor
    // the one above may add a trace line.
    EXPECT_EQ(dos.replaceFile("SUB", second), 5);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"write ZUZ.EGA 3", "write ZUZ.EGA 2"}));
    std::size_t files = 0;
    // Counts regular files, so SUB is left out and ZUZ.EGA alone should remain.
    for (auto& e : std::filesystem::directory_iterator(dir))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1u);  // no temporary left behind
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
