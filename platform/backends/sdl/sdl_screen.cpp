/*
 * Draws the machine's current picture, graphics or text, as a frame of colour indices and scales
 * it into the SDL window's surface. A call to show first takes a snapshot of what is visible and
 * stops there if nothing differs from the last one; otherwise it fits the picture to the surface,
 * composes the frame, finds the rectangle that changed and passes that to scale, which also
 * updates the window. Two frames are kept, the one being composed and the one last drawn, and they
 * change places after each draw. The same centre-of-pixel mapping serves drawing and mouse
 * positions, so a click lands on the pixel seen under it.
 */
#include "platform/backends/sdl/sdl_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/ega_screen.h"
#include "platform/text_render.h"

namespace platform {
namespace {

// Indices just past the sixteen screen colours, so the arrow keeps its colours whatever the
// palette holds; show fills in both entries.
constexpr std::uint8_t CursorWhite = 16;
constexpr std::uint8_t CursorBlack = 17;

// The mouse driver's arrow in the graphics modes; its hot spot is the top left corner.
// clang-format off
constexpr std::array<std::string_view, 16> Arrow = {
    "B..........",
    "BB.........",
    "BWB........",
    "BWWB.......",
    "BWWWB......",
    "BWWWWB.....",
    "BWWWWWB....",
    "BWWWWWWB...",
    "BWWWWWWWB..",
    "BWWWWWWWWB.",
    "BWWWWWBBBBB",
    "BWWBWWB....",
    "BWB.BWWB...",
    "BB..BWWB...",
    "B....BWWB..",
    "......BB...",
};
// clang-format on

// Nearest neighbour by pixel centres: the source pixel under the middle of picture pixel AT.
int sourceOf(int at, int sourceSize, int size) {
    // With 350 rows scaled to 960, picture row 2 gives 5 * 350 / 1920 = 0 and row 3 gives 7 * 350
    // / 1920 = 1, so frame row 0 fills three picture rows.
    return (2 * at + 1) * sourceSize / (2 * size);
}

// The first picture pixel whose source is SOURCE or beyond.
int firstShowing(int source, int sourceSize, int size) {
    // This is sourceOf solved for the picture pixel and rounded up. Source row 1 of 350 at height
    // 960 gives 1570, then 2269 / 700 = 3, the row where sourceOf first returns 1. For a source
    // equal to sourceSize it returns size, so it also works as an exclusive end.
    int n = 2 * source * size - sourceSize;
    return n <= 0 ? 0 : (n + 2 * sourceSize - 1) / (2 * sourceSize);
}

}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::open(const char* title, int width, int height) {
    // Otherwise SDL may put the window surface on an OpenGL texture, which without a GPU is a
    // software rasteriser with threads of its own: slower and far bigger than a plain blit.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // When no real display answers, SDL falls back on drivers whose windows nobody sees.
    const char* name = SDL_GetCurrentVideoDriver();
    std::string_view driver = name != nullptr ? name : "";
    // A driver named in the environment was chosen on purpose and is kept, even one that shows
    // nothing.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr &&
        (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Set after the shutdown, so this is the message the caller finds in SDL_GetError.
        SDL_SetError("no X11 or Wayland display");
        return nullptr;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 64 &&
        (width > usable.w || height > usable.h - 64)) {
        // Leave room for the title bar and keep 4:3.
        height = std::min(usable.h - 64, usable.w * 3 / 4);
        width = height * 4 / 3;
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    // The driver draws its own cursor into the picture.
    SDL_ShowCursor(SDL_DISABLE);
    // From here the destructor gives back the window and the video subsystem; the earlier exits
    // must do it themselves.
    std::unique_ptr<SdlScreen> screen(new SdlScreen(window));
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version in this struct to know its layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        screen->eventDescriptor_ = ConnectionNumber(info.info.x11.display);
#endif
    screen->frame_.assign(std::size_t{FrameWidth} * FrameHeight, 0);
    screen->shownFrame_.assign(std::size_t{FrameWidth} * FrameHeight, 0);
    // Sets the picture's place early, so toScreen works before the first show. A failure here is
    // not final, because show fits the surface again before it draws.
    screen->fitSurface();
    return screen;
}

SdlScreen::~SdlScreen() {
    // Only the bounce surface is ours to free; the window surface goes with its window.
    if (bounce_ != nullptr) SDL_FreeSurface(bounce_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlScreen::Look SdlScreen::lookOf(Machine& machine) {
    Look look;
    look.ega = machine.egaMode();
    if (look.ega) {
        look.generation = machine.ega().shownGeneration();
        look.page = machine.ega().shownPage();
        look.palette = machine.ega().rgbPalette();
    } else {
        look.generation = machine.textVideo().generation();
        look.page = machine.textVideo().activePage();
        for (int i = 0; i < 16; ++i)
            look.palette[static_cast<std::size_t>(i)] = textColourRgb(i);
    }
    const MouseDriver& mouse = machine.mouse();
    look.cursor = mouse.installed() && mouse.cursorVisible();
    // The position stays 0, 0 while the cursor is hidden, so moving a hidden mouse causes no
    // redraw.
    if (look.cursor) mouse.position(look.x, look.y);
    return look;
}

void SdlScreen::compose(const Machine& machine, const Look& look) {
    if (look.ega) {
        // One byte per pixel: the page must hold at least 640 * 350 bytes in the frame's own
        // layout.
        std::memcpy(frame_.data(), machine.ega().pixels(look.page), frame_.size());
        if (!look.cursor) return;
        for (int r = 0; r < static_cast<int>(Arrow.size()); ++r) {
            int y = look.y + r;
            // Near the right and bottom edges part of the arrow lies outside the frame; without
            // these checks it would wrap into the next row or write past the end.
            if (y < 0 || y >= FrameHeight) continue;
            for (int c = 0; c < static_cast<int>(Arrow[0].size()); ++c) {
                int x = look.x + c;
                char dot = Arrow[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (x < 0 || x >= FrameWidth || dot == '.') continue;
                frame_[static_cast<std::size_t>(y * FrameWidth + x)] =
                    dot == 'W' ? CursorWhite : CursorBlack;
            }
        }
        return;
    }
    // In text modes the driver's cursor is its cell with the colours inverted.
    int cursorColumn = look.cursor ? look.x / 8 : -1;
    int cursorRow = look.cursor ? look.y / 8 : -1;
    const auto& font = font8x14();
    const std::uint8_t* cells = machine.textVideo().page(look.page);
    constexpr int Cell = EgaScreen::CellHeight;
    for (int row = 0; row < TextVideo::Rows; ++row) {
        for (int column = 0; column < TextVideo::Columns; ++column) {
            const std::uint8_t* cell = cells + (row * TextVideo::Columns + column) * 2;
            std::uint8_t attribute = cell[1];
            // Drops the top bit of both halves, then inverts the rest: 0x07 becomes 0x70, and 0x1F
            // becomes 0x60.
            if (row == cursorRow && column == cursorColumn) attribute = (attribute & 0x77) ^ 0x77;
            auto fg = static_cast<std::uint8_t>(attribute & 15);
            auto bg = static_cast<std::uint8_t>((attribute >> 4) & 7);
            const std::uint8_t* glyph = &font[std::size_t{cell[0]} * Cell];
            for (int y = 0; y < Cell; ++y) {
                std::uint8_t* out =
                    &frame_[static_cast<std::size_t>((row * Cell + y) * FrameWidth + column * 8)];
                for (int x = 0; x < 8; ++x)
                    out[x] = (glyph[y] & (0x80 >> x)) != 0 ? fg : bg;
            }
        }
    }
}

// Must run before each draw, since SDL may replace the window surface after a resize. False means
// there is nothing to draw on.
bool SdlScreen::fitSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return false;
    if (surface == surface_ && surface->w == surfaceWidth_ && surface->h == surfaceHeight_) {
        return true;
    }
    surface_ = surface;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    // The largest 4:3 picture that fits, centred.
    if (surfaceWidth_ * 3 > surfaceHeight_ * 4) {
        height_ = std::max(1, surfaceHeight_);
        width_ = std::max(1, height_ * 4 / 3);
    } else {
        width_ = std::max(1, surfaceWidth_);
        height_ = std::max(1, width_ * 3 / 4);
    }
    left_ = (surfaceWidth_ - width_) / 2;
    top_ = (surfaceHeight_ - height_) / 2;
    // The runs add up to width_. At 1280 each is 2, at 960 they go 1, 2, 1, 2, and at 320 the even
    // columns get 0 and are not drawn.
    columnRun_.fill(0);
    for (int x = 0; x < width_; ++x)
        ++columnRun_[static_cast<std::size_t>(sourceOf(x, FrameWidth, width_))];
    if (bounce_ != nullptr) SDL_FreeSurface(bounce_);
    bounce_ = nullptr;
    // scale writes 32-bit pixels, so any other depth is drawn on a picture-sized surface first and
    // converted by the blit.
    if (surface->format->BytesPerPixel != 4) {
        bounce_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_XRGB8888);
        if (bounce_ == nullptr) return false;
    }
    // A new surface has neither the old picture nor the bars, and its pixel format may differ, so
    // the colours must be mapped again too.
    full_ = true;
    return true;
}

bool SdlScreen::show(Machine& machine) {
    Look look = lookOf(machine);
    if (look == shown_ && !full_ && drawn_) return false;
    // Comes before shown_ is updated, so after a failure the next show still sees the change and
    // tries again.
    if (!fitSurface()) return false;
    compose(machine, look);
    shown_ = look;

    std::array<std::uint32_t, 18> rgb{};
    std::copy(look.palette.begin(), look.palette.end(), rgb.begin());
    rgb[CursorWhite] = 0xFFFFFF;
    rgb[CursorBlack] = 0x000000;
    // Frames hold indices, so a palette change alone would leave them equal and the comparison
    // below would miss it.
    if (rgb != rgb_) full_ = true;

    Span changed{0, 0, FrameWidth - 1, FrameHeight - 1};
    if (!full_) {
        // Only the rectangle around what changed is converted and sent to the display.
        auto row = [&](const std::vector<std::uint8_t>& frame, int y) {
            return &frame[static_cast<std::size_t>(y) * FrameWidth];
        };
        auto rowDiffers = [&](int y) {
            return std::memcmp(row(frame_, y), row(shownFrame_, y), FrameWidth) != 0;
        };
        while (changed.top < FrameHeight && !rowDiffers(changed.top))
            ++changed.top;
        // The look changed but no pixel did. The frames are equal, so they need no swap.
        if (changed.top == FrameHeight) return false;
        // Needs no lower bound: the row at changed.top is known to differ and stops it.
        while (!rowDiffers(changed.bottom))
            --changed.bottom;
        // Starts inside out, so each row can only widen the span, and only columns outside it are
        // compared. Rows differing at 100 to 120 and at 90 to 110 give 90 to 120.
        changed.left = FrameWidth - 1;
        changed.right = 0;
        for (int y = changed.top; y <= changed.bottom; ++y) {
            const std::uint8_t* now = row(frame_, y);
            const std::uint8_t* before = row(shownFrame_, y);
            int x = 0;
            while (x < changed.left && now[x] == before[x])
                ++x;
            changed.left = x;
            x = FrameWidth - 1;
            while (x > changed.right && now[x] == before[x])
                --x;
            changed.right = x;
        }
    } else {
        rgb_ = rgb;
        const SDL_PixelFormat* format = (bounce_ != nullptr ? bounce_ : surface_)->format;
        for (std::size_t i = 0; i < rgb_.size(); ++i) {
            mapped_[i] = SDL_MapRGB(format, static_cast<Uint8>(rgb_[i] >> 16),
                                    static_cast<Uint8>(rgb_[i] >> 8), static_cast<Uint8>(rgb_[i]));
        }
        // The bars go straight to the window surface, so their black is mapped in its format even
        // when the picture uses the bounce surface.
        Uint32 black = SDL_MapRGB(surface_->format, 0, 0, 0);
        const SDL_Rect bars[] = {
            {0, 0, left_, surfaceHeight_},
            {left_ + width_, 0, surfaceWidth_ - left_ - width_, surfaceHeight_},
            {left_, 0, width_, top_},
            {left_, top_ + height_, width_, surfaceHeight_ - top_ - height_},
        };
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface_, &bar, black);
        }
    }
    scale(changed);
    // Follows scale, which reads frame_. The drawn frame becomes the one to compare with, and the
    // other is overwritten by the next compose.
    std::swap(frame_, shownFrame_);
    // Cleared only now, because scale uses it to choose how much of the window to update.
    full_ = false;
    drawn_ = true;
    return true;
}

void SdlScreen::scale(const Span& span) {
    // Turns the inclusive frame span into a half-open picture range. At height 960, frame row 10
    // alone becomes rows 27 up to but not including 30.
    int top = firstShowing(span.top, FrameHeight, height_);
    int bottom = std::min(height_, firstShowing(span.bottom + 1, FrameHeight, height_));
    int left = firstShowing(span.left, FrameWidth, width_);
    int right = std::min(width_, firstShowing(span.right + 1, FrameWidth, width_));
    SDL_Surface* target = bounce_ != nullptr ? bounce_ : surface_;
    int targetLeft = bounce_ != nullptr ? 0 : left_;
    int targetTop = bounce_ != nullptr ? 0 : top_;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    auto* base = static_cast<std::uint8_t*>(target->pixels);
    const std::uint32_t* previous = nullptr;
    int previousSource = -1;
    for (int y = top; y < bottom; ++y) {
        // The pitch is in bytes and may be more than the row's pixels take, so the row is found in
        // bytes before the cast.
        auto* out = reinterpret_cast<std::uint32_t*>(
                        base + static_cast<std::ptrdiff_t>(targetTop + y) * target->pitch) +
                    targetLeft + left;
        int source = sourceOf(y, FrameHeight, height_);
        // Enlarged rows repeat, so a row with the same source is copied from the one just written
        // instead of being looked up again.
        if (source == previousSource) {
            std::memcpy(out, previous, static_cast<std::size_t>(right - left) * 4);
            continue;
        }
        const std::uint8_t* in = &frame_[static_cast<std::size_t>(source) * FrameWidth];
        if (width_ == 2 * FrameWidth) {
            // The default window, twice as wide: each frame pixel is one 64-bit store.
            for (int x = span.left; x <= span.right; ++x) {
                // Both halves hold the same colour, so byte order does not matter, and memcpy
                // allows for a target that is not aligned to 8 bytes.
                std::uint64_t colour = mapped_[in[x]];
                std::uint64_t pair = colour | colour << 32;
                std::memcpy(out + 2 * (x - span.left), &pair, sizeof pair);
            }
        } else {
            std::uint32_t* at = out;
            for (int x = span.left; x <= span.right; ++x) {
                std::uint32_t colour = mapped_[in[x]];
                // Starting at the span's first column, these runs fill exactly right - left
                // pixels, as both come from the same mapping.
                for (int n = columnRun_[static_cast<std::size_t>(x)]; n > 0; --n)
                    *at++ = colour;
            }
        }
        previous = out;
        previousSource = source;
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_Rect changed = {left_ + left, top_ + top, right - left, bottom - top};
    if (bounce_ != nullptr) {
        SDL_Rect in = {left, top, right - left, bottom - top};
        SDL_BlitSurface(bounce_, &in, surface_, &changed);
    }
    // A full draw also repainted the bars, which lie outside the changed rectangle.
    if (full_) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
}

void SdlScreen::toScreen(int windowX, int windowY, int height, int& x, int& y) const {
    // Clamped first: outside the picture the point is on its edge.
    x = sourceOf(std::clamp(windowX - left_, 0, width_ - 1), FrameWidth, width_);
    // The height is the mouse screen's, not the frame's. In a 1280x960 window, point 640, 480 with
    // height 200 gives 320, 100.
    y = sourceOf(std::clamp(windowY - top_, 0, height_ - 1), height, height_);
}

}  // namespace platform
