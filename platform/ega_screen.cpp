/*
 * Emulates a two-page, sixteen-colour EGA screen in memory, with one attribute byte per pixel and,
 * beside each page, a grid of character codes that follows what print writes. Graphics and text
 * calls work on the drawing page, while the shown page, the palette and the stamps serve front
 * ends that need to know when to redraw. Operations that change pixels call touchDrawingPage
 * before the first write; the small helpers plot, run and drawGlyphs leave that to their callers.
 * Page bytes stay in 0..15 between calls, which the flood fill relies on when it borrows bit 7 as
 * a mark.
 */
#include "platform/ega_screen.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <unordered_map>

#include "platform/cp437.h"

namespace platform {
namespace {

// Indexed by attribute, each entry being a six-bit value for egaRgb. Entry 6 is 20, binary 010100:
// two thirds of red and one third of green, so 0xAA5500, a brown.
constexpr std::array<int, 16> DefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                56, 57, 58, 59, 60, 61, 62, 63};
constexpr std::uint8_t Blank = ' ';

// Up, down, left, right, then the diagonals clockwise from up-right.
constexpr std::string_view MoveLetters = "UDLREFGH";
// Both tables are indexed by a letter's position in MoveLetters, so the three must keep the same
// order. Rows grow downwards, which is why U has -1 in MoveY.
constexpr std::array<int, 8> MoveX = {0, 0, -1, 1, 1, 1, -1, -1};
constexpr std::array<int, 8> MoveY = {-1, 1, 0, 0, -1, 1, 1, -1};

// A colour value's bits are rgbRGB: the capitals give two thirds of a channel, the others one.
std::uint32_t egaRgb(int value) {
    // The two parts add up without a carry: both bits set give 0xAA + 0x55 = 0xFF, a full channel.
    auto channel = [value](int twoThirds, int oneThird) {
        return 0xAAu * ((value >> twoThirds) & 1) + 0x55u * ((value >> oneThird) & 1);
    };
    return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates towards zero, so a negative quotient with a remainder is one too
    // high. For -3 and 2, q is -1 and the remainder -1, and the result becomes -2.
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct Rect {
    int left, top, right, bottom;
};

// The inclusive rectangle between two corners, cut to the screen; null when nothing is left.
std::optional<Rect> onScreen(int x1, int y1, int x2, int y2) {
    // Corners may come in either order. A rectangle wholly off one side ends up inverted: x from
    // -10 to -5 gives left 0 and right -5, which the next test turns into null.
    Rect r{std::max(std::min(x1, x2), 0), std::max(std::min(y1, y2), 0),
           std::min(std::max(x1, x2), EgaScreen::Width - 1),
           std::min(std::max(y1, y2), EgaScreen::Height - 1)};
    if (r.left > r.right || r.top > r.bottom) return std::nullopt;
    return r;
}

// The text cells whose first and last pixels are both inside an on-screen rectangle; empty
// when last < first.
struct Cells {
    int firstColumn, lastColumn, firstRow, lastRow;
};

// The near edges round up and the far edges round down to whole cells. If W were 8, left 3 and
// right 20 would give first column (3 + 7) / 8 = 1 and last column 21 / 8 - 1 = 1. The divisions
// need coordinates that are not negative, as onScreen yields.
Cells cellsInside(int left, int top, int right, int bottom) {
    constexpr int W = EgaScreen::CellWidth;
    constexpr int H = EgaScreen::CellHeight;
    return {(left + W - 1) / W, (right + 1) / W - 1, (top + H - 1) / H, (bottom + 1) / H - 1};
}

int roundToInt(double v) {
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined.
    return static_cast<int>(std::clamp(std::round(v), -1e9, 1e9));
}

}  // namespace

namespace {

// A circle's rows by its radius: row dy of a quadrant (0..ry) from `inner` to `outer` pixels
// off the centre, and the rows of its inside as a paint from the centre finds them on an empty
// page (none when the centre is on the outline).
struct CircleShape {
    // The vertical radius in rows, which is the radius scaled by the pixel aspect and rounded. It
    // can be 0 for a small radius.
    int ry = 0;
    std::vector<std::pair<int, int>> outline;  // inner, outer by dy
    struct Row {
        // Offsets from the centre, both ends included. The rows run from top to bottom, and one dy
        // may appear more than once if the inside is split there.
        int dy, left, right;
    };
    std::vector<Row> inside;
};

// Works out the outline one quadrant row at a time, mirrors it into a scratch grid, then floods
// that grid from the centre to find the inside. The result holds offsets alone, so one shape
// serves a circle at any position.
CircleShape makeCircleShape(int radius) {
    CircleShape shape;
    const int ry = roundToInt(radius * EgaScreen::Aspect);
    shape.ry = ry;
    // Row dy of a quadrant holds the run where the curve crosses that row's band
    // [dy - 1/2, dy + 1/2]; each run reaches one column past the row above, so the outline has
    // no gap a 4-connected paint could leak through.
    auto across = [&](double band) {
        // These two cases also keep the square root's argument from going negative. Row 0 asks for
        // band -1/2 and gets the full radius.
        if (band <= 0) return radius;
        if (band >= ry) return 0;
        return roundToInt(radius * std::sqrt(1.0 - (band / ry) * (band / ry)));
    };
    for (int dy = 0; dy <= ry; ++dy) {
        int outer = across(dy - 0.5);
        // Taking radius 10 and ry 7, row 6 has outer across(5.5) = 6 and inner across(6.5) + 1 =
        // 5, while row 7 runs from 0 to across(6.5) = 4, so the two rows meet at a diagonal step.
        // The min keeps a steep row at least one pixel wide.
        int inner = dy == ry ? 0 : std::min(across(dy + 0.5) + 1, outer);
        shape.outline.emplace_back(inner, outer);
    }
    // The inside, on a grid one pixel wider than the circle all round.
    const int w = 2 * radius + 3, h = 2 * ry + 3;
    std::vector<std::uint8_t> grid(static_cast<std::size_t>(w) * h, 0);
    auto at = [&](int dx, int dy) -> std::uint8_t& {
        return grid[static_cast<std::size_t>(dy + ry + 1) * w + (dx + radius + 1)];
    };
    for (int dy = 0; dy <= ry; ++dy) {
        auto [inner, outer] = shape.outline[static_cast<std::size_t>(dy)];
        if (inner > outer) continue;
        for (int row : {dy, -dy})
            for (int dx = inner; dx <= outer; ++dx)
                at(dx, row) = at(-dx, row) = 1;
    }
    // With radius 0, for instance, the single outline pixel is the centre, so the inside stays
    // empty.
    if (at(0, 0) != 0) return shape;
    std::vector<std::pair<int, int>> stack = {{0, 0}};
    // Cells are marked when pushed, not when popped, so none goes on the stack twice.
    at(0, 0) = 2;
    while (!stack.empty()) {
        auto [dx, dy] = stack.back();
        stack.pop_back();
        // A leak to the grid's edge: no known inside.
        if (std::abs(dx) > radius || std::abs(dy) > ry) return shape;
        for (auto [nx, ny] : {std::pair{dx - 1, dy}, {dx + 1, dy}, {dx, dy - 1}, {dx, dy + 1}}) {
            if (at(nx, ny) != 0) continue;
            at(nx, ny) = 2;
            stack.emplace_back(nx, ny);
        }
    }
    for (int dy = -ry; dy <= ry; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (at(dx, dy) != 2) continue;
            int right = dx;
            while (right + 1 <= radius && at(right + 1, dy) == 2)
                ++right;
            shape.inside.push_back({dy, dx, right});
            // Continues the scan after the run just stored; the loop's increment steps onto the
            // pixel that ended it.
            dx = right;
        }
    }
    return shape;
}

// Shapes are built on first use and kept for the life of the program. References into an
// unordered_map survive later insertions, so a caller's reference stays good when another radius
// is added.
const CircleShape& circleShape(int radius) {
    static std::unordered_map<int, CircleShape> shapes;
    auto it = shapes.find(radius);
    if (it == shapes.end()) it = shapes.emplace(radius, makeCircleShape(radius)).first;
    return it->second;
}

}  // namespace

// --- ScreenImage ---

std::size_t ScreenImage::encodedSize(int width, int height) {
    // Four header bytes, then four planes per row, each padded to whole bytes. A 10 by 3 image
    // takes 4 + 3 * 4 * 2 = 28 bytes.
    return 4 + static_cast<std::size_t>(height) * 4 * ((static_cast<std::size_t>(width) + 7) / 8);
}

// Writes the size as two little-endian 16-bit numbers, then each row as plane 0 to plane 3. The
// captured text cells are not part of the format, so they do not survive encoding and decoding.
std::vector<std::uint8_t> ScreenImage::encode() const {
    std::vector<std::uint8_t> out(encodedSize(width, height), 0);
    out[0] = static_cast<std::uint8_t>(width);
    out[1] = static_cast<std::uint8_t>(width >> 8);
    out[2] = static_cast<std::uint8_t>(height);
    out[3] = static_cast<std::uint8_t>(height >> 8);
    std::size_t planeBytes = (static_cast<std::size_t>(width) + 7) / 8;
    for (int y = 0; y < height; ++y) {
        std::size_t row = 4 + static_cast<std::size_t>(y) * 4 * planeBytes;
        for (int x = 0; x < width; ++x) {
            // The checked access throws if `pixels` holds fewer than width * height entries.
            int attribute = pixels.at(static_cast<std::size_t>(y) * width + x);
            for (int plane = 0; plane < 4; ++plane) {
                // Bit p of the attribute goes to plane p, and the leftmost of eight pixels takes
                // the top bit. Bits above the fourth are dropped.
                if ((attribute >> plane) & 1)
                    out[row + plane * planeBytes + x / 8] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return out;
}

namespace {

// Byte b spread over eight bytes, its leftmost bit in the lowest byte, each as 0 or 1.
const std::array<std::uint64_t, 256>& bitSpread() {
    // Built once, on the first call. Byte 0xA0 has its first and third bits from the left set, so
    // its entry is 0x10001: a 1 in bytes 0 and 2.
    static const std::array<std::uint64_t, 256> table = [] {
        std::array<std::uint64_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            for (int bit = 0; bit < 8; ++bit)
                if (b & (0x80 >> bit))
                    t[static_cast<std::size_t>(b)] |= std::uint64_t{1} << (8 * bit);
        return t;
    }();
    return table;
}

// Eight pixels left to right, the first in the lowest byte.
std::uint64_t loadEight(const std::uint8_t* from) {
    // memcpy permits any alignment. Eight bytes must be readable from `from`, so callers check
    // that a full group remains. Fixing the first pixel to the lowest byte lets the bit tricks
    // elsewhere ignore the machine's byte order.
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t eight;
        std::memcpy(&eight, from, 8);
        return eight;
    } else {
        std::uint64_t eight = 0;
        for (int k = 0; k < 8; ++k)
            eight |= std::uint64_t{from[k]} << (8 * k);
        return eight;
    }
}

// Eight pixels, the first in the lowest byte, stored left to right.
void storeEight(std::uint8_t* to, std::uint64_t eight) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(to, &eight, 8);
    } else {
        for (int k = 0; k < 8; ++k)
            to[k] = static_cast<std::uint8_t>(eight >> (8 * k));
    }
}

// An image's row onto a page's: the two never overlap, so the compiler may take many pixels at
// a time.
void copyAttributes(std::uint8_t* __restrict to, const std::uint8_t* __restrict from, int count) {
    // The mask keeps stray high bits in an image's pixels off the page, where bit 7 would look
    // like paintFrom's mark.
    for (int k = 0; k < count; ++k)
        to[k] = from[k] & 15;
}

}  // namespace

std::optional<ScreenImage> ScreenImage::decode(std::span<const std::uint8_t> bytes) {
    // A buffer shorter than the header, or below than the size the header calls for, gives null;
    // surplus bytes at the end are ignored.
    if (bytes.size() < 4) return std::nullopt;
    ScreenImage image;
    image.width = bytes[0] | bytes[1] << 8;
    image.height = bytes[2] | bytes[3] << 8;
    if (bytes.size() < encodedSize(image.width, image.height)) return std::nullopt;
    std::size_t planeBytes = (static_cast<std::size_t>(image.width) + 7) / 8;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    const auto& spread = bitSpread();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = bytes.data() + 4 + static_cast<std::size_t>(y) * 4 * planeBytes;
        std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (std::size_t i = 0; i < planeBytes; ++i) {
            // Eight pixels at once: plane p's bit of each pixel lands in bit p of its byte.
            std::uint64_t eight = spread[row[i]] | spread[row[planeBytes + i]] << 1 |
                                  spread[row[2 * planeBytes + i]] << 2 |
                                  spread[row[3 * planeBytes + i]] << 3;
            // The last byte of a row may be part padding. At width 10, byte 1 holds just 10 - 8 =
            // 2 pixels, and storing all eight would run into the next row or past the buffer.
            std::size_t count =
                std::min<std::size_t>(8, static_cast<std::size_t>(image.width) - 8 * i);
            if (count == 8) {
                storeEight(out + 8 * i, eight);
                continue;
            }
            for (std::size_t k = 0; k < count; ++k)
                out[8 * i + k] = static_cast<std::uint8_t>(eight >> (8 * k)) & 15;
        }
    }
    return image;
}

// --- modes, pages, palette ---

EgaScreen::EgaScreen() {
    // The pages get their size here, before setMode, which merely refills what is already
    // allocated.
    for (auto& page : pages_)
        page.assign(Width * Height, 0);
    setMode();
}

// Returns to the starting state: both pages and text grids blank, default palette, page 0 both
// drawn on and shown, the graphics point in the middle and the text cursor at the top left. The
// drawing angle goes back to 0, though it otherwise lasts from one draw call to the next.
void EgaScreen::setMode() {
    shownWillChange();
    lastCircle_.reset();
    for (int p = 0; p < Pages; ++p) {
        std::fill(pages_[p].begin(), pages_[p].end(), 0);
        text_[p].fill(Blank);
        // Page and view stamps come from one rising counter, so the two kinds can be compared with
        // each other in shownGeneration.
        pageStamp_[p] = ++stamp_;
    }
    palette_ = DefaultPalette;
    colour_ = 15;
    drawing_ = 0;
    shown_ = 0;
    viewStamp_ = ++stamp_;
    pointX_ = Width / 2;
    pointY_ = Height / 2;
    angle_ = 0;
    cursorRow_ = 1;
    cursorColumn_ = 1;
    wrapPending_ = false;
}

void EgaScreen::setPages(int drawing, int shown) {
    // The remembered circle carries no page number, so it must not outlive a change of drawing
    // page.
    lastCircle_.reset();
    // A page number other than 0 or 1 leaves the current choice as it is, so a caller can change
    // one page and not the other.
    if (drawing == 0 || drawing == 1) drawing_ = drawing;
    if ((shown == 0 || shown == 1) && shown != shown_) {
        shownWillChange();
        shown_ = shown;
        // The newly shown page may carry an older stamp than the one before it. The fresh view
        // stamp keeps the generation from going backwards.
        viewStamp_ = ++stamp_;
    }
}

void EgaScreen::setColour(int foreground) {
    colour_ = foreground & 15;
}

void EgaScreen::setBackground(int egaColour) {
    // Attribute 0 is what clear and the ground of printed text write, so changing its colour
    // recolours them without touching a pixel.
    setPalette(0, egaColour);
}

void EgaScreen::setPalette(int attribute, int egaColour) {
    if (attribute < 0 || attribute > 15) return;
    shownWillChange();
    palette_[attribute] = egaColour & 63;
    // Pixels keep their attributes and change colour through the palette, so it is the view's
    // stamp that moves, not a page's.
    viewStamp_ = ++stamp_;
}

std::array<std::uint32_t, 16> EgaScreen::rgbPalette() const {
    std::array<std::uint32_t, 16> rgb{};
    for (int i = 0; i < 16; ++i)
        rgb[i] = egaRgb(palette_[i]);
    return rgb;
}

// Wipes pixels and text and sends the text cursor home. The graphics point, the colour, the
// palette and the drawing angle stay as they were.
void EgaScreen::clear() {
    touchDrawingPage();
    std::fill(pages_[drawing_].begin(), pages_[drawing_].end(), 0);
    text_[drawing_].fill(Blank);
    cursorRow_ = 1;
    cursorColumn_ = 1;
    wrapPending_ = false;
}

// --- drawing ---

void EgaScreen::plot(int x, int y, int colour) {
    // Clipping per pixel lets pset and line pass coordinates that are off the screen.
    if (x < 0 || x >= Width || y < 0 || y >= Height) return;
    pages_[drawing_][y * Width + x] = static_cast<std::uint8_t>(colour & 15);
}

int EgaScreen::point(int x, int y) const {
    // Off the screen reads as attribute 0, the same as an empty pixel.
    if (x < 0 || x >= Width || y < 0 || y >= Height) return 0;
    return pages_[drawing_][y * Width + x];
}

void EgaScreen::pset(int x, int y, int colour) {
    touchDrawingPage();
    plot(x, y, colour);
    // The point moves even when the pixel was off the screen and nothing was plotted.
    setPoint(x, y);
}

int EgaScreen::pointX() const {
    // The point is held as a double and rounded on reading, so the fractions left by turned moves
    // add up rather than being lost at each step.
    return roundToInt(pointX_);
}

int EgaScreen::pointY() const {
    return roundToInt(pointY_);
}

void EgaScreen::setPoint(int x, int y) {
    pointX_ = x;
    pointY_ = y;
}

void EgaScreen::line(int x1, int y1, int x2, int y2, int colour) {
    touchDrawingPage();
    // Widened first, since the difference of two ints may not fit an int.
    std::int64_t dx = std::int64_t{x2} - x1;
    std::int64_t dy = std::int64_t{y2} - y1;
    bool alongX = std::llabs(dx) >= std::llabs(dy);
    std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    // Both ends are the same pixel; the step formula below would divide by zero.
    if (n == 0) {
        plot(x1, y1, colour);
        return;
    }
    // Step i of n: the major coordinate moves i, the minor one i x dMinor / n rounded, as
    // Bresenham's does. Only the steps whose major coordinate is on the screen are walked.
    std::int64_t major = alongX ? x1 : y1;
    std::int64_t minor = alongX ? y1 : x1;
    std::int64_t dMajor = alongX ? dx : dy;
    std::int64_t dMinor = alongX ? dy : dx;
    std::int64_t limit = (alongX ? Width : Height) - 1;
    std::int64_t minorLimit = (alongX ? Height : Width) - 1;
    // Skips straight to the step where the major coordinate enters the screen. From x -5 to 10,
    // the walk starts at step 5. Going left from 700 with a limit of 639, it starts at step 61.
    // dMajor cannot be 0 here, because n is its size.
    std::int64_t first =
        dMajor > 0 ? std::max<std::int64_t>(0, -major) : std::max<std::int64_t>(0, major - limit);
    std::int64_t last = dMajor > 0 ? std::min(n, limit - major) : std::min(n, major);
    std::int64_t step = dMajor > 0 ? 1 : -1;
    for (std::int64_t i = first; i <= last; ++i) {
        std::int64_t a = major + step * i;
        // This is floor(i * dMinor / n + 1/2) in whole numbers. With n = 4 and dMinor = -1, step 3
        // gives (-6 + 4) / 8, which floors to -1; plain division would give 0 and bend lines that
        // go up or left.
        std::int64_t b = minor + floorDiv(2 * i * dMinor + n, 2 * n);
        if (b < 0 || b > minorLimit) continue;
        if (alongX)
            plot(static_cast<int>(a), static_cast<int>(b), colour);
        else
            plot(static_cast<int>(b), static_cast<int>(a), colour);
    }
}

void EgaScreen::box(int x1, int y1, int x2, int y2, int colour) {
    // Corners may come in any order. Unlike fillBox, this leaves the text grid alone.
    line(x1, y1, x2, y1, colour);
    line(x1, y2, x2, y2, colour);
    line(x1, y1, x1, y2, colour);
    line(x2, y1, x2, y2, colour);
}

void EgaScreen::fillBox(int x1, int y1, int x2, int y2, int colour) {
    auto r = onScreen(x1, y1, x2, y2);
    // A box wholly off the screen returns before touchDrawingPage, so the page does not count as
    // changed.
    if (!r) return;
    touchDrawingPage();
    for (int y = r->top; y <= r->bottom; ++y) {
        auto row = pages_[drawing_].begin() + y * Width;
        std::fill(row + r->left, row + r->right + 1, static_cast<std::uint8_t>(colour & 15));
    }
    // Characters fully under the fill can no longer be seen, so their codes go too and textRows
    // agrees with the picture.
    clearCoveredCells(r->left, r->top, r->right, r->bottom);
}

void EgaScreen::circle(int x, int y, int radius, int colour) {
    // The centre becomes the current point even when a negative radius means nothing is drawn.
    setPoint(x, y);
    if (radius < 0) return;
    touchDrawingPage();
    const CircleShape& shape = circleShape(radius);
    const int ry = shape.ry;
    // Too flat to have separate upper and lower halves, the circle is drawn as its widest row.
    if (ry == 0) {
        line(x - radius, y, x + radius, y, colour);
        return;
    }
    // True when the whole bounding box is on the screen, which is what permits the unchecked
    // writes below. Otherwise each row goes through run, which clips.
    const bool whole = x - radius >= 0 && x + radius < Width && y - ry >= 0 && y + ry < Height;
    const auto ink = static_cast<std::uint8_t>(colour & 15);
    std::uint8_t* page = pages_[drawing_].data();
    for (int dy = 0; dy <= ry; ++dy) {
        auto [inner, outer] = shape.outline[static_cast<std::size_t>(dy)];
        if (inner > outer) continue;
        // At dy 0 both rows are the same and are simply drawn twice.
        for (int row : {y + dy, y - dy}) {
            if (!whole) {
                run(x + inner, x + outer, row, colour);
                run(x - outer, x - inner, row, colour);
                continue;
            }
            // The outline's runs are a few pixels each, not worth a fill call.
            std::uint8_t* centre = page + row * Width + x;
            for (int dx = inner; dx <= outer; ++dx)
                centre[dx] = centre[-dx] = ink;
        }
    }
    // Recorded once the outline is complete, and just for an unclipped circle, so
    // paintInsideCircle can index the page from the centre without checking bounds. The colour is
    // masked so that it compares with a masked border.
    if (whole) lastCircle_ = CircleDrawn{x, y, radius, colour & 15};
}

void EgaScreen::run(int x1, int x2, int y, int colour) {
    // Both ends are included. A run that misses the screen leaves x1 above x2 after clipping and
    // draws nothing.
    if (y < 0 || y >= Height) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width - 1);
    if (x1 > x2) return;
    auto row = pages_[drawing_].begin() + y * Width;
    std::fill(row + x1, row + x2 + 1, static_cast<std::uint8_t>(colour & 15));
}

void EgaScreen::paint(int x, int y, int paintColour, int borderColour) {
    paintFrom(x, y, paintColour, borderColour);
}

namespace {

constexpr int MaskRows = 64;
using RowMasks = std::array<std::uint64_t, MaskRows>;

// The seed's part of a circle's inside that holds border pixels, each row a bit mask with the
// pixel a radius left of the centre in bit 0. Null when the circle is too big for the masks.
std::optional<RowMasks> floodInside(const CircleShape& shape, const std::uint8_t* page, int x,
                                    int y, int radius, std::uint8_t border) {
    // Builds one mask per row of the pixels that are not border, then grows the centre pixel
    // through those masks until nothing changes. It reads the page and never writes it.
    const int ry = shape.ry;
    // A row must fit in 64 bits: radius 31 needs 63, radius 32 would need 65.
    if (2 * radius + 1 > 64 || 2 * ry + 1 > MaskRows) return std::nullopt;
    // Outline pixels are not in shape.inside, so their bits stay 0 and the growth cannot cross
    // them.
    RowMasks open{};
    const std::uint64_t borders = 0x0101010101010101u * border;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7F, High = 0x8080808080808080;
    for (const auto& r : shape.inside) {
        const std::uint8_t* row = page + (y + r.dy) * EgaScreen::Width + x;
        std::uint64_t& bits = open[static_cast<std::size_t>(r.dy + ry)];
        int k = r.left;
        for (; k + 8 <= r.right + 1; k += 8) {
            // Bit 7 of each byte where the pixel is not the border, gathered into eight bits.
            std::uint64_t v = loadEight(row + k) ^ borders;
            // A byte of v is 0 exactly where the pixel is the border. Adding 0x7F to its low seven
            // bits sets bit 7 if any of them is set and never carries into the next byte. With
            // border 4, pixel 4 gives 0x7F, bit 7 clear; pixel 5 gives 0x80, bit 7 set.
            std::uint64_t notBorder = (((v & Low7) + Low7) | v) & High;
            // The multiplication moves the flag of byte j to bit 56 + j, with no two partial
            // products landing on the same bit. If just pixels 0 and 3 are open, the result is
            // binary 1001.
            std::uint64_t eight = ((notBorder >> 7) * 0x0102040810204080u) >> 56;
            bits |= eight << (k + radius);
        }
        for (; k <= r.right; ++k)
            if (row[k] != border) bits |= std::uint64_t{1} << (k + radius);
    }
    RowMasks reached{};
    const std::uint64_t seed = std::uint64_t{1} << radius;
    // The centre is a border pixel, so nothing is reached; the caller recognises this by the empty
    // centre row.
    if ((open[static_cast<std::size_t>(ry)] & seed) == 0) return reached;
    const int rows = 2 * ry + 1;
    reached[static_cast<std::size_t>(ry)] = seed;
    auto grow = [&](int i) {
        auto at = static_cast<std::size_t>(i);
        std::uint64_t bits = reached[at];
        // Taking bits straight from the rows above and below, then masking with this row's open
        // pixels, makes the growth 4-connected: a diagonal gap does not let it through.
        if (i > 0) bits |= reached[at - 1];
        if (i + 1 < rows) bits |= reached[at + 1];
        bits &= open[at];
        // Along the row both ways through open pixels, in doubling steps.
        std::uint64_t up = bits, down = bits, upOpen = open[at], downOpen = open[at];
        // After each round, upOpen marks pixels that end an unbroken open run twice as long as
        // before. The shifts 1, 2, 4 up to 32 add up to 63, enough to cross the whole mask. Open
        // 1111 with start 0001 becomes 0011, then 1111.
        for (int step = 1; step < 64; step *= 2) {
            up |= upOpen & (up << step);
            upOpen &= upOpen << step;
            down |= downOpen & (down >> step);
            downOpen &= downOpen >> step;
        }
        bits = up | down;
        bool grew = bits != reached[at];
        reached[at] = bits;
        return grew;
    };
    // A downward sweep followed by an upward one carries growth across many rows at once. Passages
    // that double back need more passes. Rows gain bits and never lose them, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < rows; ++i)
            grew |= grow(i);
        for (int i = rows - 1; i >= 0; --i)
            grew |= grow(i);
    }
    return reached;
}

}  // namespace

bool EgaScreen::paintInsideCircle(int x, int y, int paintColour, int borderColour) {
    const auto border = static_cast<std::uint8_t>(borderColour & 15);
    // Returning false hands the job to the general fill in paintFrom, so each such return comes
    // before any pixel is changed. True means the paint is finished, even if it had nothing to do.
    if (!lastCircle_ || lastCircle_->x != x || lastCircle_->y != y || lastCircle_->colour != border)
        return false;
    const CircleShape& shape = circleShape(lastCircle_->radius);
    if (shape.inside.empty()) return false;
    std::uint8_t* page = pages_[drawing_].data();
    // The outline is all border, just drawn; an inside with no border pixel is all the paint
    // reaches.
    const std::uint64_t borders = 0x0101010101010101u * border;
    auto hasBorder = [&](const CircleShape::Row& r) {
        const std::uint8_t* row = page + (y + r.dy) * Width + x;
        int k = r.left;
        for (; k + 8 <= r.right + 1; k += 8) {
            std::uint64_t v = loadEight(row + k) ^ borders;
            // Nonzero when some byte of v is 0, meaning some pixel is the border. Borrows can also
            // flag a byte above the zero one, so this form answers whether, not where; floodInside
            // needs the positions and uses the carry-free test.
            if (((v - 0x0101010101010101u) & ~v & 0x8080808080808080u) != 0) return true;
        }
        for (; k <= r.right; ++k)
            if (row[k] == border) return true;
        return false;
    };
    if (std::any_of(shape.inside.begin(), shape.inside.end(), hasBorder)) {
        // Then the paint takes the seed's part of the inside, which the outline still closes.
        const int radius = lastCircle_->radius;
        auto reached = floodInside(shape, page, x, y, radius, border);
        // The circle is too large for the masks and the page is still untouched, so the general
        // fill can take over.
        if (!reached) return false;
        // A seed on the border paints nothing and changes nothing.
        if ((*reached)[static_cast<std::size_t>(shape.ry)] == 0) return true;
        touchDrawingPage();
        const auto paint = static_cast<std::uint8_t>(paintColour & 15);
        // Eight pixels at a time: each mask byte spread over the bytes it stands for.
        static const std::array<std::uint64_t, 256> byteMasks = [] {
            std::array<std::uint64_t, 256> m{};
            for (int b = 0; b < 256; ++b)
                for (int bit = 0; bit < 8; ++bit)
                    if (b & (1 << bit)) m[static_cast<std::size_t>(b)] |= 0xFFull << (8 * bit);
            return m;
        }();
        const std::uint64_t paints = 0x0101010101010101u * paint;
        for (int i = 0; i <= 2 * shape.ry; ++i) {
            // Starts a radius left of the centre, so mask bit k belongs to row[k].
            std::uint8_t* row = page + (y + i - shape.ry) * Width + x - radius;
            const std::uint64_t bits = (*reached)[static_cast<std::size_t>(i)];
            if (bits == 0) continue;
            int k = 0;
            for (; k + 8 <= 2 * radius + 1; k += 8) {
                std::uint64_t mask = byteMasks[(bits >> k) & 0xFF];
                // Bytes outside the mask are written back unchanged, which keeps border pixels and
                // unreached pockets as they were.
                if (mask != 0) storeEight(row + k, (loadEight(row + k) & ~mask) | (paints & mask));
            }
            for (; k <= 2 * radius; ++k)
                if ((bits >> k) & 1) row[k] = paint;
        }
        return true;
    }
    // Nothing inside stops the paint, so the stored rows are filled outright with no search.
    touchDrawingPage();
    const auto paint = static_cast<std::uint8_t>(paintColour & 15);
    const std::uint64_t paints = 0x0101010101010101u * paint;
    for (const auto& r : shape.inside) {
        std::uint8_t* row = page + (y + r.dy) * Width + x;
        int k = r.left;
        for (; k + 8 <= r.right + 1; k += 8)
            storeEight(row + k, paints);
        for (; k <= r.right; ++k)
            row[k] = paint;
    }
    return true;
}

// Tries the remembered circle first, then falls back to a span fill: pop a seed, widen it to the
// whole open run in its row, paint the run, and push one seed for each open run touching it above
// and below.
void EgaScreen::paintFrom(int x, int y, int paintColour, int borderColour) {
    if (paintInsideCircle(x, y, paintColour, borderColour)) return;
    std::uint8_t* page = pages_[drawing_].data();
    const auto border = static_cast<std::uint8_t>(borderColour & 15);
    // The bounds are tested before the pixel is read. A seed on the border paints nothing.
    if (x < 0 || x >= Width || y < 0 || y >= Height || page[y * Width + x] == border) return;
    touchDrawingPage();

    // Painted pixels may already have had the paint colour, so a painted pixel carries a bit
    // no attribute has until the paint is over. Seeds are spans' starting pixels, kept on an
    // explicit stack.
    constexpr std::uint8_t Done = 0x80;
    const auto painted = static_cast<std::uint8_t>(Done | (paintColour & 15));
    auto open = [border](std::uint8_t pixel) { return pixel != border && (pixel & Done) == 0; };
    // Eight pixels at a time: bit 7 of a byte is set where that pixel is open.
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7F, High = 0x8080808080808080;
    const std::uint64_t borders = 0x0101010101010101 * border;
    auto openEight = [borders](const std::uint8_t* at) {
        std::uint64_t v = loadEight(at);
        std::uint64_t x = v ^ borders;
        // As in floodInside, with `& ~v` added to rule out pixels that already carry the painted
        // mark in bit 7.
        return (((x & Low7) + Low7) | x) & ~v & High;
    };
    // The bounding box of everything painted, so that the final pass need not visit the whole
    // page.
    int top = y, bottom = y, leftmost = x, rightmost = x;
    paintSeeds_.assign(1, {x, y});
    while (!paintSeeds_.empty()) {
        auto [sx, sy] = paintSeeds_.back();
        paintSeeds_.pop_back();
        std::uint8_t* row = page + sy * Width;
        // A span painted after this seed was pushed may already have covered it.
        if (!open(row[sx])) continue;
        int left = sx;
        while (left >= 8) {
            std::uint64_t closed = ~openEight(row + left - 8) & High;
            if (closed != 0) {
                // The nearest pixel to the left is in the highest byte, so leading zero bits count
                // the open pixels before the first closed one. With left 20 and pixel 15 closed,
                // the group is 12..19, 32 leading zeros give 4, and left becomes 16.
                left -= std::countl_zero(closed) / 8;
                break;
            }
            left -= 8;
        }
        // Fewer than eight pixels remain before the screen's edge, so they are tested singly. If
        // the loop above stopped at a closed pixel, this ends at once.
        while (left > 0 && left < 8 && open(row[left - 1]))
            --left;
        int right = sx;
        // The bound keeps the group right + 1 .. right + 8 within this row. The nearest pixel is
        // now in the lowest byte, so trailing zeros are counted instead.
        while (right + 8 < Width) {
            std::uint64_t closed = ~openEight(row + right + 1) & High;
            if (closed != 0) {
                right += std::countr_zero(closed) / 8;
                break;
            }
            right += 8;
        }
        if (right + 8 >= Width) {
            while (right < Width - 1 && open(row[right + 1]))
                ++right;
        }
        std::fill(row + left, row + right + 1, painted);
        top = std::min(top, sy);
        bottom = std::max(bottom, sy);
        leftmost = std::min(leftmost, left);
        rightmost = std::max(rightmost, right);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= Height) continue;
            const std::uint8_t* next = page + ny * Width;
            bool inRun = false;
            int px = left;
            for (; px + 8 <= right + 1; px += 8) {
                std::uint64_t openBits = openEight(next + px);
                // All open within a run, or all closed outside one, means no run starts or ends in
                // this group, so neither a seed nor inRun would change.
                if (openBits == (inRun ? High : 0)) continue;
                for (int k = 0; k < 8; ++k) {
                    bool isOpen = (openBits >> (8 * k + 7)) & 1;
                    // One seed per run is enough, since popping it widens it to the run's full
                    // extent.
                    if (isOpen && !inRun) paintSeeds_.emplace_back(px + k, ny);
                    inRun = isOpen;
                }
            }
            for (; px <= right; ++px) {
                bool isOpen = open(next[px]);
                if (isOpen && !inRun) paintSeeds_.emplace_back(px, ny);
                inRun = isOpen;
            }
        }
    }
    for (int py = top; py <= bottom; ++py) {
        std::uint8_t* row = page + py * Width;
        int px = leftmost;
        // Clears the painted marks. Other pixels in the box are already below 16, so the mask
        // leaves them alone, and a whole group can be done at once.
        for (; px + 8 <= rightmost + 1; px += 8)
            storeEight(row + px, loadEight(row + px) & 0x0F0F0F0F0F0F0F0Fu);
        for (; px <= rightmost; ++px)
            row[px] &= 15;
    }
}

// --- the drawing macros ---

void EgaScreen::moveBy(double dx, double dy, bool drawing) {
    // Without a turn the trigonometry is skipped, so whole-number moves stay exact.
    if (angle_ != 0) {
        // The sine and cosine are kept for the last angle used, since a macro tends to make many
        // moves at one angle.
        if (angle_ != turnedAngle_) {
            double a = angle_ * std::numbers::pi / 180.0;
            turnCos_ = std::cos(a);
            turnSin_ = std::sin(a);
            turnedAngle_ = angle_;
        }
        // Turn as seen on the display, where a pixel is 1 / Aspect times as tall as wide.
        double shownY = dy / Aspect;
        // Positive angles turn anticlockwise as seen. At 90 degrees a move of 10 to the right
        // gives turnedX 0 and turnedY -10, so it becomes 10 * Aspect rows upwards.
        double turnedX = dx * turnCos_ + shownY * turnSin_;
        double turnedY = -dx * turnSin_ + shownY * turnCos_;
        dx = turnedX;
        dy = turnedY * Aspect;
    }
    // The start is rounded the same way as the previous move's end, so consecutive lines share a
    // pixel and leave no gap.
    int fromX = pointX();
    int fromY = pointY();
    pointX_ += dx;
    pointY_ += dy;
    if (drawing) line(fromX, fromY, pointX(), pointY(), colour_);
}

// Reads one command letter at a time, in either case, followed by its numbers. Moves start from
// the current point and leave it at their end, so a later call continues where this one stopped.
void EgaScreen::draw(std::string_view macro) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < macro.size() && (macro[i] == ' ' || macro[i] == '\t' || macro[i] == ';'))
            ++i;
    };
    // An optionally signed number; null when there are no digits.
    auto number = [&]() -> std::optional<int> {
        skipBlanks();
        bool negative = false;
        // The sign is consumed even if no digit follows it.
        if (i < macro.size() && (macro[i] == '-' || macro[i] == '+')) negative = macro[i++] == '-';
        if (i >= macro.size() || !std::isdigit(static_cast<unsigned char>(macro[i])))
            return std::nullopt;
        long value = 0;
        while (i < macro.size() && std::isdigit(static_cast<unsigned char>(macro[i]))) {
            // Capping at each digit keeps a long string of digits from overflowing.
            value = std::min(value * 10 + (macro[i] - '0'), 1'000'000L);
            ++i;
        }
        return static_cast<int>(negative ? -value : value);
    };
    auto comma = [&] {
        skipBlanks();
        if (i < macro.size() && macro[i] == ',') {
            ++i;
            return true;
        }
        return false;
    };

    bool blind = false;
    for (skipBlanks(); i < macro.size(); skipBlanks()) {
        char command = static_cast<char>(std::toupper(static_cast<unsigned char>(macro[i++])));
        if (command == 'B') {
            blind = true;
            // Skips the reset at the foot of the loop, so the B prefix lasts through blanks up to
            // the next command and no further.
            continue;
        }
        if (auto move = MoveLetters.find(command); move != std::string_view::npos) {
            // A missing number means one step, and a negative one reverses the direction: U-5 goes
            // down 5. U0 still plots the current pixel unless B came before it.
            int n = number().value_or(1);
            moveBy(MoveX[move] * n, MoveY[move] * n, !blind);
        } else if (command == 'P') {
            auto paintColour = number();
            std::optional<int> borderColour;
            // Both numbers are needed, as in P4,15; with either missing nothing is painted.
            if (paintColour && comma()) borderColour = number();
            if (borderColour) paintFrom(pointX(), pointY(), *paintColour, *borderColour);
        } else if (command == 'T') {
            skipBlanks();
            // If another letter follows T, it is not consumed and is read as the next command.
            if (i < macro.size() && std::toupper(static_cast<unsigned char>(macro[i])) == 'A') {
                ++i;
                auto angle = number();
                if (angle && *angle >= -360 && *angle <= 360) angle_ = *angle;
            }
        } else {
            // Not a command of ours: skip it with its arguments.
            while (number() && comma()) {
            }
        }
        blind = false;
    }
}

// --- block images ---

ScreenImage EgaScreen::capture(int x1, int y1, int x2, int y2) const {
    ScreenImage image;
    auto r = onScreen(x1, y1, x2, y2);
    if (!r) return image;
    image.width = r->right - r->left + 1;
    image.height = r->bottom - r->top + 1;
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = r->top; y <= r->bottom; ++y) {
        auto row = pages_[drawing_].begin() + y * Width;
        image.pixels.insert(image.pixels.end(), row + r->left, row + r->right + 1);
    }
    Cells c = cellsInside(r->left, r->top, r->right, r->bottom);
    if (c.lastColumn < c.firstColumn || c.lastRow < c.firstRow) return image;
    ScreenImage::Text& text = image.text;
    // Offset from the image's corner to its first whole cell. If cells were 8 wide, a left edge of
    // 3 would give 8 - 3 = 5; putting the image at x 11 would then land the text at 16, on the
    // grid again.
    text.left = c.firstColumn * CellWidth - r->left;
    text.top = c.firstRow * CellHeight - r->top;
    text.columns = c.lastColumn - c.firstColumn + 1;
    text.rows = c.lastRow - c.firstRow + 1;
    for (int row = c.firstRow; row <= c.lastRow; ++row) {
        auto cells = text_[drawing_].begin() + row * TextColumns;
        text.cells.insert(text.cells.end(), cells + c.firstColumn, cells + c.lastColumn + 1);
    }
    return image;
}

void EgaScreen::put(int x, int y, const ScreenImage& image, PutMode mode) {
    // The row copies below index without checks, so an image with too few pixels is not drawn at
    // all.
    if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return;
    if (image.width <= 0 || image.height <= 0 || x >= Width || y >= Height) return;
    // The sums are widened because x plus the width may not fit an int.
    if (std::int64_t{x} + image.width <= 0 || std::int64_t{y} + image.height <= 0) return;
    int left = std::max(x, 0);
    int top = std::max(y, 0);
    int right = std::min(x + image.width - 1, Width - 1);
    int bottom = std::min(y + image.height - 1, Height - 1);
    touchDrawingPage();
    if (mode == PutMode::Copy) {
        const int count = right - left + 1;
        for (int py = top; py <= bottom; ++py) {
            const std::uint8_t* from =
                &image.pixels[static_cast<std::size_t>(py - y) * image.width + (left - x)];
            std::uint8_t* to = &pages_[drawing_][py * Width + left];
            copyAttributes(to, from, count);
        }
        // Covered cells are blanked first and the image's own text goes in after; the other order
        // would erase it.
        clearCoveredCells(left, top, right, bottom);
        putText(x, y, image.text);
        return;
    }
    // Both operands are below 16, so Xor, And and Or keep the result there as well. These modes
    // leave the text grid unchanged.
    auto rows = [&](auto combine) {
        for (int py = top; py <= bottom; ++py) {
            const std::uint8_t* from =
                &image.pixels[static_cast<std::size_t>(py - y) * image.width + (left - x)];
            std::uint8_t* to = &pages_[drawing_][py * Width + left];
            for (int k = 0; k <= right - left; ++k)
                to[k] = combine(to[k], static_cast<std::uint8_t>(from[k] & 15));
        }
    };
    switch (mode) {
        // Already handled by the return above.
        case PutMode::Copy:
            break;
        case PutMode::Xor:
            rows([](std::uint8_t t, std::uint8_t s) { return static_cast<std::uint8_t>(t ^ s); });
            break;
        case PutMode::And:
            rows([](std::uint8_t t, std::uint8_t s) { return static_cast<std::uint8_t>(t & s); });
            break;
        case PutMode::Or:
            rows([](std::uint8_t t, std::uint8_t s) { return static_cast<std::uint8_t>(t | s); });
            break;
    }
}

// --- text ---

void EgaScreen::clearCoveredCells(int x1, int y1, int x2, int y2) {
    // A cell that is partly covered keeps its code. An empty cell range has last below first, so
    // the loops do not run.
    Cells c = cellsInside(x1, y1, x2, y2);
    for (int row = c.firstRow; row <= c.lastRow; ++row) {
        for (int column = c.firstColumn; column <= c.lastColumn; ++column)
            text_[drawing_][row * TextColumns + column] = Blank;
    }
}

void EgaScreen::putText(int x, int y, const ScreenImage::Text& text) {
    // The cell count must match the stated size, since the copy below indexes by it.
    if (text.columns <= 0 || text.rows <= 0 ||
        text.cells.size() != static_cast<std::size_t>(text.columns) * text.rows)
        return;
    std::int64_t left = std::int64_t{x} + text.left;
    std::int64_t top = std::int64_t{y} + text.top;
    // Text moves with the pixels when it lands exactly on the character grid; otherwise no grid
    // cell could stand for it. The test also makes the divisions below exact, so negative
    // positions divide correctly.
    if (left % CellWidth != 0 || top % CellHeight != 0) return;
    // Cells that land off the screen go with the pixels that fell off.
    for (int row = 0; row < text.rows; ++row) {
        std::int64_t gridRow = top / CellHeight + row;
        if (gridRow < 0 || gridRow >= TextRows) continue;
        for (int column = 0; column < text.columns; ++column) {
            std::int64_t gridColumn = left / CellWidth + column;
            if (gridColumn < 0 || gridColumn >= TextColumns) continue;
            text_[drawing_][gridRow * TextColumns + gridColumn] =
                text.cells[static_cast<std::size_t>(row) * text.columns + column];
        }
    }
}

void EgaScreen::locate(int row, int column) {
    cursorRow_ = std::clamp(row, 1, TextRows);
    cursorColumn_ = std::clamp(column, 1, TextColumns);
    // A wrap still owed from a full row would otherwise move the cursor off the place just asked
    // for.
    wrapPending_ = false;
}

void EgaScreen::scrollUp() {
    touchDrawingPage();
    Page& page = pages_[drawing_];
    // The destination lies before the source, so a forward copy is right although the ranges
    // overlap. Pixels and codes move by one text row together.
    std::copy(page.begin() + CellHeight * Width, page.end(), page.begin());
    std::fill(page.end() - CellHeight * Width, page.end(), 0);
    TextGrid& grid = text_[drawing_];
    std::copy(grid.begin() + TextColumns, grid.end(), grid.begin());
    std::fill(grid.end() - TextColumns, grid.end(), Blank);
}

void EgaScreen::advanceRow() {
    if (cursorRow_ == TextRows)
        scrollUp();
    else
        ++cursorRow_;
}

// Expects the codes to fit between the cursor's column and the row's end, as print arranges. It
// writes codes and pixels but does not move the cursor.
void EgaScreen::drawGlyphs(std::string_view codes) {
    static const auto& font = font8x14();
    static const auto& spread = bitSpread();
    // Glyphs with no pixel set (the blank among them) are runs of ground.
    static const std::array<bool, 256> empty = [] {
        std::array<bool, 256> e{};
        for (int c = 0; c < 256; ++c) {
            const std::uint8_t* g = &font[static_cast<std::size_t>(c) * CellHeight];
            e[static_cast<std::size_t>(c)] =
                std::all_of(g, g + CellHeight, [](auto b) { return b == 0; });
        }
        return e;
    }();
    const auto ink = static_cast<std::uint8_t>(colour_);
    std::uint8_t* cell = &pages_[drawing_][((cursorRow_ - 1) * CellHeight) * Width +
                                           (cursorColumn_ - 1) * CellWidth];
    std::copy(codes.begin(), codes.end(),
              text_[drawing_].begin() + (cursorRow_ - 1) * TextColumns + cursorColumn_ - 1);
    for (std::size_t k = 0; k < codes.size();) {
        const auto code = static_cast<std::uint8_t>(codes[k]);
        if (empty[code]) {
            std::size_t end = k + 1;
            while (end < codes.size() && empty[static_cast<std::uint8_t>(codes[end])])
                ++end;
            std::uint8_t* pixel = cell + k * CellWidth;
            // Blank cells overwrite what was under them with attribute 0, just as the ground of
            // other glyphs does.
            for (int row = 0; row < CellHeight; ++row, pixel += Width)
                std::memset(pixel, 0, (end - k) * CellWidth);
            k = end;
            continue;
        }
        const std::uint8_t* glyph = &font[code * CellHeight];
        std::uint8_t* pixel = cell + k * CellWidth;
        for (int row = 0; row < CellHeight; ++row, pixel += Width)
            storeEight(pixel, spread[glyph[row]] * ink);
        ++k;
    }
}

// Writes the text in pieces that each fit a row. No code is treated as a control character: a line
// feed is drawn as its glyph, and newLine is the way to end a row.
void EgaScreen::print(std::string_view text) {
    if (text.empty()) return;
    touchDrawingPage();
    while (!text.empty()) {
        // The wrap waits for the next character, so filling the last cell of the bottom row does
        // not scroll by itself. If rows had 80 columns, five characters from column 79 would put
        // two there, then wrap and leave the cursor at column 4.
        if (wrapPending_) {
            wrapPending_ = false;
            cursorColumn_ = 1;
            advanceRow();
        }
        // What fits on the cursor's row goes at once.
        std::size_t n =
            std::min(text.size(), static_cast<std::size_t>(TextColumns - cursorColumn_ + 1));
        drawGlyphs(text.substr(0, n));
        text.remove_prefix(n);
        int last = cursorColumn_ + static_cast<int>(n) - 1;
        if (last == TextColumns) {
            cursorColumn_ = TextColumns;
            wrapPending_ = true;
        } else {
            cursorColumn_ = last + 1;
        }
    }
}

void EgaScreen::newLine() {
    // Dropping the owed wrap means that a full row followed by newLine moves down one row, not
    // two.
    wrapPending_ = false;
    cursorColumn_ = 1;
    advanceRow();
}

// --- for front ends ---

const std::uint8_t* EgaScreen::pixels(int page) const {
    // Any number other than 1 gives page 0.
    return pages_[page == 1 ? 1 : 0].data();
}

std::uint64_t EgaScreen::shownGeneration() const {
    // Changes either when the shown page's contents do or when the page choice or palette does, so
    // a front end can compare it with the value it last drew.
    return std::max(pageStamp_[shown_], viewStamp_);
}

std::vector<std::string> EgaScreen::textRows() const {
    std::vector<std::string> rows;
    rows.reserve(TextRows);
    const TextGrid& grid = text_[shown_];
    for (int row = 0; row < TextRows; ++row) {
        std::string_view cells(reinterpret_cast<const char*>(grid.data()) + row * TextColumns,
                               TextColumns);
        std::string utf8 = cp437ToUtf8(cells);
        // For a row of spaces the search gives npos, and npos + 1 wraps to 0, so the whole string
        // is erased.
        utf8.erase(utf8.find_last_not_of(' ') + 1);
        rows.push_back(std::move(utf8));
    }
    return rows;
}

// Three bytes per pixel in the order red, green, blue, row by row from the top left of the shown
// page.
std::vector<std::uint8_t> EgaScreen::shownRgb() const {
    auto palette = rgbPalette();
    std::vector<std::uint8_t> rgb;
    rgb.reserve(Width * Height * 3);
    for (std::uint8_t attribute : pages_[shown_]) {
        std::uint32_t c = palette[attribute & 15];
        rgb.push_back(static_cast<std::uint8_t>(c >> 16));
        rgb.push_back(static_cast<std::uint8_t>(c >> 8));
        rgb.push_back(static_cast<std::uint8_t>(c));
    }
    return rgb;
}

}  // namespace platform
