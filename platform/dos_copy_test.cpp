// What the installer asks of the DOS layer: the diskette drive, a file's date and time set through
// its handle, the new file that takes the old one's place only when closed whole, and the free
// space in sectors and clusters.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/dos.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Stands still at 9:00 on 15 March 1994, so no result here depends on when the tests run. The
// fixture needs one because Dos keeps a reference to a Clock.
class StillClock final : public Clock {
  public:
    bool isVirtual() const override { return true; }
    std::uint64_t elapsedCycles() const override { return 0; }
    std::uint32_t biosTicks() const override { return 0; }
    TimeOfDay timeOfDay() const override { return TimeOfDay{9, 0, 0, 0}; }
    Date date() const override { return Date{1994, 3, 15}; }
};

// A view, not a copy: the text must outlive the call it is passed to. A literal's closing NUL is
// not counted, so "new program" is 11 bytes.
std::span<const std::uint8_t> bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads the host file directly, past whatever the layer holds in memory. A file that cannot be
// opened gives an empty string, not a failure.
std::string readHost(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Asks the host, not the layer, so a leftover temporary file shows up under whatever name it has.
// The set gives a fixed order, which directory_iterator does not promise.
std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir))
        out.insert(entry.path().filename().string());
    return out;
}

class DosCopy : public ::testing::Test {
  protected:
    // The process id and test name give each test a tree of its own, so runs side by side do not
    // meet. The drive is the subfolder "hd", which leaves room beside it for things that must lie
    // outside the drive.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("quil-doscopy-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "hd");
        dos.mapDrive('C', root / "hd");
    }
    void TearDown() override { fs::remove_all(root); }
    // Writes behind the layer's back, so a drive's files are best made before the layer has listed
    // their directory.
    void writeHost(const fs::path& path, std::string_view text, mode_t mode = 0644) {
        fs::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, before the mode is set.
        // That lets a 0444 file be filled first, and chmod then gives the exact mode whatever the
        // umask is.
        std::ofstream(path, std::ios::binary) << text;
        ::chmod(path.c_str(), mode);
    }

    fs::path root;
    StillClock clock;
    Trace trace;
    // Declared after clock and trace, and so destroyed before them: the Dos destructor closes
    // handles still open and may trace them.
    Dos dos{clock, &trace};
};

TEST_F(DosCopy, EachKeyPutsTheDiskOfThatNumberInDriveAWhenTheSetHasIt) {
    // Each disk has a file the other lacks, so exists tells which disk is in the drive.
    writeHost(root / "set" / "DISK1" / "ONE.TXT", "1");
    writeHost(root / "set" / "DISK2" / "TWO.TXT", "2");
    dos.mapDrive('A', root / "set" / "DISK1");
    ASSERT_TRUE(dos.exists("A:\\ONE.TXT"));
    EXPECT_FALSE(dos.insertDisk(3));
    EXPECT_TRUE(dos.exists("A:\\ONE.TXT")) << "a set without disk 3 leaves the drive as it was";
    EXPECT_TRUE(dos.insertDisk(2));
    // Also shows that the listing held for disk 1 does not answer for disk 2.
    EXPECT_FALSE(dos.exists("A:\\ONE.TXT"));
    EXPECT_TRUE(dos.exists("A:\\TWO.TXT"));
    EXPECT_TRUE(dos.insertDisk(1));
    EXPECT_TRUE(dos.exists("A:\\ONE.TXT"));
    // A file is never a disk.
    writeHost(root / "set" / "DISK4", "not a folder");
    EXPECT_FALSE(dos.insertDisk(4));
    EXPECT_TRUE(dos.exists("A:\\ONE.TXT"));
}

TEST_F(DosCopy, AFileGetsTheDateAndTimeSetOnItsHandleWhenClosed) {
    std::int16_t h = 0;
    ASSERT_EQ(dos.create("C:\\DATED.TXT", 0, h), 0);
    // Packed by hand: (11 << 9) + (3 << 5) + 4 = 5732 for the date, and (10 << 11) + (20 << 5) +
    // 15 = 21135 for the time.
    const std::uint16_t date = packDosDate({1991, 3, 4});
    const std::uint16_t time = packDosTime({10, 20, 30, 0});
    EXPECT_EQ(dos.setFileDateTime(h, date, time), 0);
    std::uint16_t written = 0;
    // Bytes written after the call do not move the stamp.
    ASSERT_EQ(dos.write(h, bytes("dated"), written), 0);
    ASSERT_EQ(dos.close(h), 0);
    // The stamp is put on at close, so it is read back through a new handle, and below through a
    // search, which gets it by another path.
    ASSERT_EQ(dos.open("C:\\DATED.TXT", 0, h), 0);
    std::uint16_t readDate = 0;
    std::uint16_t readTime = 0;
    ASSERT_EQ(dos.fileDateTime(h, readDate, readTime), 0);
    EXPECT_EQ(readDate, date);
    EXPECT_EQ(readTime, time);
    dos.close(h);
    FindData found;
    ASSERT_EQ(dos.findFirst("C:\\DATED.TXT", 0, found), 0);
    EXPECT_EQ(found.date, date);
    EXPECT_EQ(found.time, time);
    // Handles run from 5 to 19, so 99 can never be one.
    EXPECT_EQ(dos.setFileDateTime(99, date, time), dosCode(DosError::InvalidHandle));
}

TEST_F(DosCopy, ANewFileTakesTheOldOnesPlaceOnlyWhenClosedWhole) {
    writeHost(root / "hd" / "GAME.EXE", "old program");
    writeHost(root / "hd" / "SOURCE.EXE", "new program", 0755);
    writeHost(root / "hd" / "LESSON.TUT", "lesson", 0444);
    // Stays open through both rounds, to show that a reader of the old file is not disturbed while
    // its replacement is being written.
    std::int16_t reader = 0;
    ASSERT_EQ(dos.open("C:\\GAME.EXE", 0, reader), 0);
    // Discarding comes first because it leaves the old file in place for the second round; the
    // other order would start that round with the new program.
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "closed whole" : "discarded");
        // Assigned in place, since dos keeps a pointer to this very object. Each round then sees
        // only its own lines.
        trace = Trace();
        std::int16_t source = 0;
        ASSERT_EQ(dos.open("C:\\SOURCE.EXE", 0, source), 0);
        std::int16_t h = 0;
        // The name is in lower case on purpose: the file must still end up, and be traced, as
        // GAME.EXE.
        ASSERT_EQ(dos.createReplacement("c:\\game.exe", source, h), 0);
        std::uint16_t written = 0;
        ASSERT_EQ(dos.write(h, bytes("new program"), written), 0);
        EXPECT_EQ(readHost(root / "hd" / "GAME.EXE"), "old program") << "old whole while writing";
        std::uint16_t got = 0;
        std::uint8_t buffer[32];
        ASSERT_EQ(dos.read(reader, buffer, got), 0);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), got), "old program");
        std::uint32_t position = 0;
        // Back to the start, so the next round's read finds the same 11 bytes instead of the end
        // of the file.
        ASSERT_EQ(dos.seek(reader, 0, 0, position), 0);
        EXPECT_EQ(whole ? dos.close(h) : dos.discard(h), 0);
        dos.close(source);
        EXPECT_EQ(readHost(root / "hd" / "GAME.EXE"), whole ? "new program" : "old program");
        EXPECT_EQ(names(root / "hd"),
                  (std::set<std::string>{"GAME.EXE", "LESSON.TUT", "SOURCE.EXE"}))
            << "no stray file";
        EXPECT_EQ(trace.lines(), whole ? std::vector<std::string>{"write GAME.EXE 11"}
                                       : std::vector<std::string>{});
        // What the layer held of the old file is not read back as the new one.
        std::int16_t again = 0;
        ASSERT_EQ(dos.open("C:\\GAME.EXE", 0, again), 0);
        ASSERT_EQ(dos.read(again, buffer, got), 0);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), got),
                  whole ? "new program" : "old program");
        dos.close(again);
    }
    dos.close(reader);

    // The copy of a program is a program; of anything else, a plain writable file.
    struct stat st {};
    ASSERT_EQ(::stat((root / "hd" / "GAME.EXE").c_str(), &st), 0);
    // GAME.EXE was made with mode 0644, so the execute bit can only have come from SOURCE.EXE.
    EXPECT_NE(st.st_mode & S_IXUSR, 0u);
    std::int16_t lesson = 0;
    ASSERT_EQ(dos.open("C:\\LESSON.TUT", 0, lesson), 0);
    std::int16_t h = 0;
    ASSERT_EQ(dos.createReplacement("C:\\NEW.TUT", lesson, h), 0);
    ASSERT_EQ(dos.close(h), 0);
    dos.close(lesson);
    ASSERT_EQ(::stat((root / "hd" / "NEW.TUT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IXUSR, 0u);
    // LESSON.TUT is 0444, yet its copy can be written: only the execute permission is taken from
    // the file given as LIKE.
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
    FindData found;
    EXPECT_EQ(dos.findFirst("C:\\NEW.TUT", 0, found), 0) << "the listing knows the new file";
}

// A full disk, as a file-size limit makes one in a process of its own: the write falls short, the
// close refuses to put the new file in place, and neither it nor the old file's loss is left.
TEST_F(DosCopy, ANewFileCutShortByAFullDiskIsRemovedOnClose) {
    writeHost(root / "hd" / "GAME.EXE", "old program");
    // The limit holds for a whole process and could not be raised again, so a child takes it. The
    // child ends with _exit, which runs neither TearDown nor the test framework's own ending, and
    // its code tells the parent which step failed.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The first 3000 bytes fit under 4096; of the second 3000 at most 1096 can. SIGXFSZ is
        // ignored above so that the write fails instead of the signal ending the child.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Dos own(clock, nullptr);
        own.mapDrive('C', root / "hd");
        std::int16_t h = 0;
        if (own.createReplacement("C:\\GAME.EXE", 0, h) != 0) ::_exit(10);
        const std::string block(3000, 'n');
        std::uint16_t written = 0;
        own.write(h, bytes(block), written);
        if (written != 3000) ::_exit(11);
        own.write(h, bytes(block), written);
        if (written >= 3000) ::_exit(12);
        ::_exit(own.close(h) == dosCode(DosError::AccessDenied) ? 0 : 13);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readHost(root / "hd" / "GAME.EXE"), "old program");
    EXPECT_EQ(names(root / "hd"), std::set<std::string>{"GAME.EXE"});
}

TEST_F(DosCopy, ANewFileIsRefusedWhereANameWouldLeaveTheDrive) {
    writeHost(root / "outside" / "victim.txt", "theirs");
    fs::create_symlink(root / "outside" / "victim.txt", root / "hd" / "LINK.TXT");
    fs::create_symlink(root / "outside", root / "hd" / "OUT");
    std::int16_t h = 0;
    // Three ways out: a link to a file, a link in a directory component, and "..", which is
    // refused from the name alone.
    EXPECT_EQ(dos.createReplacement("C:\\LINK.TXT", 0, h), dosCode(DosError::PathNotFound));
    EXPECT_EQ(dos.createReplacement("C:\\OUT\\victim.txt", 0, h), dosCode(DosError::PathNotFound));
    EXPECT_EQ(dos.createReplacement("C:\\..\\x.txt", 0, h), dosCode(DosError::PathNotFound));
    EXPECT_EQ(readHost(root / "outside" / "victim.txt"), "theirs");
    // The victim's text alone would not prove the refusal: a rename over LINK.TXT would replace
    // the link and leave its target untouched.
    EXPECT_EQ(names(root / "hd"), (std::set<std::string>{"LINK.TXT", "OUT"}));
    EXPECT_EQ(names(root / "outside"), std::set<std::string>{"victim.txt"});
}

TEST_F(DosCopy, FreeSpaceIs512ByteSectors64ToAClusterAndTheBytesOver32768Clusters) {
    // Hides the helper function of the same name within this test.
    std::uint32_t bytes = 0;
    ASSERT_EQ(dos.freeSpace('C', bytes), 0);
    std::uint16_t sectors = 0;
    std::uint16_t clusters = 0;
    std::uint16_t sectorBytes = 0;
    ASSERT_EQ(dos.freeSpace('C', sectors, clusters, sectorBytes), 0);
    EXPECT_EQ(sectors, 64);
    EXPECT_EQ(sectorBytes, 512);
    // The disk may change between the two calls by a little.
    EXPECT_NEAR(static_cast<double>(clusters), bytes / 32768.0, 64);
    EXPECT_EQ(dos.freeSpace('Q', sectors, clusters, sectorBytes), dosCode(DosError::PathNotFound));
}

}  // namespace
}  // namespace platform
