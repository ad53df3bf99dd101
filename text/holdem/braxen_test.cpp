/*
 * Plays hold'em hands on a simulated machine and checks what they leave on the text screen, in the
 * table's fields and in the shared block. HoldemTable ties together the machine, the block and a
 * Probe, which is the real table with some steps overridden so that a test can supply the bets,
 * look on at an opening turn and record the waits. Some tests stack the deck and run a hand until
 * it ends by throwing a ProgramChain; others set a few fields and call one step, or just call the
 * remark functions. KeyWatch presses keys and moves the virtual clock on while a hand runs.
 */
#include "text/holdem/braxen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/program_flow.h"
#include "platform/trace.h"
#include "text/seven/evaluation_test_columns.h"

namespace text::holdem {
namespace {

using platform::Machine;
using seven::test::column;

// The cast is needed because 176 does not fit where char is signed; cells compared with it come
// through the same cast in cellText.
constexpr char Shade = static_cast<char>(176);

// Rows and columns count from 1. A cell takes two bytes with the character first, so row 2, column
// 3 is read at byte (80 + 2) * 2 = 164. A count that passes column 80 runs on into the next row,
// which lets KeyWatch read 25 rows as one string of 2000.
std::string cellText(const Machine& m, int row, int col, int count) {
    const std::uint8_t* page = m.textVideo().page(0);
    std::string out;
    for (int c = col; c < col + count; ++c)
        out += static_cast<char>(page[((row - 1) * 80 + c - 1) * 2]);
    return out;
}

std::string shown(const TextCard& c) {
    return c.rankText() + c.suitText();
}

// The face of the card box at ROW, COLUMN: its rank and suit, or "" for none.
std::string cardAt(const Machine& m, int row, int col) {
    // The top left corner of the box decides alone: anything else in that cell means no card is
    // there.
    if (cellText(m, row, col, 1) != "\xDA") return {};
    // Reads two cells and keeps the second only if it is the letter O, not a zero, so a
    // one-character rank loses the cell beside it.
    std::string rank = cellText(m, row + 1, col + 1, 2);
    if (rank[1] != 'O') rank.resize(1);
    return rank + cellText(m, row + 2, col + 2, 1);
}

// Presses each key once its text is on the screen.
struct KeyWatch final : platform::HostInput {
    // Taken strictly in order: a later text is not looked for until the earlier ones have had
    // their keys.
    std::vector<std::pair<std::string, platform::Key>> steps;
    std::size_t next = 0;
    void pump(Machine& m) override {
        if (next < steps.size() &&
            cellText(m, 1, 1, 2000).find(steps[next].first) != std::string::npos) {
            // The step is used up as its key goes in, so a text that stays on the screen does not
            // press it again at the next pump.
            m.keyboard().push(steps[next++].second);
            m.inputArrived();
        }
    }
    // Jumps the clock to its next tick instead of sleeping, so a paced wait costs no real time.
    void idle(Machine& m, double) override { m.virtualClock()->advanceToNextTick(); }
};

// What a seat puts in, by card round; facing a bet, toCall is what it owes.
using Judge = std::function<float(int seat, int cardRound, std::int32_t toCall, bool facing)>;

// The table with the judgement supplied, or every seat checking when there is none.
struct Probe final : Braxen {
    Probe(Machine& m, main::TextSharedBlock& b) : Braxen(m, b) {}
    // An amount of 0 checks when opening and folds when facing a bet; the amount owed calls.
    Judge judge;
    // Run at every opening turn, on the table as it stands.
    std::function<void(Probe&)> atOpening;
    std::vector<std::int16_t> openingRounds;
    std::vector<std::int16_t> waits;

    // The round is noted and the hook run before the seat acts, so the hook sees the table without
    // this seat's bet. With no judge the amount is set to 0 and applied directly, and the table's
    // own opening rules are not consulted.
    Step openingTurn() override {
        openingRounds.push_back(cardRound);
        if (atOpening) atOpening(*this);
        if (judge) return Braxen::openingTurn();
        betAmount = 0;
        return applyOpening();
    }
    void openingDecision() override {
        if (!judge) return Braxen::openingDecision();
        betAmount = judge(actingSeat, cardRound, toCall, false);
    }
    void facingBetDecision() override {
        if (!judge) return Braxen::facingBetDecision();
        betAmount = judge(actingSeat, cardRound, toCall, true);
    }
    // Stands in for the evaluation of the acting seat's cards when set.
    std::optional<std::array<std::int16_t, 2>> ownAndHole;
    void evaluateCurrentHand() override {
        if (!ownAndHole) return Braxen::evaluateCurrentHand();
        ownValue = (*ownAndHole)[0];
        holeValue = (*ownAndHole)[1];
    }
    // Noted before the real wait starts, so a wait that is left by an exception is still on the
    // list.
    void pacedWait() override {
        waits.push_back(waitUnits);
        Braxen::pacedWait();
    }
    using Braxen::actingSeat;
    using Braxen::adviceReason;
    using Braxen::betAmount;
    using Braxen::boardCards;
    using Braxen::boardValue;
    using Braxen::cardRound;
    using Braxen::clearSeatCards;
    using Braxen::computerFacingBet;
    using Braxen::highSeat;
    using Braxen::lastRaiser;
    using Braxen::nextCardIndex;
    using Braxen::raiseBy;
    using Braxen::repaintOnly;
    using Braxen::scoring;
    using Braxen::seatCards;
    using Braxen::toCall;
};

// Five seats on a fresh machine, the dealer in seat 4: the hole cards go from seat 0 round to
// seat 4, and every round opens with seat 0.
struct HoldemTable {
    // The machine is built on the trace, and the table on the machine and the block, so the
    // members below must stay declared in that order.
    HoldemTable() : machine(config(), &trace), table(machine, block) {
        block.pace = 3;
        block.mouseOff = 1;
        block.tableFg = 2;
        block.menuFg = 3;
        block.menuBg = 1;
        block.statusFg = 11;
        block.cardFaceColour = 7;
        block.cardBackColour = 4;
        block.redSuitColour = 4;
        block.ante = 5;
        block.smallBet = 5;
        block.bigBet = 5;
        block.tableLimit = 5;
        // Five antes of 5, already paid in before the hand starts.
        block.pot = 25;
        block.humanTopBet = 30000;
        block.dealerSeat = 4;
        block.peekSeat = 1;
        block.seatMoney.fill(100);
        block.seatStyle = {0, 0, 1, 2, 1};
        block.soundOff = 1;
        block.tutorialMode = 1;
        for (std::size_t s = 0; s < 5; ++s)
            block.seatName[s] = std::string("Seat") + static_cast<char>('0' + s);
        machine.setInput(&watch);
    }
    static platform::MachineConfig config() {
        platform::MachineConfig c;
        // KeyWatch::idle calls through virtualClock(), so the machine has to be set up with one.
        c.virtualClock = true;
        return c;
    }
    // Each seat's two hole cards, then the flop, the turn and the river, each after a burned
    // card: the deck as five seats in take it.
    void deal(const std::array<const char*, 5>& holes, const char* board) {
        // Cards go round one at a time: seat 2 gets slots 2 and 7.
        for (std::size_t s = 0; s < 5; ++s) {
            std::istringstream in(holes[s]);
            std::string first, second;
            in >> first >> second;
            block.deck[s] = stud::test::deckCard(first);
            block.deck[5 + s] = stud::test::deckCard(second);
        }
        std::istringstream in(board);
        std::string word;
        // Slots 0 to 9 are the hole cards and 10, 14 and 16 the burns, which leaves 11 to 13 for
        // the flop, 15 for the turn and 17 for the river. A board of fewer words leaves the later
        // slots as they were.
        for (std::size_t slot : {11, 12, 13, 15, 17})
            if (in >> word) block.deck[slot] = stud::test::deckCard(word);
        // Burned cards matter once fewer seats play: the deal then stops short of slot 10, and
        // some of these land on the board.
        const char* burned[] = {"2C", "3C", "4H"};
        for (std::size_t k = 0; k < 3; ++k)
            block.deck[std::array<std::size_t, 3>{10, 14, 16}[k]] = stud::test::deckCard(burned[k]);
    }
    // A hand is expected to end by throwing the name of the next program. The word "returned"
    // marks a run that came back normally, so a comparison with a program name fails on it.
    std::string playHand() {
        try {
            table.run();
        } catch (const platform::ProgramChain& chain) {
            return chain.fileName;
        }
        return "returned";
    }
    std::vector<std::string> bets() const {
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind("bet ", 0) == 0) out.push_back(line);
        return out;
    }

    main::TextSharedBlock block;
    platform::Trace trace;
    Machine machine;
    Probe table;
    KeyWatch watch;
};

// Seat 1's queen and jack join the king, ten and nine for a straight to the king, and seat 2 pairs
// its nine. Other tests count on these results.
constexpr std::array<const char*, 5> Holes = {"AS KD", "QH JC", "9D 8D", "7S 6H", "5C 4C"};
constexpr const char* Board = "TH 3S 2D KC 9H";

TEST(HoldemDeal, HoleCardsThenABurnBeforeEachStreetAndTheBoardToEverySeatStillIn) {
    struct Case {
        const char* what;
        Judge judge;
        // The board rows each seat ends with.
        std::array<const char*, 5> boardRows;
        std::size_t cardsDealt;
    };
    // Seat 0 bets 5 whenever it opens and the rest call, apart from the two folds. The folds come
    // at different times so that one seat ends with no board cards and another with the flop
    // alone.
    const Judge bettorSeat0 = [](int seat, int round, std::int32_t toCall, bool facing) {
        if (!facing) return seat == 0 ? 5.0F : 0.0F;
        // Seat 2 folds before the flop, seat 3 after it.
        if ((seat == 2 && round == 1) || (seat == 3 && round == 4)) return 0.0F;
        return static_cast<float>(toCall);
    };
    const Case cases[] = {
        {"everybody checks",
         {},
         {"TH 3S 2D KC 9H", "TH 3S 2D KC 9H", "TH 3S 2D KC 9H", "TH 3S 2D KC 9H", "TH 3S 2D KC 9H"},
         18},
        {"a fold before the flop and one after it",
         bettorSeat0,
         {"TH 3S 2D KC 9H", "TH 3S 2D KC 9H", "- - - - -", "TH 3S 2D - -", "TH 3S 2D KC 9H"},
         18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldemTable t;
        t.deal(Holes, Board);
        t.table.judge = c.judge;
        // The board as seat 0 sees it at each of its opening turns, and the pot below it.
        std::vector<std::array<std::string, 5>> boardsSeen;
        std::vector<std::string> potsSeen;
        t.table.atOpening = [&](Probe& p) {
            // Keeps one snapshot a round, since the hook also runs for the other seats when
            // everybody checks.
            if (p.actingSeat != 0) return;
            std::array<std::string, 5> board;
            for (int i = 0; i < 5; ++i)
                board[static_cast<std::size_t>(i)] = cardAt(t.machine, 8, 31 + 4 * i);
            boardsSeen.push_back(board);
            potsSeen.push_back(cellText(t.machine, 13, 36, 10));
            EXPECT_EQ(cellText(t.machine, 11, 31, 20).find('$'), std::string::npos)
                << "the pot keeps off the board";
        };
        EXPECT_EQ(t.playHand(), "zadi.ovl");
        // Ten hole cards, three burns and five board cards make 18, and folds do not change it
        // because the board is shared.
        EXPECT_EQ(t.table.nextCardIndex, static_cast<std::int16_t>(c.cardsDealt));
        // No betting on one hole card; then four rounds, each opened by seat 0.
        ASSERT_GE(t.table.openingRounds.size(), 4u);
        EXPECT_EQ(t.table.openingRounds.front(), 1);
        for (std::size_t s = 0; s < 5; ++s) {
            EXPECT_EQ(t.table.seatCards[s][0], TextCard(t.block.deck[s])) << s;
            EXPECT_EQ(t.table.seatCards[s][1], TextCard(t.block.deck[5 + s])) << s;
            // The two dashes stand in for the hole cards, so that row 2 here lines up with the
            // first board card in seatCards.
            const seven::SeatColumn rows = column(std::string("- - ") + c.boardRows[s]);
            for (std::size_t row = 2; row < 7; ++row)
                EXPECT_EQ(t.table.seatCards[s][row], rows[row]) << "seat " << s << " row " << row;
        }
        EXPECT_EQ(t.table.boardCards,
                  (std::array<TextCard, 6>{TextCard(t.block.deck[11]), TextCard(t.block.deck[12]),
                                           TextCard(t.block.deck[13]), TextCard(t.block.deck[15]),
                                           TextCard(t.block.deck[17]), TextCard()}));
        ASSERT_EQ(boardsSeen.size(), 4u);
        // Board cards face up as seat 0 opens: none before the flop, then three, four and five.
        const std::size_t shownBy[] = {0, 3, 4, 5};
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t i = 0; i < 5; ++i)
                EXPECT_EQ(boardsSeen[k][i], i < shownBy[k] ? shown(t.table.boardCards[i]) : "")
                    << "round " << k << " card " << i;
        EXPECT_EQ(potsSeen[0], "   $ 25   ") << "the antes";
    }
}

TEST(HoldemBetting, AnAmountShortOfTheCallIsBookedAsTheCallAtPotLimit) {
    struct Case {
        std::int32_t toCall;
        float betAmount;
        std::int32_t raiseBy;
    };
    // Five big bets, whatever is owed: a call when more is owed, a raise when less.
    const Case cases[] = {{100, 100, 0}, {20, 50, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toCall);
        HoldemTable t;
        t.block.tutorialMode = 0;
        t.block.bigBet = 10;
        t.block.tableLimit = 100000;
        t.block.pot = 500;
        t.block.seatMoney.fill(5000);
        Probe& p = t.table;
        // Two pair, a pocket pair above a board that shows nothing.
        p.ownAndHole = std::array<std::int16_t, 2>{212, 112};
        // Exactly 100 steers facingBetDecision to the wanted rule: it is not below 100 for "Great
        // little hand" and not above 100 for "Don't get excited", but it is below the hole value
        // of 112. That rule asks for 5 * 10 = 50. Against 20 owed this raises by 30; against 100
        // it falls short and is booked as a plain call of 100.
        p.boardValue = 100;
        p.cardRound = 4;
        // Not the peeking seat, which is 1, so the decision rests on the values set here and not
        // on seat 0's cards.
        p.actingSeat = 2;
        p.highSeat = 3;
        p.toCall = c.toCall;
        p.computerFacingBet();
        EXPECT_EQ(p.adviceReason, "Probably have the best two pair");
        EXPECT_EQ(p.betAmount, c.betAmount);
        EXPECT_EQ(p.raiseBy, c.raiseBy);
    }
}

TEST(HoldemFold, TheSeatsHoleCardsGoUnderFeltAndACardToTheMuck) {
    for (const bool repaint : {false, true}) {
        SCOPED_TRACE(repaint);
        HoldemTable t;
        Probe& p = t.table;
        p.lastRaiser = 1;
        // With the flag set, the same call redraws the felt over the cards without folding the
        // seat or throwing a card to the muck. The flag is used up by one call either way.
        p.repaintOnly = repaint ? 1 : 0;
        p.clearSeatCards(1);
        for (int row = 10; row <= 23; ++row)
            EXPECT_EQ(cellText(t.machine, row, 2, 10), std::string(10, Shade)) << row;
        EXPECT_EQ(cellText(t.machine, 2, 30, 8).find('\xDA') != std::string::npos, !repaint)
            << "a back at the muck, columns 30-33";
        EXPECT_EQ(t.block.seatFolded[1], repaint ? 0 : 1);
        // A real fold also gives up the lead: the seat was the last raiser, and -1 means there is
        // none.
        EXPECT_EQ(p.lastRaiser, repaint ? 1 : -1);
        EXPECT_EQ(p.repaintOnly, 0);
    }
}

TEST(HoldemRemarks, TheWinnersWordsByTheDrawAndTheTable) {
    struct FoldCase {
        FoldWinFacts facts;
        int r;
        const char* said;
    };
    // Pairs of rows sit on either side of a limit. With a big bet of 5, a call of 60 is too rich
    // but 50 is not, and a pot counts as stolen at 25 owed but not at 20. A fact that is not named
    // keeps its default.
    const FoldCase folds[] = {
        {{.winner = 0, .winnerValue = 113}, 2, "I think you had me beat!"},
        {{.winner = 0, .winnerValue = 12}, 0, "Good hold cards, huh?"},
        {{.winner = 0, .winnerValue = 113}, 0, ""},
        {{.winner = 0, .toCall = 60, .bigBet = 5}, 1, "Too rich for my blood!"},
        {{.winner = 0, .toCall = 50, .bigBet = 5}, 1, ""},
        {{.winner = 0, .winnerValue = 113, .toCall = 25, .bigBet = 5}, 3, "You stole this pot"},
        {{.winner = 0, .toCall = 20, .bigBet = 5}, 3, ""},
        {{.winner = 0, .winnerValue = 12, .cardRound = 4}, 4, "You're bluff worked!"},
        {{.winner = 0, .winnerValue = 12, .cardRound = 1}, 4, ""},
        {{.winner = 3, .winnerValue = 12}, 5, "Were you raised in a hen house?"},
        {{.winner = 3, .winnerValue = 12}, 4, "Run Rabbit, run!"},
        {{.winner = 3, .winnerValue = 12}, 6, ""},
        // A pair or better won in silence.
        {{.winner = 3, .winnerValue = 100}, 0, ""},
    };
    for (const FoldCase& c : folds)
        EXPECT_EQ(foldWinRemark(c.facts, c.r), c.said) << c.r << " " << c.said;

    struct ShowdownCase {
        ShowdownRemarkFacts facts;
        int r;
        const char* said;
    };
    // Ahead of the starting stake, 300 against 250; the row with 220 drops below it and gets the
    // other remark.
    const ShowdownRemarkFacts player{.winner = 0,
                                     .value = 113,
                                     .winnerMoney = 300,
                                     .startingStake = 250,
                                     .pot = 40,
                                     .bigBet = 5};
    const ShowdownRemarkFacts seat2{
        .winner = 2, .value = 113, .winnerMoney = 300, .pot = 20, .bigBet = 5};
    // Takes the facts by value, so a row changes its own copy and the base stays as it is for the
    // next row.
    const auto with = [](ShowdownRemarkFacts f, auto change) {
        change(f);
        return f;
    };
    // The same draw can give different words when one fact moves: for seat 2 a draw of 2 calls a
    // pot of 20 little but not one of 30. Eleven winning hands bring out the biggest-pot remark
    // where ten do not.
    const ShowdownCase showdowns[] = {
        {player, 0, "Drag, lucky!"},
        {with(player, [](auto& f) { f.winnerMoney = 220; }), 0, "Glad to see you get even!"},
        {with(player, [](auto& f) { f.pot = 60; }), 3, "You win all the big pots!"},
        {player, 3, "Drag, lucky!"},
        {seat2, 0, "Read 'em and weep!"},
        {seat2, 2, "I win all the little pots!"},
        {with(seat2, [](auto& f) { f.pot = 30; }), 2, "Read 'em and weep!"},
        {with(seat2, [](auto& f) { f.winnerMoney = 7500; }), 2,
         "I need about 2 more pots like this to get even!"},
        {with(seat2, [](auto& f) { f.winnerMoney = 8990; }), 2, "I win all the little pots!"},
        {with(seat2, [](auto& f) { f.value = 214, f.rank0 = 14, f.rank2 = 8; }), 1,
         "A's and 8's - Dead man's hand!"},
        {with(seat2, [](auto& f) { f.biggestPot = 10, f.winnerHands = 11; }), 0,
         "Biggest pot of the game!"},
        {with(seat2, [](auto& f) { f.biggestPot = 10, f.winnerHands = 10; }), 0,
         "Read 'em and weep!"},
    };
    for (const ShowdownCase& c : showdowns)
        EXPECT_EQ(showdownRemark(c.facts, c.r), c.said) << c.r << " " << c.said;
}

TEST(HoldemEnd, EveryHandEndsByChainingAndATutorialHandIsShownTwice) {
    const platform::Key esc{'\x1b', 1};
    struct Case {
        const char* what;
        Judge judge;
        bool seat0Out;
        std::vector<std::pair<std::string, platform::Key>> keys;
        const char* chainedTo;
        main::TextReturnCode code;
        int winner;
        // The hand names at the showdown places of seats 1 and 2 as the hand ends.
        const char* seat1Name;
        const char* seat2Name;
    };
    // Seat 0 opens first and checks, seat 1 bets 5, and the others answer that bet with 0, which
    // folds them.
    const Judge seat1BetsTheOthersFold = [](int seat, int, std::int32_t, bool facing) {
        return !facing && seat == 1 ? 5.0F : 0.0F;
    };
    const Case cases[] = {
        {"a showdown",
         {},
         false,
         {},
         "zadi.ovl",
         main::TextReturnCode::TexasObserved,
         1,
         " K High straight ",
         " Pair 9 's "},
        // Four seats take the deck's cards: the board is 4C 2C TH 2D KC.
        {"a showdown without Zadi, who is out of the game",
         {},
         true,
         {},
         "QUIL",
         main::TextReturnCode::NextHand,
         2,
         " Pair 2 's ",
         " 2 Pair - K 's and 2 's "},
        {"everybody folds to seat 1 before the flop",
         seat1BetsTheOthersFold,
         false,
         {},
         "zadi.ovl",
         main::TextReturnCode::TexasObserved,
         1,
         " Too good! ",
         " Folded "},
        {"Esc in a wait",
         {},
         false,
         {{"Burning a card", esc}},
         "zadi.ovl",
         main::TextReturnCode::TexasObserved,
         -1,
         nullptr,
         nullptr},
        {"Esc with Zadi out of the game",
         {},
         true,
         {{"Burning a card", esc}},
         "QUIL",
         main::TextReturnCode::GameOver,
         -1,
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldemTable t;
        // Set to no winner beforehand, so the Esc cases can show that a hand broken off leaves it
        // alone.
        t.block.winnerSeat = -1;
        // With seat 0 out, the stacked slots fall to other seats: seat 1 gets AS and 5C, seat 2
        // gets QH and KD, and the card in slot 8 is burned. Seat 2 then wins with kings and twos.
        if (c.seat0Out) t.block.seatOut[0] = t.block.seatFolded[0] = 1;
        t.deal(Holes, Board);
        t.table.judge = c.judge;
        t.watch.steps = c.keys;
        EXPECT_EQ(t.playHand(), c.chainedTo);
        EXPECT_EQ(t.block.returnCode, static_cast<std::int16_t>(c.code));
        EXPECT_EQ(t.block.winnerSeat, c.winner);
        // A hand left by Esc has no showdown to look at.
        if (c.seat1Name == nullptr) continue;
        // The hand closes on two long waits of the same length, one for each showing in tutorial
        // mode.
        const auto& w = t.table.waits;
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[w.size() - 2], 72);
        EXPECT_EQ(w.back(), 72);
        EXPECT_EQ(cellText(t.machine, 16, 2, static_cast<int>(std::string(c.seat1Name).size())),
                  c.seat1Name);
        EXPECT_EQ(cellText(t.machine, 7, 2, static_cast<int>(std::string(c.seat2Name).size())),
                  c.seat2Name);
        EXPECT_EQ(t.block.pot, 0);
    }
}

}  // namespace
}  // namespace text::holdem
