/*
 * Deals a stud hand one card per seat at a time and decides after each pass whether betting or the
 * showdown comes next. run() enters the step loop at DealNextRound, and the Step that
 * dealNextRound() or firstBettor() returns says where the hand goes. cardRound ties it together:
 * it is the index in seatCards of the card being dealt, with 0 the hole card, and it also picks
 * the card's place on screen. The deck is read through nextCardIndex, which moves on by one per
 * card dealt.
 */
#include "text/stud/stud.h"

#include <span>

#include "text/stud/first_bettor.h"

namespace text::stud {
namespace {

const ModuleRules StudRules{TextReturnCode::StudObserved, true};

}  // namespace

// Counting from 1 to SeatCount puts the dealer last: with five seats and dealer 3, the order is 4,
// 0, 1, 2, 3 less the folded seats.
std::vector<int> dealOrder(int dealerSeat, const SeatArray<std::int16_t>& seatFolded) {
    std::vector<int> seats;
    for (int i = 1; i <= main::SeatCount; ++i) {
        const int seat = (dealerSeat + i) % main::SeatCount;
        if (seatFolded[static_cast<std::size_t>(seat)] == 0) seats.push_back(seat);
    }
    return seats;
}

Stud::Stud(platform::Machine& machine, TextSharedBlock& block)
    : TextModule(machine, block, StudRules) {}

void Stud::run() {
    moduleStart();
    playSteps(Step::DealNextRound);
}

TextModule::Step Stud::dealNextRound() {
    for (;;) {
        messageLine("");
        if (block.tutorialMode == 1 && cardRound > 2) waitFor(36);
        // Index 4 is the fifth card, so 5 means that the cards are all out.
        if (cardRound > 4) return Step::Showdown;
        if (cardRound > 1) {
            checkWinByFold();
            clearSeatRemarks();
        }
        dealtThisRound = {};
        lastDealtRank.clear();
        for (int seat : dealOrder(block.dealerSeat, block.seatFolded))
            dealCard(seat);
        // The hole pass falls through instead and loops at once to deal the first up card.
        if (cardRound > 0) return firstBettor();
        // No betting on the hole cards alone.
        cardRound = 1;
        waitFor(9);
    }
}

void Stud::dealCard(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    const auto round = static_cast<std::size_t>(cardRound);
    seatIndex = static_cast<std::int16_t>(seat);
    // Scored before the new card is stored, so that previousShowing lets the patter compare the
    // hand with and without it.
    if (cardRound > 0) {
        // The new card's place is still empty here.
        evaluateShowing(*this, seat, std::span(seatCards[s]).subspan(1, round));
        previousShowing = showingValue[s];
    }
    seatCards[s][round] = TextCard(block.deck[static_cast<std::size_t>(nextCardIndex)]);
    ++nextCardIndex;
    dealtThisRound[s] = 1;
    if (cardRound == 0)
        drawCardBack(StudCardPlaces[s][0]);
    else
        drawCardFace(StudCardPlaces[s][round], seatCards[s][round]);
    click();
    if (cardRound == 0) {
        waitFor(4);
        return;
    }
    dealerPatterAt(seat);
    // The pause grows with the round: 12, 15, 18, then 21.
    waitFor(static_cast<std::int16_t>(3 * cardRound + 9));
    if (cheapCard != 0) {
        cheapCard = 0;
        messageLine(lastDealtRank + " 's are cheap!");
    }
}

void Stud::dealerPatterAt(int seat) {
    clearSeatRemarks();
    messageLine("");
    const PatterLines lines =
        dealerPatter(*this, *this, seat, seatCards[static_cast<std::size_t>(seat)], cardRound,
                     previousShowing, chance);
    const CardPlace place = RemarkPlaces[seat];
    printRow = place.row;
    printCol = place.column;
    printBg = block.tableBg;
    // Felt goes down first, so a seat text shorter than 15 characters leaves no old remark beside
    // it.
    if (lines.overFelt) {
        printText = std::string(15, static_cast<char>(176));
        printFg = block.tableFg;
        printAt();
    }
    printText = lines.seatText;
    printFg = block.statusFg;
    printAt();
    for (const std::string& message : lines.messages)
        messageLine(message);
}

TextModule::Step Stud::firstBettor() {
    clearSeatRemarks();
    const std::int16_t first =
        chooseFirstBettor(*this, seatCards, block.seatFolded, cardRound, block.dealerSeat);
    if (first == main::NoSeat) return Step::Showdown;
    if (first != main::HumanSeat) {
        messageLine("");
        announceAtSeat(first, firstBettorAnnouncement(*this, first), 32);
    }
    openBettingRound(first);
    return Step::OpeningTurn;
}

}  // namespace text::stud
