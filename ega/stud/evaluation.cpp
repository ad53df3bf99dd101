#include "ega/stud/evaluation.h"

#include <algorithm>

namespace ega::stud {
namespace {

constexpr std::string_view rankTexts[15] = {"",  "",  "2",  "3", "4", "5", "6", "7",
                                            "8", "9", "10", "J", "Q", "K", "A"};

// A card's rank text comes from its rank character, so that "T" reads "10".
constexpr std::array<std::uint8_t, 256> textOfChar = [] {
    std::array<std::uint8_t, 256> index{};
    constexpr std::string_view chars = "23456789TJQKA";
    for (std::size_t i = 0; i < chars.size(); ++i)
        index[static_cast<unsigned char>(chars[i])] = static_cast<std::uint8_t>(i + 2);
    return index;
}();

std::string_view rankTextOf(const Card& card) {
    return rankTexts[textOfChar[static_cast<unsigned char>(card.rankChar())]];
}

// Room for the longest name, "10 High Straight Flush ".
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
    std::array<char, 24> chars_{};
    std::size_t size_ = 0;
};

// Every name a scorer can give, made by the compiler: scoring never builds a string, and no
// first-use guard sits in the way.
struct Labels {
    Label high[15], bare[15], pair[15], trips[15], straight[15], flush[15], four[15],
        fourShowing[15], straightFlush[15];
    Label twoPair[15][15], fullHouse[15][15];
};

constexpr Labels labels = [] {
    Labels l;
    for (int r = 0; r < 15; ++r) {
        std::string_view t = rankTexts[r];
        l.bare[r] = Label(t);
        l.high[r] = Label(t, " High");
        l.pair[r] = Label("Pair of ", t, "'s");
        l.trips[r] = Label("Trip ", t, "'s");
        l.straight[r] = Label(t, " High", " straight");
        l.flush[r] = Label(t, " High", " flush");
        l.four[r] = Label(" Four ", t, "'s");
        l.fourShowing[r] = Label("Four ", t, "'s");
        l.straightFlush[r] = Label(t, " High", " Straight Flush ");
        for (int u = 0; u < 15; ++u) {
            l.twoPair[r][u] = Label("2 pair, ", t, "'s and ", rankTexts[u], "'s");
            l.fullHouse[r][u] = Label(t, "'s and ", rankTexts[u], "'s full");
        }
    }
    return l;
}();

// The cards scored, highest rank first and equal ranks in dealt order; places past the count
// hold rank 0.
struct Sorted {
    std::array<int, 5> rank{};
    std::array<int, 5> at{};
};

constexpr void order(int& high, int& low) {
    int a = high;
    high = std::max(a, low);
    low = std::min(a, low);
}

// One key per card, rank first and then dealt order, so that no two keys are equal and a
// sorting network gives the same order as a stable sort.
Sorted sortCards(const SeatCards& cards, int first, int count) {
    std::array<int, 5> key{};
    for (int i = 0; i < 5; ++i) {
        int place = first + i;
        key[i] = i < count ? cards[static_cast<std::size_t>(place)].rank() * 8 + (7 - place) : -1;
    }
    order(key[0], key[3]);
    order(key[1], key[4]);
    order(key[0], key[2]);
    order(key[1], key[3]);
    order(key[0], key[1]);
    order(key[2], key[4]);
    order(key[1], key[2]);
    order(key[3], key[4]);
    order(key[2], key[3]);
    Sorted s;
    for (int i = 0; i < 5; ++i) {
        s.rank[i] = i < count ? key[i] >> 3 : 0;
        s.at[i] = 7 - (key[i] & 7);
    }
    return s;
}

// The cards scored as they were sorted; all the partial scorers leave them that way.
Scoring sortedResult(const SeatCards& cards, const Sorted& s, int first, int count, int value,
                     std::string_view label) {
    Scoring out;
    out.seatValue = static_cast<std::int16_t>(value);
    out.seatLabel = label;
    for (int i = 0; i < count; ++i) {
        const Card& card = cards[static_cast<std::size_t>(s.at[i])];
        auto place = static_cast<std::size_t>(first + i);
        out.arrangedCards[place] = card;
        out.rankTexts[place] = rankTextOf(card);
        out.suitChars[place] = card.suit();
        out.rankValues[place] = static_cast<std::int16_t>(s.rank[i]);
    }
    return out;
}

bool runsDown(const Sorted& s, int count) {
    for (int i = 1; i < count; ++i)
        if (s.rank[i] != s.rank[i - 1] - 1) return false;
    return true;
}

bool oneSuit(const SeatCards& cards, const Sorted& s, int count) {
    char suit = cards[static_cast<std::size_t>(s.at[0])].suit();
    if (suit == 0) return false;
    for (int i = 1; i < count; ++i)
        if (cards[static_cast<std::size_t>(s.at[i])].suit() != suit) return false;
    return true;
}

// Two places of one rank; empty places never pair.
bool same(const Sorted& s, int i, int j) {
    return s.rank[i] == s.rank[j] && s.rank[i] > 0;
}

enum class Kind : std::uint8_t { high, pair, twoPair, trips, fullHouse, four };

// What five sorted ranks make, read off which neighbours are equal.
struct Shape {
    Kind kind;
    // The sorted place whose rank values and names the hand, and the one naming the lower pair.
    std::uint8_t main, second;
    // The sorted place that goes to each arranged place, for the card and for its rank value:
    // fours and full houses move only the cards.
    std::array<std::uint8_t, 5> card, rank;
};

constexpr std::array<std::uint8_t, 5> inOrder{0, 1, 2, 3, 4};

// Indexed by equal neighbours: bit 0 places 0-1, bit 1 places 1-2, bit 2 places 2-3, bit 3
// places 3-4.
constexpr Shape shapes[16] = {
    {Kind::high, 0, 0, inOrder, inOrder},
    {Kind::pair, 0, 0, inOrder, inOrder},
    {Kind::pair, 1, 0, {1, 2, 0, 3, 4}, {1, 2, 0, 3, 4}},
    {Kind::trips, 0, 0, inOrder, inOrder},
    {Kind::pair, 2, 0, {2, 3, 0, 1, 4}, {2, 3, 0, 1, 4}},
    {Kind::twoPair, 0, 2, inOrder, inOrder},
    {Kind::trips, 1, 0, {1, 2, 3, 0, 4}, {1, 2, 3, 0, 4}},
    {Kind::four, 1, 0, inOrder, inOrder},
    {Kind::pair, 3, 0, {3, 4, 0, 1, 2}, {3, 4, 0, 1, 2}},
    {Kind::twoPair, 0, 3, {0, 1, 4, 3, 2}, {0, 1, 4, 3, 2}},
    {Kind::twoPair, 1, 3, {1, 2, 4, 3, 0}, {1, 2, 4, 3, 0}},
    {Kind::fullHouse, 0, 3, inOrder, inOrder},
    {Kind::trips, 2, 0, {2, 3, 4, 0, 1}, {2, 3, 4, 0, 1}},
    {Kind::fullHouse, 2, 0, {4, 3, 2, 1, 0}, inOrder},
    {Kind::four, 1, 0, {4, 1, 2, 3, 0}, inOrder},
    {Kind::four, 1, 0, inOrder, inOrder},
};

// The ace of a five-high straight plays low; its rank value stays first.
constexpr Shape nickel{Kind::high, 0, 0, {1, 2, 3, 4, 0}, inOrder};

Scoring scoreFive(const SeatCards& cards, const Sorted& s) {
    const auto& r = s.rank;
    std::array<char, 5> suit{};
    for (int i = 0; i < 5; ++i)
        suit[i] = cards[static_cast<std::size_t>(s.at[i])].suit();
    bool straight = r[0] - 1 == r[1] && r[1] - 1 == r[2] && r[2] - 1 == r[3] && r[3] - 1 == r[4];
    bool flush = suit[0] != 0 && suit[1] == suit[0] && suit[2] == suit[0] && suit[3] == suit[0] &&
                 suit[4] == suit[0];
    int pattern = (r[0] == r[1]) | (r[1] == r[2]) << 1 | (r[2] == r[3]) << 2 | (r[3] == r[4]) << 3;

    const Shape* shape = &shapes[pattern];
    int value = 0;
    std::string_view label;
    if (r[0] == 14 && r[1] == 5 && r[2] == 4 && r[3] == 3 && r[4] == 2) {
        shape = &nickel;
        straight = true;
        value = flush ? 805 : 405;
        label = flush ? "Nickel high straight flush" : "Nickel high straight";
    } else if (straight && flush) {
        shape = &shapes[0];
        bool royal = r[0] == 14 && r[1] == 13;
        value = royal ? 999 : 800 + r[0];
        label = royal ? "Royal Flush" : labels.straightFlush[r[0]].view();
    } else if (straight || flush) {
        shape = &shapes[0];
        value = (straight ? 400 : 500) + r[0];
        label = (straight ? labels.straight[r[0]] : labels.flush[r[0]]).view();
    } else {
        int m = r[shape->main];
        int second = r[shape->second];
        // Empty places pair with each other, but a pair or trips of them names nothing.
        if (m == 0 && (shape->kind == Kind::pair || shape->kind == Kind::trips)) shape = &shapes[0];
        switch (shape->kind) {
            case Kind::high:
                value = r[0];
                label = labels.high[r[0]].view();
                break;
            case Kind::pair:
                value = 100 + m;
                label = labels.pair[m].view();
                break;
            case Kind::twoPair:
                value = 200 + m;
                label = labels.twoPair[m][second].view();
                break;
            case Kind::trips:
                value = 300 + m;
                label = labels.trips[m].view();
                break;
            case Kind::fullHouse:
                value = 600 + m;
                label = labels.fullHouse[m][second].view();
                break;
            case Kind::four:
                value = 700 + m;
                label = labels.four[m].view();
                break;
        }
    }

    // Built in one go: clearing the result first and filling it after costs more than the rest.
    std::array<const Card*, 5> card{};
    for (std::size_t i = 0; i < 5; ++i)
        card[i] = &cards[static_cast<std::size_t>(s.at[i])];
    const auto& moved = shape->card;
    auto rankAt = [&](std::size_t i) { return static_cast<std::int16_t>(r[shape->rank[i]]); };
    return Scoring{
        .seatValue = static_cast<std::int16_t>(value),
        .seatLabel = label,
        .arrangedCards = {*card[moved[0]], *card[moved[1]], *card[moved[2]], *card[moved[3]],
                          *card[moved[4]], Card{}},
        .rankTexts = {rankTextOf(*card[0]),
                      rankTextOf(*card[1]),
                      rankTextOf(*card[2]),
                      rankTextOf(*card[3]),
                      rankTextOf(*card[4]),
                      {}},
        .suitChars = {suit[0], suit[1], suit[2], suit[3], suit[4], 0},
        .rankValues = {rankAt(0), rankAt(1), rankAt(2), rankAt(3), rankAt(4), 0},
        .straightFlag = straight,
        .flushFlag = flush,
    };
}

Scoring scoreShowing(const SeatCards& cards, int upCards) {
    Sorted s = sortCards(cards, 1, upCards);
    const auto& r = s.rank;
    auto showing = [&](int value, const Label& label) {
        Scoring out = sortedResult(cards, s, 1, upCards, value, label.view());
        if (upCards >= 2) {
            out.straightFlag = runsDown(s, upCards);
            out.flushFlag = oneSuit(cards, s, upCards);
        }
        return out;
    };
    if (upCards == 4) {
        if (same(s, 0, 1) && same(s, 1, 2) && same(s, 2, 3))
            return showing(700 + r[0], labels.fourShowing[r[0]]);
        if (same(s, 0, 1) && same(s, 1, 2)) return showing(300 + r[0], labels.trips[r[0]]);
        if (same(s, 1, 2) && same(s, 2, 3)) return showing(300 + r[1], labels.trips[r[1]]);
        if (same(s, 0, 1) && same(s, 2, 3)) return showing(200 + r[0], labels.twoPair[r[0]][r[2]]);
    }
    if (upCards == 3 && same(s, 0, 1) && same(s, 1, 2))
        return showing(300 + r[0], labels.trips[r[0]]);
    for (int i = 0; i + 1 < upCards; ++i)
        if (same(s, i, i + 1)) return showing(100 + r[i], labels.pair[r[i]]);
    return showing(r[0], labels.bare[r[0]]);
}

}  // namespace

Scoring evaluateHand(const SeatCards& seatCards, const HandState& state) {
    Sorted s = sortCards(seatCards, 0, 5);
    if (state.seatFolded == 1) return sortedResult(seatCards, s, 0, 5, 0, "Folded");
    if (state.winnerByFold >= 0 && state.cardRound < 4)
        return sortedResult(seatCards, s, 0, 5, 1, "Too good");
    return scoreFive(seatCards, s);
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

Scoring evaluateShowing(const SeatCards& seatCards, int cardRound) {
    using Scorer = Scoring (*)(const SeatCards&);
    constexpr Scorer byRound[] = {nullptr, evaluateShowing1, evaluateShowing2, evaluateShowing3,
                                  evaluateShowing4};
    if (cardRound < 1 || cardRound > 4) return {};
    return byRound[cardRound](seatCards);
}

Scoring evaluateCurrentHand(const SeatCards& seatCards, const HandState& state) {
    if (state.cardRound >= 4) return evaluateHand(seatCards, state);
    // Round 0 is scored as two cards, the second one not yet dealt.
    int last = std::max<int>(state.cardRound, 1);
    int count = std::max(state.cardRound + 1, 0);
    Sorted s = sortCards(seatCards, 0, count);
    const auto& r = s.rank;
    auto own = [&](int value, std::string_view label) {
        return sortedResult(seatCards, s, 0, count, value, label);
    };
    if (last == 3) {
        if (runsDown(s, 4)) {
            Scoring out = own(r[0], "Possible straight");
            out.straightFlag = 1;
            return out;
        }
        if (oneSuit(seatCards, s, 4)) {
            Scoring out = own(r[0], "Possible flush");
            out.flushFlag = 1;
            return out;
        }
        if (same(s, 0, 1) && same(s, 1, 2) && same(s, 2, 3))
            return own(700 + r[0], labels.fourShowing[r[0]].view());
        if (same(s, 0, 1) && same(s, 1, 2)) return own(300 + r[0], labels.trips[r[0]].view());
        if (same(s, 1, 2) && same(s, 2, 3)) return own(300 + r[1], labels.trips[r[1]].view());
        if (same(s, 0, 1) && same(s, 2, 3)) return own(200 + r[0], "2 Pair");
    }
    if (last == 2 && same(s, 0, 1) && same(s, 1, 2))
        return own(300 + r[0], labels.trips[r[0]].view());
    for (int i = 0; i < last; ++i)
        if (same(s, i, i + 1)) return own(100 + r[i], labels.pair[r[i]].view());
    return own(r[0], labels.high[r[0]].view());
}

}  // namespace ega::stud
