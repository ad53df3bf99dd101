// Where the chip rack of the player's betting turn lies on the EGA table, and which chip the
// pointer is on; what the chips are worth and when they are gone are the player-turn rules.
#pragma once

#include <array>

#include "ega/main/hit_box.h"
#include "ega/stud/player_turn_rules.h"

namespace ega::stud {

using main::HitBox;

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

}  // namespace ega::stud
