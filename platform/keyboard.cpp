/*
 * Translates characters and script key names into keystrokes with BIOS codes, and keeps the
 * bounded buffer they wait in. Names that stand for one character, and the letters of Ctrl names,
 * go through the character lookup, so the layout tables are the one source of their scan codes.
 * The buffer hands keys out in the order they came, while the shift flags follow the latest push.
 */
#include "platform/keyboard.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

// Scan codes of the US layout, by unshifted and shifted character.
constexpr std::string_view rowChars[] = {
    "1234567890-=",
    "qwertyuiop[]",
    "asdfghjkl;'`",
    "\\zxcvbnm,./",
};
// Each character must stand at the same index as its unshifted partner above, since both share one
// scan code.
constexpr std::string_view rowShifted[] = {
    "!@#$%^&*()_+",
    "QWERTYUIOP{}",
    "ASDFGHJKL:\"~",
    "|ZXCVBNM<>?",
};
// Scan codes run on without gaps along a row, so the code is the row's first plus the index: "d"
// is at index 2 of the third row, giving 0x1E + 2 = 0x20.
constexpr std::uint8_t rowFirstScan[] = {0x02, 0x10, 0x1E, 0x2B};

}  // namespace

Key keyForCharacter(std::uint8_t ascii) {
    // Space stands in none of the rows.
    if (ascii == ' ') return Key{' ', scan::Space, 0};
    for (int row = 0; row < 4; ++row) {
        auto plain = rowChars[row].find(static_cast<char>(ascii));
        if (plain != std::string_view::npos) {
            return Key{ascii, static_cast<std::uint8_t>(rowFirstScan[row] + plain), 0};
        }
        auto shifted = rowShifted[row].find(static_cast<char>(ascii));
        if (shifted != std::string_view::npos) {
            return Key{ascii, static_cast<std::uint8_t>(rowFirstScan[row] + shifted), LeftShift};
        }
    }
    // Characters no key gives (accented letters typed with Alt and the keypad) have scan 0.
    return Key{ascii, 0, 0};
}

// Names are matched exactly, with case; an unknown name gives nothing.
std::optional<Key> keyForName(std::string_view name) {
    struct Named {
        std::string_view name;
        Key key;
    };
    static const std::array<Named, 12> named = {{
        {"Esc", {0x1B, scan::Esc, 0}},
        {"Enter", {0x0D, scan::Enter, 0}},
        {"Backspace", {0x08, scan::Backspace, 0}},
        {"Tab", {0x09, scan::Tab, 0}},
        {"Space", {' ', scan::Space, 0}},
        {"Up", {0, scan::Up, 0}},
        {"Down", {0, scan::Down, 0}},
        {"Left", {0, scan::Left, 0}},
        {"Right", {0, scan::Right, 0}},
        {"PgUp", {0, scan::PgUp, 0}},
        {"PgDn", {0, scan::PgDn, 0}},
        {"Home", {0, scan::Home, 0}},
    }};
    for (const auto& n : named) {
        if (n.name == name) return n.key;
    }
    if (name == "End") return Key{0, scan::End, 0};
    if (name == "Ins") return Key{0, scan::Ins, 0};
    if (name == "Del") return Key{0, scan::Del, 0};
    // The length test lets "F" alone pass on to the single-character case below, where it is the
    // letter.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // F10 gives 0x3B + 10 - 1 = 0x44.
        if (n >= 1 && n <= 10) return Key{0, static_cast<std::uint8_t>(scan::F1 + n - 1), 0};
        return std::nullopt;
    }
    if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" &&
        std::isalpha(static_cast<unsigned char>(name[5]))) {
        // Lower case makes "Ctrl-B" and "Ctrl-b" the same key: code 2, with the scan code of the b
        // key.
        auto letter = static_cast<std::uint8_t>(std::tolower(static_cast<unsigned char>(name[5])));
        Key k = keyForCharacter(letter);
        return Key{static_cast<std::uint8_t>(letter - 'a' + 1), k.scan, CtrlKey};
    }
    if (name.size() == 1) return keyForCharacter(static_cast<std::uint8_t>(name[0]));
    return std::nullopt;
}

bool Keyboard::push(Key key) {
    // Replaces the four shift bits but keeps the Insert state, which outlasts single keystrokes.
    shifts_ = static_cast<std::uint8_t>((shifts_ & InsertToggle) | (key.shifts & 0x0F));
    if (key.ascii == 0 && key.scan == scan::Ins) shifts_ ^= InsertToggle;
    // The flags are already updated here, so a key dropped from a full buffer still changes them.
    if (buffer_.size() >= Capacity) return false;
    buffer_.push_back(key);
    return true;
}

std::optional<Key> Keyboard::peek() const {
    if (buffer_.empty()) return std::nullopt;
    return buffer_.front();
}

std::optional<Key> Keyboard::take() {
    if (buffer_.empty()) return std::nullopt;
    Key k = buffer_.front();
    buffer_.pop_front();
    return k;
}

}  // namespace platform
