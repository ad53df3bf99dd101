#include "ega/seven/commentary.h"

#include <array>
#include <span>

namespace ega::seven {
namespace {

constexpr std::array<std::int16_t, 2> threeUpGaps[] = {{1, 2}};
constexpr std::array<std::int16_t, 3> fourUpGaps[] = {{2, 1, 2}, {2, 1, 1}, {1, 2, 1}};

constexpr stud::CommentaryRules sevenRules{
    .pairSpoken = "  and a pair",
    .twoPairSpoken = " and 2 Pair",
    .dontKnowSpoken = "  don't know",
    .fourSpokenBefore = "Four ",
    .fourSpokenAfter = "'s",
    .threeUpGaps = threeUpGaps,
    .fourUpGaps = fourUpGaps,
    // Both pair remarks come with the dealer's portrait here.
    .bigPairVoice = stud::LineVoice::Portrait,
    .bigPairWait = 0,
};

// The up cards are rows 2 to 5, in the column and in the showing scorer's arrangement alike.
constexpr std::size_t firstUpRow = 2;

}  // namespace

stud::CardComment dealerCommentary(const UpCardDealt& dealt, const Scoring& showing,
                                   support::Chance& chance) {
    const auto upCards = std::span<const Card>{dealt.seatCards}.subspan(
        firstUpRow, static_cast<std::size_t>(dealt.cardRound) - firstUpRow + 1);
    const stud::UpCardsDealt up{upCards, dealt.previousShowing, dealt.lastUpRank,
                                dealt.pairRemarkDone, dealt.speechOn};
    const stud::ShowingSeen seen{
        showing.seatValue, showing.seatLabel, showing.straightFlag, showing.flushFlag,
        std::span<const std::int16_t>{showing.rankValues}.subspan(firstUpRow, upCards.size())};
    return stud::commentOnUpCard(up, seen, sevenRules, chance);
}

}  // namespace ega::seven
