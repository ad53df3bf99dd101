/*
 * Drives the EGA screen through its public calls and checks pixels, text grid, cursor, palette and
 * change stamps against numbers worked out by hand or by a second method. A test that draws starts
 * on a new screen of its own, whose pixels are 0, so counting the pixels of one colour measures
 * exactly what an operation drew. Drawing and colour counts go through the drawing page, while
 * text rows, RGB output and the generation come from the shown page; both are page 0 until a test
 * flips them. Tables of cases run one body over many inputs and name the case in the failure
 * message where the numbers alone would not tell.
 */
#include "platform/ega_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr int W = EgaScreen::Width;
constexpr int H = EgaScreen::Height;

// The smallest rectangle holding a colour's pixels, edges inclusive, and how many there are. The
// starting values lie past the opposite edges, so the first pixel found replaces all four; with no
// pixel found, left stays 640 and right stays -1.
struct Extent {
    int left = W, top = H, right = -1, bottom = -1;
    int count = 0;
};

// Reads through point(), so it measures the drawing page, not the shown one. It scans the whole
// screen, which is what lets a count also catch pixels drawn in the wrong place.
Extent extentOf(const EgaScreen& ega, int colour) {
    Extent e;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (ega.point(x, y) != colour) continue;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
            ++e.count;
        }
    }
    return e;
}

ScreenImage imageOf(int width, int height, std::vector<std::uint8_t> pixels) {
    return ScreenImage{width, height, std::move(pixels)};
}

// The screen is large; keep it off the stack.
std::unique_ptr<EgaScreen> screen() {
    return std::make_unique<EgaScreen>();
}

TEST(EgaCircle, RadiusEighteenSpansThirteenRowsEachWayAndMovesThePoint) {
    auto ega = screen();
    // The y radius is 18 x 0.729 = 13.1, rounded to 13, which gives rows 67 to 93 around row 80,
    // while the columns take the full 18 each way.
    ega->circle(100, 80, 18, 3);
    Extent e = extentOf(*ega, 3);
    EXPECT_EQ(e.left, 82);
    EXPECT_EQ(e.right, 118);
    EXPECT_EQ(e.top, 67);
    EXPECT_EQ(e.bottom, 93);
    EXPECT_EQ(ega->point(100, 80), 0);
    EXPECT_EQ(ega->pointX(), 100);
    EXPECT_EQ(ega->pointY(), 80);
}

// A single gap in an outline would let the 4-connected paint out to the corner (0, 0), so small
// radii are tried one by one, where rounding shapes the ring most. Radius 238 has a y radius of
// about 173.5 and nearly reaches the top and bottom from row 175.
TEST(EgaCircle, OutlineIsClosedSoPaintStaysInside) {
    std::vector<int> radii = {45, 60, 100, 175, 238};
    for (int r = 0; r <= 30; ++r)
        radii.push_back(r);
    for (int r : radii) {
        auto ega = screen();
        ega->circle(320, 175, r, 7);
        ega->paint(320, 175, 4, 7);
        Extent painted = extentOf(*ega, 4);
        Extent ring = extentOf(*ega, 7);
        EXPECT_EQ(ega->point(0, 0), 0) << "radius " << r;
        // When nothing could be painted, as when the ring covers its own centre, the empty extent
        // has left 640 and bottom -1, so both comparisons still hold.
        EXPECT_GT(painted.left, ring.left) << "radius " << r;
        EXPECT_LT(painted.bottom, ring.bottom) << "radius " << r;
    }
}

TEST(EgaCircle, IsClippedAtTheEdges) {
    auto ega = screen();
    // The circle's leftmost pixel would be (-28, 2). Written without clipping into a row-after-row
    // buffer it would land at 2 x 640 - 28, which is column 612 of row 1, the pixel checked below.
    // The bottom is 2 + 22 because 30 x 0.729 = 21.9.
    ega->circle(2, 2, 30, 5);
    EXPECT_EQ(ega->point(32, 2), 5);
    EXPECT_EQ(ega->point(W - 28, 1), 0);  // would be there if x wrapped
    EXPECT_EQ(extentOf(*ega, 5).bottom, 2 + 22);
}

// A paint from a circle's centre just after the circle takes the circle's inside by its rows;
// it must take what any paint takes. The same drawing with a dot set in between (which the
// short way may not skip) is the reference.
TEST(EgaPaint, RightAfterACircleTakesWhatAnyPaintTakes) {
    struct Case {
        const char* what;
        int x, y, radius;
        std::function<void(EgaScreen&)> under;  // drawn before the circle
        // False where the seed itself lies on the border colour, so that no pixel may take the
        // paint.
        bool paints = true;
    };
    const std::vector<Case> cases = {
        {"an empty inside", 100, 80, 18, [](EgaScreen&) {}},
        {"marks of other colours inside", 100, 80, 18,
         [](EgaScreen& e) {
             e.fillBox(90, 70, 110, 90, 5);
             e.line(80, 60, 120, 100, 2);
         }},
        {"a border line across the inside", 100, 80, 18,
         [](EgaScreen& e) { e.line(70, 84, 130, 84, 7); }},
        {"a lone border pixel inside", 100, 80, 14, [](EgaScreen& e) { e.pset(104, 83, 7); }},
        {"the seed on a border pixel", 100, 80, 18, [](EgaScreen& e) { e.pset(100, 80, 7); },
         false},
        {"a ring of another circle underneath", 110, 85, 18,
         [](EgaScreen& e) { e.circle(100, 80, 18, 7); }},
        {"partly off the screen", 5, 340, 18, [](EgaScreen& e) { e.fillBox(0, 330, 10, 349, 3); }},
        {"a radius of one", 200, 200, 1, [](EgaScreen&) {}},
    };
    for (const auto& c : cases) {
        auto shortWay = screen();
        auto longWay = screen();
        // Both screens get the same marks and then the circle last, since only a circle with
        // nothing drawn after it qualifies for the short way.
        for (EgaScreen* e : {shortWay.get(), longWay.get()}) {
            c.under(*e);
            e->circle(c.x, c.y, c.radius, 7);
        }
        // Sets a far corner pixel to the colour it already has: no pixel changes, but it counts as
        // drawing, so the remembered circle is dropped and the next paint has to search.
        longWay->pset(639, 0, longWay->point(639, 0));
        shortWay->paint(c.x, c.y, 12, 7);
        longWay->paint(c.x, c.y, 12, 7);
        int wrong = 0;
        for (int i = 0; i < W * H; ++i)
            wrong += shortWay->pixels(0)[i] != longWay->pixels(0)[i];
        EXPECT_EQ(wrong, 0) << c.what;
        // Two paints that both did nothing would also agree, so the reference must have painted
        // exactly when the case says it can.
        EXPECT_EQ(extentOf(*longWay, 12).count > 0, c.paints) << c.what;
    }
}

TEST(EgaPaint, StopsAtTheBorderAndPaintsOverOldMarks) {
    auto ega = screen();
    ega->box(10, 10, 30, 20, 7);
    ega->pset(15, 15, 4);  // a mark of the paint colour inside
    ega->pset(20, 12, 9);  // and one of another colour
    ega->pset(40, 15, 4);  // outside
    ega->paint(20, 15, 4, 7);
    Extent painted = extentOf(*ega, 4);
    // The box's inside is columns 11 to 29 and rows 11 to 19, 19 x 9 pixels; the extra one is the
    // mark at (40, 15), which had the paint colour from the start. The mark of that same colour
    // inside must not stop the fill, as only the border colour does.
    EXPECT_EQ(painted.count, 19 * 9 + 1);
    EXPECT_EQ(ega->point(20, 12), 4);
    EXPECT_EQ(ega->point(10, 15), 7);
    EXPECT_EQ(ega->point(9, 15), 0);
}

TEST(EgaPaint, DoesNothingFromTheBorderOrOffTheScreen) {
    auto ega = screen();
    ega->box(10, 10, 30, 20, 7);
    ega->paint(10, 15, 4, 7);
    ega->paint(-1, 15, 4, 7);
    ega->paint(W, 15, 4, 7);
    EXPECT_EQ(extentOf(*ega, 4).count, 0);
}

// Walls stand every four columns from column 2 and leave a two-row gap alternately at the bottom
// and at the top, so the fill must run the full height of each three-pixel lane before it can
// enter the next. A fill that recursed per pixel would go very deep here.
TEST(EgaPaint, FillsAWindingScreenWithoutDeepRecursion) {
    auto ega = screen();
    // A serpentine of walls: one long passage through the whole screen.
    for (int x = 2; x < W - 2; x += 4) {
        if ((x / 4) % 2 == 0)
            ega->line(x, 0, x, H - 3, 7);
        else
            ega->line(x, 2, x, H - 1, 7);
    }
    ega->paint(0, 0, 1, 7);
    // The bottom right corner is at the far end of the passage; no pixel of attribute 0 left means
    // that no lane was missed on the way.
    EXPECT_EQ(ega->point(W - 1, H - 1), 1);
    EXPECT_EQ(extentOf(*ega, 0).count, 0);
}

// Scattered marks of every colour, the border among them: the paint takes exactly the pixels a
// plain search reaches from the seed, to the screen's edges and across eight-pixel groups.
TEST(EgaPaint, TakesExactlyThePixelsReachableFromTheSeed) {
    struct Case {
        int borderPercent;
        int seedX, seedY;
    };
    unsigned state = 12345;
    // A small generator with a fixed start, so each run draws the same marks and a failure can be
    // repeated. The upper half of the state is used because the low bits of such a generator
    // repeat with short periods.
    auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (const Case& c : std::vector<Case>{
             {0, 0, 0}, {20, W - 1, H - 1}, {35, 320, 175}, {45, 7, 8}, {55, 633, 2}}) {
        auto ega = screen();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ega->pset(x, y,
                          static_cast<int>(next() % 100) < c.borderPercent
                              ? 7
                              : static_cast<int>(next() % 16 == 7 ? 3 : next() % 16));
        // The random marks may have put the border colour on the seed, and then the paint would do
        // nothing; a colour other than 7 makes sure that it starts. The copy taken next must come
        // after this.
        ega->pset(c.seedX, c.seedY, 4);
        std::vector<std::uint8_t> before(ega->pixels(0), ega->pixels(0) + W * H);
        // The reference is a plain stack search on the copy. A pixel is marked when it is pushed,
        // not when it is popped, so it enters the stack at most once.
        std::vector<bool> reached(W * H, false);
        std::vector<int> open{c.seedY * W + c.seedX};
        reached[static_cast<std::size_t>(open.back())] = true;
        while (!open.empty()) {
            int at = open.back();
            open.pop_back();
            int x = at % W, y = at / W;
            for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                // Checked on x and y before the index is formed: column -1 of a row would
                // otherwise become the last column of the row above.
                if (nx < 0 || nx >= W || ny < 0 || ny >= H) continue;
                auto n = static_cast<std::size_t>(ny * W + nx);
                if (reached[n] || before[n] == 7) continue;
                reached[n] = true;
                open.push_back(ny * W + nx);
            }
        }
        ega->paint(c.seedX, c.seedY, 12, 7);
        int wrong = 0;
        // Compares every pixel, so both a reachable pixel left out and an unreachable one painted
        // count as wrong.
        for (std::size_t i = 0; i < before.size(); ++i)
            wrong += ega->pixels(0)[i] != (reached[i] ? 12 : before[i]);
        EXPECT_EQ(wrong, 0) << c.borderPercent << "% border";
    }
}

// --- the drawing macros ---

struct MoveCase {
    const char* macro;
    int dx, dy;  // where the point ends, from (100, 100)
    bool draws;
};

// The point starts at (100, 100) in colour 2, and a drawn move must set both its first and last
// pixel, while a blind one sets neither. In "u2 r3;d1" the moves add up to 3 across and -2 + 1 =
// -1 down. The "m50,50" and "c4 x9" cases show that unknown letters take their numbers with them:
// the point does not jump and the colour stays 2.
TEST(EgaDraw, EachMoveGoesItsWayAndDrawsUnlessBlind) {
    const MoveCase cases[] = {
        {"u5", 0, -5, true},       {"d5", 0, 5, true},        {"l5", -5, 0, true},
        {"r5", 5, 0, true},        {"e3", 3, -3, true},       {"f3", 3, 3, true},
        {"g3", -3, 3, true},       {"h3", -3, -3, true},      {"U5", 0, -5, true},
        {"u", 0, -1, true},        {"bu5", 0, -5, false},     {" b u 5 ", 0, -5, false},
        {"u2 r3;d1", 3, -1, true}, {"m50,50 r3", 3, 0, true}, {"c4 x9 l2", -2, 0, true},
    };
    for (const auto& c : cases) {
        auto ega = screen();
        ega->setColour(2);
        ega->setPoint(100, 100);
        ega->draw(c.macro);
        EXPECT_EQ(ega->pointX(), 100 + c.dx) << c.macro;
        EXPECT_EQ(ega->pointY(), 100 + c.dy) << c.macro;
        EXPECT_EQ(ega->point(100 + c.dx, 100 + c.dy), c.draws ? 2 : 0) << c.macro;
        EXPECT_EQ(ega->point(100, 100), c.draws ? 2 : 0) << c.macro;
    }
}

TEST(EgaDraw, PaintsFromThePointWithEitherSpacing) {
    // The last macro seeds the paint from (100, 99), still inside the box, so the same 19 x 19
    // pixels must be filled.
    for (const char* macro : {"p4,7", "p4 ,7", "P 4 , 7", "bu1p4,7"}) {
        auto ega = screen();
        ega->box(90, 90, 110, 110, 7);
        ega->setPoint(100, 100);
        ega->draw(macro);
        EXPECT_EQ(extentOf(*ega, 4).count, 19 * 19) << macro;
        EXPECT_EQ(ega->point(80, 80), 0) << macro;
    }
    auto ega = screen();
    ega->box(90, 90, 110, 110, 7);
    ega->setPoint(100, 100);
    // The stroke of r1 is drawn in the default colour 15, so it does not disturb the count of
    // colour 4.
    ega->draw("p4 r1");  // no border: not painted, the move still made
    EXPECT_EQ(extentOf(*ega, 4).count, 0);
    EXPECT_EQ(ega->pointX(), 101);
}

TEST(EgaDraw, TurnsMovesCounterClockwiseAsTheyLookAndBack) {
    auto ega = screen();
    ega->setPoint(100, 100);
    // Up 10 is 10 / 0.729 = 13.7 as seen; turned a quarter it lies wholly along x, where no
    // scaling back applies, and 86.3 reads as 86.
    ega->draw("ta90 bu10");  // up turned a quarter to the left looks as long: 10 / Aspect
    EXPECT_EQ(ega->pointX(), 100 - 14);
    EXPECT_EQ(ega->pointY(), 100);

    ega->setPoint(100, 100);
    // The 13.7 splits into 9.7 each way; x becomes 90.3 and reads 90, while y is scaled back to
    // 7.1, giving 92.9, which reads 93.
    ega->draw("ta45 bu10");
    EXPECT_EQ(ega->pointX(), 90);
    EXPECT_EQ(ega->pointY(), 93);

    ega->draw("ta0");
    ega->setPoint(100, 100);
    ega->draw("bu10");
    EXPECT_EQ(ega->pointX(), 100);
    EXPECT_EQ(ega->pointY(), 90);
}

// The angle outlasts both the draw() call and setPoint(), so the 24 single steps and the one long
// move are turned alike. One step is about (-0.69, -0.87); rounding after each would end 24 pixels
// off in both directions instead of about 16 and 21.
TEST(EgaDraw, TurnedStepsDoNotDrift) {
    auto ega = screen();
    ega->setPoint(300, 200);
    ega->draw("ta30");
    for (int i = 0; i < 24; ++i)
        ega->draw("bu1");
    int x = ega->pointX(), y = ega->pointY();
    ega->setPoint(300, 200);
    ega->draw("bu24");
    EXPECT_EQ(x, ega->pointX());
    EXPECT_EQ(y, ega->pointY());
}

TEST(EgaDraw, WallClockHandsAtHalfPastThree) {
    auto ega = screen();
    ega->setColour(15);

    // The hour hand between the 3 and the 4, as long to the eye as upright.
    ega->setPoint(320, 175);
    // Half past three puts the hour hand at 3.5 x 30 = 105 degrees clockwise, which is 255
    // counter-clockwise. The length 9 / 0.729 = 12.3 gives 11.9 in x, and 3.2 downwards, scaled
    // back to 2.3.
    ega->draw("ta255 u9");
    int hx = ega->pointX() - 320, hy = ega->pointY() - 175;
    EXPECT_EQ(hx, 12);
    EXPECT_EQ(hy, 2);
    // The arguments are x first and then upward y, so the angle counts clockwise from twelve.
    // Dividing by the aspect turns pixel rows into lengths as seen; without it the angle and the
    // length below would be those of the squashed picture.
    double clockwiseFromTwelve = std::atan2(hx, -hy / EgaScreen::Aspect) * 180 / 3.14159265;
    EXPECT_GT(clockwiseFromTwelve, 90);
    EXPECT_LT(clockwiseFromTwelve, 120);
    EXPECT_NEAR(std::hypot(hx, hy / EgaScreen::Aspect), 9 / EgaScreen::Aspect, 1.0);

    // The minute hand straight down to the 6.
    ega->setPoint(320, 175);
    // With the half turn, u17 runs down to (320, 192), g2 goes up and right from the tip, be2
    // returns to the tip without drawing, and f2 goes up and left. The hour hand is still on the
    // screen but reaches only row 177, so it does not affect the lowest row.
    ega->draw("ta180 u17 g2 be2 f2");
    for (int y = 175; y <= 192; ++y)
        EXPECT_EQ(ega->point(320, y), 15) << y;
    EXPECT_EQ(ega->point(320, 174), 0);
    EXPECT_EQ(ega->point(320, 193), 0);
    // Its arrow head points down too: the strokes go back up from the tip.
    EXPECT_EQ(extentOf(*ega, 15).bottom, 192);
}

// --- lines and boxes ---

TEST(EgaLine, DrawsBresenhamsPixelsBothEndsIncluded) {
    auto ega = screen();
    ega->line(0, 0, 5, 2, 1);
    EXPECT_EQ(extentOf(*ega, 1).count, 6);
    // The exact heights are 0, 0.4, 0.8, 1.2, 1.6 and 2, each rounded to the nearest row.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}})
        EXPECT_EQ(ega->point(x, y), 1) << x << "," << y;
}

TEST(EgaLine, IsClippedAtEveryEdgeWithoutWrapping) {
    struct Case {
        int x1, y1, x2, y2;
        int count;  // pixels on the screen
    };
    // The counts follow from the visible part with both ends included: columns 0 to 10 are 11
    // pixels, 630 to 639 are 10, and the long diagonal shows one pixel for each of the 350 rows.
    // The last line lies wholly to the right and must leave nothing.
    const Case cases[] = {
        {-10, 5, 10, 5, 11},
        {630, 5, 650, 5, 10},
        {5, -10, 5, 10, 11},
        {5, 340, 5, 360, 10},
        {-1000, -1000, 1000, 1000, 350},
        {-5000, 100, 5000, 100, W},
        {700, 0, 800, 100, 0},
    };
    for (const auto& c : cases) {
        auto ega = screen();
        ega->line(c.x1, c.y1, c.x2, c.y2, 6);
        Extent e = extentOf(*ega, 6);
        EXPECT_EQ(e.count, c.count) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(EgaBox, OutlineAndFillIncludeTheCorners) {
    auto ega = screen();
    ega->box(10, 10, 13, 12, 2);
    // A 4 x 3 box has 12 pixels, less the 2 inside.
    EXPECT_EQ(extentOf(*ega, 2).count, 10);
    EXPECT_EQ(ega->point(13, 12), 2);
    EXPECT_EQ(ega->point(11, 11), 0);
    ega->fillBox(630, 340, 700, 400, 3);
    EXPECT_EQ(extentOf(*ega, 3).count, 10 * 10);
}

// --- block images ---

TEST(EgaPut, XorTwiceRestoresTheScreen) {
    auto ega = screen();
    ega->line(0, 0, 30, 20, 9);
    ega->fillBox(5, 5, 8, 8, 6);
    ScreenImage before = ega->capture(0, 0, 40, 30);
    // Row 0 is 1, 2, 3 and row 1 is 15, 0, 8. Put at (4, 4), its pixel (1, 1) falls on (5, 5) and
    // its pixel (2, 1) on (6, 5), both within the filled box of colour 6.
    ScreenImage sprite = imageOf(3, 2, {1, 2, 3, 15, 0, 8});
    ega->put(4, 4, sprite, PutMode::Xor);
    EXPECT_EQ(ega->point(4, 4), 0 ^ 1);
    EXPECT_EQ(ega->point(5, 5), 6 ^ 0);
    EXPECT_EQ(ega->point(6, 5), 6 ^ 8);
    ega->put(4, 4, sprite, PutMode::Xor);
    EXPECT_EQ(ega->capture(0, 0, 40, 30).pixels, before.pixels);
}

TEST(EgaPut, CombinesAttributeBitsByMode) {
    struct Case {
        PutMode mode;
        int result;  // 0b0110 on the screen, 0b0011 put on it
    };
    for (auto [mode, result] : {Case{PutMode::Copy, 0b0011}, Case{PutMode::Xor, 0b0101},
                                Case{PutMode::And, 0b0010}, Case{PutMode::Or, 0b0111}}) {
        auto ega = screen();
        ega->pset(50, 50, 0b0110);
        ega->put(50, 50, imageOf(1, 1, {0b0011}), mode);
        EXPECT_EQ(ega->point(50, 50), result) << static_cast<int>(mode);
    }
}

TEST(EgaPut, DropsWhatFallsOffAnyEdge) {
    struct Case {
        int x, y;
        int onScreen;
    };
    // The 4 x 3 block keeps two columns past the left or right edge, two rows when it starts one
    // row above the top, and one when it starts on the last row. At (-4, -3) it ends just before
    // the screen.
    const Case cases[] = {{-2, 10, 2 * 3},    {W - 2, 10, 2 * 3}, {10, -1, 4 * 2},
                          {10, H - 1, 4 * 1}, {-4, -3, 0},        {W, H, 0}};
    ScreenImage block = imageOf(4, 3, std::vector<std::uint8_t>(12, 5));
    for (const auto& c : cases) {
        auto ega = screen();
        ega->put(c.x, c.y, block, PutMode::Copy);
        EXPECT_EQ(extentOf(*ega, 5).count, c.onScreen) << c.x << "," << c.y;
    }
}

TEST(EgaPut, CaptureIsClippedAndPutBackTheSame) {
    auto ega = screen();
    ega->fillBox(0, 0, 3, 3, 12);
    // The part off the screen is cut away, not filled with blanks, so the image is columns 0 to 1
    // and rows 0 to 2. Its own top left pixel is therefore (0, 0), and the copy adds 2 x 3 pixels
    // to the 4 x 4 already there.
    ScreenImage corner = ega->capture(-5, -5, 1, 2);
    EXPECT_EQ(corner.width, 2);
    EXPECT_EQ(corner.height, 3);
    ega->put(100, 100, corner);
    EXPECT_EQ(extentOf(*ega, 12).count, 16 + 6);
}

TEST(EgaImageCodec, RoundTripsAnImageOfOddWidth) {
    // Thirteen pixels need two bytes a plane with three bits left over, so the record is 4 + 3 x 4
    // x 2 = 28 bytes. Stepping by 7 modulo 16 runs through all sixteen attributes, so each plane
    // carries both set and clear bits.
    ScreenImage image{13, 3, {}};
    for (int i = 0; i < 13 * 3; ++i)
        image.pixels.push_back(static_cast<std::uint8_t>((i * 7) % 16));
    auto bytes = image.encode();
    EXPECT_EQ(bytes.size(), ScreenImage::encodedSize(13, 3));
    auto back = ScreenImage::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 13);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(EgaImageCodec, MatchesAHandMadeRecord) {
    // Two pixels, attributes 5 and 10: each plane holds one of them in its top bits.
    const std::vector<std::uint8_t> bytes = {2, 0, 1, 0, 0x80, 0x40, 0x80, 0x40};
    // Attribute 5 is 0101 and 10 is 1010: the first pixel sets planes 0 and 2 (0x80) and the
    // second sets planes 1 and 3 (0x40).
    EXPECT_EQ(imageOf(2, 1, {5, 10}).encode(), bytes);
    auto image = ScreenImage::decode(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{5, 10}));

    auto padded = bytes;
    // Bytes after the image are accepted, so a record may sit in a larger buffer. One byte short
    // of the pixels is refused, and so is a span too short for the 4-byte header.
    padded.resize(20, 0xEE);
    EXPECT_TRUE(ScreenImage::decode(padded));
    EXPECT_FALSE(ScreenImage::decode(std::span(bytes).first(7)));
    EXPECT_FALSE(ScreenImage::decode(std::span(bytes).first(3)));
}

TEST(EgaImageCodec, ACardFaceFitsItsRecord) {
    // Six bytes a plane, four planes and 85 rows make 2040, plus the 4-byte header; an empty image
    // is the header alone.
    EXPECT_EQ(ScreenImage::encodedSize(48, 85), 2044u);
    EXPECT_EQ(ScreenImage::encodedSize(0, 0), 4u);
}

// --- the font ---

TEST(Font8x14, HasTheCodePageGlyphs) {
    const auto& font = font8x14();
    auto glyph = [&](int code) { return std::span(font).subspan(code * 14, 14); };
    auto empty = [&](int code) {
        for (auto row : glyph(code))
            if (row != 0) return false;
        return true;
    };
    EXPECT_TRUE(empty(0));
    EXPECT_TRUE(empty(' '));
    EXPECT_FALSE(empty(3));  // the heart
    EXPECT_FALSE(empty(0xDB));
    for (int row = 3; row <= 9; ++row)
        EXPECT_NE(glyph('A')[row], 0) << row;
    for (auto row : glyph(0xDB))  // the full block fills all 14 rows
        EXPECT_EQ(row, 0xFF);
    // Guards against a table that repeats one glyph, which the checks for ink alone would let
    // through.
    EXPECT_NE(glyph('A')[5], glyph('B')[5]);
}

// --- text ---

TEST(EgaText, PrintsIntoCellsAndTheGrid) {
    auto ega = screen();
    ega->setColour(14);
    ega->locate(3, 5);
    // Byte 3 is a control code but must print as the heart and take up a cell, so the cursor ends
    // in column 8.
    ega->print("Hi\x03");
    auto rows = ega->textRows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[2], "    Hi\u2665");
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(ega->cursorRow(), 3);
    EXPECT_EQ(ega->cursorColumn(), 8);
    Extent ink = extentOf(*ega, 14);
    EXPECT_GE(ink.left, 4 * 8);
    // Columns 5 to 7 counted from 1 are pixels 32 to 55, and row 3 is pixels 28 to 41. The
    // extent's right and bottom are inclusive, hence the strict comparisons.
    EXPECT_LT(ink.right, 7 * 8);
    EXPECT_GE(ink.top, 2 * 14);
    EXPECT_LT(ink.bottom, 3 * 14);
}

TEST(EgaText, CellsAreOpaqueAndABlankErases) {
    auto ega = screen();
    ega->fillBox(0, 0, 100, 100, 4);
    ega->setColour(15);
    ega->locate(1, 1);
    ega->print("A ");
    Extent ground = extentOf(*ega, 4);
    // Two cells of 8 x 14 are taken out of the box's 101 x 101 pixels, the blank as fully as the
    // letter.
    EXPECT_EQ(ground.count, 101 * 101 - 16 * 14);
    EXPECT_GT(extentOf(*ega, 15).count, 0);
    for (int y = 0; y < 14; ++y)
        for (int x = 8; x < 16; ++x)
            EXPECT_EQ(ega->point(x, y), 0);
}

TEST(EgaText, CoveringFillsAndCopiesClearTheGridOthersDoNot) {
    auto ega = screen();
    ega->locate(1, 1);
    ega->print("abcdef");
    ega->fillBox(8, 0, 15, 13, 0);   // covers b
    // The c cell is columns 16 to 23 and f is 40 to 47, so starting at 17 and ending at 40 misses
    // one column of c and touches one of f. Only d (24 to 31) and e (32 to 39) are wholly covered.
    ega->fillBox(17, 0, 40, 13, 0);  // covers d and e, only part of c and f
    ega->put(0, 0, imageOf(8, 13, std::vector<std::uint8_t>(8 * 13, 0)));  // a, one row short
    ega->line(40, 5, 47, 5, 0);                                            // across f
    EXPECT_EQ(ega->textRows()[0], "a c  f");
}

TEST(EgaText, ACapturedAreaPutBackOnWholeCellsBringsItsTextBack) {
    struct Case {
        const char* name;
        int dx, dy;  // from where the area was captured
        PutMode mode;
        const char* row3;
        const char* row4;
    };
    // The D's cell starts left of the area, so the area keeps only "orad".
    const Case cases[] = {
        {"put back where it was", 0, 0, PutMode::Copy, " orad", ""},
        {"a cell right and a row down", 8, 14, PutMode::Copy, "", "  orad"},
        {"its first cells off the left edge", -16, 0, PutMode::Copy, "rad", ""},
        {"between cells", 3, 0, PutMode::Copy, "", ""},
        {"xor", 0, 0, PutMode::Xor, "", ""},
    };
    for (const auto& c : cases) {
        auto ega = screen();
        ega->locate(3, 1);
        ega->print("Dorad");
        // The first whole cell starts at (8, 28), which is 3 right and 8 down in the image.
        // Putting the image back lands on the grid only when that offset comes out on a cell
        // corner: shifted by (8, 14) it falls on (16, 42), the third column of row 4, while a
        // shift of 3 gives column 11, between cells.
        ScreenImage under = ega->capture(5, 20, 100, 60);
        // A portrait over the label blanks its cells.
        ega->put(0, 0, imageOf(200, 100, std::vector<std::uint8_t>(200 * 100, 9)));
        // The cells must be blank before the image goes back, or text that was merely left alone
        // would look restored.
        ASSERT_EQ(ega->textRows()[2], "") << c.name;
        ega->put(5 + c.dx, 20 + c.dy, under, c.mode);
        EXPECT_EQ(ega->textRows()[2], c.row3) << c.name;
        EXPECT_EQ(ega->textRows()[3], c.row4) << c.name;
    }
}

TEST(EgaText, WrapsAfterColumnEightyAndScrollsAtTheBottom) {
    auto ega = screen();
    ega->pset(3, 20, 9);  // row 2's pixels move up to row 1
    ega->locate(1, 1);
    ega->print("top");
    ega->locate(25, 80);
    ega->print("z");  // the last cell: no scroll yet
    EXPECT_EQ(ega->textRows()[0], "top");
    EXPECT_EQ(ega->cursorRow(), 25);
    // The y first takes up the wrap still owed from column 80, which scrolls the page, and only
    // then is it drawn in column 1 of row 25.
    ega->print("yx");
    auto rows = ega->textRows();
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[23], std::string(79, ' ') + "z");
    EXPECT_EQ(rows[24], "yx");
    EXPECT_EQ(ega->cursorColumn(), 3);
    // Scrolling moves the pixels up by one cell height, so the mark at row 20 is now at 6. Its old
    // place must hold what came from row 34, which was blank.
    EXPECT_EQ(ega->point(3, 6), 9);
    EXPECT_EQ(ega->point(3, 20), 0);

    ega->newLine();
    EXPECT_EQ(ega->textRows()[23], "yx");
    EXPECT_EQ(ega->cursorRow(), 25);
    EXPECT_EQ(ega->cursorColumn(), 1);

    // Away from the bottom row the wrap just goes down: a, b and c fill columns 78 to 80 and d
    // starts row 3 without a scroll.
    ega->locate(2, 78);
    ega->print("abcd");
    EXPECT_EQ(ega->textRows()[1], std::string(77, ' ') + "abc");
    EXPECT_EQ(ega->textRows()[2], "d");
}

TEST(EgaText, LocateClampsToTheGrid) {
    auto ega = screen();
    ega->locate(0, 99);
    EXPECT_EQ(ega->cursorRow(), 1);
    EXPECT_EQ(ega->cursorColumn(), 80);
    ega->locate(40, -3);
    EXPECT_EQ(ega->cursorRow(), 25);
    EXPECT_EQ(ega->cursorColumn(), 1);
}

// --- palette, pages, generations ---

TEST(EgaPalette, ShowsTheEgaColours) {
    auto ega = screen();
    auto rgb = ega->rgbPalette();
    EXPECT_EQ(rgb[0], 0x000000u);
    EXPECT_EQ(rgb[1], 0x0000AAu);
    EXPECT_EQ(rgb[6], 0xAA5500u);  // brown, not dark yellow
    EXPECT_EQ(rgb[7], 0xAAAAAAu);
    EXPECT_EQ(rgb[8], 0x555555u);
    EXPECT_EQ(rgb[14], 0xFFFF55u);
    EXPECT_EQ(rgb[15], 0xFFFFFFu);

    // The argument is an EGA colour value, not an attribute: value 8 is the dim blue bit, while
    // attribute 8 shows dark grey by default. Only what attribute 0 shows changes, so the first
    // pixel comes out blue and the second keeps attribute 12's light red.
    ega->setBackground(8);
    EXPECT_EQ(ega->rgbPalette()[0], 0x000055u);
    ega->pset(1, 0, 12);
    auto shown = ega->shownRgb();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(W * H * 3));
    EXPECT_EQ((std::vector<std::uint8_t>(shown.begin(), shown.begin() + 6)),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x55, 0xFF, 0x55, 0x55}));

    ega->setPalette(12, 2);
    EXPECT_EQ(ega->rgbPalette()[12], 0x00AA00u);
    ega->setMode();
    EXPECT_EQ(ega->rgbPalette(), rgb);
}

TEST(EgaPages, DrawOnOneShowAnother) {
    auto ega = screen();
    // From here drawing goes to page 1 while page 0 is shown, so textRows() stays empty until the
    // flip even though the text is already in page 1's grid.
    ega->setPages(1, 0);
    ega->pset(5, 100, 3);
    ega->locate(1, 1);
    ega->print("back");
    EXPECT_EQ(ega->pixels(1)[100 * W + 5], 3);
    EXPECT_EQ(ega->pixels(0)[100 * W + 5], 0);
    EXPECT_EQ(ega->textRows()[0], "");
    ega->setPages(1, 1);
    EXPECT_EQ(ega->textRows()[0], "back");

    // The two arguments are judged separately: drawing page 0 is taken and shown page 7 is
    // dropped, leaving page 1 on view. The clear that follows therefore empties page 0 and must
    // leave page 1 as it was.
    ega->setPages(0, 7);  // a page that does not exist is ignored
    EXPECT_EQ(ega->drawingPage(), 0);
    EXPECT_EQ(ega->shownPage(), 1);
    ega->clear();
    EXPECT_EQ(ega->pixels(1)[100 * W + 5], 3);

    ega->setMode();
    EXPECT_EQ(ega->pixels(1)[100 * W + 5], 0);
    EXPECT_EQ(ega->shownPage(), 0);
    EXPECT_EQ(ega->pointX(), 320);
    EXPECT_EQ(ega->pointY(), 175);
    EXPECT_EQ(ega->colour(), 15);
}

TEST(EgaPages, ShownGenerationFollowsWhatIsSeen) {
    auto ega = screen();
    std::uint64_t g = ega->shownGeneration();
    // Tells whether the generation moved since the last call and remembers the new value, so each
    // check below covers just the steps since the check before it.
    auto changed = [&] {
        std::uint64_t now = ega->shownGeneration();
        bool moved = now != g;
        g = now;
        return moved;
    };
    ega->setPages(1, 0);
    EXPECT_FALSE(changed());
    ega->pset(1, 1, 4);  // the hidden page
    EXPECT_FALSE(changed());
    ega->setPages(1, 1);
    EXPECT_TRUE(changed());
    // Drawing now goes to the hidden page 0; this switch and the dot after it are checked
    // together, and neither may count as a visible change.
    ega->setPages(0, 1);
    ega->pset(1, 1, 4);
    EXPECT_FALSE(changed());
    ega->setPages(0, 0);  // back to the page drawn on since
    EXPECT_TRUE(changed());
    ega->setPalette(3, 9);
    EXPECT_TRUE(changed());
    ega->locate(1, 1);
    ega->print("x");
    EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace platform
