// A hand of an EGA game module run over a shared block as the main program leaves it after the
// antes: the table, the seats and the deck, and the deck stacked for a test.
#pragma once

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "ega/main/cards.h"
#include "ega/main/shared_block.h"
#include "ega/stud/test_cards.h"

namespace module_hand {

// The $5 table after the antes, dealer at seat 2, the deck in its unshuffled order.
inline ega::main::EgaSharedBlock fiveDollarTable() {
    ega::main::EgaSharedBlock block{};
    block.returnCode = 1;
    block.seatName = {"Zuz", "Dorad", "Jos\x82", "Zare", "Raro"};
    block.savedName = "Zuz";
    block.dealerName = "Dadud Vovo";
    block.seatStyle = {0, 2, 1, 0, 2};
    block.seatMoney = {249, 249, 249, 249, 249};
    block.seatHands = {1, 1, 1, 1, 1};
    block.ante = 1;
    block.smallBet = 2;
    block.bigBet = 5;
    block.tableLimit = 5;
    block.startingStake = 250;
    block.pot = 5;
    block.humanTopBet = 10;
    block.dealerSeat = 2;
    block.winnerSeat = -1;
    for (int n = 0; n < 52; ++n)
        block.deck[static_cast<std::size_t>(n)] = ega::main::cardString(n);
    return block;
}

// A demonstration hand: Zadi plays seat 0, so no seat waits for the mouse.
inline void demonstration(ega::main::EgaSharedBlock& block) {
    block.tutorialMode = 1;
    block.practiceMode = 1;
    block.seatName[0] = "Zadi";
}

// The stakes of table 0, 1 or 2 with every seat's antes paid.
inline void seatAtTable(ega::main::EgaSharedBlock& block, int table) {
    const auto& stakes = ega::main::tableStakes[static_cast<std::size_t>(table)];
    block.ante = stakes.ante;
    block.smallBet = stakes.smallBet;
    block.bigBet = stakes.bigBet;
    block.tableLimit = stakes.tableLimit;
    block.startingStake = stakes.startingStake;
    block.pot = 5.0f * stakes.ante;
    block.seatMoney.fill(stakes.startingStake - stakes.ante);
}

// Puts these cards on top of the deck, in dealing order; the rest keep their places.
inline void stackDeck(ega::main::EgaSharedBlock& block, const std::vector<std::string_view>& top) {
    for (std::size_t i = 0; i < top.size(); ++i) {
        std::string wanted = ega::stud::testing::cardText(top[i]);
        auto at = std::find(block.deck.begin(), block.deck.end(), wanted);
        std::swap(block.deck[i], *at);
    }
}

// Script lines that drag the rack's chip at the point into the pot.
inline std::string throwChip(int x, int y) {
    return "press left " + std::to_string(x) + " " + std::to_string(y) +
           "\nmove 200 200\nmove 300 160\nrelease left 300 160\n";
}

// The player's bookings in a trace, and the tones of refused chips among them.
inline std::vector<std::string> playerBookings(const std::string& trace) {
    std::vector<std::string> lines;
    std::regex bet("(^|\n)(bet 0 [^\n]*|tone 100 0\\.3)");
    for (std::sregex_iterator it(trace.begin(), trace.end(), bet), end; it != end; ++it)
        lines.push_back((*it)[2].str());
    // A refused chip beeps for as long as the button stays down on it.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace module_hand
