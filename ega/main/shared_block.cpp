/*
 * Writes the shared block's variables to a trace under their field names, in the order in which
 * the header declares them.
 */
#include "ega/main/shared_block.h"

namespace ega::main {

// The list is kept by hand: a field added to the struct appears in the trace only if a line is
// added here, at the matching place to keep the two orders alike. Arrays go through numbers() and
// texts(), single values through number() and text(). Coded fields such as pace and returnCode are
// passed as their stored numbers, not as enumerator names.
void EgaSharedBlock::traceVariables(platform::BlockTrace& out) const {
    out.numbers("seatStyle", seatStyle);
    out.numbers("seatMoney", seatMoney);
    out.numbers("seatHands", seatHands);
    out.numbers("seatOut", seatOut);
    out.texts("seatName", seatName);
    out.numbers("seatAway", seatAway);
    out.numbers("seatFolded", seatFolded);
    out.texts("deck", deck);
    out.number("biggestPot", biggestPot);
    out.number("peekSeat", peekSeat);
    out.number("dealerSeat", dealerSeat);
    out.text("dealerName", dealerName);
    out.text("savedName", savedName);
    out.number("awaySeat", awaySeat);
    out.number("practiceMode", practiceMode);
    out.number("winnerSeat", winnerSeat);
    out.number("foldedCount", foldedCount);
    out.number("deckColour", deckColour);
    out.number("lastChosenGame", lastChosenGame);
    out.number("humanTopBet", humanTopBet);
    out.number("awayDeals", awayDeals);
    out.number("awayLength", awayLength);
    out.number("gameSelection", gameSelection);
    out.number("returnCode", returnCode);
    out.number("pace", pace);
    out.number("soundOff", soundOff);
    out.number("changeDecks", changeDecks);
    out.number("ante", ante);
    out.number("smallBet", smallBet);
    out.number("bigBet", bigBet);
    out.number("maxBet", maxBet);
    out.number("startingStake", startingStake);
    out.number("pot", pot);
    out.number("tableLimit", tableLimit);
    out.number("tutorialMode", tutorialMode);
    out.number("humanBluffed", humanBluffed);
}

}  // namespace ega::main
