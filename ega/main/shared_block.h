// The EGA edition's shared block: the variables that cross every chain between its programs,
// in their fixed order, and the code sets stored in them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/shared_block.h"

namespace ega::main {

constexpr int SeatCount = 5;
// Seat 0 holds the signed-in player's name and hand count, and the player's file names are built
// from seatName[0].
constexpr int HumanSeat = 0;

// The four Observed codes must stay consecutive and in the order of GameSelection, because run()
// computes them as StudObserved + game - 1. The fixed underlying type lets a stored number with no
// enumerator, such as 2, be cast and compared; startDispatch() sends it to the title outside the
// tutorial.
enum class EgaReturnCode : std::int16_t {
    FreshStart = 0,
    NextHand = 1,
    BackFromTutorial = 3,
    StudObserved = 5,
    DrawObserved = 6,
    SevenStudObserved = 7,
    TexasObserved = 8,
    GameMenu = 9,
};

enum class GameSelection : std::int16_t {
    DealersChoice = 0,
    FiveCardStud = 1,
    FiveCardDraw = 2,
    SevenCardStud = 3,
    Texas = 4,
};

enum class GameMode : std::int16_t { Normal = 0, Practice = 1 };
// The values index the table of wait factors in scaledWait(), so their order cannot change without
// it.
enum class GamePace : std::int16_t { Slow = 0, Normal = 1, Fast = 2, VeryFast = 3 };
enum class PlayingStyle : std::int16_t { Tight = 0, Medium = 1, Loose = 2 };
enum class DeckColour : std::int16_t { RedBacks = 0, BlueBacks = 1 };

enum class TableKind { FiveDollarLimit = 0, TenDollarLimit = 1, PotLimit = 2 };

struct TableStakes {
    const char* shownAs;
    std::int16_t ante;
    std::int16_t smallBet;
    std::int16_t bigBet;
    float tableLimit;
    float startingStake;
};

// The rows stand in the order of TableKind's values. The shown texts use the capital letter O for
// the zeros of the amounts.
constexpr std::array<TableStakes, 3> tableStakes = {{
    {"$5.OO Limit", 1, 2, 5, 5, 250},
    {"$1O.OO Limit", 2, 5, 10, 10, 500},
    {"Pot Limit", 10, 50, 100, 30000, 5000},
}};

// The eight computer characters, in their fixed order; José is "Jos" and code 130.
constexpr std::array<const char*, 8> opponentCharacters = {"Dorad",   "Doda", "Reza", "Vudor",
                                                           "Jos\x82", "Vadu", "Zare", "Raro"};

template <class T>
using SeatArray = std::array<T, SeatCount>;

struct EgaSharedBlock final : platform::SharedBlock {
    SeatArray<std::int16_t> seatStyle{};
    SeatArray<float> seatMoney{};
    SeatArray<std::int16_t> seatHands{};
    SeatArray<std::int16_t> seatOut{};
    SeatArray<std::string> seatName{};
    SeatArray<std::int16_t> seatAway{};
    SeatArray<std::int16_t> seatFolded{};
    std::array<std::string, 53> deck{};
    float biggestPot = 0;
    std::int16_t peekSeat = 0;
    std::int16_t dealerSeat = 0;
    std::string dealerName;
    // Empty until someone signs in. It keeps the player's name through a tutorial, after which
    // startDispatch() copies it back to seat 0.
    std::string savedName;
    std::int16_t awaySeat = 0;
    std::int16_t practiceMode = 0;
    std::int16_t winnerSeat = 0;
    std::int16_t foldedCount = 0;
    std::int16_t deckColour = 0;
    std::int16_t lastChosenGame = 0;
    std::int16_t humanTopBet = 0;
    std::int16_t awayDeals = 0;
    std::int16_t awayLength = 0;
    std::int16_t gameSelection = 0;
    std::int16_t returnCode = 0;
    // The zero default means Slow, which startProgram() raises to Normal while seat 1 has no
    // hands.
    std::int16_t pace = 0;
    std::int16_t soundOff = 0;
    std::int16_t changeDecks = 0;
    std::int16_t ante = 0;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    float maxBet = 0;
    float startingStake = 0;
    float pot = 0;
    float tableLimit = 0;
    std::int16_t tutorialMode = 0;
    std::int16_t humanBluffed = 0;

    int returnCodeValue() const override { return returnCode; }
    void traceVariables(platform::BlockTrace& out) const override;
};

}  // namespace ega::main
