#include "ega/tutorial/jovaega.h"

#include <gtest/gtest.h>

#include <vector>

namespace ega::tutorial {
namespace {

// The pages a lesson shows for a run of steps (false forward, true back), from page 0 until it
// ends; the marker "endf " is written at `markerLine` (0: none) and `text` there instead, if any.
std::vector<int> pagesShown(int markerLine, const char* text, const std::vector<bool>& steps,
                            int lastLine = LessonLineCount) {
    LessonLines lines{};
    for (int i = 1; i <= lastLine && i <= LessonLineCount; ++i)
        lines[static_cast<std::size_t>(i)] = "line " + std::to_string(i);
    if (markerLine > 0) lines[static_cast<std::size_t>(markerLine)] = text;
    std::vector<int> shown = {0};
    int page = 0;
    for (std::size_t i = 0;; ++i) {
        bool back = i < steps.size() && steps[i];
        int next = nextLessonPage(lines, page, back);
        if (next < 0) return shown;
        page = next;
        shown.push_back(page);
        if (shown.size() > 200) return shown;
    }
}

TEST(LessonPages, TheEndMarkerCountsOnlyAsTheFirstLineOfAPage) {
    struct Case {
        const char* name;
        int markerLine;
        const char* text;
        std::vector<bool> steps;
        std::vector<int> shown;
    };
    std::vector<int> allPages;
    for (int p = 0; p <= LastPage; ++p)
        allPages.push_back(p);
    const Case cases[] = {
        {"line 18: one page", 18, "endf ", {}, {0}},
        {"line 35: two pages, back and forth", 35, "endf ", {false, true, false}, {0, 1, 0, 1}},
        // Page 0 is shown without a test; coming back to it finds the marker.
        {"line 1, then back", 1, "endf ", {false, true}, {0, 1}},
        {"no blank", 18, "endf", {}, allPages},
        {"more after it", 18, "endf x", {}, allPages},
        {"line 10", 10, "endf ", {}, allPages},
        {"no marker: a hundred pages", 0, "", {}, allPages},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagesShown(c.markerLine, c.text, c.steps), c.shown) << c.name;
}

}  // namespace
}  // namespace ega::tutorial
