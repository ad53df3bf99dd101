/*
 * Drives a MouseDriver from the host side and checks what the driver calls report: press counts,
 * rounding to cells in text mode, limits, and the answers without a driver. Tests that depend on
 * the mode set it before reset, which takes the screen height from it.
 */
#include "platform/mouse.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MouseDriver, PressesCountPerButtonUntilThatButtonIsAsked) {
    MouseDriver m;
    ASSERT_EQ(m.reset(), 2);
    m.hostPress(MouseButton::Left);
    m.hostRelease(MouseButton::Left);
    m.hostPress(MouseButton::Left);
    m.hostPress(MouseButton::Left);  // still held: not a new press
    m.hostPress(MouseButton::Right);
    EXPECT_TRUE(m.buttonDown(MouseButton::Left));
    EXPECT_EQ(m.takePresses(MouseButton::Left), 2);
    EXPECT_EQ(m.takePresses(MouseButton::Left), 0);
    EXPECT_EQ(m.takePresses(MouseButton::Right), 1);
    m.hostRelease(MouseButton::Left);
    EXPECT_FALSE(m.buttonDown(MouseButton::Left));
    m.hostPress(MouseButton::Right);
    m.reset();
    EXPECT_EQ(m.takePresses(MouseButton::Right), 0);
}

TEST(MouseDriver, TextModeReportsEightPixelCells) {
    MouseDriver m;
    m.setTextMode(true);
    m.reset();
    int x = -1, y = -1;
    m.hostMove(77, 203);
    m.position(x, y);
    EXPECT_EQ(x, 72);
    // Clamping comes first: 203 becomes 199, and 199 & ~7 is 192.
    EXPECT_EQ(y, 192);  // held inside the 640x200 virtual screen

    m.setTextMode(false);
    m.reset();
    m.hostMove(77, 203);
    m.position(x, y);
    EXPECT_EQ(x, 77);
    EXPECT_EQ(y, 203);
}

TEST(MouseDriver, LimitsHoldThePointer) {
    MouseDriver m;
    m.setTextMode(false);
    m.reset();
    // Set after reset, which would restore the full screen range.
    m.limitX(0, 630);
    m.limitY(0, 345);
    m.hostMove(700, 400);
    int x = 0, y = 0;
    m.position(x, y);
    EXPECT_EQ(x, 630);
    EXPECT_EQ(y, 345);
    m.setPosition(-5, 10);
    m.position(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
}

TEST(MouseDriver, WithoutADriverNothingAnswers) {
    MouseDriver m;
    m.setInstalled(false);
    EXPECT_EQ(m.reset(), 0);
    m.hostPress(MouseButton::Left);
    // The host's press is still counted inside, but without a driver it is not handed out.
    EXPECT_EQ(m.takePresses(MouseButton::Left), 0);
    // Arbitrary values that must come back unchanged.
    int x = 7, y = 9;
    m.position(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
}

}  // namespace
}  // namespace platform
