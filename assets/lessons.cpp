/*
 * Turns the source text of a lesson into a file of fixed layout with CR LF line ends. The text is
 * first split into sections at the break lines and checked for characters and width; each section
 * is then checked against its limit and padded with empty lines, so that a reader can find it by
 * counting lines. The first broken rule throws an error naming the source and line, so no partial
 * result is returned.
 */
#include "assets/lessons.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace assets {

namespace {

// The text is a view into the caller's source, so it is valid only as long as that is.
struct SourceLine {
    std::string_view text;
    std::size_t number;  // from 1, as an editor shows it
};

// A section is a page of a lesson, or one rank's explanation.
struct Section {
    std::vector<SourceLine> lines;
    // Lets an error point at a section that has no lines of its own.
    std::size_t startsAt;  // the source line of its first line, or of the break before it
};

[[noreturn]] void refuse(std::string_view sourceName, std::size_t line, const std::string& why) {
    throw std::runtime_error(std::string(sourceName) + ":" + std::to_string(line) + ": " + why);
}

// There is always at least one section: empty text gives one empty section, and n breaks give n +
// 1, even when a break is the last line. A final line end adds no extra line.
std::vector<Section> readSections(std::string_view sourceName, std::string_view text) {
    std::vector<Section> sections = {{{}, 1}};
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A checkout that turned the line ends into CR LF is still the same text.
        if (line.ends_with('\r')) line.remove_suffix(1);
        for (char c : line) {
            // Where char is signed, bytes above 0x7f would be negative and print wrongly. Tabs are
            // refused here too, as is a CR anywhere but at the line's end.
            auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte > 0x7e) {
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", byte);
                refuse(sourceName, number, std::string("byte ") + code + " is not printable ASCII");
            }
        }
        // Only an exact match breaks; with a trailing space it is ordinary text.
        if (line == LessonBreak) {
            sections.push_back({{}, number});
            continue;
        }
        if (line.size() > LessonColumns)
            refuse(sourceName, number,
                   "line of " + std::to_string(line.size()) + " characters, at most " +
                       std::to_string(LessonColumns) + " fit");
        sections.back().lines.push_back({line, number});
    }
    return sections;
}

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

}  // namespace

std::string makeLessonFile(std::string_view sourceName, std::string_view text, LessonKind kind) {
    std::vector<Section> sections = readSections(sourceName, text);
    std::string out;
    if (kind == LessonKind::Pages) {
        std::size_t lines = sections.size() * LessonPageLines + 1;
        for (std::size_t page = 0; page < sections.size(); ++page) {
            const Section& section = sections[page];
            // Reports the first line too many, which exists because the size exceeds the limit.
            if (section.lines.size() > LessonPageLines)
                refuse(sourceName, section.lines[LessonPageLines].number,
                       "page " + std::to_string(page + 1) + " has " +
                           std::to_string(section.lines.size()) + " lines, at most " +
                           std::to_string(LessonPageLines) + " fit");
            // Tested page by page so that the error names the first page that no longer fits; the
            // + 1 keeps room for the end marker.
            if ((page + 1) * LessonPageLines + 1 > LessonFileLines)
                refuse(sourceName, section.startsAt,
                       "page " + std::to_string(page + 1) + " makes the file " +
                           std::to_string(lines) + " lines with its end marker, at most " +
                           std::to_string(LessonFileLines) + " are read");
            for (const SourceLine& line : section.lines) {
                // At the top of a page it would end the lesson there.
                if (line.text == LessonEndMarker)
                    refuse(sourceName, line.number, "the line reads as the end marker");
                appendLine(out, line.text);
            }
            // Fills the page so that the next one, or the end marker, starts at a multiple of
            // LessonPageLines.
            for (std::size_t i = section.lines.size(); i < LessonPageLines; ++i)
                appendLine(out, "");
        }
        appendLine(out, LessonEndMarker);
        return out;
    }

    // Sections are matched to ranks by order alone, so a missing or extra break would shift the
    // explanations after it.
    if (sections.size() != HandRankBudgets.size())
        refuse(sourceName, sections.back().startsAt,
               std::to_string(sections.size()) + " ranks, the hand ranks file explains exactly " +
                   std::to_string(HandRankBudgets.size()));
    for (std::size_t rank = 0; rank < sections.size(); ++rank) {
        const Section& section = sections[rank];
        std::size_t budget = HandRankBudgets[rank];
        if (section.lines.size() > budget)
            refuse(sourceName, section.lines[budget].number,
                   std::string(HandRankNames[rank]) + " has " +
                       std::to_string(section.lines.size()) + " lines, at most " +
                       std::to_string(budget) + " fit on its example screen");
        for (const SourceLine& line : section.lines)
            appendLine(out, line.text);
        // Pads to HandRankLines and not to the rank's own budget, which only limits the text. This
        // layout has no end marker.
        for (std::size_t i = section.lines.size(); i < HandRankLines; ++i)
            appendLine(out, "");
    }
    return out;
}

}  // namespace assets
