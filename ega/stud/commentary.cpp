/*
 * Chooses what is said about each card dealt face up. commentOnCard cuts the up cards out of a
 * stud hand and passes them with the stud wording to commentOnUpCard, which other rules can use
 * too. The first up card gets a nickname; later ones are described by what they did to the cards
 * showing. Each text exists in a spoken and a printed form, and the speech setting picks one. The
 * result also carries the marks that the caller hands back with the next card.
 */
#include "ega/stud/commentary.h"

#include "ega/stud/rank_words.h"

namespace ega::stud {
namespace {

struct Texts {
    std::string spoken;
    std::string printed;
};

// Differences between neighbouring up cards, sorted from high to low, with one rank missing
// inside: 9 8 6 gives {1, 2}, and 9 8 6 5 gives {1, 2, 1}.
constexpr std::array<std::int16_t, 2> studThreeUpGaps[] = {{1, 2}, {2, 1}};
constexpr std::array<std::int16_t, 3> studFourUpGaps[] = {{1, 1, 2}, {2, 1, 1}, {1, 2, 1}};

// The spoken tails are joined straight to the rank word, hence their leading spaces; the two texts
// for four of a kind go around the rank instead.
constexpr CommentaryRules studRules{
    .pairSpoken = " and a pair",
    .twoPairSpoken = " and 2 pair",
    .dontKnowSpoken = "      don't know",
    .fourSpokenBefore = "four ",
    .fourSpokenAfter = "s",
    .threeUpGaps = studThreeUpGaps,
    .fourUpGaps = studFourUpGaps,
    .bigPairVoice = LineVoice::Dealer,
    .bigPairWait = 18,
};

// The speech program is given "Tray", which it says better than "Trey".
Texts nickname(std::string_view dealtRank) {
    // Ranks are keyed in the two-character form that dealtRankOf makes. 7, 6 and 4 have no
    // nickname and fall through to the plain rank.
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

template <std::size_t N>
bool gapsMatch(std::span<const std::int16_t> sorted,
               std::span<const std::array<std::int16_t, N>> patterns) {
    // N gaps need N + 1 cards, so the patterns can match only with three or four cards up, and the
    // size check keeps the loop inside the span.
    if (sorted.size() != N + 1) return false;
    for (const auto& gaps : patterns) {
        bool all = true;
        for (std::size_t i = 0; i < N; ++i)
            all = all && sorted[i] - sorted[i + 1] == gaps[i];
        if (all) return true;
    }
    return false;
}

// A straight draw with one card missing inside it.
bool gapStraight(const ShowingSeen& showing, const CommentaryRules& rules) {
    return gapsMatch(showing.sortedValues, rules.threeUpGaps) ||
           gapsMatch(showing.sortedValues, rules.fourUpGaps);
}

// The first up cards of one suit and then another.
bool bustedFlush(std::span<const Card> up) {
    if (up.size() != 4) return false;
    char first = up[0].suit();
    return up[1].suit() == first && up[2].suit() == first && up[3].suit() != first;
}

// Values between 100 and 200 are a pair. One that already showed before this card is not new, and
// the card is then judged by the later tests instead.
bool newPair(const UpCardsDealt& dealt, const ShowingSeen& showing) {
    return showing.seatValue > 100 && showing.seatValue < 200 && dealt.previousShowing < 100;
}

// Spoken texts have their rank words already.
Texts whatTheCardDid(const UpCardsDealt& dealt, const std::string& rank, const ShowingSeen& showing,
                     const CommentaryRules& rules) {
    // The tests run from the strongest news to the weakest and the first match wins, so moving one
    // changes what is said: a flush draw hides a gapped straight, and both hide "no help".
    const std::string word = cardRankWord(rank);
    auto spoken = [&](std::string_view tail) { return word + std::string{tail}; };
    const int value = showing.seatValue;
    if (newPair(dealt, showing)) return {spoken(rules.pairSpoken), rank + " and a Pair "};
    if (value > 200 && value < 300) return {spoken(rules.twoPairSpoken), rank + " and 2 Pair "};
    if (value > 300 && value < 400) return {spoken(" and trips"), std::string{showing.seatLabel}};
    // The whole phrase goes through cardRankWord here, since the rank stands in the middle of it.
    if (value > 400) {
        return {cardRankWord(std::string{rules.fourSpokenBefore} + rank +
                             std::string{rules.fourSpokenAfter}),
                "Four " + rank + "'s     "};
    }
    // Only the spoken text tells a straight flush draw from a straight draw; the printed one is
    // the same for both.
    if (showing.straightFlag) {
        return {spoken(showing.flushFlag ? " and a possible straight flush"
                                         : " and a possible straight"),
                " " + rank + "  Possible "};
    }
    const Card& card = dealt.upCards.back();
    if (showing.flushFlag) {
        return {spoken(" and a possible flush"),
                rank + " and " + std::to_string(dealt.upCards.size()) + "  " + card.suit() + "'s "};
    }
    if (gapStraight(showing, rules))
        return {spoken(" and a possible straight"), rank + "   Possible "};
    if (bustedFlush(dealt.upCards)) {
        const char first = dealt.upCards[0].suit();
        return {spoken(suitWord(first)), rank + "  Busted " + first + " "};
    }
    // A jack or better is still left open; a ten or lower is no help.
    if (card.rank() > 10) return {spoken(rules.dontKnowSpoken), " " + rank + " Don't know "};
    return {spoken("     no help"), " " + rank + "   No help "};
}

// Pads to two characters, so a nine is " 9" beside "10". The braces matter: with parentheses the
// string would be 32 copies of the rank character.
std::string dealtRankOf(const Card& card) {
    if (card.empty()) return {};
    if (card.rankChar() == 'T') return "10";
    return std::string{' ', card.rankChar()};
}

}  // namespace

// Place 0 is left out, so in card round 3 the up cards are places 1 to 3. cardRound must be at
// least 1, because the last up card is read without a check. The spans point into `dealt` and
// `showing`, which must outlive the call.
CardComment commentOnCard(const CardDealt& dealt, const Scoring& showing, support::Chance& chance) {
    const auto upCards = std::span<const Card>{dealt.seatCards}.subspan(
        1, static_cast<std::size_t>(dealt.cardRound));
    const UpCardsDealt up{upCards, dealt.previousShowing, dealt.lastRankDealt, dealt.pairRemarkDone,
                          dealt.speechOn};
    const ShowingSeen seen{
        showing.seatValue, showing.seatLabel, showing.straightFlag, showing.flushFlag,
        std::span<const std::int16_t>{showing.rankValues}.subspan(1, upCards.size())};
    return commentOnUpCard(up, seen, studRules, chance);
}

CardComment commentOnUpCard(const UpCardsDealt& dealt, const ShowingSeen& showing,
                            const CommentaryRules& rules, support::Chance& chance) {
    const Card& card = dealt.upCards.back();
    CardComment result;
    result.lastRankDealt = dealtRankOf(card);
    // Set when two cards dealt in a row have the same rank, whichever seats they went to.
    result.cheapFlag = result.lastRankDealt == dealt.lastRankDealt ? 1 : 0;
    result.pairRemarkDone = dealt.pairRemarkDone;

    const std::string& rank = result.lastRankDealt;
    const bool first = dealt.upCards.size() == 1;
    const Texts texts = first ? nickname(rank) : whatTheCardDid(dealt, rank, showing, rules);
    result.comment = dealt.speechOn ? DealerLine{LineVoice::Dealer, texts.spoken}
                                    : DealerLine{LineVoice::Seat, texts.printed};

    // A draw of 0 says nothing, 1 speaks only for a jack or better, and 2 only for a king or an
    // ace. The mark is set whatever comes of it, so a nine that pairs first uses up the chance.
    if (!first && newPair(dealt, showing) && !dealt.pairRemarkDone) {
        chance.reseed();
        const int r = chance.random(3);
        const int cardRank = card.rank();
        if (r == 1 && cardRank > 10)
            result.pairRemark = DealerLine{LineVoice::Portrait, "The price of poker just went up"};
        else if (r == 2 && cardRank > 12)
            result.pairRemark = DealerLine{rules.bigPairVoice, "Big pair", rules.bigPairWait};
        result.pairRemarkDone = 1;
    }
    return result;
}

// The printed form keeps the rank as dealt and carries a wait of 18; the spoken form needs the
// rank as a word.
DealerLine cheapCardRemark(std::string_view dealtRank, std::int16_t speechOn) {
    std::string rank{dealtRank};
    if (speechOn) return {LineVoice::Dealer, cardRankWord(rank) + "'s are cheap"};
    return {LineVoice::Dealer, rank + "'s are cheap", 18};
}

}  // namespace ega::stud
