// The end of a hand of five-card draw worked out apart from the screen: the remarks at the
// showdown and at a win by fold, the dead man's hand, and when the player is marked a bluffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "ega/draw/evaluation.h"
#include "ega/stud/showdown_rules.h"

namespace ega::draw {

using stud::SeatRemark;

// What stud's showdown remark reads, in a type of the draw's own so that a call finds the draw's
// remark and not stud's.
struct ShowdownFacts : stud::ShowdownFacts {};

// r is the draw random(15) made for it. The player's win is remarked on by the first computer
// seat still in, a computer seat's win by the winner.
SeatRemark showdownRemark(const ShowdownFacts& facts, int r);

// The dealer's line when the winning hand is two pair of aces and eights, the ace arranged first
// and an eight third; empty otherwise.
std::string_view deadMansHandLine(const Scoring& winning, bool speechOn);

struct FoldWinFacts {
    int winnerSeat = 0;
    // The seat whose fold ended the hand.
    int lastFolder = 0;
    std::int16_t playerValue = 0;
    std::int16_t winnerValue = 0;
    std::int32_t toCall = 0;
    std::int16_t bigBet = 0;
    float pot = 0;
    bool speechOn = false;
};

// r is the draw random(10) made for it. The last folder remarks on the player's win, the winner
// on its own.
SeatRemark foldWinRemark(const FoldWinFacts& facts, int r);

// The player took a pot over 500 by folding everyone out with less than a pair of jacks.
bool humanBluffed(const FoldWinFacts& facts);

}  // namespace ega::draw
