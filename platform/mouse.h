// The mouse driver (int 33h): reset, cursor shown or hidden, position and limits, press counts
// per button since that button was last asked, and the buttons held now. In text modes it
// reports a 640x200 virtual screen in multiples of 8, as text-mode drivers do.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

enum class MouseButton { Left = 0, Right = 1 };

class MouseDriver {
  public:
    // Whether a driver is loaded at all (a player without a mouse has none).
    void setInstalled(bool installed) { installed_ = installed; }
    bool installed() const { return installed_; }
    // Set by the video mode: text modes have a 640x200 virtual screen.
    void setTextMode(bool text);
    bool textMode() const { return textMode_; }

    // Function 0: number of buttons, 0 without a driver.
    int reset();
    void show();
    void hide();
    bool cursorVisible() const { return cursorLevel_ >= 0; }
    void position(int& x, int& y) const;
    void setPosition(int x, int y);
    void limitX(int low, int high);
    void limitY(int low, int high);
    // Function 5: presses of the button since the last such call for it, which clears the count.
    int takePresses(MouseButton button);
    bool buttonDown(MouseButton button) const { return down_[index(button)]; }

    // From the host, in pixels of the current mode's screen.
    void hostMove(int x, int y);
    void hostPress(MouseButton button);
    void hostRelease(MouseButton button);

  private:
    static int index(MouseButton b) { return static_cast<int>(b); }
    int screenHeight() const { return textMode_ ? 200 : 350; }
    void clampPosition();

    bool installed_ = true;
    bool textMode_ = true;
    int cursorLevel_ = -1;
    int x_ = 320, y_ = 100;
    int xMin_ = 0, xMax_ = 639, yMin_ = 0, yMax_ = 199;
    std::array<bool, 2> down_{};
    std::array<int, 2> presses_{};
};

}  // namespace platform
