// The 52 card faces and the two backs, 56 x 64 at the top left of the page.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "assets/picture_source.h"

namespace assets {
namespace {

using platform::EgaScreen;

constexpr int W = CardWidth;
constexpr int H = CardHeight;
constexpr int White = 15;
constexpr int Edge = 8;
constexpr int Black = 0;
constexpr int Red = 4;
constexpr int Blue = 1;
constexpr int Yellow = 14;
constexpr int Brown = 6;
constexpr int Grey = 7;
constexpr int LightRed = 12;
constexpr int LightBlue = 9;

enum class Suit { Diamonds, Clubs, Hearts, Spades };
constexpr int Ten = 8, Jack = 9, Queen = 10, King = 11;

int inkOf(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts ? Red : Black;
}

using Bitmap = std::span<const std::string_view>;

// Everything below the middle of a card is drawn turned half round, as on a real deck.
void plot(EgaScreen& screen, int x, int y, int colour, bool turned) {
    if (x < 0 || x >= W || y < 0 || y >= H) return;
    if (turned)
        screen.pset(W - 1 - x, H - 1 - y, colour);
    else
        screen.pset(x, y, colour);
}

void blit(EgaScreen& screen, Bitmap rows, int left, int top, int colour, bool turned) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            if (rows[r][c] != '.') plot(screen, left + c, top + r, colour, turned);
        }
    }
}

// --- the corner index: rank glyphs 6 wide and 9 high (10 is 9 wide), small suit signs ---

constexpr std::string_view Rank2[] = {".XXXX.", "XX..XX", "....XX", "...XX.", "..XX..",
                                      ".XX...", "XX....", "XX....", "XXXXXX"};
constexpr std::string_view Rank3[] = {".XXXX.", "XX..XX", "....XX", "....XX", "..XXX.",
                                      "....XX", "....XX", "XX..XX", ".XXXX."};
constexpr std::string_view Rank4[] = {"...XX.", "..XXX.", ".XXXX.", "XX.XX.", "XX.XX.",
                                      "XXXXXX", "...XX.", "...XX.", "...XX."};
constexpr std::string_view Rank5[] = {"XXXXXX", "XX....", "XX....", "XXXXX.", "....XX",
                                      "....XX", "....XX", "XX..XX", ".XXXX."};
constexpr std::string_view Rank6[] = {"..XXX.", ".XX...", "XX....", "XXXXX.", "XX..XX",
                                      "XX..XX", "XX..XX", "XX..XX", ".XXXX."};
constexpr std::string_view Rank7[] = {"XXXXXX", "....XX", "...XX.", "...XX.", "..XX..",
                                      "..XX..", ".XX...", ".XX...", ".XX..."};
constexpr std::string_view Rank8[] = {".XXXX.", "XX..XX", "XX..XX", ".XXXX.", "XX..XX",
                                      "XX..XX", "XX..XX", "XX..XX", ".XXXX."};
constexpr std::string_view Rank9[] = {".XXXX.", "XX..XX", "XX..XX", "XX..XX", ".XXXXX",
                                      "....XX", "....XX", "...XX.", ".XXX.."};
constexpr std::string_view Rank10[] = {".XX..XXX.", "XXX.XX.XX", ".XX.XX.XX",
                                       ".XX.XX.XX", ".XX.XX.XX", ".XX.XX.XX",
                                       ".XX.XX.XX", ".XX.XX.XX", "XXXX.XXX."};
constexpr std::string_view RankJ[] = {"..XXXX", "....XX", "....XX", "....XX", "....XX",
                                      "....XX", "XX..XX", "XX..XX", ".XXXX."};
constexpr std::string_view RankQ[] = {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX",
                                      "XX..XX", "XX.XXX", "XX..XX", ".XXX.XX"};
constexpr std::string_view RankK[] = {"XX..XX", "XX..XX", "XX.XX.", "XXXX..", "XXX...",
                                      "XXXX..", "XX.XX.", "XX..XX", "XX..XX"};
constexpr std::string_view RankA[] = {"..XX..", ".XXXX.", "XX..XX", "XX..XX", "XX..XX",
                                      "XXXXXX", "XX..XX", "XX..XX", "XX..XX"};

constexpr std::array<Bitmap, 13> RankGlyphs = {Rank2, Rank3,  Rank4, Rank5, Rank6, Rank7, Rank8,
                                               Rank9, Rank10, RankJ, RankQ, RankK, RankA};

constexpr std::string_view SmallDiamond[] = {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX",
                                             ".XXXXX.", "..XXX..", "...X..."};
constexpr std::string_view SmallClub[] = {"..XXX..", "..XXX..", "XXXXXXX", "XXXXXXX",
                                          "XX.X.XX", "...X...", "..XXX.."};
constexpr std::string_view SmallHeart[] = {".XX.XX.", "XXXXXXX", "XXXXXXX",
                                           ".XXXXX.", "..XXX..", "...X..."};
constexpr std::string_view SmallSpade[] = {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX",
                                           "XXXXXXX", "XX.X.XX", "..XXX.."};

constexpr std::array<Bitmap, 4> SmallSigns = {SmallDiamond, SmallClub, SmallHeart, SmallSpade};

// At seats dealt leftwards each card covers all but the right edge of the one before, so the
// top-left index is repeated there upright. The widest (the 10's) fills columns 1 to 9: moved
// over by this much it lies as far in from the right edge.
constexpr int TopRightShift = W - 11;

void drawIndex(EgaScreen& screen, int rank, Suit suit, bool turned, int shift = 0) {
    int ink = inkOf(suit);
    Bitmap glyph = RankGlyphs[rank];
    int left = glyph[0].size() > 6 ? 1 : 2;
    blit(screen, glyph, shift + left, 3, ink, turned);
    blit(screen, SmallSigns[static_cast<int>(suit)], shift + 2, 14, ink, turned);
}

// --- the ace's large sign, worked out on a square grid and laid onto the tall pixels ---

double square(double v) {
    return v * v;
}

bool inCircle(double u, double v, double cu, double cv, double r) {
    return square(u - cu) + square(v - cv) <= r * r;
}

// u to the right, v down, the sign filling the box from -1 to 1 both ways.
bool inSuit(Suit suit, double u, double v) {
    double a = std::abs(u);
    switch (suit) {
        case Suit::Diamonds:
            return a / 0.78 + std::abs(v) <= 1.0;
        case Suit::Hearts:
            if (inCircle(a, v, 0.48, -0.45, 0.5)) return true;
            return v >= -0.45 && v <= 1.0 && a <= 0.98 * (1.0 - v) / 1.45;
        case Suit::Spades:
            if (inCircle(a, v, 0.47, 0.18, 0.48)) return true;
            if (v >= -1.0 && v <= 0.18 && a <= 0.95 * (v + 1.0) / 1.18) return true;
            return v >= 0.3 && v <= 1.0 && a <= 0.38 * (v - 0.3) / 0.7 + 0.06;
        case Suit::Clubs:
            if (inCircle(u, v, 0.0, -0.55, 0.4)) return true;
            if (inCircle(a, v, 0.56, 0.1, 0.4)) return true;
            if (inCircle(u, v, 0.0, 0.0, 0.28)) return true;
            return v >= 0.15 && v <= 1.0 && a <= 0.36 * (v - 0.15) / 0.85 + 0.06;
    }
    return false;
}

// A sign halfWidth pixels either side of (cx, cy) in card coordinates (pixel edges are
// whole numbers, so cx = 28 is the middle of the card).
void drawSuit(EgaScreen& screen, Suit suit, double cx, double cy, double halfWidth) {
    double halfHeight = halfWidth * EgaScreen::Aspect;
    for (int y = static_cast<int>(cy - halfHeight) - 1; y <= cy + halfHeight + 1; ++y) {
        for (int x = static_cast<int>(cx - halfWidth) - 1; x <= cx + halfWidth + 1; ++x) {
            double u = (x + 0.5 - cx) / halfWidth;
            double v = (y + 0.5 - cy) / halfHeight;
            if (inSuit(suit, u, v)) plot(screen, x, y, inkOf(suit), false);
        }
    }
}

// --- the number cards ---

// Pips are even in width so that one sits exactly in the middle of the card.
constexpr std::string_view PipDiamond[] = {"...XX...", "..XXXX..", "..XXXX..",
                                           ".XXXXXX.", "XXXXXXXX", ".XXXXXX.",
                                           "..XXXX..", "..XXXX..", "...XX..."};
constexpr std::string_view PipClub[] = {"...XXXX...", "..XXXXXX..", "..XXXXXX..",
                                        ".X.XXXX.X.", "XXXXXXXXXX", "XXXXXXXXXX",
                                        ".XX.XX.XX.", "....XX....", "..XXXXXX.."};
constexpr std::string_view PipHeart[] = {".XXX..XXX.", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX",
                                         ".XXXXXXXX.", "..XXXXXX..", "...XXXX...", "....XX...."};
constexpr std::string_view PipSpade[] = {"....XX....", "...XXXX...", "..XXXXXX..",
                                         ".XXXXXXXX.", "XXXXXXXXXX", "XXXXXXXXXX",
                                         ".XX.XX.XX.", "....XX....", "..XXXXXX.."};

constexpr std::array<Bitmap, 4> Pips = {PipDiamond, PipClub, PipHeart, PipSpade};

constexpr double Left = 17, Middle = 28, Right = 39;
constexpr double Top = 10, Bottom = H - Top, Centre = H / 2.0;
constexpr double Upper = Top + (Bottom - Top) / 3, Lower = Bottom - (Bottom - Top) / 3;

struct Pip {
    double x, y;
};

void drawPips(EgaScreen& screen, int count, Suit suit) {
    std::array<Pip, 10> pips{};
    int n = 0;
    auto add = [&](double x, double y) { pips[n++] = {x, y}; };
    auto sides = [&](double y) {
        add(Left, y);
        add(Right, y);
    };
    switch (count) {
        case 2:
        case 3:
            add(Middle, Top);
            add(Middle, Bottom);
            if (count == 3) add(Middle, Centre);
            break;
        case 4:
        case 5:
            sides(Top);
            sides(Bottom);
            if (count == 5) add(Middle, Centre);
            break;
        case 6:
        case 7:
        case 8:
            sides(Top);
            sides(Centre);
            sides(Bottom);
            if (count >= 7) add(Middle, (Top + Centre) / 2);
            if (count == 8) add(Middle, (Centre + Bottom) / 2);
            break;
        case 9:
        case 10:
            sides(Top);
            sides(Upper);
            sides(Lower);
            sides(Bottom);
            if (count == 9) add(Middle, Centre);
            if (count == 10) {
                add(Middle, (Top + Upper) / 2);
                add(Middle, (Lower + Bottom) / 2);
            }
            break;
    }
    for (int i = 0; i < n; ++i) {
        bool turned = pips[i].y > Centre;
        double x = turned ? W - pips[i].x : pips[i].x;
        double y = turned ? H - pips[i].y : pips[i].y;
        Bitmap pip = Pips[static_cast<int>(suit)];
        int left = static_cast<int>(std::lround(x - pip[0].size() / 2.0));
        int top = static_cast<int>(std::lround(y - pip.size() / 2.0));
        blit(screen, pip, left, top, inkOf(suit), turned);
    }
}

// --- the court cards: a framed figure, its top half turned round into the bottom ---

constexpr int FrameLeft = 11, FrameTop = 4;
constexpr int FrameRight = W - 1 - FrameLeft, FrameBottom = H - 1 - FrameTop;

constexpr int NoOutline = -1;

// An ellipse with radii in pixels and rows, cut off below lastRow; its rim in outline colour.
void fillEllipse(EgaScreen& screen, double cx, double cy, double rx, double ry, int colour,
                 int outline = NoOutline, int lastRow = H - 1) {
    auto inside = [&](int x, int y) {
        if (y > lastRow) return true;
        return square((x + 0.5 - cx) / rx) + square((y + 0.5 - cy) / ry) <= 1.0;
    };
    for (int y = static_cast<int>(cy - ry) - 1; y <= std::min<double>(cy + ry + 1, lastRow); ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= cx + rx + 1; ++x) {
            if (!inside(x, y)) continue;
            bool rim =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            screen.pset(x, y, rim && outline != NoOutline ? outline : colour);
        }
    }
}

// Rings the pixels of one colour with `colour` where they meet the white ground.
void outlineOnGround(EgaScreen& screen, int x1, int y1, int x2, int y2, int inside, int colour) {
    std::array<std::array<bool, W>, H> edge{};
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (screen.point(x, y) != inside) continue;
            auto ground = [&](int px, int py) { return screen.point(px, py) == White; };
            edge[y][x] =
                ground(x - 1, y) || ground(x + 1, y) || ground(x, y - 1) || ground(x, y + 1);
        }
    }
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (edge[y][x]) screen.pset(x, y, colour);
        }
    }
}

struct Court {
    int robe;
    int trim;
};

// Shoulders and robe from the neck down to the middle of the card, with a sash that runs on
// into the turned half as one line.
void drawRobe(EgaScreen& screen, const Court& court) {
    constexpr int Spread[] = {4, 9, 12, 13};
    // On into the first turned row for now, so that the middle gets no outline; the turned half
    // covers that row.
    for (int y = 22; y <= 32; ++y) {
        int spread = Spread[std::min(y - 22, 3)];
        screen.line(28 - spread, y, 27 + spread, y, court.robe);
    }
    screen.line(24, 22, 31, 22, court.trim);
    screen.line(21, 23, 34, 23, court.trim);
    for (int i = 0; i <= 7; ++i)
        screen.line(34 - i, 24 + i, 35 - i, 24 + i, court.trim);
    outlineOnGround(screen, FrameLeft + 1, 21, FrameRight - 1, 31, court.robe, Black);
    outlineOnGround(screen, FrameLeft + 1, 21, FrameRight - 1, 31, court.trim, Black);
}

void drawFace(EgaScreen& screen, int top, int bottom) {
    fillEllipse(screen, 28, (top + bottom + 1) / 2.0, 5.5, (bottom - top + 1) / 2.0 + 0.5, White,
                Black);
    int eyes = top + (bottom - top) / 2 - 1;
    screen.pset(25, eyes, Black);
    screen.pset(30, eyes, Black);
    screen.pset(27, eyes + 2, Black);
    screen.line(26, bottom - 1, 29, bottom - 1, Red);
}

void drawKing(EgaScreen& screen) {
    drawRobe(screen, {Red, Yellow});
    // The face with a beard over its chin.
    drawFace(screen, 12, 20);
    fillEllipse(screen, 28, 21, 4.5, 3, Grey, Black);
    screen.line(25, 18, 30, 18, Grey);
    // A crown of three points with two jewels.
    screen.fillBox(22, 9, 33, 11, Yellow);
    for (int point : {22, 27, 32})
        screen.fillBox(point, 6, point + 1, 8, Yellow);
    outlineOnGround(screen, 20, 4, 35, 12, Yellow, Black);
    screen.pset(25, 10, Red);
    screen.pset(30, 10, Blue);
    // His sword held upright by the shoulder.
    screen.fillBox(39, 6, 40, 22, Grey);
    outlineOnGround(screen, 37, 5, 42, 23, Grey, Black);
    screen.line(37, 23, 42, 23, Black);
    screen.fillBox(39, 24, 40, 26, Yellow);
}

void drawQueen(EgaScreen& screen) {
    // Long hair falling behind the face onto the shoulders.
    fillEllipse(screen, 28, 17, 8, 7, Yellow, Black);
    drawRobe(screen, {Blue, LightRed});
    drawFace(screen, 12, 20);
    // A low rounded tiara with a jewel.
    fillEllipse(screen, 28, 11.5, 5, 3.5, LightBlue, Black, 11);
    screen.pset(27, 9, White);
    screen.pset(28, 9, White);
    // A flower held up in her hand.
    screen.line(39, 13, 39, 25, 2);
    fillEllipse(screen, 39.5, 11, 3, 2.5, LightRed, Red);
    screen.pset(39, 11, Yellow);
}

void drawJack(EgaScreen& screen) {
    drawRobe(screen, {Yellow, Red});
    // Short hair curling out from under the cap.
    fillEllipse(screen, 28, 16, 7, 5, Brown, Black);
    drawFace(screen, 13, 21);
    // A soft cap with a brim and a long feather.
    fillEllipse(screen, 28, 11, 6, 4.5, Red, Black, 10);
    screen.fillBox(21, 11, 34, 12, Red);
    screen.box(20, 10, 35, 13, Black);
    screen.line(33, 9, 38, 5, Blue);
    screen.line(34, 9, 39, 5, LightBlue);
    // A halberd over his shoulder.
    screen.line(40, 8, 40, 26, Brown);
    screen.fillBox(41, 7, 42, 11, Grey);
    screen.fillBox(40, 5, 40, 7, Grey);
    outlineOnGround(screen, 39, 4, 43, 12, Grey, Black);
}

void drawCourt(EgaScreen& screen, int rank, Suit suit) {
    screen.fillBox(FrameLeft, FrameTop, FrameRight, FrameBottom, White);
    switch (rank) {
        case Jack:
            drawJack(screen);
            break;
        case Queen:
            drawQueen(screen);
            break;
        default:
            drawKing(screen);
            break;
    }
    blit(screen, SmallSigns[static_cast<int>(suit)], FrameLeft + 2, FrameTop + 2, inkOf(suit),
         false);
    // The lower half is the upper one turned round.
    for (int y = FrameTop; y <= H / 2 - 1; ++y) {
        for (int x = FrameLeft; x <= FrameRight; ++x)
            screen.pset(W - 1 - x, H - 1 - y, screen.point(x, y));
    }
    screen.box(FrameLeft, FrameTop, FrameRight, FrameBottom, inkOf(suit));
}

// The white card with its thin edge and cut corners; the corners outside stay as cleared.
void drawBlank(EgaScreen& screen) {
    screen.fillBox(1, 1, W - 2, H - 2, White);
    screen.line(2, 0, W - 3, 0, Edge);
    screen.line(2, H - 1, W - 3, H - 1, Edge);
    screen.line(0, 2, 0, H - 3, Edge);
    screen.line(W - 1, 2, W - 1, H - 3, Edge);
    screen.pset(1, 1, Edge);
    screen.pset(W - 2, 1, Edge);
    screen.pset(1, H - 2, Edge);
    screen.pset(W - 2, H - 2, Edge);
}

}  // namespace

void drawCardFace(EgaScreen& screen, int cardNumber) {
    int rank = cardNumber % 13;
    Suit suit = static_cast<Suit>(cardNumber / 13 % 4);
    drawBlank(screen);
    drawIndex(screen, rank, suit, false);
    drawIndex(screen, rank, suit, true);
    drawIndex(screen, rank, suit, false, TopRightShift);
    if (rank <= Ten)
        drawPips(screen, rank + 2, suit);
    else if (rank <= King)
        drawCourt(screen, rank, suit);
    else
        drawSuit(screen, suit, W / 2.0, H / 2.0, 13.0);
}

void drawCardBack(EgaScreen& screen, bool blue) {
    int dark = blue ? Blue : Red;
    int light = blue ? LightBlue : LightRed;
    drawBlank(screen);
    constexpr int L = 4, T = 4, R = W - 1 - L, B = H - 1 - T;
    screen.box(L - 1, T - 1, R + 1, B + 1, dark);
    // A lattice of diamonds, each with a light one inside.
    for (int y = T; y <= B; ++y) {
        for (int x = L; x <= R; ++x) {
            int a = (x - L + y - T) % 8;
            int b = ((R - x) + (y - T)) % 8;
            int colour = White;
            if (a == 0 || b == 0)
                colour = dark;
            else if ((a == 4 && (b == 3 || b == 4 || b == 5)) || (b == 4 && (a == 3 || a == 5)))
                colour = light;
            screen.pset(x, y, colour);
        }
    }
}

}  // namespace assets
