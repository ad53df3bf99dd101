#include "ega/stud/evaluation.h"

#include <utility>

namespace ega::stud {
namespace {

constexpr std::string_view rankText(int rank) {
    constexpr std::string_view texts[] = {"",  "",  "2",  "3", "4", "5", "6", "7",
                                          "8", "9", "10", "J", "Q", "K", "A"};
    return rank >= 0 && rank <= 14 ? texts[rank] : std::string_view{};
}

constexpr std::string_view rankTextOf(char c) {
    if (c >= '2' && c <= '9') return rankText(c - '0');
    switch (c) {
        case 'T':
            return rankText(10);
        case 'J':
            return rankText(11);
        case 'Q':
            return rankText(12);
        case 'K':
            return rankText(13);
        case 'A':
            return rankText(14);
        default:
            return {};
    }
}

// Every name a scorer can give, made once so that a scoring never builds a string.
struct Labels {
    std::string high[15], bare[15], pair[15], trips[15], straight[15], flush[15], four[15],
        fourShowing[15], straightFlush[15];
    std::string twoPair[15][15], fullHouse[15][15];

    Labels() {
        for (int r = 0; r < 15; ++r) {
            std::string t{rankText(r)};
            bare[r] = t;
            high[r] = t + " High";
            pair[r] = "Pair of " + t + "'s";
            trips[r] = "Trip " + t + "'s";
            straight[r] = high[r] + " straight";
            flush[r] = high[r] + " flush";
            four[r] = " Four " + t + "'s";
            fourShowing[r] = "Four " + t + "'s";
            straightFlush[r] = high[r] + " Straight Flush ";
            for (int l = 0; l < 15; ++l) {
                std::string u{rankText(l)};
                twoPair[r][l] = "2 pair, " + t + "'s and " + u + "'s";
                fullHouse[r][l] = t + "'s and " + u + "'s full";
            }
        }
    }
};

const Labels& labels() {
    static const Labels table;
    return table;
}

// The work arrays in sorted order, plus where each arranged place came from in the seat's cards.
struct Work {
    std::array<std::int16_t, 6> rank{};
    std::array<char, 6> suit{};
    std::array<std::string_view, 6> text{};
    std::array<std::uint8_t, 6> from{};
    std::array<std::uint8_t, 6> placed{};
    std::array<std::int16_t, 6> placedRank{};
    int first = 0;
    int end = 0;

    Work(const SeatCards& cards, int first_, int end_) : first(first_), end(end_) {
        // Sorted on one key per card: rank first, then dealt order, so equal ranks keep it.
        std::array<int, 6> key{};
        for (int i = first; i < end; ++i) {
            const std::string& card = cards[static_cast<std::size_t>(i)];
            int r = card.size() >= 4 ? (card[2] - '0') * 10 + (card[3] - '0') : 0;
            int k = r * 8 + (7 - i);
            int j = i;
            for (; j > first && key[j - 1] < k; --j)
                key[j] = key[j - 1];
            key[j] = k;
        }
        for (int i = first; i < end; ++i) {
            int at = 7 - key[i] % 8;
            const std::string& card = cards[static_cast<std::size_t>(at)];
            rank[i] = static_cast<std::int16_t>(key[i] / 8);
            from[i] = static_cast<std::uint8_t>(at);
            if (card.size() >= 4) {
                text[i] = rankTextOf(card[0]);
                suit[i] = card[1];
            }
        }
        placed = from;
        placedRank = rank;
    }

    bool same(int i, int j) const { return rank[i] == rank[j] && rank[i] > 0; }

    bool runsDown(int lo, int hi) const {
        for (int i = lo + 1; i < hi; ++i)
            if (rank[i] != rank[i - 1] - 1) return false;
        return true;
    }

    bool oneSuit(int lo, int hi) const {
        if (suit[lo] == 0) return false;
        for (int i = lo + 1; i < hi; ++i)
            if (suit[i] != suit[lo]) return false;
        return true;
    }

    // Moves an arranged card together with its rank value.
    void exchange(int i, int j) {
        std::swap(placed[i], placed[j]);
        std::swap(placedRank[i], placedRank[j]);
    }

    void bringRankTo(int place, int r) {
        for (int i = place; i < end; ++i) {
            if (placedRank[i] == r) {
                exchange(place, i);
                return;
            }
        }
    }

    void sortPlaced(int lo) {
        for (int i = lo + 1; i < end; ++i)
            for (int j = i; j > lo && placedRank[j - 1] < placedRank[j]; --j)
                exchange(j, j - 1);
    }

    Scoring result(const SeatCards& cards, int value, std::string_view label) const {
        Scoring s;
        s.seatValue = static_cast<std::int16_t>(value);
        s.seatLabel = label;
        for (int i = first; i < end; ++i) {
            s.arrangedCards[i] = cards[placed[i]];
            s.rankTexts[i] = text[i];
            s.suitChars[i] = suit[i];
            s.rankValues[i] = placedRank[i];
        }
        return s;
    }
};

Scoring scoreFive(const SeatCards& cards, Work& w) {
    const Labels& L = labels();
    const auto& r = w.rank;
    bool straight = w.runsDown(0, 5);
    bool flush = w.oneSuit(0, 5);
    auto made = [&](int value, std::string_view label) {
        Scoring s = w.result(cards, value, label);
        s.straightFlag = straight;
        s.flushFlag = flush;
        return s;
    };

    if (r[0] == 14 && r[1] == 5 && r[2] == 4 && r[3] == 3 && r[4] == 2) {
        // The ace plays low; its rank value stays first.
        std::uint8_t ace = w.placed[0];
        for (int i = 0; i < 4; ++i)
            w.placed[i] = w.placed[i + 1];
        w.placed[4] = ace;
        straight = true;
        return flush ? made(805, "Nickel high straight flush") : made(405, "Nickel high straight");
    }
    if (straight && flush) {
        if (r[0] == 14 && r[1] == 13) return made(999, "Royal Flush");
        return made(800 + r[0], L.straightFlush[r[0]]);
    }
    if (straight) return made(400 + r[0], L.straight[r[0]]);
    if (flush) return made(500 + r[0], L.flush[r[0]]);

    // Fours and full houses move only the cards; the rank values stay sorted.
    if (r[0] == r[3] || r[1] == r[4]) {
        int four = r[1];
        if (r[0] != four) std::swap(w.placed[0], w.placed[4]);
        return made(700 + four, L.four[four]);
    }
    if (r[0] == r[2]) {
        if (r[3] == r[4]) return made(600 + r[0], L.fullHouse[r[0]][r[3]]);
    } else if (r[2] == r[4] && r[0] == r[1]) {
        std::swap(w.placed[0], w.placed[4]);
        std::swap(w.placed[1], w.placed[3]);
        return made(600 + r[2], L.fullHouse[r[2]][r[0]]);
    }

    int trips = r[0] == r[2] ? r[0] : r[1] == r[3] ? r[1] : r[2] == r[4] ? r[2] : 0;
    if (trips) {
        for (int p = 0; p < 3; ++p)
            w.bringRankTo(p, trips);
        if (w.placedRank[4] > w.placedRank[3]) w.exchange(3, 4);
        return made(300 + trips, L.trips[trips]);
    }

    int higher = 0, lower = 0;
    if (r[0] == r[1] && (r[2] == r[3] || r[3] == r[4])) {
        higher = r[0];
        lower = r[3];
    } else if (r[1] == r[2] && r[3] == r[4]) {
        higher = r[1];
        lower = r[3];
    }
    if (higher) {
        w.bringRankTo(0, higher);
        w.bringRankTo(1, higher);
        if (w.placedRank[2] != w.placedRank[3]) w.exchange(2, 4);
        return made(200 + higher, L.twoPair[higher][lower]);
    }

    int pair = r[0] == r[1]   ? r[0]
               : r[1] == r[2] ? r[1]
               : r[2] == r[3] ? r[2]
               : r[3] == r[4] ? r[3]
                              : 0;
    if (pair) {
        w.bringRankTo(0, pair);
        w.bringRankTo(1, pair);
        w.sortPlaced(2);
        return made(100 + pair, L.pair[pair]);
    }
    return made(r[0], L.high[r[0]]);
}

Scoring scoreShowing(const SeatCards& cards, int upCards) {
    const Labels& L = labels();
    Work w(cards, 1, 1 + upCards);
    const auto& r = w.rank;
    auto showing = [&](int value, std::string_view label) {
        Scoring s = w.result(cards, value, label);
        if (upCards >= 2) {
            s.straightFlag = w.runsDown(1, 1 + upCards);
            s.flushFlag = w.oneSuit(1, 1 + upCards);
        }
        return s;
    };
    if (upCards == 4) {
        if (w.same(1, 2) && w.same(2, 3) && w.same(3, 4))
            return showing(700 + r[1], L.fourShowing[r[1]]);
        if (w.same(1, 2) && w.same(2, 3)) return showing(300 + r[1], L.trips[r[1]]);
        if (w.same(2, 3) && w.same(3, 4)) return showing(300 + r[2], L.trips[r[2]]);
        if (w.same(1, 2) && w.same(3, 4)) return showing(200 + r[1], L.twoPair[r[1]][r[3]]);
    }
    if (upCards == 3 && w.same(1, 2) && w.same(2, 3)) return showing(300 + r[1], L.trips[r[1]]);
    for (int i = 1; i < upCards; ++i)
        if (w.same(i, i + 1)) return showing(100 + r[i], L.pair[r[i]]);
    return showing(r[1], L.bare[r[1]]);
}

}  // namespace

Scoring evaluateHand(const SeatCards& seatCards, const HandState& state) {
    Work w(seatCards, 0, 5);
    if (state.seatFolded == 1) return w.result(seatCards, 0, "Folded");
    if (state.winnerByFold >= 0 && state.cardRound < 4) return w.result(seatCards, 1, "Too good");
    return scoreFive(seatCards, w);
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
    const Labels& L = labels();
    int last = state.cardRound < 1 ? 1 : state.cardRound;
    Work w(seatCards, 0, state.cardRound + 1);
    const auto& r = w.rank;
    auto own = [&](int value, std::string_view label) { return w.result(seatCards, value, label); };
    if (last == 3) {
        if (w.runsDown(0, 4)) {
            Scoring s = own(r[0], "Possible straight");
            s.straightFlag = 1;
            return s;
        }
        if (w.oneSuit(0, 4)) {
            Scoring s = own(r[0], "Possible flush");
            s.flushFlag = 1;
            return s;
        }
        if (w.same(0, 1) && w.same(1, 2) && w.same(2, 3))
            return own(700 + r[0], L.fourShowing[r[0]]);
        if (w.same(0, 1) && w.same(1, 2)) return own(300 + r[0], L.trips[r[0]]);
        if (w.same(1, 2) && w.same(2, 3)) return own(300 + r[1], L.trips[r[1]]);
        if (w.same(0, 1) && w.same(2, 3)) return own(200 + r[0], "2 Pair");
    }
    if (last == 2 && w.same(0, 1) && w.same(1, 2)) return own(300 + r[0], L.trips[r[0]]);
    for (int i = 0; i < last; ++i)
        if (w.same(i, i + 1)) return own(100 + r[i], L.pair[r[i]]);
    return own(r[0], L.high[r[0]]);
}

}  // namespace ega::stud
