// The computer players' judgement in five-card stud: what a seat bets when nobody has bet yet,
// what it puts in facing a bet, and why. Zadi's advice is the same judgement run for seat 0.
// The decisions print and say nothing; the betting round limits and books what they return.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ega/stud/evaluation.h"
#include "ega/stud/playing_style.h"
#include "support/chance.h"

namespace ega::stud {

// Everything a decision reads, as the betting round leaves it just before the call.
struct DecisionInputs {
    std::int16_t actingSeat = 0;
    // 1..4, the number of up cards; 4 is the last round.
    std::int16_t cardRound = 1;

    // The acting seat's whole hand so far, hole card included.
    std::int16_t ownValue = 0;
    std::int16_t ownStraightFlag = 0;
    std::int16_t ownFlushFlag = 0;
    // That evaluation's rankValues, one per card so far.
    std::array<std::int16_t, 6> ownRanks{};
    // Second and third highest of the five cards as arranged, last round only.
    std::int16_t ownSecond = 0;
    std::int16_t ownThird = 0;
    // What its up cards show.
    std::int16_t ownShowing = 0;
    std::int16_t showStraightFlag = 0;
    std::int16_t showFlushFlag = 0;

    // Opening: the first bettor's showing value. Facing: the best showing of all seats still
    // in, the acting seat's own included.
    std::int16_t bestShowing = 0;
    // Opening in the last round: the best showing of the other seats still in.
    std::int16_t bestOtherShowing = 0;
    // Some seat's up cards show a straight or flush draw (opening, last round: the others;
    // facing: all seats still in).
    std::int16_t tableStraightFlag = 0;
    std::int16_t tableFlushFlag = 0;

    // The seat whose bet or raise is faced.
    std::int16_t bettorShowing = 0;
    std::int16_t bettorSecond = 0;
    std::int16_t bettorThird = 0;
    std::string bettorName;

    std::int32_t toCall = 0;
    std::int16_t raiseCount = 0;
    std::int16_t openerSeat = 0;
    std::int16_t closingSeat = 0;
    std::int16_t lastRaiser = -1;
    std::int16_t laidBack = -1;
    // The previous action's amount at the table; 0 after a fold and in Zadi's advice.
    float betAmount = 0;
    // The last round's bluff into a better showing hand: the text table plays it; the EGA
    // table's money test never lets it through.
    bool littleBluff = false;

    PlayingStyle seatStyle = PlayingStyle::Tight;
    float seatMoney = 0;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    float pot = 0;
    std::int16_t foldedCount = 0;
    std::int16_t speechOn = 0;

    // For the look at the player's hidden card.
    std::int16_t peekSeat = 0;
    std::int16_t humanBluffed = 0;
    std::int16_t humanFolded = 0;
    SeatCards humanCards{};
};

struct Decision {
    // 0 is a check when opening and a fold when facing a bet.
    float betAmount = 0;
    // Empty optional: the decision names no reason and the previous one stands.
    std::optional<std::string> reason;
    std::int16_t laidBack = -1;
    // 1 when this decision looked at the player's whole hand; seat 0's seatValue and seatLabel
    // are then humanValue and humanLabel until its up cards are scored again.
    std::int16_t peekFlag = 0;
    std::int16_t humanValue = 0;
    std::string humanLabel;
};

// The draws every betting decision of the computer makes first, after a reseed: a coin, and a
// bluff draw whose range narrows the looser the seat plays, so it meets the bluff values more
// often.
struct JudgementDraws {
    int coin = 0;
    int bluffDraw = 0;
};
JudgementDraws drawJudgement(PlayingStyle style, support::Chance& chance);

// A decision in the making: its draws, made first, and the result so far.
struct Judgement {
    JudgementDraws d;
    Decision out;

    Judgement(PlayingStyle style, support::Chance& chance) : d(drawJudgement(style, chance)) {}
    explicit Judgement(const JudgementDraws& draws) : d(draws) {}
    Decision decide(float amount, std::string reason) {
        out.betAmount = amount;
        out.reason = std::move(reason);
        return out;
    }
    Decision decideSilently(float amount) {
        out.betAmount = amount;
        return out;
    }
    bool coin() const { return d.coin == 1; }
    bool bluff(int value) const { return d.bluffDraw == value; }
};

// The look a computer seat takes at the player's whole hand in the stud games: only against a
// big bet the player made, only while the seat's own hand is weak, and the amount then goes by
// the player's hand, with no reason named.
struct PlayersHandLook {
    std::int16_t actingSeat = 0;
    std::int16_t cardRound = 0;
    // The game's last card round; the round before it has a rule of its own.
    std::int16_t lastRound = 0;
    std::int16_t ownValue = 0;
    std::int16_t bestShowing = 0;
    std::int32_t toCall = 0;
    float pot = 0;
    std::int16_t openerSeat = 0, lastRaiser = -1;
    std::int16_t peekSeat = 0, humanBluffed = 0, humanFolded = 0;
};
bool looksAtPlayersHand(const PlayersHandLook& look);
// What the seat puts in once it has valued the player's whole hand at humanValue.
float amountByPlayersHand(const PlayersHandLook& look, std::int16_t humanValue);

// Nobody has bet in the round yet.
Decision openingDecision(const DecisionInputs& inputs, support::Chance& chance);
Decision openingDecision(const DecisionInputs& inputs, const JudgementDraws& draws);
// The seat faces a bet or raise of toCall.
Decision facingBetDecision(const DecisionInputs& inputs, support::Chance& chance);
// The card round's own rules facing a bet, after the ones every round tries first (low funds,
// the look at the player's hand, the small call), which the text table has in its own way.
Decision facingRoundDecision(const DecisionInputs& inputs, const JudgementDraws& draws);

// The speaker of the advice lines.
inline constexpr std::string_view zadiSpeaker = "Zadi";

// The three lines Zadi says: the hand's name, the reason, the advice. turnKind is 1 for an
// opening turn, 2 facing a bet; betAmount is the amount after the betting round's limits.
std::array<std::string, 3> zadiAdviceLines(int turnKind, std::string_view seatLabel,
                                           const std::optional<std::string>& reason,
                                           float betAmount, std::int32_t toCall,
                                           std::int16_t speechOn,
                                           const std::function<std::string(float)>& moneyText,
                                           bool niner = true);

}  // namespace ega::stud
