/*
 * Scores the cards each live seat shows, picks the seat that opens the betting and words its
 * announcement. chooseFirstBettor refills the scoring record and passes its values and sorted
 * cards to highestSeat, whose winner, depth and tie flags decide how the winner's showing name is
 * rewritten. firstBettorAnnouncement builds on that name, so it runs after the choice, and once
 * for each choice.
 */
#include "text/stud/first_bettor.h"

#include <span>

namespace text::stud {

TieBreak highestSeat(const SeatArray<std::int16_t>& values, const SeatArray<ScoredCards>& keys,
                     int lastPlace) {
    TieBreak tie;
    SeatArray<int> t{};
    for (std::size_t s = 0; s < main::SeatCount; ++s)
        t[s] = values[s];
    std::size_t k = 0;
    for (;;) {
        int best = 0;
        tie.best = -1;
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            if (t[s] > best) {
                best = t[s];
                tie.best = static_cast<int>(s);
            }
        if (tie.best < 0) break;
        bool anyTied = false;
        for (std::size_t s = 0; s < main::SeatCount; ++s) {
            tie.tieFlags[s] = t[s] == best ? 1 : 0;
            if (tie.tieFlags[s] != 0 && static_cast<int>(s) != tie.best) anyTied = true;
        }
        if (!anyTied) break;
        tie.tieSeen = true;
        // Seats still tied have equal totals, so adding the next card compares that card alone. A
        // seat that fell behind drops to 0 and cannot come back.
        for (std::size_t s = 0; s < main::SeatCount; ++s)
            t[s] = tie.tieFlags[s] != 0 ? t[s] + (k < 6 ? keys[s][k].value : 0) : 0;
        // The addition just made is not compared: best and tieFlags still describe the seats level
        // after lastPlace.
        if (k > static_cast<std::size_t>(lastPlace)) {
            tie.tied = true;
            break;
        }
        ++k;
    }
    tie.depth = k;
    if (tie.best < 0) tie.best = main::NoSeat;
    return tie;
}

std::int16_t chooseFirstBettor(Scoring& sc, const SeatCards& seatCards,
                               const SeatArray<std::int16_t>& seatFolded, int cardRound,
                               int dealerSeat) {
    sc.showingValue = {};
    sc.showingName = {};
    sc.sortedUpCards = {};
    // A folded seat keeps the value 0 and so cannot win. The span starts at 1 to leave out the
    // hole card, which limits cardRound to 4.
    for (std::size_t s = 0; s < main::SeatCount; ++s)
        if (seatFolded[s] == 0)
            evaluateShowing(
                sc, static_cast<int>(s),
                std::span(seatCards[s]).subspan(1, static_cast<std::size_t>(cardRound)));

    const TieBreak tie = highestSeat(sc.showingValue, sc.sortedUpCards, cardRound);
    int first = tie.best;
    const std::size_t k = tie.depth;
    if (first == main::NoSeat) return main::NoSeat;

    auto& name = sc.showingName[static_cast<std::size_t>(first)];
    if (tie.tied) {
        // The search starts left of the dealer, who comes last: with seats 1 and 3 tied and dealer
        // 1, it passes 2 and takes 3.
        for (int i = 1; i <= main::SeatCount; ++i) {
            const int s = (dealerSeat + i) % main::SeatCount;
            if (tie.tieFlags[static_cast<std::size_t>(s)] != 0) {
                first = s;
                break;
            }
        }
        auto& firstName = sc.showingName[static_cast<std::size_t>(first)];
        firstName = "First " + firstName;
    } else if (tie.tieSeen && sc.showingValue[static_cast<std::size_t>(first)] < 100 &&
               cardRound > 1) {
        // The depth is one past the deciding place, so stopping below k still includes the
        // deciding card.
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
    // The verb is added to the stored name itself, so a second call for the same choice would add
    // another.
    name += !name.empty() && name.back() == 's' ? " Bet" : " Bets";
    return name;
}

}  // namespace text::stud
