// The hold 'em module's start, its deal of the hole cards and of the board, and its side of the
// betting round and of the end of the hand.
#include "ega/holdem/braxega.h"

#include "ega/holdem/scoring.h"
#include "ega/holdem/showdown_rules.h"
#include "ega/seven/showdown_rules.h"
#include "ega/stud/stud_talk.h"

namespace ega::holdem {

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

// Where each seat's two hole cards lie face down.
constexpr int holePlaces[5][2][2] = {
    {{160, 235}, {180, 235}}, {{15, 115}, {35, 123}},   {{360, 23}, {340, 25}},
    {{580, 115}, {560, 120}}, {{570, 235}, {560, 230}},
};

constexpr ModuleLayout holdemLayout{
    {{160, 230}, {15, 110}, {340, 20}, {560, 110}, {560, 220}},
    {{80, 80}, {80, 80}, {80, 80}, {80, 80}, {80, 80}},
    {{160, 230}, {15, 110}, {340, 20}, {560, 110}, {560, 220}},
    // The hole cards are face up during the player's turns: nothing to hold a button on.
    {0, 0, 0, 0},
    0,
    0,
    {160, 240, 260, 303},
    {160, 230, 260, 318},
};

constexpr ModuleRules holdemRules{
    .observedCode = ega::main::EgaReturnCode::TexasObserved,
    .strongOpening = 200,
    .cardReadReport = stud::CardReadReport::CodeAndRecordThenKey,
    .longPauseRound = 6,
    .pacedWaitMinimum = 0,
    .refusedAdviceBeeps = true,
    .shortfallTone = true,
    .bookingClearsSpeechLine = true,
    .markerKeepsARaise = true,
    .foldsToPile = true,
    .foldWinReseed = TalkReseed::ClockSeconds,
    .foldWinnerAlwaysSaid = true,
    .deckPileAfterAward = false,
};

constexpr stud::ShowdownPlaces holdemShowdown{
    {{180, 245}, {2, 115}, {300, 25}, {440, 115}, {440, 245}},
    2,
    6,
    {{24, 28}, {15, 2}, {8, 38}, {15, 53}, {25, 53}}};

// The two entries for 3 have opposite conditions, so the player and a computer seat closing the
// round get different words for the same number.
constexpr TalkLine holdemBetIntoChecks[] = {
    {3, ClosingIsNotPlayer, "Get your checks at the bank, ", TalkName::Opener},
    {3, ClosingIsPlayer, "Can't let you off that light"},
    {2, Always, "I'll bet your hand for you, ", TalkName::Opener},
};
constexpr TalkLine holdemAllChecked[] = {
    {1, Always, "Free ride"},
    {4, Always, "No guts?"},
};
constexpr TalkLine holdemBeforeFacing[] = {
    {1, Always, "Give me a break"},
    {2, BettorShowsNoPair, "What are you so proud of?"},
};
constexpr TalkLine holdemAfterRaise[] = {
    {0, Always, "I got you beat ", TalkName::Closing},
    {2, PastSecondRound, "Let's build a good pot"},
};
constexpr TalkLine holdemAfterBet[] = {
    {0, BetOver500, "It's worth ", TalkName::BetMoney},
    {1, BetOver500, "It'll cost you ", TalkName::BetMoney, " to play"},
};
constexpr TalkLine holdemFolds[] = {
    {0, Always, "Beats me"},
    {1, Always, "I give up"},
    {2, Always, "I fold"},
    {3, RaisedAndBettorShowsNoPair, "What are you so proud of, ", TalkName::Closing, "?"},
    {3, CallOverTwoBigBets, "Too rich for my blood"},
    {5, Always, "I'm out of here"},
    {5, OpenerShowsNoPair, "I'm gone"},
    {6, Always, "Can't see it"},
};

constexpr ModuleTalk holdemTalk{
    .betIntoChecks = {TalkReseed::ClockSeconds, 8, TalkVoice::Portrait, 0, 0, holdemBetIntoChecks},
    .allChecked = {TalkReseed::ClockSeconds, 5, TalkVoice::Portrait, 0, 0, holdemAllChecked},
    .beforeFacing = {TalkReseed::ClockSeconds, 15, TalkVoice::Portrait, 0, 0, holdemBeforeFacing},
    .afterRaise = {TalkReseed::ClockSeconds, 15, TalkVoice::Portrait, 0, 0, holdemAfterRaise},
    .checkOrBet = {TalkReseed::None,
                   5,
                   1,
                   {false, true, false, true, true},
                   true,
                   // Five-card stud's first two remarks after a check, on the second draw's 0.
                   {TalkReseed::None, 2, TalkVoice::Portrait, 0, 0,
                    std::span<const TalkLine>(stud::studAfterCheck, 2)},
                   {TalkReseed::None, 2, TalkVoice::Portrait, 0, 0, holdemAfterBet}},
    .fold = {TalkReseed::TickTimer, 10, TalkVoice::Portrait, 0, 0, holdemFolds},
    .seeWord = " See ",
    .playerTurnWords = "Your bet",
    .facingPromptTail = {},
    .openerAnnouncement = stud::OpenerAnnouncement::SaidOrWait,
};

}  // namespace

// The tables passed here have static storage, so they outlive the module however the base class
// keeps them.
Braxega::Braxega(platform::Machine& m, ega::main::EgaSharedBlock& b)
    : Marloega(m, b, holdemLayout, holdemRules, holdemTalk, holdemShowdown) {}

void Braxega::run() {
    startHand();
    // An empty slot stands for a board card not yet dealt. scoreBoard and drawBoard tell from it
    // how far the board has come, so cards from an earlier hand must not stay.
    boardCards.fill(stud::Card{});
    playSteps(Step::DealNextRound);
}

// --- the deal ---

Braxega::Step Braxega::dealNextRound() {
    // cardRound is the row of seatCards the next card goes to: 0 and 1 for the hole cards, 2 for
    // the flop, 5 for the turn and 6 for the river. Past 6 there is nothing left to deal and the
    // hand is shown down.
    if (cardRound > 6) {
        showAllReplay = 0;
        shownPot = block.pot;
        return Step::Showdown;
    }
    if (cardRound > 2) {
        checkWinByFold();
        clearSeatRemarks();
    }
    // dealHoleCards stops at a seat already marked here, so the marks have to be cleared before
    // each round of cards.
    dealtThisRound.fill(0);
    switch (cardRound) {
        case 2:
            burnCard(21);
            for (int row = 2; row <= 4; ++row)
                dealBoardCard(row);
            scoreBoard();
            // The flop has filled rows 2 to 4, so one step on now gives 5, the turn. Left at 2,
            // the step would give 3, which falls to the default case and deals hole cards again.
            cardRound = 4;
            return startBettingRound();
        case 5:
            burnCard(21);
            dealBoardCard(5);
            scoreBoard();
            return startBettingRound();
        case 6:
            burnCard(11);
            lineText = "Last card";
            dealerSpeaks();
            dealBoardCard(6);
            scoreBoard();
            return startBettingRound();
        default:
            dealHoleCards();
            // After the first hole card the method asks to be run again at once, so betting begins
            // only when both are dealt.
            if (cardRound == 0) {
                cardRound = 1;
                return Step::DealNextRound;
            }
            return startBettingRound();
    }
}

void Braxega::dealHoleCards() {
    auto round = static_cast<std::size_t>(cardRound);
    int start = seatAfterDealer();
    for (int k = 0; k < ega::main::SeatCount; ++k) {
        // Wraps round the table: with five seats and a start at 3, the order is 3, 4, 0, 1, 2.
        int s = (start + k) % ega::main::SeatCount;
        auto seat = static_cast<std::size_t>(s);
        if (dealtThisRound[seat] == 1) break;
        // A folded seat is passed over before the deck is touched, so it uses up no card.
        if (block.seatFolded[seat] == 1) continue;
        seatCards[seat][round] = stud::Card(block.deck[static_cast<std::size_t>(nextCard)]);
        ++nextCard;
        dealtThisRound[seat] = 1;
        cardRecord = static_cast<std::int16_t>(seatCards[seat][round].record());
        readCardImage();
        // The player's card goes down on its back like the others, but its picture is kept so that
        // showPlayerCardsForTurn can turn it up without reading it again.
        if (s == 0) holeFaces[round] = cardBuffer;
        putBack(holePlaces[seat][round][0], holePlaces[seat][round][1]);
        dealClick();
        waitUnits = 4;
        pacedWait();
    }
}

void Braxega::burnCard(int spread) {
    colour(11);
    sayAsDealer("Burning a card");
    // The burned card is simply skipped: nextCard moves on and the slot is not read.
    ++nextCard;
    nameText = block.deckColour == 0 ? "rs" : "bs";
    loadPicture();
    int x = 140 + chance.random(21);
    putPicture(x, 135 + chance.random(spread));
    dealClick();
    waitUnits = 18;
    pacedWait();
}

void Braxega::dealBoardCard(int row) {
    stud::Card card(block.deck[static_cast<std::size_t>(nextCard)]);
    cardRecord = static_cast<std::int16_t>(card.record());
    readCardImage();
    putCard(100 + 19 * row, 50);
    dealClick();
    auto r = static_cast<std::size_t>(row);
    // Every seat still in gets its own copy of the board card, so a seat's column holds its whole
    // hand of up to seven cards and can be scored by itself.
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s)
        if (block.seatFolded[s] == 0) seatCards[s][r] = card;
    // Rows 2 to 6 of a hand are places 0 to 4 of the board.
    boardCards[r - 2] = card;
    ++nextCard;
    waitUnits = 9;
    pacedWait();
}

void Braxega::scoreBoard() {
    // Column 5 holds the board alone: rows 2 up before the river, rows 0-4 after it.
    Row& board = seatCards[5];
    // Emptied first because the rows shift at the river: the turn card scored in row 5 would
    // otherwise stay there beside the five cards now in rows 0 to 4.
    board = Row{};
    bool river = !boardCards[4].empty();
    // Before the river, the turn card, i = 3, goes to row 5, just where a seat's own column holds
    // it, and rows 0 and 1 stay empty in place of the hole cards.
    for (std::size_t i = 0; i < 5; ++i)
        board[river ? i : i + 2] = boardCards[i];
    // Has to be set before keepScoring, whose result is read back below from column 5.
    evalSeat = 5;
    // The full board is scored as a five-card hand. With four cards or three it goes to a scorer
    // of its own, told apart by whether the turn card is there.
    if (river) {
        seven::Scoring s = evaluateHand(board, seven::HandState{0, -1, 6});
        keepScoring(s);
        boardFlushSuit = s.fourSuit;
    } else if (boardCards[3].empty()) {
        keepScoring(scoreFlopBoard(board));
    } else {
        keepScoring(scoreTurnBoard(board));
    }
    // Copied out at once, since startBettingRound sets seatValue back to 0 and scoring the next
    // seat replaces the two flags.
    boardValue = seatValue[5];
    boardStraightFlag = straightFlag;
    boardFlushFlag = flushFlag;
}

Braxega::Step Braxega::startBettingRound() {
    seatValue.fill(0);
    for (auto& label : seatLabel)
        label.clear();
    for (auto& cards : arrangedCards)
        cards = Row{};
    clearSeatRemarks();
    int first = seatAfterDealer();
    // Needs at least one seat still in; with all of them folded the search would not end.
    while (block.seatFolded[static_cast<std::size_t>(first)] == 1)
        first = (first + 1) % ega::main::SeatCount;
    openRound(static_cast<std::int16_t>(first));
    return Step::OpeningTurn;
}

void Braxega::drawBoard() {
    // Stops at the first empty place, so a hand that ended on the flop shows three cards and one
    // that ended on the turn shows four.
    for (int i = 0; i < 5 && !boardCards[static_cast<std::size_t>(i)].empty(); ++i) {
        cardRecord = static_cast<std::int16_t>(boardCards[static_cast<std::size_t>(i)].record());
        readCardImage();
        putCard(140 + 19 * i, 50);
    }
}

// --- the betting round's side ---

void Braxega::scoreForOpening() {
    // Tells keepScoring which column to fill; the value is then read back from the acting seat's
    // own.
    evalSeat = actingSeat;
    CurrentHand hand = holdem::evaluateCurrentHand(seatCards[static_cast<std::size_t>(actingSeat)],
                                                   HandState{handState()});
    keepScoring(hand.scoring);
    // The own fields hold the hand of the seat now acting and are replaced each time, while the
    // board fields stay as scoreBoard left them.
    ownValue = seatValue[static_cast<std::size_t>(actingSeat)];
    ownStraightFlag = straightFlag;
    ownFlushFlag = flushFlag;
    holeHigh = hand.holeHigh;
}

void Braxega::scoreForFacing() {
    // Facing a bet needs the same scoring as opening, hole cards and board together.
    scoreForOpening();
}

HoldemDecisionInputs Braxega::holdemInputs() const {
    auto me = static_cast<std::size_t>(actingSeat);
    // Only gathers what is already there. scoreForOpening must have run for the acting seat and
    // scoreBoard for the cards now on the table, or the decision would rest on an older hand.
    HoldemDecisionInputs in;
    in.actingSeat = actingSeat;
    in.cardRound = cardRound;
    in.ownValue = ownValue;
    in.ownStraightFlag = ownStraightFlag;
    in.ownFlushFlag = ownFlushFlag;
    in.holeHigh = holeHigh;
    in.boardValue = boardValue;
    in.boardStraightFlag = boardStraightFlag;
    in.boardFlushFlag = boardFlushFlag;
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.openerSeat = openerSeat;
    in.lastRaiser = lastRaiser;
    in.seatStyle = static_cast<stud::PlayingStyle>(block.seatStyle[me]);
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.pot = block.pot;
    in.maxBet = block.maxBet;
    in.peekSeat = block.peekSeat;
    in.humanBluffed = block.humanBluffed;
    in.humanFolded = block.seatFolded[0];
    // The player's cards go in whichever seat is acting, along with peekSeat, so what use is made
    // of them is left to the decision rules.
    in.humanCards = seatCards[0];
    return in;
}

Decision Braxega::decideOpening() {
    return openingDecision(holdemInputs(), clockChance);
}

Decision Braxega::decideFacing() {
    return facingBetDecision(holdemInputs(), clockChance);
}

void Braxega::showPlayerCardsForTurn() {
    for (std::size_t i = 0; i < 2; ++i) {
        cardBuffer = holeFaces[i];
        putCard(holePlaces[0][i][0], holePlaces[0][i][1]);
    }
}

void Braxega::hidePlayerCardsAfterTurn() {
    // Without this, covering the cards would put two backs in front of a player who has folded.
    if (block.seatFolded[0] == 1) return;
    for (const auto& place : holePlaces[0])
        putBack(place[0], place[1]);
}

// --- the end of the hand ---

void Braxega::scoreAtShowdown() {
    if (evalSeat == 0) {
        // Settled when seat 0 is scored and kept for showSeatCards. The player picks five cards
        // only when still in, outside the tutorial and not in a replay of all the hands.
        playerChoseFive = block.seatFolded[0] == 0 && block.tutorialMode == 0 && showAllReplay == 0;
        if (playerChoseFive) {
            // The choice takes over here, so neither the board is drawn nor the best five worked
            // out in this call.
            startBestFiveChoice();
            return;
        }
        drawBoard();
    }
    keepScoring(seven::bestFiveOfSeven(seatCards[static_cast<std::size_t>(evalSeat)], handState()));
}

void Braxega::showSeatCards() {
    auto s = static_cast<std::size_t>(evalSeat);
    // A seat shows its cards if it was dealt any, is not out, and has not folded; the replay of
    // all hands turns up the folded ones too.
    bool shown = !seatCards[s][0].empty() && block.seatOut[s] == 0 &&
                 (block.seatFolded[s] == 0 || showAllReplay == 1);
    if (shown) {
        colour(3);
        printAt(showdownPlaces.labels[s][0], showdownPlaces.labels[s][1], " " + seatLabel[s] + " ");
        for (std::size_t i = 0; i < 2; ++i) {
            cardRecord = static_cast<std::int16_t>(seatCards[s][i].record());
            readCardImage();
            putCard(showdownPlaces.cards[s][0] + 25 * static_cast<int>(i),
                    showdownPlaces.cards[s][1]);
        }
    }
    // When the player chooses, scoreAtShowdown leaves before drawing the board, so it is drawn
    // here instead.
    if (s == 0 && playerChoseFive) drawBoard();
}

stud::SeatRemark Braxega::showdownRemarkFor(const stud::ShowdownFacts& facts, int r) {
    // A shared pot has nobody to crow.
    if (ties.tieOpen == 1) return {};
    // The facts are wrapped in seven-card stud's own type so that its rule is the one that
    // answers.
    return seven::showdownRemark(seven::ShowdownFacts{facts}, r);
}

std::string Braxega::deadMansHandLine() {
    // Reads the winner's arranged cards, so that seat must have been scored first. In two pair of
    // aces and eights, places 0 and 2 are one card from each pair.
    auto w = static_cast<std::size_t>(block.winnerSeat);
    if (!stud::deadMansHand(seatValue[w], arrangedCards[w][0].rank(), arrangedCards[w][2].rank()))
        return {};
    return speechOn == 1 ? "Aces and 8's, dead man's hand" : "A's and 8's, dead man's hand";
}

stud::SeatRemark Braxega::foldWinRemarkFor(int r) {
    return holdem::foldWinRemark(foldWinFacts(), r);
}

}  // namespace ega::holdem
