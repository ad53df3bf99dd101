// The seven-card stud module's start, its deal card round by card round, who bets first, and
// its side of the betting round and of the end of the hand.
#include "ega/seven/marloega.h"

#include "ega/seven/commentary.h"
#include "ega/seven/decisions.h"
#include "ega/seven/opener.h"
#include "ega/seven/showdown_rules.h"
#include "ega/stud/rank_words.h"
#include "ega/stud/stud_talk.h"
#include "support/system.h"

namespace ega::seven {

using stud::Decision;
using stud::ModuleLayout;
using stud::ModuleRules;
using stud::ModuleTalk;
using stud::TalkLine;
using stud::TalkName;
using stud::TalkReseed;
using stud::TalkVoice;
using enum stud::TalkWhen;

namespace {

// Top-left corners of the cards as dealt, by seat and card round: two down, four up, one down.
constexpr int dealtPlaces[5][7][2] = {
    {{160, 235}, {180, 235}, {265, 240}, {280, 235}, {300, 240}, {320, 245}, {200, 235}},
    {{15, 115}, {35, 123}, {55, 115}, {75, 110}, {96, 115}, {125, 110}, {155, 115}},
    {{360, 23}, {340, 25}, {320, 22}, {300, 27}, {278, 23}, {258, 27}, {228, 22}},
    {{580, 115}, {560, 120}, {535, 122}, {515, 124}, {495, 121}, {475, 124}, {455, 121}},
    {{570, 235}, {560, 230}, {540, 225}, {520, 225}, {500, 227}, {480, 225}, {460, 227}},
};
// The player's down cards lie together.
constexpr int downPlaces[3][2] = {{160, 235}, {180, 235}, {200, 235}};

// Rounds count from 0, so these are the first, second and seventh cards. Rounds 2 to 5 are dealt
// face up.
bool downRound(int round) {
    return round == 0 || round == 1 || round == 6;
}

constexpr ModuleLayout sevenLayout{
    {{160, 230}, {15, 110}, {215, 20}, {450, 110}, {430, 220}},
    {{215, 80}, {200, 80}, {200, 80}, {200, 80}, {200, 80}},
    {{160, 245}, {15, 115}, {360, 23}, {580, 115}, {570, 235}},
    {160, 235, 256, 298},
    160,
    235,
    {265, 240, 400, 303},
    {160, 230, 400, 318},
};

constexpr ModuleRules sevenRules{
    .observedCode = ega::main::EgaReturnCode::SevenStudObserved,
    .strongOpening = 200,
    .cardReadReport = stud::CardReadReport::CodeAndRecordThenKey,
    .longPauseRound = 6,
    .pacedWaitMinimum = 0,
    .refusedAdviceBeeps = true,
    .shortfallTone = true,
    .bookingClearsSpeechLine = true,
    .foldWinnerColour = 14,
    .markerKeepsARaise = true,
};

constexpr stud::ShowdownPlaces sevenShowdown{
    {{160, 245}, {15, 115}, {240, 25}, {420, 115}, {420, 245}}, 7, 6};

constexpr TalkLine sevenAllChecked[] = {
    {1, Always, "Free ride"},
    {4, Always, "No guts?"},
};
constexpr TalkLine sevenBeforeFacing[] = {
    {1, Always, "Give me a break"},
    {2, BettorShowsNoPair, "What are you so proud of?"},
};
constexpr TalkLine sevenAfterRaise[] = {
    {0, Always, "I got you beat ", TalkName::Closing},
    {2, NoPairShowingPastSecondRound, "Let's build a good pot"},
};
constexpr TalkLine sevenFolds[] = {
    {0, Always, "Beats me", TalkName::None, {}, 18},
    {1, Always, "I give up"},
    {2, Always, "I fold"},
    {3, RaisedAndBettorShowsNoPair, "What are you so proud of ", TalkName::Closing, "?"},
    {3, CallOverTwoBigBets, "Too rich for my blood"},
    {5, OpenerShowsNoPair, " I'm gone", TalkName::None, {}, 18},
    {6, Always, "Can't see it"},
};

constexpr ModuleTalk sevenTalk{
    .betIntoChecks = {TalkReseed::TickTimer, 8, TalkVoice::Portrait, 0, 0, stud::studBetIntoChecks},
    .allChecked = {TalkReseed::TickTimer, 5, TalkVoice::SpeechLine, 11, 18, sevenAllChecked},
    .beforeFacing = {TalkReseed::TickTimer, 15, TalkVoice::Portrait, 0, 0, sevenBeforeFacing},
    .afterRaise = {TalkReseed::TickTimer, 15, TalkVoice::Portrait, 0, 0, sevenAfterRaise},
    .checkOrBet = {TalkReseed::None,
                   5,
                   1,
                   {false, true, false, true, true},
                   false,
                   {TalkReseed::None, 2, TalkVoice::Portrait, 0, 0, stud::studAfterCheck},
                   {}},
    .fold = {TalkReseed::TickTimer, 10, TalkVoice::Portrait, 0, 0, sevenFolds},
    .seeWord = " See ",
    .playerTurnWords = {},
    .facingPromptTail = {},
    .openerAnnouncement = stud::OpenerAnnouncement::None,
};

}  // namespace

Marloega::Marloega(platform::Machine& m, ega::main::EgaSharedBlock& b)
    : CardTableModule(m, b, sevenLayout, sevenRules, sevenTalk, sevenShowdown) {}

Marloega::Marloega(platform::Machine& m, ega::main::EgaSharedBlock& b,
                   const stud::ModuleLayout& layout, const stud::ModuleRules& rules,
                   const stud::ModuleTalk& talk, const stud::ShowdownPlaces& places)
    : CardTableModule(m, b, layout, rules, talk, places) {}

// Each step returns the step that follows it. The deal hands on to the showdown, to itself for the
// second and third cards, or to the opening turn of a betting round.
void Marloega::run() {
    startHand();
    playSteps(Step::DealNextRound);
}

// --- scoring ---

HandState Marloega::handState() const {
    // Reads the fold flag of evalSeat, so evalSeat must be set before this is called.
    HandState state;
    state.seatFolded = block.seatFolded[static_cast<std::size_t>(evalSeat)];
    state.winnerByFold = winnerByFold;
    state.cardRound = cardRound;
    return state;
}

// Value, label and arranged cards are kept per seat, in the slot of evalSeat. The straight and
// flush flags are single fields that the next scoring of another seat overwrites, so a caller that
// needs them later has to copy them.
void Marloega::keepScoring(const Scoring& s) {
    auto seat = static_cast<std::size_t>(evalSeat);
    seatValue[seat] = s.seatValue;
    seatLabel[seat] = std::string(s.seatLabel);
    arrangedCards[seat] = s.arrangedCards;
    straightFlag = s.straightFlag;
    flushFlag = s.flushFlag;
}

// Scores the seat's whole row, down cards included, where evaluateShowing is used for what the
// table can see.
void Marloega::scoreCurrentHand() {
    keepScoring(evaluateCurrentHand(seatCards[static_cast<std::size_t>(evalSeat)], handState()));
}

// --- the deal ---

Marloega::Step Marloega::dealNextRound() {
    lineText.clear();
    sayLine();
    // Rounds 0 to 6 make the seven cards, so a count of 7 means the last betting round is over.
    // Clearing showAllReplay here is what lets scoreAtShowdown offer the player the choice of
    // five.
    if (cardRound > 6) {
        showAllReplay = 0;
        shownPot = block.pot;
        return Step::Showdown;
    }
    // No betting comes before the third card, so there is no win by folding to look for in rounds
    // 0 and 1.
    if (cardRound > 1) {
        checkWinByFold();
        clearSeatRemarks();
    }
    dealtThisRound.fill(0);
    // Cleared every round so that no rank from an earlier round reaches the commentary as the last
    // up card.
    lastRankDealt.clear();
    auto round = static_cast<std::size_t>(cardRound);
    int start = seatAfterDealer();
    for (int k = 0; k < ega::main::SeatCount; ++k) {
        // The deal wraps round the table: with a start of 3 the order is 3, 4, 0, 1, 2.
        int s = (start + k) % ega::main::SeatCount;
        auto seat = static_cast<std::size_t>(s);
        if (dealtThisRound[seat] == 1) break;
        // A folded seat takes no card from the deck, since nextCard moves only for seats still in
        // the hand.
        if (block.seatFolded[seat] == 1) continue;
        evalSeat = static_cast<std::int16_t>(s);
        // The seat is scored before the new card goes into its row. previousShowing then holds the
        // value from before this card, which the commentary receives beside the new one; storing
        // the card first would make the two the same.
        if (cardRound >= 2) keepScoring(evaluateShowing(seatCards[seat], cardRound));
        previousShowing = seatValue[seat];
        seatCards[seat][round] = stud::Card(block.deck[static_cast<std::size_t>(nextCard)]);
        ++nextCard;
        dealtThisRound[seat] = 1;
        const int* place = dealtPlaces[seat][round];
        // A face is loaded only for the player's cards and for up cards. The other seats' down
        // cards are drawn as backs and need no image.
        if (s == 0 || !downRound(cardRound)) {
            cardRecord = static_cast<std::int16_t>(seatCards[seat][round].record());
            readCardImage();
        }
        // The face is saved now because the next card read replaces cardBuffer. Rounds 0, 1 and 6
        // go to slots 0, 1 and 2. The player's down card is still drawn as a back below and shows
        // its face only on request.
        if (s == 0 && downRound(cardRound)) downFaces[cardRound == 6 ? 2 : round] = cardBuffer;
        if (downRound(cardRound)) {
            putBack(place[0], place[1]);
        } else {
            putCard(place[0], place[1]);
        }
        dealClick();
        waitUnits = 4;
        pacedWait();
        if (!downRound(cardRound)) {
            dealerCommentary(s);
            if (speechOn == 0) {
                // Without speech the pause gives time to read the remark and grows with the round:
                // 15 units in round 2, 24 in round 5.
                waitUnits = static_cast<std::int16_t>(3 * cardRound + 9);
                pacedWait();
            }
            cheapCardRemark(s);
        }
    }
    // The first two cards go straight on to the next deal. From round 2 on, cardRound is left as
    // it is here, because the betting round that follows belongs to this card.
    if (cardRound < 2) {
        ++cardRound;
        return Step::DealNextRound;
    }
    return chooseFirstBettor();
}

void Marloega::dealerCommentary(int seat) {
    auto s = static_cast<std::size_t>(seat);
    clearSeatRemarks();
    colour(11);
    Scoring showing;
    // In round 2 a seat has a single up card, so there is no combination to score and the
    // commentary gets an empty Scoring.
    if (cardRound >= 3) {
        evalSeat = static_cast<std::int16_t>(seat);
        showing = evaluateShowing(seatCards[s], cardRound);
        keepScoring(showing);
        printAt(stud::remarkPlaces[s][0], stud::remarkPlaces[s][1], std::string(16, ' '));
    }
    UpCardDealt dealt;
    dealt.seatCards = seatCards[s];
    dealt.cardRound = cardRound;
    dealt.previousShowing = previousShowing;
    dealt.lastUpRank = lastRankDealt;
    dealt.pairRemarkDone = pairRemarkDone;
    dealt.speechOn = speechOn;
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    stud::CardComment comment = ega::seven::dealerCommentary(dealt, showing, chance);
    sayCardComment(seat, comment);
}

Marloega::Step Marloega::chooseFirstBettor() {
    // The values left by the deal are dropped, and the opener's scoring of all seats takes their
    // place.
    seatValue.fill(0);
    for (auto& label : seatLabel)
        label.clear();
    for (auto& cards : arrangedCards)
        cards = Row{};
    clearSeatRemarks();
    std::array<SevenCards, 5> columns{};
    for (std::size_t s = 0; s < 5; ++s)
        columns[s] = seatCards[s];
    SevenOpener o = chooseOpener(columns, block.seatFolded, block.dealerSeat, cardRound);
    for (std::size_t s = 0; s < 5; ++s) {
        seatValue[s] = o.seatValue[s];
        seatLabel[s] = o.seatLabel[s];
    }
    showsFlush = o.showsFlush;
    showsStraight = o.showsStraight;
    ties = o.ties;
    auto f = static_cast<std::size_t>(o.seat);
    // The announcement is made only for the other seats; when the player in seat 0 is to open,
    // play goes straight to the betting.
    if (o.seat != 0) {
        colour(11);
        const int* place = stud::remarkPlaces[f];
        printAt(place[0], place[1], o.announcement);
        if (speechOn == 1) {
            lineText = stud::cardRankWord(o.announcement);
            nameText = block.dealerName.substr(0, 5);
            sayLine();
        }
        waitUnits = 32;
        pacedWait();
        eraseAt(place[0], place[1], 16, o.announcement.size());
    }
    // The opener's showing value is the one to beat at the start of the round; scoreForFacing
    // works it out afresh later.
    bestShowing = seatValue[f];
    openRound(static_cast<std::int16_t>(o.seat));
    return Step::OpeningTurn;
}

// The pointer is hidden while the cards are redrawn. The loop holds the game until the left button
// is released, and only then are the cards covered again.
void Marloega::showHiddenCards() {
    support::mouseHide(machine);
    showHiddenCardsForAdvice();
    do {
        support::mouseButtons(machine, leftHeld, rightHeld);
    } while (leftHeld != 0);
    coverHiddenCardsAfterAdvice();
    support::mouseShow(machine);
}

// The third face exists only once round 6 is dealt; before that, slot 2 of downFaces has no card
// of this hand.
int Marloega::downCardsDealt() const {
    return cardRound >= 6 ? 3 : 2;
}

// Copies each saved face into cardBuffer before drawing, so the buffer ends up holding the last
// down card shown.
void Marloega::showHiddenCardsForAdvice() {
    for (int i = 0; i < downCardsDealt(); ++i) {
        cardBuffer = downFaces[static_cast<std::size_t>(i)];
        putCard(downPlaces[i][0], downPlaces[i][1]);
    }
}

void Marloega::coverHiddenCardsAfterAdvice() {
    for (int i = 0; i < downCardsDealt(); ++i)
        putBack(downPlaces[i][0], downPlaces[i][1]);
}

// --- the betting round's side ---

void Marloega::scoreForOpening() {
    // The flags are copied at once because scoring any other seat overwrites the shared pair.
    evalSeat = actingSeat;
    scoreCurrentHand();
    ownValue = seatValue[static_cast<std::size_t>(actingSeat)];
    ownStraightFlag = straightFlag;
    ownFlushFlag = flushFlag;
}

// Finds the highest up-card value among the seats still in, the acting seat included. This loop
// leaves showing values in seatValue and moves evalSeat, so scoreForOpening has to come last to
// restore the acting seat's full hand. With showings of 20, 45 and 30, bestShowing becomes 45.
void Marloega::scoreForFacing() {
    bestShowing = 0;
    for (int s = 0; s < ega::main::SeatCount; ++s) {
        auto seat = static_cast<std::size_t>(s);
        if (block.seatFolded[seat] == 1) continue;
        evalSeat = static_cast<std::int16_t>(s);
        keepScoring(evaluateShowing(seatCards[seat], cardRound));
        bestShowing = std::max(bestShowing, seatValue[seat]);
    }
    scoreForOpening();
}

// Gathers the table state into one plain value for the decision functions. ownValue, its flags and
// bestShowing must already be set by the scoring hooks for this turn.
SevenDecisionInputs Marloega::decisionInputs() const {
    auto me = static_cast<std::size_t>(actingSeat);
    SevenDecisionInputs in;
    in.actingSeat = actingSeat;
    in.cardRound = cardRound;
    in.ownValue = ownValue;
    in.ownStraightFlag = ownStraightFlag;
    in.ownFlushFlag = ownFlushFlag;
    in.bestShowing = bestShowing;
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.openerSeat = openerSeat;
    in.lastRaiser = lastRaiser;
    for (std::size_t s = 0; s < 5; ++s) {
        in.seatFolded[s] = block.seatFolded[s];
        in.seatName[s] = block.seatName[s];
    }
    in.showsFlush = showsFlush;
    in.seatStyle = static_cast<stud::PlayingStyle>(block.seatStyle[me]);
    in.seatMoney = block.seatMoney[me];
    in.ante = block.ante;
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.pot = block.pot;
    in.maxBet = block.maxBet;
    in.foldedCount = block.foldedCount;
    in.speechOn = speechOn;
    in.peekSeat = block.peekSeat;
    in.humanBluffed = block.humanBluffed;
    // The player's entire row is passed, down cards included.
    in.humanCards = seatCards[0];
    return in;
}

Decision Marloega::decideOpening() {
    return openingDecision(decisionInputs(), chance);
}

Decision Marloega::decideFacing() {
    return facingBetDecision(decisionInputs(), chance);
}

void Marloega::sayRoundOverLine() {
    // One roll from 0 to 9 both picks the line and goes on to sayDealerRoundLine, so the two
    // agree.
    int r = chance.random(10);
    sayDealerRoundLine(std::string(roundOverLine(cardRound, r)), r);
}

// --- the end of the hand ---

void Marloega::scoreAtShowdown() {
    // A player still in the hand picks the five cards himself, and that choice fills in the seat's
    // value, label and cards. Other seats, a folded player, tutorial mode and a replay take the
    // best five worked out by the program.
    if (evalSeat == 0 && block.seatFolded[0] == 0 && block.tutorialMode == 0 &&
        showAllReplay == 0) {
        startBestFiveChoice();
        return;
    }
    keepScoring(bestFiveOfSeven(seatCards[static_cast<std::size_t>(evalSeat)], handState()));
}

stud::SeatRemark Marloega::showdownRemarkFor(const stud::ShowdownFacts& facts, int r) {
    return showdownRemark(ShowdownFacts{facts}, r);
}

// Returns an empty string unless the winner's hand matches. With two pairs arranged side by side,
// positions 0 and 2 give one rank from each pair.
std::string Marloega::deadMansHandLine() {
    auto w = static_cast<std::size_t>(block.winnerSeat);
    if (!stud::deadMansHand(seatValue[w], arrangedCards[w][0].rank(), arrangedCards[w][2].rank()))
        return {};
    std::string line = "A's and 8's, Dead man's hand";
    return speechOn == 1 ? stud::cardRankWord(line) : line;
}

// Starts from the facts shared by the stud games and adds the card round in which the others
// folded.
stud::SeatRemark Marloega::foldWinRemarkFor(int r) {
    FoldWinFacts facts{foldWinFacts()};
    facts.cardRound = cardRound;
    return foldWinRemark(facts, r);
}

}  // namespace ega::seven
