// "What's high?": the ranking of the hands, an example screen for each rank, and the Pop Quiz
// with its grade.
#include <string>

#include "ega/main/hit_box.h"
#include "ega/tutorial/jovaega.h"
#include "support/hand_ranking.h"
#include "support/system.h"

namespace ega::tutorial {

using ega::main::centredColumn;
using ega::main::HitBox;

namespace {

// Columns are text columns counted from 1, while boxBottom is a pixel row. Text rows are 14 pixels
// high, so a box meant to close under row r ends at 14 * r - 1: 209 for row 15, 265 for row 19.
struct ExampleScreen {
    const char* title;
    const char* leftCaption;
    int leftColumn;
    const char* rightCaption;
    int rightColumn;
    int boxBottom;
};

// The order must match support::rankExamples, support::rankListLines and the nine-line blocks of
// INTRO2.TUT, because rankChoice - 1 indexes them all.
constexpr ExampleScreen exampleScreens[9] = {
    {"Straight Flush", " Royal Flush ", 16, " Straight Flush ", 51, 265},
    {"Four of a kind", " Four 6's ", 17, " Four Q's ", 54, 251},
    {"Full House", " A's and 4's Full ", 14, " 2's and 5's Full ", 50, 265},
    {"Flush", " King high Flush ", 14, " 8 High Flush ", 53, 237},
    {"Straight", " Ace high straight ", 13, " 9 high straight ", 50, 209},
    {"Three of a kind", " Three 10's ", 16, " Three 2's ", 53, 251},
    {"Two Pair", " Two pair - J's an 6's ", 11, " Two pair - A's and 8's ", 47, 293},
    {"One Pair", " Pair of K's ", 16, " Pair of 4's ", 52, 251},
    {"High Card", " King high ", 16, " Queen high ", 52, 251},
};

// The reply depends on the hand clicked, so each question needs one line for either choice.
struct QuizLines {
    const char* ifA;
    const char* ifB;
};

// Entries follow the order of support::quizQuestions and are indexed by the question's number from
// 0. The score comes from the question's winner field and not from these texts, so the praise has
// to be kept in step with it by hand.
constexpr QuizLines quizLines[6] = {
    {"Very good!", "Wrong, the King high wins!"},
    {"Wrong. Hand B, 10's and 5's !", "That is correct!"},
    {"Wrong, full house beats the flush!", "You're right!"},
    {"Wrong.  We are not playing bridge!  The Ace high heart flush wins.", "That is correct!"},
    {"Very good, you picked the straight!", "Wrong, the straight beats the two pair!"},
    {"Wrong, trips beats 2 pair all day!", "That's correct, you caught the third 4!"},
};

// Pixel limits of the same box that showRankList draws around "OK"; moving one means moving the
// other.
constexpr HitBox rankOk{91, 232, 131, 257};
// Wider than its box, as the list always took it.
constexpr HitBox rankQuit{182, 232, 253, 257};
// The caption " Hand A " printed at row 11, column 16 covers pixels 120 to 183 across and 140 to
// 153 down, so this box leaves a small margin around it.
constexpr HitBox handABox{115, 135, 187, 158};
constexpr HitBox handBBox{428, 135, 499, 158};
constexpr HitBox quizQuit{293, 262, 345, 283};

// With six questions the score runs from 0 to 6, so the default branch is the perfect result. A
// longer quiz would need more cases here.
std::string gradeRemark(int score, const std::string& name) {
    switch (score) {
        case 0:
            return "Who are you trying to kid, " + name + "?  You missed 'em all on purpose!";
        case 1:
            return "You should go back to the beginning!";
        case 2:
            return "You can't win if you don't know what you got!";
        case 3:
            return "Not so hot!  Might try again.";
        case 4:
            return "Not too good.  Pay closer attention!";
        case 5:
            return "Not too bad. You passed first grade.";
        default:
            return "You've played this game before, right " + name + "?";
    }
}

}  // namespace

// The lines land in handRankLines from index 1, so the array needs room for index 99. The example
// screens read indexes 1 to 81.
Jovaega::State Jovaega::showHandRanking() {
    if (!readTextFile("INTRO2.TUT", "INTRO2.TUT file not found", handRankLines.data(), 99))
        return State::TopicMenu;
    // Set here and not in showRankList, so that returning from an example keeps the rank last
    // chosen.
    rankChoice = 1;
    return State::RankList;
}

Jovaega::State Jovaega::showRankList() {
    // Drawing happens with setPages(0, 1), and showMenuPage later switches to (0, 0), which brings
    // the list up in one go.
    screen.setPages(0, 1);
    screen.clear();
    colour(3);
    screen.setBackground(8);
    zadiLine = "WHAT's HIGH?";
    showTitleLine();
    zadiLine = "Select item for examples and more detail";
    showStatusLine();
    colour(15);
    const std::string heading = " Ranking of hands (highest to lowest) ";
    printAt(4, centredColumn(heading.size()), heading);
    colour(3);
    // A choice of 0 would make showRankExample index its tables with -1.
    if (rankChoice == 0) rankChoice = 1;
    screen.line(40, 85, 600, 85, 3);
    screen.box(40, 85, 600, 267, 3);
    drawBoxes(68, 98, 9);
    screen.box(91, 232, 131, 257, 3);
    screen.box(182, 232, 232, 257, 3);
    colour(7);
    for (int k = 0; k < 9; ++k)
        printAt(8 + k, 14, support::rankListLines[static_cast<std::size_t>(k)]);
    printAt(18, 14, "OK");
    printAt(18, 25, "Quit");
    showMenuPage();
    for (;;) {
        // Clicks in the radio column are dealt with inside the call, which returns true only for a
        // click beside it. The two buttons are then tested, and a click on neither goes round
        // again with the choice kept.
        if (!waitOnRadioColumn(68, 98, 9, rankChoice)) return State::TopicMenu;
        if (rankOk.contains(mouseX, mouseY)) return State::RankExample;
        // "Quit" leads through the Pop Quiz, not straight to the topic menu.
        if (rankQuit.contains(mouseX, mouseY)) return State::PopQuiz;
        colour(15);
    }
}

void Jovaega::putFiveCards(const std::array<int, 5>& cards, int x) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Card numbers start at 0 and the card file's records at 1, so card 0 is record 1. The
        // record has to be set before readCardImage, which takes no argument.
        cardRecord = static_cast<std::int16_t>(cards[i] + 1);
        readCardImage();
        // Cards step 20 pixels to the right: a hand at x = 100 has its last card at 180.
        putCard(x + 20 * static_cast<int>(i), 40);
    }
}

Jovaega::State Jovaega::showRankExample() {
    auto k = static_cast<std::size_t>(rankChoice - 1);
    const ExampleScreen& shown = exampleScreens[k];
    const support::RankExample& hands = support::rankExamples[k];
    screen.setPages(0, 1);
    screen.clear();
    colour(3);
    screen.setBackground(8);
    zadiLine = shown.title;
    showTitleLine();
    putFiveCards(hands.left, 100);
    // Bright green marks the caption of the better hand and cyan the other, so exactly one of the
    // two captions is green.
    colour(hands.leftBetter ? 10 : 3);
    printAt(9, shown.leftColumn, shown.leftCaption);
    putFiveCards(hands.right, 395);
    colour(hands.leftBetter ? 3 : 10);
    printAt(9, shown.rightColumn, shown.rightCaption);
    screen.box(15, 140, 625, shown.boxBottom, 3);
    colour(15);
    for (int row = 0; row < 9; ++row)
        printLineAt(12 + row, 6, handRankLines[9 * k + 1 + static_cast<std::size_t>(row)]);
    screen.setPages(0, 0);
    screen.setBackground(8);
    // With backAllowed at 0 the right button and Page Up do nothing in pageWait. Esc leads to the
    // topics, any other key or a left click back to the list.
    backAllowed = 0;
    if (pageWait() == PageStep::ToTopics) return State::TopicMenu;
    return State::RankList;
}

Jovaega::State Jovaega::runPopQuiz() {
    int score = 0;
    screen.setPages(0, 0);
    for (std::size_t q = 0; q < support::quizQuestions.size(); ++q) {
        const support::QuizQuestion& question = support::quizQuestions[q];
        screen.clear();
        zadiLine = "Pop Quiz";
        showTitleLine();
        // The title is spoken for the first question only. speakLine empties zadiLine, which is
        // why the question text is assigned afterwards.
        if (q == 0 && speechOn == 1) speakLine();
        putFiveCards(question.handA, 100);
        colour(7);
        printAt(11, 16, " Hand A ");
        putFiveCards(question.handB, 395);
        colour(7);
        printAt(11, 55, " Hand B ");
        zadiLine = "Which hand is the winner?";
        showStatusLine();
        if (speechOn == 1) speakLine();
        colour(7);
        printAt(20, 39, "Quit");
        screen.box(handABox.left, handABox.top, handABox.right, handABox.bottom, 3);
        screen.box(handBBox.left, handBBox.top, handBBox.right, handBBox.bottom, 3);
        screen.box(quizQuit.left, quizQuit.top, quizQuit.right, quizQuit.bottom, 3);
        // An empty zadiLine means "not answered yet". Without speech it still holds the question
        // at this point, and the loop below would be skipped.
        zadiLine.clear();
        while (zadiLine.empty()) {
            support::mouseShow(machine);
            // A key typed while the last answer was shown must not answer this question.
            support::flushKeyboard(machine);
            keyText.clear();
            leftPresses = 0;
            // A key ends this wait just as a left click does. Either way the pointer's position
            // decides what was chosen, and if it is on no box the outer loop waits again.
            while (leftPresses == 0 && keyText.empty()) {
                keyText = inkey();
                support::mousePresses(machine, leftPresses, rightPresses);
            }
            readMousePosition();
            support::mouseHide(machine);
            if (handABox.contains(mouseX, mouseY)) {
                // Reprinting the caption in bright white shows which hand was picked.
                colour(15);
                printAt(11, 16, " Hand A ");
                zadiLine = quizLines[q].ifA;
                // This spelling is for the voice only; without speech the table's line is shown on
                // the screen.
                if (q == 1 && speechOn == 1) zadiLine = "Wrong. Hand Bee, 10's and 5's !";
                if (question.winner == 'A') ++score;
            } else if (handBBox.contains(mouseX, mouseY)) {
                colour(15);
                printAt(11, 55, " Hand B ");
                zadiLine = quizLines[q].ifB;
                if (question.winner == 'B') ++score;
            } else if (quizQuit.contains(mouseX, mouseY)) {
                // Quitting drops the score and shows no grade.
                return State::TopicMenu;
            }
        }
        zadiSays();
    }
    return showQuizGrade(score);
}

Jovaega::State Jovaega::showQuizGrade(int score) {
    screen.clear();
    zadiLine = "Test grade";
    showTitleLine();
    const std::string& name = block.seatName[0];
    std::string grade = " " + name + ", you got" + " " + std::to_string(score) + " out of 6. ";
    colour(15);
    // The score stands on row 6 because zadiSays, when there is no speech, prints the remark on
    // row 9.
    printAt(6, centredColumn(grade.size()), grade);
    zadiLine = gradeRemark(score, name);
    zadiSays();
    return State::TopicMenu;
}

}  // namespace ega::tutorial
