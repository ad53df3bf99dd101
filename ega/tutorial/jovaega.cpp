// Zadi's Class: its start after every chain, the topic menu, the lesson pager and the observe
// menu, and the roads out of it.
#include "ega/tutorial/jovaega.h"

#include "ega/main/hit_box.h"
#include "platform/program_flow.h"
#include "support/system.h"
#include "support/text_lines.h"

namespace ega::tutorial {

using ega::main::centredColumn;
using ega::main::EgaReturnCode;
using ega::main::HitBox;

namespace {

// The file is read by pageLesson, the title heads its pages, and the missing text is shown by
// readTextFile when the file does not exist.
struct Lesson {
    const char* file;
    const char* title;
    const char* missing;
    // The observe menu's first item once the lesson has been paged in this run.
    const char* observeLabel;
};

// The Introduction, then the four games in the order of their numbers.
constexpr Lesson lessons[5] = {
    {"INTRO.TUT", "INTRODUCTION", "INTRO.TUT file not found", ""},
    {"STUD.TUT", "INTRODUCTION TO 5 CARD STUD", "STUD.TUT file not found", " Observe 5 Stud play "},
    {"DRAW.TUT", "INTRODUCTION TO 5 CARD DRAW", "DRAW.TUT file not found", " Observe 5 draw play "},
    {"MARLO.TUT", "INTRODUCTION TO 7 CARD STUD", "MARLO.TUT file not found",
     " Observe 7 card stud play"},
    {"BRAXEN.TUT", "INTRODUCTION TO TEXAS HOLD 'EM", "BRAXEN.TUT file not found",
     " Observe hold 'em play"},
};

// The position in this list, counted from 1, is the topicChoice that showTopicMenu switches on, so
// reordering the items means changing the cases too.
constexpr const char* topicItems[8] = {
    "Introduction", "What's high?",   "5 Card Stud", "5 Card Draw",
    "7 Card Stud",  "Texas Hold 'em", "Main Menu",   "Exit to DOS",
};

constexpr HitBox topicOk{251, 228, 291, 253};
constexpr HitBox observeOk{227, 274, 267, 299};
constexpr HitBox observeQuit{326, 274, 376, 299};
// Page Up arrives as two characters, a zero and the scan code 'I'. Built from a character list
// because a plain string literal would end at the zero.
const std::string pageUp{'\0', 'I'};

}  // namespace

// Gives the page to show next, or -1 when the lesson is over. The end is either LastPage or an
// "endf " line, which counts only as the first line of a page. A step back needs page to be at
// least 1; pageLesson sees to that by allowing it only after page 0.
int nextLessonPage(const LessonLines& lines, int page, bool back) {
    int next = back ? page - 1 : page + 1;
    if (next > LastPage) return -1;
    int first = PageLines * next + 1;
    if (first <= LessonLineCount && lines[static_cast<std::size_t>(first)] == "endf ") return -1;
    return next;
}

// Entry 0 is left alone and the text starts at entry 1, so the array must hold limit + 1 strings.
// Entries beyond the last line read keep their old content, which is why showTopicMenu empties
// lessonLines before another lesson is chosen.
void readLessonLines(std::span<const std::uint8_t> bytes, std::string* into, int limit) {
    std::vector<std::string> lines = support::textFileLines(bytes, static_cast<std::size_t>(limit));
    for (std::size_t i = 0; i < lines.size(); ++i)
        into[i + 1] = std::move(lines[i]);
}

Jovaega::Jovaega(platform::Machine& m, ega::main::EgaSharedBlock& b) : EgaProgram(m, b) {
    cardReadReport = ega::main::CardReadReport::CodeAndRecordThenKey;
}

// Each screen returns the state that follows it. The loop has no exit of its own: the program is
// left from inside the screens, by a chain or by endProgram.
void Jovaega::run() {
    State state = startTutorial();
    for (;;) {
        switch (state) {
            case State::TopicMenu:
                state = showTopicMenu();
                break;
            // Both states page a text file; lessonGame, set before either is entered, tells which.
            case State::Introduction:
            case State::Lesson:
                state = pageLesson();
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
            case State::ObserveMenu:
                state = showObserveMenu();
                break;
        }
    }
}

// Runs at the first entry and again after each observed hand. The return code in the shared block
// separates the two: an "observed" code goes straight to the observe menu, anything else gets the
// welcome and the topic menu.
Jovaega::State Jovaega::startTutorial() {
    nameText = "VOICE.EXE";
    findSpeechProgram();
    if (speechFound == 1) machine.speechControl(2);
    // The player's sound switch overrules whatever the search for the speech program found.
    if (block.soundOff == 1) speechOn = 0;
    machine.setVideoMode(platform::Machine::EgaMode);
    screen.setPages(0, 0);
    colour(3);
    screen.setBackground(8);
    support::mousePresses(machine, leftPresses, rightPresses);
    openCardFile();
    block.practiceMode = 1;
    block.tutorialMode = 1;
    // Every start gives all seats the starting stake again, so an observed hand has no effect on
    // the next one's money.
    block.seatMoney.fill(static_cast<float>(block.startingStake));
    // observeHand puts "Zadi" in seat 0 for the hand she plays; this brings the player's name
    // back.
    block.seatName[0] = block.savedName;
    int code = block.returnCode;
    // The observed codes follow the order of the games, so the distance from StudObserved plus 1
    // is the lesson's number: StudObserved itself gives 1, the code after it 2.
    if (code >= static_cast<int>(EgaReturnCode::StudObserved) &&
        code <= static_cast<int>(EgaReturnCode::TexasObserved)) {
        lessonGame = code - static_cast<int>(EgaReturnCode::StudObserved) + 1;
        return State::ObserveMenu;
    }
    block.humanTopBet = 5000;
    screen.clear();
    nameText = "Zadi";
    loadPicture();
    putPicture(225, 40);
    zadiLine = "Welcome to my class " + block.savedName + ".  I am Zadi";
    if (speechOn == 1) {
        speakLine();
    } else {
        colour(14);
        printAt(2, centredColumn(zadiLine.size()), zadiLine);
        // About two seconds at the PC's 18.2 ticks a second, cut short by Esc. Its result is
        // ignored because the topic menu follows either way.
        waitTicksOrEsc(36);
    }
    return State::TopicMenu;
}

Jovaega::State Jovaega::showTopicMenu() {
    // Clears the previous lesson so that a shorter one does not show its tail.
    lessonLines.fill({});
    screen.setPages(0, 1);
    screen.clear();
    colour(3);
    screen.setBackground(8);
    nameText = "wcc";
    loadPicture();
    putPicture(5, 5);
    // Only the first visit starts at item 1; later ones keep the last choice marked.
    if (topicChoice == 0) topicChoice = 1;
    colour(3);
    screen.line(215, 85, 425, 85, 3);
    screen.box(215, 85, 425, 267, 3);
    drawBoxes(230, 98, 8);
    screen.box(251, 232, 291, 257, 3);
    colour(7);
    for (int i = 0; i < 8; ++i)
        printAt(8 + i, 34, topicItems[i]);
    printAt(18, 34, "OK");
    showMenuPage();
    for (;;) {
        // False means the wait was ended without a click to handle, and here that leaves the
        // program.
        if (!waitOnRadioColumn(230, 98, 8, topicChoice)) {
            closeCardFile();
            endProgram();
        }
        if (topicOk.contains(mouseX, mouseY)) break;
    }
    switch (topicChoice) {
        case 1:
            lessonGame = 0;
            return State::Introduction;
        case 2:
            return State::HandRanking;
        // This choice leaves through the chain in backToMainMenu, so it returns no state.
        case 7:
            backToMainMenu();
        case 8:
            closeCardFile();
            colour(7);
            screen.setBackground(0);
            screen.clear();
            endProgram();
        default:
            // Items 3 to 6 are the games and lessons 1 to 4 belong to them: "Texas Hold 'em" is
            // item 6 and lesson 4.
            lessonGame = topicChoice - 2;
            return State::Lesson;
    }
}

// Returns false when nothing was read, and then the target array is unchanged. Callers go back to
// the topic menu in that case. A missing file is announced on the status line, while one that
// exists but cannot be read returns without a message.
bool Jovaega::readTextFile(const std::string& file, const char* missing, std::string* into,
                           int limit) {
    std::int16_t exists = 0;
    // The name is passed with a closing zero, as DOS expects file names.
    support::fileExists(machine, file + '\0', exists);
    if (exists == 0) {
        zadiLine = missing;
        showStatusLine();
        // The topic menu would wipe the message at once: it stays until the player has read it.
        waitForPointer();
        return false;
    }
    auto bytes = support::readTextFileBytes(machine.dos(), file);
    if (!bytes) return false;
    readLessonLines(*bytes, into, limit);
    return true;
}

Jovaega::State Jovaega::pageLesson() {
    // lessonGame must be 0 to 4 here: the topic menu sets it, or startTutorial after an observed
    // hand.
    const Lesson& lesson = lessons[lessonGame];
    if (!readTextFile(lesson.file, lesson.missing, lessonLines.data(), LessonLineCount))
        return State::TopicMenu;
    screen.clear();
    zadiLine = lesson.title;
    showTitleLine();
    int page = 0;
    for (;;) {
        // Filling the box wipes the last page's text. The frame has the same corners as the fill
        // and so is drawn after it.
        screen.fillBox(15, 25, 620, 300, 0);
        screen.box(15, 25, 620, 300, 3);
        colour(15);
        for (int i = 0; i < PageLines; ++i) {
            // The last page may reach beyond the line table; those rows are printed empty.
            int number = PageLines * page + 1 + i;
            printLineAt(4 + i, 6,
                        number <= LessonLineCount ? lessonLines[static_cast<std::size_t>(number)]
                                                  : std::string());
        }
        // Has to be set before every wait, because pageWait resets it to 0 on a normal return.
        backAllowed = page > 0 ? 1 : 0;
        PageStep step = pageWait();
        if (step == PageStep::ToTopics) return State::TopicMenu;
        int next = nextLessonPage(lessonLines, page, step == PageStep::Back);
        if (next < 0) break;
        page = next;
    }
    // The Introduction belongs to no game, so there is nothing to observe after it.
    if (lessonGame == 0) return State::TopicMenu;
    // Makes the observe menu name the game instead of offering "another hand".
    lessonPaged = 1;
    return State::ObserveMenu;
}

// Waits for a key or button and turns it into a step: Esc goes to the topics, Page Up or the right
// button back, any other key or the left button forward. The caller sets backAllowed first.
PageStep Jovaega::pageWait() {
    bool back = false;
    // Presses and keys left from the previous screen are taken up here, so they do not turn this
    // page.
    support::mousePresses(machine, leftPresses, rightPresses);
    support::flushKeyboard(machine);
    zadiLine = backAllowed == 1 ? "Click left button to go forward, right button to go back"
                                : "Click left button to continue";
    showStatusLine();
    keyText.clear();
    leftPresses = rightPresses = 0;
    while (keyText.empty() && leftPresses == 0 && rightPresses == 0) {
        keyText = inkey();
        support::mousePresses(machine, leftPresses, rightPresses);
        // On a page with no way back Page Up is dropped and the wait goes on.
        if (keyText == pageUp && backAllowed == 0) keyText.clear();
        if (backAllowed == 1 && rightPresses != 0) {
            // The right button is translated into Page Up, leaving one test for both after the
            // loop. Where going back is not allowed the press is zeroed instead, since it would
            // otherwise end the loop as a step forward.
            keyText = pageUp;
        } else {
            rightPresses = 0;
        }
    }
    if (keyText == "\x1b") return PageStep::ToTopics;
    if (keyText == pageUp) back = true;
    backAllowed = 0;
    return back ? PageStep::Back : PageStep::Forward;
}

Jovaega::State Jovaega::showObserveMenu() {
    screen.clear();
    zadiLine = "INSTRUCTIONS FOR PLAYING IN TUTORIAL MODE";
    showTitleLine();
    screen.box(20, 60, 620, 180, 3);
    colour(15);
    printAt(6, 6, "To pause the play for a closer look, press the right mouse button.     ");
    printAt(8, 6, "To stop the play of the hand in progress, press the Esc key.           ");
    printAt(10, 6, "Speed Controls: F5=Slow  F6=Normal  F7=Fast  F8=Very Fast");
    printAt(12, 6, "F10 toggles sound On/Off");
    colour(7);
    // lessonGame is 1 to 4 whenever this menu is reached, so the empty label of the Introduction
    // is not used.
    printAt(18, 30, lessonPaged == 1 ? lessons[lessonGame].observeLabel : " Observe another hand ");
    printAt(19, 30, " Review lesson       ");
    printAt(21, 30, " OK          Quit    ");
    drawBoxes(210, 237, 2);
    screen.box(227, 274, 267, 299, 3);
    screen.box(326, 274, 376, 299, 3);
    screen.box(185, 225, 460, 310, 3);
    observeChoice = 1;
    for (;;) {
        colour(15);
        markBoxes(210, 237, 2, observeChoice);
        support::mouseShow(machine);
        leftPresses = rightPresses = 0;
        // Only the left button counts here; the keyboard is not read.
        while (leftPresses == 0)
            support::mousePresses(machine, leftPresses, rightPresses);
        support::mouseHide(machine);
        readMousePosition();
        // The two radio boxes lie beside text rows 18 and 19. A click at y = 245 picks the first
        // and one at 260 the second. The loop then starts again to redraw the marks, without
        // testing the buttons.
        if (mouseX > 210 && mouseX < 230) {
            if (mouseY > 238 && mouseY < 253) observeChoice = 1;
            if (mouseY > 253 && mouseY < 267) observeChoice = 2;
            continue;
        }
        if (observeOk.contains(mouseX, mouseY)) {
            // Reviewing reads the same file again, since lessonGame has not changed.
            if (observeChoice == 2) return State::Lesson;
            observeHand();
        }
        screen.box(326, 274, 376, 299, 3);
        if (observeQuit.contains(mouseX, mouseY)) return State::TopicMenu;
    }
}

// The farewell comes before the chain, because the chain gives control to the other program. The
// tutorial's flag and its top bet are cleared first, as the shared block is what that program
// receives.
void Jovaega::backToMainMenu() {
    closeCardFile();
    block.returnCode = static_cast<std::int16_t>(EgaReturnCode::BackFromTutorial);
    zadiLine = "I enjoyed having you in my class, " + block.savedName;
    zadiSays();
    block.humanTopBet = 0;
    block.tutorialMode = 0;
    chain("QUILEGA");
}

// Hands the game over through the shared block: the return code asks for the game menu and
// gameSelection carries the lesson's number, 1 to 4. tutorialMode stays at 1, unlike in
// backToMainMenu.
void Jovaega::observeHand() {
    closeCardFile();
    block.returnCode = static_cast<std::int16_t>(EgaReturnCode::GameMenu);
    block.gameSelection = static_cast<std::int16_t>(lessonGame);
    block.seatName[0] = "Zadi";
    screen.clear();
    chain("QUILEGA");
}

// --- Zadi and the screen ---

void Jovaega::showMenuPage() {
    // The clock's place must be set before drawWallClock. Drawing it before the page switch lets
    // it appear together with the rest of the menu.
    spotX = 500;
    spotY = 270;
    drawWallClock();
    screen.setPages(0, 0);
    screen.setBackground(8);
    colour(15);
}

// Lets the player move the mark in a column of boxes until a click falls outside it. True leaves
// that click in mouseX and mouseY for the caller to test against its buttons; false passes on that
// waitForPointer gave up. The choice is updated in place.
bool Jovaega::waitOnRadioColumn(int left, int top, int count, std::int16_t& choice) {
    for (;;) {
        markBoxes(left, top, count, choice);
        drawWallClock();
        if (!waitForPointer()) return false;
        if (mouseX <= left || mouseX >= left + 20) return true;
        for (int k = 1; k <= count; ++k) {
            // Bands are one text row high. With top = 98 the third starts at 126, so y from 127 to
            // 139 picks 3, while a click exactly on a band's edge changes nothing.
            int bandTop = top + 14 * (k - 1);
            if (mouseY > bandTop && mouseY < bandTop + 14) choice = static_cast<std::int16_t>(k);
        }
        colour(15);
    }
}

// Callers put the text in zadiLine first and must not expect it back: speech empties it, and
// without speech the prompt replaces it. Only the silent branch waits for a click.
void Jovaega::zadiSays() {
    nameText = "Zadi";
    loadPicture();
    putPicture(225, 170);
    if (speechOn == 1) {
        speakLine();
        return;
    }
    colour(14);
    printAt(9, centredColumn(zadiLine.size()), zadiLine);
    zadiLine = "Click any button to continue";
    showStatusLine();
    leftPresses = rightPresses = 0;
    while (leftPresses == 0 && rightPresses == 0)
        support::mousePresses(machine, leftPresses, rightPresses);
}

// Speaks the line, or prints it centred on row 1 when speech is off or there is nothing to say. It
// always empties zadiLine, so a caller that needs the text again must set it again.
void Jovaega::speakLine() {
    if (speechOn == 1 && !zadiLine.empty()) {
        // The class has a voice of its own, and its lines go to the speech program as written.
        static constexpr int classVoice[4] = {0, 4, 3, 4};
        machine.speechSetVoice(classVoice);
        machine.speechSay("Zadi", zadiLine);
    } else {
        printAt(1, 1, std::string(80, ' '));
        printAt(1, centredColumn(zadiLine.size()), zadiLine);
    }
    zadiLine.clear();
}

void Jovaega::loadPicture() {
    // nameText is the name without its extension, so "Zadi" opens Zadi.IMG. The same field holds
    // "VOICE.EXE" during the speech search, so it is set anew before each picture.
    std::string fileName = nameText + ".IMG" + '\0';
    std::int16_t handle = 0;
    support::dosOpen(machine, fileName, 0, 0, handle, fileError);
    if (fileError != 0) {
        showDrawingPage();
        machine.print("Error opening image file " + nameText);
        machine.newLine();
        endOnUnreadablePicture("cannot be opened (DOS error " + std::to_string(fileError) + ")");
    }
    readPictureFile(handle);
}

void Jovaega::showTitleLine() {
    // Eighty blanks erase the whole row first, since a shorter title would leave the ends of a
    // longer one. zadiLine itself is kept.
    printAt(1, 1, std::string(80, ' '));
    colour(11);
    printAt(1, centredColumn(zadiLine.size()), zadiLine);
}

void Jovaega::showStatusLine() {
    // Row 25 is the bottom row of the text screen and is blanked in full, for the same reason as
    // the title row.
    printAt(25, 1, std::string(80, ' '));
    colour(3);
    printAt(25, centredColumn(zadiLine.size()), zadiLine);
}

// A line starting at column 6 keeps at most 75 characters; from column 81 on nothing is printed.
void Jovaega::printLineAt(int row, int column, std::string_view text) {
    // Cut at the screen's edge, as every program of the edition prints.
    printAt(row, column, text.substr(0, static_cast<std::size_t>(std::max(0, 81 - column))));
}

// Waits one tick at a time so that Esc is noticed within a tick, and returns true for it. Other
// keys are read and dropped. A count of zero returns false at once.
bool Jovaega::waitTicksOrEsc(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        support::waitTicks(machine, 1);
        if (inkey() == "\x1b") return true;
    }
    return false;
}

}  // namespace ega::tutorial
