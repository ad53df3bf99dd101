// The table talk of a game module's betting round as data: which draw says which line, on what
// condition, in whose voice. Each module fills its own ModuleTalk; the betting round reads it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ega::stud {

// What must hold, besides its draw, for a line to be said.
enum class TalkWhen {
    Always,
    OpenerIsPlayer,
    OpenerIsNotPlayer,
    ClosingIsPlayer,
    ClosingIsNotPlayer,
    // The bet or raise faced comes from a seat that shows less than a pair.
    BettorShowsNoPair,
    RaisedAndBettorShowsNoPair,
    CallOverTwoBigBets,
    OpenerShowsNoPair,
    OpenerShowsPair,
    // Nobody shows a pair; both need the second card round past.
    NoPairShowingPastSecondRound,
    PastSecondRound,
    LastRaiserIsAnother,
    SpeakerIsOpener,
    SpeakerIsNotOpener,
    BetOver500,
};

// What follows a line's words before its tail.
enum class TalkName { None, Opener, Closing, BetMoney };

struct TalkLine {
    int draw;
    TalkWhen when;
    std::string_view words;
    TalkName name = TalkName::None;
    std::string_view tail = {};
    // Waited just before the line is said.
    std::int16_t waitBefore = 0;
};

// What a spot's draw is reseeded from first, if anything.
enum class TalkReseed { None, TickTimer, ClockSeconds };

enum class TalkVoice {
    // With the speaker's portrait: a seat's, or the dealer's.
    Portrait,
    // On the speech line in `colour`, then a wait of `waitUnits`.
    SpeechLine,
};

// One place in the round where a line may be said: a draw of 0 .. range - 1 picks it. A spot
// with no range draws nothing and says nothing.
struct TalkSpot {
    TalkReseed reseed = TalkReseed::None;
    int range = 0;
    TalkVoice voice = TalkVoice::Portrait;
    std::int16_t colour = 0;
    std::int16_t waitUnits = 0;
    // For one draw, the last line whose condition holds is said.
    std::span<const TalkLine> lines = {};
};

// What the conditions and the names of the lines read of the table.
struct TalkFacts {
    int speaker = 0;
    int openerSeat = 0;
    int closingSeat = 0;
    int lastRaiser = -1;
    int raiseCount = 0;
    int cardRound = 0;
    float toCall = 0;
    float bigBet = 0;
    float betAmount = 0;
    int bettorValue = 0;
    int openerValue = 0;
    int bestShowing = 0;
    std::string openerName;
    std::string closingName;
    std::string betMoney;
};

struct TalkSaid {
    std::string text;
    std::int16_t waitBefore = 0;
};

// The line a draw brings at this spot; an empty text when none.
TalkSaid talkLine(const TalkSpot& spot, int draw, const TalkFacts& facts);

// A remark after an opening check or bet: a first draw lets some seats speak, a second draw of
// `check` or `bet` picks the line. When the first draw does not let the seat speak, it waits.
struct CheckOrBetRemarks {
    TalkReseed reseed = TalkReseed::None;
    int range = 0;
    int speakingDraw = 0;
    std::array<bool, 5> speakingSeats{};
    // False: after a bet the seat always waits instead.
    bool afterBets = false;
    TalkSpot check;
    TalkSpot bet;
};

// Who says the opener's name with " Bets" before its first action in a round.
enum class OpenerAnnouncement {
    None,
    // Printed; the dealer says it too when the seat is announced like a computer; then a wait.
    SaidThenWait,
    // Printed; the dealer says it with speech on, otherwise a wait.
    SaidOrWait,
};

// The lines of a module's betting round. Left empty, the round says nothing of its own.
struct ModuleTalk {
    // A seat bets into a round that seats before it checked.
    TalkSpot betIntoChecks;
    // Every seat has checked: the dealer's line.
    TalkSpot allChecked;
    // A computer seat faces more than five big bets, before it decides.
    TalkSpot beforeFacing;
    // A computer seat has raised.
    TalkSpot afterRaise;
    CheckOrBetRemarks checkOrBet;
    // A computer seat folds.
    TalkSpot fold;
    // Shown instead of " Call" on one draw in three; empty: " Call" always, with no draw.
    std::string_view seeWord;
    // The dealer's words at the player's opening turn, before ", " and the name; empty: "Your "
    // and the player's showing hand, " Bet" or " Bets".
    std::string_view playerTurnWords;
    // Ends the printed "... to you, NAME" when the player faces a bet.
    std::string_view facingPromptTail;
    OpenerAnnouncement openerAnnouncement = OpenerAnnouncement::None;
    // The colour of the dealer's words at the player's opening turn; 0 keeps the current one.
    std::int16_t playerTurnColour = 0;
    // What comes before the money of an opening bet on the label, and in the seat's voice.
    std::string_view betWord = " Bet ";
    std::string_view spokenBetWord = " Bet ";
    // A call is said once its amount is shown, not before its chips fly.
    bool callSaidAfterAmount = false;
};

}  // namespace ega::stud
