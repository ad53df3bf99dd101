// The end of a five-card draw hand: the win by folds and its taunts, the showdown with the tie
// broken card by card over the arranged hands, and the winner's remarks.
#include "ega/stud/showdown_rules.h"
#include "support/text_screen.h"
#include "text/draw/draw.h"
#include "text/stud/first_bettor.h"

namespace text::draw {

// An empty result means no taunt for this roll. The human's win is judged by the price as well:
// with a big bet of 50, roll 1 speaks from a toCall of 101 upward.
std::string foldWinRemark(int r, int winner, int winnerValue, std::int32_t toCall, int bigBet) {
    if (winner == main::HumanSeat) {
        if (r == 1 && toCall > 2 * bigBet) return "Too rich for my blood!";
        if (r == 2) return "Your luck beat my skill!";
        if (r == 4 && winnerValue < 100) return "You're bluff worked!";
        return {};
    }
    // Values below 100 are bare high cards, so a computer seat that won with a pair or better
    // keeps quiet.
    if (winnerValue >= 100) return {};
    switch (r) {
        case 0:
            return "You gotta pay if you want to see 'em!";
        case 1:
            return "No dough no show!";
        case 2:
            return "Bluffed you out again!";
        case 3:
            return "You can't win setting on the bench!";
        case 6:
            return "Run Rabbit, run!";
        case 7:
            return "Thank you, thank you, thank you!";
        default:
            return {};
    }
}

std::string showdownRemark(const ShowdownFacts& f, int r) {
    // This table's player is even again at 20000, whatever the table's buy-in.
    constexpr float Even = 20000;
    // The default line is set first and each later test that holds replaces it, so the order of
    // the tests is their priority.
    std::string message;
    if (f.winner == main::HumanSeat) {
        message = "Drag, lucky!";
        // The pot is added to winnerMoney here, so that figure must not include it yet: 19500 with
        // a pot of 600 crosses 20000. Rolls 2 and 4, and 3 with a large pot, still replace this
        // line.
        if (f.winnerMoney < Even && f.winnerMoney + f.pot >= Even)
            message = "Glad to see you get even!";
        if (r == 2) message = "Even the suckers have to win sometime!";
        if (r == 3 && f.pot > 1000) message = "You win all the big pots!";
        if (r == 4) message = "You're the luckiest cuss I ever saw!";
        return message;
    }
    message = "Read 'em and weep!";
    if (r == 1) message = "You gotta let me win sometime!";
    if (r == 2 && f.pot < 500) message = "I win all the little pots!";
    // This can override the little-pots line on the same roll: money 8000 and a pot of 400 meet
    // both tests, and this one wins.
    if (r == 2 && f.winnerMoney > 7000 && f.winnerMoney + f.pot < 9000)
        message = "I need about 2 more pots like this to get even!";
    return message;
}

// The winner's hand is not evaluated again; its value is the one left in showingValue.
std::string Draw::foldWinTaunt(int r) {
    remarkDraw = static_cast<std::int16_t>(r);
    return foldWinRemark(r, foldWinner, showingValue[static_cast<std::size_t>(foldWinner)], toCall,
                         block.bigBet);
}

void Draw::showdown() {
    playOut(true);
}

void Draw::showdownDisplay() {
    support::restoreScreen(machine, feltScreen);
    showingValue = {};
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        evaluateSeat(static_cast<int>(s));
        // A folded seat is evaluated like the rest and then set to 0, below any hand of real
        // cards, so it cannot win the comparison that follows.
        if (block.seatFolded[s] == 1) {
            showingName[s] = "Folded";
            showingValue[s] = 0;
        }
        showSeatHand(static_cast<int>(s));
    }
    if (showAllHands != 1) {
        showTablePot();
        const stud::TieBreak tie = stud::highestSeat(showingValue, sortedUpCards, 4);
        block.winnerSeat = static_cast<std::int16_t>(tie.best);
        tied = tie.tied;
        // Flags are cleared when there is no tie, so those of an earlier tie do not linger.
        tieFlags = tie.tied ? tie.tieFlags : SeatArray<std::int16_t>{};
        const auto w = static_cast<std::size_t>(block.winnerSeat);
        chance.reseed();
        remarkDraw = static_cast<std::int16_t>(chance.random(15));
        messageText = showdownRemark(
            {.winner = block.winnerSeat, .winnerMoney = block.seatMoney[w], .pot = block.pot},
            remarkDraw);
        // Two pair stand with the higher pair in places 0 and 1 and the lower in 2 and 3, so aces
        // and eights, value 214, show 14 at place 0 and 8 at place 2.
        if (ega::stud::deadMansHand(showingValue[w], sortedUpCards[w][0].value,
                                    sortedUpCards[w][2].value)) {
            messageLine("A's and 8's - Dead man's hand!");
            waitFor(18);
        }
        // The record is raised on every larger pot, but the remark gives way to the announcement
        // only when the winner's seatHands count is above 10.
        if (block.pot > block.biggestPot) {
            if (block.seatHands[w] > 10) messageText = "Biggest pot of the game!";
            block.biggestPot = block.pot;
        }
        noWaitOnce = 1;
        messageLine();
    }
    labelWinner();
}

}  // namespace text::draw
