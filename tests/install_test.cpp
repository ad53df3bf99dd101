// INSTALL from diskette folders to a target folder: tiny fixture sets through the entry, the
// failures on a machine of the test's own, and the built diskettes with the editions they install.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "install/install.h"
#include "platform/backends/headless/script_input.h"
#include "platform/entry.h"
#include "platform/program_flow.h"

namespace {

namespace fs = std::filesystem;

// 1991-03-04 10:20:30, local, as DOS keeps it (even seconds).
std::time_t diskStamp() {
    // tm_year counts from 1900 and tm_mon from 0, so 91 and 2 mean March 1991.
    std::tm t{};
    t.tm_year = 91;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 10;
    t.tm_min = 20;
    t.tm_sec = 30;
    // -1 lets mktime work out whether daylight saving holds on that date. A fixed 0 would give an
    // hour's shift in zones where it does.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// One file to put on a fixture diskette. The default mode has no execute bit, so programs and
// overlays have to ask for 0755.
struct DiskFile {
    std::string name;
    std::size_t size = 100;
    mode_t mode = 0644;
};

// Bytes that tell the files apart.
std::string contents(const std::string& name, std::size_t size) {
    // Each piece holds the name and its own offset, so a wrong file shows up and so does a block
    // that is lost, doubled or out of place. For QUIL.EXE the bytes start
    // "QUIL.EXE:0;QUIL.EXE:11;", the first piece being 11 long.
    std::string s;
    while (s.size() < size)
        s += name + ":" + std::to_string(s.size()) + ";";
    // The last piece usually runs past the end; cutting it gives the exact size, which the
    // block-edge cases depend on.
    s.resize(size);
    return s;
}

// A file that can't be opened reads as an empty string, with no error. Comparing two missing files
// would therefore succeed, which is why expectCopies also calls stat on both.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names of files and folders alike, without their paths. A folder that does not exist gives an
// empty set through the error code, where the plain iterator would throw.
std::set<std::string> listing(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        names.insert(entry.path().filename().string());
    return names;
}

// Script pieces for the screens of a normal run, joined in the order the installer shows them:
// begin, driveC, an insertDisk for each change of diskette, finish. Each piece ends in a newline
// so that the next can follow directly.
const std::string begin = "expect Press any key to begin installation\nkey Enter\n";
const std::string driveC =
    "expect Press drive letter TO which QUILLBROOK is to be installed\nkey c\n"
    "expect Install QUILLBROOK to C:? (Y/N)\nkey y\n";
const std::string finish = "expect Press ESC to return to the DOS prompt.\nkey Esc\n";
std::string insertDisk(int n) {
    return "expect Insert disk " + std::to_string(n) + " in drive A:\nkey Enter\n";
}

// Gives each test a folder of its own with the diskettes under DISKS, the hard disk under target,
// and the script, trace and screen dump beside them.
class Installer : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("quil-install-" + std::to_string(::getpid()) + "-" +
                                           info->test_suite_name() + "-" + info->name());
        // A run that was killed may have left a folder of the same name, and its files would spoil
        // the listings.
        fs::remove_all(dir);
        freshTarget();
    }
    void TearDown() override { fs::remove_all(dir); }

    // A hard disk whose root holds one file: an empty root is no valid drive.
    void freshTarget() {
        // Tests that loop over cases call this again, so that a listing of the target shows the
        // current case alone.
        fs::remove_all(target());
        fs::create_directories(target());
        std::ofstream(target() / "AUTOEXEC.BAT") << "PATH C:\\\n";
    }

    // Diskettes count from 1, as in the installer's prompts, while makeDisks goes through a vector
    // from 0.
    fs::path disk(int n) const { return dir / "DISKS" / ("DISK" + std::to_string(n)); }
    fs::path target() const { return dir / "target"; }

    void makeDisks(const std::vector<std::vector<DiskFile>>& disks) {
        for (std::size_t i = 0; i < disks.size(); ++i) {
            fs::create_directories(disk(static_cast<int>(i + 1)));
            for (const DiskFile& f : disks[i]) {
                const fs::path path = disk(static_cast<int>(i + 1)) / f.name;
                // The temporary stream closes at the end of this statement, and the steps after it
                // rely on that. A write flushed later would replace the date set by utime, and a
                // file already at mode 0444 might not open for writing.
                std::ofstream(path, std::ios::binary) << contents(f.name, f.size);
                ::chmod(path.c_str(), f.mode);
                // Access time first, then modification time; expectCopies checks the second on the
                // copy.
                const utimbuf stamp{diskStamp(), diskStamp()};
                ::utime(path.c_str(), &stamp);
            }
        }
    }
    void makeTwoDiskSet() {
        // The installer reads in blocks of 4096, and the sizes sit around that: 4096 is one full
        // block, 8192 two, 4097 one byte into a second, and 10 far below one. L.IMG is read-only
        // so that expectCopies can see its copy become writable.
        makeDisks({{{"INSTALL.EXE", 300, 0755},
                    {"QUIL.EXE", 10000, 0755},
                    {"ZADI.OVL", 8192, 0755},
                    {"STUD.OVL", 4097, 0755},
                    {"INTRO.TUT", 700},
                    {"STUD.TUT", 4096},
                    {"CDS.IMG", 5000},
                    {"L.IMG", 50, 0444}},
                   {{"QUILEGA.EXE", 12000, 0755},
                    {"JOVAEGA.OVL", 9000, 0755},
                    {"VOSKEGA.OVL", 10, 0755}}});
        // Found by the search for directories too, and never copied.
        fs::create_directories(disk(1) / "OLD.OVL");
    }
    void makeFourDiskSet() {
        // Nearly the same files spread wider: the text edition needs disks 1 and 2, the EGA
        // edition disks 1, 3 and 4. VOSKEGA.OVL is left out, so a set without it must install too.
        makeDisks({{{"INSTALL.EXE", 300, 0755},
                    {"QUIL.EXE", 10000, 0755},
                    {"INTRO.TUT", 700},
                    {"STUD.TUT", 4096}},
                   {{"ZADI.OVL", 8192, 0755}, {"STUD.OVL", 4097, 0755}},
                   {{"QUILEGA.EXE", 12000, 0755}, {"JOVAEGA.OVL", 9000, 0755}},
                   {{"CDS.IMG", 5000}, {"L.IMG", 50, 0444}}});
    }

    // The installer from disk 1, headless through the entry; the tail after the options.
    int run(const std::string& script, const std::vector<std::string>& tail = {}) {
        // Closed at the end of the statement, so the whole script is on disk before the installer
        // opens it.
        std::ofstream(dir / "script") << script;
        std::vector<std::string> args = {(disk(1) / "INSTALL.EXE").string(),
                                         "--dir",
                                         disk(1).string(),
                                         "--target",
                                         target().string(),
                                         "--headless",
                                         "--input",
                                         (dir / "script").string(),
                                         "--trace",
                                         (dir / "trace").string(),
                                         "--screen-dump",
                                         (dir / "dump").string()};
        args.insert(args.end(), tail.begin(), tail.end());
        // These pointers borrow from the strings in args. They are taken only after the last
        // insert, because a vector that grows moves its strings and would leave them dangling.
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        return platform::runEdition(static_cast<int>(argv.size()), argv.data(),
                                    install::installEdition());
    }

    // The trace's write lines, in order.
    std::vector<std::string> writes() const {
        // A traced write reads "write NAME SIZE", for example "write INTRO.TUT 700". Other trace
        // lines are dropped.
        std::vector<std::string> lines;
        std::istringstream in(readFile(dir / "trace"));
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("write ")) lines.push_back(line);
        return lines;
    }

    // Each copied file whole, with its diskette's date and the source's execute bit alone.
    void expectCopies(const fs::path& installed, const std::map<std::string, int>& fromDisk) {
        // Collects the expected names on the way, for the comparison with the folder's listing at
        // the end.
        std::set<std::string> names;
        for (const auto& [name, n] : fromDisk) {
            names.insert(name);
            const fs::path source = disk(n) / name, copy = installed / name;
            EXPECT_EQ(readFile(copy), readFile(source)) << name;
            struct stat from {
            }, to{};
            // A failed ASSERT leaves this function but not the test that called it, so the
            // caller's own checks still run.
            ASSERT_EQ(::stat(source.c_str(), &from), 0) << name;
            ASSERT_EQ(::stat(copy.c_str(), &to), 0) << name;
            // Compared with the fixed stamp, so a source whose date was set wrongly can't hide a
            // wrong copy.
            EXPECT_EQ(to.st_mtime, diskStamp()) << name;
            EXPECT_EQ((to.st_mode & S_IXUSR) != 0, (from.st_mode & S_IXUSR) != 0) << name;
            EXPECT_TRUE((to.st_mode & S_IWUSR) != 0) << name << ": a copy is writable";
        }
        // Equality catches extra files as well as missing ones, such as INSTALL.EXE, the folder
        // OLD.OVL or a temporary file left behind.
        EXPECT_EQ(listing(installed), names);
    }

    // Root of everything the test writes; TearDown deletes it whole.
    fs::path dir;
};

TEST_F(Installer, EachSetAndEditionCopiesItsFilesAndAsksForItsDisks) {
    struct Case {
        const char* what;
        bool fourDisks;
        bool text;
        // Disks asked for after disk 1, in order. Disk 1 is not among them because the installer
        // starts from it.
        std::vector<int> prompts;
        std::map<std::string, int> files;  // name, disk
    };
    // The text edition of the two-disk set fits on disk 1 and prompts for nothing, while the EGA
    // edition of the four-disk set goes from disk 1 straight to 3 and 4. QUIL.EXE comes along with
    // EGA from the four-disk set but not from the two-disk set.
    const Case cases[] = {
        {"two disks, text",
         false,
         true,
         {},
         {{"QUIL.EXE", 1}, {"ZADI.OVL", 1}, {"STUD.OVL", 1}, {"INTRO.TUT", 1}, {"STUD.TUT", 1}}},
        {"two disks, EGA",
         false,
         false,
         {2},
         {{"INTRO.TUT", 1},
          {"STUD.TUT", 1},
          {"CDS.IMG", 1},
          {"L.IMG", 1},
          {"QUILEGA.EXE", 2},
          {"JOVAEGA.OVL", 2},
          {"VOSKEGA.OVL", 2}}},
        {"four disks, text",
         true,
         true,
         {2},
         {{"QUIL.EXE", 1}, {"INTRO.TUT", 1}, {"STUD.TUT", 1}, {"ZADI.OVL", 2}, {"STUD.OVL", 2}}},
        {"four disks, EGA",
         true,
         false,
         {3, 4},
         {{"QUIL.EXE", 1},
          {"INTRO.TUT", 1},
          {"STUD.TUT", 1},
          {"QUILEGA.EXE", 3},
          {"JOVAEGA.OVL", 3},
          {"CDS.IMG", 4},
          {"L.IMG", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // makeDisks only adds files, so what the case before left on a diskette would otherwise be
        // found and copied.
        fs::remove_all(dir / "DISKS");
        freshTarget();
        c.fourDisks ? makeFourDiskSet() : makeTwoDiskSet();
        std::string script = begin + driveC;
        if (!c.text) script += "expect Installing EGA/VGA Graphics Version\n";
        for (int n : c.prompts)
            script += insertDisk(n);
        script += finish;
        // When the run fails, the screen dump shows which screen the script was stuck on.
        ASSERT_EQ(run(script, c.text ? std::vector<std::string>{"/T"} : std::vector<std::string>{}),
                  0)
            << readFile(dir / "dump");
        const fs::path installed = target() / (c.text ? "QUIL" : "QUILEGA");
        expectCopies(installed, c.files);
        // Only the edition's own folder may have appeared beside the file that was there before.
        EXPECT_EQ(listing(target()),
                  (std::set<std::string>{"AUTOEXEC.BAT", c.text ? "QUIL" : "QUILEGA"}));
        std::vector<std::string> expectedWrites;
        for (const auto& [name, n] : c.files)
            expectedWrites.push_back("write " + name + " " +
                                     std::to_string(fs::file_size(disk(n) / name)));
        std::vector<std::string> traced = writes();
        // The map is in name order but the copies go disk by disk, so both lists are sorted and
        // the order is left untested. As lists they still keep duplicates: a file written twice
        // fails here, though the folder would look right.
        std::sort(traced.begin(), traced.end());
        std::sort(expectedWrites.begin(), expectedWrites.end());
        EXPECT_EQ(traced, expectedWrites);
    }
}

TEST_F(Installer, TheFinishScreenTellsHowToStartTheEditionAndAnotherRunOverwrites) {
    makeTwoDiskSet();
    // The screen is saved before Esc is pressed, because the installer clears it on the way out.
    const std::string script = begin + driveC + "expect Press ESC to return to the DOS prompt.\n" +
                               "snap " + (dir / "finish").string() + "\nkey Esc\n";
    ASSERT_EQ(run(script, {"/t"}), 0);
    const std::string shown = readFile(dir / "finish");
    for (const char* line : {"The installation of QUILLBROOK has been successfully completed.",
                             "To play poker, enter the following DOS commands:", "  C:  ",
                             "  CD\\QUIL  ", "  QUIL  ", "Thank you for purchasing our product."})
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
    // Opening the file truncates it, so the installed program is now seven bytes long and only a
    // real second copy can restore it.
    std::ofstream(target() / "QUIL" / "QUIL.EXE") << "changed";
    ASSERT_EQ(run(begin + driveC + finish, {"/t"}), 0);
    EXPECT_EQ(readFile(target() / "QUIL" / "QUIL.EXE"), readFile(disk(1) / "QUIL.EXE"));
    // The screen is left clear for the DOS prompt.
    EXPECT_EQ(readFile(dir / "dump").find_first_not_of(" \n"), std::string::npos);
}

TEST_F(Installer, APatternOfMoreThanAHundredNamesCopiesThemAll) {
    makeTwoDiskSet();
    // L0.TUT to L119.TUT, each holding its own number.
    for (int i = 0; i < 120; ++i)
        std::ofstream(disk(1) / ("L" + std::to_string(i) + ".TUT")) << i;
    ASSERT_EQ(run(begin + driveC + finish, {"/T"}), 0) << readFile(dir / "dump");
    std::size_t lessons = 0;
    for (const std::string& name : listing(target() / "QUIL"))
        lessons += name.ends_with(".TUT");
    // The 120 made here, plus INTRO.TUT and STUD.TUT from the set.
    EXPECT_EQ(lessons, 122u);
}

// --- failures, on a machine of the test's own ---

// The installer with the free space and the reads a test gives it.
struct FaultyInstall final : install::Install {
    using Install::Install;
    void diskFreeSpace(const std::string& drive, std::int16_t& sectors, std::int16_t& clusters,
                       std::int16_t& bytes) override {
        // Without a faked count the mapped folder's real answer is used, so the tests about other
        // failures depend on the host having enough room.
        if (!fakeClusters) return Install::diskFreeSpace(drive, sectors, clusters, bytes);
        sectors = 64;
        clusters = *fakeClusters;
        bytes = 512;
    }
    std::int16_t readBlock(std::int16_t handle, std::span<std::uint8_t> buffer,
                           std::uint16_t& got) override {
        // Counts reads over the whole run, not per file. The count is raised before the
        // comparison, so the default failingRead of 0 matches no read.
        if (++reads == failingRead) {
            got = 0;
            return 5;
        }
        return Install::readBlock(handle, buffer, got);
    }
    // Signed 16 bits, as the overridden call hands it over: 32768 clusters can only be given as
    // -32768.
    std::optional<std::int16_t> fakeClusters;
    int failingRead = 0;
    int reads = 0;
};

// Drives the installer class directly, without the entry and its command line, so that a test can
// choose the current drive, the free space and the read that fails.
class InstallerFaults : public Installer {
  protected:
    // Runs the installer from CURRENT (A: holds disk 1, C: the target); how it ended.
    std::string runInstall(const std::string& script, char current = 'A',
                           std::optional<std::int16_t> clusters = {}, int failingRead = 0,
                           const std::string& tail = "/T") {
        platform::MachineConfig config;
        config.virtualClock = true;
        config.commandTail = tail;
        // The trace belongs to the fixture and outlives this machine, so a test can still read it
        // after the run.
        platform::Machine machine(config, &trace);
        // Only disk 1 is mapped, yet tests that change diskettes do reach disk 2; the name of the
        // folder beside it matters for that.
        machine.dos().mapDrive('A', disk(1));
        machine.dos().mapDrive('C', target());
        machine.dos().setCurrentDrive(current);
        platform::ScriptInput input(platform::parseScript(script), true);
        machine.setInput(&input);
        FaultyInstall program(machine);
        program.fakeClusters = clusters;
        program.failingRead = failingRead;
        // Stays "returned" if run() comes back by itself. The tests expect "end", which means the
        // program ended through ProgramEnd.
        std::string ended = "returned";
        try {
            program.run();
        } catch (const platform::ProgramEnd&) {
            ended = "end";
        } catch (const platform::RunEnd& e) {
            // Status and message go into the result, so that a failed comparison prints why the
            // run stopped.
            ended = "run end " + std::to_string(e.status) + "\n" + e.message;
        }
        return ended;
    }

    platform::Trace trace;
};

TEST_F(InstallerFaults, AWrongSourceDriveEndsOnTheNextKey) {
    makeTwoDiskSet();
    EXPECT_EQ(runInstall(begin + "expect Current drive letter must be A: or B:\n"
                                 "expect Press any key to Abort Installation\nkey x\n",
                         'C'),
              "end");
    // The source drive is checked before anything is created on the target.
    EXPECT_EQ(listing(target()), std::set<std::string>{"AUTOEXEC.BAT"});
}

TEST_F(InstallerFaults, AnUnmappedDriveOrAnEmptyRootIsNoValidDriveAndAsksAgain) {
    makeTwoDiskSet();
    // C: stays mapped but its root is now empty, the second way for a drive to be refused. D: is
    // not mapped at all.
    fs::remove(target() / "AUTOEXEC.BAT");
    // Each refusal leads back to the question. The capital C is taken like a small one, 1 and F5
    // bring no message, and Esc ends the program.
    EXPECT_EQ(runInstall(begin + "expect Press drive letter TO which\nkey d\n"
                                 "expect D: is not a valid drive letter\n"
                                 "expect Press any key to continue\nkey Enter\n"
                                 "expect Press drive letter TO which\nkey C\n"
                                 "expect C: is not a valid drive letter\nkey Enter\n"
                                 "expect Press drive letter TO which\nkey 1\nkey F5\nkey Esc\n"),
              "end");
    EXPECT_EQ(listing(target()), std::set<std::string>{});
}

TEST_F(InstallerFaults, ANoAsksForTheDriveAgain) {
    makeTwoDiskSet();
    // Esc at the Y/N question counts as a no and only goes back one step, while Esc at the drive
    // question ends the program.
    EXPECT_EQ(runInstall(begin + "expect Press drive letter TO which\nkey c\n"
                                 "expect Install QUILLBROOK to C:? (Y/N)\nkey Esc\n"
                                 "expect Press drive letter TO which\nkey c\n"
                                 "expect Install QUILLBROOK to C:? (Y/N)\nkey n\n"
                                 "expect Press drive letter TO which\nkey Esc\n"),
              "end");
    EXPECT_EQ(listing(target()), std::set<std::string>{"AUTOEXEC.BAT"});
}

TEST_F(InstallerFaults, TooLittleSpaceEndsAndAnyCountPast32767IsEnough) {
    struct Case {
        std::int16_t clusters;  // of 64 sectors of 512 bytes
        bool text;
        bool enough;
    };
    // A cluster here is 64 * 512 = 32768 bytes, so text passes from 16 clusters (524288 bytes) and
    // is refused at 15 (491520), and EGA passes from 28 (917504) and is refused at 27 (884736).
    // The limits don't follow the fixture: its text files come to 27085 bytes and its EGA files to
    // 30856, both less than one cluster. -32768 has the bits of 32768 clusters, 1 GiB, and must
    // not be taken for a negative amount.
    for (Case c : {Case{15, true, false}, Case{16, true, true}, Case{27, false, false},
                   Case{28, false, true}, Case{-32768, false, true}, Case{0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.clusters) + (c.text ? " text" : " EGA"));
        fs::remove_all(dir / "DISKS");
        freshTarget();
        makeTwoDiskSet();
        std::string script = begin + driveC;
        if (c.enough) {
            if (!c.text) script += insertDisk(2);
            script += finish;
        } else {
            script +=
                "expect Insufficient disk space on drive C:\n"
                "expect Press any key to Abort Installation\nkey Enter\n";
        }
        EXPECT_EQ(runInstall(script, 'A', c.clusters, 0, c.text ? "/T" : ""), "end");
        // Two names are AUTOEXEC.BAT and the edition's folder. With too little space only the
        // first is there, so the check comes before the folder is made.
        EXPECT_EQ(listing(target()).size(), c.enough ? 2u : 1u);
    }
}

TEST_F(InstallerFaults, FourPromptsWithoutTheNextDiskAbort) {
    makeTwoDiskSet();
    // The diskette still exists with all its files, but under a name the installer does not look
    // for.
    fs::rename(disk(2), dir / "DISKS" / "OTHER");
    // Enter is pressed at each of the four prompts; the message follows the fourth without a fifth
    // prompt.
    EXPECT_EQ(
        runInstall(begin + driveC + insertDisk(2) + insertDisk(2) + insertDisk(2) + insertDisk(2) +
                       "expect Aborting installation\n"
                       "expect Press any key to continue\nkey Enter\n",
                   'A', {}, 0, ""),
        "end");
    // What came from disk 1 stays.
    EXPECT_EQ(listing(target() / "QUILEGA"),
              (std::set<std::string>{"CDS.IMG", "INTRO.TUT", "L.IMG", "STUD.TUT"}));
}

TEST_F(InstallerFaults, AReadErrorMidFileKeepsTheOldFileWholeAndEnds) {
    makeTwoDiskSet();
    fs::create_directories(target() / "QUIL");
    // An earlier installation, which a failed copy must leave as it was.
    std::ofstream(target() / "QUIL" / "QUIL.EXE") << "the old program";
    // The lessons take three reads (700 bytes in one; 4096 and the empty read after);
    // QUIL.EXE's second block fails.
    EXPECT_EQ(runInstall(begin + driveC +
                             "expect Unable to copy QUIL.EXE\n"
                             "expect Press any key to Abort Installation\nkey Enter\n",
                         'A', {}, 5),
              "end");
    // QUIL.EXE has 10000 bytes, so read 4 delivered a full block before read 5 failed. The old
    // text survives only if that block did not go straight into the old file.
    EXPECT_EQ(readFile(target() / "QUIL" / "QUIL.EXE"), "the old program");
    // The lessons copied before the failure stay, and no half-made file is left beside them.
    EXPECT_EQ(listing(target() / "QUIL"),
              (std::set<std::string>{"INTRO.TUT", "QUIL.EXE", "STUD.TUT"}));
    // A write line stands for a completed copy, so the failed one must not have any.
    for (const std::string& line : trace.lines())
        EXPECT_FALSE(line.starts_with("write QUIL.EXE")) << line;
}

TEST_F(InstallerFaults, NoLinkLeadsACopyOutOfTheDisketteOrTheTarget) {
    makeTwoDiskSet();
    fs::create_directories(dir / "outside");
    std::ofstream(dir / "outside" / "secret.txt") << "not on the diskette";
    std::ofstream(dir / "outside" / "victim.txt") << "not on the target";
    // Its name fits the lessons' pattern, so following the link would bring a file from outside
    // onto the hard disk.
    fs::create_symlink(dir / "outside" / "secret.txt", disk(1) / "SECRET.TUT");
    fs::create_directories(target() / "QUIL");
    // Sits where the copy of STUD.TUT has to go; opening it for writing would overwrite the file
    // it points to.
    fs::create_symlink(dir / "outside" / "victim.txt", target() / "QUIL" / "STUD.TUT");
    EXPECT_EQ(runInstall(begin + driveC +
                         "expect Unable to copy STUD.TUT\n"
                         "expect Press any key to Abort Installation\nkey Enter\n"),
              "end");
    EXPECT_EQ(readFile(dir / "outside" / "victim.txt"), "not on the target");
    // The link itself must stay too: the copy fails instead of putting a new file in its place.
    EXPECT_TRUE(fs::is_symlink(target() / "QUIL" / "STUD.TUT"));
    EXPECT_FALSE(fs::exists(target() / "QUIL" / "SECRET.TUT"));
    EXPECT_EQ(listing(target() / "QUIL"), (std::set<std::string>{"INTRO.TUT", "STUD.TUT"}));
}

// A write that the disk cuts short: the copy fails and the old file stays whole. The file-size
// limit only holds for a process of its own.
TEST_F(Installer, AWriteCutShortKeepsTheOldFileAndLeavesNoStrayFile) {
    makeTwoDiskSet();
    fs::create_directories(target() / "QUIL");
    std::ofstream(target() / "QUIL" / "QUIL.EXE") << "the old program";
    const std::string script = begin + driveC +
                               "expect Unable to copy QUIL.EXE\n"
                               "expect Press any key to Abort Installation\nkey Enter\n";
    // The limit would otherwise hold for the later tests as well. The child leaves through _exit,
    // which skips TearDown, so the folder is still there for the parent to examine.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Holds for every file the child writes. The lessons, 700 and 4096 bytes, fit under 8192,
        // but QUIL.EXE with 10000 does not. SIGXFSZ is ignored because it would kill the process
        // by default; ignored, it lets the write fail with an error that the installer can handle.
        const rlimit limit{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(run(script, {"/T"}));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status below means something only if the child exited by itself and was not killed
    // by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    // Even a failed copy ends with status 0, since the installer shows its message and leaves in
    // the normal way.
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir / "dump");
    EXPECT_EQ(readFile(target() / "QUIL" / "QUIL.EXE"), "the old program");
    EXPECT_EQ(listing(target() / "QUIL"),
              (std::set<std::string>{"INTRO.TUT", "QUIL.EXE", "STUD.TUT"}));
    EXPECT_EQ(writes(), (std::vector<std::string>{"write INTRO.TUT 700", "write STUD.TUT 4096"}));
}

TEST(InstallerCommandLine, OnlyTheInstallerTakesATargetAndATail) {
    struct Case {
        std::vector<const char*> args;
        bool installer;
        bool accepted;
        const char* tail;
        const char* target;
    };
    // Words that are not options are joined by one space into the tail, even with an option after
    // them, and a leading space inside a word is kept. A --target without its value and the
    // unknown --tail are refused. Without the installer flag, a tail and --target are both errors.
    const Case cases[] = {
        {{"--target", "/tmp/hd", "/T"}, true, true, "/T", "/tmp/hd"},
        {{"/T", "x", "--headless"}, true, true, "/T x", ""},
        {{" /t"}, true, true, " /t", ""},
        {{"--target"}, true, false, "", ""},
        {{"--tail"}, true, false, "", ""},
        {{"/T"}, false, false, "", ""},
        {{"--target", "/tmp/hd"}, false, false, "", ""},
    };
    for (const Case& c : cases) {
        // Parsing starts after the program's name, so each case needs one in front.
        std::vector<const char*> argv = {"INSTALL.EXE"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        platform::Options options;
        const auto error = platform::parseOptions(static_cast<int>(argv.size()), argv.data(),
                                                  options, c.installer);
        EXPECT_EQ(!error.has_value(), c.accepted) << argv.size() << " " << c.args[0];
        // After a refusal the options are not compared; the case was only about the error.
        if (error) continue;
        EXPECT_EQ(options.commandTail, c.tail);
        // A target that was not given compares as the empty string.
        EXPECT_EQ(options.target.value_or("").string(), c.target);
    }
}

// --- the built diskettes ---

class BuiltDiskettes : public Installer {
  protected:
    // The installed program FILE, headless in a process of its own; its exit status.
    int start(const fs::path& file, const std::string& script) {
        std::ofstream(dir / "played") << script;
        // The quotes keep paths with spaces in one piece for the shell. Both output streams go to
        // a file, which the tests print when the status is wrong.
        const std::string command = "'" + file.string() + "' --headless --input '" +
                                    (dir / "played").string() + "' --screen-dump '" +
                                    (dir / "played-dump").string() + "' > '" +
                                    (dir / "played-out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code. A program killed by a signal gives
        // -1, which no exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int runBuilt(const std::string& script, const std::vector<std::string>& tail) {
        std::ofstream(dir / "script") << script;
        // Unlike run(), this passes no --dir, so the diskette has to be found from the program's
        // own path. QUIL_DISKS comes from the build, and nothing is written there by this
        // function.
        std::vector<std::string> args = {std::string(QUIL_DISKS) + "/DISK1/INSTALL.EXE",
                                         "--target",
                                         target().string(),
                                         "--headless",
                                         "--input",
                                         (dir / "script").string(),
                                         "--screen-dump",
                                         (dir / "dump").string()};
        args.insert(args.end(), tail.begin(), tail.end());
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        return platform::runEdition(static_cast<int>(argv.size()), argv.data(),
                                    install::installEdition());
    }
};

TEST_F(BuiltDiskettes, TheTextEditionInstallsAndStartsToItsSignIn) {
    ASSERT_EQ(runBuilt(begin + driveC + finish, {"/T"}), 0) << readFile(dir / "dump");
    const fs::path installed = target() / "QUIL";
    for (const char* name : {"QUIL.EXE", "ZADI.OVL", "STUD.OVL", "INTRO.TUT", "INTRO2.TUT"})
        EXPECT_TRUE(fs::is_regular_file(installed / name)) << name;
    // The installer does not copy itself, and the EGA picture files stay out of the text edition.
    EXPECT_FALSE(fs::exists(installed / "INSTALL.EXE"));
    EXPECT_FALSE(fs::exists(installed / "CDS.IMG"));
    // The script stops at the sign-in without leaving the program, and the status expected for
    // that is 3. The EGA test plays on to the exit and expects 0.
    EXPECT_EQ(start(installed / "QUIL.EXE",
                    "expect What was your name again?\nsnap " + (dir / "signin").string() + "\n"),
              3)
        << readFile(dir / "played-out");
    EXPECT_NE(readFile(dir / "signin").find("What was your name again?"), std::string::npos);
}

TEST_F(BuiltDiskettes, TheEgaEditionAsksForDiskTwoAndSignsInToItsMainMenu) {
    ASSERT_EQ(runBuilt(begin + driveC + insertDisk(2) + finish, {}), 0) << readFile(dir / "dump");
    const fs::path installed = target() / "QUILEGA";
    for (const char* name :
         {"QUILEGA.EXE", "JOVAEGA.OVL", "VOSKEGA.OVL", "CDS.IMG", "L.IMG", "INTRO.TUT"})
        EXPECT_TRUE(fs::is_regular_file(installed / name)) << name;
    // On the built set the text program is not copied along with the EGA edition.
    EXPECT_FALSE(fs::exists(installed / "QUIL.EXE"));
    EXPECT_EQ(start(installed / "QUILEGA.EXE",
                    // From the main menu: mark Exit to DOS, then OK.
                    "expect What was your name again?\ntype Jo\nkey Enter\n"
                    "expect QUILLBROOK\nclick left 210 164\nclick left 230 200\n"),
              0)
        << readFile(dir / "played-out") << readFile(dir / "played-dump");
}

}  // namespace
