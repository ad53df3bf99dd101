// VOSKEGA, the five-card stud module: one hand from the deal to the chain back. It is also the
// home of the table, betting, chip and remark routines that the other game modules share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ega/main/ega_program.h"
#include "ega/stud/chance.h"
#include "ega/stud/commentary.h"
#include "ega/stud/decisions.h"
#include "ega/stud/evaluation.h"

namespace ega::stud {

// Text places (row, column) of the seats' remarks, announcements and label lines.
constexpr int remarkPlaces[5][2] = {{24, 30}, {15, 2}, {8, 40}, {15, 63}, {25, 63}};

// The generator of the machine behind the rules' draws.
class MachineChance : public Chance {
  public:
    explicit MachineChance(platform::Machine& machine) : machine_(machine) {}
    void reseed() override;
    int random(int n) override;

  private:
    platform::Machine& machine_;
};

// Where the first bettor and the showdown's winner are found: the highest value, ties broken
// card by card over the arranged cards, from place `firstPlace` up to `lastPlace`.
struct TieSearch {
    std::array<std::int16_t, 5> tieValue{};
    std::array<std::int16_t, 5> tieFlag{};
    std::int16_t tieDepth = 0;
    std::int16_t tieSeen = 0;
    std::int16_t tieOpen = 0;
    int best = 0;  // the lowest-numbered seat holding the highest value
};
// `values` are 0 for seats not in; `arranged` the seats' arranged cards (room for seats 0..5).
TieSearch searchHighest(const std::array<std::int16_t, 5>& values,
                        const std::array<SeatCards, 6>& arranged, int firstPlace, int lastPlace);

class Voskega : public ega::main::EgaProgram {
  public:
    Voskega(platform::Machine& machine, ega::main::EgaSharedBlock& block);
    void run() override;

  protected:
    // The steps of a hand; each routine names the step that follows it.
    enum class Step {
        DealNextRound,
        OpeningTurn,
        ApplyOpeningBet,
        FacingBetTurn,
        ApplyBet,
        Showdown
    };

    // --- start-up and deal ---
    void startHand();
    Step dealNextRound();
    Step chooseFirstBettor();

    // --- scoring: results into the hand state of `evalSeat` ---
    void keepScoring(const Scoring& s);
    void scoreShowing(int round);
    void scoreHand();
    void scoreCurrentHand();
    HandState handState() const;

    // --- table helpers ---
    void showSeatCards();
    void sayLine() override;
    void dealerSpeaks() override;
    void warningMessage();
    void loadPicture() override;
    void pacedWait() override;
    [[noreturn]] void escapeFromWait() override;
    void clearSeatRemarks();
    void moneyText() override;
    void moneyDisplay();
    void flushKeyboard();
    // Text cut at column 80.
    void printAt(int row, int column, std::string_view text);
    // Erases a text printed at a place with `blanks` blanks, or with as many as it had.
    void eraseAt(int row, int column, std::size_t blanks, std::size_t printed);
    [[noreturn]] void leaveHand(std::int16_t returnCode, const std::string& programFile);

    // --- dealer's commentary ---
    void commentOnCard(int seat);
    void cheapCardRemark(int seat);
    void sayDealerLine(int seat, const DealerLine& line);

    // --- betting ---
    Step openingTurn();
    void computerOpeningTurn();
    Step applyOpeningBet();
    Step facingBetTurn();
    void computerFacingBet();
    Step applyBet();
    // True when the round ended and the deal goes on.
    bool nextSeat();
    void endBettingRound();
    void capBet();
    void showFold();
    void drawBetBar();
    void drawOkBox();
    void clearBetBar();
    std::int16_t nextLiveSeat(int seat) const;
    // The decisions' inputs from the betting state, and their effects back into it.
    DecisionInputs decisionInputs() const;
    void applyDecision(const Decision& decision);
    // The computer's judgement for the acting seat; a test may supply its own.
    virtual Decision decideOpening();
    virtual Decision decideFacing();
    // The acting seat's up cards and whole hand so far, for its own decision.
    void scoreOwnHand();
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

    // --- the player's turn ---
    void humanBetInput();
    // True when the turn ends.
    bool chipBetEntry(int kind);
    // True when the seat folded.
    bool dragToFold();
    void showPotSign(bool fromBar);
    void zadiAdvice();

    // --- showdown and end of hand ---
    [[noreturn]] void showdown();
    [[noreturn]] void awardPot();
    void checkWinByFold();
    [[noreturn]] void endOfHandBar();

    MachineChance chance;

    // --- hand state ---
    std::array<SeatCards, 6> seatCards{};
    std::array<SeatCards, 6> arrangedCards{};
    std::array<std::int16_t, 6> seatValue{};
    std::array<std::string, 6> seatLabel{};
    Scoring lastScoring;
    std::int16_t evalSeat = 0;
    std::int16_t cardRound = 0;
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
    std::int16_t winnerByFold = -1;

    // --- deal ---
    std::int16_t nextCard = 0;
    std::array<std::int16_t, 5> dealtThisRound{};
    std::int16_t previousShowing = 0;
    std::vector<std::uint8_t> holeCardFace;
    TieSearch ties;

    // --- commentary ---
    std::string dealtRank;
    std::string lastRankDealt;
    std::int16_t cheapFlag = 0;
    std::int16_t pairRemarkDone = 0;

    // --- betting; amounts a long pot-limit game can push past 16 bits are wider ---
    std::int16_t actingSeat = 0;
    std::int16_t openerSeat = 0;
    std::int16_t closingSeat = 0;
    std::array<std::int32_t, 5> putIn{};
    std::int16_t highSeat = 0;
    std::int32_t toCall = 0;
    float betAmount = 0;
    std::int32_t raiseAmount = 0;
    std::int16_t raiseCount = 0;
    std::int16_t roundOpened = 0;
    std::int16_t lastRaiser = -1;
    std::int16_t roundOver = 0;
    std::int16_t bestShowing = 0;
    std::int16_t turnKind = 0;
    std::int16_t openingMode = 0;
    float shownPot = 0;
    float potAtTurnStart = 0;
    std::int16_t labelRow = 0;
    std::int16_t labelColumn = 0;
    std::int32_t bigChips = 0;
    std::int32_t middleChips = 0;
    std::int32_t anteChips = 0;

    // --- inputs of the computer decisions ---
    std::int16_t ownValue = 0;
    std::int16_t ownShowing = 0;
    std::int16_t showStraightFlag = 0;
    std::int16_t showFlushFlag = 0;
    std::int16_t ownStraightFlag = 0;
    std::int16_t ownFlushFlag = 0;
    std::int16_t bestOtherShowing = 0;
    std::int16_t tableStraightFlag = 0;
    std::int16_t tableFlushFlag = 0;
    std::int16_t bettorShowing = 0;
    std::int16_t bettorSecond = 0;
    std::int16_t bettorThird = 0;
    std::int16_t ownSecond = 0;
    std::int16_t ownThird = 0;
    std::int16_t laidBack = -1;
    std::array<std::int16_t, 6> ownRanks{};
    // The reason of the last decision, which only Zadi's advice shows.
    std::string decisionReason;

    // --- the player's turn ---
    std::int16_t chipsGone = 0;
    std::int16_t promptDone = 0;
    std::int32_t promptTime = 0;
    std::int16_t leftHeld = 0;
    std::int16_t rightHeld = 0;

    // --- showdown ---
    std::int16_t showAllReplay = 0;
    bool replayShown = false;

    // --- showdown.cpp ---
    // sayLine in the dealer's voice, without the portrait.
    void sayAsDealer(std::string line);
    // A computer seat says the line with its portrait; nothing for an empty line or seat 0.
    void remarkFromSeat(int seat, std::string line);

    // --- player_turn.cpp ---
    enum class HeldAction { None, Restart, TurnOver };
    // What a held left button does where the pointer is.
    HeldAction actOnHeldButton();
    // True when the key ends the turn.
    bool actOnTurnKey();
    void promptIfIdle();
    void waitForLeftRelease();
};

}  // namespace ega::stud
