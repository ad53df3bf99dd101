#include "ega/seven/scoring.h"

#include <functional>

#include "ega/stud/evaluation.h"

namespace ega::seven {
namespace {

constexpr stud::EvaluationSteps sevenSteps{
    .capitalTwoPair = true,
    .showingTwoPairTwoBlanks = true,
};

// Rows first to first + count - 1 in stud's places 0 up.
stud::SeatCards studCards(const SevenCards& column, std::size_t first, std::size_t count) {
    stud::SeatCards cards{};
    for (std::size_t i = 0; i < count; ++i)
        cards[i] = column[first + i];
    return cards;
}

// Stud's up cards are its places 1 to 4, ours rows 2 to 5.
stud::SeatCards studUpCards(const SevenCards& column) {
    stud::SeatCards cards{};
    for (std::size_t i = 1; i < 5; ++i)
        cards[i] = column[i + 1];
    return cards;
}

// Stud's places 0 to 5 as rows `shift` to shift + 5.
Scoring fromStud(const stud::Scoring& s, std::size_t shift) {
    Scoring out;
    out.seatValue = s.seatValue;
    out.seatLabel = s.seatLabel;
    for (std::size_t i = 0; i < 6; ++i) {
        out.arrangedCards[i + shift] = s.arrangedCards[i];
        out.rankTexts[i + shift] = s.rankTexts[i];
        out.suitChars[i + shift] = s.suitChars[i];
        out.rankValues[i + shift] = s.rankValues[i];
    }
    out.straightFlag = s.straightFlag;
    out.flushFlag = s.flushFlag;
    return out;
}

// Highest value first; only a strictly higher value moves up, so equal values keep their order.
void sortDown(std::span<std::int16_t> values, std::span<Card> cards) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        std::int16_t value = values[i];
        Card card = cards[i];
        std::size_t j = i;
        for (; j > 0 && values[j - 1] < value; --j) {
            values[j] = values[j - 1];
            cards[j] = cards[j - 1];
        }
        values[j] = value;
        cards[j] = card;
    }
}

// Four of the five sorted ranks running down by one. A K Q J, open at one end only, is left out.
bool fourInSequence(const stud::SeatCards& five) {
    std::array<int, 5> r{};
    for (std::size_t i = 0; i < 5; ++i)
        r[i] = five[i].rank();
    std::ranges::sort(r, std::greater<>());
    auto runFrom = [&](std::size_t i) {
        return r[i] - r[i + 1] == 1 && r[i + 1] - r[i + 2] == 1 && r[i + 2] - r[i + 3] == 1;
    };
    return (r[0] != 14 && runFrom(0)) || runFrom(1);
}

// Four of five cards share a suit only if card 0 or card 1 has it; an empty card has none.
char fourSuitOf(const stud::SeatCards& five) {
    for (std::size_t i = 0; i < 2; ++i) {
        char suit = five[i].suit();
        auto same = std::count_if(five.begin(), five.begin() + 5,
                                  [&](const Card& c) { return c.suit() == suit; });
        if (suit != 0 && same >= 4) return suit;
    }
    return 0;
}

Scoring showing(const SevenCards& column, int upCards) {
    return fromStud(stud::evaluateShowing(studUpCards(column), upCards, sevenSteps), 1);
}

}  // namespace

Scoring evaluateHand(const SevenCards& column, const HandState& state) {
    stud::SeatCards five = studCards(column, 0, 5);
    // Both games' last card comes in their last card round: 6 here, 4 in five-card stud.
    stud::HandState studState{state.seatFolded, state.winnerByFold,
                              static_cast<std::int16_t>(state.cardRound - 2)};
    Scoring out = fromStud(stud::evaluateHandGeneral(five, studState, sevenSteps), 0);
    if (state.seatFolded == 1 || (state.winnerByFold >= 0 && state.cardRound < 6)) return out;

    out.fourSuit = fourSuitOf(five);
    if (out.flushFlag == 0 && out.fourSuit != 0) out.flushFlag = 4;
    // The five-high straight flush is taken before the straight test, so only the mark of its
    // four low cards is left.
    bool madeStraight = out.straightFlag == 1 && out.seatValue != 805;
    if (!madeStraight) out.straightFlag = fourInSequence(five) ? 4 : 0;
    return out;
}

Scoring sortUpCards(const SevenCards& column, int cardRound) {
    int upCards = std::clamp(cardRound, 1, 5) - 1;
    // The showing scorer of those cards sorts them so; only its valuation is dropped.
    Scoring out = showing(column, upCards);
    out.seatValue = 0;
    out.seatLabel = {};
    out.straightFlag = 0;
    out.flushFlag = 0;
    return out;
}

Scoring evaluateShowing1(const SevenCards& column) {
    return showing(column, 1);
}
Scoring evaluateShowing2(const SevenCards& column) {
    return showing(column, 2);
}
Scoring evaluateShowing3(const SevenCards& column) {
    return showing(column, 3);
}
Scoring evaluateShowing4(const SevenCards& column) {
    return showing(column, 4);
}

Scoring evaluateCurrentHand(const SevenCards& column, const HandState& state) {
    int cards = state.cardRound + 1;
    if (cards >= 7) return bestFiveOfSeven(column, state);
    if (cards == 6) {
        auto evaluate = [&](const SevenCards& five) { return evaluateHand(five, state); };
        Scoring out = bestOfSubsets(sortByValue(column, 6, rankOf), BestFiveOfSix, evaluate,
                                    &Scoring::seatValue);
        for (std::size_t row = 0; row < 6; ++row)
            out.suitChars[row] = column[row].suit();
        return out;
    }
    if (cards == 5) {
        Scoring out = evaluateHand(column, state);
        // Read off the values as arranged, which for a pair puts the pair first.
        const auto& v = out.rankValues;
        if (v[2] - v[3] == 2 && (v[0] - v[1] == 1 || v[0] - v[2] == 1)) out.straightFlag = 1;
        return out;
    }
    Scoring out = fromStud(
        stud::evaluateCurrentHand(studCards(column, 0, 4), {.cardRound = state.cardRound}), 0);
    if (cards <= 3) {
        // Three in a run or of one suit hold no pair, so the value stays the top card's.
        const auto& r = out.rankValues;
        const auto& s = out.suitChars;
        if (r[0] - r[1] == 1 && r[1] - r[2] == 1) {
            out.seatLabel = "Possible straight";
            out.straightFlag = 1;
        } else if (s[0] != 0 && s[1] == s[0] && s[2] == s[0]) {
            out.seatLabel = "Possible flush";
            out.flushFlag = 1;
        }
    }
    return out;
}

void sortKickers(Scoring& best, const SevenCards& sorted) {
    std::size_t first = 0;
    if (best.seatValue > 100 && best.seatValue < 200)
        first = 2;
    else if (best.seatValue > 200 && best.seatValue < 300)
        first = 4;
    else
        return;
    for (std::size_t row = 5; row < 7; ++row) {
        best.arrangedCards[row] = sorted[row];
        best.rankValues[row] = static_cast<std::int16_t>(sorted[row].rank());
    }
    sortDown(std::span(best.rankValues).subspan(first, 7 - first),
             std::span(best.arrangedCards).subspan(first, 7 - first));
    best.arrangedCards[5] = Card{};
    best.arrangedCards[6] = Card{};
}

Scoring bestFiveOfSeven(const SevenCards& column, const HandState& state) {
    auto evaluate = [&](const SevenCards& five) { return evaluateHand(five, state); };
    Scoring best = bestFiveOfSeven(column, evaluate, rankOf, &Scoring::seatValue);
    sortKickers(best, sortByValue(column, 7, rankOf));
    return best;
}

}  // namespace ega::seven
