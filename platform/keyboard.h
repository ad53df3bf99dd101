// The BIOS keyboard: a buffer of keystrokes, each an ASCII code (0 for an extended key) and a
// scan code, and the shift flags.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

namespace platform {

// Bits of the BIOS shift-flags byte.
enum ShiftFlag : std::uint8_t {
    RightShift = 0x01,
    LeftShift = 0x02,
    CtrlKey = 0x04,
    AltKey = 0x08,
    InsertToggle = 0x80,
};

struct Key {
    std::uint8_t ascii = 0;
    std::uint8_t scan = 0;
    std::uint8_t shifts = 0;  // Ctrl, Shift and Alt as the key was struck

    bool extended() const { return ascii == 0; }
    bool operator==(const Key&) const = default;
};

// BIOS scan codes of the keys the programs care about.
namespace scan {
constexpr std::uint8_t Esc = 0x01, Backspace = 0x0E, Tab = 0x0F, Enter = 0x1C, Space = 0x39;
constexpr std::uint8_t F1 = 0x3B, F10 = 0x44, Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B;
constexpr std::uint8_t Right = 0x4D, End = 0x4F, Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53;
}  // namespace scan

// The key a US keyboard gives for a printable character (scan code and Shift as typed).
Key keyForCharacter(std::uint8_t ascii);
// Names of the script language: "Esc", "Enter", "F5", "Up", "PgDn", "Ctrl-B", "Space", "a", ...
std::optional<Key> keyForName(std::string_view name);

class Keyboard {
  public:
    // The BIOS buffer holds 15 keystrokes; more are dropped.
    static constexpr std::size_t Capacity = 15;

    // A keystroke from the host. Returns false when the buffer was full.
    bool push(Key key);
    bool waiting() const { return !buffer_.empty(); }
    std::optional<Key> peek() const;
    std::optional<Key> take();
    void flush() { buffer_.clear(); }
    // Ctrl, Shift and Alt of the latest keystroke, with the Insert toggle.
    std::uint8_t shiftFlags() const { return shifts_; }

  private:
    std::deque<Key> buffer_;
    std::uint8_t shifts_ = 0;
};

}  // namespace platform
