// The parts of the betting round every text module shares: the booking of a call, raise or fold,
// the raise at the seat, the caps on the computer's opening bet and the seat that folds.
#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "text/stud/module.h"

namespace text::stud {
namespace {

const std::string Felt16(16, static_cast<char>(176));

}  // namespace

// Fits the amount box to the money at hand so that minimum <= start <= maximum. A maximum of 50
// with money 80, ante 10 and lastAmount 0 gives a maximum of 50, a minimum of 10 and a start
// raised from 0 to 10.
AmountLimits amountLimits(double maximum, float money, std::int16_t ante, std::int32_t lastAmount) {
    const auto whole = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    AmountLimits limits;
    limits.maximum = whole(std::min<double>(maximum, money));
    // maximum is among the candidates so that the minimum cannot pass it, which std::clamp below
    // requires.
    limits.minimum = std::min({static_cast<std::int32_t>(ante), whole(money), limits.maximum});
    std::int32_t start = std::min(lastAmount, whole(money));
    if (start < ante && money > ante) start = ante;
    limits.start = std::clamp(start, limits.minimum, limits.maximum);
    return limits;
}

float capOpeningBet(float betAmount, float pot, float seatMoney, float tableLimit,
                    std::int16_t humanTopBet) {
    betAmount = std::min(betAmount, pot);
    betAmount = std::min(betAmount, seatMoney);
    betAmount = std::min(betAmount, tableLimit);
    // Negative money would otherwise give a negative bet, which applyBet would treat as no bet.
    betAmount = std::max(betAmount, 0.0F);
    return std::min(betAmount, static_cast<float>(humanTopBet));
}

void TextModule::capBet() {
    betAmount =
        capOpeningBet(betAmount, block.pot, block.seatMoney[static_cast<std::size_t>(actingSeat)],
                      block.tableLimit, block.humanTopBet);
}

// betAmount is the full sum the seat puts in, call included. A plain call moves betSeat too, and
// facingBetTurn measures the next seat's toCall from the stake there.
TextModule::Step TextModule::applyBet() {
    messageLine("");
    const auto s = static_cast<std::size_t>(actingSeat);
    if (betAmount > 0) {
        block.seatMoney[s] -= betAmount;
        roundStake[s] += static_cast<std::int32_t>(std::nearbyint(betAmount));
        betSeat = actingSeat;
        block.pot += betAmount;
        // Traced after the pot has grown, so the recorded pot includes this bet.
        traceBooking();
        announceFoldOrCall();
        showTablePot();
        // Has to run before nextSeat, which is given the lastBettor that announceRaise sets.
        if (raiseBy > 0) announceRaise();
    } else {
        traceBooking();
        announceFoldOrCall();
    }
    if (nextSeat()) return Step::DealNextRound;
    return Step::FacingBetTurn;
}

void TextModule::announceRaise() {
    ++raiseCount;
    lastRaiser = actingSeat;
    const CardPlace place = RemarkPlaces[static_cast<std::size_t>(actingSeat)];
    printText = Felt16;
    printRow = place.row;
    printCol = place.column;
    printFg = block.tableFg;
    printBg = block.tableBg;
    printAt();
    waitFor(8);
    remarkDraw = static_cast<std::int16_t>(chance.random(5));
    // Draws 2, 3 and 4 share the last word, so it comes up three times in five. The words are five
    // wide, which leaves one blank before the amount at column + 6.
    printText = remarkDraw == 0 ? "  Up " : remarkDraw == 1 ? " Bump" : "Raise";
    printRow = place.row;
    printCol = place.column;
    printFg = 15;
    printBg = block.redSuitColour;
    printAt();
    moneyAmount = static_cast<float>(raiseBy);
    moneyText();
    printRow = place.row;
    printCol = static_cast<std::int16_t>(place.column + 6);
    printAt();
    waitFor(8);
    lastBettor = actingSeat;
    // Cleared so that the next applyBet does not announce this raise again.
    raiseBy = 0;
}

void TextModule::feltOverCards(const FoldedPlace& place) {
    // Both edges are covered: left 10 and right 14 give five characters.
    printText =
        std::string(static_cast<std::size_t>(place.right - place.left + 1), static_cast<char>(176));
    printFg = block.tableFg;
    printBg = block.tableBg;
    printCol = place.left;
    for (printRow = place.top; printRow <= place.bottom; ++printRow)
        printAt();
}

void TextModule::foldSeatCards(int seat, const FoldedPlace& place) {
    feltOverCards(place);
    drawCardBack(place.back);
    block.seatFolded[static_cast<std::size_t>(seat)] = 1;
    // The folded seat no longer counts as the last raiser; -1 stands for no seat.
    if (lastRaiser == seat) lastRaiser = -1;
}

void TextModule::traceBooking() {
    auto number = [](float v) {
        std::string text = platform::numberString(v);
        std::erase(text, ' ');
        return text;
    };
    machine.trace().bet(actingSeat, number(betAmount), number(block.pot));
}

}  // namespace text::stud
