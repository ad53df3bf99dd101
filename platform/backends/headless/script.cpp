/*
 * Turns script text into a flat list of timed steps, reading one line at a time. Each line is
 * split into a verb and the rest, and the verb decides how the rest is read. Steps go through one
 * helper that stamps the line number and uses up the gap collected from earlier waits. The first
 * bad line ends the parse with a ScriptError that names it.
 */
#include "platform/backends/headless/script.h"

#include <charconv>

#include "platform/cp437.h"

namespace platform {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// The first word, and the rest after one blank (the rest keeps its own blanks).
std::pair<std::string_view, std::string_view> splitWord(std::string_view s) {
    auto blank = s.find(' ');
    if (blank == std::string_view::npos) return {s, {}};
    return {s.substr(0, blank), s.substr(blank + 1)};
}

[[noreturn]] void fail(int line, const std::string& what) {
    throw ScriptError("script line " + std::to_string(line) + ": " + what);
}

long number(std::string_view word, int line, const char* what) {
    long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" stops at the x and is refused. A minus sign is
    // accepted here, so a caller that can't take negative values checks for them itself.
    if (ec != std::errc() || end != word.data() + word.size() || word.empty()) {
        fail(line, std::string("expected ") + what + ", got \"" + std::string(word) + "\"");
    }
    return value;
}

MouseButton button(std::string_view word, int line) {
    if (word == "left") return MouseButton::Left;
    if (word == "right") return MouseButton::Right;
    fail(line, "expected left or right, got \"" + std::string(word) + "\"");
}

}  // namespace

std::vector<ScriptStep> parseScript(std::string_view source) {
    std::vector<ScriptStep> steps;
    std::uint32_t pendingGap = 0;
    bool waited = false;
    int lineNumber = 0;
    auto add = [&](ScriptStep step) {
        // The flag, not the gap's value, tells whether a wait was given, so "wait 0" really gives
        // 0 ticks and not the default of 1.
        step.gapTicks = waited ? pendingGap : 1;
        step.lineNumber = lineNumber;
        waited = false;
        pendingGap = 0;
        steps.push_back(std::move(step));
    };
    while (!source.empty()) {
        auto end = source.find('\n');
        // With no newline left, end is npos and substr takes all that remains, so the last line
        // needs no line end.
        std::string_view raw = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
        ++lineNumber;
        // Only the line end is trimmed from `type` and `expect` text; blanks inside count.
        while (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        // Only the first blank is taken as the separator: "expect  You won $" keeps one blank
        // before "You".
        auto [verb, rest] = splitWord(line);
        ScriptStep step;
        if (verb == "key") {
            auto name = trimmed(rest);
            std::string cp = utf8ToCp437(name);
            // A name that is one character in code page 437 is looked up by that byte, as an
            // accented letter is two bytes in UTF-8. Longer names such as Esc are looked up as
            // written.
            auto key = cp.size() == 1 ? keyForName(cp) : keyForName(name);
            if (!key) fail(lineNumber, "unknown key \"" + std::string(name) + "\"");
            step.kind = ScriptStep::Kind::Key;
            step.key = *key;
            add(step);
        } else if (verb == "type") {
            std::string text = utf8ToCp437(rest);
            if (text.empty()) fail(lineNumber, "type needs text");
            for (char c : text) {
                step.kind = ScriptStep::Kind::Key;
                step.key = keyForCharacter(static_cast<std::uint8_t>(c));
                // add takes a copy, so step can be reused. After "wait 20", "type ab" gives a gap
                // of 20 for a and 1 for b.
                add(step);
            }
        } else if (verb == "click" || verb == "press" || verb == "release" || verb == "move") {
            std::vector<std::string_view> words;
            std::string_view r = trimmed(rest);
            while (!r.empty()) {
                auto [w, more] = splitWord(r);
                if (!w.empty()) words.push_back(w);
                r = trimmed(more);
            }
            bool isMove = verb == "move";
            if (words.size() != (isMove ? 2u : 3u)) {
                fail(lineNumber,
                     std::string(verb) + (isMove ? " needs X Y" : " needs left|right X Y"));
            }
            // Index of X: 0 for move, or 1 once the button word has been read.
            std::size_t at = 0;
            if (!isMove) step.button = button(words[at++], lineNumber);
            step.x = static_cast<int>(number(words[at], lineNumber, "X"));
            step.y = static_cast<int>(number(words[at + 1], lineNumber, "Y"));
            if (isMove) {
                step.kind = ScriptStep::Kind::Move;
                add(step);
            } else if (verb == "release") {
                step.kind = ScriptStep::Kind::Release;
                add(step);
            } else {
                step.kind = ScriptStep::Kind::Press;
                add(step);
                if (verb == "click") {
                    // The same step again, so the release has the button and position of the press
                    // and comes one tick later.
                    step.kind = ScriptStep::Kind::Release;
                    add(step);
                }
            }
        } else if (verb == "wait") {
            long ticks = number(trimmed(rest), lineNumber, "a number of ticks");
            if (ticks < 0) fail(lineNumber, "wait needs a number of ticks of 0 or more");
            // Waits in a row add up: 30 and 6 put 36 ticks before the next step.
            pendingGap += static_cast<std::uint32_t>(ticks);
            waited = true;
        } else if (verb == "expect") {
            if (rest.empty()) fail(lineNumber, "expect needs text");
            step.kind = ScriptStep::Kind::Expect;
            step.text = std::string(rest);
            add(step);
        } else if (verb == "snap") {
            auto file = trimmed(rest);
            if (file.empty()) fail(lineNumber, "snap needs a file");
            step.kind = ScriptStep::Kind::Snap;
            step.text = std::string(file);
            add(step);
        } else {
            fail(lineNumber, "unknown command \"" + std::string(verb) + "\"");
        }
    }
    if (waited) add(ScriptStep{});
    return steps;
}

}  // namespace platform
