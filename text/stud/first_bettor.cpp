#include "text/stud/first_bettor.h"

#include <span>

namespace text::stud {

std::int16_t chooseFirstBettor(Scoring& sc, const SeatCards& seatCards,
                               const SeatArray<std::int16_t>& seatFolded, int cardRound,
                               int dealerSeat) {
    sc.showingValue = {};
    sc.showingName = {};
    sc.sortedUpCards = {};
    for (std::size_t s = 0; s < main::SeatCount; ++s)
        if (seatFolded[s] == 0)
            evaluateShowing(
                sc, static_cast<int>(s),
                std::span(seatCards[s]).subspan(1, static_cast<std::size_t>(cardRound)));

    SeatArray<int> t{};
    for (std::size_t s = 0; s < main::SeatCount; ++s)
        t[s] = sc.showingValue[s];
    std::size_t k = 0;
    bool tieSeen = false, resolved = true;
    int first = -1;
    SeatArray<bool> tied{};
    for (;;) {
        int best = 0;
        first = -1;
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            if (t[s] > best) {
                best = t[s];
                first = static_cast<int>(s);
            }
        if (first < 0) break;
        bool anyTied = false;
        for (std::size_t s = 0; s < main::SeatCount; ++s) {
            tied[s] = t[s] == best;
            if (tied[s] && static_cast<int>(s) != first) anyTied = true;
        }
        if (!anyTied) break;
        tieSeen = true;
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            t[s] = tied[s] ? t[s] + (k < 6 ? sc.sortedUpCards[s][k].value : 0) : 0;
        if (k > static_cast<std::size_t>(cardRound)) {
            resolved = false;
            break;
        }
        ++k;
    }
    if (first < 0) return main::NoSeat;

    auto& name = sc.showingName[static_cast<std::size_t>(first)];
    if (!resolved) {
        for (int i = 1; i <= main::SeatCount; ++i) {
            const int s = (dealerSeat + i) % main::SeatCount;
            if (tied[static_cast<std::size_t>(s)]) {
                first = s;
                break;
            }
        }
        auto& firstName = sc.showingName[static_cast<std::size_t>(first)];
        firstName = "First " + firstName;
    } else if (tieSeen && sc.showingValue[static_cast<std::size_t>(first)] < 100 && cardRound > 1) {
        name.clear();
        for (std::size_t i = 1; i < k; ++i)
            name += sc.sortedUpCards[static_cast<std::size_t>(first)][i].rankText() + " ";
    }
    return static_cast<std::int16_t>(first);
}

std::string firstBettorAnnouncement(Scoring& sc, int seat) {
    const auto s = static_cast<std::size_t>(seat);
    std::string& name = sc.showingName[s];
    if (sc.showingValue[s] > 200 && sc.showingValue[s] < 300) name = "2 Pair";
    name += !name.empty() && name.back() == 's' ? " Bet" : " Bets";
    return name;
}

}  // namespace text::stud
