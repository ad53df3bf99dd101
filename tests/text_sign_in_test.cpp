// The text edition from a start at the shell: the title, the sign-in, the main menu.
#include "scenario.h"
#include "text/edition.h"

namespace {

using TextSignIn = Scenario;

// One run covers the whole sign-in. The single letter "a" is refused as too short and the prompt
// comes back, "bOB12" is greeted as "Bob", and after Esc a bare Enter keeps that name. The closing
// "key e" leaves the main menu, which ends the run with 0.
TEST_F(TextSignIn, RefusesBadNamesAsksForTheMouseAndMeetsThePlayerAgainAfterEsc) {
    const std::string script =
        "expect Q U I L L B R O O K\n"
        "expect What was your name again?\n"
        "type a\nkey Enter\n"
        "expect Too short  2 - 5 characters\n"
        "key Enter\n"
        "expect What was your name again?\n"
        "type bOB12\nkey Enter\n"
        "expect Do you wish to use the mouse, Bob?\n"
        "type n\n"
        "expect USE MOUSE: No\n"
        "expect PLAYER   : Bob\n"
        // Esc asks for the name again, with the name as it stands.
        "key Esc\n"
        "expect What was your name again?\n"
        "key Enter\n"
        "expect Play poker\n"
        "key z\n"
        "expect File ZADI.OVL not found\n"
        "key Enter\n"
        "expect Exit to DOS\n"
        "key e\n";
    EXPECT_EQ(run(text::textEdition(), script, "quil"), 0) << file("dump");
    EXPECT_NE(file("trace").find("end 0"), std::string::npos);
}

TEST_F(TextSignIn, EscAtTheNamePromptEndsTheRunAtOnce) {
    // The run still ends with 0, and the title must be gone from the final screen dump.
    EXPECT_EQ(run(text::textEdition(), "expect What was your name again?\nkey Esc\n", "quil"), 0);
    EXPECT_EQ(file("dump").find("Q U I L L"), std::string::npos);
}

TEST_F(TextSignIn, OptionsAndColoursGoToThePlayersFileAndComeBackAtTheNextStart) {
    const std::string signIn =
        "expect What was your name again?\n"
        "type Zuz\nkey Enter\n"
        "expect Do you wish to use the mouse, Zuz?\n"
        "type n\n"
        "expect Play poker\n";
    const std::string choose =
        "key g\n"
        "expect GAME OPTIONS\n"
        "key Down\nkey Enter\n"
        "key Down\nkey Down\nkey Down\nkey Enter\n"
        "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n"
        "key Esc\n"
        "expect GAME MODE: Practice\n"
        "key s\n"
        "expect Sample text window\n"
        "key Enter\n"
        "key p\n"
        "key a\n"
        "expect GAME PACE: Fast\n"
        "key e\n";
    // A failed first run stops the test here, because the second run reads the file this one
    // writes.
    ASSERT_EQ(run(text::textEdition(), signIn + choose, "quil"), 0) << file("dump");
    // The last two values are the Fast pace, 2, and the seven-card game, 3, which the second start
    // must show again.
    EXPECT_EQ(file("prog/ZUZ.CNF"),
              " 0 \r\n 3 \r\n 15 \r\n 1 \r\n 15 \r\n 4 \r\n 1 \r\n 2 \r\n 3 \r\n");
    // Seven one-digit lines of 5 bytes and two two-digit lines of 6 bytes, each with its blanks,
    // CR and LF, make 47.
    EXPECT_NE(file("trace").find("write ZUZ.CNF 47"), std::string::npos) << file("trace");

    // The same name signs in without touching the options, so the mode, pace and game on the
    // screen can only come from ZUZ.CNF.
    const std::string again = signIn +
                              "expect GAME MODE: Practice\n"
                              "expect GAME PACE: Fast\n"
                              "expect GAME     : 7 card stud only\n"
                              "key e\n";
    EXPECT_EQ(run(text::textEdition(), again, "quil"), 0) << file("dump");
}

}  // namespace
