// The seven-card deal: the streets in turn, the dealer's patter on the up cards, and the first
// bettor of each betting round.
#include "text/seven/marlo.h"

#include <algorithm>

#include "text/stud/first_bettor.h"
#include "text/stud/stud.h"

namespace text::seven {
namespace {

// Runs the deal street by street: the seats still in get a card in turn, up cards are scored and
// remarked on, and the seat that opens the betting is chosen. dealNextRound drives it, calling
// dealCard for each seat and then firstBettor, and the Step it returns names what comes next. They
// share street, which is both the phase of the hand and the row of the new card, and scoring,
// whose draw flags and sorted cards belong to the seat scored last. Those must be read or copied
// before another seat is scored.
constexpr char Shade = static_cast<char>(176);

const stud::ModuleRules MarloRules{
    .observedCode = main::TextReturnCode::SevenStudObserved,
    .escEndsGameWhenSeatOut = false,
    .nextHandWhenSeatOut = false,
    .noMoneyToBet = "You don't have enough money to bet, ",
    .splitListTrimmed = true,
};

}  // namespace

// A one-character rank gets a leading blank, so an ace is " A", the exact text dealerPatter
// compares with; a longer rank text passes unchanged.
std::string cheapRankOf(const TextCard& card) {
    const std::string rank = card.rankText();
    return rank.size() == 1 ? " " + rank : rank;
}

std::string nickname(const TextCard& card) {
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
            return "       " + cheapRankOf(card) + "      ";
    }
}

// Values from 101 to 199 are a single pair. Going from 13 to 113 is a new pair; 113 before and
// after is an old one, so a later card does not announce the same pair again.
bool newPair(std::int16_t value, std::int16_t valueBefore) {
    return value > 100 && value < 200 && valueBefore < 100;
}

// The first matching test wins: made hands come before draws, draws before the gap and suit
// checks. A pair the seat already had matches none of the made hands and falls through to the
// draws and the closing lines.
std::string patterLine(const Scoring& sc, std::size_t seat, const SeatColumn& cards, int street,
                       std::int16_t valueBefore) {
    const TextCard& card = cards[static_cast<std::size_t>(street)];
    const std::string r = cheapRankOf(card);
    const int v = sc.showingValue[seat];
    if (newPair(sc.showingValue[seat], valueBefore)) return r + " and a Pair ";
    if (v > 200 && v < 300) return r + " and 2 Pair ";
    if (v >= 300 && v <= 399) return sc.showingName[seat];
    if (v > 400) return "Four " + r + " 's     ";
    if (sc.straightDraw != 0) return " " + r + "  Possible ";
    // The up cards fill rows 2 to street, so street - 1 is their number: three of one suit on
    // street 4 read "and 3".
    if (sc.flushDraw != 0)
        return r + " and " + std::to_string(street - 1) + "  " + card.suitText() + " 's ";
    // The up cards high to low from row 2.
    const auto& w = sc.sortValue;
    // Gaps between neighbouring sorted values: 9 8 6 on street 4 gives 1 and 2, a possible
    // straight; 9 8 6 5 on street 5 gives 1, 2 and 1. g3 needs the fourth up card, so only the
    // street 5 test uses it.
    const int g1 = w[2] - w[3], g2 = w[3] - w[4], g3 = w[4] - w[5];
    if (street == 4 && g1 == 1 && g2 == 2) return r + "   Possible ";
    if (street == 5 && ((g1 == 2 && g2 == 1 && g3 == 2) || (g1 == 2 && g2 == 1 && g3 == 1) ||
                        (g1 == 1 && g2 == 2 && g3 == 1)))
        return r + "   Possible ";
    if (street == 5 && cards[2].suit == cards[3].suit && cards[3].suit == cards[4].suit &&
        cards[5].suit != cards[2].suit)
        return r + "  Busted " + cards[2].suitText() + " ";
    return " " + r + (card.value > 10 ? " Don't know " : "   No help ");
}

std::string cheapLine(const std::string& cheapRank, int seat) {
    return cheapRank + (seat == 1 ? " 's galore!" : " 's are cheap!");
}

// Street 6 shares the default with street 5: its card is dealt down, so four up cards still show.
void scoreShowing(Scoring& sc, std::size_t seat, const SeatColumn& cards, int street) {
    switch (street) {
        case 2:
            return evaluateShowing1(sc, seat, cards);
        case 3:
            return evaluateShowing2(sc, seat, cards);
        case 4:
            return evaluateShowing3(sc, seat, cards);
        default:
            return evaluateShowing4(sc, seat, cards);
    }
}

// The showing arrays are cleared first because folded seats are skipped: they then enter the
// comparison with value 0 and blank keys instead of an earlier street's hand.
std::int16_t chooseFirstBettor(Scoring& sc, const ColumnArray<SeatColumn>& seatCards,
                               const SeatArray<std::int16_t>& seatFolded, int street,
                               int dealerSeat, SeatArray<std::int16_t>& flushShowing) {
    sc.showingValue = {};
    sc.showingName = {};
    sc.workCards = {};
    flushShowing = {};
    SeatArray<std::int16_t> values{};
    SeatArray<stud::ScoredCards> keys{};
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        if (seatFolded[s] != 0) continue;
        // The flag is shared by all seats, so it is cleared before each scoring and copied
        // straight after.
        sc.flushDraw = 0;
        scoreShowing(sc, s, seatCards[s], street);
        flushShowing[s] = sc.flushDraw;
        values[s] = sc.showingValue[s];
        // Rows 0 and 1 are empty and add nothing; the up cards follow from row 2.
        std::copy_n(sc.workCards[s].begin(), keys[s].size(), keys[s].begin());
    }
    const stud::TieBreak tie = stud::highestSeat(values, keys, street);
    int first = tie.best;
    if (first == main::NoSeat) return main::NoSeat;
    if (tie.tied) {
        // An unbroken tie goes to the first tied seat after the dealer, the dealer coming last.
        // With five seats, dealer 3 and seats 1 and 3 tied, the walk is 4, 0, 1 and seat 1 bets.
        for (int i = 1; i <= main::SeatCount; ++i) {
            const int s = (dealerSeat + i) % main::SeatCount;
            if (tie.tieFlags[static_cast<std::size_t>(s)] != 0) {
                first = s;
                break;
            }
        }
        auto& name = sc.showingName[static_cast<std::size_t>(first)];
        name = "First " + name;
    } else if (tie.tieSeen && values[static_cast<std::size_t>(first)] < 100 && street > 1) {
        // The cards broke a tie of hands below a pair, so the name becomes the ranks that decided
        // it. depth is exclusive: with an ace and a king in rows 2 and 3, depth 4 gives " A K ".
        auto& name = sc.showingName[static_cast<std::size_t>(first)];
        name.clear();
        // Row 1 is empty: the list starts with a blank.
        for (std::size_t row = 1; row < tie.depth; ++row)
            name += sc.workCards[static_cast<std::size_t>(first)][row].rankText() + " ";
    }
    return static_cast<std::int16_t>(first);
}

// The last letter picks the verb, and the empty test must come first because back() on an empty
// string is undefined; an empty name gives " Bets".
std::string firstBettorAnnouncement(const std::string& name, std::int16_t value) {
    std::string text = value > 200 && value < 300 ? "2 Pair" : name;
    return text + (!text.empty() && text.back() == 's' ? " Bet" : " Bets");
}

Marlo::Marlo(platform::Machine& machine, main::TextSharedBlock& block)
    : StreetTable(machine, block, MarloRules) {}

void Marlo::run() {
    moduleStart();
    playSteps(Step::DealNextRound);
}

// uncontestedSeat stays -1 until foldWinTaunt sets it, and beforeLastCard holds up to and
// including street 5.
HandFacts Marlo::factsOf(int seat) const {
    return {.folded = block.seatFolded[static_cast<std::size_t>(seat)] == 1,
            .uncontestedSeat = uncontestedSeat,
            .beforeLastCard = street < 6};
}

// openingPrompt and foldWinTaunt read the frame's arrays, so without frameInStep they would use
// the seat's previous score.
void Marlo::scoreShowingOf(int seat) {
    scoreShowing(scoring, static_cast<std::size_t>(seat), seatCards[static_cast<std::size_t>(seat)],
                 street);
    frameInStep();
}

// Writes the same showingValue entry as scoreShowingOf, but from the seat's cards so far, not just
// its up cards. What the entry means depends on which of the two ran last.
void Marlo::evaluateCards(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    seven::evaluateCurrentHand(scoring, s, seatCards[s], street, factsOf(seat));
    frameInStep();
}

// A call at street 0 deals streets 0, 1 and 2 before it returns; a call from street 2 on deals one
// street. Only the two increments without betting happen here; the frame reaches street through
// roundCounter().
StreetTable::Step Marlo::dealNextRound() {
    for (;;) {
        messageLine("");
        if (block.tutorialMode == 1 && street > 2) waitFor(36);
        // Street 7 has no card and no entry in StreetPlaces, so this exit must precede the deal.
        if (street > 6) return Step::Showdown;
        if (street > 2) {
            checkWinByFold();
            clearSeatRemarks();
        }
        // Forgetting the last rank keeps the first up card of a street from being matched with the
        // final one of the street before.
        dealtThisRound = {};
        prevUpRank.clear();
        for (int seat : stud::dealOrder(block.dealerSeat, block.seatFolded))
            dealCard(seat);
        if (street >= 2) return firstBettor();
        // The two first down cards and the first up card come without betting between them.
        ++street;
    }
}

void Marlo::dealCard(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    const auto row = static_cast<std::size_t>(street);
    seatIndex = static_cast<std::int16_t>(seat);
    if (street >= 2) {
        // The new card's row is still empty here.
        scoreShowingOf(seat);
        // Value of the earlier up cards alone. dealerPatter scores again with the new card in
        // place and newPair compares the two; taken after the card is stored, both would include
        // it and no pair would count as new.
        valueBefore = scoring.showingValue[s];
    }
    seatCards[s][row] = TextCard(block.deck[static_cast<std::size_t>(nextCardIndex)]);
    ++nextCardIndex;
    dealtThisRound[s] = 1;
    const bool down = street < 2 || street == 6;
    if (down)
        drawCardBack(StreetPlaces[s][row]);
    else
        drawCardFace(StreetPlaces[s][row], seatCards[s][row]);
    click();
    if (down) {
        waitFor(4);
    } else {
        dealerPatter(seat);
        // The pause after an up card grows with the street, from 15 on street 2 to 24 on street 5.
        waitFor(static_cast<std::int16_t>(3 * street + 9));
    }
    if (cheapFlag == 1) {
        messageLine(cheapLine(cheapRank, seat));
        cheapFlag = 0;
    }
}

void Marlo::dealerPatter(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    clearSeatRemarks();
    messageLine("");
    const TextCard& card = seatCards[s][static_cast<std::size_t>(street)];
    cheapRank = cheapRankOf(card);
    // Compared before prevUpRank is replaced, so only neighbouring up cards of one street count: K
    // K raises the flag, K 7 K does not. dealCard prints the line after its pause and lowers the
    // flag.
    if (cheapRank == prevUpRank) cheapFlag = 1;
    prevUpRank = cheapRank;
    const CardPlace place = stud::RemarkPlaces[s];
    const auto say = [&](const std::string& text) {
        printText = text;
        printRow = place.row;
        printCol = place.column;
        printFg = block.statusFg;
        printBg = block.statusBg;
        printAt();
    };
    if (street == 2) return say(nickname(card));
    // patterLine reads both flags, which may still hold the result of an earlier scoring.
    scoring.straightDraw = 0;
    scoring.flushDraw = 0;
    scoreShowingOf(seat);
    feltAtSeat(seat);
    say(patterLine(scoring, s, seatCards[s], street, valueBefore));
    // The first new pair uses up the remark even if nothing is printed, as with a pair of sevens
    // and r 2. A pair made by an ace with r 1 gets two messages in a row.
    if (!newPair(scoring.showingValue[s], valueBefore) || pairRemarkDone != 0) return;
    chance.reseed();
    const int r = chance.random(3);
    if (r == 1) messageLine("The price of poker just went up!");
    if (cheapRank == " A" && r == 1) messageLine("Pair of bullets!");
    if (card.value > 12 && r == 2) messageLine("Big pair!");
    pairRemarkDone = 1;
}

StreetTable::Step Marlo::firstBettor() {
    clearSeatRemarks();
    const std::int16_t first = chooseFirstBettor(scoring, seatCards, block.seatFolded, street,
                                                 block.dealerSeat, flushShowing);
    frameInStep();
    if (first == main::NoSeat) return Step::Showdown;
    // The player's name entry stays without the verb, since openingPrompt adds its own; for
    // another seat the announcement is stored in scoring and needs a second frameInStep to reach
    // the frame.
    if (first != main::HumanSeat) {
        messageLine("");
        auto& name = scoring.showingName[static_cast<std::size_t>(first)];
        name = firstBettorAnnouncement(name, scoring.showingValue[static_cast<std::size_t>(first)]);
        frameInStep();
        announceAtSeat(first, name, 32);
    }
    openBettingRound(first);
    return Step::OpeningTurn;
}

void Marlo::clearSeatCards(int seat) {
    const FoldedPlace& place = SevenFoldedPlaces[static_cast<std::size_t>(seat)];
    // repaintOnly serves one call: it is lowered here, so the next call folds the cards again.
    if (repaintOnly == 1) {
        feltOverCards(place);
        repaintOnly = 0;
        return;
    }
    foldSeatCards(seat, place);
}

void Marlo::showActionSeat() {
    showSeatNameAndMoney();
    printFg = block.tableFg;
    printBg = block.tableBg;
    // The shading goes first because it covers rows 16 to 21 and the card outlines, drawn
    // afterwards, begin on row 21.
    printText = std::string(9, Shade);
    printCol = 27;
    for (printRow = 16; printRow <= 21; ++printRow)
        printAt();
    printText = std::string(3, Shade);
    printRow = 19;
    printCol = 36;
    printAt();
    printText = std::string(4, Shade);
    printRow = 20;
    printCol = 35;
    printAt();
    // Two down cards before the last street, three on it.
    const bool three = street == 6;
    const std::string lines[] = {
        three ? "\xDA\xC4\xC4\xDA\xC4\xC4\xDA\xC4\xC4\xC4\xBF" : "\xDA\xC4\xC4\xDA\xC4\xC4\xC4\xBF",
        three ? "\xB3  \xB3  \xB3   \xB3" : "\xB3  \xB3   \xB3",
        three ? "\xB3  \xB3  \xB3   \xB3" : "\xB3  \xB3   \xB3",
        three ? "\xC0\xC4\xC4\xC0\xC4\xC4\xC0\xC4\xC4\xC4\xD9"
              : "\xC0\xC4\xC4\xC0\xC4\xC4\xC4\xD9"};
    printFg = block.blackSuitColour;
    printBg = block.cardFaceColour;
    printCol = 26;
    for (std::int16_t i = 0; i < 4; ++i) {
        printText = lines[i];
        printRow = static_cast<std::int16_t>(21 + i);
        printAt();
    }
    // The rows dealt down. Row 6 is read only when three is set, as it holds no card before street
    // 6.
    const std::size_t rows[] = {0, 1, 6};
    for (std::size_t k = 0; k < (three ? 3u : 2u); ++k) {
        const TextCard& card = seatCards[main::HumanSeat][rows[k]];
        printFg = card.red() ? block.redSuitColour : block.blackSuitColour;
        printText = card.rankText();
        printRow = 22;
        // Cards overlap at a pitch of three columns: ranks at 27, 30 and 33, suits one column
        // right and one row down.
        printCol = static_cast<std::int16_t>(27 + 3 * k);
        printAt();
        printText = card.suitText();
        printRow = 23;
        printCol = static_cast<std::int16_t>(28 + 3 * k);
        printAt();
    }
}

}  // namespace text::seven
