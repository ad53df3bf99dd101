// The lesson files as made from their texts: the padding and marker the pager counts on, every
// text that would not show as written refused by name and line, and the six files the build
// wrote into the EGA program directory.
#include "assets/lessons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assets::LessonKind;
using assets::makeLessonFile;

// Two tests compare makeLessonFile's output byte for byte with expected text, and a table of
// refused sources checks the exact exception messages. blankLines builds the expected padding,
// while ranksWith and lines build sources with a chosen number of lines. The last test does not
// call makeLessonFile: it splits files already on disk with fileLines and checks their layout, so
// they must have been made in QUIL_EGA_DIR before it runs.
std::string blankLines(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += "\r\n";
    return out;
}

TEST(LessonFiles, EachPageIsPaddedToSeventeenLinesAndTheMarkerStartsThePageAfterTheLast) {
    const std::string full(70, 'x');
    // The full line has exactly 70 characters, the longest allowed, and one source line ends in CR
    // LF while the others end in LF. Page 1 has 2 lines and gets 15 empty ones; page 2 has 3,
    // counting its own blank line, and gets 14.
    EXPECT_EQ(
        makeLessonFile("t.txt", "one\n" + full + "\n---\ntwo\r\n\nthree\n", LessonKind::Pages),
        "one\r\n" + full + "\r\n" + blankLines(15) + "two\r\n\r\nthree\r\n" + blankLines(14) +
            "endf \r\n");
    // The most pages whose marker still falls within the 250 lines read.
    std::string fourteenPages = "a";
    for (int page = 2; page <= 14; ++page)
        fourteenPages += "\n---\na";
    std::string made = makeLessonFile("t.txt", fourteenPages, LessonKind::Pages);
    // 14 * 17 + 1 = 239 lines; a fifteenth page would make 256. The source has no final newline,
    // and its last line must still count.
    EXPECT_EQ(std::count(made.begin(), made.end(), '\n'), 14 * 17 + 1);
    EXPECT_TRUE(made.ends_with(blankLines(16) + "endf \r\n"));
}

TEST(LessonFiles, EachRankIsPaddedToNineLinesWithNoMarker) {
    std::string text;
    std::string expected;
    for (int rank = 1; rank <= 9; ++rank) {
        if (rank > 1) text += "---\n";
        if (rank == 5) {
            expected += blankLines(9);  // a rank left empty keeps its place
            continue;
        }
        std::string line = "rank " + std::to_string(rank);
        text += line + "\n" + line + "\n";
        expected += line + "\r\n" + line + "\r\n" + blankLines(7);
    }
    EXPECT_EQ(makeLessonFile("r.txt", text, LessonKind::HandRanks), expected);
}

std::string ranksWith(int rank, int lines) {
    std::string text;
    for (int k = 1; k <= 9; ++k) {
        if (k > 1) text += "---\n";
        for (int i = 0; i < (k == rank ? lines : 1); ++i)
            text += "text\n";
    }
    return text;
}

std::string lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

TEST(LessonFiles, TextsThatWouldNotShowAsWrittenAreRefusedByFileAndLine) {
    std::string fifteenPages = "a";
    for (int page = 2; page <= 15; ++page)
        fifteenPages += "\n---\na";
    struct Case {
        const char* what;
        std::string text;
        LessonKind kind;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a line past column 70", "ok\n---\nfine\n" + std::string(71, 'x') + "\n",
         LessonKind::Pages, "t.txt:4: line of 71 characters, at most 70 fit"},
        {"eighteen lines on a page", "a\n---\n" + lines(18), LessonKind::Pages,
         "t.txt:20: page 2 has 18 lines, at most 17 fit"},
        {"fifteen pages", fifteenPages, LessonKind::Pages,
         "t.txt:28: page 15 makes the file 256 lines with its end marker, at most 250 are read"},
        {"a tab", "one\ntwo\tthree\n", LessonKind::Pages,
         "t.txt:2: byte 0x09 is not printable ASCII"},
        {"a letter outside ASCII", "Jos\xe9\n", LessonKind::Pages,
         "t.txt:1: byte 0xE9 is not printable ASCII"},
        {"the DOS end of file", "one\n\x1a", LessonKind::Pages,
         "t.txt:2: byte 0x1A is not printable ASCII"},
        {"a CR inside a line", "one\rtwo\n", LessonKind::Pages,
         "t.txt:1: byte 0x0D is not printable ASCII"},
        {"a line that is the marker", "a\n---\nendf \n", LessonKind::Pages,
         "t.txt:3: the line reads as the end marker"},
        {"a straight over its three lines", ranksWith(5, 4), LessonKind::HandRanks,
         "t.txt:12: straight has 4 lines, at most 3 fit on its example screen"},
        {"two pair over its nine lines", ranksWith(7, 10), LessonKind::HandRanks,
         "t.txt:22: two pair has 10 lines, at most 9 fit on its example screen"},
        {"eight ranks", "a\n---\nb\n---\nc\n---\nd\n---\ne\n---\nf\n---\ng\n---\nh\n",
         LessonKind::HandRanks, "t.txt:14: 8 ranks, the hand ranks file explains exactly 9"},
        {"ten ranks", ranksWith(0, 1) + "---\nx\n", LessonKind::HandRanks,
         "t.txt:18: 10 ranks, the hand ranks file explains exactly 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A source that is accepted is recorded as a failure and the loop goes on to the next
        // case. An exception of another type is not caught here and fails the whole test.
        try {
            makeLessonFile("t.txt", c.text, c.kind);
            ADD_FAILURE() << "made";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Reads in binary so that CR LF is seen as stored. A missing or empty file records a failure and
// gives no lines, which the size checks in the caller then reject.
std::vector<std::string> fileLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(bytes.ends_with("\r\n")) << path;
    std::vector<std::string> out;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find("\r\n", at);
        // A last line without its CR LF is still returned; `at` then passes the end and stops the
        // loop. A file that does end in CR LF gives no extra empty line.
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(LessonFiles, TheSixShippedFilesFitThePager) {
    for (const auto& lesson : assets::lessonSources) {
        fs::path path = fs::path(QUIL_EGA_DIR) / lesson.file;
        SCOPED_TRACE(path.string());
        std::vector<std::string> read = fileLines(path);
        for (std::size_t i = 0; i < read.size(); ++i) {
            const std::string& line = read[i];
            EXPECT_LE(line.size(), 70u) << "line " << i + 1;
            for (char c : line)
                EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "line " << i + 1 << ": " << line;
        }
        if (lesson.kind == LessonKind::Pages) {
            ASSERT_LE(read.size(), 250u);
            // The one line over whole pages is the marker. This also guarantees that back() has a
            // line to return.
            ASSERT_EQ(read.size() % 17, 1u);
            EXPECT_EQ(read.back(), "endf ");
            // The division drops the marker line, so 239 lines give 14 pages and first + 17 stays
            // inside the vector.
            for (std::size_t page = 0; page < read.size() / 17; ++page) {
                auto first = read.begin() + static_cast<std::ptrdiff_t>(page * 17);
                EXPECT_TRUE(std::any_of(first, first + 17, [](auto& l) { return !l.empty(); }))
                    << "page " << page + 1 << " is blank";
                EXPECT_EQ(std::count(first, first + 17, "endf "), 0) << "page " << page + 1;
            }
        } else {
            // 9 * 9 lines; the indexing below depends on this, so it must stop the test when it
            // fails.
            ASSERT_EQ(read.size(), 81u);
            for (std::size_t rank = 0; rank < 9; ++rank) {
                EXPECT_FALSE(read[rank * 9].empty()) << assets::HandRankNames[rank];
                // Lines past the rank's budget must be empty. The straight, at index 4, starts at
                // line index 36 and may use 3 lines, so indexes 39 to 44 are checked.
                for (std::size_t i = assets::HandRankBudgets[rank]; i < 9; ++i)
                    EXPECT_EQ(read[rank * 9 + i], "") << assets::HandRankNames[rank];
            }
        }
    }
}

}  // namespace
