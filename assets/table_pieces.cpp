// The table pieces: title lettering, the champion's cup, the things left at empty seats, the
// deck piles of the shuffle and the cut, the marker note, the wall clock, the two button bars
// and the tutorial's class board.
// Everything is drawn in code; sizes follow the places where the programs put each picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "assets/picture_source.h"

namespace assets {
namespace {

using platform::EgaScreen;

// The attributes of the default palette; 0 shows as the background colour the programs set.
constexpr int Ground = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
              LightGrey = 7, DarkGrey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
              LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;

// Pixels are taller than wide: a length that should look like n pixels across is n * Aspect
// pixels high.
constexpr double Aspect = EgaScreen::Aspect;
constexpr double Pi = std::numbers::pi;

struct Pt {
    double x, y;
};

double rad(double degrees) {
    return degrees * Pi / 180.0;
}

// --- filling primitives, all with pixel centres at whole coordinates ---

// Calls plot(x, y) for every pixel whose centre lies inside the polygon (even-odd rule).
template <class Plot>
void scanPolygon(const std::vector<Pt>& pts, Plot plot) {
    if (pts.size() < 3) return;
    double top = pts[0].y, bottom = pts[0].y;
    for (const Pt& p : pts) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> xs;
    for (int y = static_cast<int>(std::ceil(top)); y <= static_cast<int>(std::floor(bottom)); ++y) {
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Pt a = pts[i], b = pts[(i + 1) % pts.size()];
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
                xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            for (int x = static_cast<int>(std::ceil(xs[i])); x <= static_cast<int>(xs[i + 1]); ++x)
                plot(x, y);
        }
    }
}

void fillPolygon(EgaScreen& s, const std::vector<Pt>& pts, int colour) {
    scanPolygon(pts, [&](int x, int y) { s.pset(x, y, colour); });
}

// Ordered dither: fraction t of the pixels get colour b, the rest colour a.
bool ditherOn(int x, int y, double t) {
    static constexpr std::array<int, 16> Bayer = {0, 8,  2, 10, 12, 4, 14, 6,
                                                  3, 11, 1, 9,  15, 7, 13, 5};
    return (Bayer[(y & 3) * 4 + (x & 3)] + 0.5) / 16.0 < t;
}

void fillPolygonMix(EgaScreen& s, const std::vector<Pt>& pts, int a, int b, double t) {
    scanPolygon(pts, [&](int x, int y) { s.pset(x, y, ditherOn(x, y, t) ? b : a); });
}

void polyline(EgaScreen& s, const std::vector<Pt>& pts, int colour, bool closed = false) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        s.line(static_cast<int>(std::lround(pts[i].x)), static_cast<int>(std::lround(pts[i].y)),
               static_cast<int>(std::lround(pts[i + 1].x)),
               static_cast<int>(std::lround(pts[i + 1].y)), colour);
    if (closed && pts.size() > 2)
        s.line(static_cast<int>(std::lround(pts.back().x)),
               static_cast<int>(std::lround(pts.back().y)), static_cast<int>(std::lround(pts[0].x)),
               static_cast<int>(std::lround(pts[0].y)), colour);
}

// rx and ry in pixels.
template <class Plot>
void scanEllipse(double cx, double cy, double rx, double ry, Plot plot) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::ceil(cy - ry)); y <= static_cast<int>(std::floor(cy + ry));
         ++y) {
        double t = (y - cy) / ry;
        double half = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
        for (int x = static_cast<int>(std::ceil(cx - half)); x <= static_cast<int>(cx + half); ++x)
            plot(x, y);
    }
}

void fillEllipse(EgaScreen& s, double cx, double cy, double rx, double ry, int colour) {
    scanEllipse(cx, cy, rx + 0.3, ry + 0.3, [&](int x, int y) { s.pset(x, y, colour); });
}

void fillEllipseMix(EgaScreen& s, double cx, double cy, double rx, double ry, int a, int b,
                    double t) {
    scanEllipse(cx, cy, rx + 0.3, ry + 0.3,
                [&](int x, int y) { s.pset(x, y, ditherOn(x, y, t) ? b : a); });
}

// A disc that looks round on the display; r is its radius across.
void disc(EgaScreen& s, double cx, double cy, double r, int colour) {
    fillEllipse(s, cx, cy, r, r * Aspect, colour);
}

std::vector<Pt> ellipsePoints(double cx, double cy, double rx, double ry, double a0 = 0,
                              double a1 = 360) {
    std::vector<Pt> pts;
    int n =
        std::max(8, static_cast<int>(std::fabs(a1 - a0) / 360.0 * 2 * Pi * std::max(rx, ry) / 1.5));
    for (int i = 0; i <= n; ++i) {
        double a = rad(a0 + (a1 - a0) * i / n);
        pts.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return pts;
}

void ellipseLine(EgaScreen& s, double cx, double cy, double rx, double ry, int colour,
                 double a0 = 0, double a1 = 360) {
    polyline(s, ellipsePoints(cx, cy, rx, ry, a0, a1), colour);
}

std::vector<Pt> bezier(Pt a, Pt b, Pt c, Pt d, int n = 24) {
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i) {
        double t = static_cast<double>(i) / n, u = 1 - t;
        pts.push_back(
            {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
             u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
    }
    return pts;
}

// A round pen of radius r (across) drawn along the points.
void pen(EgaScreen& s, const std::vector<Pt>& pts, double r, int colour) {
    auto stamp = [&](Pt p) { fillEllipse(s, p.x, p.y, r, r * Aspect, colour); };
    if (pts.size() == 1) stamp(pts[0]);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Pt a = pts[i], b = pts[i + 1];
        double length = std::hypot(b.x - a.x, (b.y - a.y) / Aspect);
        int n = std::max(1, static_cast<int>(std::ceil(length / 0.6)));
        for (int k = 0; k <= n; ++k)
            stamp({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
    }
}

// --- text ---

void glyph(EgaScreen& s, int x, int y, unsigned char code, int colour, int sx = 1, int sy = 1) {
    const auto& font = platform::font8x14();
    for (int row = 0; row < 14; ++row) {
        std::uint8_t bits = font[code * 14 + row];
        for (int col = 0; col < 8; ++col) {
            if (bits & (0x80 >> col))
                s.fillBox(x + col * sx, y + row * sy, x + col * sx + sx - 1, y + row * sy + sy - 1,
                          colour);
        }
    }
}

void text(EgaScreen& s, int x, int y, std::string_view t, int colour, int sx = 1, int sy = 1) {
    for (char c : t) {
        glyph(s, x, y, static_cast<unsigned char>(c), colour, sx, sy);
        x += 8 * sx;
    }
}

// --- suit symbols, centred on (cx, cy), h pixels across ---

void heart(EgaScreen& s, double cx, double cy, double h, int colour) {
    double r = h * 0.27;
    disc(s, cx - r * 0.95, cy - h * 0.12 * Aspect, r, colour);
    disc(s, cx + r * 0.95, cy - h * 0.12 * Aspect, r, colour);
    fillPolygon(s,
                {{cx - h * 0.5, cy - h * 0.02 * Aspect},
                 {cx + h * 0.5, cy - h * 0.02 * Aspect},
                 {cx, cy + h * 0.52 * Aspect}},
                colour);
}

void diamond(EgaScreen& s, double cx, double cy, double h, int colour) {
    fillPolygon(s,
                {{cx, cy - h * 0.55 * Aspect},
                 {cx + h * 0.4, cy},
                 {cx, cy + h * 0.55 * Aspect},
                 {cx - h * 0.4, cy}},
                colour);
}

void spade(EgaScreen& s, double cx, double cy, double h, int colour) {
    double r = h * 0.25;
    disc(s, cx - r * 0.95, cy + h * 0.08 * Aspect, r, colour);
    disc(s, cx + r * 0.95, cy + h * 0.08 * Aspect, r, colour);
    fillPolygon(s,
                {{cx - h * 0.47, cy + h * 0.12 * Aspect},
                 {cx + h * 0.47, cy + h * 0.12 * Aspect},
                 {cx, cy - h * 0.5 * Aspect}},
                colour);
    fillPolygon(s,
                {{cx, cy + h * 0.05 * Aspect},
                 {cx + h * 0.2, cy + h * 0.52 * Aspect},
                 {cx - h * 0.2, cy + h * 0.52 * Aspect}},
                colour);
}

void club(EgaScreen& s, double cx, double cy, double h, int colour) {
    double r = h * 0.22;
    disc(s, cx, cy - h * 0.24 * Aspect, r, colour);
    disc(s, cx - h * 0.24, cy + h * 0.1 * Aspect, r, colour);
    disc(s, cx + h * 0.24, cy + h * 0.1 * Aspect, r, colour);
    fillPolygon(s,
                {{cx, cy - h * 0.1 * Aspect},
                 {cx + h * 0.2, cy + h * 0.52 * Aspect},
                 {cx - h * 0.2, cy + h * 0.52 * Aspect}},
                colour);
}

// --- a playing card's back, seen flat or turned ---

// The lattice of the back, as on the cards: dark diagonals 8 pixels apart on white with a light
// diamond in each. (x, y) are pixels from the pattern's corner.
int backPattern(int x, int y, int right, bool blue) {
    int a = (x + y) % 8, b = (right - x + y) % 8;
    if (a == 0 || b == 0) return blue ? Blue : Red;
    if ((a == 4 && b >= 3 && b <= 5) || (b == 4 && (a == 3 || a == 5)))
        return blue ? LightBlue : LightRed;
    return White;
}

// A card w by h across (display lengths), its bottom edge centred on (px, py) and leaning
// `lean` degrees clockwise from upright. face(u, v) colours the inside, u from the left edge and
// v from the top; it returns -1 for white.
template <class Face>
void turnedCard(EgaScreen& s, double px, double py, double lean, double w, double h, Face face) {
    double c = std::cos(rad(lean)), sn = std::sin(rad(lean));
    double reach = std::hypot(w, h) + 2;
    int x0 = static_cast<int>(px - reach), x1 = static_cast<int>(px + reach);
    int y0 = static_cast<int>(py - reach * Aspect), y1 = static_cast<int>(py + reach * Aspect);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double dx = x - px, dy = (y - py) / Aspect;
            double across = dx * c + dy * sn;  // along the bottom edge
            double up = dx * sn - dy * c;      // from the bottom edge towards the top
            double u = across + w / 2, v = h - up;
            if (u < 0 || u > w || v < 0 || v > h) continue;
            double cu = std::clamp(u, 3.0, w - 3.0), cv = std::clamp(v, 3.0, h - 3.0);
            double corner = std::hypot(u - cu, v - cv);
            if (corner > 3.0) continue;
            bool edge = corner > 2.0 || u < 1.0 || u > w - 1.0 || v < 1.1 || v > h - 1.1;
            if (edge) {
                s.pset(x, y, DarkGrey);
                continue;
            }
            int colour = face(u, v);
            s.pset(x, y, colour < 0 ? White : colour);
        }
    }
}

// Turned backs are too small for the lattice: a dark field with a light frame inside.
auto backFace(bool blue, double w, double h) {
    return [=](double u, double v) {
        double m = 3.5;
        if (u < m || v < m || u > w - m || v > h - m) return -1;
        double inner = std::min({u - m, v - m, w - m - u, h - m - v});
        if (inner > 2.5 && inner < 4.0) return blue ? LightBlue : LightRed;
        double d = std::fmod(u + v + 400.0, 9.0), e = std::fmod(u - v + 400.0, 9.0);
        if (inner > 5.0 && (d < 1.3 || e < 1.3)) return blue ? LightBlue : LightRed;
        return blue ? Blue : Red;
    };
}

// ============================================================================================
// Deck piles
// ============================================================================================

// The deck lying on the table, its back up, the edges of the cards showing below and to the
// right. 82 by 42: the cut and the riffle clear exactly that much.
void drawDeckPile(EgaScreen& s, bool blue) {
    constexpr int W = 73, H = 33, D = 8;  // top card's right and bottom edge, thickness
    int dark = blue ? Blue : Red;
    fillPolygon(s, {{W, 1}, {W + D, 1 + D}, {W + D, H + D}, {W, H}}, White);
    fillPolygon(s, {{1, H}, {W, H}, {W + D, H + D}, {1 + D, H + D}}, White);
    for (int k = 2; k < D; k += 2) {
        s.line(W + k, 1 + k, W + k, H + k - 1, LightGrey);
        s.line(1 + k, H + k, W + k - 1, H + k, LightGrey);
    }
    s.line(W, 1, W + D, 1 + D, DarkGrey);
    s.line(W + D, 1 + D, W + D, H + D - 1, DarkGrey);
    s.line(W + D - 1, H + D, 1 + D, H + D, DarkGrey);
    s.line(1 + D, H + D, 1, H, DarkGrey);
    s.line(W + D - 1, H + D - 1, W + D - 1, H + D - 1, DarkGrey);
    for (int y = 0; y <= H; ++y) {
        for (int x = 0; x <= W; ++x) {
            bool corner = (x == 0 || x == W) && (y == 0 || y == H);
            if (corner) continue;
            int colour = White;
            if (x == 0 || x == W || y == 0 || y == H)
                colour = DarkGrey;
            else if (x == 3 || x == W - 3 || y == 2 || y == H - 2) {
                if (x >= 3 && x <= W - 3 && y >= 2 && y <= H - 2) colour = dark;
            } else if (x > 3 && x < W - 3 && y > 2 && y < H - 2) {
                colour = backPattern(x - 4, y - 3, W - 8, blue);
            }
            s.pset(x, y, colour);
        }
    }
}

// The deck being riffled: a fan of backs spreading from the left; the right end of the fan lies
// in the strip (83-116) that the shuffle clears and draws again, so the fan seems to flick.
void drawRiffle(EgaScreen& s, bool blue) {
    constexpr double W = 48, H = 100;
    constexpr int Cards = 9;
    for (int i = 0; i < Cards; ++i) {
        double lean = -22 + i * 5.5;
        turnedCard(s, 58.0, 85.0, lean, W, H, backFace(blue, W, H));
    }
}

// A jester in cap and ruff over the word.
void jokerFace(EgaScreen& s, int x, int y, bool red) {
    int ink = red ? Red : Blue;
    int other = red ? Blue : Red;
    double cx = x + 28, cy = y + 30;
    fillPolygon(s, {{cx - 15, cy}, {cx - 24, cy - 20}, {cx - 5, cy - 8}}, ink);
    fillPolygon(s, {{cx - 7, cy - 4}, {cx, cy - 24}, {cx + 7, cy - 4}}, other);
    fillPolygon(s, {{cx + 15, cy}, {cx + 24, cy - 20}, {cx + 5, cy - 8}}, ink);
    disc(s, cx - 24, cy - 21, 3, Yellow);
    disc(s, cx, cy - 25, 3, Yellow);
    disc(s, cx + 24, cy - 21, 3, Yellow);
    fillPolygon(s, {{cx - 16, cy + 1}, {cx + 16, cy + 1}, {cx + 13, cy - 4}, {cx - 13, cy - 4}},
                Yellow);
    fillEllipse(s, cx, cy + 8, 10, 8, White);
    ellipseLine(s, cx, cy + 8, 10, 8, DarkGrey, 180, 360);
    s.line(static_cast<int>(cx) - 10, static_cast<int>(cy) + 2, static_cast<int>(cx) - 10,
           static_cast<int>(cy) + 8, DarkGrey);
    s.line(static_cast<int>(cx) + 10, static_cast<int>(cy) + 2, static_cast<int>(cx) + 10,
           static_cast<int>(cy) + 8, DarkGrey);
    s.pset(static_cast<int>(cx) - 4, static_cast<int>(cy) + 5, Blue);
    s.pset(static_cast<int>(cx) + 4, static_cast<int>(cy) + 5, Blue);
    s.pset(static_cast<int>(cx) - 3, static_cast<int>(cy) + 5, Blue);
    s.pset(static_cast<int>(cx) + 3, static_cast<int>(cy) + 5, Blue);
    disc(s, cx, cy + 8, 1.5, LightRed);
    ellipseLine(s, cx, cy + 9, 5, 3, Red, 200, 340);
    for (int i = -2; i <= 2; ++i)
        fillEllipse(s, cx + i * 5, cy + 17, 3, 2, i % 2 ? ink : other);
    text(s, x + 8, y + 48, "JOKER", ink);
}

// The two jokers of the new decks, taken out while the backs are spread.
void drawJokers(EgaScreen& s) {
    constexpr int W = 56, H = 64;
    auto card = [&](int x, int y, bool red) {
        s.fillBox(x + 1, y + 1, x + W - 2, y + H - 2, White);
        s.line(x + 2, y, x + W - 3, y, DarkGrey);
        s.line(x + 2, y + H - 1, x + W - 3, y + H - 1, DarkGrey);
        s.line(x, y + 2, x, y + H - 3, DarkGrey);
        s.line(x + W - 1, y + 2, x + W - 1, y + H - 3, DarkGrey);
        s.pset(x + 1, y + 1, DarkGrey);
        s.pset(x + W - 2, y + 1, DarkGrey);
        s.pset(x + 1, y + H - 2, DarkGrey);
        s.pset(x + W - 2, y + H - 2, DarkGrey);
        jokerFace(s, x, y, red);
    };
    card(0, 6, false);
    card(48, 0, true);
}

// ============================================================================================
// Wall clock, marker note, champion's cup
// ============================================================================================

// The face only: the programs draw the hands in colour 0 from (53, 39), up to 17 pixels up and
// 23 across, so the face is white well beyond that. 107 by 75 so that it fits at (500, 275).
void drawWallClock(EgaScreen& s) {
    constexpr double Cx = 53, Cy = 39;
    s.line(53, 0, 49, 5, DarkGrey);
    s.line(53, 0, 57, 5, DarkGrey);
    disc(s, 53, 1, 1.5, Yellow);
    fillEllipseMix(s, Cx, Cy, 48, 48 * Aspect - 0.4, Brown, Red, 0.2);
    ellipseLine(s, Cx, Cy, 48, 48 * Aspect - 0.4, DarkGrey);
    ellipseLine(s, Cx, Cy, 46, 46 * Aspect, Yellow, 60, 170);
    disc(s, Cx, Cy, 44, Yellow);
    disc(s, Cx, Cy, 42, White);
    ellipseLine(s, Cx, Cy, 42, 42 * Aspect, LightGrey, 200, 340);
    for (int h = 0; h < 12; ++h) {
        double a = rad(90 - h * 30);
        bool quarter = h % 3 == 0;
        double r0 = quarter ? 32 : 35, r1 = 39;
        Pt p0{Cx + r0 * std::cos(a), Cy - r0 * std::sin(a) * Aspect};
        Pt p1{Cx + r1 * std::cos(a), Cy - r1 * std::sin(a) * Aspect};
        pen(s, {p0, p1}, quarter ? 1.3 : 0.6, quarter ? Blue : DarkGrey);
    }
    for (int m = 0; m < 60; ++m) {
        if (m % 5 == 0) continue;
        double a = rad(90 - m * 6);
        s.pset(static_cast<int>(std::lround(Cx + 39 * std::cos(a))),
               static_cast<int>(std::lround(Cy - 39 * std::sin(a) * Aspect)), LightGrey);
    }
    disc(s, Cx, Cy, 2, DarkGrey);
}

// An IOU on a slip of paper with a turned-up corner. 80 by 36: it fills the marker chip's box
// on the rack and stays above text row 25 at seat 4's marker point (400, 300).
void drawMarker(EgaScreen& s) {
    constexpr int W = 79, H = 35;
    std::vector<Pt> paper = {{1, 2}, {W, 0}, {W - 1, H - 9}, {W - 11, H}, {2, H - 1}};
    fillPolygon(s, paper, White);
    fillPolygon(s, {{W - 1, H - 9}, {W - 11, H}, {W - 9, H - 8}}, LightGrey);
    polyline(s, paper, DarkGrey, true);
    s.line(W - 9, H - 8, W - 11, H, DarkGrey);
    s.line(W - 9, H - 8, W - 1, H - 9, DarkGrey);
    for (int y = 15; y <= 29; y += 7)
        s.line(5, y, W - 6, y - 1, LightCyan);
    text(s, 5, 1, "I.O.U.", Blue);
    text(s, 6, 1, "I.O.U.", Blue);
    std::vector<Pt> hand;
    for (int i = 0; i <= 80; ++i) {
        double t = i / 80.0;
        hand.push_back({8 + 48 * t + 3.5 * std::sin(t * 4 * 2 * Pi),
                        24 - 3.5 * std::cos(t * 4 * 2 * Pi) - 2 * t});
    }
    pen(s, hand, 0.5, Blue);
    pen(s, bezier({6, 31}, {22, 27}, {40, 33}, {60, 28}, 20), 0.5, Blue);
}

// A two-handled golden cup on a wooden plinth with a plate. 90 by 160, clear of the portraits
// at (60, 80) and (370, 80) when put at (280, 150).
void drawTrophy(EgaScreen& s) {
    constexpr double Cx = 45;
    // Handles first, behind the bowl.
    for (int side = -1; side <= 1; side += 2) {
        auto loop = bezier({Cx + side * 24, 22}, {Cx + side * 48, 18}, {Cx + side * 46, 58},
                           {Cx + side * 14, 70});
        pen(s, loop, 3.4, Brown);
        pen(s, loop, 2.2, Yellow);
    }
    std::vector<Pt> bowl;
    for (int i = 0; i <= 20; ++i) {
        double t = i / 20.0;
        bowl.push_back({Cx - 27 + 17 * t * t, 12 + 66 * t});
    }
    for (int i = 20; i >= 0; --i) {
        double t = i / 20.0;
        bowl.push_back({Cx + 27 - 17 * t * t, 12 + 66 * t});
    }
    scanPolygon(bowl, [&](int x, int y) {
        double f = (x - (Cx - 27)) / 54.0;
        int c = Yellow;
        if (f < 0.22)
            c = ditherOn(x, y, 0.5) ? White : Yellow;
        else if (f > 0.8)
            c = ditherOn(x, y, (f - 0.8) * 4) ? Brown : Yellow;
        s.pset(x, y, c);
    });
    polyline(s, bowl, Brown, true);
    fillEllipse(s, Cx, 12, 27, 5, Brown);
    fillEllipse(s, Cx, 12.5, 25, 4, Yellow);
    fillEllipse(s, Cx, 13, 22, 2.6, Brown);
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? 4.5 : 11, a = rad(90 + i * 36);
        star.push_back({Cx + r * std::cos(a), 40 - r * std::sin(a) * Aspect});
    }
    fillPolygon(s, star, White);
    polyline(s, star, Brown, true);
    fillPolygon(s, {{Cx - 6, 78}, {Cx + 6, 78}, {Cx + 4, 96}, {Cx - 4, 96}}, Yellow);
    s.line(static_cast<int>(Cx) + 3, 78, static_cast<int>(Cx) + 2, 96, Brown);
    fillEllipse(s, Cx, 86, 9, 4, Yellow);
    ellipseLine(s, Cx, 86, 9, 4, Brown);
    fillPolygon(s, {{Cx - 4, 96}, {Cx + 4, 96}, {Cx + 20, 110}, {Cx - 20, 110}}, Yellow);
    fillPolygon(s, {{Cx + 2, 96}, {Cx + 4, 96}, {Cx + 20, 110}, {Cx + 12, 110}}, Brown);
    fillEllipse(s, Cx, 110, 20, 3, Brown);
    fillPolygon(s, {{Cx - 30, 113}, {Cx + 30, 113}, {Cx + 33, 120}, {Cx - 33, 120}}, Brown);
    s.fillBox(static_cast<int>(Cx) - 38, 120, static_cast<int>(Cx) + 38, 152, Brown);
    fillPolygonMix(s, {{Cx + 24, 120}, {Cx + 39, 120}, {Cx + 39, 153}, {Cx + 24, 153}}, Brown, Red,
                   0.4);
    s.line(static_cast<int>(Cx) - 38, 120, static_cast<int>(Cx) + 38, 120, Yellow);
    s.box(static_cast<int>(Cx) - 38, 120, static_cast<int>(Cx) + 38, 152, DarkGrey);
    s.fillBox(static_cast<int>(Cx) - 34, 127, static_cast<int>(Cx) + 33, 145, Yellow);
    s.box(static_cast<int>(Cx) - 34, 127, static_cast<int>(Cx) + 33, 145, White);
    s.line(static_cast<int>(Cx) + 33, 128, static_cast<int>(Cx) + 33, 145, Brown);
    s.line(static_cast<int>(Cx) - 33, 145, static_cast<int>(Cx) + 33, 145, Brown);
    text(s, static_cast<int>(Cx) - 32, 129, "CHAMPION", Brown);
    fillEllipse(s, Cx, 156, 42, 3, DarkGrey);
    for (Pt p : std::vector<Pt>{{Cx - 16, 26}, {Cx + 36, 6}, {Cx - 38, 90}}) {
        s.line(static_cast<int>(p.x) - 3, static_cast<int>(p.y), static_cast<int>(p.x) + 3,
               static_cast<int>(p.y), White);
        s.line(static_cast<int>(p.x), static_cast<int>(p.y) - 2, static_cast<int>(p.x),
               static_cast<int>(p.y) + 2, White);
    }
}

// ============================================================================================
// Button bars
// ============================================================================================

// A raised grey key from x0 to x1 (inclusive), rows y0 to y1, with its word; the letter that
// is its key is red.
void barButton(EgaScreen& s, int x0, int x1, int y0, int y1, std::string_view word, int keyIndex) {
    s.fillBox(x0, y0, x1, y1, LightGrey);
    s.line(x0, y0, x1 - 1, y0, White);
    s.line(x0, y0, x0, y1 - 1, White);
    s.line(x0 + 1, y1, x1, y1, DarkGrey);
    s.line(x1, y0 + 1, x1, y1, DarkGrey);
    s.line(x0 + 2, y1 - 1, x1 - 1, y1 - 1, DarkGrey);
    int w = static_cast<int>(word.size()) * 8 - 1;
    int x = x0 + (x1 - x0 + 1 - w) / 2;
    int y = y0 + (y1 - y0 + 1 - 12) / 2 - 1;
    for (std::size_t i = 0; i < word.size(); ++i)
        glyph(s, x + static_cast<int>(i) * 8, y, static_cast<unsigned char>(word[i]),
              static_cast<int>(i) == keyIndex ? Red : Blue);
}

// A speech balloon: Zadi's advice.
void balloon(EgaScreen& s, int x, int y) {
    double bx = x, by = y;
    fillEllipse(s, bx + 8, by + 4, 8, 4, White);
    ellipseLine(s, bx + 8, by + 4, 8, 4, Blue);
    fillPolygon(s, {{bx + 3, by + 6}, {bx + 8, by + 7}, {bx + 1, by + 11}}, White);
    s.line(x + 1, y + 11, x + 3, y + 7, Blue);
    s.line(x + 1, y + 11, x + 7, y + 8, Blue);
    for (int i = 0; i < 3; ++i)
        s.pset(x + 5 + i * 3, y + 4, Blue);
}

// The bet bar, put at (0, 327). Only as wide as its buttons: the programs blank (0,327)-(200,350)
// after the turn, and a wider bar would cover seat 4's label and the hold 'em OK box.
void drawBetBar(EgaScreen& s) {
    barButton(s, 0, 39, 0, 17, "Quit", 0);
    barButton(s, 41, 65, 0, 17, "$", 0);
    // Starts at 68, where the box that hides it outside practice mode starts.
    barButton(s, 68, 105, 0, 17, "", -1);
    glyph(s, 71, 2, 'C', Red);
    balloon(s, 81, 2);
}

// The end-of-hand bar, put at (0, 325): the same keys two rows lower.
void drawEndBar(EgaScreen& s) {
    barButton(s, 0, 39, 2, 19, "Quit", 0);
    barButton(s, 41, 65, 2, 19, "$", 0);
    barButton(s, 67, 105, 2, 19, "Deck", 0);
    barButton(s, 107, 144, 2, 19, "Show", 0);
}

// ============================================================================================
// What an empty seat leaves on the table
// ============================================================================================

// Round things on the table are seen from above at a slant: an ellipse of width 2r looks this
// much shallower than a circle.
constexpr double Slant = 0.45;

// Rising smoke, from (x, y) upwards h pixels.
void smoke(EgaScreen& s, double x, double y, double h, double sway) {
    std::vector<Pt> a, b;
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0;
        a.push_back({x + sway * std::sin(t * 2.6 * Pi) * t, y - h * t});
        b.push_back({x + 3 + sway * 0.8 * std::sin(t * 2.6 * Pi + 1.5) * t, y - h * 0.85 * t});
    }
    pen(s, b, 0.7, DarkGrey);
    pen(s, a, 0.9, LightGrey);
}

// A mug of lager with its head on a coaster. Seat 1, at (16, 87).
void drawBeerMug(EgaScreen& s) {
    constexpr double Cx = 40, Top = 16, Bottom = 58, R = 17;
    fillEllipse(s, Cx + 4, Bottom + 2, 34, 8, Red);
    ellipseLine(s, Cx + 4, Bottom + 2, 34, 8, LightRed, 180, 360);
    ellipseLine(s, Cx + 4, Bottom + 2, 30, 6.5, LightRed);
    // First, so that the glass hides the handle's ends.
    auto handle = bezier({Cx + R - 2, Top + 10}, {Cx + R + 22, Top + 6}, {Cx + R + 22, Bottom - 8},
                         {Cx + R - 2, Bottom - 10});
    pen(s, handle, 3.6, LightCyan);
    pen(s, handle, 1.8, Ground);
    std::vector<Pt> body = {
        {Cx - R, Top}, {Cx + R, Top}, {Cx + R - 1, Bottom}, {Cx - R + 1, Bottom}};
    scanPolygon(body, [&](int x, int y) {
        double f = (x - (Cx - R)) / (2 * R);
        int c = Yellow;
        if (f > 0.7) c = ditherOn(x, y, (f - 0.7) * 2.5) ? Brown : Yellow;
        if (f < 0.15) c = ditherOn(x, y, 0.5) ? White : Yellow;
        s.pset(x, y, c);
    });
    fillEllipse(s, Cx, Bottom, R - 1, 4, Yellow);
    ellipseLine(s, Cx, Bottom, R - 1, 4, LightCyan, 180, 360);
    fillEllipse(s, Cx, Bottom + 1, R - 3, 2.5, LightCyan);
    s.line(static_cast<int>(Cx - R), static_cast<int>(Top), static_cast<int>(Cx - R + 1),
           static_cast<int>(Bottom), LightCyan);
    s.line(static_cast<int>(Cx + R), static_cast<int>(Top), static_cast<int>(Cx + R - 1),
           static_cast<int>(Bottom), LightCyan);
    for (int i = 0; i < 3; ++i) {
        int x = static_cast<int>(Cx - 8 + i * 8);
        s.line(x, static_cast<int>(Top + 8), x, static_cast<int>(Bottom - 4), White);
    }
    for (Pt p :
         std::vector<Pt>{{Cx - 4, 44}, {Cx + 5, 36}, {Cx - 1, 30}, {Cx + 9, 48}, {Cx - 10, 38}})
        s.pset(static_cast<int>(p.x), static_cast<int>(p.y), White);
    for (Pt p : std::vector<Pt>{{Cx - 14, Top - 1},
                                {Cx - 5, Top - 4},
                                {Cx + 6, Top - 3},
                                {Cx + 14, Top},
                                {Cx, Top + 1},
                                {Cx - 15, Top + 5},
                                {Cx + 16, Top + 5}})
        disc(s, p.x, p.y, 7, White);
    fillEllipse(s, Cx - R + 1, Top + 12, 2, 5, White);
    for (Pt p : std::vector<Pt>{{Cx - 9, Top - 4}, {Cx + 10, Top - 2}, {Cx + 2, Top + 3}})
        s.pset(static_cast<int>(p.x), static_cast<int>(p.y), LightGrey);
}

// A briar pipe, still smoking. Seat 1, at (16, 87).
void drawPipe(EgaScreen& s) {
    auto stem = bezier({70, 44}, {52, 50}, {34, 48}, {20, 42});
    pen(s, stem, 2.8, Brown);
    auto shine = bezier({64, 44}, {50, 48}, {38, 47}, {26, 42}, 16);
    pen(s, shine, 0.6, Yellow);
    pen(s, {{22, 42}, {6, 34}}, 2.2, DarkGrey);
    pen(s, {{20, 40}, {8, 34}}, 0.5, LightGrey);
    pen(s, {{21, 43}, {23, 44}}, 3.0, Yellow);
    std::vector<Pt> bowl = {{64, 18}, {90, 18}, {91, 32}, {88, 44},
                            {82, 51}, {74, 52}, {67, 47}, {63, 36}};
    scanPolygon(bowl, [&](int x, int y) {
        double f = (x - 63) / 27.0;
        int c = Brown;
        if (f < 0.25 && ditherOn(x, y, 0.4)) c = Yellow;
        if (f > 0.75 && ditherOn(x, y, 0.5)) c = Red;
        s.pset(x, y, c);
    });
    polyline(s, bowl, DarkGrey, true);
    fillEllipse(s, 77, 18, 13, 4.5, Brown);
    ellipseLine(s, 77, 18, 13, 4.5, Yellow, 0, 180);
    fillEllipse(s, 77, 18.5, 10, 3.2, DarkGrey);
    for (Pt p : std::vector<Pt>{{73, 18}, {78, 19}, {82, 18}, {76, 17}})
        s.pset(static_cast<int>(p.x), static_cast<int>(p.y),
               ditherOn(static_cast<int>(p.x), 0, 0.5) ? LightRed : Yellow);
    s.pset(75, 19, Red);
    s.pset(80, 17, LightRed);
    smoke(s, 77, 14, 14, 6);
}

// A club sandwich on a plate, cut into two wedges with a frilled pick. Seat 1, at (16, 87).
void drawSandwich(EgaScreen& s) {
    fillEllipse(s, 52, 58, 46, 12, DarkGrey);
    fillEllipse(s, 50, 54, 46, 13, White);
    ellipseLine(s, 50, 54, 46, 13, LightGrey);
    ellipseLine(s, 50, 55, 34, 8, LightGrey, 180, 360);
    // Each wedge shows its cut face, where the layers read, and behind it the toasted top.
    auto wedge = [&](double x, double y, double w, double h) {
        Pt a{x, y}, b{x + w, y}, c{x, y - h}, d{11, -7};
        std::vector<Pt> top = {c, b, {b.x + d.x, b.y + d.y}, {c.x + d.x, c.y + d.y}};
        fillPolygonMix(s, top, Yellow, Brown, 0.35);
        polyline(s, top, Brown, true);
        std::vector<Pt> face = {a, b, c};
        scanPolygon(face, [&](int px, int py) {
            double f = (py - c.y) / h;
            int colour = ditherOn(px, py, 0.5) ? White : Yellow;
            if (f > 0.2 && f < 0.3) colour = ditherOn(px, py, 0.35) ? Green : LightGreen;
            if (f >= 0.3 && f < 0.4) colour = LightRed;
            if (f > 0.58 && f < 0.66) colour = ditherOn(px, py, 0.35) ? Green : LightGreen;
            if (f >= 0.66 && f < 0.8) colour = LightMagenta;
            s.pset(px, py, colour);
        });
        pen(s, {c, a, b}, 1.0, Brown);
    };
    wedge(44, 54, 42, 28);
    wedge(12, 62, 46, 32);
    s.line(22, 14, 24, 38, Yellow);
    fillEllipse(s, 22, 12, 4, 3, LightRed);
    for (int i = -3; i <= 3; i += 2)
        s.line(22 + i, 9, 22 + i, 15, Red);
}

// A glass ashtray with a cigarette in its notch. Seat 2, at (350, 20).
void drawAshtray(EgaScreen& s) {
    constexpr double Cx = 58, Cy = 48;
    fillEllipse(s, Cx + 3, Cy + 5, 46, 14, DarkGrey);
    fillEllipse(s, Cx, Cy, 46, 16, Cyan);
    fillEllipseMix(s, Cx, Cy, 46, 16, Cyan, LightCyan, 0.3);
    ellipseLine(s, Cx, Cy, 46, 16, LightCyan, 20, 160);
    fillEllipse(s, Cx, Cy + 1, 34, 10, LightGrey);
    fillEllipseMix(s, Cx, Cy + 2, 32, 8, LightGrey, DarkGrey, 0.45);
    ellipseLine(s, Cx, Cy + 1, 34, 10, Cyan);
    for (double a : {20.0, 160.0, 270.0}) {
        double x = Cx + 40 * std::cos(rad(a)), y = Cy - 13 * std::sin(rad(a));
        fillEllipse(s, x, y, 4, 2.5, Cyan);
    }
    pen(s, {{Cx - 14, Cy + 3}, {Cx - 3, Cy + 6}}, 1.6, White);
    pen(s, {{Cx - 14, Cy + 3}, {Cx - 10, Cy + 4}}, 1.6, Brown);
    pen(s, {{Cx + 8, Cy + 1}, {Cx + 18, Cy - 2}}, 1.6, White);
    pen(s, {{Cx + 15, Cy - 1}, {Cx + 18, Cy - 2}}, 1.6, Brown);
    Pt tip{Cx + 22, Cy - 5}, end{Cx + 74, Cy - 16};
    pen(s, {tip, end}, 2.2, White);
    Pt filter{end.x - 14, end.y + 3};
    pen(s, {filter, end}, 2.2, Yellow);
    pen(s, {{filter.x + 3, filter.y}, {end.x, end.y}}, 1.0, Brown);
    pen(s, {tip, {tip.x + 6, tip.y - 1.3}}, 2.2, LightGrey);
    disc(s, tip.x - 1, tip.y, 2.2, LightRed);
    s.pset(static_cast<int>(tip.x) - 2, static_cast<int>(tip.y), Yellow);
    smoke(s, tip.x - 2, tip.y - 3, 30, 7);
}

// A race card, folded open, with a pencil. Seat 2, at (350, 20).
void drawRaceCard(EgaScreen& s) {
    std::vector<Pt> sheet = {{6, 10}, {112, 2}, {118, 62}, {12, 70}};
    fillPolygon(s, {{10, 14}, {116, 6}, {122, 66}, {16, 74}}, DarkGrey);
    fillPolygon(s, sheet, White);
    polyline(s, sheet, LightGrey, true);
    s.line(59, 6, 65, 66, LightGrey);
    fillPolygon(s, {{59, 6}, {112, 2}, {118, 62}, {65, 66}}, White);
    scanPolygon({{59, 6}, {64, 6}, {70, 66}, {65, 66}},
                [&](int x, int y) { s.pset(x, y, ditherOn(x, y, 0.3) ? LightGrey : White); });
    // The card lies turned a little, so its lines climb as they go.
    auto tilted = [&](double x, double y, double length, int colour) {
        s.line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + length),
               static_cast<int>(y - length * 0.075), colour);
    };
    text(s, 12, 10, "RACE", Red);
    text(s, 66, 6, "CARD", Red);
    for (int i = 0; i < 5; ++i) {
        double y = 30 + i * 7;
        tilted(12 + i * 0.6, y, 36, LightGrey);
        disc(s, 15 + i * 0.6, y - 2.5, 1.4, i == 2 ? Red : Blue);
        tilted(68 + i * 0.6, y - 4, 40, LightGrey);
        disc(s, 71 + i * 0.6, y - 6.5, 1.4, i == 0 ? Green : Blue);
    }
    ellipseLine(s, 90, 33, 20, 5, Red);
    Pt a{70, 66}, b{136, 44};
    pen(s, {a, b}, 2.4, Yellow);
    pen(s, {{a.x + 2, a.y - 1.5}, {b.x - 2, b.y - 1.5}}, 0.5, Brown);
    pen(s, {{b.x - 6, b.y + 2}, b}, 2.4, LightMagenta);
    pen(s, {{b.x - 8, b.y + 2.6}, {b.x - 7, b.y + 2.3}}, 2.5, LightGrey);
    fillPolygon(s, {{a.x + 1, a.y - 2.5}, {a.x + 1, a.y + 2.5}, {a.x - 9, a.y + 3}}, Yellow);
    fillPolygon(s, {{a.x - 5, a.y + 1}, {a.x - 5, a.y + 3.5}, {a.x - 9, a.y + 3}}, DarkGrey);
}

// A fat cigar with its band, smoking, by a matchbook. Seat 2, at (350, 25).
void drawCigar(EgaScreen& s) {
    std::vector<Pt> book = {{84, 40}, {128, 36}, {132, 60}, {88, 64}};
    fillPolygon(s, book, Red);
    polyline(s, book, LightRed, true);
    fillPolygon(s, {{84, 40}, {128, 36}, {129, 42}, {85, 46}}, White);
    text(s, 94, 46, "QB", Yellow);
    Pt lit{14, 36}, end{112, 22};
    pen(s, {lit, end}, 5.0, DarkGrey);
    pen(s, {{lit.x + 1, lit.y - 0.3}, {end.x - 1, end.y + 0.3}}, 4.2, Brown);
    pen(s, {{lit.x + 4, lit.y - 2.2}, {end.x - 6, end.y - 1.4}}, 0.8, Yellow);
    Pt b0{end.x - 26, end.y + 3.6};
    pen(s, {b0, {b0.x + 7, b0.y - 1}}, 4.6, Red);
    pen(s, {{b0.x + 1, b0.y}, {b0.x + 6, b0.y - 0.9}}, 1.2, Yellow);
    pen(s, {{lit.x, lit.y}, {lit.x + 8, lit.y - 1.1}}, 4.6, LightGrey);
    pen(s, {{lit.x + 4, lit.y - 1}, {lit.x + 6, lit.y - 1}}, 1.0, DarkGrey);
    fillEllipse(s, lit.x - 1, lit.y, 2, 3.4, LightRed);
    s.pset(static_cast<int>(lit.x) - 2, static_cast<int>(lit.y), Yellow);
    fillEllipse(s, end.x + 1, end.y, 2, 3.4, Brown);
    smoke(s, lit.x + 2, lit.y - 5, 28, 6);
}

// A man's felt hat, left on the table. Seat 3, at (510, 20).
void drawHat(EgaScreen& s) {
    constexpr double Cx = 58, BrimY = 58;
    fillEllipse(s, Cx + 4, BrimY + 6, 54, 15, DarkGrey);
    fillEllipse(s, Cx, BrimY, 55, 17, Brown);
    fillEllipseMix(s, Cx, BrimY, 55, 17, Brown, Red, 0.15);
    ellipseLine(s, Cx, BrimY, 55, 17, Yellow, 190, 350);
    ellipseLine(s, Cx, BrimY, 55, 17, DarkGrey, 10, 170);
    std::vector<Pt> crown;
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0, x = Cx - 30 + 60 * t;
        double side = std::min(1.0, std::min(t, 1 - t) / 0.16);
        double top = BrimY - 6 - 40 * std::sqrt(std::max(0.0, side * (2 - side)));
        double dent = 6 * std::exp(-std::pow((t - 0.5) / 0.13, 2));
        crown.push_back({x + (0.5 - t) * 8 * (1 - side), top + dent});
    }
    for (int i = 40; i >= 0; --i) {
        double t = i / 40.0;
        crown.push_back({Cx - 30 + 60 * t, BrimY + 2 + 7 * std::sin(t * Pi)});
    }
    scanPolygon(crown, [&](int x, int y) {
        double f = (x - (Cx - 30)) / 60.0;
        int c = Brown;
        if (f < 0.3 && ditherOn(x, y, (0.3 - f) * 2)) c = Yellow;
        if (f > 0.7 && ditherOn(x, y, (f - 0.7) * 2.5)) c = Red;
        s.pset(x, y, c);
    });
    polyline(s, crown, DarkGrey, true);
    pen(s,
        bezier({Cx, BrimY - 40}, {Cx + 1, BrimY - 34}, {Cx - 1, BrimY - 28}, {Cx + 1, BrimY - 22}),
        0.8, Red);
    std::vector<Pt> band;
    for (int i = 0; i <= 30; ++i) {
        double t = i / 30.0;
        band.push_back({Cx - 31 + 62 * t, BrimY - 8 + 6 * std::sin(t * Pi)});
    }
    for (int i = 30; i >= 0; --i) {
        double t = i / 30.0;
        band.push_back({Cx - 31 + 62 * t, BrimY + 1 + 7 * std::sin(t * Pi)});
    }
    fillPolygon(s, band, DarkGrey);
    polyline(s, band, LightGrey, false);
    auto feather = bezier({Cx + 14, BrimY - 1}, {Cx + 18, BrimY - 10}, {Cx + 24, BrimY - 16},
                          {Cx + 32, BrimY - 18});
    pen(s, feather, 2.2, LightRed);
    pen(s, feather, 0.5, Red);
}

// A martini with an olive, on a napkin. Seat 3, at (525, 20).
void drawMartini(EgaScreen& s) {
    constexpr double Cx = 50;
    std::vector<Pt> napkin = {{8, 66}, {62, 54}, {98, 70}, {42, 82}};
    fillPolygon(s, napkin, White);
    polyline(s, napkin, LightGrey, true);
    s.line(24, 62, 78, 74, LightGrey);
    fillEllipse(s, Cx, 72, 17, 5, LightCyan);
    ellipseLine(s, Cx, 72, 17, 5, Cyan);
    s.fillBox(static_cast<int>(Cx) - 1, 38, static_cast<int>(Cx) + 1, 72, LightCyan);
    s.line(static_cast<int>(Cx) + 1, 38, static_cast<int>(Cx) + 1, 71, Cyan);
    std::vector<Pt> cone = {{Cx - 32, 6}, {Cx + 32, 6}, {Cx + 1.5, 39}, {Cx - 1.5, 39}};
    fillPolygonMix(s, cone, LightCyan, White, 0.2);
    std::vector<Pt> drink = {{Cx - 24, 14}, {Cx + 24, 14}, {Cx + 1.5, 38}, {Cx - 1.5, 38}};
    fillPolygonMix(s, drink, White, Yellow, 0.25);
    fillEllipse(s, Cx, 14, 24, 4, White);
    ellipseLine(s, Cx, 14, 24, 4, LightCyan);
    polyline(s, cone, Cyan, true);
    fillEllipse(s, Cx, 6, 32, 4.5, LightCyan);
    ellipseLine(s, Cx, 6, 32, 4.5, Cyan);
    s.line(static_cast<int>(Cx) - 26, 10, static_cast<int>(Cx) - 6, 32, White);
    s.line(static_cast<int>(Cx) + 22, 0, static_cast<int>(Cx) - 2, 26, Red);
    disc(s, Cx + 4, 20, 5, Green);
    disc(s, Cx + 3, 19, 3.4, LightGreen);
    disc(s, Cx + 5, 20, 1.4, Red);
}

// A bottle of whisky, standing. Seat 3, at (607, 60): narrow, beside the seat's cards.
void drawBottle(EgaScreen& s) {
    constexpr double Cx = 15;
    std::vector<Pt> glass = {{Cx - 4, 12},   {Cx + 4, 12},   {Cx + 4, 30},  {Cx + 12, 44},
                             {Cx + 12, 104}, {Cx - 12, 104}, {Cx - 12, 44}, {Cx - 4, 30}};
    fillEllipse(s, Cx + 1, 106, 13, 3.5, DarkGrey);
    scanPolygon(glass, [&](int x, int y) {
        double f = (x - (Cx - 12)) / 24.0;
        int c = y < 46 ? Brown : (ditherOn(x, y, 0.35) ? Yellow : Brown);
        if (f > 0.75) c = ditherOn(x, y, 0.6) ? Red : Brown;
        if (f > 0.18 && f < 0.28 && y > 30) c = White;
        s.pset(x, y, c);
    });
    polyline(s, glass, DarkGrey, true);
    fillEllipse(s, Cx, 104, 12, 2.5, Brown);
    ellipseLine(s, Cx, 104, 12, 2.5, DarkGrey, 180, 360);
    s.fillBox(static_cast<int>(Cx) - 5, 2, static_cast<int>(Cx) + 5, 13, Red);
    s.line(static_cast<int>(Cx) - 5, 2, static_cast<int>(Cx) + 5, 2, LightRed);
    s.line(static_cast<int>(Cx) - 5, 3, static_cast<int>(Cx) - 5, 13, LightRed);
    s.box(static_cast<int>(Cx) - 6, 2, static_cast<int>(Cx) + 6, 13, DarkGrey);
    s.fillBox(static_cast<int>(Cx) - 11, 56, static_cast<int>(Cx) + 11, 88, White);
    s.box(static_cast<int>(Cx) - 11, 56, static_cast<int>(Cx) + 11, 88, Yellow);
    s.line(static_cast<int>(Cx) - 9, 60, static_cast<int>(Cx) + 9, 60, Red);
    s.line(static_cast<int>(Cx) - 9, 84, static_cast<int>(Cx) + 9, 84, Red);
    text(s, static_cast<int>(Cx) - 11, 64, "XXX", Red);
    s.line(static_cast<int>(Cx) - 7, 80, static_cast<int>(Cx) + 7, 80, LightGrey);
}

// A cup of coffee on its saucer, steaming, with a spoon. Seat 4, at (500, 250).
void drawCoffee(EgaScreen& s) {
    constexpr double Cx = 56, Rim = 30;
    fillEllipse(s, Cx + 3, 62, 46, 12, DarkGrey);
    fillEllipse(s, Cx, 58, 46, 13, White);
    ellipseLine(s, Cx, 58, 46, 13, LightGrey);
    ellipseLine(s, Cx, 58, 28, 7, LightGrey, 180, 360);
    auto handle =
        bezier({Cx + 24, Rim + 4}, {Cx + 42, Rim + 2}, {Cx + 40, Rim + 22}, {Cx + 20, Rim + 22});
    pen(s, handle, 3.4, LightGrey);
    pen(s, handle, 2.2, White);
    std::vector<Pt> cup;
    for (int i = 0; i <= 20; ++i) {
        double a = rad(180 + 180.0 * i / 20);
        cup.push_back({Cx + 27 * std::cos(a), Rim - 26 * std::sin(a) * 0.95});
    }
    scanPolygon(cup, [&](int x, int y) {
        double f = (x - (Cx - 27)) / 54.0;
        int c = White;
        if (f > 0.72 && ditherOn(x, y, (f - 0.72) * 2.5)) c = LightGrey;
        s.pset(x, y, c);
    });
    polyline(s, cup, LightGrey);
    s.line(static_cast<int>(Cx) - 27, static_cast<int>(Rim) + 8, static_cast<int>(Cx) + 27,
           static_cast<int>(Rim) + 8, LightBlue);
    fillEllipse(s, Cx, Rim, 27, 7, White);
    ellipseLine(s, Cx, Rim, 27, 7, LightGrey);
    fillEllipse(s, Cx, Rim + 0.5, 23, 5.2, Brown);
    fillEllipseMix(s, Cx - 3, Rim - 1, 9, 2, Brown, Yellow, 0.35);
    pen(s, {{Cx + 26, 62}, {Cx + 44, 66}}, 1.1, LightGrey);
    fillEllipse(s, Cx + 22, 61, 5, 2.4, LightGrey);
    smoke(s, Cx - 6, Rim - 5, 24, 5);
    smoke(s, Cx + 8, Rim - 5, 20, -5);
}

// A pizza on its tray, a slice gone. Seat 4, at (470, 220).
void drawPizza(EgaScreen& s) {
    constexpr double Cx = 76, Cy = 52, R = 70;
    constexpr double Rx = R, Ry = R * Slant * Aspect * 1.5;
    fillEllipse(s, Cx + 4, Cy + 8, Rx + 4, Ry + 3, DarkGrey);
    fillEllipse(s, Cx, Cy, Rx + 4, Ry + 3, LightGrey);
    ellipseLine(s, Cx, Cy, Rx + 4, Ry + 3, White, 20, 160);
    fillEllipse(s, Cx, Cy + 3, Rx + 1, Ry + 1, DarkGrey);
    fillEllipse(s, Cx, Cy, Rx, Ry, Yellow);
    fillEllipseMix(s, Cx, Cy, Rx, Ry, Yellow, Brown, 0.3);
    fillEllipse(s, Cx, Cy - 1, Rx - 6, Ry - 4, Red);
    scanEllipse(Cx, Cy - 1, Rx - 7, Ry - 5, [&](int x, int y) {
        double n = std::sin(x * 0.45 + y * 0.9) + std::sin(x * 0.21 - y * 1.3) +
                   std::sin(x * 0.13 + y * 0.37);
        if (n > 0.4) s.pset(x, y, n > 1.6 ? White : Yellow);
    });
    for (Pt p : std::vector<Pt>{{Cx - 40, Cy - 4},
                                {Cx - 18, Cy - 14},
                                {Cx + 8, Cy - 18},
                                {Cx - 26, Cy + 10},
                                {Cx + 2, Cy + 2},
                                {Cx + 30, Cy - 8},
                                {Cx - 50, Cy + 8},
                                {Cx + 22, Cy + 14},
                                {Cx - 8, Cy + 18}}) {
        fillEllipse(s, p.x, p.y, 6, 3, Red);
        fillEllipse(s, p.x - 1, p.y - 0.5, 4, 1.8, LightRed);
        s.pset(static_cast<int>(p.x) + 2, static_cast<int>(p.y), Red);
    }
    for (Pt p :
         std::vector<Pt>{{Cx - 32, Cy + 4}, {Cx + 14, Cy - 8}, {Cx - 6, Cy - 8}, {Cx + 36, Cy + 4}})
        pen(s, {p, {p.x + 3, p.y + 1}}, 0.8, Green);
    std::vector<Pt> gone = {
        {Cx + 6, Cy}, {Cx + Rx + 2, Cy - 10}, {Cx + Rx + 2, Cy + Ry + 2}, {Cx + 56, Cy + Ry + 2}};
    scanPolygon(gone, [&](int x, int y) {
        double dx = (x - Cx) / (Rx + 1.5), dy = (y - Cy) / (Ry + 1.5);
        if (dx * dx + dy * dy <= 1.0) s.pset(x, y, LightGrey);
    });
    polyline(s, {{Cx + 6, Cy}, {Cx + Rx - 2, Cy - 9}}, Brown);
    polyline(s, {{Cx + 6, Cy}, {Cx + 53, Cy + Ry - 1}}, Brown);
    for (Pt p : std::vector<Pt>{{Cx + 40, Cy + 6}, {Cx + 52, Cy + 2}, {Cx + 46, Cy + 14}})
        s.pset(static_cast<int>(p.x), static_cast<int>(p.y), Yellow);
}

// Reading glasses and a string of pearls. Seat 4 when it was Doda's or Reza's, at (470, 250).
void drawSpectacles(EgaScreen& s) {
    for (int i = 0; i < 34; ++i) {
        double a = rad(i * 360.0 / 34 + 10);
        double x = 92 + 46 * std::cos(a) + 6 * std::sin(a * 2);
        double y = 42 - 22 * std::sin(a);
        disc(s, x, y, 3, LightGrey);
        disc(s, x - 0.6, y - 0.6, 2.2, White);
    }
    auto lens = [&](double cx, double cy) {
        fillEllipse(s, cx, cy, 22, 13, Ground);
        fillEllipseMix(s, cx, cy, 21, 12, LightCyan, Cyan, 0.55);
        scanEllipse(cx, cy, 21, 12, [&](int x, int y) {
            double d = (x - cx) + (y - cy) * 1.6;
            if (d > -16 && d < -10) s.pset(x, y, White);
        });
        ellipseLine(s, cx, cy, 22, 13, Red);
        ellipseLine(s, cx, cy, 23, 14, Red, 0, 180);
        ellipseLine(s, cx, cy, 21, 12, Brown, 180, 360);
    };
    lens(34, 40);
    lens(86, 36);
    pen(s, bezier({55, 36}, {58, 30}, {62, 29}, {65, 33}, 10), 1.4, Red);
    pen(s, {{12, 37}, {4, 30}, {56, 24}}, 1.2, Red);
    pen(s, {{108, 33}, {122, 24}, {138, 22}}, 1.2, Red);
    pen(s, {{136, 22}, {142, 27}}, 1.2, Red);
}

// ============================================================================================
// Title lettering
// ============================================================================================

// Letters as pen strokes in a box 10 units high (0 the top of the capitals, 4 the top of the
// small letters, 10 the base line), y downwards.
using Stroke = std::vector<Pt>;

struct Letter {
    double width = 0;
    std::vector<Stroke> strokes;
};

// An arc of the ellipse round (cx, cy), angles counter-clockwise from the right as seen.
Stroke arc(double cx, double cy, double rx, double ry, double a0, double a1) {
    Stroke st;
    int n = std::max(6, static_cast<int>(std::fabs(a1 - a0) / 10));
    for (int i = 0; i <= n; ++i) {
        double a = rad(a0 + (a1 - a0) * i / n);
        st.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return st;
}

Letter letterFor(char c) {
    constexpr double Bx = 2.6, By = 7.0, Brx = 2.6, Bry = 3.0;  // the small letters' bowl
    switch (c) {
        case 'B':
            return {5.4,
                    {{{0, 10}, {0, 0}, {2.6, 0}},
                     arc(2.6, 2.45, 2.3, 2.45, 90, -90),
                     {{0, 4.9}, {2.9, 4.9}},
                     arc(2.9, 7.45, 2.5, 2.55, 90, -90),
                     {{2.9, 10}, {0, 10}}}};
        case 'C':
            return {7.6, {arc(4.2, 5, 4.2, 5, 40, 320)}};
        case 'Q':
            return {8.4, {arc(4.2, 5, 4.2, 5, 0, 360), {{4.8, 7.2}, {8.4, 10.6}}}};
        case 'Z':
            return {5.8, {{{0.2, 0}, {5.8, 0}, {0, 10}, {6.0, 10}}}};
        case 'a':
            return {5.2, {{{5.2, 4}, {5.2, 10}}, arc(Bx, By, Brx, Bry, 0, 360)}};
        case 'b':
            return {5.2, {{{0, 0}, {0, 10}}, arc(Bx, By, Brx, Bry, 0, 360)}};
        case 'd':
            return {5.2, {{{5.2, 0}, {5.2, 10}}, arc(Bx, By, Brx, Bry, 0, 360)}};
        case 'p':
            return {5.2, {{{0, 4}, {0, 13}}, arc(Bx, By, Brx, Bry, 0, 360)}};
        case 'o':
            return {5.2, {arc(Bx, By, Brx, Bry, 0, 360)}};
        case 'e':
            return {5.2, {{{0.1, By}, {5.2, By}}, arc(Bx, By, Brx, Bry, 0, 310)}};
        case 'c':
            return {4.8, {arc(Bx, By, Brx, Bry, 50, 310)}};
        case 'r':
            return {3.6, {{{0, 4}, {0, 10}}, arc(2.6, 6.8, 2.6, 2.8, 180, 75)}};
        case 'n':
            return {4.6,
                    {{{0, 4}, {0, 10}}, arc(2.3, 6.6, 2.3, 2.6, 180, 0), {{4.6, 6.6}, {4.6, 10}}}};
        case 'u':
            return {4.6,
                    {{{0, 4}, {0, 7.4}}, arc(2.3, 7.4, 2.3, 2.6, 180, 360), {{4.6, 4}, {4.6, 10}}}};
        case 'i':
            return {0, {{{0, 4}, {0, 10}}, {{0, 1.7}}}};
        case '\'':
            return {0, {{{0.3, 0}, {0, 2.6}}}};
        case 'l':
            return {0, {{{0, 0}, {0, 10}}}};
        case 'k':
            return {4.2, {{{0, 0}, {0, 10}}, {{4.0, 4}, {0, 7.6}}, {{1.5, 6.5}, {4.3, 10}}}};
        case 'w':
            return {6.4, {{{0, 4}, {1.6, 10}, {3.2, 5.4}, {4.8, 10}, {6.4, 4}}}};
        case 's':
            return {4.0, {[] {
                        Stroke st = arc(2.0, 5.5, 2.0, 1.5, 30, 270);
                        Stroke lower = arc(2.0, 8.5, 2.0, 1.5, 90, -150);
                        st.insert(st.end(), lower.begin(), lower.end());
                        return st;
                    }()}};
        case 't':
            return {3.0,
                    {[] {
                         Stroke st = {{1.0, 1.2}, {1.0, 8.6}};
                         Stroke foot = arc(2.4, 8.6, 1.4, 1.4, 180, 300);
                         st.insert(st.end(), foot.begin(), foot.end());
                         return st;
                     }(),
                     {{-0.2, 4}, {3.0, 4}}}};
        default:
            return {3.0, {}};
    }
}

struct Lettering {
    double unit;       // pixels across per unit
    double slant;      // units leaned right per unit of height
    double gap;        // units between letters, besides the pen
    double penRadius;  // pixels across
};

// The strokes of a word in pixels, starting at x with the base line at y.
std::vector<Stroke> layOut(std::string_view word, double x, double y, const Lettering& style) {
    std::vector<Stroke> out;
    double cursor = 0;
    for (char c : word) {
        Letter letter = letterFor(c);
        for (const Stroke& st : letter.strokes) {
            Stroke placed;
            for (Pt p : st)
                placed.push_back({x + (cursor + p.x + style.slant * (10 - p.y)) * style.unit,
                                  y + (p.y - 10) * style.unit * Aspect});
            out.push_back(placed);
        }
        cursor += letter.width + style.gap;
    }
    return out;
}

double wordWidth(std::string_view word, const Lettering& style) {
    double units = 0;
    for (char c : word)
        units += letterFor(c).width + style.gap;
    return (units - style.gap) * style.unit + 2 * style.penRadius;
}

// Gold letters with a brown rim, a dark drop shadow and a white shine along the strokes.
void goldWord(EgaScreen& s, const std::vector<Stroke>& strokes, double r) {
    auto shifted = [](const Stroke& st, double dx, double dy) {
        Stroke out;
        for (Pt p : st)
            out.push_back({p.x + dx, p.y + dy});
        return out;
    };
    for (const Stroke& st : strokes)
        pen(s, shifted(st, r * 0.5, r * 0.45), r + 1.6, DarkGrey);
    for (const Stroke& st : strokes)
        pen(s, st, r + 1.6, Brown);
    for (const Stroke& st : strokes)
        pen(s, st, r, Yellow);
    for (const Stroke& st : strokes)
        pen(s, shifted(st, -r * 0.35, -r * 0.35 * Aspect), r * 0.3, White);
}

// Plain letters with a thin rim.
void inkWord(EgaScreen& s, const std::vector<Stroke>& strokes, double r, int ink, int rim) {
    for (const Stroke& st : strokes)
        pen(s, st, r + 1.0, rim);
    for (const Stroke& st : strokes)
        pen(s, st, r, ink);
}

// The game's name runs across l1 (at x 107) and l2 (at x 326), which meet edge to edge.
constexpr int NameLeft = 107, NameSplit = 326, NameRight = 534;
constexpr Lettering NameStyle{7.3, 0.12, 2.2, 5.2};

void drawName(EgaScreen& s, int pictureLeft) {
    // Centred on its ink, the rim and the shadow included.
    auto strokes = layOut("Quillbrook", 0, 84, NameStyle);
    double r = NameStyle.penRadius;
    double left = 1e9, right = -1e9;
    for (const Stroke& st : strokes)
        for (Pt p : st) {
            left = std::min(left, p.x - r - 1.6);
            right = std::max(right, p.x + r * 1.5 + 1.6);
        }
    double shift = (NameLeft + NameRight - left - right) / 2 - pictureLeft;
    for (Stroke& st : strokes)
        for (Pt& p : st)
            p.x += shift;
    goldWord(s, strokes, r);
}

// The maker's name, left of the card fan (which starts 250 pixels to the right).
void drawMakerName(EgaScreen& s) {
    constexpr Lettering big{3.7, 0.12, 2.0, 2.2};
    constexpr Lettering small{2.5, 0.12, 1.9, 1.3};
    double w = wordWidth("Brindlewick", big);
    inkWord(s, layOut("Brindlewick", (240 - w) / 2 + big.penRadius, 44, big), big.penRadius,
            LightCyan, Blue);
    double ws = wordWidth("presents", small);
    inkWord(s, layOut("presents", (240 - ws) / 2 + small.penRadius + 30, 78, small),
            small.penRadius, LightGrey, Blue);
    s.line(40, 88, 200, 88, Cyan);
    diamond(s, 120, 88, 8, LightCyan);
}

// A quill writing a running brook, the four suits above it. Under the name, above the prompt
// on text row 23.
void drawTitleOrnament(EgaScreen& s) {
    constexpr double NibX = 222, NibY = 46;
    const int strands[] = {Blue, LightBlue, LightCyan};
    for (int k = 0; k < 3; ++k) {
        Stroke wave;
        for (int i = 0; i <= 120; ++i) {
            double t = i / 120.0, x = 6 + (NibX - 6) * t;
            double fade = std::min(1.0, t * 6);
            wave.push_back({x, NibY - 1 + k * 3 + fade * 3.2 * std::sin(x * 0.09 - k * 0.7)});
        }
        pen(s, wave, k == 1 ? 0.9 : 0.6, strands[k]);
    }
    Pt tip{NibX, NibY}, top{286, 3};
    auto along = [&](double t, double off) {
        double dx = top.x - tip.x, dy = (top.y - tip.y) / Aspect;
        double len = std::hypot(dx, dy);
        double nx = -dy / len, ny = dx / len;
        return Pt{tip.x + dx * t + nx * off, tip.y + (dy * t + ny * off) * Aspect};
    };
    std::vector<Pt> vane;
    for (int i = 0; i <= 20; ++i) {
        double t = 0.25 + 0.75 * i / 20.0;
        vane.push_back(along(t, 9 * std::sin((t - 0.25) / 0.75 * Pi * 0.95 + 0.1)));
    }
    for (int i = 20; i >= 0; --i) {
        double t = 0.25 + 0.75 * i / 20.0;
        vane.push_back(along(t, -6 * std::sin((t - 0.25) / 0.75 * Pi * 0.9 + 0.15)));
    }
    scanPolygon(vane,
                [&](int x, int y) { s.pset(x, y, ditherOn(x, y, 0.25) ? LightGrey : White); });
    for (int i = 1; i < 12; ++i) {
        double t = 0.3 + i * 0.055;
        Pt a = along(t, 0), b = along(t + 0.06, 8 * std::sin((t - 0.25) / 0.75 * Pi));
        s.line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
               static_cast<int>(b.y), LightGrey);
    }
    polyline(s, vane, LightGrey, true);
    pen(s, {along(0.08, 0), along(1.0, 0)}, 0.8, Yellow);
    pen(s, {tip, along(0.1, 0)}, 1.4, DarkGrey);
    s.pset(static_cast<int>(tip.x), static_cast<int>(tip.y), Blue);
    // The suits, outlined so the dark ones read on the dark ground.
    auto suit = [&](int kind, double cx, double cy, double h, int colour) {
        auto draw = [&](double x, double y, double size, int c) {
            switch (kind) {
                case 0:
                    spade(s, x, y, size, c);
                    break;
                case 1:
                    heart(s, x, y, size, c);
                    break;
                case 2:
                    diamond(s, x, y, size, c);
                    break;
                default:
                    club(s, x, y, size, c);
                    break;
            }
        };
        draw(cx, cy, h + 4, colour == White ? LightGrey : Red);
        draw(cx, cy, h, colour);
    };
    for (int k = 0; k < 4; ++k)
        suit(k, 50 + k * 40, 21, 27, k == 1 || k == 2 ? LightRed : White);
}

// ============================================================================================
// The class board
// ============================================================================================

// Zadi's chalkboard in a wooden frame, a ledge with chalk below it. 200 by 100, at (5, 5) of the
// tutorial's topic menu. Attribute 0 is left only at the two corners beside the ledge, as there
// the menu's ground should show.
void drawClassBoard(EgaScreen& s) {
    constexpr int L = 3, R = 196, Top = 0, Ledge = 86;  // the frame's outer edges, the ledge's top
    constexpr int Side = 7, Rail = 5;                   // the frame's width, across and down
    constexpr int BoardL = L + Side, BoardR = R - Side, BoardTop = Top + Rail,
                  BoardBottom = Ledge - 1;
    // The frame: lit from the top left, its grain running along each rail, mitred at the top.
    for (int y = Top; y < Ledge; ++y) {
        for (int x = L; x <= R; ++x) {
            int left = x - L, right = R - x, up = y - Top;
            bool topRail = up < Rail && up * Side <= std::min(left, right) * Rail;
            if (!topRail && std::min(left, right) >= Side) continue;
            int depth = topRail ? up : std::min(left, right), along = topRail ? x : y;
            int colour = std::sin(along * 0.05 + depth * 2.4 + 1.5 * std::sin(along * 0.11)) > 0.7
                             ? Red
                             : Brown;
            if (depth == 0) colour = topRail || left < right ? Yellow : DarkGrey;
            if (depth == (topRail ? Rail : Side) - 1) colour = DarkGrey;
            s.pset(x, y, colour);
        }
    }
    s.line(L, Top, BoardL - 1, BoardTop - 1, DarkGrey);
    s.line(R, Top, BoardR + 1, BoardTop - 1, DarkGrey);
    // Slate green: the mix stays dark behind the chalk, whatever ground the menu sets.
    for (int y = BoardTop; y <= BoardBottom; ++y) {
        for (int x = BoardL; x <= BoardR; ++x)
            s.pset(x, y, ditherOn(x, y, 0.5) ? Green : DarkGrey);
    }

    // The words in a teacher's upright hand, centred on the board.
    constexpr Lettering hand{2.5, 0.06, 2.2, 1.2};
    constexpr std::string_view Words = "Zadi's Class";
    double w = wordWidth(Words, hand);
    auto strokes = layOut(Words, (BoardL + BoardR + 1 - w) / 2 + hand.penRadius, 42, hand);
    for (const Stroke& st : strokes)
        pen(s, st, hand.penRadius, White);
    pen(s, bezier({44, 50}, {80, 46}, {124, 51}, {158, 47}), 0.7, White);
    // Chalk skips on the board's grain.
    for (int y = BoardTop; y <= BoardBottom; ++y) {
        for (int x = BoardL; x <= BoardR; ++x)
            if (s.point(x, y) == White && (x * 37 + y * 61 + x * y) % 9 == 0)
                s.pset(x, y, LightGrey);
    }
    using Suit = void (*)(EgaScreen&, double, double, double, int);
    constexpr Suit Suits[] = {spade, heart, diamond, club};
    for (int k = 0; k < 4; ++k)
        Suits[k](s, 64 + k * 24, 67, 15, k == 1 || k == 2 ? LightRed : White);

    // The ledge runs out past the frame: its top, its front and its shadow line.
    for (int y = Ledge + 1; y <= Ledge + 3; ++y) {
        for (int x = 0; x < 200; ++x)
            s.pset(x, y, ditherOn(x, y, 0.35) ? Yellow : Brown);
    }
    s.line(0, Ledge, 199, Ledge, Brown);
    s.fillBox(0, Ledge + 4, 199, 98, Brown);
    s.line(0, Ledge + 4, 199, Ledge + 4, Red);
    s.line(0, 99, 199, 99, DarkGrey);
    s.line(0, Ledge, 0, 99, DarkGrey);
    s.line(199, Ledge, 199, 99, DarkGrey);
    pen(s, {{128, Ledge + 1.5}, {146, Ledge + 1.5}}, 1.3, White);
    s.line(146, Ledge + 1, 146, Ledge + 2, LightGrey);
    pen(s, {{153, Ledge + 1.5}, {158, Ledge + 1.5}}, 1.3, LightGrey);
    for (int x : {120, 124, 150, 161, 165})
        s.pset(x, Ledge + 2, White);
    // The felt duster resting on the ledge.
    s.fillBox(32, Ledge - 5, 60, Ledge - 2, Brown);
    s.line(32, Ledge - 5, 60, Ledge - 5, Yellow);
    s.fillBox(32, Ledge - 1, 60, Ledge + 1, LightGrey);
    s.line(32, Ledge + 2, 60, Ledge + 2, DarkGrey);
}

}  // namespace

std::vector<PictureSource> tablePictures() {
    return {
        {"l0", 250, 106, drawMakerName},
        {"l1", NameSplit - NameLeft, 112, [](EgaScreen& s) { drawName(s, NameLeft); }},
        {"l2", NameRight - NameSplit + 1, 112, [](EgaScreen& s) { drawName(s, NameSplit); }},
        {"l3", 291, 60, drawTitleOrnament},
        {"RS", 82, 42, [](EgaScreen& s) { drawDeckPile(s, false); }},
        {"bs", 82, 42, [](EgaScreen& s) { drawDeckPile(s, true); }},
        {"RB", 117, 94, [](EgaScreen& s) { drawRiffle(s, false); }},
        {"bb", 117, 94, [](EgaScreen& s) { drawRiffle(s, true); }},
        {"TJ", 104, 70, drawJokers},
        {"w", 107, 75, drawWallClock},
        {"mkr", 80, 36, drawMarker},
        {"Ty", 90, 160, drawTrophy},
        {"m", 106, 18, drawBetBar},
        {"m2", 145, 20, drawEndBar},
        {"ml", 100, 72, drawBeerMug},
        {"p", 100, 60, drawPipe},
        {"cl", 100, 72, drawSandwich},
        {"at", 140, 70, drawAshtray},
        {"rc", 140, 76, drawRaceCard},
        {"cr", 140, 66, drawCigar},
        {"h", 120, 84, drawHat},
        {"mt", 104, 84, drawMartini},
        {"l", 30, 112, drawBottle},
        {"c", 128, 76, drawCoffee},
        {"pz", 156, 100, drawPizza},
        {"eg", 150, 72, drawSpectacles},
        {"wcc", 200, 100, drawClassBoard},
    };
}

}  // namespace assets
