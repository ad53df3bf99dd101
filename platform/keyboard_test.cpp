/*
 * Checks the key tables against literal BIOS codes, then the buffer's limit and order, and the way
 * shift flags carry over from one key to the next.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(KeyNames, GiveBiosCodes) {
    struct Case {
        const char* name;
        Key key;
    };
    // The codes are written out as numbers rather than taken from the scan constants, so a wrong
    // constant would show. "F" is included because it must be read as a letter, not as an
    // unfinished function key.
    const Case cases[] = {
        {"Esc", {0x1B, 0x01, 0}},
        {"Enter", {0x0D, 0x1C, 0}},
        {"Backspace", {0x08, 0x0E, 0}},
        {"Tab", {0x09, 0x0F, 0}},
        {"Space", {' ', 0x39, 0}},
        {"F5", {0, 0x3F, 0}},
        {"F8", {0, 0x42, 0}},
        {"F10", {0, 0x44, 0}},
        {"Up", {0, 0x48, 0}},
        {"Down", {0, 0x50, 0}},
        {"Left", {0, 0x4B, 0}},
        {"Right", {0, 0x4D, 0}},
        {"PgUp", {0, 0x49, 0}},
        {"PgDn", {0, 0x51, 0}},
        {"Home", {0, 0x47, 0}},
        {"End", {0, 0x4F, 0}},
        {"Ins", {0, 0x52, 0}},
        {"Del", {0, 0x53, 0}},
        {"Ctrl-B", {0x02, 0x30, CtrlKey}},
        {"a", {'a', 0x1E, 0}},
        {"A", {'A', 0x1E, LeftShift}},
        {"1", {'1', 0x02, 0}},
        {"?", {'?', 0x35, LeftShift}},
        {"F", {'F', 0x21, LeftShift}},
    };
    for (const Case& c : cases) {
        auto key = keyForName(c.name);
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(*key, c.key) << c.name;
    }
    // These cover numbers outside 1 to 10, a non-digit after F, Ctrl without a letter, a longer
    // form of a known name, and no name.
    for (const char* bad : {"F11", "F0", "Fx", "Ctrl-", "Escape", ""}) {
        EXPECT_FALSE(keyForName(bad).has_value()) << bad;
    }
    // A code found in no row keeps its value and gets scan code 0.
    EXPECT_EQ(keyForCharacter(130), (Key{130, 0, 0}));
}

TEST(Keyboard, HoldsFifteenKeysInOrder) {
    Keyboard kb;
    // Pushes "a" to "p"; the sixteenth, "p", finds the buffer full.
    for (int i = 0; i < 16; ++i) {
        bool kept = kb.push(keyForCharacter(static_cast<std::uint8_t>('a' + i)));
        EXPECT_EQ(kept, i < 15);
    }
    // Peeking must leave the key in place, or the loop below would start at "b".
    EXPECT_EQ(kb.peek()->ascii, 'a');
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(kb.take()->ascii, 'a' + i);
    EXPECT_FALSE(kb.take().has_value());
    kb.push(keyForCharacter('x'));
    kb.flush();
    EXPECT_FALSE(kb.waiting());
}

TEST(Keyboard, ShiftFlagsFollowTheLatestKeyAndInsToggles) {
    Keyboard kb;
    kb.push(*keyForName("Ctrl-B"));
    EXPECT_EQ(kb.shiftFlags(), CtrlKey);
    kb.push(*keyForName("Ins"));
    EXPECT_EQ(kb.shiftFlags(), InsertToggle);
    kb.push(*keyForName("A"));
    EXPECT_EQ(kb.shiftFlags(), InsertToggle | LeftShift);
    // The second Ins clears the toggle, and having no shift of its own it also clears the
    // LeftShift left by "A", so the flags are 0.
    kb.push(*keyForName("Ins"));
    EXPECT_EQ(kb.shiftFlags(), 0);
}

}  // namespace
}  // namespace platform
