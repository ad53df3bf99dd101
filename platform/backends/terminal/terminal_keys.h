// What the terminal sends, byte by byte, as BIOS keys and mouse reports: characters (UTF-8 ones
// as their code page 437 code), control keys, xterm's CSI and SS3 key sequences with their
// modifiers, Esc followed at once by a key as that key with Alt, and X10 and SGR mouse reports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace platform {

struct MouseReport {
    enum class Kind { Press, Release, Move };
    Kind kind = Kind::Move;
    // Released without a button: X10 reports do not say which one went up.
    std::optional<MouseButton> button;
    int column = 0;  // 0-based terminal cell
    int row = 0;
    bool operator==(const MouseReport&) const = default;
};

using TerminalInput = std::variant<Key, MouseReport>;

class KeyDecoder {
  public:
    // A sequence may arrive split over reads; what it completes is appended to out.
    void feed(std::string_view bytes, std::vector<TerminalInput>& out);
    // Bytes wait for the rest of a sequence (an Esc may be a key of its own).
    bool pending() const { return !held_.empty(); }
    // Nothing came within the escape delay: a lone Esc is the Esc key, the start of a sequence
    // is Alt with its last character, anything else is dropped.
    void timeout(std::vector<TerminalInput>& out);

  private:
    // Decodes held_ from its start; returns false when it needs more bytes.
    bool decodeOne(std::vector<TerminalInput>& out, bool final);
    std::string held_;
};

}  // namespace platform
