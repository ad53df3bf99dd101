// The talking heads: the eight players, the two house dealers and the teacher, each drawn in
// code as head and shoulders on a framed plain ground. A pixel is about 1.37 times as tall as
// it is wide, so a face that looks oval is about as many pixels high as wide.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/picture_source.h"

namespace assets {
namespace {

using platform::EgaScreen;

constexpr int Width = 195;
constexpr int Height = 151;
constexpr double Mid = 97;  // the figure's axis

// Attribute 0 shows the background (dark blue at the table), so it doubles as the darkest ink.
enum Colour : int {
    Ink = 0,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

// --- fills ---

// The colour a fill gives each pixel.
using Pattern = std::function<int(int x, int y)>;

Pattern solid(int colour) {
    return [colour](int, int) { return colour; };
}

// Checkered pixels of two colours, which the eye mixes into a third.
Pattern checker(int a, int b) {
    return [a, b](int x, int y) { return (x + y) % 2 == 0 ? a : b; };
}

// A few dots of the second colour over the first, for cloth and stubble.
Pattern sprinkle(int base, int dot) {
    return [base, dot](int x, int y) { return y % 2 == 0 && (x + y) % 4 == 0 ? dot : base; };
}

// A tweed-like check: light lines every few pixels both ways over the base.
Pattern check(int base, int line, int period) {
    return [base, line, period](int x, int y) {
        return x % period == 0 || y % period == 0 ? line : base;
    };
}

struct Skin {
    Pattern fill;
    int shade;  // creases, nostrils, the shadow under the jaw
    int line;   // the darkest strokes: lids, the mouth
};

// --- shapes ---

// A closed outline built from straight runs and Bezier curves, filled row by row.
class Path {
  public:
    Path(double x, double y) { points_.emplace_back(x, y); }

    Path& to(double x, double y) {
        points_.emplace_back(x, y);
        return *this;
    }
    // Quadratic curve from the last point, pulled towards (cx, cy).
    Path& curve(double cx, double cy, double x, double y) {
        auto [x0, y0] = points_.back();
        for (int i = 1; i <= Steps; ++i) {
            double t = static_cast<double>(i) / Steps;
            double u = 1 - t;
            points_.emplace_back(u * u * x0 + 2 * u * t * cx + t * t * x,
                                 u * u * y0 + 2 * u * t * cy + t * t * y);
        }
        return *this;
    }
    // Cubic curve from the last point.
    Path& curve(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        auto [x0, y0] = points_.back();
        for (int i = 1; i <= Steps; ++i) {
            double t = static_cast<double>(i) / Steps;
            double u = 1 - t;
            double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            points_.emplace_back(a * x0 + b * c1x + c * c2x + d * x,
                                 a * y0 + b * c1y + c * c2y + d * y);
        }
        return *this;
    }
    // Closes a left half drawn from the axis round to the axis with its mirror image.
    Path& mirror(double axis = Mid) {
        for (std::size_t i = points_.size(); i-- > 0;) {
            auto [x, y] = points_[i];
            points_.emplace_back(2 * axis - x, y);
        }
        return *this;
    }
    // The same outline reflected about x = axis.
    Path reflected(double axis = Mid) const {
        Path copy = *this;
        for (auto& point : copy.points_)
            point.first = 2 * axis - point.first;
        return copy;
    }

    // Even-odd fill of the pixels whose centres lie inside.
    void fill(EgaScreen& screen, const Pattern& pattern) const {
        double top = points_.front().second, bottom = top;
        for (auto [x, y] : points_) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        std::vector<double> crossings;
        // Only the picture's own rectangle: the rest of the page is not ours.
        int first = std::max(0, static_cast<int>(std::ceil(top)));
        int last = std::min(Height - 1, static_cast<int>(std::floor(bottom)));
        for (int y = first; y <= last; ++y) {
            crossings.clear();
            for (std::size_t i = 0; i < points_.size(); ++i) {
                auto [x0, y0] = points_[i];
                auto [x1, y1] = points_[(i + 1) % points_.size()];
                if ((y0 <= y && y1 > y) || (y1 <= y && y0 > y))
                    crossings.push_back(x0 + (y - y0) * (x1 - x0) / (y1 - y0));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                int from = std::max(0, static_cast<int>(std::lround(crossings[i])));
                int to = std::min(Width - 1, static_cast<int>(std::lround(crossings[i + 1])));
                for (int x = from; x <= to; ++x)
                    screen.pset(x, y, pattern(x, y));
            }
        }
    }
    void fill(EgaScreen& screen, int colour) const { fill(screen, solid(colour)); }

    // The points joined in order, left open; thickness widens the stroke to the right.
    void stroke(EgaScreen& screen, int colour, int thickness = 1) const {
        for (int t = 0; t < thickness; ++t) {
            for (std::size_t i = 0; i + 1 < points_.size(); ++i)
                screen.line(px(i) + t, py(i), px(i + 1) + t, py(i + 1), colour);
        }
    }
    void outline(EgaScreen& screen, int colour) const {
        stroke(screen, colour);
        std::size_t last = points_.size() - 1;
        screen.line(px(last), py(last), px(0), py(0), colour);
    }

  private:
    static constexpr int Steps = 16;
    int px(std::size_t i) const { return static_cast<int>(std::lround(points_[i].first)); }
    int py(std::size_t i) const { return static_cast<int>(std::lround(points_[i].second)); }

    std::vector<std::pair<double, double>> points_;
};

Path ellipse(double cx, double cy, double rx, double ry) {
    Path path(cx + rx, cy);
    constexpr int Sides = 48;
    for (int i = 1; i < Sides; ++i) {
        double a = 2 * std::numbers::pi * i / Sides;
        path.to(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return path;
}

// A round spot: the screen's circle, which looks round, painted in.
void disc(EgaScreen& screen, int x, int y, int radius, int colour) {
    screen.circle(x, y, radius, colour);
    if (radius > 1) screen.paint(x, y, colour, colour);
}

// A stroke of the drawing-macro language from (x, y).
void strokes(EgaScreen& screen, int x, int y, int colour, std::string_view macro) {
    screen.setPoint(x, y);
    screen.setColour(colour);
    screen.draw(macro);
}

// --- the ground ---

// A gilt frame, drawn last so that it lies over whatever reaches the edge.
void frame(EgaScreen& screen) {
    screen.box(0, 0, Width - 1, Height - 1, Brown);
    screen.box(1, 1, Width - 2, Height - 2, Yellow);
    screen.box(2, 2, Width - 3, Height - 3, Brown);
}

// A plain ground filling the whole picture.
void ground(EgaScreen& screen, int colour) {
    screen.fillBox(0, 0, Width - 1, Height - 1, colour);
}

// --- the body ---

// Shoulders sloping from a neck of half-width neck at y = top out to the frame's bottom.
Path shoulders(double top, double neck, double halfWidth) {
    return Path(Mid, top)
        .to(Mid - neck, top)
        .curve(Mid - neck - 14, top + 3, Mid - halfWidth + 14, top + 10)
        .curve(Mid - halfWidth, top + 14, Mid - halfWidth, top + 34)
        .to(Mid - halfWidth - 2, Height + 2)
        .to(Mid, Height + 2)
        .mirror();
}

void neck(EgaScreen& screen, double top, double bottom, double halfWidth, const Skin& skin) {
    Path(Mid - halfWidth, top)
        .to(Mid - halfWidth - 1, bottom)
        .curve(Mid, bottom + 6, Mid + halfWidth + 1, bottom)
        .to(Mid + halfWidth, top)
        .fill(screen, skin.fill);
    // The jaw's shadow, half-toned over the skin.
    Pattern shadow = [&skin](int x, int y) {
        return (x + y) % 2 == 0 ? skin.shade : skin.fill(x, y);
    };
    Path(Mid - halfWidth, top)
        .curve(Mid, top + 24, Mid + halfWidth, top)
        .to(Mid, top - 2)
        .fill(screen, shadow);
}

// A shirt front showing in a V between lapels, from the collar down to the point.
void shirtFront(EgaScreen& screen, double top, double bottom, double halfWidth, int colour) {
    Path(Mid - halfWidth, top).to(Mid + halfWidth, top).to(Mid, bottom).fill(screen, colour);
}

void tie(EgaScreen& screen, double top, double bottom, int colour, int line) {
    Path knot = Path(Mid - 4, top).to(Mid + 4, top).to(Mid + 3, top + 6).to(Mid - 3, top + 6);
    knot.fill(screen, colour);
    Path blade = Path(Mid - 3, top + 6)
                     .to(Mid + 3, top + 6)
                     .to(Mid + 6, bottom - 6)
                     .to(Mid, bottom)
                     .to(Mid - 6, bottom - 6);
    blade.fill(screen, colour);
    screen.line(static_cast<int>(Mid) - 3, static_cast<int>(top) + 6, static_cast<int>(Mid) + 3,
                static_cast<int>(top) + 6, line);
    blade.outline(screen, line);
}

void bowTie(EgaScreen& screen, double y, int colour, int line) {
    Path wing = Path(Mid - 2, y - 2).to(Mid - 13, y - 6).to(Mid - 13, y + 6).to(Mid - 2, y + 2);
    wing.fill(screen, colour);
    wing.outline(screen, line);
    Path other = wing.reflected();
    other.fill(screen, colour);
    other.outline(screen, line);
    screen.fillBox(static_cast<int>(Mid) - 3, static_cast<int>(y) - 3, static_cast<int>(Mid) + 3,
                   static_cast<int>(y) + 3, colour);
    screen.box(static_cast<int>(Mid) - 3, static_cast<int>(y) - 3, static_cast<int>(Mid) + 3,
               static_cast<int>(y) + 3, line);
}

// Lapels of a jacket falling from the collar at y = top to where they close.
void lapels(EgaScreen& screen, double top, double close, int colour, int line) {
    Path left = Path(Mid - 14, top - 2)
                    .to(Mid - 24, top + 6)
                    .to(Mid - 16, top + 14)
                    .to(Mid - 22, top + 18)
                    .to(Mid - 1, close);
    left.fill(screen, colour);
    left.outline(screen, line);
    Path right = left.reflected();
    right.fill(screen, colour);
    right.outline(screen, line);
}

// --- the head ---

// A face from the crown (top) to the chin, halfWidth at the cheeks; jaw from 0 (pointed) to 1
// (square).
Path faceShape(double top, double halfWidth, double height, double jaw) {
    return Path(Mid, top)
        .curve(Mid - 0.6 * halfWidth, top, Mid - halfWidth, top + 0.15 * height, Mid - halfWidth,
               top + 0.45 * height)
        .curve(Mid - halfWidth, top + 0.75 * height, Mid - jaw * halfWidth, top + height, Mid,
               top + height)
        .mirror();
}

void ears(EgaScreen& screen, double y, double halfWidth, const Skin& skin) {
    for (int side : {-1, 1}) {
        double x = Mid + side * (halfWidth - 1);
        ellipse(x, y, 6, 9).fill(screen, skin.fill);
        Path(x + side * 3, y - 5)
            .curve(x + side * 4, y, x + side, y + 5)
            .stroke(screen, skin.shade);
    }
}

enum class Look { Plain, Lashes, Narrow };

// An eye centred at (x, y), halfWidth across.
void eye(EgaScreen& screen, double x, double y, double halfWidth, int iris, int lid,
         Look look = Look::Plain) {
    double open = look == Look::Narrow ? 0.3 : 0.5;
    Path(x - halfWidth, y)
        .curve(x, y - halfWidth * open * 1.4, x + halfWidth, y)
        .curve(x, y + halfWidth * open, x - halfWidth, y)
        .fill(screen, White);
    int ix = static_cast<int>(std::lround(x));
    int iy = static_cast<int>(std::lround(y));
    int r = std::max(1, static_cast<int>(halfWidth * 0.4));
    disc(screen, ix, iy, r, iris);
    screen.pset(ix, iy, Ink);
    screen.pset(ix, iy - 1, Ink);
    screen.pset(ix + 1, iy - 1, White);  // the glint
    Path upper = Path(x - halfWidth - 1, y + 1)
                     .curve(x, y - halfWidth * open * 1.5, x + halfWidth + 1, y + 1);
    upper.stroke(screen, lid);
    upper.reflected(x).stroke(screen, lid);  // the lid is as heavy at both corners
    if (look == Look::Lashes) {
        double outer = x < Mid ? -1 : 1;
        double cornerX = x + outer * halfWidth;
        screen.line(static_cast<int>(cornerX), static_cast<int>(y),
                    static_cast<int>(cornerX + outer * 3), static_cast<int>(y - 3), lid);
        screen.line(static_cast<int>(cornerX - outer * 3), static_cast<int>(y - 2),
                    static_cast<int>(cornerX - outer * 3 + outer * 2), static_cast<int>(y - 5),
                    lid);
    }
}

void eyes(EgaScreen& screen, double y, double apart, double halfWidth, int iris, int lid,
          Look look = Look::Plain) {
    eye(screen, Mid - apart, y, halfWidth, iris, lid, look);
    eye(screen, Mid + apart, y, halfWidth, iris, lid, look);
}

// Eyebrows over eyes apart from the axis; lift raises their inner ends.
void brows(EgaScreen& screen, double y, double apart, double halfWidth, int colour, int thickness,
           double lift = 0) {
    for (int side : {-1, 1}) {
        double x = Mid + side * apart;
        for (int t = 0; t < thickness; ++t) {
            Path(x - side * halfWidth, y - lift + t)
                .curve(x, y - 3 + t, x + side * (halfWidth + 1), y + 1 + t)
                .stroke(screen, colour);
        }
    }
}

// A nose whose tip is at y; width is its half-width at the nostrils.
void nose(EgaScreen& screen, double top, double y, double width, const Skin& skin) {
    // Lit from the right: only the left side of the bridge is shaded.
    Path(Mid - 2, top).curve(Mid - 3, y - 6, Mid - width + 1, y - 2).stroke(screen, skin.shade);
    Path(Mid - width, y - 2)
        .curve(Mid - width - 1, y + 1, Mid - width / 2, y + 1)
        .stroke(screen, skin.shade);
    Path(Mid + width, y - 2)
        .curve(Mid + width + 1, y + 1, Mid + width / 2, y + 1)
        .stroke(screen, skin.shade);
    screen.line(static_cast<int>(Mid - width / 2) + 1, static_cast<int>(y) + 1,
                static_cast<int>(Mid + width / 2) - 1, static_cast<int>(y) + 1, skin.shade);
    screen.pset(static_cast<int>(Mid - width / 2), static_cast<int>(y), skin.line);
    screen.pset(static_cast<int>(Mid + width / 2), static_cast<int>(y), skin.line);
}

// A mouth centred at y; curve lifts (positive) or drops the corners.
void mouth(EgaScreen& screen, double y, double halfWidth, double curve, int colour) {
    Path(Mid - halfWidth, y - curve)
        .curve(Mid, y + curve, Mid + halfWidth, y - curve)
        .stroke(screen, colour);
}

// Painted lips: the upper lip's bow and the fuller lower lip.
void lips(EgaScreen& screen, double y, double halfWidth, int colour, int line, int shine) {
    Path(Mid - halfWidth, y)
        .curve(Mid - halfWidth / 2, y - 3, Mid - 1, y - 2)
        .to(Mid, y - 1)
        .to(Mid + 1, y - 2)
        .curve(Mid + halfWidth / 2, y - 3, Mid + halfWidth, y)
        .curve(Mid, y + 5, Mid - halfWidth, y)
        .fill(screen, colour);
    mouth(screen, y, halfWidth, 0.5, line);
    screen.line(static_cast<int>(Mid) - 2, static_cast<int>(y) + 2, static_cast<int>(Mid) + 2,
                static_cast<int>(y) + 2, shine);
}

// A hoop or a drop hanging from each lobe.
void hoops(EgaScreen& screen, double y, double halfWidth, int radius, int colour) {
    for (int side : {-1, 1}) {
        int x = static_cast<int>(Mid + side * (halfWidth - 2));
        screen.circle(x, static_cast<int>(y) + radius, radius, colour);
        screen.circle(x, static_cast<int>(y) + radius, radius - 1, colour);
    }
}

// Round lenses with a bridge and arms to the ears.
void roundGlasses(EgaScreen& screen, double y, double apart, int radius, int colour,
                  double faceHalfWidth) {
    for (int side : {-1, 1}) {
        int x = static_cast<int>(Mid + side * apart);
        screen.circle(x, static_cast<int>(y), radius, colour);
        screen.circle(x, static_cast<int>(y), radius + 1, colour);
        screen.line(x + side * (radius + 1), static_cast<int>(y) - 2,
                    static_cast<int>(Mid + side * (faceHalfWidth - 1)), static_cast<int>(y) - 3,
                    colour);
    }
    Path(Mid - apart + radius, y - 1)
        .curve(Mid, y - 5, Mid + apart - radius, y - 1)
        .stroke(screen, colour);
}

// --- the characters ---

// A heavy, bald older man: grey fringe, walrus moustache, red nose; dark suit and red tie.
void dorad(EgaScreen& screen) {
    const Skin skin{solid(LightRed), Red, Red};
    ground(screen, Cyan);
    shoulders(106, 20, 92).fill(screen, sprinkle(DarkGrey, LightGrey));
    shirtFront(screen, 104, 150, 20, White);
    tie(screen, 108, 150, Red, Ink);
    lapels(screen, 108, 150, DarkGrey, Ink);
    neck(screen, 92, 112, 20, skin);

    constexpr double Top = 16, Half = 40, Tall = 86;
    ears(screen, 62, Half, skin);
    faceShape(Top, Half, Tall, 0.75).fill(screen, skin.fill);
    // Jowls and a double chin.
    Path(Mid - 22, Top + Tall - 6)
        .curve(Mid, Top + Tall + 2, Mid + 22, Top + Tall - 6)
        .stroke(screen, skin.shade);
    // The shine on the dome.
    Path(Mid - 18, 28).curve(Mid - 10, 20, Mid + 2, 20).stroke(screen, White, 2);
    // A grey fringe round the back, above the ears.
    for (int side : {-1, 1}) {
        Path(Mid + side * (Half - 6), 36)
            .curve(Mid + side * (Half + 6), 40, Mid + side * (Half + 4), 62)
            .to(Mid + side * (Half - 1), 56)
            .curve(Mid + side * (Half - 2), 44, Mid + side * (Half - 8), 40)
            .fill(screen, checker(LightGrey, White));
    }
    brows(screen, 48, 16, 9, LightGrey, 3, 1);
    eyes(screen, 56, 16, 6, Blue, Ink, Look::Narrow);
    // Bags under the eyes.
    for (int side : {-1, 1})
        Path(Mid + side * 10, 61)
            .curve(Mid + side * 16, 64, Mid + side * 22, 61)
            .stroke(screen, skin.shade);
    // A bulbous red nose.
    ellipse(Mid, 70, 8, 7).fill(screen, checker(LightRed, Red));
    strokes(screen, static_cast<int>(Mid) - 4, 67, White, "E1 R2");
    for (int side : {-1, 1})
        ellipse(Mid + side * 24, 72, 5, 3).fill(screen, checker(LightRed, Red));
    // The walrus moustache drooping over the mouth.
    Path(Mid, 75)
        .curve(Mid - 12, 72, Mid - 24, 80)
        .curve(Mid - 26, 88, Mid - 22, 90)
        .curve(Mid - 14, 82, Mid, 82)
        .mirror()
        .fill(screen, checker(LightGrey, White));
    for (int x = -18; x <= 18; x += 6)
        screen.line(static_cast<int>(Mid) + x / 2, 77, static_cast<int>(Mid) + x, 84, DarkGrey);
    mouth(screen, 88, 6, -1, skin.line);
    frame(screen);
}

// A woman with long wavy blonde hair and a fringe, blue eyes and red lips; red hoops, a green
// dress and pearls.
void doda(EgaScreen& screen) {
    const Skin skin{checker(LightRed, Yellow), LightRed, Brown};
    ground(screen, Magenta);
    // The hair falling behind the shoulders.
    Path(Mid, 14)
        .curve(Mid - 40, 12, Mid - 50, 50)
        .curve(Mid - 58, 90, Mid - 52, 122)
        .curve(Mid - 44, 130, Mid - 30, 118)
        .to(Mid, 118)
        .mirror()
        .fill(screen, Yellow);
    shoulders(110, 16, 84).fill(screen, Green);
    // The neckline and the skin above it.
    Path(Mid - 22, 108).curve(Mid - 16, 134, Mid, 136).mirror().fill(screen, skin.fill);
    neck(screen, 90, 116, 13, skin);
    for (int i = -5; i <= 5; ++i) {  // pearls along the neckline
        double t = i / 5.0;
        disc(screen, static_cast<int>(Mid + 16 * t), static_cast<int>(120 - 8 * t * t), 1, White);
    }
    // Locks over the shoulders.
    for (int side : {-1, 1}) {
        Path(Mid + side * 30, 88)
            .curve(Mid + side * 26, 110, Mid + side * 36, 132)
            .curve(Mid + side * 46, 136, Mid + side * 50, 124)
            .curve(Mid + side * 44, 104, Mid + side * 44, 86)
            .fill(screen, Yellow);
        for (int k = 0; k < 3; ++k)
            Path(Mid + side * (34 + 4 * k), 92)
                .curve(Mid + side * (30 + 4 * k), 112, Mid + side * (40 + 3 * k), 130)
                .stroke(screen, Brown);
    }

    constexpr double Top = 20, Half = 31, Tall = 78;
    faceShape(Top, Half, Tall, 0.35).fill(screen, skin.fill);
    // A fringe swept in waves over the forehead, hair down the temples.
    Path(Mid - 36, 62)
        .curve(Mid - 40, 28, Mid - 16, 16)
        .curve(Mid + 10, 8, Mid + 30, 20)
        .curve(Mid + 42, 34, Mid + 36, 64)
        .curve(Mid + 30, 52, Mid + 30, 40)
        .curve(Mid + 20, 40, Mid + 12, 32)
        .curve(Mid + 4, 40, Mid - 10, 40)
        .curve(Mid - 18, 36, Mid - 22, 32)
        .curve(Mid - 28, 42, Mid - 30, 44)
        .curve(Mid - 31, 52, Mid - 36, 62)
        .fill(screen, Yellow);
    Path(Mid - 26, 30).curve(Mid - 10, 18, Mid + 8, 22).stroke(screen, Brown);
    Path(Mid + 10, 20).curve(Mid + 24, 22, Mid + 32, 34).stroke(screen, Brown);
    Path(Mid - 32, 40).curve(Mid - 34, 50, Mid - 33, 60).stroke(screen, Brown);
    hoops(screen, 70, Half + 1, 5, Red);
    brows(screen, 47, 14, 7, Brown, 1, 1);
    // Blue shadow over the lids.
    for (int side : {-1, 1})
        ellipse(Mid + side * 14, 53, 8, 3).fill(screen, LightBlue);
    eyes(screen, 56, 14, 7, LightBlue, Ink, Look::Lashes);
    nose(screen, 58, 70, 4, skin);
    lips(screen, 83, 10, Red, Red, LightRed);
    // Rouge.
    for (int side : {-1, 1})
        ellipse(Mid + side * 20, 72, 5, 3).fill(screen, checker(LightRed, LightMagenta));
    frame(screen);
}

// A brown-skinned woman with her black hair up in a tall bun, big round glasses, a pink blouse
// and pearl studs.
void reza(EgaScreen& screen) {
    const Skin skin{solid(Brown), Red, Ink};
    ground(screen, LightGreen);
    shoulders(108, 15, 82).fill(screen, LightMagenta);
    // A frilled collar, open at the throat.
    Path(Mid - 16, 106)
        .to(Mid - 30, 112)
        .to(Mid - 20, 124)
        .to(Mid, 132)
        .mirror()
        .fill(screen, Magenta);
    Path(Mid - 11, 106).to(Mid, 128).to(Mid + 11, 106).fill(screen, skin.fill);
    for (int y = 112; y < 148; y += 10)
        disc(screen, static_cast<int>(Mid), y + 22, 1, White);
    neck(screen, 88, 112, 12, skin);

    constexpr double Top = 24, Half = 29, Tall = 72;
    // The bun on top and the hair drawn tight round the head.
    ellipse(Mid, 18, 17, 13).fill(screen, Ink);
    Path(Mid - 12, 12).curve(Mid, 6, Mid + 12, 12).stroke(screen, DarkGrey);
    Path(Mid - 10, 20).curve(Mid, 26, Mid + 10, 20).stroke(screen, Blue);
    ellipse(Mid, 56, Half + 4, 36).fill(screen, Ink);
    ears(screen, 60, Half, skin);
    disc(screen, static_cast<int>(Mid - Half - 1), 68, 2, White);
    disc(screen, static_cast<int>(Mid + Half + 1), 68, 2, White);
    faceShape(Top + 6, Half, Tall - 6, 0.3).fill(screen, skin.fill);
    // The hairline parted in the middle and swept back.
    Path(Mid - Half - 2, 56)
        .curve(Mid - Half, 26, Mid, 26)
        .curve(Mid - 14, 30, Mid - Half + 4, 50)
        .fill(screen, Ink);
    Path(Mid + Half + 2, 56)
        .curve(Mid + Half, 26, Mid, 26)
        .curve(Mid + 14, 30, Mid + Half - 4, 50)
        .fill(screen, Ink);
    Path(Mid - 18, 30).curve(Mid - 26, 36, Mid - 30, 48).stroke(screen, DarkGrey);
    Path(Mid + 18, 30).curve(Mid + 26, 36, Mid + 30, 48).stroke(screen, DarkGrey);
    brows(screen, 48, 13, 7, Ink, 2, 2);
    eyes(screen, 56, 13, 6, Brown, Ink, Look::Lashes);
    roundGlasses(screen, 56, 13, 10, Yellow, Half);
    nose(screen, 58, 72, 5, skin);
    lips(screen, 84, 9, Magenta, Ink, LightMagenta);
    frame(screen);
}

// A cowboy: a wide brown hat, a thick black beard, a red bandana and a denim shirt.
void vudor(EgaScreen& screen) {
    const Skin skin{solid(LightRed), Red, Ink};
    ground(screen, LightGrey);
    shoulders(108, 20, 94).fill(screen, LightBlue);
    // Yoke seams and pocket flaps.
    for (int side : {-1, 1}) {
        Path(Mid + side * 20, 118)
            .curve(Mid + side * 50, 126, Mid + side * 88, 118)
            .stroke(screen, Blue);
        Path(Mid + side * 30, 132)
            .to(Mid + side * 56, 132)
            .to(Mid + side * 54, 140)
            .to(Mid + side * 43, 142)
            .to(Mid + side * 32, 140)
            .outline(screen, Blue);
        disc(screen, static_cast<int>(Mid + side * 43), 139, 1, White);
    }
    screen.line(static_cast<int>(Mid), 120, static_cast<int>(Mid), 150, Blue);
    neck(screen, 90, 112, 18, skin);
    // The bandana knotted at the throat, its point hanging down.
    Path(Mid - 26, 104)
        .curve(Mid, 114, Mid + 26, 104)
        .to(Mid + 22, 114)
        .to(Mid, 134)
        .to(Mid - 22, 114)
        .fill(screen, Red);
    for (int i = 0; i < 9; ++i)
        screen.pset(static_cast<int>(Mid) - 16 + 4 * i, 112 + (i % 2) * 4, White);
    disc(screen, static_cast<int>(Mid), 122, 1, White);

    constexpr double Top = 22, Half = 36, Tall = 80;
    ears(screen, 60, Half, skin);
    faceShape(Top, Half, Tall, 0.7).fill(screen, skin.fill);
    // The beard from ear to ear, the mouth showing through.
    Path(Mid - Half, 56)
        .curve(Mid - Half, 96, Mid - 10, Top + Tall + 4)
        .to(Mid + 10, Top + Tall + 4)
        .curve(Mid + Half, 96, Mid + Half, 56)
        .to(Mid + Half - 6, 60)
        .curve(Mid + 20, 70, Mid + 10, 74)
        .curve(Mid, 72, Mid - 10, 74)
        .curve(Mid - 20, 70, Mid - Half + 6, 60)
        .fill(screen, sprinkle(Ink, DarkGrey));
    ellipse(Mid, 84, 7, 3).fill(screen, LightRed);
    mouth(screen, 84, 6, 0, Red);
    brows(screen, 48, 14, 7, Ink, 2, -1);
    eyes(screen, 56, 14, 6, Blue, Ink, Look::Narrow);
    nose(screen, 56, 70, 5, skin);
    // The hat: a dented crown with a dark band, and a brim curling up at the sides.
    Path(Mid - 30, 40)
        .curve(Mid - 32, 18, Mid - 22, 6)
        .curve(Mid - 10, 12, Mid, 10)
        .mirror()
        .fill(screen, Brown);
    Path(Mid, 12).to(Mid, 26).stroke(screen, Red);
    screen.fillBox(static_cast<int>(Mid) - 31, 32, static_cast<int>(Mid) + 31, 38, Ink);
    Path(Mid, 38)
        .curve(Mid - 40, 38, Mid - 62, 26)
        .curve(Mid - 66, 38, Mid - 50, 46)
        .curve(Mid - 24, 52, Mid, 48)
        .mirror()
        .fill(screen, Brown);
    Path(Mid - 58, 32).curve(Mid - 40, 44, Mid, 44).mirror().stroke(screen, Red);
    frame(screen);
}

// A smooth man: slicked black hair with a quiff, dark glasses, a pencil moustache; an open red
// shirt with a gold chain under a white jacket.
void jose(EgaScreen& screen) {
    const Skin skin{checker(Brown, LightRed), Red, Ink};
    ground(screen, LightMagenta);
    shoulders(106, 18, 90).fill(screen, White);
    // The open shirt with its wide collar, the chest and a gold chain.
    Path(Mid - 20, 104).to(Mid - 26, 150).to(Mid, 150).mirror().fill(screen, Red);
    Path(Mid - 12, 104).to(Mid, 134).to(Mid + 12, 104).fill(screen, skin.fill);
    for (int side : {-1, 1}) {
        Path collar = Path(Mid + side * 12, 104)
                          .to(Mid + side * 32, 108)
                          .to(Mid + side * 26, 122)
                          .to(Mid + side * 4, 132);
        collar.fill(screen, Red);
        collar.outline(screen, Ink);
        Path(Mid + side * 24, 112).to(Mid + side * 30, 150).stroke(screen, LightGrey);
    }
    Path(Mid - 10, 108).curve(Mid, 130, Mid + 10, 108).stroke(screen, Yellow);
    Path(Mid - 11, 108).curve(Mid, 132, Mid + 11, 108).stroke(screen, Brown);
    disc(screen, static_cast<int>(Mid), 121, 2, Yellow);
    neck(screen, 90, 112, 14, skin);

    constexpr double Top = 22, Half = 31, Tall = 78;
    ears(screen, 60, Half, skin);
    faceShape(Top, Half, Tall, 0.5).fill(screen, skin.fill);
    // Slicked-back hair with a quiff and long sideburns.
    Path(Mid - Half - 1, 60)
        .curve(Mid - Half - 4, 20, Mid - 10, 12)
        .curve(Mid + 20, 2, Mid + 34, 20)
        .curve(Mid + Half + 4, 34, Mid + Half + 1, 60)
        .to(Mid + Half - 3, 60)
        .curve(Mid + Half - 4, 40, Mid + 20, 34)
        .curve(Mid, 30, Mid - 20, 36)
        .curve(Mid - Half + 4, 42, Mid - Half + 3, 60)
        .fill(screen, Ink);
    Path(Mid - 20, 22).curve(Mid, 10, Mid + 20, 14).stroke(screen, LightBlue);
    Path(Mid - 24, 30).curve(Mid - 4, 20, Mid + 26, 24).stroke(screen, Blue);
    Path(Mid + 22, 28).curve(Mid + 30, 32, Mid + 32, 44).stroke(screen, Blue);
    brows(screen, 46, 14, 8, Ink, 2, -2);
    // Dark glasses with a glint.
    for (int side : {-1, 1}) {
        Path lens = Path(Mid + side * 3, 51)
                        .to(Mid + side * 26, 50)
                        .curve(Mid + side * 26, 62, Mid + side * 14, 62)
                        .curve(Mid + side * 4, 62, Mid + side * 3, 51);
        lens.fill(screen, Ink);
        lens.outline(screen, DarkGrey);
        screen.line(static_cast<int>(Mid) + side * 26, 51, static_cast<int>(Mid) + side * 31, 52,
                    DarkGrey);
    }
    strokes(screen, static_cast<int>(Mid) - 20, 56, White, "E2 R1");
    strokes(screen, static_cast<int>(Mid) + 8, 56, White, "E2 R1");
    nose(screen, 60, 72, 4, skin);
    // The pencil moustache over a sideways smile.
    for (int side : {-1, 1})
        Path(Mid + side * 2, 79).curve(Mid + side * 8, 79, Mid + side * 13, 77).stroke(screen, Ink);
    Path(Mid - 9, 85).curve(Mid, 87, Mid + 9, 84).stroke(screen, Red);
    strokes(screen, static_cast<int>(Mid) + 9, 84, Red, "E1 E1");
    frame(screen);
}

// An old man in a tall black hat, with a long white beard, bushy white brows and a monocle.
void vadu(EgaScreen& screen) {
    const Skin skin{checker(LightGrey, LightRed), Red, DarkGrey};
    ground(screen, Red);
    shoulders(108, 16, 86).fill(screen, sprinkle(Blue, Ink));
    lapels(screen, 108, 150, Blue, Ink);
    neck(screen, 90, 112, 14, skin);

    constexpr double Top = 26, Half = 30, Tall = 76;
    ears(screen, 62, Half, skin);
    faceShape(Top, Half, Tall, 0.45).fill(screen, skin.fill);
    // Wrinkles on the brow.
    for (int y = 38; y <= 42; y += 4)
        Path(Mid - 14, y).curve(Mid, y - 3, Mid + 14, y).stroke(screen, skin.shade);
    // White hair over the ears.
    for (int side : {-1, 1})
        Path(Mid + side * (Half - 4), 34)
            .curve(Mid + side * (Half + 10), 40, Mid + side * (Half + 6), 70)
            .to(Mid + side * (Half - 2), 64)
            .fill(screen, checker(White, LightGrey));
    eyes(screen, 56, 13, 6, Cyan, DarkGrey, Look::Narrow);
    // The monocle on a chain.
    screen.circle(static_cast<int>(Mid) + 13, 56, 9, Yellow);
    screen.circle(static_cast<int>(Mid) + 13, 56, 10, Brown);
    Path(Mid + 22, 60).curve(Mid + 40, 90, Mid + 34, 128).stroke(screen, Yellow);
    brows(screen, 46, 13, 9, White, 3, -2);
    nose(screen, 54, 72, 5, skin);
    // The long beard down over the chest, the moustache above it.
    Path(Mid - Half + 1, 64)
        .curve(Mid - Half - 4, 100, Mid - 22, 130)
        .curve(Mid - 12, 150, Mid, 152)
        .mirror()
        .fill(screen, checker(White, LightGrey));
    for (int x = -20; x <= 20; x += 8)
        Path(Mid + x / 2.0, 88).curve(Mid + x, 110, Mid + x * 0.6, 146).stroke(screen, LightGrey);
    Path(Mid, 76)
        .curve(Mid - 14, 74, Mid - 22, 84)
        .curve(Mid - 12, 84, Mid, 82)
        .mirror()
        .fill(screen, White);
    screen.line(static_cast<int>(Mid) - 5, 86, static_cast<int>(Mid) + 5, 86, DarkGrey);
    // The top hat.
    Path(Mid - 26, 4).to(Mid - 24, 30).to(Mid, 30).mirror().fill(screen, DarkGrey);
    screen.fillBox(static_cast<int>(Mid) - 25, 22, static_cast<int>(Mid) + 25, 28, Ink);
    Path(Mid, 30)
        .curve(Mid - 30, 28, Mid - 44, 28)
        .curve(Mid - 46, 36, Mid - 36, 36)
        .to(Mid, 36)
        .mirror()
        .fill(screen, DarkGrey);
    screen.line(static_cast<int>(Mid) - 18, 6, static_cast<int>(Mid) - 17, 20, LightGrey);
    frame(screen);
}

// A pale, freckled woman with a short red bob and a straight fringe, green eyes, a cyan
// polo-neck and long silver earrings.
void zare(EgaScreen& screen) {
    const Skin skin{checker(White, LightRed), LightRed, Red};
    ground(screen, DarkGrey);
    // The bob behind the head.
    Path(Mid, 14)
        .curve(Mid - 46, 12, Mid - 46, 60)
        .curve(Mid - 46, 86, Mid - 40, 96)
        .to(Mid, 96)
        .mirror()
        .fill(screen, Red);
    shoulders(112, 16, 80).fill(screen, LightCyan);
    // The rolled polo-neck.
    Path(Mid - 16, 96)
        .to(Mid - 18, 116)
        .curve(Mid, 122, Mid + 18, 116)
        .to(Mid + 16, 96)
        .fill(screen, LightCyan);
    for (int x = -12; x <= 12; x += 4)
        screen.line(static_cast<int>(Mid) + x, 104, static_cast<int>(Mid) + x, 117, Cyan);
    screen.line(static_cast<int>(Mid) - 17, 104, static_cast<int>(Mid) + 17, 104, Cyan);

    constexpr double Top = 22, Half = 29, Tall = 76;
    neck(screen, 90, 104, 11, skin);
    faceShape(Top, Half, Tall, 0.3).fill(screen, skin.fill);
    // The fringe cut straight across, the sides falling to the jaw.
    Path(Mid - Half - 4, 86)
        .curve(Mid - Half - 6, 30, Mid - 20, 18)
        .curve(Mid, 10, Mid + 20, 18)
        .curve(Mid + Half + 6, 30, Mid + Half + 4, 86)
        .to(Mid + Half - 4, 86)
        .curve(Mid + Half - 2, 60, Mid + Half - 6, 44)
        .to(Mid - Half + 6, 44)
        .curve(Mid - Half + 2, 60, Mid - Half + 4, 86)
        .fill(screen, checker(Red, LightRed));
    for (int x = -24; x <= 24; x += 8)
        Path(Mid + x / 2.0, 18).curve(Mid + x, 28, Mid + x, 42).stroke(screen, Red);
    Path(Mid - Half - 2, 50).curve(Mid - Half - 2, 70, Mid - Half, 84).stroke(screen, LightRed);
    Path(Mid + Half + 2, 50).curve(Mid + Half + 2, 70, Mid + Half, 84).stroke(screen, LightRed);
    for (int side : {-1, 1}) {  // long drops
        int x = static_cast<int>(Mid + side * (Half + 1));
        screen.line(x, 80, x, 90, LightGrey);
        disc(screen, x, 93, 2, White);
    }
    brows(screen, 49, 13, 7, Red, 1, 0);
    eyes(screen, 57, 13, 6, Green, Ink, Look::Lashes);
    // Freckles over the nose and cheeks.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 5; ++i)
            screen.pset(static_cast<int>(Mid) + side * (8 + 3 * i), 66 + (i % 2) * 2 + i / 3,
                        Brown);
    }
    nose(screen, 60, 72, 3, skin);
    lips(screen, 83, 8, LightMagenta, Magenta, White);
    frame(screen);
}

// A dark-skinned young man with a broad grin under a grey tweed flat cap; a yellow shirt and a
// green jacket.
void raro(EgaScreen& screen) {
    const Skin skin{checker(Brown, Ink), Ink, Ink};
    ground(screen, LightCyan);
    shoulders(106, 18, 90).fill(screen, Green);
    shirtFront(screen, 104, 140, 22, Yellow);
    for (int side : {-1, 1}) {  // the shirt's collar points
        Path collar = Path(Mid + side * 16, 102).to(Mid + side * 24, 112).to(Mid + side * 2, 118);
        collar.fill(screen, Yellow);
        collar.outline(screen, Brown);
    }
    lapels(screen, 108, 148, Green, Ink);
    for (int y = 126; y <= 146; y += 10)
        disc(screen, static_cast<int>(Mid), y, 1, Brown);
    neck(screen, 90, 110, 15, skin);

    constexpr double Top = 22, Half = 33, Tall = 80;
    ears(screen, 62, Half, skin);
    faceShape(Top, Half, Tall, 0.55).fill(screen, skin.fill);
    brows(screen, 50, 14, 7, Ink, 2, 3);
    eyes(screen, 57, 14, 6, Brown, Ink);
    nose(screen, 60, 72, 7, Skin{checker(Brown, Ink), Brown, Ink});
    // The grin, teeth showing.
    Path(Mid - 18, 80)
        .curve(Mid, 84, Mid + 18, 80)
        .curve(Mid + 8, 96, Mid, 95)
        .curve(Mid - 8, 96, Mid - 18, 80)
        .fill(screen, Red);
    Path(Mid - 16, 81)
        .curve(Mid, 85, Mid + 16, 81)
        .curve(Mid, 90, Mid - 16, 81)
        .fill(screen, White);
    for (int x = -9; x <= 9; x += 6)
        screen.line(static_cast<int>(Mid) + x, 83, static_cast<int>(Mid) + x, 86, LightGrey);
    for (int side : {-1, 1})
        Path(Mid + side * 20, 76)
            .curve(Mid + side * 22, 82, Mid + side * 18, 86)
            .stroke(screen, Brown);
    // The flat cap: a soft crown pulled forward over a short peak.
    Path(Mid - Half - 3, 44)
        .curve(Mid - Half - 6, 12, Mid, 10)
        .curve(Mid + Half + 12, 10, Mid + Half + 6, 40)
        .to(Mid, 40)
        .fill(screen, check(DarkGrey, LightGrey, 4));
    Path(Mid - Half, 44)
        .curve(Mid, 36, Mid + Half + 4, 40)
        .to(Mid + Half, 46)
        .curve(Mid, 52, Mid - Half, 44)
        .fill(screen, DarkGrey);
    Path(Mid - Half, 44).curve(Mid, 36, Mid + Half + 4, 40).stroke(screen, Ink);
    disc(screen, static_cast<int>(Mid) + 2, 12, 2, DarkGrey);
    frame(screen);
}

// The dealers' uniform: white shirt, bow tie, waistcoat with buttons.
void dealerDress(EgaScreen& screen, int waistcoat, int bow, int bowLine, const Skin& skin,
                 double neckHalfWidth) {
    shoulders(106, 18, 88).fill(screen, White);
    for (int side : {-1, 1}) {  // shirt folds
        Path(Mid + side * 60, 120)
            .curve(Mid + side * 66, 134, Mid + side * 64, 150)
            .stroke(screen, LightGrey);
    }
    Path(Mid, 150)
        .to(Mid - 46, 150)
        .to(Mid - 44, 118)
        .curve(Mid - 36, 112, Mid - 22, 110)
        .to(Mid, 142)
        .mirror()
        .fill(screen, waistcoat);
    for (int y = 144; y <= 150; y += 6)
        disc(screen, static_cast<int>(Mid), y, 1, Yellow);
    Path(Mid - 22, 110).to(Mid, 142).to(Mid + 22, 110).stroke(screen, Ink);
    neck(screen, 92, 104, neckHalfWidth, skin);
    bowTie(screen, 108, bow, bowLine);
}

// A green celluloid visor: the band over the crown and the bill shading the brow.
void visor(EgaScreen& screen, double y, double halfWidth) {
    Path(Mid - halfWidth, y + 2)
        .curve(Mid, y - 6, Mid + halfWidth, y + 2)
        .to(Mid + halfWidth + 2, y + 6)
        .curve(Mid, y - 2, Mid - halfWidth - 2, y + 6)
        .fill(screen, Green);
    Path bill = Path(Mid - halfWidth - 4, y + 4)
                    .curve(Mid, y - 4, Mid + halfWidth + 4, y + 4)
                    .to(Mid + halfWidth + 8, y + 12)
                    .curve(Mid, y + 20, Mid - halfWidth - 8, y + 12);
    bill.fill(screen, checker(LightGreen, Green));
    bill.outline(screen, Green);
    Path(Mid - halfWidth - 2, y + 7)
        .curve(Mid, y + 1, Mid + halfWidth + 2, y + 7)
        .stroke(screen, LightGreen);
}

// Dadud Vovo, the house dealer: black hair parted at the side, a waxed moustache, a green visor,
// a red bow tie and a black waistcoat.
void dadud(EgaScreen& screen) {
    const Skin skin{solid(LightRed), Red, Red};
    ground(screen, Green);
    dealerDress(screen, Ink, Red, Ink, skin, 14);

    constexpr double Top = 20, Half = 32, Tall = 80;
    ears(screen, 62, Half, skin);
    faceShape(Top, Half, Tall, 0.6).fill(screen, skin.fill);
    // Hair parted on the left, combed flat.
    Path(Mid - Half - 1, 58)
        .curve(Mid - Half - 4, 18, Mid, 16)
        .curve(Mid + Half + 4, 18, Mid + Half + 1, 58)
        .to(Mid + Half - 3, 50)
        .curve(Mid + 20, 34, Mid - 14, 34)
        .to(Mid - 16, 28)
        .curve(Mid - Half + 2, 40, Mid - Half + 3, 58)
        .fill(screen, Ink);
    Path(Mid - 16, 22).curve(Mid, 16, Mid + 18, 21).stroke(screen, Blue);
    visor(screen, 32, Half + 2);
    brows(screen, 51, 14, 7, Ink, 2, 0);
    eyes(screen, 58, 14, 6, Brown, Ink);
    nose(screen, 60, 72, 4, skin);
    // A waxed moustache, its ends curled up, over a polite smile.
    Path(Mid, 77)
        .curve(Mid - 10, 75, Mid - 17, 79)
        .curve(Mid - 20, 80, Mid - 21, 76)
        .curve(Mid - 20, 83, Mid - 10, 82)
        .curve(Mid - 4, 81, Mid, 80)
        .mirror()
        .fill(screen, Ink);
    mouth(screen, 85, 9, 1.5, Red);
    frame(screen);
}

// Rerarivu Ravod, the other house dealer: brown hair to the shoulders, the green visor, a gold
// bow tie, a red waistcoat and gold studs.
void rerar(EgaScreen& screen) {
    const Skin skin{checker(Yellow, LightRed), LightRed, Brown};
    ground(screen, Green);
    // Hair falling behind to the shoulders.
    Path(Mid, 16)
        .curve(Mid - 44, 14, Mid - 46, 60)
        .curve(Mid - 48, 96, Mid - 42, 110)
        .to(Mid, 110)
        .mirror()
        .fill(screen, Brown);
    dealerDress(screen, Red, Yellow, Brown, skin, 12);

    constexpr double Top = 22, Half = 29, Tall = 76;
    faceShape(Top, Half, Tall, 0.3).fill(screen, skin.fill);
    disc(screen, static_cast<int>(Mid - Half), 72, 2, Yellow);
    disc(screen, static_cast<int>(Mid + Half), 72, 2, Yellow);
    // Waves framing the face.
    for (int side : {-1, 1}) {
        Path(Mid + side * 4, 30)
            .curve(Mid + side * (Half + 6), 26, Mid + side * (Half + 4), 70)
            .to(Mid + side * (Half - 1), 64)
            .curve(Mid + side * (Half - 4), 42, Mid + side * 4, 38)
            .fill(screen, Brown);
        Path(Mid + side * 14, 34)
            .curve(Mid + side * (Half + 2), 36, Mid + side * (Half + 2), 64)
            .stroke(screen, Red);
        Path(Mid + side * (Half + 6), 70)
            .curve(Mid + side * (Half + 12), 90, Mid + side * 40, 106)
            .stroke(screen, Red);
    }
    visor(screen, 32, Half + 2);
    brows(screen, 50, 13, 7, Brown, 1, 1);
    eyes(screen, 58, 13, 6, Green, Ink, Look::Lashes);
    nose(screen, 60, 72, 3, skin);
    lips(screen, 84, 10, Red, Red, LightRed);
    frame(screen);
}

// Zadi, the teacher: grey hair, a trim grey beard, gold half-moon glasses and a finger raised
// to make a point; a grey tweed jacket and a tie. Bold and plain so it reads when small.
void zadi(EgaScreen& screen) {
    const Skin skin{checker(Brown, DarkGrey), Ink, Ink};
    ground(screen, Blue);
    shoulders(106, 18, 90).fill(screen, check(LightGrey, DarkGrey, 5));
    shirtFront(screen, 104, 146, 20, White);
    tie(screen, 108, 146, Red, Ink);
    lapels(screen, 108, 146, LightGrey, DarkGrey);
    neck(screen, 90, 112, 15, skin);

    constexpr double Top = 22, Half = 32, Tall = 78;
    ears(screen, 60, Half, skin);
    faceShape(Top, Half, Tall, 0.5).fill(screen, skin.fill);
    // Grey hair, receding at the temples.
    Path(Mid - Half - 2, 56)
        .curve(Mid - Half - 6, 18, Mid, 16)
        .curve(Mid + Half + 6, 18, Mid + Half + 2, 56)
        .to(Mid + Half - 2, 50)
        .curve(Mid + Half - 4, 34, Mid + 20, 30)
        .curve(Mid + 10, 34, Mid, 32)
        .curve(Mid - 10, 34, Mid - 20, 30)
        .curve(Mid - Half + 4, 34, Mid - Half + 2, 50)
        .fill(screen, checker(LightGrey, White));
    brows(screen, 48, 14, 7, White, 2, 2);
    eyes(screen, 56, 14, 6, Brown, Ink);
    // Half-moon glasses, low on the nose.
    for (int side : {-1, 1}) {
        Path(Mid + side * 4, 58)
            .to(Mid + side * 24, 58)
            .curve(Mid + side * 24, 68, Mid + side * 14, 68)
            .curve(Mid + side * 4, 68, Mid + side * 4, 58)
            .outline(screen, Yellow);
        screen.line(static_cast<int>(Mid) + side * 24, 58,
                    static_cast<int>(Mid) + side * (static_cast<int>(Half) - 1), 56, Yellow);
    }
    screen.line(static_cast<int>(Mid) - 4, 58, static_cast<int>(Mid) + 4, 58, Yellow);
    nose(screen, 60, 73, 5, Skin{skin.fill, Ink, Ink});
    // A trim beard along the jaw and a moustache round a smile.
    Path(Mid - Half + 1, 66)
        .curve(Mid - Half, 96, Mid, 104)
        .curve(Mid + Half, 96, Mid + Half - 1, 66)
        .to(Mid + Half - 5, 68)
        .curve(Mid + Half - 6, 84, Mid + 12, 90)
        .curve(Mid, 94, Mid - 12, 90)
        .curve(Mid - Half + 6, 84, Mid - Half + 5, 68)
        .fill(screen, checker(LightGrey, White));
    ellipse(Mid, 85, 9, 3).fill(screen, Red);
    Path(Mid - 8, 86).curve(Mid, 88, Mid + 8, 86).stroke(screen, White);  // teeth
    Path(Mid - 15, 82)
        .curve(Mid, 72, Mid + 15, 82)
        .curve(Mid, 80, Mid - 15, 82)
        .fill(screen, checker(LightGrey, White));
    // The raised hand: a sleeve with its cuff, the fist, and the index finger up.
    double hx = Mid + 64;
    Path(hx - 12, 152)
        .to(hx - 13, 118)
        .to(hx + 13, 118)
        .to(hx + 12, 152)
        .fill(screen, check(LightGrey, DarkGrey, 5));
    screen.fillBox(static_cast<int>(hx) - 12, 110, static_cast<int>(hx) + 12, 118, White);
    Path fist = Path(hx - 11, 92)
                    .curve(hx - 12, 88, hx - 6, 88)
                    .to(hx + 7, 88)
                    .curve(hx + 13, 88, hx + 12, 96)
                    .to(hx + 11, 106)
                    .curve(hx + 8, 112, hx, 112)
                    .curve(hx - 10, 112, hx - 11, 104);
    fist.fill(screen, skin.fill);
    Path finger = Path(hx - 10, 92).to(hx - 10, 60).curve(hx - 6, 53, hx - 2, 60).to(hx - 2, 90);
    finger.fill(screen, skin.fill);
    for (int y = 94; y <= 104; y += 5)  // the curled fingers
        Path(hx - 1, y).curve(hx + 6, y - 2, hx + 11, y + 1).stroke(screen, Ink);
    Path(hx - 10, 104).curve(hx - 2, 100, hx + 4, 106).stroke(screen, Ink);    // the thumb
    Path(hx - 9, 60).curve(hx - 6, 57, hx - 3, 60).stroke(screen, LightGrey);  // the nail
    frame(screen);
}

}  // namespace

std::vector<PictureSource> portraitPictures() {
    return {
        {"Dorad", Width, Height, dorad}, {"Doda", Width, Height, doda},
        {"Reza", Width, Height, reza},   {"Vudor", Width, Height, vudor},
        {"Jose", Width, Height, jose},   {"Vadu", Width, Height, vadu},
        {"Zare", Width, Height, zare},   {"Raro", Width, Height, raro},
        {"Dadud", Width, Height, dadud}, {"Rerar", Width, Height, rerar},
        {"Zadi", Width, Height, zadi},
    };
}

}  // namespace assets
