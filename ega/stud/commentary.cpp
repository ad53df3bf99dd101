#include "ega/stud/commentary.h"

#include "ega/stud/rank_words.h"

namespace ega::stud {
namespace {

struct Texts {
    std::string spoken;
    std::string printed;
};

const Card& newCard(const CardDealt& dealt) {
    return dealt.seatCards[static_cast<std::size_t>(dealt.cardRound)];
}

// The speech program is given "Tray", which it says better than "Trey".
Texts nickname(std::string_view dealtRank) {
    struct Name {
        std::string_view rank, printed, spoken;
    };
    static constexpr Name names[] = {
        {" A", "    Bullet     ", "    Bullet     "}, {" K", "    Cowboy     ", "    Cowboy     "},
        {" Q", "     Lady      ", "     Lady      "}, {" J", "     Hook      ", "     Hook      "},
        {"10", "    Tension    ", "    Tension    "}, {" 9", "     Niner     ", "     Niner     "},
        {" 8", "    Eighter    ", "    Eighter    "}, {" 5", "     Nickel    ", "     Nickel    "},
        {" 3", "      Trey     ", "      Tray     "}, {" 2", "     Deuce     ", "     Deuce     "},
    };
    for (const auto& n : names)
        if (n.rank == dealtRank) return {std::string{n.spoken}, std::string{n.printed}};
    std::string rank{dealtRank};
    return {rank, "       " + rank + "      "};
}

std::string_view suitWord(char glyph) {
    switch (glyph) {
        case 3:
            return " busted hearts";
        case 4:
            return " busted diamonds";
        case 5:
            return " busted clubs";
        default:
            return " busted spades";
    }
}

// A straight draw with one card missing inside it; rankValues are sorted highest first.
bool gapStraight(const Scoring& showing, int cardRound) {
    const auto& r = showing.rankValues;
    if (cardRound == 3) {
        int a = r[1] - r[2], b = r[2] - r[3];
        return (a == 1 && b == 2) || (a == 2 && b == 1);
    }
    if (cardRound == 4) {
        int a = r[1] - r[2], b = r[2] - r[3], c = r[3] - r[4];
        return (a == 1 && b == 1 && c == 2) || (a == 2 && b == 1 && c == 1) ||
               (a == 1 && b == 2 && c == 1);
    }
    return false;
}

// The first up cards of one suit and then another.
bool bustedFlush(const CardDealt& dealt) {
    if (dealt.cardRound != 4) return false;
    char first = dealt.seatCards[1].suit();
    return dealt.seatCards[2].suit() == first && dealt.seatCards[3].suit() == first &&
           dealt.seatCards[4].suit() != first;
}

bool newPair(const CardDealt& dealt, const Scoring& showing) {
    return showing.seatValue > 100 && showing.seatValue < 200 && dealt.previousShowing < 100;
}

Texts whatTheCardDid(const CardDealt& dealt, const std::string& rank, const Scoring& showing) {
    const int value = showing.seatValue;
    if (newPair(dealt, showing)) return {rank + " and a pair", rank + " and a Pair "};
    if (value > 200 && value < 300) return {rank + " and 2 pair", rank + " and 2 Pair "};
    if (value > 300 && value < 400) return {rank + " and trips", std::string{showing.seatLabel}};
    if (value > 400) return {"four " + rank + "s", "Four " + rank + "'s     "};
    if (showing.straightFlag) {
        return {rank + (showing.flushFlag ? " and a possible straight flush"
                                          : " and a possible straight"),
                " " + rank + "  Possible "};
    }
    const char suit = newCard(dealt).suit();
    if (showing.flushFlag) {
        return {rank + " and a possible flush",
                rank + " and " + std::to_string(dealt.cardRound) + "  " + suit + "'s "};
    }
    if (gapStraight(showing, dealt.cardRound))
        return {rank + " and a possible straight", rank + "   Possible "};
    if (bustedFlush(dealt)) {
        const char first = dealt.seatCards[1].suit();
        return {rank + std::string{suitWord(first)}, rank + "  Busted " + first + " "};
    }
    if (newCard(dealt).rank() > 10) return {rank + "      don't know", " " + rank + " Don't know "};
    return {rank + "     no help", " " + rank + "   No help "};
}

std::string dealtRankOf(const Card& card) {
    if (card.empty()) return {};
    if (card.rankChar() == 'T') return "10";
    return std::string{' ', card.rankChar()};
}

}  // namespace

CardComment commentOnCard(const CardDealt& dealt, const Scoring& showing, support::Chance& chance) {
    const Card& card = newCard(dealt);
    CardComment result;
    result.lastRankDealt = dealtRankOf(card);
    result.cheapFlag = result.lastRankDealt == dealt.lastRankDealt ? 1 : 0;
    result.pairRemarkDone = dealt.pairRemarkDone;

    const std::string& rank = result.lastRankDealt;
    const Texts texts =
        dealt.cardRound == 1 ? nickname(rank) : whatTheCardDid(dealt, rank, showing);
    result.comment = dealt.speechOn ? DealerLine{LineVoice::Dealer, cardRankWord(texts.spoken)}
                                    : DealerLine{LineVoice::Seat, texts.printed};

    if (dealt.cardRound > 1 && newPair(dealt, showing) && !dealt.pairRemarkDone) {
        chance.reseed();
        const int r = chance.random(3);
        const int cardRank = card.rank();
        if (r == 1 && cardRank > 10)
            result.pairRemark = DealerLine{LineVoice::Portrait, "The price of poker just went up"};
        else if (r == 2 && cardRank > 12)
            result.pairRemark = DealerLine{LineVoice::Dealer, "Big pair", 18};
        result.pairRemarkDone = 1;
    }
    return result;
}

DealerLine cheapCardRemark(std::string_view dealtRank, std::int16_t speechOn) {
    std::string rank{dealtRank};
    if (speechOn) return {LineVoice::Dealer, cardRankWord(rank) + "'s are cheap"};
    return {LineVoice::Dealer, rank + "'s are cheap", 18};
}

}  // namespace ega::stud
