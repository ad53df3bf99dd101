// JOVAEGA, Zadi's Class: the greeting, the topic menu, the lessons paged from their text files,
// and the observe menu from which a demonstration hand is dealt; back to the main program or out
// to DOS from the menu.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ega/main/ega_program.h"

namespace ega::tutorial {

// A lesson file holds at most this many lines; a page is 17 of them.
inline constexpr int LessonLineCount = 250;
inline constexpr int PageLines = 17;
inline constexpr int LastPage = 99;

using LessonLines = std::array<std::string, LessonLineCount + 1>;

// The page that follows page `page` on the step asked for, or -1 when the lesson ends there: at
// the end marker as the first line of that page, or past the last page.
int nextLessonPage(const LessonLines& lines, int page, bool back);
// A lesson or hand-ranking file's lines into INTO[1..LIMIT]; lines the file lacks are left as
// they were.
void readLessonLines(std::span<const std::uint8_t> bytes, std::string* into, int limit);

// What a wait between two pages hands back.
enum class PageStep { Forward, Back, ToTopics };

class Jovaega : public ega::main::EgaProgram {
  public:
    Jovaega(platform::Machine& machine, ega::main::EgaSharedBlock& block);
    void run() override;

  protected:
    // Where the class goes next; every screen ends by naming one, so nothing nests.
    enum class State {
        TopicMenu,
        Introduction,
        HandRanking,
        RankList,
        RankExample,
        PopQuiz,
        Lesson,
        ObserveMenu
    };

    State startTutorial();
    State showTopicMenu();
    // `lessonGame` 0 pages the Introduction, 1-4 the game's lesson.
    State pageLesson();
    State showObserveMenu();
    [[noreturn]] void backToMainMenu();
    [[noreturn]] void observeHand();

    // "What's high?": the list of the ranks, an example of one, the quiz and its grade.
    State showHandRanking();
    State showRankList();
    State showRankExample();
    State runPopQuiz();
    State showQuizGrade(int score);
    // The hand's five cards from the card file, left to right from x.
    void putFiveCards(const std::array<int, 5>& cards, int x);

    // Reads up to `limit` lines of the file into lines 1.. of `into`; false when the file is
    // missing, and then `missing` stays on row 25 until the player has seen it.
    bool readTextFile(const std::string& file, const char* missing, std::string* into, int limit);
    PageStep pageWait();

    // --- Zadi and the screen ---
    // A menu drawn on the hidden page is shown, with its clock.
    void showMenuPage();
    // Marks a column of check boxes 20 wide and waits; a click in the column ticks the band it
    // falls in, all bounds left out, and waits again. False for Esc; true for a click or key
    // anywhere else, at mouseX and mouseY.
    bool waitOnRadioColumn(int left, int top, int count, std::int16_t& choice);
    void zadiSays();
    void speakLine();
    void loadPicture() override;
    void showTitleLine();
    void showStatusLine();
    void printLineAt(int row, int column, std::string_view text);
    // True when Esc cut the wait short.
    bool waitTicksOrEsc(int ticks);

    // The class has no paced waits of its own.
    void pacedWait() override { waitTicksOrEsc(waitUnits); }
    [[noreturn]] void escapeFromWait() override { endProgram(); }

    std::string zadiLine;
    std::int16_t topicChoice = 0;
    std::int16_t observeChoice = 0;
    std::int16_t lessonPaged = 0;
    // 0 the Introduction, 1-4 five-card stud, draw, seven-card stud, hold 'em.
    int lessonGame = 0;
    LessonLines lessonLines{};
    std::array<std::string, 100> handRankLines{};
    std::int16_t rankChoice = 0;
    std::int16_t backAllowed = 0;
};

}  // namespace ega::tutorial
