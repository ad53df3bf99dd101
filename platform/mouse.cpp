/*
 * Keeps the state of a mouse between two sides: the host calls feed in moves and buttons, and the
 * driver calls read them, set limits and clear counts. Moves and new limits end in clampPosition,
 * so the pointer stays in range. Without a driver, reset and takePresses return 0 and position
 * leaves its arguments alone.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

namespace platform {

void MouseDriver::setTextMode(bool text) {
    textMode_ = text;
    xMin_ = 0;
    xMax_ = 639;
    yMin_ = 0;
    yMax_ = screenHeight() - 1;
    clampPosition();
}

// Centres by the current mode's height. Held buttons stay held.
int MouseDriver::reset() {
    if (!installed_) return 0;
    cursorLevel_ = -1;
    xMin_ = 0;
    xMax_ = 639;
    yMin_ = 0;
    yMax_ = screenHeight() - 1;
    x_ = 320;
    y_ = screenHeight() / 2;
    presses_ = {};
    return 2;
}

void MouseDriver::show() {
    // Stops at 0: two hides need two shows, but extra shows are not saved up.
    if (cursorLevel_ < 0) ++cursorLevel_;
}

void MouseDriver::hide() {
    --cursorLevel_;
}

void MouseDriver::position(int& x, int& y) const {
    if (!installed_) return;
    x = textMode_ ? x_ & ~7 : x_;
    y = textMode_ ? y_ & ~7 : y_;
}

void MouseDriver::setPosition(int x, int y) {
    if (!installed_) return;
    x_ = x;
    y_ = y;
    clampPosition();
}

void MouseDriver::limitX(int low, int high) {
    if (!installed_) return;
    // std::clamp requires low <= high.
    if (low > high) std::swap(low, high);
    xMin_ = low;
    xMax_ = high;
    clampPosition();
}

void MouseDriver::limitY(int low, int high) {
    if (!installed_) return;
    if (low > high) std::swap(low, high);
    yMin_ = low;
    yMax_ = high;
    clampPosition();
}

int MouseDriver::takePresses(MouseButton button) {
    if (!installed_) return 0;
    return std::exchange(presses_[index(button)], 0);
}

void MouseDriver::hostMove(int x, int y) {
    x_ = x;
    y_ = y;
    clampPosition();
}

void MouseDriver::hostPress(MouseButton button) {
    // Only a change from up to down counts.
    if (!down_[index(button)]) ++presses_[index(button)];
    down_[index(button)] = true;
}

void MouseDriver::hostRelease(MouseButton button) {
    down_[index(button)] = false;
}

void MouseDriver::clampPosition() {
    x_ = std::clamp(x_, xMin_, xMax_);
    y_ = std::clamp(y_, yMin_, yMax_);
}

}  // namespace platform
