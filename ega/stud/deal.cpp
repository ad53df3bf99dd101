// The module's start, the deal card round by card round, and who bets first.
#include <algorithm>

#include "ega/stud/bet_caps.h"
#include "ega/stud/commentary.h"
#include "ega/stud/opener.h"
#include "ega/stud/rank_words.h"
#include "ega/stud/stud_talk.h"
#include "ega/stud/voskega.h"
#include "support/system.h"

namespace ega::stud {

namespace {

// Top-left corners of the cards as dealt: the hole card, then up cards 1..4.
constexpr int dealtPlaces[5][5][2] = {
    {{160, 245}, {225, 240}, {240, 235}, {260, 240}, {290, 245}},
    {{15, 115}, {35, 123}, {55, 115}, {75, 110}, {96, 115}},
    {{360, 23}, {340, 25}, {320, 22}, {300, 27}, {278, 23}},
    {{580, 115}, {560, 120}, {535, 122}, {515, 124}, {495, 121}},
    {{570, 235}, {560, 230}, {540, 225}, {520, 225}, {500, 227}},
};

// The third group repeats the hole card corners, the first column of dealtPlaces, so moving a hole
// card means changing both tables. The values are positional and must follow the member order of
// ModuleLayout.
constexpr ModuleLayout studLayout{
    {{160, 230}, {15, 110}, {215, 20}, {460, 110}, {430, 220}},
    {{200, 80}, {200, 80}, {200, 80}, {200, 80}, {200, 80}},
    {{160, 245}, {15, 115}, {360, 23}, {580, 115}, {570, 235}},
    {160, 245, 215, 308},
    160,
    245,
    {225, 240, 280, 303},
    {160, 230, 400, 318},
};

constexpr ModuleRules studRules{ega::main::EgaReturnCode::StudObserved,
                                StudStrongOpening,
                                CardReadReport::Silent,
                                4,
                                0,
                                true,
                                true};

using enum TalkWhen;

constexpr TalkLine studAllChecked[] = {
    {1, Always, "Who's afraid of who?"},
    {4, Always, "Bunch of chickens"},
};
constexpr TalkLine studBeforeFacing[] = {
    {1, Always, "Why so much?"},
    {2, BettorShowsNoPair, "What are you so proud of?"},
};
constexpr TalkLine studAfterRaise[] = {
    {0, Always, "I got you beat ", TalkName::Closing},
    {2, NoPairShowingPastSecondRound, "I think you are bluffing"},
};
constexpr TalkLine studAfterBet[] = {
    {0, BetOver500, "It's worth ", TalkName::BetMoney},
    {1, BetOver500, "It'll cost you ", TalkName::BetMoney, " to play"},
};
// Numbers 3 and 5 each appear twice, and the lines sharing a number are told apart by their
// conditions.
constexpr TalkLine studFolds[] = {
    {0, Always, "Beats me"},
    {1, Always, "I give up"},
    {2, Always, "I fold"},
    {3, RaisedAndBettorShowsNoPair, "What are you so proud of, ", TalkName::Closing, "?"},
    {3, CallOverTwoBigBets, "Too rich for my blood"},
    {5, OpenerShowsNoPair, "I'm gone"},
    {5, OpenerShowsPair, "I'm out of here"},
    {6, Always, " Can't see it"},
};

// Designated initialisers have to keep the declaration order of ModuleTalk. The inner braces are
// positional, so a new member in the middle of those types would shift the values here.
constexpr ModuleTalk studTalk{
    .betIntoChecks = {TalkReseed::TickTimer, 8, TalkVoice::Portrait, 0, 0, studBetIntoChecks},
    .allChecked = {TalkReseed::TickTimer, 5, TalkVoice::Portrait, 0, 0, studAllChecked},
    .beforeFacing = {TalkReseed::TickTimer, 10, TalkVoice::Portrait, 0, 0, studBeforeFacing},
    .afterRaise = {TalkReseed::TickTimer, 15, TalkVoice::Portrait, 0, 0, studAfterRaise},
    .checkOrBet = {TalkReseed::None,
                   5,
                   1,
                   {false, true, false, true, true},
                   true,
                   {TalkReseed::None, 2, TalkVoice::Portrait, 0, 0, studAfterCheck},
                   {TalkReseed::None, 2, TalkVoice::Portrait, 0, 0, studAfterBet}},
    .fold = {TalkReseed::TickTimer, 10, TalkVoice::Portrait, 0, 0, studFolds},
    .seeWord = " See ",
    .playerTurnWords = {},
    .facingPromptTail = ".",
    .openerAnnouncement = OpenerAnnouncement::None,
};

}  // namespace

Voskega::Voskega(platform::Machine& m, ega::main::EgaSharedBlock& b)
    : FiveCardModule(m, b, studLayout, studRules, studTalk) {}

// Each step returns the one to run next: the hole card pass returns DealNextRound again, a later
// pass leads through chooseFirstBettor to OpeningTurn, and a round past 4 gives Showdown.
void Voskega::run() {
    startHand();
    playSteps(Step::DealNextRound);
}

// --- scoring ---

HandState Voskega::handState() const {
    // Describes the seat in evalSeat, so evalSeat must be set to a real seat before any scoring
    // call.
    HandState state;
    state.seatFolded = block.seatFolded[static_cast<std::size_t>(evalSeat)];
    state.winnerByFold = winnerByFold;
    state.cardRound = cardRound;
    return state;
}

// Files the result under evalSeat. The two flags and lastScoring are single values shared by all
// seats and hold whatever was scored last.
void Voskega::keepScoring(const Scoring& s) {
    auto seat = static_cast<std::size_t>(evalSeat);
    seatValue[seat] = s.seatValue;
    seatLabel[seat] = std::string(s.seatLabel);
    // Empty slots are skipped, so an older arranged card stays in place unless the caller clears
    // the array first, as the end of dealNextRound does.
    for (std::size_t c = 0; c < 6; ++c)
        if (!s.arrangedCards[c].empty()) arrangedCards[seat][c] = s.arrangedCards[c];
    straightFlag = s.straightFlag;
    flushFlag = s.flushFlag;
    lastScoring = s;
}

// Outside rounds 1..4 nothing is scored and the earlier results stay. The hole card pass, round 0,
// relies on this.
void Voskega::scoreShowing(int round) {
    if (round < 1 || round > 4) return;
    keepScoring(evaluateShowing(seatCards[static_cast<std::size_t>(evalSeat)], round));
}

void Voskega::scoreHand() {
    keepScoring(evaluateHand(seatCards[static_cast<std::size_t>(evalSeat)], handState()));
}

void Voskega::scoreCurrentHand() {
    keepScoring(evaluateCurrentHand(seatCards[static_cast<std::size_t>(evalSeat)], handState()));
}

// --- the deal ---

Voskega::Step Voskega::dealNextRound() {
    clearSeatRemarks();
    lineText.clear();
    sayLine();
    // Round 0 deals the hole card and rounds 1..4 the up cards; past 4 there is nothing left to
    // deal.
    if (cardRound > 4) {
        showAllReplay = 0;
        shownPot = block.pot;
        return Step::Showdown;
    }
    // Round 1 follows the hole card with no betting between, so a win by folding can first have
    // come about before round 2.
    if (cardRound > 1) {
        checkWinByFold();
        clearSeatRemarks();
    }
    dealtThisRound.fill(0);
    // Cheap cards are judged within one round, so the first card of a round has nothing to match.
    lastRankDealt.clear();
    auto round = static_cast<std::size_t>(cardRound);
    int start = seatAfterDealer();
    for (int k = 0; k < ega::main::SeatCount; ++k) {
        // Wraps round the table: with five seats and a start at 3 the order is 3, 4, 0, 1, 2.
        int s = (start + k) % ega::main::SeatCount;
        auto seat = static_cast<std::size_t>(s);
        if (dealtThisRound[seat] == 1) break;
        if (block.seatFolded[seat] == 1) continue;
        evalSeat = static_cast<std::int16_t>(s);
        // Must run before the new card is stored, because previousShowing is the value the comment
        // compares against.
        scoreShowing(cardRound);
        previousShowing = seatValue[seat];
        seatCards[seat][round] = Card(block.deck[static_cast<std::size_t>(nextCard)]);
        // Advances only when a seat takes a card, so folded seats use up nothing from the deck.
        ++nextCard;
        dealtThisRound[seat] = 1;
        const int* place = dealtPlaces[seat][round];
        if (cardRound == 0) putBack(place[0], place[1]);
        cardRecord = static_cast<std::int16_t>(seatCards[seat][round].record());
        readCardImage();
        if (cardRound > 0) putCard(place[0], place[1]);
        // Seat 0's hole card is dealt face down, so its face is copied here, before the next
        // seat's readCardImage.
        if (s == 0 && cardRound == 0) holeCardFace = cardBuffer;
        dealClick();
        waitUnits = 4;
        pacedWait();
        if (cardRound > 0) {
            commentOnCard(s);
            if (speechOn == 0) {
                // A printed remark gets reading time that grows with the round: 12, 15, 18 and 21
                // units for rounds 1 to 4.
                waitUnits = static_cast<std::int16_t>(3 * cardRound + 9);
                pacedWait();
            }
        }
        cheapCardRemark(s);
    }
    if (cardRound == 0) {
        // Moves straight on to the first up card, without a betting turn.
        cardRound = 1;
        waitUnits = 9;
        pacedWait();
        return Step::DealNextRound;
    }
    // Clears what the deal left behind, so folded seats stand at 0 and no arranged card survives
    // from an earlier scoring. The live seats are then scored afresh; in round 1 this is the first
    // scoring that includes the new card.
    seatValue.fill(0);
    for (auto& label : seatLabel)
        label.clear();
    for (auto& cards : arrangedCards)
        cards = SeatCards{};
    clearSeatRemarks();
    for (int seat = 0; seat < ega::main::SeatCount; ++seat) {
        if (block.seatFolded[static_cast<std::size_t>(seat)] == 1) continue;
        evalSeat = static_cast<std::int16_t>(seat);
        scoreShowing(cardRound);
    }
    return chooseFirstBettor();
}

Voskega::Step Voskega::chooseFirstBettor() {
    std::array<std::int16_t, ega::main::SeatCount> values{};
    // A folded seat counts as 0, whatever its up cards were worth.
    for (std::size_t s = 0; s < values.size(); ++s)
        values[s] = block.seatFolded[s] == 1 ? 0 : seatValue[s];
    ties = searchHighest(values, arrangedCards, 0, cardRound);
    Opener opener =
        chooseOpener(ties, block.dealerSeat, seatLabel, seatValue, arrangedCards, cardRound, false);
    int first = opener.seat;
    auto f = static_cast<std::size_t>(first);
    seatLabel[f] = opener.label;
    if (first >= 1) {
        lineText.clear();
        sayLine();
        // The announcement replaces the label, so the text printed, spoken and measured for
        // erasing below is the same one.
        seatLabel[f] = openerAnnouncement(seatLabel[f], seatValue[f]);
        colour(11);
        const int* place = remarkPlaces[f];
        printAt(place[0], place[1], seatLabel[f]);
        if (speechOn == 1) {
            lineText = seatLabel[f];
            lineText = cardRankWord(lineText);
            nameText = block.dealerName.substr(0, 5);
            sayLine();
        }
        waitUnits = 32;
        pacedWait();
        eraseAt(place[0], place[1], 16, seatLabel[f].size());
    }
    // The opener's showing value becomes the mark that the betting decisions compare with.
    bestShowing = seatValue[f];
    openRound(static_cast<std::int16_t>(first));
    return Step::OpeningTurn;
}

// --- the dealer's commentary ---

void Voskega::commentOnCard(int seat) {
    auto s = static_cast<std::size_t>(seat);
    CardDealt dealt;
    dealt.seatCards = seatCards[s];
    dealt.cardRound = cardRound;
    dealt.previousShowing = previousShowing;
    // A view of the member, which must stay unchanged until the comment has been worked out.
    dealt.lastRankDealt = lastRankDealt;
    dealt.pairRemarkDone = pairRemarkDone;
    dealt.speechOn = speechOn;
    clearSeatRemarks();
    lineText.clear();
    sayLine();
    colour(11);
    // Round 1 goes unscored because the first up card is commented on by rank alone; lastScoring
    // then holds an older result that is not read. From round 2 on the scoring has to come first,
    // since its result is passed below.
    if (cardRound >= 2) {
        evalSeat = static_cast<std::int16_t>(seat);
        scoreShowing(cardRound);
        printAt(remarkPlaces[s][0], remarkPlaces[s][1], std::string(16, ' '));
    }
    // Qualified because this member function hides the free function of the same name.
    CardComment comment = ega::stud::commentOnCard(dealt, lastScoring, chance);
    sayCardComment(seat, comment);
}

}  // namespace ega::stud
