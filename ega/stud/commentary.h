// The house dealer's remarks on the up cards as they are dealt. Only the lines are worked out
// here; the deal says, prints and waits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ega/stud/evaluation.h"
#include "support/chance.h"

namespace ega::stud {

// Every line is in colour 11.
enum class LineVoice {
    // sayLine in the dealer's voice: spoken, or centred on text row 1 with speech off.
    Dealer,
    // Printed at the remark place of the seat just dealt to.
    Seat,
    // dealerSpeaks: the dealer's portrait while the line is said.
    Portrait,
};

struct DealerLine {
    LineVoice voice = LineVoice::Dealer;
    // Spoken lines already have their rank words; printed ones keep the letters.
    std::string lineText;
    // pacedWait after the line, 0 for none.
    std::int16_t waitUnits = 0;
};

struct CardDealt {
    // The seat's cards as dealt; card cardRound is the one just dealt. The hole card is never
    // read, so the commentary cannot give it away.
    SeatCards seatCards{};
    // 1..4.
    std::int16_t cardRound = 1;
    // The seat's showing value before this card.
    std::int16_t previousShowing = 0;
    std::string_view lastRankDealt;
    std::int16_t pairRemarkDone = 0;
    std::int16_t speechOn = 0;
};

struct CardComment {
    DealerLine comment;
    // The first new pair of the hand may draw this, right after the comment.
    std::optional<DealerLine> pairRemark;
    // This card's rank as the commentary writes it: "10", or a blank and the rank character.
    std::string lastRankDealt;
    std::int16_t cheapFlag = 0;
    std::int16_t pairRemarkDone = 0;
};

// showing: the seat's up cards scored by this round's showing scorer with the new card; not
// read in round 1. Draws from chance only for the hand's first new pair.
CardComment commentOnCard(const CardDealt& dealt, const Scoring& showing, support::Chance& chance);

// What either stud game's commentary reads of the seat just dealt an up card.
struct UpCardsDealt {
    // The up cards in the order dealt, the new one last; the down cards are left out, so the
    // commentary cannot give them away.
    std::span<const Card> upCards;
    std::int16_t previousShowing = 0;
    std::string_view lastRankDealt;
    std::int16_t pairRemarkDone = 0;
    std::int16_t speechOn = 0;
};

// The up cards as the round's showing scorer left them.
struct ShowingSeen {
    std::int16_t seatValue = 0;
    std::string_view seatLabel;
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
    // One value per up card, highest first.
    std::span<const std::int16_t> sortedValues;
};

// Where the games' dealers word things differently. The printed texts are the same in both.
struct CommentaryRules {
    std::string_view pairSpoken;
    std::string_view twoPairSpoken;
    std::string_view dontKnowSpoken;
    // Said around the rank for four of a kind.
    std::string_view fourSpokenBefore;
    std::string_view fourSpokenAfter;
    // The gaps between the sorted up cards, from the highest down, that make a possible
    // straight with one card missing inside it.
    std::span<const std::array<std::int16_t, 2>> threeUpGaps;
    std::span<const std::array<std::int16_t, 3>> fourUpGaps;
    LineVoice bigPairVoice = LineVoice::Dealer;
    std::int16_t bigPairWait = 0;
};

// commentOnCard for any stud game: the first up card gets its nickname, every later one what
// it did for the showing hand.
CardComment commentOnUpCard(const UpCardsDealt& dealt, const ShowingSeen& showing,
                            const CommentaryRules& rules, support::Chance& chance);

// Due after the comment when cheapFlag is 1; dealtRank is the comment's lastRankDealt.
DealerLine cheapCardRemark(std::string_view dealtRank, std::int16_t speechOn);

}  // namespace ega::stud
