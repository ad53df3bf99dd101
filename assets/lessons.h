// The class's lesson files: plain texts kept in assets/lessons/ with their pages marked, made into
// the files the tutorial pages through. The same files serve both editions.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace assets {

// What a page or rank of a source is split by: a line holding exactly this.
constexpr std::string_view LessonBreak = "---";

// What the pager can hold: it shows a line from text column 6, 17 lines a page, and reads at
// most 250 lines of a lesson and 99 of the hand ranks.
constexpr std::size_t LessonColumns = 70;
constexpr std::size_t LessonPageLines = 17;
constexpr std::size_t LessonFileLines = 250;
constexpr std::size_t HandRankFileLines = 99;
constexpr std::size_t HandRankLines = 9;
constexpr std::string_view LessonEndMarker = "endf ";

// How many of its nine lines each rank's explanation may use, best rank first: the example
// screen's box around the text ends that many rows down.
constexpr std::array<std::size_t, 9> HandRankBudgets = {7, 6, 7, 5, 3, 6, 9, 6, 6};
constexpr std::array<std::string_view, 9> HandRankNames = {
    "straight flush",  "four of a kind", "full house", "flush",    "straight",
    "three of a kind", "two pair",       "one pair",   "high card"};

enum class LessonKind {
    Pages,      // pages of 17 lines, then the end marker
    HandRanks,  // nine ranks of 9 lines, no marker
};

struct LessonSource {
    std::string_view source;  // in assets/lessons/
    std::string_view file;    // as the tutorial opens it
    LessonKind kind;
};

constexpr std::array<LessonSource, 6> lessonSources = {{
    {"intro.txt", "INTRO.TUT", LessonKind::Pages},
    {"stud.txt", "STUD.TUT", LessonKind::Pages},
    {"draw.txt", "DRAW.TUT", LessonKind::Pages},
    {"marlo.txt", "MARLO.TUT", LessonKind::Pages},
    {"braxen.txt", "BRAXEN.TUT", LessonKind::Pages},
    {"intro2.txt", "INTRO2.TUT", LessonKind::HandRanks},
}};

// The file's bytes: each line ended by CR LF, each page or rank padded with empty lines. Throws
// std::runtime_error naming `sourceName` and the source line when the text does not fit.
std::string makeLessonFile(std::string_view sourceName, std::string_view text, LessonKind kind);

}  // namespace assets
