#include "ega/stud/evaluation.h"

#include <algorithm>
#include <utility>

namespace ega::stud {
namespace {

constexpr std::string_view rankTexts[15] = {"",  "",  "2",  "3", "4", "5", "6", "7",
                                            "8", "9", "10", "J", "Q", "K", "A"};

// A deck card's rank value and rank character agree, and the value is the cheaper to read: "T"
// is 10 and reads "10".
std::string_view rankTextOf(const Card& card) {
    return rankTexts[card.rank()];
}

// The five-card classes, then the names only the partial scorers or the other games give.
enum Kind : std::uint8_t {
    high,
    pair,
    twoPair,
    trips,
    straight,
    flush,
    fullHouse,
    four,
    straightFlush,
    fiveHighStraight,
    fiveHighStraightFlush,
    royalFlush,
    bare,
    fourShowing,
    twoPairCapital,
    twoPairShowing,
    kindCount
};

// A kind has one name per rank, one per pair of ranks (the higher one first) or a single one;
// its value is base, plus the first rank unless it has a single name.
enum class Spread : std::uint8_t { single, byRank, byTwoRanks };

struct KindInfo {
    std::int16_t base;
    Spread spread;
};

constexpr KindInfo kinds[kindCount] = {
    {0, Spread::byRank},       {100, Spread::byRank}, {200, Spread::byTwoRanks},
    {300, Spread::byRank},     {400, Spread::byRank}, {500, Spread::byRank},
    {600, Spread::byTwoRanks}, {700, Spread::byRank}, {800, Spread::byRank},
    {405, Spread::single},     {805, Spread::single}, {999, Spread::single},
    {0, Spread::byRank},       {700, Spread::byRank}, {200, Spread::byTwoRanks},
    {200, Spread::byTwoRanks},
};

constexpr int perFirstRank(Kind k) {
    return kinds[k].spread == Spread::byTwoRanks ? 15 : kinds[k].spread == Spread::byRank ? 1 : 0;
}

constexpr int perSecondRank(Kind k) {
    return kinds[k].spread == Spread::byTwoRanks ? 1 : 0;
}

constexpr int nameCount(Kind k) {
    return kinds[k].spread == Spread::byTwoRanks ? 225 : kinds[k].spread == Spread::byRank ? 15 : 1;
}

constexpr std::array<int, kindCount> firstName = [] {
    std::array<int, kindCount> first{};
    for (int k = 1; k < kindCount; ++k)
        first[k] = first[k - 1] + nameCount(Kind(k - 1));
    return first;
}();

constexpr int allNames = firstName[kindCount - 1] + nameCount(Kind(kindCount - 1));

// Room for the longest name, "Nickel high straight flush".
class Label {
  public:
    constexpr Label() = default;
    constexpr Label(std::string_view a, std::string_view b = {}, std::string_view c = {},
                    std::string_view d = {}, std::string_view e = {}) {
        for (std::string_view part : {a, b, c, d, e})
            for (char ch : part)
                chars_[size_++] = ch;
    }
    constexpr std::string_view view() const { return {chars_.data(), size_}; }

  private:
    std::array<char, 26> chars_{};
    std::uint8_t size_ = 0;
};

constexpr Label makeLabel(Kind k, std::string_view t, std::string_view u) {
    switch (k) {
        case high:
            return Label(t, " High");
        case pair:
            return Label("Pair of ", t, "'s");
        case twoPair:
            return Label("2 pair, ", t, "'s and ", u, "'s");
        case trips:
            return Label("Trip ", t, "'s");
        case straight:
            return Label(t, " High", " straight");
        case flush:
            return Label(t, " High", " flush");
        case fullHouse:
            return Label(t, "'s and ", u, "'s full");
        case four:
            return Label(" Four ", t, "'s");
        case straightFlush:
            return Label(t, " High", " Straight Flush ");
        case fiveHighStraight:
            return Label("Nickel high straight");
        case fiveHighStraightFlush:
            return Label("Nickel high straight flush");
        case royalFlush:
            return Label("Royal Flush");
        case bare:
            return Label(t);
        case fourShowing:
            return Label("Four ", t, "'s");
        case twoPairCapital:
            return Label("2 Pair, ", t, "'s and ", u, "'s");
        case twoPairShowing:
            return Label("2 Pair,  ", t, "'s and ", u, "'s");
        case kindCount:
            break;
    }
    return {};
}

// Every name a scorer can give, made by the compiler: scoring never builds a string, and no
// first-use guard sits in the way.
constexpr std::array<Label, allNames> labels = [] {
    std::array<Label, allNames> all{};
    for (int k = 0; k < kindCount; ++k)
        for (int i = 0; i < nameCount(Kind(k)); ++i)
            all[firstName[k] + i] = makeLabel(
                Kind(k), rankTexts[perSecondRank(Kind(k)) ? i / 15 : i], rankTexts[i % 15]);
    return all;
}();

struct Name {
    std::string_view label;
    std::int16_t value;
};

constexpr std::array<Name, allNames> names = [] {
    std::array<Name, allNames> all{};
    for (int k = 0; k < kindCount; ++k)
        for (int i = 0; i < nameCount(Kind(k)); ++i) {
            int first = perSecondRank(Kind(k)) ? i / 15 : i;
            int value = kinds[k].base + (kinds[k].spread == Spread::single ? 0 : first);
            all[firstName[k] + i] = {labels[firstName[k] + i].view(),
                                     static_cast<std::int16_t>(value)};
        }
    return all;
}();

const Name& nameOf(Kind k, int rank, int secondRank = 0) {
    return names[firstName[k] + perFirstRank(k) * rank + perSecondRank(k) * secondRank];
}

// One key per card, rank first and then dealt order, so that no two keys are equal and sorting
// them gives the order a stable sort by rank gives.
constexpr unsigned keyOf(const SeatCards& cards, int place) {
    return static_cast<unsigned>(cards[static_cast<std::size_t>(place)].rank() * 8 + (7 - place));
}

constexpr std::size_t placeOf(unsigned key) {
    return 7 - (key & 7);
}

// Higher key first, by two selects on one comparison: the cards come in any order, so
// branches would mispredict.
constexpr void order(unsigned& high, unsigned& low) {
    bool swap = high < low;
    unsigned higher = swap ? low : high;
    unsigned lower = swap ? high : low;
    high = higher;
    low = lower;
}

constexpr void sortFive(std::array<unsigned, 5>& key) {
    order(key[0], key[3]);
    order(key[1], key[4]);
    order(key[0], key[2]);
    order(key[1], key[3]);
    order(key[0], key[1]);
    order(key[2], key[4]);
    order(key[1], key[2]);
    order(key[3], key[4]);
    order(key[2], key[3]);
}

// The cards scored, highest rank first; places past the count hold rank 0.
struct Sorted {
    std::array<int, 5> rank{};
    std::array<std::size_t, 5> at{};
};

Sorted fromKeys(const std::array<unsigned, 5>& key, int count) {
    Sorted s;
    for (int i = 0; i < count; ++i) {
        s.rank[i] = static_cast<int>(key[i] >> 3);
        s.at[i] = placeOf(key[i]);
    }
    return s;
}

Sorted sortCards(const SeatCards& cards, int first, int count) {
    // Every real key is above 0, so the places past the count sort last.
    std::array<unsigned, 5> key{};
    for (int i = 0; i < count; ++i)
        key[i] = keyOf(cards, first + i);
    sortFive(key);
    return fromKeys(key, count);
}

Sorted sortUpCards(const SeatCards& cards, int upCards) {
    return sortCards(cards, 1, upCards);
}

// The cards scored as they were sorted; all the partial scorers leave them that way.
Scoring sortedResult(const SeatCards& cards, const Sorted& s, int first, int count, int value,
                     std::string_view label) {
    Scoring out;
    out.seatValue = static_cast<std::int16_t>(value);
    out.seatLabel = label;
    for (int i = 0; i < count; ++i) {
        const Card& card = cards[s.at[i]];
        auto place = static_cast<std::size_t>(first + i);
        out.arrangedCards[place] = card;
        out.rankTexts[place] = rankTextOf(card);
        out.suitChars[place] = card.suit();
        out.rankValues[place] = static_cast<std::int16_t>(s.rank[i]);
    }
    return out;
}

Scoring sortedResult(const SeatCards& cards, const Sorted& s, int first, int count,
                     const Name& name) {
    return sortedResult(cards, s, first, count, name.value, name.label);
}

bool runsDown(const Sorted& s, int count) {
    for (int i = 1; i < count; ++i)
        if (s.rank[i] != s.rank[i - 1] - 1) return false;
    return true;
}

bool oneSuit(const SeatCards& cards, const Sorted& s, int count) {
    char suit = cards[s.at[0]].suit();
    if (suit == 0) return false;
    for (int i = 1; i < count; ++i)
        if (cards[s.at[i]].suit() != suit) return false;
    return true;
}

// Two places of one rank; empty places never pair.
bool same(const Sorted& s, int i, int j) {
    return s.rank[i] == s.rank[j] && s.rank[i] > 0;
}

// What five sorted ranks make, read off which neighbours are equal, and the sorted place that
// goes to each arranged place.
struct Shape {
    Kind kind;
    std::array<std::uint8_t, 5> card;
};

constexpr std::array<std::uint8_t, 5> inOrder{0, 1, 2, 3, 4};

// Indexed by the equal neighbours: bit 0 places 0-1, bit 1 places 1-2, bit 2 places 2-3,
// bit 3 places 3-4.
constexpr Shape shapes[16] = {
    {high, inOrder},
    {pair, inOrder},
    {pair, {1, 2, 0, 3, 4}},
    {trips, inOrder},
    {pair, {2, 3, 0, 1, 4}},
    {twoPair, inOrder},
    {trips, {1, 2, 3, 0, 4}},
    {four, inOrder},
    {pair, {3, 4, 0, 1, 2}},
    {twoPair, {0, 1, 4, 3, 2}},
    {twoPair, {1, 2, 4, 3, 0}},
    {fullHouse, inOrder},
    {trips, {2, 3, 4, 0, 1}},
    {fullHouse, {4, 3, 2, 1, 0}},
    {four, {4, 1, 2, 3, 0}},
    {four, inOrder},
};

template <typename Rank>
constexpr unsigned equalNeighbours(const std::array<Rank, 5>& r) {
    return (r[0] == r[1]) | (r[1] == r[2]) << 1 | (r[2] == r[3]) << 2 | (r[3] == r[4]) << 3;
}

// The game's work arrays are the result's own. Sorting moves a card with its rank value, text
// and suit; arranging pairs, two pair and trips moves the card and its rank value; fours, full
// houses and the five-high straight move only the card. Where the suits follow the cards, every
// arranging move takes the suit along.
using Exchange = void (*)(Scoring&, std::size_t, std::size_t);

void exchangeAll(Scoring& w, std::size_t i, std::size_t j) {
    std::swap(w.arrangedCards[i], w.arrangedCards[j]);
    std::swap(w.rankValues[i], w.rankValues[j]);
    std::swap(w.rankTexts[i], w.rankTexts[j]);
    std::swap(w.suitChars[i], w.suitChars[j]);
}

void exchangeMade(Scoring& w, std::size_t i, std::size_t j) {
    std::swap(w.arrangedCards[i], w.arrangedCards[j]);
    std::swap(w.rankValues[i], w.rankValues[j]);
}

void exchangeCard(Scoring& w, std::size_t i, std::size_t j) {
    std::swap(w.arrangedCards[i], w.arrangedCards[j]);
}

void exchangeMadeWithSuit(Scoring& w, std::size_t i, std::size_t j) {
    exchangeMade(w, i, j);
    std::swap(w.suitChars[i], w.suitChars[j]);
}

void exchangeCardWithSuit(Scoring& w, std::size_t i, std::size_t j) {
    exchangeCard(w, i, j);
    std::swap(w.suitChars[i], w.suitChars[j]);
}

// Highest first, pass after pass until one makes no exchange; only a strictly higher rank
// moves up, so equal ranks keep their dealt order.
void bubbleSort(Scoring& w, std::size_t first, Exchange exchange) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (std::size_t i = first; i + 1 < 5; ++i)
            if (w.rankValues[i + 1] > w.rankValues[i]) {
                exchange(w, i, i + 1);
                exchanged = true;
            }
    }
}

// The first card of the rank at or after the place is exchanged into it.
void bringRankTo(Scoring& w, std::size_t place, int rank, Exchange exchange) {
    for (std::size_t i = place; i < 5; ++i)
        if (w.rankValues[i] == rank) {
            exchange(w, place, i);
            return;
        }
}

// A shape as the quick way uses it: the name is names[nameBase + perFirst x the rank of
// arranged card 0 + perSecond x the rank of arranged card 2].
struct Arrangement {
    std::array<std::uint8_t, 5> card;
    std::uint8_t perFirst, perSecond;
    std::uint16_t nameBase;
};

constexpr std::array<Arrangement, 16> arrangements = [] {
    std::array<Arrangement, 16> all{};
    for (std::size_t p = 0; p < 16; ++p) {
        Kind k = shapes[p].kind;
        all[p] = {shapes[p].card, static_cast<std::uint8_t>(perFirstRank(k)),
                  static_cast<std::uint8_t>(perSecondRank(k)),
                  static_cast<std::uint16_t>(firstName[k])};
    }
    return all;
}();

// Fours and full houses, whose rank values do not follow the arranged cards.
constexpr unsigned fourOrFull = 1 << 7 | 1 << 11 | 1 << 13 | 1 << 14 | 1 << 15;

SeatCards arrange(const std::array<Card, 5>& sorted, const std::array<std::uint8_t, 5>& moved) {
    // Built whole, so that nothing is cleared first.
    return {sorted[moved[0]], sorted[moved[1]], sorted[moved[2]],
            sorted[moved[3]], sorted[moved[4]], Card{}};
}

// All but about one hand in a hundred: no place empty, no straight or flush, nothing above
// trips. Written for a short chain from the cards to the result, and with no branch that the
// cards could make mispredict.
Scoring scoreFive(const SeatCards& cards) {
    std::array<unsigned, 5> key{keyOf(cards, 0), keyOf(cards, 1), keyOf(cards, 2), keyOf(cards, 3),
                                keyOf(cards, 4)};
    sortFive(key);
    std::array<Card, 5> sorted;
    std::array<std::size_t, 5> r;
    for (std::size_t i = 0; i < 5; ++i) {
        sorted[i] = cards[placeOf(key[i])];
        r[i] = key[i] >> 3;
    }
    char suit = cards[0].suit();
    bool sameSuit = ((cards[1].suit() ^ suit) | (cards[2].suit() ^ suit) |
                     (cards[3].suit() ^ suit) | (cards[4].suit() ^ suit)) == 0;
    unsigned pattern = equalNeighbours(r);
    // Five ranks apart make a straight over a span of 4, or A over 5 the five-high one.
    bool run = (pattern == 0) & ((r[0] - r[4] == 4) | (r[0] - r[1] == 9));
    if (sameSuit | run | (r[4] == 0) | ((fourOrFull >> pattern) & 1)) [[unlikely]]
        return evaluateHandGeneral(cards);

    const Arrangement& a = arrangements[pattern];
    // Read from the sorted cards: reading the arranged ones back would wait on their stores.
    auto rankAt = [&](std::size_t i) {
        return static_cast<std::int16_t>(sorted[a.card[i]].rank());
    };
    const Name& name = names[a.nameBase + a.perFirst * rankAt(0) + a.perSecond * rankAt(2)];
    // Every field made once, in place: clearing the result first and then filling it would
    // cost more than all the rest.
    return Scoring{
        .seatValue = name.value,
        .seatLabel = name.label,
        .arrangedCards = arrange(sorted, a.card),
        .rankTexts = {rankTexts[r[0]],
                      rankTexts[r[1]],
                      rankTexts[r[2]],
                      rankTexts[r[3]],
                      rankTexts[r[4]],
                      {}},
        .suitChars = {sorted[0].suit(), sorted[1].suit(), sorted[2].suit(), sorted[3].suit(),
                      sorted[4].suit(), 0},
        .rankValues = {rankAt(0), rankAt(1), rankAt(2), rankAt(3), rankAt(4), 0},
        .straightFlag = 0,
        .flushFlag = 0,
    };
}

Scoring scoreShowing(const SeatCards& cards, int upCards, const EvaluationSteps& steps = {}) {
    Sorted s = sortUpCards(cards, upCards);
    const auto& r = s.rank;
    auto showing = [&](Kind kind, int rank, int secondRank = 0) {
        Scoring out = sortedResult(cards, s, 1, upCards, nameOf(kind, rank, secondRank));
        if (upCards >= 2) {
            out.straightFlag = runsDown(s, upCards);
            out.flushFlag = oneSuit(cards, s, upCards);
        }
        return out;
    };
    if (upCards == 4) {
        if (same(s, 0, 1) && same(s, 1, 2) && same(s, 2, 3)) return showing(fourShowing, r[0]);
        if (same(s, 0, 1) && same(s, 1, 2)) return showing(trips, r[0]);
        if (same(s, 1, 2) && same(s, 2, 3)) return showing(trips, r[1]);
        if (same(s, 0, 1) && same(s, 2, 3))
            return showing(steps.showingTwoPairTwoBlanks ? twoPairShowing : twoPair, r[0], r[2]);
    }
    if (upCards == 3 && same(s, 0, 1) && same(s, 1, 2)) return showing(trips, r[0]);
    for (int i = 0; i + 1 < upCards; ++i)
        if (same(s, i, i + 1)) return showing(pair, r[i]);
    return showing(bare, r[0]);
}

}  // namespace

Scoring evaluateHand(const SeatCards& seatCards, const HandState& state) {
    bool folded = state.seatFolded == 1;
    if (folded || (state.winnerByFold >= 0 && state.cardRound < 4))
        return sortedResult(seatCards, sortCards(seatCards, 0, 5), 0, 5, folded ? 0 : 1,
                            folded ? "Folded" : "Too good");
    return scoreFive(seatCards);
}

Scoring evaluateHandGeneral(const SeatCards& seatCards, const HandState& state,
                            const EvaluationSteps& steps) {
    Scoring w;
    for (std::size_t i = 0; i < 5; ++i) {
        w.arrangedCards[i] = seatCards[i];
        w.rankTexts[i] = rankTextOf(seatCards[i]);
        w.suitChars[i] = seatCards[i].suit();
        w.rankValues[i] = static_cast<std::int16_t>(seatCards[i].rank());
    }
    bubbleSort(w, 0, exchangeAll);
    if (state.seatFolded == 1) {
        w.seatLabel = "Folded";
        return w;
    }
    if (state.winnerByFold >= 0 && state.cardRound < 4) {
        w.seatValue = 1;
        w.seatLabel = "Too good";
        return w;
    }

    const auto& r = w.rankValues;
    Exchange exchangeMoved = steps.suitsFollowCards ? exchangeMadeWithSuit : exchangeMade;
    Exchange exchangeOne = steps.suitsFollowCards ? exchangeCardWithSuit : exchangeCard;
    auto paired = [&](std::size_t i, std::size_t j) {
        return r[i] == r[j] && (r[i] > 0 || !steps.emptyPlacesAreNoCards);
    };
    auto name = [&](Kind kind, int rank, int secondRank = 0) {
        const Name& n = nameOf(kind, rank, secondRank);
        w.seatValue = n.value;
        w.seatLabel = n.label;
    };
    name(high, r[0]);
    bool isStraight = r[1] == r[0] - 1 && r[2] == r[1] - 1 && r[3] == r[2] - 1 && r[4] == r[3] - 1;
    // Five empty places share no suit.
    bool isFlush = w.suitChars[0] != 0 && w.suitChars[1] == w.suitChars[0] &&
                   w.suitChars[2] == w.suitChars[0] && w.suitChars[3] == w.suitChars[0] &&
                   w.suitChars[4] == w.suitChars[0];
    auto done = [&] {
        w.straightFlag = isStraight;
        w.flushFlag = isFlush;
        return w;
    };

    if (r[0] == 14 && r[1] == 5 && r[2] == 4 && r[3] == 3 && r[4] == 2) {
        name(isFlush ? fiveHighStraightFlush : fiveHighStraight, 0);
        // The ace plays last; its rank value stays first.
        for (std::size_t i = 0; i < 4; ++i)
            exchangeOne(w, i, i + 1);
        isStraight = true;
        return done();
    }
    if (isStraight && isFlush) {
        if (r[0] == 14 && r[1] == 13)
            name(royalFlush, 0);
        else
            name(straightFlush, r[0]);
        return done();
    }
    // No step below finds anything in a straight, so its name stands.
    if (isStraight) name(straight, r[0]);
    if (isFlush) {
        name(flush, r[0]);
        return done();
    }

    if (paired(0, 3) || paired(1, 4)) {
        name(four, r[1]);
        if (r[0] != r[1]) exchangeOne(w, 0, 4);
        return done();
    }

    // A rank of 0 is none found: stud's empty places make no pair or trips, though they do fill
    // out a full house, a four or the lower of two pairs.
    int tripsRank = 0;
    if (paired(0, 2)) {
        if (paired(3, 4)) {
            name(fullHouse, r[0], r[3]);
            return done();
        }
        tripsRank = r[0];
    } else if (paired(1, 3)) {
        tripsRank = r[1];
    } else if (paired(2, 4)) {
        if (paired(0, 1)) {
            name(fullHouse, r[2], r[0]);
            exchangeOne(w, 0, 4);
            exchangeOne(w, 1, 3);
            return done();
        }
        tripsRank = r[2];
    }
    if (tripsRank > 0) {
        name(trips, tripsRank);
        for (std::size_t place = 0; place < 3; ++place)
            bringRankTo(w, place, tripsRank, exchangeMoved);
        if (r[4] > r[3]) exchangeMoved(w, 3, 4);
        return done();
    }

    int higherPair = 0, lowerPair = 0;
    if (paired(0, 1) && paired(2, 3)) {
        higherPair = r[0];
        lowerPair = r[2];
    } else if (paired(0, 1) && paired(3, 4)) {
        higherPair = r[0];
        lowerPair = r[3];
    } else if (paired(1, 2) && paired(3, 4)) {
        higherPair = r[1];
        lowerPair = r[3];
    }
    if (higherPair > 0) {
        name(steps.capitalTwoPair ? twoPairCapital : twoPair, higherPair, lowerPair);
        bringRankTo(w, 0, higherPair, exchangeMoved);
        bringRankTo(w, 1, higherPair, exchangeMoved);
        if (r[2] != r[3]) exchangeMoved(w, 2, 4);
        return done();
    }

    int pairRank = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (paired(i, i + 1)) {
            pairRank = r[i];
            break;
        }
    if (pairRank > 0) {
        name(pair, pairRank);
        bringRankTo(w, 0, pairRank, exchangeMoved);
        bringRankTo(w, 1, pairRank, exchangeMoved);
        bubbleSort(w, 2, exchangeMoved);
    }
    return done();
}

Scoring evaluateShowing1(const SeatCards& seatCards) {
    return scoreShowing(seatCards, 1);
}
Scoring evaluateShowing2(const SeatCards& seatCards) {
    return scoreShowing(seatCards, 2);
}
Scoring evaluateShowing3(const SeatCards& seatCards) {
    return scoreShowing(seatCards, 3);
}
Scoring evaluateShowing4(const SeatCards& seatCards) {
    return scoreShowing(seatCards, 4);
}

Scoring evaluateShowing(const SeatCards& seatCards, int cardRound, const EvaluationSteps& steps) {
    if (cardRound < 1 || cardRound > 4) return {};
    return scoreShowing(seatCards, cardRound, steps);
}

Scoring evaluateCurrentHand(const SeatCards& seatCards, const HandState& state) {
    if (state.cardRound >= 4) return evaluateHand(seatCards, state);
    // Round 0 is scored as two cards, the second one not yet dealt.
    int last = std::max<int>(state.cardRound, 1);
    int count = std::max(state.cardRound + 1, 0);
    Sorted s = sortCards(seatCards, 0, count);
    const auto& r = s.rank;
    auto own = [&](const Name& name) { return sortedResult(seatCards, s, 0, count, name); };
    if (last == 3) {
        if (runsDown(s, 4)) {
            Scoring out = sortedResult(seatCards, s, 0, count, r[0], "Possible straight");
            out.straightFlag = 1;
            return out;
        }
        if (oneSuit(seatCards, s, 4)) {
            Scoring out = sortedResult(seatCards, s, 0, count, r[0], "Possible flush");
            out.flushFlag = 1;
            return out;
        }
        if (same(s, 0, 1) && same(s, 1, 2) && same(s, 2, 3)) return own(nameOf(fourShowing, r[0]));
        if (same(s, 0, 1) && same(s, 1, 2)) return own(nameOf(trips, r[0]));
        if (same(s, 1, 2) && same(s, 2, 3)) return own(nameOf(trips, r[1]));
        if (same(s, 0, 1) && same(s, 2, 3))
            return sortedResult(seatCards, s, 0, count, nameOf(twoPair, r[0]).value, "2 Pair");
    }
    if (last == 2 && same(s, 0, 1) && same(s, 1, 2)) return own(nameOf(trips, r[0]));
    for (int i = 0; i < last; ++i)
        if (same(s, i, i + 1)) return own(nameOf(pair, r[i]));
    return own(nameOf(high, r[0]));
}

}  // namespace ega::stud
