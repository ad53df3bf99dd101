// The end of a hand worked out apart from the screen: how a split pot is paid and announced,
// which remark a computer player makes when the hand is over, and the records it changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ega/stud/evaluation.h"

namespace ega::stud {

// Where the first bettor and the showdown's winner are found: the highest value, ties broken
// card by card over the arranged cards, from place `firstPlace` up to `lastPlace`.
struct TieSearch {
    std::array<std::int16_t, 5> tieValue{};
    std::array<std::int16_t, 5> tieFlag{};
    std::int16_t tieDepth = 0;
    std::int16_t tieSeen = 0;
    std::int16_t tieOpen = 0;
    int best = 0;  // the lowest-numbered seat holding the highest value
};
// `values` are 0 for seats not in; `columns[s]` seat s's arranged cards, where a place past the
// end reads as an empty card.
TieSearch searchHighest(const std::array<std::int16_t, 5>& values,
                        const std::array<std::span<const Card>, 5>& columns, int firstPlace,
                        int lastPlace);
// Over the arranged cards as a game keeps them (room for seats 0..5): six places a seat in
// five-card stud, eight in the seven-card games.
template <std::size_t Seats, std::size_t Places>
TieSearch searchHighest(const std::array<std::int16_t, 5>& values,
                        const std::array<std::array<Card, Places>, Seats>& arranged, int firstPlace,
                        int lastPlace) {
    static_assert(Seats >= 5);
    return searchHighest(values, {arranged[0], arranged[1], arranged[2], arranged[3], arranged[4]},
                         firstPlace, lastPlace);
}

// A remark and the seat that makes it with its portrait; an empty line is no remark.
struct SeatRemark {
    std::string line;
    int seat = -1;
};

// The seats' money after `pot` is shared by the seats marked in `sharing`: each of them gets
// an equal part and its new balance is cut down to whole dollars.
std::array<float, 5> splitPot(std::array<float, 5> seatMoney, float pot,
                              const std::array<std::int16_t, 5>& sharing);

// "Split pot between " and the names, the last two joined by " and ".
std::string splitPotLine(const std::vector<std::string>& names);

struct ShowdownFacts {
    int winnerSeat = 0;
    std::int16_t winnerValue = 0;
    // Before the pot is paid.
    float playerMoney = 0;
    float startingStake = 0;
    float pot = 0;
    bool speechOn = false;
    std::array<std::int16_t, 5> seatFolded{};
};

// r is the draw random(15) made for it.
SeatRemark showdownRemark(const ShowdownFacts& facts, int r);

struct FoldWinFacts {
    int winnerSeat = 0;
    // The seat that folded last.
    int lastFolder = 0;
    std::int16_t playerValue = 0;
    std::int32_t toCall = 0;
    std::int16_t bigBet = 0;
    std::int16_t bestShowing = 0;
    bool speechOn = false;
};

// r is the draw random(10) made for it.
SeatRemark foldWinRemark(const FoldWinFacts& facts, int r);

// The player took a big pot by folding everyone out with less than a pair of jacks.
bool stoleBigPot(int winnerSeat, float pot, std::int16_t playerValue);

// Two pair of aces and eights; the ranks are those of arranged places 0 and 2.
bool deadMansHand(std::int16_t value, int rankAtPlace0, int rankAtPlace2);

}  // namespace ega::stud
