// What every EGA game module is built on: its own forms of the screen, speech, wait and money
// routines, the betting round with its announcements and chips, and the player's betting turn.
// A module supplies its deal, its scoring and judgement and its showdown through the hooks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ega/main/ega_program.h"
#include "ega/stud/betting_state.h"
#include "ega/stud/chip_rack.h"
#include "ega/stud/commentary.h"
#include "ega/stud/decisions.h"
#include "ega/stud/module_talk.h"
#include "ega/stud/showdown_rules.h"
#include "support/chance.h"

namespace ega::stud {

// Text places (row, column) of the seats' remarks, announcements and label lines.
constexpr int remarkPlaces[5][2] = {{24, 30}, {15, 2}, {8, 40}, {15, 63}, {25, 63}};

// The places of a module's table that its betting round and the player's turn use.
struct ModuleLayout {
    // Cleared when a seat folds, from the corner as far right and down as its size; then a back
    // at the spot.
    int foldAreas[5][2];
    int foldAreaSizes[5][2];
    int foldBacks[5][2];
    // The player's hidden card: shown while the button is held on it, and where Zadi's advice
    // shows it. A box that holds no point: the module has no hidden card.
    HitBox holeCardPlace;
    int holeCardX, holeCardY;
    // A press here starts the drag of the player's cards to fold; the area is taken along.
    HitBox foldDragStart;
    Area playerCards;
};

using ega::main::CardReadReport;

// What differs in the module's own routines.
struct ModuleRules {
    // The code a demonstration hand goes back to the tutorial with.
    ega::main::EgaReturnCode observedCode;
    // From this hand value a computer's opening bet may pass the player's largest bet.
    std::int16_t strongOpening;
    CardReadReport cardReadReport;
    // The card round after whose betting a fold or a call pauses long.
    std::int16_t longPauseRound;
    // The fewest ticks a paced wait lasts once scaled; 0 lets a short wait vanish.
    std::int16_t pacedWaitMinimum;
    // Whether "C" beeps when the advice is refused (outside practice, or with chips put in).
    bool refusedAdviceBeeps;
    // Whether the printed "You still owe" comes with a tone.
    bool shortfallTone;
    // Whether a call, raise or fold first clears the speech line.
    bool bookingClearsSpeechLine = true;
    // The colour the winner by fold is named in on the speech line with speech off too; 0: only
    // said aloud.
    std::int16_t foldWinnerColour = 0;
    // The waits after Zadi's three lines of advice: the hand, the reason, the advice.
    std::array<std::int16_t, 3> zadiWaits = {27, 36, 18};
    // Whether a spoken 9 is "Niner".
    bool saysNiner = true;
    // Whether the marker, clicked with more than the call already put in, ends the turn with
    // that amount rather than calling.
    bool markerKeepsARaise = false;
    // A fold throws a small back onto the pile beside the dealer, with a click; the player's own
    // cards are off the table by then, so only a computer seat's fold is thrown.
    bool foldsToPile = false;
    // What the draw of the remark on a win by folding is reseeded from.
    TalkReseed foldWinReseed = TalkReseed::TickTimer;
    // The winner by fold is named on the speech line with speech off too, in the colour of the
    // moment.
    bool foldWinnerAlwaysSaid = false;
    // The deck goes back on the table once the pot is paid.
    bool deckPileAfterAward = true;
};

class EgaModule : public ega::main::EgaProgram, protected BettingState, protected RoundHooks {
  protected:
    EgaModule(platform::Machine& machine, ega::main::EgaSharedBlock& block,
              const ModuleLayout& layout, const ModuleRules& rules, const ModuleTalk& talk);

    // The steps of a hand; each routine names the step that follows it. The betting round's
    // steps are the base's; the deal and the showdown are the module's.
    enum class Step {
        DealNextRound,
        OpeningTurn,
        ApplyOpeningBet,
        FacingBetTurn,
        ApplyBet,
        Showdown
    };
    // Runs one of the betting round's steps and names the next; DealNextRound and Showdown are
    // the module's to run.
    Step bettingStep(Step step);
    // Plays the hand on from `step`: the betting round's steps here, a round's end and the
    // showdown by the module's hooks, until the module chains away.
    [[noreturn]] void playSteps(Step step);
    // Where the end of a betting round leads: the next card round, the draw, or the showdown.
    virtual Step dealNextRound() = 0;

    // --- hooks: what each module does its own way ---
    // The acting seat's own hand and what the table shows, for its judgement (and Zadi's).
    virtual void scoreForOpening() = 0;
    virtual void scoreForFacing() = 0;
    // The computer's judgement for the acting seat.
    virtual Decision decideOpening() = 0;
    virtual Decision decideFacing() = 0;
    // The dealer's line once a round is over and the cards are coming.
    virtual void sayRoundOverLine() = 0;
    // Says a round-over line: with the portrait on the draw 0, else on the speech line and a
    // wait; nothing for an empty line.
    void sayDealerRoundLine(std::string line, int r);
    // Ends the hand when every seat but one has folded.
    void checkWinByFold() override;
    // The remark on a win by folding, for the draw r made for it.
    virtual SeatRemark foldWinRemarkFor(int r) = 0;
    // What the stud games' win-by-fold remarks read of the table.
    FoldWinFacts foldWinFacts() const;
    // The cards shown and the hands named, the winner found; it ends in awardPot. Also the
    // practice replay of every hand.
    [[noreturn]] virtual void showdown() = 0;
    // The player's cards as the module shows them during the player's own turns, and taken up
    // again afterwards; a module that leaves them on the table does nothing.
    virtual void showPlayerCardsForTurn() {}
    virtual void hidePlayerCardsAfterTurn() {}
    // A first bet has opened the round: the acting seat made it.
    virtual void roundOpenedBy() {}

    // Speech, the mouse's counts, the card file and the deck's back: every hand starts so.
    void startModule();
    // The start-up, then a hand with nothing dealt, bet or said yet.
    void startHand();
    // Where every pass of the deal begins.
    int seatAfterDealer() const { return block.dealerSeat >= 4 ? 0 : block.dealerSeat + 1; }

    // --- table helpers ---
    void sayLine() override;
    void dealerSpeaks() override;
    void warningMessage(bool withTone = true);
    void loadPicture() override;
    void pacedWait() override;
    [[noreturn]] void escapeFromWait() override;
    void clearSeatRemarks();
    void moneyText() override;
    void moneyDisplay();
    void flushKeyboard();
    // Text cut at column 80.
    void printAt(int row, int column, std::string_view text) override;
    // Erases a text printed at a place with `blanks` blanks, or with as many as it had.
    void eraseAt(int row, int column, std::size_t blanks, std::size_t printed);
    [[noreturn]] void leaveHand(std::int16_t returnCode, const std::string& programFile);
    // The click of a card landing; a tick's wait with the sound off.
    void dealClick();
    // sayLine in the dealer's voice, without the portrait.
    void sayAsDealer(std::string line);
    // A computer seat says the line with its portrait; nothing for an empty line or seat 0.
    void remarkFromSeat(int seat, std::string line);
    // The dealer's comment on an up card, in the line's voice.
    void sayDealerLine(int seat, const DealerLine& line);
    // Keeps what the comment on an up card found, then says it and any remark on a new pair.
    void sayCardComment(int seat, const CardComment& comment);
    // After the comment, when the card had the rank of the up card dealt just before it.
    void cheapCardRemark(int seat);

    // --- betting ---
    Step openingTurn();
    void computerOpeningTurn();
    Step applyOpeningBet();
    Step facingBetTurn();
    void computerFacingBet();
    Step applyBet();
    // True when the round ended and the deal goes on.
    bool nextSeat();
    void endBettingRound() override;
    void capBet();
    void showFold();
    void drawBetBar();
    void drawOkBox();
    void clearBetBar();
    std::int16_t nextLiveSeat(int seat) const;
    void applyDecision(const Decision& decision);
    // A computer seat's (or Zadi's) money goes into the pot here; the player's went chip by chip.
    void payFromSeat();
    // Every action booked, a check or a fold as 0, in the run's trace.
    virtual void traceBooking();

    // --- announcements and chips ---
    // Seat 1-4, or Zadi playing seat 0: announced aloud, with the chips thrown.
    bool announcedLikeComputer() const;
    void throwChips(float amount);
    void throwOneChip(int kind);
    void announceCheckOrBet();
    void announceFoldOrCall();
    void showCallAmount();
    void announceRaise();
    void showRaiseAmount();
    void pauseAndSay();
    // The opener's name with " Bets", where the module's talk has it.
    void announceOpener();

    // --- end of hand ---
    // The pot paid or split, then the end-of-hand bar; it chains out of the module.
    [[noreturn]] void awardPot();
    [[noreturn]] void endOfHandBar();

    // --- table talk ---
    // Reseeds as said, then draws 0 .. range - 1; -1 without a range, and nothing drawn.
    int talkDraw(TalkReseed reseed, int range);
    TalkFacts talkFacts() const;
    // The acting seat, or the dealer, says the line in the spot's voice; nothing when empty.
    void seatSays(const TalkSpot& spot, const TalkSaid& said);
    void dealerSays(const TalkSpot& spot, const TalkSaid& said);

    // --- the player's turn ---
    void humanBetInput();
    // True when the turn ends.
    bool chipBetEntry(int kind);
    // The player's bet so far on the label line, and the chips the money no longer pays for
    // taken off the rack; true when the turn ends on the marker.
    bool showBetAmount();
    // True when the seat folded.
    bool dragToFold();
    void showPotSign(bool fromBar);
    // While the button is held on the hidden-card place.
    virtual void showHiddenCards();
    void zadiAdvice();
    // The player's hidden cards face up while Zadi advises, and covered again after.
    virtual void showHiddenCardsForAdvice();
    virtual void coverHiddenCardsAfterAdvice();
    bool hasHoleCard() const;

    const ModuleLayout& layout;
    const ModuleRules& rules;
    const ModuleTalk& talk;
    support::MachineChance chance;
    // The same generator, reseeded from the time of day where a module's talk says so.
    support::MachineChance clockChance;

    // --- hand state, by seat ---
    std::array<std::int16_t, 6> seatValue{};
    std::array<std::string, 6> seatLabel{};
    std::int16_t evalSeat = 0;
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
    std::int16_t winnerByFold = -1;
    std::vector<std::uint8_t> holeCardFace;
    // The showdown's winner and the seats that share the pot.
    TieSearch ties;
    std::int16_t showAllReplay = 0;
    bool replayShown = false;

    // --- the dealer's commentary on the up cards ---
    // The rank as the comments write it, of the card just dealt and of the one before it in
    // this card round.
    std::string dealtRank;
    std::string lastRankDealt;
    std::int16_t cheapFlag = 0;
    // The first new pair of the hand has had its chance of a remark.
    std::int16_t pairRemarkDone = 0;

    // --- betting, besides the BettingState ---
    std::int16_t bestShowing = 0;
    std::int16_t turnKind = 0;
    std::int16_t openingMode = 0;
    float shownPot = 0;
    float potAtTurnStart = 0;
    std::int16_t labelRow = 0;
    std::int16_t labelColumn = 0;
    // The next fold only clears the seat's cards off the table: the seat has not folded.
    std::int16_t clearOnly = 0;
    std::int32_t bigChips = 0;
    std::int32_t middleChips = 0;
    std::int32_t anteChips = 0;

    // --- the computer's judgement ---
    std::int16_t ownValue = 0;
    std::int16_t laidBack = -1;
    // The reason of the last decision, which only Zadi's advice shows.
    std::string decisionReason;

    // --- the player's turn ---
    std::int16_t chipsGone = 0;
    std::int16_t promptDone = 0;
    std::int32_t promptTime = 0;
    std::int16_t leftHeld = 0;
    std::int16_t rightHeld = 0;

  private:
    enum class HeldAction { None, Restart, TurnOver };
    // What a held left button does where the pointer is.
    HeldAction actOnHeldButton();
    // True when the key ends the turn.
    bool actOnTurnKey();
    void promptIfIdle();
    void waitForLeftRelease();
};

}  // namespace ega::stud
