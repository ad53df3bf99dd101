// What every text game module is built on: the felt, the card boxes and the remark areas, the
// two message rows and the module's paced wait, the hand's betting state, and one loop over the
// steps of a hand. A module supplies its deal, its turns, its showdown and its table texts
// through the hooks; what differs in the shared routines is a rule of ModuleRules.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ega/stud/betting_state.h"
#include "support/chance.h"
#include "text/main/text_program.h"
#include "text/stud/card.h"
#include "text/stud/evaluation.h"

namespace text::stud {

using main::TextReturnCode;
using main::TextSharedBlock;

// The words of a computer seat's fold that differ between the modules.
struct FoldRemarkTexts {
    // Draw 1 after two raises or more.
    std::string_view afterRaises = "Let me out of this mess!";
    // Draw 3 facing more than tooRichBigBets big bets.
    std::string_view tooRich = "Too rich for my blood!";
    int tooRichBigBets = 2;
    // Draw 5 when the round's opener holds more than a pair.
    std::string_view strongOpener = "I'm out of here!";
};

// What differs between the modules in the routines they share.
struct ModuleRules {
    // The code Esc in a demonstration hand goes back to the tutorial with.
    TextReturnCode observedCode;
    // Esc in a demonstration hand while seat 0 is out ends the game instead.
    bool escEndsGameWhenSeatOut;
    // The tone of F5 in a paced wait.
    double slowPaceHertz = 100;
    // A demonstration hand over with seat 0 out goes on to the next hand, not back to the class.
    bool nextHandWhenSeatOut = true;
    FoldRemarkTexts foldTexts{};
    // The refusal of an opening bet with no money starts so; the player's name and "!" follow.
    std::string_view noMoneyToBet = "You don't have any money to bet, ";
    // A split pot's list of names loses its last ", ".
    bool splitListTrimmed = false;
};

// What a computer seat says as it folds: words at its seat, or a message, or neither. r is the
// reseeded draw below 10; the values are those of the last bettor and the round's opener.
struct FoldRemark {
    std::string seatText;
    std::string message;
};
FoldRemark foldRemark(int r, int raiseCount, int foldedCount, int bettorShowing,
                      std::int32_t toCall, int bigBet, int openerShowing,
                      const std::string& bettorName, const FoldRemarkTexts& texts = {});

// Where a card box has its top-left cell.
struct CardPlace {
    std::int16_t row, column;
};

// The remark area of each seat: 16 cells from here.
constexpr CardPlace RemarkPlaces[main::SeatCount] = {{22, 37}, {18, 2}, {9, 5}, {9, 61}, {18, 63}};

// A longer announcement goes to the message line instead of the seat.
constexpr std::size_t SeatAnnouncementLength = 14;

// Where a seat's cards lie at the showdown; its hand name goes five rows lower.
constexpr CardPlace ShowdownPlaces[main::SeatCount] = {
    {17, 24}, {11, 2}, {2, 2}, {2, 50}, {11, 50}};

// A seat's card area, felt when it folds, and where its one folded back then lies.
struct FoldedPlace {
    std::int16_t top, bottom, left, right;
    CardPlace back;
};

// What the amount box offers: never more than the player's money, the least never above the
// most, and the start between them.
struct AmountLimits {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t start = 0;
};
AmountLimits amountLimits(double maximum, float money, std::int16_t ante, std::int32_t lastAmount);

// A computer opening bet, or Zadi's opening advice, as the table lets it be: no more than the
// pot, the seat's money and the table limit, never negative, and no more than the player's
// largest opening bet.
float capOpeningBet(float betAmount, float pot, float seatMoney, float tableLimit,
                    std::int16_t humanTopBet);

class TextModule : public main::TextProgram, protected Scoring, protected ega::stud::RoundHooks {
  protected:
    TextModule(platform::Machine& machine, TextSharedBlock& block, const ModuleRules& rules);

    // The steps of a hand; each hook names the step that follows it, and the loop runs them
    // until the module chains away.
    enum class Step { DealNextRound, OpeningTurn, FacingBetTurn, Showdown };
    [[noreturn]] void playSteps(Step step);

    // --- hooks: each module's own ---
    // Deals the card round `cardRound` and chooses who opens the betting (OpeningTurn), or
    // sees the hand is dealt out (Showdown).
    virtual Step dealNextRound() = 0;
    // The turn of `actingSeat` while nobody has bet, booked; names what follows. By default
    // the player's through the action menu, the computer's through its judgement.
    virtual Step openingTurn();
    // The turn of `actingSeat` facing a bet, booked through applyBet.
    virtual Step facingBetTurn() = 0;
    [[noreturn]] virtual void showdown() = 0;
    // Returns while two or more seats are in the hand; otherwise the remark of foldWinTaunt and
    // the end of the hand.
    void checkWinByFold() override;
    // The winner's remark when the others folded; r is the reseeded draw below 10.
    virtual std::string foldWinTaunt(int r) = 0;
    // With `roundOver` 1 the table's word when a betting round closes (it clears `roundOver`);
    // with 0 the opening action at the seat.
    void endBettingRound() override = 0;
    // The words at the seat for a fold or a call just booked; the fold remarks of
    // rules.foldTexts, and a longer last wait in the last betting round.
    virtual void announceFoldOrCall();
    virtual bool lastBettingRound() const = 0;
    // The player's prompt on the message line at his opening turn.
    virtual std::string openingPrompt() const = 0;
    // Every live seat checked: the table's remark and what follows.
    virtual Step checkedAround() = 0;
    // An opening bet of `actingSeat` about to be booked.
    virtual void noteOpeningBet() {}
    // The computer's words with a raise, r the reseeded draw below 15: empty leaves the message
    // as it was.
    virtual std::string raiseRemark(int r) = 0;
    // Felt over the seat's card area, and its one back when it folds.
    virtual void clearSeatCards(int seat) = 0;
    // Paints the showdown or the all-hands display, with the winner found and labelled.
    virtual void showdownDisplay() = 0;
    // The player's seat as the action menu shows it at his turn.
    virtual void showActionSeat() = 0;
    virtual void showTablePot() { showPot(); }
    // The computer's turns without their booking; run for seat 0 they are Zadi's advice, with
    // his reason in adviceReason.
    virtual void computerOpeningTurn() = 0;
    virtual void computerFacingBet() = 0;

    // --- the betting round, the same in every module ---
    // The player's turns through the action menu: betAmount, or the module left by Quit.
    void humanOpeningTurn();
    void humanFacingBet();
    // The prompt in messageText at the player's turn: left standing, or in a demonstration hand
    // shown for its wait and cleared.
    void showTurnPrompt();
    // Books the opening turn just decided, labels it, and names what follows.
    Step applyOpening();
    // The check-around's remark: draw 1 or 4 of five.
    void checkAroundRemark(const std::string& one, const std::string& four);
    // A computer bet after checks, draw 3 or 2 of eight: text + the opener's name + "!".
    void betAfterChecksRemark(const std::string& three, const std::string& two);
    // After the facing decision: the table limit, the marker, the pot and the raise count, then
    // the raise remark. Zadi's advice stops where the player's own caps begin.
    void finishFacingDecision();
    // " Bet " and the amount, or a check, at the seat; then 8 units.
    void labelOpeningAction();
    // The close of a round without a word, or an opening action labelled after the name of the
    // computer seat that opens the round.
    void endRoundNamingOpener();
    void printAtSeat(int seat, const std::string& text, std::int16_t column = 0);
    // The label and the amount's money text at column 6 of the seat's remark area.
    void printAmountAtSeat(int seat, const std::string& label, float amount);
    // The felt over the seat's remark area.
    void feltAtSeat(int seat);
    // Books a call, raise (raiseBy) or fold of `actingSeat`; then the next seat's turn, or the
    // next deal when the round has closed.
    Step applyBet();
    void announceRaise();
    void capBet();
    // The hub: true when the betting round has closed (and cardRound counts it).
    virtual bool nextSeat() {
        return ega::stud::nextSeat(actingSeat, lastBettor, roundOver, cardRound, block.seatFolded,
                                   *this);
    }
    // Felt over the seat's card area, its one back at the folded place, and the seat out of the
    // hand.
    void foldSeatCards(int seat, const FoldedPlace& place);
    void feltOverCards(const FoldedPlace& place);
    // `bet SEAT AMOUNT POT` for the booking just made; 0 for a check or a fold.
    void traceBooking();
    // The action menu on menuItems: menuChoice; in a demonstration hand with advice, Zadi's
    // choice and amount without asking.
    void actionMenu();
    // The amount of a bet or raise (amountVerb, at most amountMaximum) into betAmount, or
    // amountBoxKey 27 for Cancel.
    void selectAmountBox();

    // --- the end of the hand ---
    // The seat left when all the others folded, into foldWinner; false while two are in.
    bool findFoldWinner();
    // The display (unless the hand was won by folds), the award and the menu, then the display
    // again for as long as the menu or the demonstration asks for it.
    [[noreturn]] void playOut(bool showFirst);
    // One seat at the showdown: its hand name, and its cards face up in sortedUpCards order or
    // its one back when it folded.
    void showSeatHand(int seat);
    // The same with COUNT cards of CARDS face up, in their order.
    void showSeatHand(int seat, std::size_t count, std::span<const TextCard> cards);
    // The winner's hand name at the winner and every tied seat; the tie flags cleared after the
    // all-hands display.
    void labelWinner();
    // Pays the pot and ends the module's run, or returns when the hands are to be shown again.
    void finishHand();

    // --- start-up and the table ---
    // The mouse, the felt (kept in feltScreen before the pot is shown), the pot, and a hand
    // with nothing dealt or bet yet.
    void moduleStart();
    void paintFelt();
    // The player's name and, outside a demonstration hand, his money by his cards.
    void showSeatNameAndMoney();
    void drawCardBack(CardPlace place);
    void drawCardFace(CardPlace place, const TextCard& card);
    // The deal's click: a short tone, or a tick's silence with the sound off.
    void click();
    // Felt over every seat's remark area.
    void clearSeatRemarks();
    // TEXT at the seat's remark area in the menu colours swapped, for UNITS, then
    // felt over it; or on the message line when it is too long for the seat.
    void announceAtSeat(int seat, const std::string& text, std::int16_t units);
    // A betting round opened by `first`: nothing bet, nothing owed.
    void openBettingRound(std::int16_t first);

    // --- the message rows ---
    // messageText centred on row 24 until a key or a click (54 units in a demonstration hand);
    // both rows blank afterwards.
    void waitMessage();
    // messageText centred on row 25, then 18 units unless noWaitOnce or the text is empty.
    void messageLine();
    void messageLine(const std::string& text) {
        messageText = text;
        messageLine();
    }
    void pacedWait() override;
    void waitFor(std::int16_t units) {
        waitUnits = units;
        pacedWait();
    }
    // Ends the module run: returnCode, then the chain.
    [[noreturn]] void leaveModule(TextReturnCode code, const std::string& programFile);

    const ModuleRules rules;
    // Reseeded from the seconds of the time of day, as every draw of the text table is.
    support::MachineChance chance;

    std::int16_t noWaitOnce = 0;
    // The bare felt, before the pot is shown on it.
    support::ScreenBuffer feltScreen{};

    // --- the deal ---
    // 0: the hole card; 1-4 the up cards; 5 all betting done.
    std::int16_t cardRound = 0;
    std::int16_t nextCardIndex = 0;
    std::array<std::array<TextCard, 5>, main::SeatCount> seatCards{};
    SeatArray<std::int16_t> dealtThisRound{};
    std::int16_t previousShowing = 0;
    // The seat being dealt to, scored or decided for.
    std::int16_t seatIndex = 0;

    // --- the betting round ---
    std::int16_t actingSeat = 0;
    // The first bettor of this betting round.
    std::int16_t highSeat = 0;
    // Moves on with every check; a bet or raise fixes it; the round ends when the turn comes
    // back to it.
    std::int16_t lastBettor = 0;
    // The last seat that put money in: the stake the others must match.
    std::int16_t betSeat = 0;
    std::int16_t bestShowing = 0;
    std::int16_t raiseCount = 0;
    // A pot-limit round passes 16 bits.
    std::int32_t raiseBy = 0;
    std::int32_t toCall = 0;
    // 0: a check, or a fold when facing a bet.
    float betAmount = 0;
    SeatArray<std::int32_t> roundStake{};
    std::int16_t betMade = 0;
    // -1: nobody has raised in this hand.
    std::int16_t lastRaiser = -1;
    std::int16_t roundOver = 0;
    std::int16_t remarkDraw = 0;
    std::int16_t bestOther = 0;
    // The seat that laid back on card round 1; -1: none.
    std::int16_t layBackSeat = -1;
    // Some live seat's up cards showed a straight or a flush draw at the last facing turn.
    std::int16_t othersStraight = 0;
    std::int16_t othersFlush = 0;

    // --- the action menu and the amount box ---
    std::int16_t menuAtTurn = 0;
    // 0 no advice, 1 an opening turn, 2 facing a bet.
    std::int16_t adviceKind = 0;
    std::string adviceReason;
    std::string adviceAction;
    std::string amountVerb;
    double amountMaximum = 0;
    std::int32_t amountMinimum = 0;
    // The amount box starts here.
    std::int32_t lastAmount = 0;
    // 27: the box was cancelled.
    std::int16_t amountBoxKey = 0;
    support::ScreenBuffer adviceScreen{};
    support::ScreenBuffer amountScreen{};

    // --- the end of the hand ---
    std::int16_t replayDone = 0;
    // The seats sharing the pot, and whether any do.
    SeatArray<std::int16_t> tieFlags{};
    bool tied = false;

  private:
    // "Pause" at row 23 until a key or a click, over a copy of the screen.
    void pauseWait();
    // Zadi's advice on the action menu's turn: his choice, and the box with his reason.
    void showAdvice();
    void drawActionMenuItems(std::int16_t top);
    void showAmount();
};

}  // namespace text::stud
