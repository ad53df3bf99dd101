/*
 * Finds the seat that opens a betting round from a finished tie search, and builds the words that
 * name it. chooseOpener takes the seat from openingSeat and then words its label;
 * openerAnnouncement later adds the verb to a label.
 */
#include "ega/stud/opener.h"

namespace ega::stud {

namespace {

int openingSeat(const TieSearch& ties, int dealerSeat) {
    if (ties.tieOpen != 1) return ties.best;
    // With the dealer at seat 3 the order is 4, 0, 1, 2; the dealer, last in turn, is what the
    // return after the loop gives.
    for (int k = 1; k < 5; ++k) {
        int s = (dealerSeat + k) % 5;
        if (ties.tieFlag[static_cast<std::size_t>(s)] == 1) return s;
    }
    return dealerSeat;
}

}  // namespace

Opener chooseOpener(const TieSearch& ties, int dealerSeat, std::span<const std::string> labels,
                    std::span<const std::int16_t> values,
                    const std::array<std::span<const Card>, 5>& columns, int cardRound,
                    bool firstOnlyWhenTied) {
    Opener opener;
    opener.seat = openingSeat(ties, dealerSeat);
    auto seat = static_cast<std::size_t>(opener.seat);
    const std::string& label = labels[seat];
    opener.label = !firstOnlyWhenTied || ties.tieOpen == 1 ? "First " + label : label;
    if (ties.tieSeen == 1 && ties.tieOpen == 0 && values[seat] < 100 && cardRound > 1) {
        std::string deciding;
        // A tieDepth of 3 reads rows 1 and 2: a king and a ten give "K 10 ". The result replaces
        // the whole label, any "First " included.
        for (int row = 1; row <= ties.tieDepth - 1; ++row) {
            auto at = static_cast<std::size_t>(row);
            const std::span<const Card>& column = columns[seat];
            if (at < column.size() && !column[at].empty()) {
                char rank = column[at].rankChar();
                deciding += rank == 'T' ? std::string("10") : std::string(1, rank);
            }
            deciding += " ";
        }
        opener.label = deciding;
    }
    return opener;
}

std::string openerAnnouncement(std::string label, std::int16_t value) {
    if (value > 200 && value < 300) label = "2 Pair";
    // "2 Pair" ends in "r", so it becomes "2 Pair Bets".
    return label + (!label.empty() && label.back() == 's' ? " Bet" : " Bets");
}

}  // namespace ega::stud
