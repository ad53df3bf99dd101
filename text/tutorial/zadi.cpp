// Zadi's class in text mode: its start after every chain, the topic menu, the lessons and the
// observe menus, the pager and the message box, and the roads out of it.
#include "text/tutorial/zadi.h"

#include "platform/program_flow.h"
#include "support/system.h"
#include "support/text_lines.h"
#include "support/text_scroll.h"

namespace text::tutorial {

using main::centredColumn;
using main::nearest;
using main::TextReturnCode;

namespace {

// Rows are found by lessonGame, so row n must describe game n. Row 0 is opened by showIntroduction
// alone, which goes back to the topics and not to the observe menu.
struct Lesson {
    const char* file;
    const char* title;
    // The observe menu's first item once a lesson has been paged in this run.
    const char* observeItem;
};

// The Introduction, then the four games in the order of their numbers.
constexpr Lesson Lessons[5] = {
    {"INTRO.TUT", "Introduction", ""},
    {"STUD.TUT", "Introduction to 5 card stud", " Observe 5 Stud play "},
    {"DRAW.TUT", "Introduction to 5 card draw", " Observe 5 draw play "},
    {"MARLO.TUT", "Introduction to 7 card stud", " Observe 7 stud play "},
    {"BRAXEN.TUT", "Introduction to Texas hold 'em", " Observe hold 'em play "},
};

// The position in this list is the number showTopicMenu switches on, counted from 1. Items 3 to 6
// must stay together and in the order of Lessons, because the choice less 2 is taken as the game.
constexpr const char* TopicItems[9] = {
    " Introduction   ", " What's high?   ", " 5 Card stud    ",
    " Draw poker     ", " 7 Card stud    ", " Texas hold 'em ",
    " Main menu      ", " Set colors...  ", " Exit to DOS    ",
};

constexpr int Holdem = 4;
// An extended key comes from inkey as a zero byte followed by its scan code, 73 for PgUp. The
// brace form keeps both bytes, where a literal starting with a zero would end at once.
const std::string PageUp{'\0', 73};

}  // namespace

Zadi::Zadi(platform::Machine& machine, main::TextSharedBlock& block)
    : TextProgram(machine, block) {}

// Runs one screen per pass and takes the next state from its result. There are two ways out: End
// returns normally, while chainToQuil throws through this loop, so no state is stored after a
// chain.
void Zadi::run() {
    State state = startTextTutorial();
    for (;;) {
        switch (state) {
            case State::TopicMenu:
                state = showTopicMenu();
                break;
            case State::Introduction:
                state = showIntroduction();
                break;
            case State::HandRanking:
                state = showHandRanking();
                break;
            case State::RankList:
                state = showRankList();
                break;
            case State::RankExample:
                state = showRankExample();
                break;
            case State::PopQuiz:
                state = runPopQuiz();
                break;
            case State::Lesson:
                state = readLesson();
                break;
            case State::ObserveMenu:
                state = observeMenu();
                break;
            case State::End:
                return;
        }
    }
}

// Paints the felt, keeps a copy of it, puts the shared block into tutorial mode and then chooses
// the first screen from the return code the block carries in.
Zadi::State Zadi::startTextTutorial() {
    if (block.mouseOff == 0) support::mouseReset(machine, mouseActive);
    // One full row of the shaded block character. The loop below uses printRow itself as its
    // counter, since printAt takes its row from there.
    printText = std::string(80, static_cast<char>(176));
    printFg = block.tableFg;
    printBg = block.tableBg;
    printCol = 1;
    for (printRow = 1; printRow <= 23; ++printRow)
        printAt();
    // The message is emptied before the save, so that a later restore of feltScreen doesn't bring
    // an old prompt back.
    messageText.clear();
    promptLine();
    // The other screens begin by restoring this picture. It must be taken after the felt is
    // painted and before a menu or window is drawn on it.
    support::saveScreen(machine, feltScreen);
    block.practiceMode = 1;
    block.tutorialMode = 1;
    block.pace = 0;
    block.seatMoney.fill(block.startingStake);
    // observeMenu puts another name in this seat before a demonstration hand, so the player's own
    // name is fetched back at each start.
    block.seatName[main::HumanSeat] = block.savedName;
    if (block.cardBackColour == 0) block.cardBackColour = block.redSuitColour;
    const std::int16_t code = block.returnCode;
    // The test and the subtraction need the observed codes to be consecutive and in the order of
    // the games. StudObserved itself gives lessonGame 1, and a code three above it gives 4.
    if (code >= static_cast<std::int16_t>(TextReturnCode::StudObserved) &&
        code <= static_cast<std::int16_t>(TextReturnCode::TexasObserved)) {
        lessonGame = code - static_cast<std::int16_t>(TextReturnCode::StudObserved) + 1;
        // lessonRead is left alone here. In a new object it is still 0, so the menu offers another
        // hand instead of the first one.
        return State::ObserveMenu;
    }
    // Reached only when the start is not a return from an observed hand. The Main menu item puts
    // 10 in this field before it chains.
    block.humanTopBet = 5000;
    return State::TopicMenu;
}

Zadi::State Zadi::showTopicMenu() {
    // pageLesson reads the file again whenever a lesson is opened, so emptying the five buffers
    // here loses nothing that is needed later.
    for (LessonLines& lines : lessonLines)
        lines.fill(std::string());
    support::restoreScreen(machine, feltScreen);
    menuCount = 0;
    for (const char* item : TopicItems) {
        // Without a colour display this item is left out and the ones after it move up: Exit to
        // DOS becomes number 8 of 8 instead of 9 of 9.
        if (block.colourDisplay == 0 && std::string(item) == " Set colors...  ") continue;
        menuItems[static_cast<std::size_t>(++menuCount)] = item;
    }
    messageText = "Select topic";
    promptLine();
    drawLogoBox();
    boxLeft = 32;
    boxRight = 50;
    boxTop = boxBottom = 16;
    boxShadow = 2;
    boxStyle = 1;
    boxFg = block.adviceFg;
    boxBg = block.adviceBg;
    drawShadowedBox();
    printText = " Zozedoz'u Vevoz ";
    printRow = 16;
    printCol = static_cast<std::int16_t>(centredColumn(printText.size()));
    printFg = block.adviceFg;
    printBg = block.adviceBg;
    printAt();
    verticalMenu();
    // Exit is recognised as the last item, and before the switch. In the shorter menu its number
    // is 8, which the switch would take for the colour settings.
    if (menuChoice == menuCount) {
        // Leaves DOS a clean page: 25 blank rows in grey on black, the same attribute for what is
        // written next, and the cursor in the top left corner.
        std::int16_t attr = 0;
        support::makeAttribute(7, 0, attr);
        for (std::int16_t row = 1; row <= 25; ++row)
            support::writeStringAttr(machine, 0, std::string(80, ' '), row, 1, attr);
        machine.setTextAttribute(static_cast<std::uint8_t>(attr));
        machine.locate(1, 1);
        return State::End;
    }
    switch (menuChoice) {
        case 1:
            return State::Introduction;
        case 2:
            return State::HandRanking;
        case 7:
            block.humanTopBet = 10;
            // chainToQuil doesn't return, so this case can't run on into the next one and needs no
            // break.
            chainToQuil(TextReturnCode::BackFromTutorial);
        case 8:
            chainToQuil(TextReturnCode::ColourSettings);
        default:
            // Choices 3 to 6 arrive here. Draw poker is choice 4, which gives lessonGame 2 and so
            // DRAW.TUT.
            lessonGame = menuChoice - 2;
            return State::Lesson;
    }
}

Zadi::State Zadi::showIntroduction() {
    // The result is not needed, as Esc, a missing file and the last page all lead back to the
    // topics.
    pageLesson(Lessons[0].file, Lessons[0].title, lessonLines[0]);
    return State::TopicMenu;
}

// The observe menu follows only when the lesson was paged past its end. Esc or a missing file goes
// to the topics and leaves lessonRead unchanged.
Zadi::State Zadi::readLesson() {
    const Lesson& lesson = Lessons[lessonGame];
    if (!pageLesson(lesson.file, lesson.title, lessonLines[static_cast<std::size_t>(lessonGame)]))
        return State::TopicMenu;
    // One flag serves all the games and is not cleared again in this object. observeMenu reads it
    // to choose the wording of its first item.
    lessonRead = 1;
    return State::ObserveMenu;
}

Zadi::State Zadi::observeMenu() {
    support::restoreScreen(machine, feltScreen);
    drawTitleLine("Instructions for playing in tutorial mode");
    boxLeft = 5;
    boxRight = 76;
    boxTop = 6;
    boxBottom = 15;
    boxShadow = 2;
    boxStyle = 1;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    drawShadowedBox();
    const char* lines[4] = {
        mouseActive != 0
            ? "To pause the play for a closer look, press the right mouse button.     "
            : "To pause the play for a closer look, press the spacebar.               ",
        "To stop the play of the hand in progress, press the Esc key.           ",
        "Speed Controls: F5=Slow  F6=Normal  F7=Fast  F8=Very Fast",
        "F10 toggles sound On/Off",
    };
    // The four lines stand on every second row: 6, 8, 10 and 12.
    for (int i = 0; i < 4; ++i) {
        printText = lines[i];
        printRow = static_cast<std::int16_t>(6 + 2 * i);
        printCol = 6;
        printFg = block.windowFg;
        printBg = block.windowBg;
        printAt();
    }
    // Hold 'em's own item is the longest, so its menu is one blank wider.
    const bool holdem = lessonGame == Holdem;
    // Indexing by lessonGame relies on its being 1 to 4, which both roads into this screen see to.
    menuItems[1] = lessonRead == 1 ? Lessons[lessonGame].observeItem
                   : holdem        ? " Observe another hand  "
                                   : " Observe another hand ";
    menuItems[2] = holdem ? " Review lesson        " : " Review lesson       ";
    menuItems[3] = holdem ? " Quit                 " : " Quit                ";
    menuCount = 3;
    verticalMenu();
    switch (menuChoice) {
        case 1:
            // The game and the seat's name must be in the block before the chain, because the
            // throw leaves this method at once.
            block.gameSelection = static_cast<std::int16_t>(lessonGame);
            block.seatName[main::HumanSeat] = "Zadi";
            chainToQuil(TextReturnCode::NextHand);
        case 2:
            return State::Lesson;
        default:
            return State::TopicMenu;
    }
}

// The return code is stored first, then the exception carries the name of the next program out
// through run. Callers may treat the call as the end of their path.
void Zadi::chainToQuil(TextReturnCode code) {
    block.returnCode = static_cast<std::int16_t>(code);
    throw platform::ProgramChain{"QUIL"};
}

// --- the lesson reader and the waits ---

bool Zadi::readTutorialFile(const std::string& file, std::string* lines, int count) {
    std::int16_t exists = 0;
    // The name is passed with a closing zero byte, the form in which DOS takes file names.
    support::fileExists(machine, file + '\0', exists);
    if (exists == 0) {
        showMessageBox(file + " file not found");
        return false;
    }
    if (auto bytes = support::readTextFileBytes(machine.dos(), file))
        ega::tutorial::readLessonLines(*bytes, lines, count);
    return true;
}

// The file is read before the screen is touched, so a missing one shows its message over the
// screen that was there. After that each pass draws one page, waits, and asks nextLessonPage where
// to go.
bool Zadi::pageLesson(const std::string& file, const std::string& title, LessonLines& lines) {
    if (!readTutorialFile(file, lines.data(), ega::tutorial::LessonLineCount)) return false;
    support::restoreScreen(machine, feltScreen);
    drawTitleLine(title);
    boxLeft = 5;
    boxRight = 76;
    boxTop = 4;
    boxBottom = 20;
    boxShadow = 2;
    boxStyle = 1;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    drawShadowedBox();
    int page = 0;
    for (;;) {
        // The area between the window's sides at columns 5 and 76. A count of zero blanks the
        // whole area, so a short line leaves nothing of the page before it.
        const std::int16_t column1 = 6, row1 = 4, column2 = 75, row2 = 20, clear = 0;
        support::scrollWindow(machine, column1, row1, column2, row2, clear);
        printCol = 6;
        printFg = block.windowFg;
        printBg = block.windowBg;
        for (int i = 0; i < ega::tutorial::PageLines; ++i) {
            const int number = ega::tutorial::PageLines * page + 1 + i;
            printText = number <= ega::tutorial::LessonLineCount
                            ? lines[static_cast<std::size_t>(number)]
                            : std::string();
            printRow = static_cast<std::int16_t>(4 + i);
            printClipped();
        }
        // Must be set before every wait, since pagerWait puts it back to 0. On page 0 it also
        // keeps PageStep::Back from being returned.
        canGoBack = page > 0 ? 1 : 0;
        const PageStep step = pagerWait();
        if (step == PageStep::ToTopics) return false;
        const int next = ega::tutorial::nextLessonPage(lines, page, step == PageStep::Back);
        // A negative page number means the reader went past the end of the lesson, which is the
        // one case that returns true.
        if (next < 0) return true;
        page = next;
    }
}

// Mouse buttons are turned into the keys they stand for, so that one set of tests at the end
// decides the step for both.
PageStep Zadi::pagerWait() {
    // Takes away presses made before this wait, as the flush below does for keys, so that an old
    // click doesn't turn the new page.
    if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
    support::flushKeyboard(machine);
    if (mouseActive != 0)
        messageText = canGoBack == 1 ? "Click left button to go forward, right button to go back"
                                     : "Click left button to continue";
    else
        messageText = canGoBack == 1 ? "PgUp = go back, any other key to continue"
                                     : "Press any key to continue";
    promptLine();
    keyText.clear();
    for (;;) {
        keyText = inkey();
        // With nothing to go back to, PgUp is dropped and the wait goes on, although the prompt
        // speaks of any key.
        if (keyText == PageUp && canGoBack == 0) keyText.clear();
        if (keyText.empty() && mouseActive != 0) {
            support::mousePresses(machine, leftPresses, rightPresses);
            // Both buttons in one look go forward.
            if (leftPresses != 0)
                keyText = "\r";
            else if (rightPresses != 0 && canGoBack == 1)
                keyText = PageUp;
        }
        if (!keyText.empty()) break;
    }
    PageStep step = PageStep::Forward;
    if (keyText == "\x1b") step = PageStep::ToTopics;
    if (keyText == PageUp) step = PageStep::Back;
    // Ctrl-B leaves the step at Forward, so the caller moves on once the DOS prompt is closed.
    if (keyText == "\x02") dosPromptScreen();
    messageText.clear();
    promptLine();
    canGoBack = 0;
    return step;
}

// Lays a one-line box over the current screen, waits for a key or a button, and puts back what was
// there, the prompt line included.
void Zadi::showMessageBox(const std::string& text) {
    // The pointer is hidden around the save and the restore, so that it isn't kept as part of the
    // picture.
    if (mouseActive != 0) support::mouseHide(machine);
    support::saveScreen(machine, messageScreen);
    if (mouseActive != 0) support::mouseShow(machine);
    const auto length = static_cast<std::int16_t>(text.size());
    // A text of 10 characters gives sides at columns 35 and 46, with just 10 columns between them.
    boxLeft = static_cast<std::int16_t>(nearest(40.0 - length * 0.5));
    boxRight = static_cast<std::int16_t>(boxLeft + length + 1);
    boxTop = 14;
    boxBottom = 16;
    boxShadow = 2;
    boxStyle = 1;
    boxFg = block.adviceFg;
    boxBg = block.adviceBg;
    drawShadowedBox();
    printText = text;
    printRow = 15;
    printCol = static_cast<std::int16_t>(centredColumn(text.size()));
    printFg = block.adviceFg;
    printBg = block.adviceBg;
    printClipped();
    messageText = mouseActive != 0 ? "Click any button to continue" : "Press any key to continue";
    promptLine();
    // Without a mouse the loop doesn't refresh these counts, so a leftover press would end the
    // wait at once.
    leftPresses = rightPresses = 0;
    for (;;) {
        keyText = inkey();
        if (mouseActive != 0) support::mousePresses(machine, leftPresses, rightPresses);
        if (!keyText.empty() || leftPresses != 0 || rightPresses != 0) break;
    }
    if (mouseActive != 0) support::mouseHide(machine);
    support::restoreScreen(machine, messageScreen);
    if (mouseActive != 0) support::mouseShow(machine);
}

}  // namespace text::tutorial
