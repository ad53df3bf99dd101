// "What's high?" in text mode: the list of the ranks, an example screen for each, and the Pop
// Quiz with its grade.
#include "support/system.h"
#include "text/tutorial/zadi.h"

namespace text::tutorial {

using main::centredColumn;

namespace {

// The captions for one rank's two hands, with the screen column where each begins. The cards
// themselves come from support::rankExamples.
struct ExampleScreen {
    const char* title;
    const char* leftCaption;
    std::int16_t leftColumn;
    const char* rightCaption;
    std::int16_t rightColumn;
};

// Row k goes with entry k of support::rankExamples and with the k-th block of nine in rankLines.
// Changing the order of one means changing the others.
constexpr ExampleScreen ExampleScreens[9] = {
    {"Straight Flush", " Royal Flush ", 16, " Straight Flush ", 51},
    {"Four of a kind", " Four 6's ", 17, " Four Q's ", 53},
    {"Full House", " A's and 4's Full ", 14, " 2's and 5's Full ", 50},
    {"Flush", " King high Flush ", 14, " 8 High Flush ", 53},
    {"Straight", " Ace high straight ", 13, " 9 high straight ", 50},
    {"Three of a kind", " Three 10's ", 16, " Three 2's ", 53},
    {"Two Pair", " Two pair - J's an 6's ", 11, " Two pair - A's and 8's ", 47},
    {"One Pair", " Pair of K's ", 16, " Pair of 4's ", 52},
    {"High Card", " King high ", 16, " Queen high ", 52},
};

struct QuizLines {
    const char* right;
    const char* wrong;
};

// Found by the question's index in support::quizQuestions. runPopQuiz loops over that list's size,
// so a question added there needs a row here too.
constexpr QuizLines QuizAnswers[6] = {
    {"Very good!", "Wrong, hand A with a King high!"},
    {"That is correct!", "Wrong, hand B - 1O's and 5's !"},
    {"You're right!", "Wrong, full house beats the flush!"},
    {"That is correct!", "Wrong. We ain't playing bridge! The A high heart flush wins."},
    {"Very good, you picked the straight!", "Wrong, the straight beats the two pair!"},
    {"That's correct, you caught the third 4!", "Wrong, trips beats 2 pair all day!"},
};

// One past the nine ranks, so the Quit box takes part in the same counting and wrapping as they
// do.
constexpr std::int16_t QuitChoice = 10;
// The ranks fill rows 8 to 16 and the Quit box rows 18 to 20. The mouse tests in showRankList
// repeat some of these bounds as plain numbers, so move them together.
constexpr std::int16_t ListLeft = 11, FirstRankRow = 8, QuitTop = 18;
const std::string Up{'\0', 72}, Down{'\0', 80};

// Takes a score of 0 to 6. The default is the full score, and the name appears only in the first
// and last remarks.
std::string gradeRemark(int score, const std::string& name) {
    switch (score) {
        case 0:
            return "Who ya trying to con, " + name + "?.  You must missed 'em all on purpose!";
        case 1:
            return "You should go back to the beginning!";
        case 2:
            return "You can't win if you don't know what you got!";
        case 3:
            return "Not so hot! Might try again.";
        case 4:
            return "Not too good.  Pay closer attention!";
        case 5:
            return "Not too bad. You passed first grade.";
        default:
            return "You've played this game before, right " + name + "?";
    }
}

}  // namespace

// A card box is five columns wide but the step is four, so each card's left edge covers the right
// edge of the one before. From column 12 the boxes start at 12, 16, 20, 24 and 28.
void Zadi::drawHand(const support::FiveCardNumbers& cards, std::int16_t row, std::int16_t column) {
    for (int card : cards) {
        drawCardBox(card, row, column);
        column = static_cast<std::int16_t>(column + 4);
    }
}

Zadi::State Zadi::showHandRanking() {
    if (!readTutorialFile("INTRO2.TUT", rankLines.data(), 99)) return State::TopicMenu;
    // Set here and not in showRankList, so that coming back from an example finds the highlight on
    // the rank just seen.
    rankChoice = 1;
    return State::RankList;
}

// Redraws the whole list after each key and then waits again. Enter, plus, Esc or a click on an
// entry ends it, with rankChoice telling showRankExample what to show.
Zadi::State Zadi::showRankList() {
    support::restoreScreen(machine, feltScreen);
    boxLeft = ListLeft;
    boxRight = 70;
    boxTop = FirstRankRow;
    boxBottom = 20;
    boxShadow = 2;
    boxStyle = 1;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    drawShadowedBox();
    drawTitleLine("What's high?");
    messageText = "Select item for examples and more detail";
    promptLine();
    printText = " Ranking of hands (highest to lowest) ";
    printRow = 4;
    printCol = static_cast<std::int16_t>(centredColumn(printText.size()));
    printFg = block.menuBg;
    printBg = block.menuFg;
    printAt();
    const std::string quitBox[3] = {
        "\xDA" + std::string(6, '\xC4') + "\xBF",
        "\xB3 Quit \xB3",
        "\xC0" + std::string(6, '\xC4') + "\xD9",
    };
    for (;;) {
        // The keys at the bottom of the loop may leave 0 or 11 here. Those become 10 and 1 before
        // anything is drawn or used as an index.
        if (rankChoice < 1) rankChoice = QuitChoice;
        if (rankChoice > QuitChoice) rankChoice = 1;
        printCol = ListLeft;
        // Twelve lines for ten choices: 1 to 9 are the ranks, and 10 to 12 are the three rows of
        // the Quit box, which light up together.
        for (std::int16_t line = 1; line <= QuitChoice + 2; ++line) {
            const bool lit = line <= 9 ? line == rankChoice : rankChoice == QuitChoice;
            printFg = lit ? block.windowBg : block.windowFg;
            printBg = lit ? block.windowFg : block.windowBg;
            if (line <= 9) {
                printText = std::string(" ") +
                            support::rankListLines[static_cast<std::size_t>(line - 1)] + " ";
                printRow = static_cast<std::int16_t>(FirstRankRow + line - 1);
            } else {
                printText = quitBox[line - 10];
                printRow = static_cast<std::int16_t>(QuitTop + line - 10);
            }
            printAt();
        }
        if (mouseActive != 0) {
            mouseCol = 12;
            mouseRow = static_cast<std::int16_t>(7 + rankChoice);
            setMouseCell();
            support::mouseShow(machine);
            // Takes away presses made before this drawing, so that the wait below answers only to
            // new ones.
            support::mousePresses(machine, leftPresses, rightPresses);
        }
        // This outer loop is there for Ctrl-B: after the DOS prompt the wait starts afresh without
        // a redraw. Other keys leave it.
        for (;;) {
            keyText.clear();
            while (keyText.empty()) {
                keyText = inkey();
                // The continue goes back to the while test, so a key ends the wait, and without a
                // mouse the keyboard is simply asked again.
                if (!keyText.empty() || mouseActive == 0) continue;
                support::mousePresses(machine, leftPresses, rightPresses);
                if (leftPresses == 0) continue;
                getMouseCell();
                if (mouseCol >= 12 && mouseCol <= 17 && mouseRow >= QuitTop && mouseRow <= 20) {
                    rankChoice = QuitChoice;
                    keyText = "\r";
                } else if (mouseCol >= 2 && mouseCol <= 69 && mouseRow >= FirstRankRow &&
                           mouseRow <= 16) {
                    // Row 8 gives rank 1 and row 14 gives rank 7. The Enter stored below makes the
                    // click open the example at once.
                    rankChoice = static_cast<std::int16_t>(mouseRow - 7);
                    keyText = "\r";
                }
            }
            if (mouseActive != 0) support::mouseHide(machine);
            if (keyText != "\x02") break;
            dosPromptScreen();
            // The player may point again while the list waits on.
            if (mouseActive != 0) support::mouseShow(machine);
        }
        // Esc counts as choosing Quit, and both lead into the quiz, not back to the topics.
        if (keyText == "\x1b") {
            rankChoice = QuitChoice;
            return State::PopQuiz;
        }
        if (keyText == "\r" || keyText == "+")
            return rankChoice == QuitChoice ? State::PopQuiz : State::RankExample;
        // A key that matches none of these tests changes nothing, and the list is drawn again as
        // it was.
        if (keyText == Up) --rankChoice;
        if (keyText == Down || keyText == " ") ++rankChoice;
    }
}

// Needs rankChoice from 1 to 9, as it indexes three tables with it. The value is left unchanged
// for the list to return to.
Zadi::State Zadi::showRankExample() {
    const auto k = static_cast<std::size_t>(rankChoice - 1);
    const ExampleScreen& shown = ExampleScreens[k];
    const support::RankExample& hands = support::rankExamples[k];
    support::restoreScreen(machine, feltScreen);
    drawTitleLine(shown.title);
    const auto caption = [&](const char* text, std::int16_t column, bool better) {
        printText = text;
        printRow = 9;
        printCol = column;
        // The better hand's caption is bright white on the red suit colour; the other has the menu
        // colours exchanged.
        printFg = better ? 15 : block.menuBg;
        printBg = better ? block.redSuitColour : block.menuFg;
        printAt();
    };
    drawHand(hands.left, 4, 12);
    caption(shown.leftCaption, shown.leftColumn, hands.leftBetter);
    drawHand(hands.right, 4, 48);
    caption(shown.rightCaption, shown.rightColumn, !hands.leftBetter);
    boxLeft = 5;
    boxRight = 76;
    boxTop = 12;
    boxBottom = 20;
    boxShadow = 2;
    boxStyle = 1;
    boxFg = block.windowFg;
    boxBg = block.windowBg;
    drawShadowedBox();
    printCol = 6;
    printFg = block.windowFg;
    printBg = block.windowBg;
    for (std::size_t i = 1; i <= 9; ++i) {
        printText = rankLines[9 * k + i];
        printRow = static_cast<std::int16_t>(11 + i);
        printClipped();
    }
    // With this at 0 the pager doesn't offer or accept going back. Esc leads to the topics and the
    // other answers to the list.
    canGoBack = 0;
    return pagerWait() == PageStep::ToTopics ? State::TopicMenu : State::RankList;
}

// Asks the questions in order and shows the verdict after each one. The score starts at zero on
// each visit.
Zadi::State Zadi::runPopQuiz() {
    quizScore = 0;
    for (std::size_t q = 0; q < support::quizQuestions.size(); ++q) {
        const support::QuizQuestion& question = support::quizQuestions[q];
        support::restoreScreen(machine, feltScreen);
        drawTitleLine("Pop Quiz");
        const auto label = [&](const char* text, std::int16_t column) {
            printText = text;
            printRow = 8;
            printCol = column;
            printFg = block.menuBg;
            printBg = block.menuFg;
            printAt();
        };
        drawHand(question.handA, 3, 12);
        label(" Hand A ", 16);
        drawHand(question.handB, 3, 48);
        label(" Hand B ", 55);
        menuItems[1] = " A    ";
        menuItems[2] = " B    ";
        menuItems[3] = " Quit ";
        menuCount = 3;
        messageText = "Which hand is the winner?";
        promptLine();
        verticalMenu();
        // Quitting leaves at once, without a grade for the questions already answered.
        if (menuChoice == 3) return State::TopicMenu;
        // Item 1 stands for hand A and item 2 for hand B, so a winner of 'A' asks for choice 1.
        const bool right = menuChoice == (question.winner == 'A' ? 1 : 2);
        if (right) ++quizScore;
        showMessageBox(right ? QuizAnswers[q].right : QuizAnswers[q].wrong);
    }
    showTestGrade();
    return State::TopicMenu;
}

// The grade stands on row 6, clear of the message box on rows 14 to 16, so the score and the
// remark can be read together until a key is pressed.
void Zadi::showTestGrade() {
    support::restoreScreen(machine, feltScreen);
    drawTitleLine("Test grade");
    const std::string& name = block.seatName[main::HumanSeat];
    // std::to_string adds no blank of its own, so the one before the number is written out here.
    printText = " " + name + ", you got" + " " + std::to_string(quizScore) + " out of 6. ";
    printRow = 6;
    printCol = static_cast<std::int16_t>(centredColumn(printText.size()));
    printFg = block.windowFg;
    printBg = block.windowBg;
    printClipped();
    showMessageBox(gradeRemark(quizScore, name));
}

}  // namespace text::tutorial
