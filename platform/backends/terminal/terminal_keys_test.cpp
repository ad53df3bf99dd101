/*
 * Checks KeyDecoder from the outside: byte strings go in, and the resulting list of keys and mouse
 * reports is compared with a table. The first two tests decode whole strings, with a timeout at
 * the end so that nothing stays held. The last one cuts sequences at each inner position and
 * checks that the decoder waits, then gives the same result as for the uncut bytes.
 */
#include "platform/backends/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::uint8_t Shift = LeftShift, Ctrl = CtrlKey, Alt = AltKey;

// Each call uses a fresh decoder, so no held bytes pass from one case to the next. The timeout
// settles a trailing Esc, which feed alone would keep waiting.
std::vector<TerminalInput> decode(const std::string& bytes, bool thenTimeout = true) {
    KeyDecoder decoder;
    std::vector<TerminalInput> out;
    decoder.feed(bytes, out);
    if (thenTimeout) decoder.timeout(out);
    return out;
}

// Wraps plain keys in the variant type, so that the expected lists compare directly with the
// decoder's output.
std::vector<TerminalInput> keys(std::initializer_list<Key> list) {
    return std::vector<TerminalInput>(list.begin(), list.end());
}

// The expected list holds the general input type, which lets the mouse test share this struct.
struct KeyCase {
    const char* name;
    std::string bytes;
    std::vector<TerminalInput> expected;
};

// Expected keys read as character, scan code, shift state. Several sequences in one string also
// check that each is consumed exactly, since leftover bytes would show up as extra keys. The euro
// sign's literal is split before its 'a' because a hex escape takes in any hex digits that follow
// it.
TEST(KeyDecoder, TurnsTerminalBytesIntoBiosKeys) {
    const KeyCase cases[] = {
        {"letters", "az", keys({{'a', 0x1E, 0}, {'z', 0x2C, 0}})},
        {"shifted letters", "AQ", keys({{'A', 0x1E, Shift}, {'Q', 0x10, Shift}})},
        {"digits and signs", "5?", keys({{'5', 0x06, 0}, {'?', 0x35, Shift}})},
        {"Ctrl-A and Ctrl-Z", "\x01\x1a", keys({{1, 0x1E, Ctrl}, {26, 0x2C, Ctrl}})},
        {"Ctrl-B and Ctrl-C (no signal in raw mode)", "\x02\x03",
         keys({{2, 0x30, Ctrl}, {3, 0x2E, Ctrl}})},
        {"Backspace as 127 and as 8", std::string("\x7f\x08"), keys({{8, 0x0E, 0}, {8, 0x0E, 0}})},
        {"Enter", "\r", keys({{13, 0x1C, 0}})},
        {"Tab and Shift-Tab", "\t\x1b[Z", keys({{9, 0x0F, 0}, {0, 0x0F, Shift}})},
        {"Esc alone, after the delay", "\x1b", keys({{27, 0x01, 0}})},
        {"Esc Esc", "\x1b\x1b", keys({{27, 0x01, 0}, {27, 0x01, 0}})},
        {"Alt-x and Alt-Q", "\x1bx\x1bQ", keys({{0, 0x2D, Alt}, {0, 0x10, Shift | Alt}})},
        {"CSI arrows", "\x1b[A\x1b[B\x1b[C\x1b[D",
         keys({{0, 0x48, 0}, {0, 0x50, 0}, {0, 0x4D, 0}, {0, 0x4B, 0}})},
        {"SS3 arrows", "\x1bOA\x1bOB\x1bOC\x1bOD",
         keys({{0, 0x48, 0}, {0, 0x50, 0}, {0, 0x4D, 0}, {0, 0x4B, 0}})},
        {"Home and End, letter forms", "\x1b[H\x1b[F\x1bOH\x1bOF",
         keys({{0, 0x47, 0}, {0, 0x4F, 0}, {0, 0x47, 0}, {0, 0x4F, 0}})},
        {"Home and End, tilde forms", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         keys({{0, 0x47, 0}, {0, 0x4F, 0}, {0, 0x47, 0}, {0, 0x4F, 0}})},
        {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         keys({{0, 0x52, 0}, {0, 0x53, 0}, {0, 0x49, 0}, {0, 0x51, 0}})},
        {"F1-F4 as SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS",
         keys({{0, 0x3B, 0}, {0, 0x3C, 0}, {0, 0x3D, 0}, {0, 0x3E, 0}})},
        {"F1-F4 as CSI tilde", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~",
         keys({{0, 0x3B, 0}, {0, 0x3C, 0}, {0, 0x3D, 0}, {0, 0x3E, 0}})},
        {"F5-F12", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
         keys({{0, 0x3F, 0},
               {0, 0x40, 0},
               {0, 0x41, 0},
               {0, 0x42, 0},
               {0, 0x43, 0},
               {0, 0x44, 0},
               {0, 0x85, 0},
               {0, 0x86, 0}})},
        {"Shift-F1 and Ctrl-F5", "\x1b[1;2P\x1b[15;5~", keys({{0, 0x54, Shift}, {0, 0x62, Ctrl}})},
        {"Ctrl-Left, Ctrl-Right, Ctrl-End", "\x1b[1;5D\x1b[1;5C\x1b[1;5F",
         keys({{0, 0x73, Ctrl}, {0, 0x74, Ctrl}, {0, 0x75, Ctrl}})},
        {"Ctrl-Home and Ctrl-PgDn", "\x1b[1;5H\x1b[6;5~", keys({{0, 0x77, Ctrl}, {0, 0x76, Ctrl}})},
        {"Shift-Up keeps its code", "\x1b[1;2A", keys({{0, 0x48, Shift}})},
        {"UTF-8 letters of code page 437", "\xc3\xa9\xc3\x87", keys({{130, 0, 0}, {128, 0, 0}})},
        {"UTF-8 outside code page 437 is dropped",
         "\xe2\x82\xac"
         "a",
         keys({{'a', 0x1E, 0}})},
        {"unknown sequences are dropped", "\x1b[99~\x1b[?1;2cq", keys({{'q', 0x10, 0}})},
    };
    for (const KeyCase& c : cases) {
        // The case name is printed on failure, as the raw bytes are hard to read.
        EXPECT_EQ(decode(c.bytes), c.expected) << c.name;
    }
}

TEST(KeyDecoder, DecodesX10AndSgrMouseReports) {
    using Kind = MouseReport::Kind;
    // An empty button stands for a move, or for an X10 release that does not name its button.
    auto report = [](Kind kind, std::optional<MouseButton> button, int column, int row) {
        return TerminalInput{MouseReport{kind, button, column, row}};
    };
    // X10: button + 32, then column and row + 33 (0-based).
    auto x10 = [](int button, int column, int row) {
        // x10(0, 10, 4) sends the bytes 32, 43 and 37 after the M, which must come back as column
        // 10, row 4.
        return std::string("\x1b[M") + static_cast<char>(button + 32) +
               static_cast<char>(column + 33) + static_cast<char>(row + 33);
    };
    // Code 34 is 32 + 2, a drag with the right button, and 35 is 32 + 3, a move with none; both
    // are expected as moves without a button. In the last case an empty list shows that the
    // dropped reports leave no stray keys.
    const KeyCase cases[] = {
        {"X10 left press and release",
         x10(0, 10, 4) + x10(3, 11, 5),
         {report(Kind::Press, MouseButton::Left, 10, 4), report(Kind::Release, {}, 11, 5)}},
        {"X10 right press and a move",
         x10(2, 0, 0) + x10(32 + 3, 79, 24),
         {report(Kind::Press, MouseButton::Right, 0, 0), report(Kind::Move, {}, 79, 24)}},
        {"SGR left press and release, 1-based",
         "\x1b[<0;41;13M\x1b[<0;41;13m",
         {report(Kind::Press, MouseButton::Left, 40, 12),
          report(Kind::Release, MouseButton::Left, 40, 12)}},
        {"SGR right press, a drag and a plain move",
         "\x1b[<2;1;1M\x1b[<34;2;1M\x1b[<35;120;50M",
         {report(Kind::Press, MouseButton::Right, 0, 0), report(Kind::Move, {}, 1, 0),
          report(Kind::Move, {}, 119, 49)}},
        {"the middle button and the wheel are dropped",
         "\x1b[<1;5;5M\x1b[<64;5;5M" + x10(1, 3, 3),
         {}},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.expected) << c.name;
    }
}

// A read may end anywhere in a sequence; only the escape delay makes an Esc a key.
TEST(KeyDecoder, WaitsForTheRestOfASplitSequence) {
    // One sample for each kind of wait: CSI with a modifier, an SGR mouse report, SS3 and a
    // two-byte UTF-8 character.
    const std::string sequences[] = {"\x1b[1;5D", "\x1b[<0;41;13M", "\x1bOP", "\xc3\xa9"};
    for (const std::string& bytes : sequences) {
        // Both pieces are non-empty, so the six bytes of Ctrl-Left are cut in five ways, the first
        // leaving a lone Esc.
        for (std::size_t split = 1; split < bytes.size(); ++split) {
            KeyDecoder decoder;
            std::vector<TerminalInput> out;
            decoder.feed(bytes.substr(0, split), out);
            // No timeout has been signalled, so even a lone Esc must not come out as a key yet.
            EXPECT_TRUE(out.empty()) << split;
            EXPECT_TRUE(decoder.pending());
            decoder.feed(bytes.substr(split), out);
            EXPECT_FALSE(decoder.pending());
            EXPECT_EQ(out, decode(bytes)) << "split after " << split;
            // The comparison above would also hold if both results were empty; this makes sure
            // that something was decoded.
            EXPECT_EQ(out.size(), 1u);
        }
    }
    KeyDecoder decoder;
    std::vector<TerminalInput> out;
    decoder.feed("\x1b", out);
    EXPECT_TRUE(out.empty());
    decoder.timeout(out);
    EXPECT_EQ(out, keys({{27, 0x01, 0}}));
    // The start of a sequence left alone is Alt with its character.
    EXPECT_EQ(decode("\x1b["), keys({{0, 0x1A, Alt}}));
}

}  // namespace
}  // namespace platform
