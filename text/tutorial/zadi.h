// ZADI, the text edition's Zadi's class: its start after every chain, the topic menu, the
// lessons paged from their files, the ranks' examples and their quiz, the observe menus from
// which a demonstration hand is dealt, and the roads back to the main program or out to DOS.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ega/tutorial/jovaega.h"
#include "support/hand_ranking.h"
#include "text/main/text_program.h"

namespace text::tutorial {

using ega::tutorial::LessonLines;
using ega::tutorial::PageStep;

class Zadi : public main::TextProgram {
  public:
    Zadi(platform::Machine& machine, main::TextSharedBlock& block);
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
        ObserveMenu,
        End
    };

    State startTextTutorial();
    State showTopicMenu();
    State showIntroduction();
    // "What's high?": the list of the ranks, the example of `rankChoice`, the quiz and its
    // grade.
    State showHandRanking();
    State showRankList();
    State showRankExample();
    State runPopQuiz();
    void showTestGrade();
    // The lesson of `lessonGame` (1-4), then its observe menu.
    State readLesson();
    State observeMenu();
    [[noreturn]] void chainToQuil(main::TextReturnCode code);

    // The file's lines 1..count into lines[1..count]; false for a missing file, which has been
    // reported.
    bool readTutorialFile(const std::string& file, std::string* lines, int count);
    // Pages the file into `lines`; false for Esc in a wait or a missing file, which has been
    // reported.
    bool pageLesson(const std::string& file, const std::string& title, LessonLines& lines);
    // canGoBack in; it is 0 again afterwards.
    PageStep pagerWait();
    void showMessageBox(const std::string& text);

    // --- the class's widgets ---
    void drawCardBox(int card, std::int16_t row, std::int16_t column);
    // Five cards 4 columns apart from COLUMN, left to right.
    void drawHand(const support::FiveCardNumbers& cards, std::int16_t row, std::int16_t column);
    void drawTitleLine(const std::string& title);
    // The class's menu: F5-F8 and F10 act in it, and Esc never ends it.
    void verticalMenu();
    void drawLogoBox();
    // The class's DOS prompt: the print colours and the cursor come back as they were.
    void dosPromptScreen();
    // printAt, cut at the page's right edge.
    void printClipped();

    // The class has no timed waits.
    void pacedWait() override {}

    support::ScreenBuffer feltScreen{};
    support::ScreenBuffer messageScreen{};
    std::int16_t lessonRead = 0;
    // 1-4: five-card stud, draw, seven-card stud, hold 'em.
    int lessonGame = 1;
    // The Introduction, then the four games.
    std::array<LessonLines, 5> lessonLines{};
    std::int16_t canGoBack = 0;
    // INTRO2.TUT, nine lines a rank.
    std::array<std::string, 100> rankLines{};
    // 1-9 the ranks, 10 the Quit box.
    std::int16_t rankChoice = 0;
    std::int16_t quizScore = 0;
};

}  // namespace text::tutorial
