// The text edition's shared block: the 54 variables that cross every chain between its six
// programs, in their fixed order, the colour words among them, and the codes stored in them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/shared_block.h"

namespace text::main {

constexpr int SeatCount = 5;
constexpr int HumanSeat = 0;
constexpr std::int16_t NoSeat = -1;

// Why a program was started. 8 is the tutorial's hold 'em observe menu when the tutorial
// receives it, and the colour screen when the main program does.
enum class TextReturnCode : std::int16_t {
    FreshStart = 0,
    GameMenu = 1,
    GameOver = 2,
    BackFromTutorial = 3,
    StudObserved = 5,
    DrawObserved = 6,
    SevenStudObserved = 7,
    TexasObserved = 8,
    ColourSettings = 8,
    NextHand = 9,
};

template <class T>
using SeatArray = std::array<T, SeatCount>;

struct TextSharedBlock final : platform::SharedBlock {
    SeatArray<std::int16_t> seatStyle{};
    // A negative amount is money owed on the marker.
    SeatArray<float> seatMoney{};
    SeatArray<std::int16_t> seatHands{};
    SeatArray<std::int16_t> seatOut{};
    SeatArray<std::string> seatName{};
    SeatArray<std::int16_t> seatAway{};
    SeatArray<std::int16_t> seatFolded{};
    // Slots 0-51 hold the shuffled cards; slot 52 is never dealt.
    std::array<std::string, 53> deck{};
    float biggestPot = 0;
    std::int16_t peekSeat = 0;
    std::int16_t dealerSeat = 0;
    std::string dealerName;
    std::string savedName;
    // 0: nobody is away.
    std::int16_t awaySeat = 0;
    std::int16_t practiceMode = 0;
    std::int16_t tutorialMode = 0;
    std::int16_t winnerSeat = 0;
    std::int16_t foldedCount = 0;
    std::int16_t mouseOff = 0;
    // -1 colour, 0 monochrome.
    std::int16_t colourDisplay = 0;

    // --- the colour words ---
    std::int16_t tableFg = 0;
    std::int16_t tableBg = 0;
    std::int16_t menuBg = 0;
    std::int16_t menuFg = 0;
    std::int16_t windowFg = 0;
    std::int16_t windowBg = 0;
    std::int16_t adviceFg = 0;
    std::int16_t adviceBg = 0;
    std::int16_t moneyFg = 0;
    std::int16_t moneyBg = 0;
    std::int16_t statusFg = 0;
    std::int16_t statusBg = 0;
    std::int16_t blackSuitColour = 0;
    std::int16_t blueBackColour = 0;
    std::int16_t redSuitColour = 0;
    std::int16_t cardFaceColour = 0;
    std::int16_t rankColour = 0;
    std::int16_t titleCardColour = 0;
    std::int16_t windowBgCopy = 0;
    std::int16_t cardBackColour = 0;

    std::int16_t awayDeals = 0;
    std::int16_t awayLength = 0;
    std::int16_t gameSelection = 0;
    std::int16_t returnCode = 0;
    std::int16_t pace = 0;
    std::int16_t soundOff = 0;
    std::int16_t changeDecks = 0;
    std::int16_t ante = 0;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    float tableLimit = 0;
    float startingStake = 0;
    float pot = 0;
    std::int16_t humanTopBet = 0;

    int returnCodeValue() const override { return returnCode; }
    void traceVariables(platform::BlockTrace& out) const override;
};

// The colour words as every start of the main program sets them for the display in
// `colourDisplay`: on a colour display the player's own choices (the words that are not 0) are
// kept; on the fresh-start path, while seat 0 has no deals, the deck's backs become red.
void startColourScheme(TextSharedBlock& block, bool freshStart);

}  // namespace text::main
