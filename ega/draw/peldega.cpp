// The draw module's start, its deal, the phases of its hand, and its side of the betting round
// and of the end of the hand.
#include "ega/draw/peldega.h"

#include "ega/draw/seat_order.h"
#include "ega/draw/showdown_rules.h"
#include "support/system.h"

namespace ega::draw {

using stud::Decision;
using stud::ModuleLayout;
using stud::ModuleRules;
using stud::ModuleTalk;
using stud::TalkLine;
using stud::TalkReseed;
using stud::TalkVoice;
using enum stud::TalkWhen;

namespace {

// Each seat's pile as dealt, and its card area, cleared once the cards are taken up.
constexpr int pileOrigins[5][2] = {{200, 245}, {15, 115}, {217, 23}, {580, 115}, {570, 235}};
// Which way a seat's pile spreads as the cards land on it.
constexpr int pileSpread[5][2] = {{1, 1}, {1, 1}, {1, 1}, {-1, -1}, {-1, 1}};

// Filled by position, so the entries must stay in the order of ModuleLayout's fields.
constexpr ModuleLayout drawLayout{
    {{160, 230}, {15, 110}, {215, 20}, {460, 110}, {430, 220}},
    {{200, 80}, {200, 80}, {200, 80}, {200, 80}, {200, 80}},
    {{160, 245}, {15, 115}, {360, 23}, {580, 115}, {570, 235}},
    // No hidden card.
    {0, 0, 0, 0},
    0,
    0,
    // The player's cards as shown during the turn, 180 + 30 k across.
    {180, 245, 356, 309},
    {177, 243, 358, 310},
};

// longPauseRound equals the cardRound that deal() ends on and dealNextRound() sets again, so both
// betting rounds fall in it.
constexpr ModuleRules drawRules{
    .observedCode = ega::main::EgaReturnCode::DrawObserved,
    .strongOpening = 200,
    .cardReadReport = stud::CardReadReport::Code,
    .longPauseRound = 4,
    .pacedWaitMinimum = 1,
    .refusedAdviceBeeps = false,
    .shortfallTone = false,
    .bookingClearsSpeechLine = false,
    .foldWinnerColour = 11,
    .zadiWaits = {27, 18, 18},
    .saysNiner = false,
};

// Numbers 3 and 2 each have two wordings, chosen by whether the player opened.
constexpr TalkLine drawBetIntoChecks[] = {
    {3, OpenerIsPlayer, "Not on your life"},
    {3, OpenerIsNotPlayer, "Not today"},
    {2, OpenerIsPlayer, "No free rides in this game"},
    {2, OpenerIsNotPlayer, "I'll bet your hand for you"},
};
constexpr TalkLine drawAllChecked[] = {
    {1, Always, "You guys gonna play or what?"},
    {4, Always, "You all broke?"},
};
constexpr TalkLine drawBeforeFacing[] = {
    {1, Always, "Why so much?"},
    {2, BettorShowsNoPair, "Proud of something?"},
};
constexpr TalkLine drawAfterRaise[] = {
    {0, Always, "I got you all beat"},
    {2, Always, "My hand is better than your hand"},
};
// Number 1 likewise has two wordings, here split by whether the speaker is the opener.
constexpr TalkLine drawAfterCheck[] = {
    {0, Always, "Not worth betting"},
    {0, LastRaiserIsAnother, "Check to the raiser"},
    {1, SpeakerIsNotOpener, "Sorry hand"},
    {1, SpeakerIsOpener, "Can't bet this mess"},
};
constexpr TalkLine drawFolds[] = {
    {0, Always, "Beats me"},
    {1, Always, "I give up"},
    {2, Always, "I fold"},
    {3, RaisedAndBettorShowsNoPair, "What are you so proud of?"},
    {3, CallOverTwoBigBets, "Too rich for my blood"},
    {5, OpenerShowsNoPair, "I'm gone"},
    {6, Always, " Can't see it"},
};

constexpr ModuleTalk drawTalk{
    .betIntoChecks = {TalkReseed::TickTimer, 8, TalkVoice::Portrait, 0, 0, drawBetIntoChecks},
    .allChecked = {TalkReseed::TickTimer, 5, TalkVoice::Portrait, 0, 0, drawAllChecked},
    .beforeFacing = {TalkReseed::TickTimer, 10, TalkVoice::SpeechLine, 15, 18, drawBeforeFacing},
    .afterRaise = {TalkReseed::TickTimer, 15, TalkVoice::Portrait, 0, 0, drawAfterRaise},
    .checkOrBet = {TalkReseed::TickTimer,
                   5,
                   1,
                   {false, true, true, true, true},
                   false,
                   {TalkReseed::None, 2, TalkVoice::Portrait, 0, 0, drawAfterCheck},
                   {}},
    .fold = {TalkReseed::TickTimer, 10, TalkVoice::Portrait, 0, 0, drawFolds},
    .seeWord = {},
    .playerTurnWords = "Your Bet",
    .facingPromptTail = {},
    .openerAnnouncement = stud::OpenerAnnouncement::SaidThenWait,
    .playerTurnColour = 11,
    .betWord = "Bet  ",
    .spokenBetWord = "Bet ",
    .callSaidAfterAmount = true,
};

}  // namespace

Peldega::Peldega(platform::Machine& m, ega::main::EgaSharedBlock& b)
    : stud::FiveCardModule(m, b, drawLayout, drawRules, drawTalk) {}

// The order matters: the cards must be dealt before a seat can be scored, and the acting seat is
// put on the dealer because nextDrawSeat() moves on before it does anything. With roundPhase at 0
// that first call opens the first betting round, and playSteps() carries on from the step it
// returns.
void Peldega::run() {
    startHand();
    deal();
    actingSeat = block.dealerSeat;
    playSteps(nextDrawSeat());
}

// --- the deal ---

void Peldega::deal() {
    // Fixes beforehand which deck slot each seat gets in each card round, with the folded seats
    // taken into account.
    DealOrder order = dealOrder(block.dealerSeat, block.seatFolded);
    // The loop has no end condition of its own; it breaks in the body so that cardRound stays at 4
    // instead of reaching 5.
    for (cardRound = 0;; ++cardRound) {
        chance.reseed();
        auto round = static_cast<std::size_t>(cardRound);
        for (int i = 0; i < order.seatCount; ++i) {
            int s = order.seats[static_cast<std::size_t>(i)];
            auto seat = static_cast<std::size_t>(s);
            // Taken from the table for each card, not counted up; after the increment it stands
            // one past the slot just dealt.
            nextCard = order.deckSlot[seat][round];
            seatCards[seat][round] = stud::Card(block.deck[static_cast<std::size_t>(nextCard)]);
            ++nextCard;
            chance.reseed();
            // dx is drawn before dy, and swapping them would change where the cards land for the
            // same seed. The signs in pileSpread turn the offsets inward for the seats on the
            // right: seat 3 spreads left and up from (580, 115).
            int dx = chance.random(50), dy = chance.random(3);
            putBack(pileOrigins[s][0] + pileSpread[s][0] * dx,
                    pileOrigins[s][1] + pileSpread[s][1] * dy);
            dealClick();
            waitUnits = 4;
            pacedWait();
        }
        // The last card round stays the round: the betting's pauses are the long ones.
        if (cardRound == 4) break;
    }
    drawCount.fill(0);
    waitUnits = 10;
    pacedWait();
    // The players take up their cards: nobody's hand shows again before the showdown.
    for (int s = 1; s < ega::main::SeatCount; ++s) {
        // A seat that is out has no cards to take up, so it costs neither a clearing nor a pause.
        if (block.seatOut[static_cast<std::size_t>(s)] != 0) continue;
        clearCardArea(s);
        waitUnits = 8;
        pacedWait();
    }
    // The player's own pile goes last, with no pause after it.
    clearCardArea(0);
}

// --- the phases of the hand ---

Peldega::Step Peldega::nextDrawSeat() {
    // Each pass moves to the next live seat and lets it draw; the loop returns only by opening a
    // betting round. The acting seat on entry is therefore the one before the first to be served.
    for (;;) {
        actingSeat = nextLiveSeat(actingSeat);
        // True only for the call from run(). The phase is set to 1 before the round opens, because
        // roundOpenedBy() records the opener only in phase 1.
        if (roundPhase == 0) {
            roundPhase = 1;
            return startBettingRound();
        }
        // The pot sign shows the pot as the first round left it, not as at the player's turn.
        if (drawStarted == 0) shownPot = block.pot;
        // Set after the test above, so the pot is copied on the first pass only. From here on
        // evaluateHand() no longer reports four-card draws.
        drawStarted = 1;
        checkWinByFold();
        clearSeatRemarks();
        // Meeting a seat that has already drawn is what shows the circle is complete.
        if (hasDrawn[static_cast<std::size_t>(actingSeat)] == 1) {
            // Round the table once: the second round is opened by the first round's opener.
            actingSeat = secondRoundOpener;
            // secondRoundOpener is 0 when nobody bet, so the player opens, or the next seat still
            // in if the player has folded. In phase 2 a new opener no longer overwrites it.
            roundPhase = 2;
            return startBettingRound();
        }
        if (actingSeat == 0) {
            playerDraw();
        } else {
            computerDraw();
        }
    }
}

Peldega::Step Peldega::startBettingRound() {
    // The acting seat itself opens if it is still in, so callers must have placed it already.
    openRound(static_cast<std::int16_t>(firstSeatInFrom(actingSeat, block.seatFolded)));
    return Step::OpeningTurn;
}

Peldega::Step Peldega::dealNextRound() {
    cardRound = 4;
    // After the first round the acting seat goes back to the dealer, so the draw starts with the
    // next live seat, whoever bet last. Since roundPhase is 1, nextDrawSeat() skips its opening
    // branch and goes straight to the draw.
    if (roundPhase == 1) {
        actingSeat = block.dealerSeat;
        return nextDrawSeat();
    }
    // Reached from phase 2. Back at 0, the phase is ready for another hand, and the pot sign now
    // takes in the second round's bets.
    roundPhase = 0;
    shownPot = block.pot;
    showAllReplay = 0;
    return Step::Showdown;
}

// --- scoring ---

void Peldega::evaluateHand() {
    // The hand to score is chosen through evalSeat, which callers set first. Value, label and
    // arranged cards are stored per seat, but straightFlag and flushFlag exist once and describe
    // whichever seat was scored last.
    auto seat = static_cast<std::size_t>(evalSeat);
    // The `draw::` is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    Scoring s = draw::evaluateHand(seatCards[seat], drawStarted == 1);
    seatValue[seat] = s.seatValue;
    seatLabel[seat] = std::string(s.seatLabel);
    for (std::size_t c = 0; c < 5; ++c)
        arrangedCards[seat][c] = s.arrangedCards[c];
    straightFlag = s.straightFlag;
    flushFlag = s.flushFlag;
}

// Must run before decideOpening(), and scoreForFacing() before decideFacing(): decisionInputs()
// only copies ownValue and the two flags and scores nothing itself. Scoring another seat in
// between would hand the acting seat that seat's flags.
void Peldega::scoreForOpening() {
    evalSeat = actingSeat;
    evaluateHand();
    ownValue = seatValue[static_cast<std::size_t>(actingSeat)];
}

void Peldega::scoreForFacing() {
    scoreForOpening();
}

DrawDecisionInputs Peldega::decisionInputs() const {
    auto me = static_cast<std::size_t>(actingSeat);
    DrawDecisionInputs in;
    in.actingSeat = actingSeat;
    in.ownValue = ownValue;
    in.straightFlag = straightFlag;
    in.flushFlag = flushFlag;
    in.drawStarted = drawStarted == 1;
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.openerSeat = openerSeat;
    in.closingSeat = closingSeat;
    in.lastRaiser = lastRaiser;
    in.previousBet = betAmount;
    in.standPatSeen = standPatSeen;
    in.bluffPatSeat = bluffPatSeat;
    in.seatStyle = static_cast<stud::PlayingStyle>(block.seatStyle[me]);
    in.seatMoney = block.seatMoney[me];
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.pot = block.pot;
    in.peekSeat = block.peekSeat;
    in.humanBluffed = block.humanBluffed;
    in.humanFolded = block.seatFolded[0];
    // The player's cards go along whichever seat is acting, together with peekSeat.
    in.humanCards = seatCards[0];
    return in;
}

Decision Peldega::decideOpening() {
    return openingDecision(decisionInputs(), chance);
}

Decision Peldega::decideFacing() {
    return facingBetDecision(decisionInputs(), chance);
}

// --- the player's cards during the turns ---

void Peldega::showPlayerCardsForTurn() {
    printAt(stud::remarkPlaces[0][0], stud::remarkPlaces[0][1], std::string(16, ' '));
    // Scoring is used here for its card order, and it leaves evalSeat and the flags on the player.
    evalSeat = 0;
    evaluateHand();
    // The player holds the cards in this order from now on.
    for (std::size_t k = 0; k < 5; ++k)
        seatCards[0][k] = arrangedCards[0][k];
    for (int k = 0; k < 5; ++k) {
        const stud::Card& card = seatCards[0][static_cast<std::size_t>(k)];
        // Empty slots sort last, so skipping them shortens the row without leaving a gap in it.
        if (card.empty()) continue;
        cardRecord = static_cast<std::int16_t>(card.record());
        readCardImage();
        // The cards start 30 apart, at x = 180, 210, 240, 270 and 300.
        putCard(180 + 30 * k, 245);
    }
}

void Peldega::hidePlayerCardsAfterTurn() {
    clearCardArea(0);
}

// The layout holds a corner and a size, while fillBox takes two corners, hence the sums.
void Peldega::clearCardArea(int seat) {
    const int* area = layout.foldAreas[seat];
    const int* size = layout.foldAreaSizes[seat];
    screen.fillBox(area[0], area[1], area[0] + size[0], area[1] + size[1], 0);
}

void Peldega::roundOpenedBy() {
    if (roundPhase == 1) secondRoundOpener = actingSeat;
}

// --- the end of the hand ---

void Peldega::scoreAtShowdown() {
    // Scored first and overwritten afterwards; the other way round evaluateHand() would put a
    // folded seat's real value back. At 0 it ranks below any live hand, since even a lone high
    // card scores its rank.
    evaluateHand();
    auto seat = static_cast<std::size_t>(evalSeat);
    if (block.seatFolded[seat] == 1) {
        seatLabel[seat] = "Folded";
        seatValue[seat] = 0;
    }
}

stud::SeatRemark Peldega::showdownRemarkFor(const stud::ShowdownFacts& facts, int r) {
    return showdownRemark(ShowdownFacts{facts}, r);
}

std::string Peldega::deadMansHandLine() {
    auto w = static_cast<std::size_t>(block.winnerSeat);
    // Scored into a local, so the stored labels, flags and evalSeat stay as the showdown left
    // them.
    Scoring winning = draw::evaluateHand(seatCards[w], drawStarted == 1);
    return std::string(draw::deadMansHandLine(winning, speechOn == 1));
}

stud::SeatRemark Peldega::foldWinRemarkFor(int r) {
    FoldWinFacts facts;
    facts.winnerSeat = winnerByFold;
    facts.lastFolder = actingSeat;
    facts.playerValue = seatValue[0];
    // Both values are read as last stored; nothing is scored again here.
    facts.winnerValue = seatValue[static_cast<std::size_t>(winnerByFold)];
    facts.toCall = toCall;
    facts.bigBet = block.bigBet;
    facts.pot = block.pot;
    facts.speechOn = speechOn == 1;
    return foldWinRemark(facts, r);
}

}  // namespace ega::draw
