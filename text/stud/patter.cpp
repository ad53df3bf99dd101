#include "text/stud/patter.h"

#include <span>

namespace text::stud {
namespace {

std::string nickname(const TextCard& card, const std::string& rankText) {
    switch (card.rank) {
        case 'A':
            return "    Bullet     ";
        case 'K':
            return "    Cowboy     ";
        case 'Q':
            return "     Lady      ";
        case 'J':
            return "     Hook      ";
        case 'T':
            return "    Tension    ";
        case '9':
            return "     Niner     ";
        case '8':
            return "    Eighter    ";
        case '5':
            return "     Nickel    ";
        case '3':
            return "      Trey     ";
        case '2':
            return "     Deuce     ";
        default:
            return "       " + rankText + "      ";
    }
}

// The sorted up cards 1..n miss one card inside a straight: the gaps are 1 and 2 in some order.
bool insideStraightDraw(const std::array<std::int16_t, 6>& v, int n) {
    if (n == 3) {
        const int g1 = v[1] - v[2], g2 = v[2] - v[3];
        return (g1 == 1 && g2 == 2) || (g1 == 2 && g2 == 1);
    }
    const int g1 = v[1] - v[2], g2 = v[2] - v[3], g3 = v[3] - v[4];
    return (g1 == 1 && g2 == 1 && g3 == 2) || (g1 == 2 && g2 == 1 && g3 == 1) ||
           (g1 == 1 && g2 == 2 && g3 == 1);
}

}  // namespace

PatterLines dealerPatter(PatterState& state, Scoring& sc, int seat,
                         const std::array<TextCard, 5>& seatCards, int cardRound,
                         int previousShowing, support::Chance& chance) {
    PatterLines out;
    const TextCard& card = seatCards[static_cast<std::size_t>(cardRound)];
    const std::string rank = card.rankText();
    out.cardRankText = rank.size() == 1 ? " " + rank : rank;
    if (out.cardRankText == state.lastDealtRank) state.cheapCard = 1;
    state.lastDealtRank = out.cardRankText;
    if (cardRound == 1) {
        out.seatText = nickname(card, out.cardRankText);
        return out;
    }

    sc.straightDraw = 0;
    sc.flushDraw = 0;
    evaluateShowing(sc, seat, std::span(seatCards).subspan(1, static_cast<std::size_t>(cardRound)));
    out.overFelt = true;
    const int v = sc.showingValue[static_cast<std::size_t>(seat)];
    const std::string& r = out.cardRankText;
    if (v > 100 && v < 200 && previousShowing < 100) {
        out.seatText = r + " and a Pair ";
        if (state.pairRemarkMade == 0) {
            chance.reseed();
            const int draw = chance.random(3);
            if (draw == 1) {
                out.messages.push_back("The price of poker just went up!");
                if (card.rank == 'A') out.messages.push_back("Pair of bullets!");
            } else if (draw == 2 && (card.rank == 'K' || card.rank == 'A')) {
                out.messages.push_back("Big pair!");
            }
            state.pairRemarkMade = 1;
        }
    } else if (v > 200 && v < 300) {
        out.seatText = r + " and 2 Pair ";
    } else if (v >= 300 && v < 400) {
        out.seatText = sc.showingName[static_cast<std::size_t>(seat)];
    } else if (v > 400) {
        out.seatText = "Four " + r + " 's     ";
    } else if (sc.straightDraw != 0) {
        out.seatText = " " + r + "  Possible ";
    } else if (sc.flushDraw != 0) {
        out.seatText = r + " and " + std::to_string(cardRound) + "  " + card.suitText() + " 's ";
    } else if (cardRound >= 3 && insideStraightDraw(sc.workValues, cardRound)) {
        out.seatText = r + "   Possible ";
    } else if (cardRound == 4 && seatCards[1].suit == seatCards[2].suit &&
               seatCards[2].suit == seatCards[3].suit && seatCards[4].suit != seatCards[1].suit) {
        out.seatText = r + "  Busted " + seatCards[1].suitText() + " ";
    } else {
        out.seatText = " " + r + (card.value > 10 ? " Don't know " : "   No help ");
    }
    return out;
}

}  // namespace text::stud
