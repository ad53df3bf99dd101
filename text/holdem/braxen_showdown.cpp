// The end of a hold 'em hand: the win by folds, the player's choice of his five, every seat's
// best five of its hole cards and the board, the winner and his remarks.
#include "ega/stud/showdown_rules.h"
#include "support/text_screen.h"
#include "text/holdem/braxen.h"

namespace text::holdem {

// r picks at most one remark for the player; a failed condition leaves it empty, as do draws above
// 4. With a big bet of 5, draw 1 needs more than 50 to call and draw 3 exactly 25.
std::string foldWinRemark(const FoldWinFacts& f, int r) {
    std::string message;
    if (f.winner == main::HumanSeat) {
        if (r == 0 && f.winnerValue < 100) message = "Good hold cards, huh?";
        if (r == 1 && 10 * f.bigBet < f.toCall) message = "Too rich for my blood!";
        if (r == 2) message = "I think you had me beat!";
        if (r == 3 && f.toCall == 5 * f.bigBet) message = "You stole this pot";
        if (r == 4 && f.winnerValue < 100 && f.cardRound > 3) message = "You're bluff worked!";
        return message;
    }
    // Another seat winning with 100 or more says nothing, whatever the draw; below that 6, 8 and 9
    // are silent too.
    if (f.winnerValue >= 100) return message;
    switch (r) {
        case 0:
            return "You gotta pay if you want to see 'em!";
        case 1:
            return "No dough no show!";
        case 2:
            return "Bluffed you out again!";
        case 3:
            return "You can't win if you don't stay in!";
        case 4:
            return "Run Rabbit, run!";
        case 5:
            return "Were you raised in a hen house?";
        case 7:
            return "Thank you, thank you!";
        default:
            return message;
    }
}

// Later tests overwrite earlier ones, so their order is the ranking: the biggest pot beats the
// dead man's hand, that beats the remarks by draw, and those beat getting even.
std::string showdownRemark(const ShowdownRemarkFacts& f, int r) {
    std::string message;
    const float bigBet = f.bigBet;
    if (f.winner == main::HumanSeat) {
        message = "Drag, lucky!";
        if (f.winnerMoney < f.startingStake && f.winnerMoney + f.pot >= f.startingStake)
            message = "Glad to see you get even!";
        if (r == 2) message = "Everyone has to win sometime!";
        if (r == 3 && 10 * bigBet < f.pot) message = "You win all the big pots!";
        if (r == 4) message = "You sure are lucky!";
    } else {
        message = "Read 'em and weep!";
        if (r == 1) message = "You gotta let me win sometime!";
        if (r == 2 && 5 * bigBet > f.pot) message = "I win all the little pots!";
        // With 7500 and a pot of 400 the sum is 7900, under 9000, and this wins over the
        // little-pots line on the same draw.
        if (r == 2 && f.winnerMoney > 7000 && f.winnerMoney + f.pot < 9000)
            message = "I need about 2 more pots like this to get even!";
    }
    if (ega::stud::deadMansHand(f.value, f.rank0, f.rank2))
        message = "A's and 8's - Dead man's hand!";
    if (f.pot > f.biggestPot && f.winnerHands > 10) message = "Biggest pot of the game!";
    return message;
}

std::string Braxen::foldWinTaunt(int r) {
    // factsOf passes this seat on to later evaluations.
    uncontestedSeat = foldWinner;
    remarkDraw = static_cast<std::int16_t>(r);
    return foldWinRemark({.winner = foldWinner,
                          .winnerValue = showingValue[static_cast<std::size_t>(foldWinner)],
                          .toCall = toCall,
                          .bigBet = block.bigBet,
                          .cardRound = cardRound},
                         r);
}

std::string Braxen::winnerRemark(int r) {
    const auto w = static_cast<std::size_t>(block.winnerSeat);
    // Cards 0 and 2 show both ranks of two pairs when the pairs are played first.
    const seven::WorkColumn& played = scoring.workCards[w];
    return showdownRemark({.winner = block.winnerSeat,
                           .value = scoring.showingValue[w],
                           .rank0 = played[0].value,
                           .rank2 = played[2].value,
                           .winnerMoney = block.seatMoney[w],
                           .startingStake = block.startingStake,
                           .pot = block.pot,
                           .biggestPot = block.biggestPot,
                           .bigBet = block.bigBet,
                           .winnerHands = block.seatHands[w]},
                          r);
}

void Braxen::showdown() {
    playOut(true);
}

void Braxen::showdownDisplay() {
    // Values left from the betting are cleared so that only hands scored from here on count.
    scoring.showingValue = {};
    frameInStep();
    // The player picks his own five only while he is in, outside the tutorial and with
    // showAllHands at 0; otherwise bestFiveOf picks for him. The felt is restored before the board
    // and hands are drawn, as it would cover them.
    if (block.seatFolded[main::HumanSeat] == 0 && block.tutorialMode == 0 && showAllHands == 0) {
        chooseBestFive(64);
        showSeatHand(main::HumanSeat);
        drawBoard();
    } else {
        support::restoreScreen(machine, feltScreen);
        drawBoard();
        bestFiveOf(main::HumanSeat);
        showSeatHand(main::HumanSeat);
    }
    for (int s = 1; s < main::SeatCount; ++s) {
        bestFiveOf(s);
        showSeatHand(s);
    }
    // Every seat has to be valued before this. With showAllHands set the hands are only shown, and
    // the winner found earlier stands.
    if (showAllHands == 0) {
        decideWinner();
    }
    labelWinner();
}

void Braxen::showSeatHand(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    // A seat that was dealt nothing has an empty first row; a folded seat with cards goes on to be
    // shown.
    if (seatCards[s][0].empty()) return;
    TextModule::showSeatHand(seat, 2, seatCards[s]);
}

}  // namespace text::holdem
