// The EGA in its 640x350 16-colour mode: two pages (one drawn on, one shown), the palette,
// points, lines, boxes, circles, paint, the drawing-macro language, block images, and text
// printed over the graphics in the 8x14 font. Coordinates are pixels, (0,0) at the top left;
// everything is clipped to the screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A block image as the programs store it: a 16-bit width and a 16-bit height (pixels, little
// endian), then each row as its four colour planes (bit 0 of the attribute first), each plane
// (width + 7) / 8 bytes with the leftmost pixel in the top bit.
struct ScreenImage {
    // The text cells lying wholly inside a captured area, so that putting the area back brings
    // back the characters the screen dump and the scripts read, not only their pixels.
    struct Text {
        int left = 0;  // the first cell's top-left pixel in the image
        int top = 0;
        int columns = 0;
        int rows = 0;
        std::vector<std::uint8_t> cells;  // code page 437, row after row
    };

    ScreenImage() = default;
    ScreenImage(int w, int h, std::vector<std::uint8_t> p)
        : width(w), height(h), pixels(std::move(p)) {}

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // attributes 0..15, row after row
    // Only a capture fills it: the bytes hold no text, so a decoded image has none.
    Text text;

    static std::size_t encodedSize(int width, int height);
    std::vector<std::uint8_t> encode() const;
    // Null when the bytes are too few for the size they announce.
    static std::optional<ScreenImage> decode(std::span<const std::uint8_t> bytes);
};

enum class PutMode { Copy, Xor, And, Or };

class EgaScreen {
  public:
    static constexpr int Width = 640;
    static constexpr int Height = 350;
    static constexpr int Pages = 2;
    static constexpr int TextRows = 25;
    static constexpr int TextColumns = 80;
    static constexpr int CellWidth = 8;
    static constexpr int CellHeight = 14;
    // Height over width of a circle's radii: the pixels of 640x350 shown at 4:3 are taller
    // than wide.
    static constexpr double Aspect = 350.0 / 640.0 * 4.0 / 3.0;

    EgaScreen();

    // Entering the mode clears both pages and resets the palette, colours, pages, current
    // point, angle and text cursor.
    void setMode();
    void setPages(int drawing, int shown);
    int drawingPage() const { return drawing_; }
    int shownPage() const { return shown_; }

    // The foreground attribute (text, drawing macros); the background is an EGA colour value
    // 0..63 that attribute 0 shows.
    void setColour(int foreground);
    int colour() const { return colour_; }
    void setBackground(int egaColour);
    void setPalette(int attribute, int egaColour);
    // 0xRRGGBB of each attribute as the palette shows it.
    std::array<std::uint32_t, 16> rgbPalette() const;

    // Clears the drawing page, pixels and text; the text cursor goes to row 1, column 1.
    void clear();

    // --- drawing on the drawing page ---
    int point(int x, int y) const;        // 0 outside the screen
    void pset(int x, int y, int colour);  // also moves the current point
    void line(int x1, int y1, int x2, int y2, int colour);
    void box(int x1, int y1, int x2, int y2, int colour);
    void fillBox(int x1, int y1, int x2, int y2, int colour);
    // X radius r, y radius r x Aspect; the centre becomes the current point.
    void circle(int x, int y, int radius, int colour);
    // 4-connected: every pixel reachable from (x, y) without crossing the border colour
    // becomes the paint colour, whatever colour it had.
    void paint(int x, int y, int paintColour, int borderColour);
    // The drawing-macro language, from the current point in the current colour. Letters in
    // either case, blanks and semicolons between commands ignored:
    //   U D L R n      up, down, left, right n pixels (n defaults to 1)
    //   E F G H n      up-right, down-right, down-left, up-left: n in x and n in y
    //   B              prefix: the next move only moves the point
    //   P paint,border paint from the current point (both numbers needed)
    //   TA n           turn every later move n degrees counter-clockwise, -360..360; TA0 undoes
    // A move is turned as it looks on the 4:3 display (its y scaled by 1 / Aspect, rotated,
    // scaled back), so a turned stroke looks as long as an upright one. Any other letter is
    // skipped together with the numbers after it.
    void draw(std::string_view macro);
    int pointX() const;
    int pointY() const;
    void setPoint(int x, int y);

    // --- block images ---
    // The drawing page's pixels and the text cells lying wholly inside the rectangle.
    ScreenImage capture(int x1, int y1, int x2, int y2) const;
    // A copy blanks the text cells it covers wholly, then writes back the image's own cells
    // where they land on the grid's. Put where its cells would straddle the grid's, it drops
    // them and the covered cells stay blank. The other modes leave the text as it is.
    void put(int x, int y, const ScreenImage& image, PutMode mode = PutMode::Copy);

    // --- text over the graphics: rows 1-25, columns 1-80 ---
    void locate(int row, int column);
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    // Code page 437 text at the cursor in the current colour; each cell is opaque (its ground
    // is attribute 0). Every byte is drawn as its glyph, control codes included. The cursor
    // ends after the last character; a text reaching past column 80 goes on at the next row,
    // and past row 25 the page scrolls up a row. A character in column 80 leaves the cursor
    // there until the next one comes, so the bottom right cell can be written without a
    // scroll.
    void print(std::string_view text);
    void newLine();

    // --- for front ends and screen dumps ---
    const std::uint8_t* pixels(int page) const;
    // Changes whenever what the shown page looks like changes.
    std::uint64_t shownGeneration() const;
    // Called before each change to what the shown page looks like, so that a display can show
    // what the operations before it drew, as a real one would between two of them. None unless
    // a display is attached: headless runs pay nothing for it.
    void setShownChangeHook(std::function<void()> hook) { shownChangeHook_ = std::move(hook); }
    // The shown page's text as 25 rows of UTF-8, trailing blanks dropped.
    std::vector<std::string> textRows() const;
    // The shown page as 8-bit RGB, row after row.
    std::vector<std::uint8_t> shownRgb() const;

  private:
    using Page = std::vector<std::uint8_t>;  // Width x Height attributes, on the heap
    using TextGrid = std::array<std::uint8_t, TextRows * TextColumns>;

    void plot(int x, int y, int colour);
    // Row y from x1 to x2, cut to the screen.
    void run(int x1, int x2, int y, int colour);
    void touchDrawingPage() {
        if (drawing_ == shown_) shownWillChange();
        pageStamp_[drawing_] = ++stamp_;
        lastCircle_.reset();
    }
    void shownWillChange() {
        if (shownChangeHook_) shownChangeHook_();
    }
    void paintFrom(int x, int y, int paintColour, int borderColour);
    void moveBy(double dx, double dy, bool drawing);
    // Blanks the text cells lying wholly inside the rectangle.
    void clearCoveredCells(int x1, int y1, int x2, int y2);
    void putText(int x, int y, const ScreenImage::Text& text);
    // Glyphs from the cursor on, all on its row.
    void drawGlyphs(std::string_view codes);
    void scrollUp();
    void advanceRow();

    std::array<Page, Pages> pages_{};
    std::vector<std::pair<int, int>> paintSeeds_;
    std::array<TextGrid, Pages> text_{};
    // One counter stamps every change; a page keeps the stamp of its last change, flips and the
    // palette theirs, so the shown view's newest stamp changes whenever it does.
    std::uint64_t stamp_ = 0;
    std::array<std::uint64_t, Pages> pageStamp_{};
    std::uint64_t viewStamp_ = 0;
    std::function<void()> shownChangeHook_;

    // The circle drawn last, if nothing has been drawn since and it lies wholly on the screen:
    // a paint from its centre with its colour as the border cannot leave its inside, so it is
    // done on the inside's rows alone.
    struct CircleDrawn {
        int x, y, radius, colour;
    };
    std::optional<CircleDrawn> lastCircle_;
    // A paint that is one of those, done on the inside's rows; false when it is not.
    bool paintInsideCircle(int x, int y, int paintColour, int borderColour);

    std::array<int, 16> palette_{};
    int drawing_ = 0;
    int shown_ = 0;
    int colour_ = 15;
    // Kept in doubles so that moves turned by an angle do not drift.
    double pointX_ = 0;
    double pointY_ = 0;
    int angle_ = 0;
    // The turn's cosine and sine, worked out once per angle.
    int turnedAngle_ = 0;
    double turnCos_ = 1;
    double turnSin_ = 0;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    // A character in column 80 leaves the cursor there; the next one goes on at the next row.
    bool wrapPending_ = false;
};

// The 8x14 code page 437 glyphs: 14 bytes a character, top row first, leftmost pixel in the
// top bit.
const std::array<std::uint8_t, 256 * 14>& font8x14();

}  // namespace platform
