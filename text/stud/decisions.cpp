/*
 * Decides what a computer seat puts in when a bet stands, as a chain where the first rule that
 * applies settles it. Shortage of money comes first, then the look at the player's hand, then the
 * cheap call; what remains goes to the shared EGA rules. The amount is the whole sum put in, call
 * included, and 0 puts nothing in.
 */
#include "text/stud/decisions.h"

namespace text::stud {

float amountByPlayersHand(int cardRound, int ownValue, int bestShowing, std::int32_t toCall,
                          float pot, int playerValue) {
    const auto call = static_cast<float>(toCall);
    // One full category ahead, 100 points, and no better hand showing adds the pot: 110 against 10
    // facing 500 with 800 in the pot gives 1300.
    if (playerValue + 100 <= ownValue && bestShowing <= ownValue) return call + pot;
    if (cardRound == 4) return playerValue < ownValue ? call : 0;
    // Before the last card, being up to 99 points behind still calls: 110 calls against 209 but
    // not against 210.
    return ownValue + 100 > playerValue ? call : 0;
}

Decision facingBetDecision(DecisionInputs in, const JudgementDraws& draws, std::int16_t ante,
                           const std::function<std::int16_t()>& valuePlayersHand) {
    Decision d;
    d.betAmount = in.betAmount;
    d.laidBack = in.laidBack;
    const int v = in.ownValue;
    if (in.seatMoney < 2 * in.bigBet && in.toCall > in.bigBet && v < 100) {
        d.betAmount = 0;
        d.reason = "Low on funds, wait for a pair";
        return d;
    }
    const ega::stud::PlayersHandLook look{.actingSeat = in.actingSeat,
                                          .cardRound = in.cardRound,
                                          .lastRound = 4,
                                          .ownValue = in.ownValue,
                                          .bestShowing = in.bestShowing,
                                          .toCall = in.toCall,
                                          .pot = in.pot,
                                          .openerSeat = in.openerSeat,
                                          .lastRaiser = in.lastRaiser,
                                          .peekSeat = in.peekSeat,
                                          .humanBluffed = 0,
                                          .humanFolded = in.humanFolded};
    // The callback runs only once the look is granted, and its amount is final even when it is 0.
    if (ega::stud::looksAtPlayersHand(look)) {
        const std::int16_t player = valuePlayersHand();
        d.betAmount =
            amountByPlayersHand(in.cardRound, v, in.bestShowing, in.toCall, in.pot, player);
        return d;
    }
    // Seat 0 is Zadi's advice, which never takes a call for its price alone.
    if (in.actingSeat != 0 && in.cardRound < 4 &&
        (in.toCall <= 5 || (in.toCall <= 20 && ante == 10))) {
        d.betAmount = static_cast<float>(in.toCall);
        return d;
    }
    // Set on the by-value copy, so the caller's inputs stay unchanged.
    in.littleBluff = true;
    return ega::stud::facingRoundDecision(in, draws);
}

}  // namespace text::stud
