// The arithmetic and geometry of the player's betting turn: the chip rack, the size limit of an
// action, the label shown while the bet is built, and when the dealer prompts again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ega::stud {

// A place the pointer hits only when strictly inside its borders.
struct HitBox {
    int left, top, right, bottom;
    constexpr bool contains(int x, int y) const {
        return x > left && x < right && y > top && y < bottom;
    }
};

struct Area {
    int x1, y1, x2, y2;
};

// A chip of the rack, by kind 0..3 (ante, small bet, big bet, five big bets).
struct RackSpot {
    HitBox hit;
    Area lifted;       // taken along as the dragged image
    int chipX, chipY;  // where the chip is drawn again once lifted
    Area blackOut;     // covers the spot once the money no longer pays for it
};

inline constexpr std::array<RackSpot, 4> rackSpots = {{
    {{70, 235, 109, 264}, {69, 235, 109, 264}, 90, 250, {69, 235, 109, 264}},
    {{32, 250, 52, 270}, {20, 245, 61, 274}, 42, 260, {20, 245, 62, 275}},
    {{61, 275, 83, 295}, {54, 272, 92, 299}, 74, 285, {54, 272, 94, 302}},
    {{18, 282, 38, 302}, {7, 277, 47, 316}, 28, 292, {7, 277, 48, 316}},
}};

// The marker note that replaces the rack once every chip is gone.
inline constexpr HitBox markerHit{19, 245, 99, 286};
inline constexpr int markerX = 20;
inline constexpr int markerY = 245;

// The table limit that marks the pot-limit table.
inline constexpr float potLimitTableLimit = 30000;

// The chip kind under the point, or -1. Once every chip is gone (`chipsGone` 4) the marker is
// tested first and counts as kind 0; the five-big chip is only at the pot-limit table.
int rackChipAt(int x, int y, int chipsGone, float tableLimit);

// Whether the rack still offers a chip of this kind.
bool chipOnOffer(int kind, int chipsGone);

float chipValue(int kind, int ante, int smallBet, int bigBet);

// The most the player's amount may reach in one action: the raise is capped by the table limit
// on the limit tables and by the pot (after the call) at the pot-limit table.
float actionLimit(float toCall, float tableLimit, float potAtTurnStart);

// The player's label while the bet is built: the word, then the money text of the amount.
struct ChipLabel {
    std::string_view word;
    float amount;
};
ChipLabel chipLabel(bool openingTurn, float betAmount, float toCall);

// How many chip kinds the rack no longer offers with this money left, never fewer than before:
// a chip stays only while the money covers it and every smaller chip.
int rackChipsGone(float money, int ante, int smallBet, int bigBet, int chipsGone);

// Whether the dealer prompts again: more than 10 whole seconds of the day since the last
// prompt, counted round midnight.
bool idlePromptDue(std::int32_t nowSeconds, std::int32_t promptTime);

}  // namespace ega::stud
