/*
 * Turns a terminal's byte stream into BIOS keys and mouse reports. KeyDecoder appends incoming
 * bytes to held_, and decodeOne takes one key, report or discarded sequence at a time off its
 * front, handing the meaning to the small table functions above it. An incomplete sequence stays
 * in held_ until more bytes are fed or the caller reports a timeout, which settles it with what is
 * there. Both encodings of a mouse report end in mouseReport, and letterKey serves both escape
 * forms of the cursor and function keys.
 */
#include "platform/backends/terminal/terminal_keys.h"

#include <charconv>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr char Esc = '\x1b';

// Character 0 tells a BIOS program to look at the scan code instead.
Key extended(std::uint8_t scanCode, std::uint8_t shifts) {
    return Key{0, scanCode, shifts};
}

// Control bytes and printable ASCII, as the keys that type them.
std::optional<Key> plainKey(std::uint8_t b) {
    // These cases must come before the Ctrl-letter range below, which would otherwise turn 8, 9
    // and 13 into Ctrl-H, Ctrl-I and Ctrl-M.
    switch (b) {
        case 8:
        case 127:
            return Key{8, scan::Backspace, 0};
        case 9:
            return Key{9, scan::Tab, 0};
        case 13:
            return Key{13, scan::Enter, 0};
        // 28 to 31 lie past the 26 letters, so their scan codes are given by hand.
        case 28:
            return Key{28, 0x2B, CtrlKey};
        case 29:
            return Key{29, 0x1B, CtrlKey};
        case 30:
            return Key{30, 0x07, CtrlKey};
        case 31:
            return Key{31, 0x0C, CtrlKey};
        default:
            break;
    }
    if (b >= 1 && b <= 26) {
        // The character stays the control code and only the scan code comes from the letter: byte
        // 3 looks up 'c' and gives {3, 0x2E, Ctrl}.
        return Key{b, keyForCharacter(static_cast<std::uint8_t>('a' + b - 1)).scan, CtrlKey};
    }
    if (b >= 32 && b < 127) return keyForCharacter(b);
    return std::nullopt;
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
std::uint8_t shiftsOfModifier(int modifier) {
    // A missing or zero parameter means no modifier; 5 gives bits 4, which is Ctrl.
    int bits = modifier > 0 ? modifier - 1 : 0;
    std::uint8_t shifts = 0;
    if ((bits & 1) != 0) shifts |= LeftShift;
    if ((bits & 2) != 0) shifts |= AltKey;
    if ((bits & 4) != 0) shifts |= CtrlKey;
    return shifts;
}

// The cursor keys have codes of their own with Ctrl, and with Alt on the enhanced keyboard.
Key cursorKey(std::uint8_t base, std::uint8_t shifts) {
    struct CtrlForm {
        std::uint8_t base, ctrl;
    };
    constexpr CtrlForm ctrlForms[] = {
        {scan::Left, 0x73}, {scan::Right, 0x74}, {scan::End, 0x75}, {scan::PgDn, 0x76},
        {scan::Home, 0x77}, {scan::PgUp, 0x84},  {scan::Up, 0x8D},  {scan::Down, 0x91},
        {scan::Ins, 0x92},  {scan::Del, 0x93},
    };
    // Alt is tested before Ctrl, so with both held the Alt code wins: Up, 0x48, becomes 0x98.
    // Shift alone keeps the plain code.
    if ((shifts & AltKey) != 0) return extended(static_cast<std::uint8_t>(base + 0x50), shifts);
    if ((shifts & CtrlKey) != 0) {
        for (const CtrlForm& form : ctrlForms) {
            if (form.base == base) return extended(form.ctrl, shifts);
        }
    }
    return extended(base, shifts);
}

// F1..F12: with Alt, Ctrl or Shift each key has a row of codes of its own.
Key functionKey(int n, std::uint8_t shifts) {
    int low = (shifts & AltKey) != 0      ? 0x68
              : (shifts & CtrlKey) != 0   ? 0x5E
              : (shifts & LeftShift) != 0 ? 0x54
                                          : scan::F1;
    int high = (shifts & AltKey) != 0      ? 0x8B
               : (shifts & CtrlKey) != 0   ? 0x89
               : (shifts & LeftShift) != 0 ? 0x87
                                           : 0x85;
    // F11 and F12 do not follow on from F10, hence the second row: Ctrl-F5 is 0x5E + 5 - 1 = 0x62,
    // plain F12 is 0x85 + 12 - 11 = 0x86.
    int code = n <= 10 ? low + n - 1 : high + n - 11;
    return extended(static_cast<std::uint8_t>(code), shifts);
}

std::optional<Key> letterKey(char final, std::uint8_t shifts) {
    switch (final) {
        case 'A':
            return cursorKey(scan::Up, shifts);
        case 'B':
            return cursorKey(scan::Down, shifts);
        case 'C':
            return cursorKey(scan::Right, shifts);
        case 'D':
            return cursorKey(scan::Left, shifts);
        case 'H':
            return cursorKey(scan::Home, shifts);
        case 'F':
            return cursorKey(scan::End, shifts);
        case 'P':
            return functionKey(1, shifts);
        case 'Q':
            return functionKey(2, shifts);
        case 'R':
            return functionKey(3, shifts);
        case 'S':
            return functionKey(4, shifts);
        default:
            return std::nullopt;
    }
}

std::optional<Key> tildeKey(int number, std::uint8_t shifts) {
    switch (number) {
        case 1:
        case 7:
            return cursorKey(scan::Home, shifts);
        case 2:
            return cursorKey(scan::Ins, shifts);
        case 3:
            return cursorKey(scan::Del, shifts);
        case 4:
        case 8:
            return cursorKey(scan::End, shifts);
        case 5:
            return cursorKey(scan::PgUp, shifts);
        case 6:
            return cursorKey(scan::PgDn, shifts);
        default:
            break;
    }
    // The numbering skips 16 and 22, so the offset grows by one at each gap: 15 is F5, 17 is F6,
    // 21 is F10 and 23 is F11.
    if (number >= 11 && number <= 15) return functionKey(number - 10, shifts);
    if (number >= 17 && number <= 21) return functionKey(number - 11, shifts);
    if (number == 23 || number == 24) return functionKey(number - 12, shifts);
    return std::nullopt;
}

// Splits at semicolons, with 0 for a field that is empty or does not start with a number. The
// result has at least one element, even for empty input, and decodeOne relies on that when it
// reads fields[0].
std::vector<int> numbers(std::string_view params) {
    std::vector<int> out;
    while (true) {
        std::size_t semicolon = params.find(';');
        std::string_view field = params.substr(0, semicolon);
        int value = 0;
        std::from_chars(field.data(), field.data() + field.size(), value);
        out.push_back(value);
        if (semicolon == std::string_view::npos) return out;
        params.remove_prefix(semicolon + 1);
    }
}

// The button byte of both encodings: 0 left, 1 middle, 2 right, 3 released; +32 a move,
// +64 the wheel. Only the left and right buttons and moves reach the program.
std::optional<MouseReport> mouseReport(int code, bool released, int column, int row) {
    // Negative positions come from reports whose coordinates lie below the encoding's first cell,
    // such as an SGR column of 0.
    if ((code & 64) != 0 || column < 0 || row < 0) return std::nullopt;
    MouseReport report;
    report.column = column;
    report.row = row;
    int button = code & 3;
    // Moves are settled before the button is looked at, so a drag is reported without its button,
    // and one with the middle button still counts as a move.
    if ((code & 32) != 0) {
        report.kind = MouseReport::Kind::Move;
        return report;
    }
    if (button == 1) return std::nullopt;
    // SGR marks a release by its final letter and keeps the button number; X10 sends button 3,
    // which leaves report.button empty.
    report.kind = released || button == 3 ? MouseReport::Kind::Release : MouseReport::Kind::Press;
    if (button == 0) report.button = MouseButton::Left;
    if (button == 2) report.button = MouseButton::Right;
    return report;
}

// The UTF-8 sequence's length from its first byte, 0 for a byte that starts none.
std::size_t utf8Length(std::uint8_t lead) {
    // 0xC0, 0xC1 and bytes above 0xF4 never occur in valid UTF-8, and 0x80 to 0xBF only continue a
    // sequence.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

template <typename T>
void put(std::vector<TerminalInput>& out, const std::optional<T>& input) {
    if (input) out.emplace_back(*input);
}

}  // namespace

// Each successful decodeOne removes at least one byte, so the loop ends either with held_ empty or
// with a sequence that needs more.
void KeyDecoder::feed(std::string_view bytes, std::vector<TerminalInput>& out) {
    held_.append(bytes);
    while (!held_.empty() && decodeOne(out, false)) {
    }
}

// With final set, decodeOne never asks for more bytes, so its result can be ignored and the loop
// empties held_.
void KeyDecoder::timeout(std::vector<TerminalInput>& out) {
    while (!held_.empty())
        decodeOne(out, true);
}

bool KeyDecoder::decodeOne(std::vector<TerminalInput>& out, bool final) {
    // This view points into held_, so nothing may read it after consume has erased bytes; that is
    // why each branch calls consume last, in its return.
    std::string_view s = held_;
    auto consume = [&](std::size_t n) {
        held_.erase(0, n);
        return true;
    };
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };

    if (s[0] != Esc) {
        if (byte(0) < 0x80) {
            put(out, plainKey(byte(0)));
            return consume(1);
        }
        std::size_t length = utf8Length(byte(0));
        if (length == 0) return consume(1);
        // A cut-off character waits for its remaining bytes, and is dropped whole at the timeout.
        if (s.size() < length) return final ? consume(s.size()) : false;
        std::string codes = utf8ToCp437(s.substr(0, length));
        auto code = static_cast<std::uint8_t>(codes[0]);
        // Codes below 0x80 are dropped here, since real ASCII has taken the branch above. An
        // accented e (C3 A9) gives 130, with scan code 0.
        if (code >= 0x80) out.emplace_back(Key{code, 0, 0});
        return consume(length);
    }

    if (s.size() == 1) {
        if (!final) return false;
        out.emplace_back(Key{27, scan::Esc, 0});
        return consume(1);
    }
    // Takes both the Esc and the character, even if the character is no key. Shift from the
    // character is kept: Esc Q gives Shift and Alt together.
    auto withAlt = [&](std::uint8_t b) {
        if (auto key = plainKey(b)) out.emplace_back(extended(key->scan, key->shifts | AltKey));
        return consume(2);
    };
    if (s[1] == 'O') {
        // Esc O may be Alt-O or the start of an SS3 sequence; only the timeout can tell them
        // apart.
        if (s.size() < 3) return final ? withAlt('O') : false;
        put(out, letterKey(s[2], 0));
        return consume(3);
    }
    if (s[1] != '[') {
        // Esc Esc, or Esc before a character that is no key with Alt: Esc on its own.
        if (s[1] == Esc || byte(1) >= 0x80) {
            out.emplace_back(Key{27, scan::Esc, 0});
            return consume(1);
        }
        return withAlt(byte(1));
    }

    if (s.size() < 3) return final ? withAlt('[') : false;
    // X10 reports carry three raw bytes after the M, which may have any value, so they must be
    // taken by count before the scan below looks for a final byte.
    if (s[2] == 'M') {
        if (s.size() < 6) return final ? consume(s.size()) : false;
        put(out, mouseReport(byte(3) - 32, false, byte(4) - 33, byte(5) - 33));
        return consume(6);
    }
    std::size_t end = 2;
    // Parameter and intermediate bytes run up to the final byte: in Esc [ 1 ; 5 D the scan stops
    // at D, leaving "1;5" as params.
    while (end < s.size() && byte(end) >= 0x20 && byte(end) <= 0x3F)
        ++end;
    if (end == s.size()) return final ? consume(s.size()) : false;
    char last = s[end];
    // The offending byte itself stays in held_, so an Esc that interrupts a sequence starts a new
    // one.
    if (byte(end) < 0x40 || byte(end) > 0x7E) return consume(end);  // broken off: drop it
    std::string_view params = s.substr(2, end - 2);
    if (!params.empty() && params[0] == '<') {
        std::vector<int> fields = numbers(params.substr(1));
        if ((last == 'M' || last == 'm') && fields.size() == 3) {
            // SGR positions count from 1: "<0;41;13M" is a left press at column 40, row 12.
            put(out, mouseReport(fields[0], last == 'm', fields[1] - 1, fields[2] - 1));
        }
        return consume(end + 1);
    }
    std::vector<int> fields = numbers(params);
    // The modifier is the second parameter, so "1;5D" is Ctrl-Left and a sequence with a single
    // number has none.
    std::uint8_t shifts = fields.size() > 1 ? shiftsOfModifier(fields[1]) : 0;
    if (last == '~') {
        put(out, tildeKey(fields[0], shifts));
    } else if (last == 'Z') {
        out.emplace_back(extended(scan::Tab, LeftShift));
    } else {
        put(out, letterKey(last, shifts));
    }
    // Sequences that matched no key are consumed as well, so their bytes do not turn up as typed
    // characters.
    return consume(end + 1);
}

}  // namespace platform
