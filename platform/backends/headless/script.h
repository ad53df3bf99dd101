// Scripted input: one event a line. key NAME, type TEXT, click/press/release left|right X Y,
// move X Y, wait TICKS, expect TEXT, snap FILE. Blank lines and lines starting with '#' are
// skipped.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace platform {

struct ScriptStep {
    enum class Kind { Key, Press, Release, Move, Expect, Snap, Nothing };
    Kind kind = Kind::Nothing;
    Key key;
    MouseButton button = MouseButton::Left;
    int x = 0;
    int y = 0;
    std::string text;  // expect: UTF-8; snap: the file
    // Ticks of virtual time between the step before and this one.
    std::uint32_t gapTicks = 1;
    int lineNumber = 0;
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `type` becomes one key step a character and `click` a press and a release; `wait` sets the
// gap before the next step (a trailing wait becomes a step that does nothing).
std::vector<ScriptStep> parseScript(std::string_view source);

}  // namespace platform
