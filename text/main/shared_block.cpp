/*
 * Lists the block's variables for a trace and sets the colour words at a start of the main
 * program. The trace writes the variables in block order, each under its own name. The colour
 * rules read the display kind first: a colour display fills in what the player left at 0, a
 * monochrome one overwrites every colour word.
 */
#include "text/main/shared_block.h"

namespace text::main {

// The order of these calls is the order of the lines in the trace, so a new variable must go in at
// its place in the block and not at the end.
void TextSharedBlock::traceVariables(platform::BlockTrace& out) const {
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
    out.number("tutorialMode", tutorialMode);
    out.number("winnerSeat", winnerSeat);
    out.number("foldedCount", foldedCount);
    out.number("mouseOff", mouseOff);
    out.number("colourDisplay", colourDisplay);
    out.number("tableFg", tableFg);
    out.number("tableBg", tableBg);
    out.number("menuBg", menuBg);
    out.number("menuFg", menuFg);
    out.number("windowFg", windowFg);
    out.number("windowBg", windowBg);
    out.number("adviceFg", adviceFg);
    out.number("adviceBg", adviceBg);
    out.number("moneyFg", moneyFg);
    out.number("moneyBg", moneyBg);
    out.number("statusFg", statusFg);
    out.number("statusBg", statusBg);
    out.number("blackSuitColour", blackSuitColour);
    out.number("blueBackColour", blueBackColour);
    out.number("redSuitColour", redSuitColour);
    out.number("cardFaceColour", cardFaceColour);
    out.number("rankColour", rankColour);
    out.number("titleCardColour", titleCardColour);
    out.number("windowBgCopy", windowBgCopy);
    out.number("cardBackColour", cardBackColour);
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
    out.number("tableLimit", tableLimit);
    out.number("startingStake", startingStake);
    out.number("pot", pot);
    out.number("humanTopBet", humanTopBet);
}

namespace {

// 0 counts as not chosen, which means that black cannot be kept as a choice through here.
void keepOr(std::int16_t& word, std::int16_t otherwise) {
    if (word == 0) word = otherwise;
}

}  // namespace

void startColourScheme(TextSharedBlock& b, bool freshStart) {
    if (b.colourDisplay != 0) {
        keepOr(b.tableFg, 2);
        b.tableBg = 0;
        b.menuBg = 0;
        keepOr(b.menuFg, 3);
        // Each foreground goes with its background as the player chose them both.
        if (b.windowBg == 0) b.windowFg = 7;
        keepOr(b.windowBg, 1);
        if (b.adviceBg == 0) b.adviceFg = 15;
        keepOr(b.adviceBg, 4);
        b.moneyFg = 0;
        b.moneyBg = 2;
        b.statusFg = 11;
        b.statusBg = 0;
        b.blackSuitColour = 0;
        b.blueBackColour = 1;
        b.redSuitColour = 4;
        b.cardFaceColour = 7;
        b.rankColour = 0;
        b.titleCardColour = 7;
        // Taken once windowBg is settled, so the copy holds the filled-in value and not a 0.
        b.windowBgCopy = b.windowBg;
        // Relies on redSuitColour set above. Once seat 0 has hands, or on another path than the
        // fresh start, the backs keep the colour they had.
        if (freshStart && b.seatHands[HumanSeat] == 0) b.cardBackColour = b.redSuitColour;
        return;
    }
    // Nothing chosen earlier survives on this path: the card backs and the copy of the window
    // background end at 0 too.
    b.tableFg = 7;
    b.tableBg = 0;
    b.menuBg = 0;
    b.menuFg = 7;
    b.windowFg = 7;
    b.windowBg = 0;
    b.adviceFg = 0;
    b.adviceBg = 7;
    b.moneyFg = 0;
    b.moneyBg = 7;
    b.statusFg = 15;
    b.statusBg = 0;
    b.blackSuitColour = 0;
    b.blueBackColour = 0;
    b.redSuitColour = 0;
    b.cardFaceColour = 7;
    b.rankColour = 0;
    b.titleCardColour = 7;
    b.windowBgCopy = b.windowBg;
    b.cardBackColour = 0;
}

}  // namespace text::main
