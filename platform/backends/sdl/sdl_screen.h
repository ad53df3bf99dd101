// The window that shows the machine's screen: the EGA's shown page, or the text page drawn in
// the 8x14 font, at 4:3 with nearest-neighbour scaling and black bars, and the mouse driver's
// cursor over it. SDL's software path only: the frame is scaled straight into the window surface.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/machine.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class SdlScreen {
  public:
    static constexpr int FrameWidth = 640;
    static constexpr int FrameHeight = 350;

    // Null when there is no display or no window can be made (SDL's error says why).
    static std::unique_ptr<SdlScreen> open(const char* title, int width, int height);
    ~SdlScreen();
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    // Draws the machine's screen when it or the cursor changed since the last show, or the
    // window asked for it. Returns whether it drew. Only reads the machine.
    bool show(Machine& machine);
    // The window was resized or uncovered: everything is drawn again.
    void redrawAll() { full_ = true; }

    // A window point as a pixel of a mode's mouse screen (640 wide, HEIGHT high), clamped to it.
    void toScreen(int windowX, int windowY, int height, int& x, int& y) const;
    // The display connection's descriptor, readable when events come; -1 when the driver has
    // none to give.
    int eventDescriptor() const { return eventDescriptor_; }

  private:
    // What the last show drew, to tell whether there is anything new.
    struct Look {
        bool ega = false;
        std::uint64_t generation = 0;
        int page = -1;
        bool cursor = false;
        int x = 0, y = 0;
        std::array<std::uint32_t, 16> palette{};
        bool operator==(const Look&) const = default;
    };

    // Frame pixels, inclusive.
    struct Span {
        int left, top, right, bottom;
    };

    explicit SdlScreen(SDL_Window* window) : window_(window) {}
    static Look lookOf(Machine& machine);
    void compose(const Machine& machine, const Look& look);
    bool fitSurface();
    void scale(const Span& span);

    SDL_Window* window_;
    int eventDescriptor_ = -1;
    SDL_Surface* surface_ = nullptr;  // the window's; SDL owns it
    SDL_Surface* bounce_ = nullptr;   // for a window surface that is not 32 bits a pixel
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    // Where the 4:3 picture sits in the window surface.
    int left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    // How many picture columns each frame column fills.
    std::array<std::uint16_t, FrameWidth> columnRun_{};

    // 640x350 colour indices: the 16 of the screen, then the cursor's white and black.
    std::vector<std::uint8_t> frame_, shownFrame_;
    std::array<std::uint32_t, 18> rgb_{};
    std::array<std::uint32_t, 18> mapped_{};  // rgb_ in the surface's pixel format
    Look shown_;
    bool full_ = true;
    bool drawn_ = false;
};

}  // namespace platform
