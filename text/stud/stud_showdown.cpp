// The end of a five-card stud hand: the win by folds, the showdown display, the award or the
// split, the demonstration's replay and the end-of-hand menu.
#include <algorithm>

#include "ega/stud/showdown_rules.h"
#include "support/system.h"
#include "support/text_screen.h"
#include "text/stud/first_bettor.h"
#include "text/stud/stud.h"

namespace text::stud {
// The winner's side picks the set of remarks and r picks one from it. An empty string means
// silence, which is also the result when a draw's extra condition fails: r 1 with a big bet of 10
// needs a call above 50.
std::string foldWinRemark(int r, int winner, int winnerShowing, std::int32_t toCall, int bigBet,
                          int bestShowing, int cardRound) {
    if (winner == main::HumanSeat) {
        if (r == 0 && winnerShowing < 100) return "Did you pair your hold card?";
        if (r == 1 && toCall > 5 * bigBet) return "Too rich for my blood!";
        if (r == 2 && bestShowing < 100) return "I think you had me beat!";
        if (r == 3) return "I'd rather be lucky than good too!";
        if (r == 4 && winnerShowing < 100 && cardRound > 1) return "You're bluff worked!";
        return {};
    }
    // A computer winner showing 100 or more says nothing, whatever the draw.
    if (winnerShowing >= 100) return {};
    switch (r) {
        case 0:
            return "You gotta pay if you want to see 'em!";
        case 1:
            return "No dough no show!";
        case 2:
            return "Bluffed you out again!";
        case 3:
            return "You can't win if you don't stay in!";
        // Draws 4, 8 and 9 have no words and fall to the default.
        case 5:
            return bestShowing < 14 ? "Were you raised in a hen house?" : "";
        case 6:
            return "Run Rabbit, run!";
        case 7:
            return "Thank you, thank you!";
        default:
            return {};
    }
}

// Later assignments replace earlier ones, so the order of the tests is their priority. Only draws
// 1 to 4 change the winner's standard line.
std::string showdownRemark(const ShowdownRemarkFacts& f, int r) {
    std::string message;
    if (f.winner == main::HumanSeat) {
        message = "Drag, lucky!";
        // The money is counted before the pot is added: 80 in hand, a stake of 100 and a pot of 30
        // gives 80 < 100 <= 110, so this pot brings the player even.
        if (f.winnerMoney < f.startingStake && f.startingStake <= f.winnerMoney + f.pot)
            message = "Glad to see you get even!";
        if (r == 2) message = "Even the suckers have to win sometime!";
        if (r == 3 && f.pot > 1000) message = "You win all the big pots!";
        if (r == 4) message = "I never saw anyone so lucky!";
    } else {
        message = "Read 'em and weep!";
        if (r == 1) message = "You gotta let me win sometime!";
        if (r == 2 && f.pot < 500) message = "I win all the little pots!";
        if (r == 4 && f.winnerMoney > 7000 && f.winnerMoney + f.pot < 9000)
            message = "I need about 2 more pots like this to get even!";
    }
    // These two tests stand outside the branches, so they override the remarks for either kind of
    // winner, and the record pot overrides the dead man's hand.
    if (ega::stud::deadMansHand(f.value, f.rank0, f.rank2))
        message = "A's and 8's - Dead man's hand!";
    if (f.pot > f.biggestPot && f.winnerHands > 10) message = "Biggest pot of the game!";
    return message;
}

// Nothing is scored again here; the remark rests on the values the last evaluations left behind.
std::string Stud::foldWinTaunt(int r) {
    return foldWinRemark(r, foldWinner, showingValue[static_cast<std::size_t>(foldWinner)], toCall,
                         block.bigBet, bestShowing, cardRound);
}

// Declared noreturn, so playOut() must not come back to this point.
void Stud::showdown() {
    playOut(true);
}

void Stud::showdownDisplay() {
    support::restoreScreen(machine, feltScreen);
    showingValue = {};
    for (std::size_t s = 0; s < main::SeatCount; ++s) {
        // Folded seats are evaluated too, with their state passed along, so that showSeatHand()
        // can run for every seat.
        evaluateHand(*this, static_cast<int>(s), seatCards[s], cardRound, block.seatFolded[s] != 0);
        // The all-hands display shows the cards as dealt.
        if (showAllHands == 1) std::copy(seatCards[s].begin(), seatCards[s].end(), sortedUpCards[s].begin());
        showSeatHand(static_cast<int>(s));
    }
    // dealNextRound() arrives here with cardRound 5; highestSeat() gets 4, the index of the last
    // card.
    if (cardRound > 4) cardRound = 4;
    // The all-hands display only shows cards: winner, tie flags and record pot stay as they were.
    if (showAllHands == 1) {
        messageText = "Cards arranged left to right as dealt";
        noWaitOnce = 1;
        messageLine();
    } else {
        showTablePot();
        const TieBreak tie = highestSeat(showingValue, sortedUpCards, cardRound);
        block.winnerSeat = static_cast<std::int16_t>(tie.best);
        tied = tie.tied;
        // Without a tie the flags are zeroed, so none remain from an earlier hand.
        tieFlags = tie.tied ? tie.tieFlags : SeatArray<std::int16_t>{};
        const auto w = static_cast<std::size_t>(block.winnerSeat);
        chance.reseed();
        const int r = chance.random(15);
        // Built before biggestPot is raised below; the other way round, the pot could never exceed
        // the record and that remark would be lost.
        messageText = showdownRemark({.winner = block.winnerSeat,
                                      .value = showingValue[w],
                                      .rank0 = sortedUpCards[w][0].value,
                                      .rank2 = sortedUpCards[w][2].value,
                                      .winnerMoney = block.seatMoney[w],
                                      .startingStake = block.startingStake,
                                      .pot = block.pot,
                                      .biggestPot = block.biggestPot,
                                      .winnerHands = block.seatHands[w]},
                                     r);
        if (block.pot > block.biggestPot) block.biggestPot = block.pot;
        noWaitOnce = 1;
        messageLine();
    }
    labelWinner();
}

}  // namespace text::stud
