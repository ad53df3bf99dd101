/*
 * Plays whole hands of five-card draw on a virtual clock and checks the drawing order, the second
 * round's opener, the deal and the stand-pat question; the smaller tests call the discard, tie and
 * remark rules directly. DrawTable ties the block, the machine, the Probe and the Prompter
 * together. During a hand the Prompter reads the text page and presses scripted keys, while the
 * Probe takes its betting turns from maps filled beforehand. The hand ends in a ProgramChain
 * exception, after which the tests read the messages, the openings and the block.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "ega/stud/showdown_rules.h"
#include "platform/program_flow.h"
#include "text/draw/draw.h"
#include "text/stud/first_bettor.h"
#include "text/stud/test_cards.h"

namespace text::draw {
namespace {

using platform::Machine;
using stud::test::cards;

// Row and column count from 1, and a cell is two bytes with the character first: row 25, column 1
// starts at byte (24 * 80 + 0) * 2 = 3840. A count past column 80 runs on into the next row, so
// 2000 cells from 1, 1 take in all 25 rows.
std::string cellText(const Machine& m, int row, int column, int count) {
    const std::uint8_t* page = m.textVideo().page(0);
    std::string out;
    for (int c = column; c < column + count; ++c)
        out += static_cast<char>(page[((row - 1) * 80 + c - 1) * 2]);
    return out;
}

// Presses each key once its prompt is on the screen, and keeps every new text of the message
// line.
struct Prompter final : platform::HostInput {
    std::vector<std::pair<std::string, platform::Key>> steps;
    std::size_t next = 0;
    std::vector<std::string> messages;

    void pump(Machine& m) override {
        const std::string line = cellText(m, 25, 1, 80);
        const auto first = line.find_first_not_of(' ');
        const std::string text = first == std::string::npos
                                     ? ""
                                     : line.substr(first, line.find_last_not_of(' ') + 1 - first);
        // A blank line neither counts nor resets the comparison: the same message shown again
        // after a blank stays one entry, but with another message between it makes two.
        if (!text.empty() && (messages.empty() || messages.back() != text))
            messages.push_back(text);
        if (next < steps.size() &&
            cellText(m, 1, 1, 2000).find(steps[next].first) != std::string::npos) {
            m.keyboard().push(steps[next++].second);
            m.inputArrived();
        }
    }
    void idle(Machine& m, double) override { m.virtualClock()->advanceToNextTick(); }
};

// The betting turns played by a plan instead of the judgement; the draw and the showdown as
// the table plays them.
struct Probe final : Draw {
    Probe(Machine& m, main::TextSharedBlock& b) : Draw(m, b) {}
    // (phase, seat) -> opening bet; seat -> folds facing a bet; seat -> raises facing a bet.
    std::map<std::pair<int, int>, float> opens;
    // Both are looked up by key alone: an entry counts whatever its bool says, for every bet the
    // seat faces in that phase.
    std::map<std::pair<int, int>, bool> folds, raises;
    std::vector<std::pair<int, int>> openings;

    // Notes the turn before the bet is applied, checks included, so the first entry of phase 2 is
    // the seat that opens the second round.
    Step openingTurn() override {
        openings.emplace_back(drawPhase, actingSeat);
        const auto at = opens.find({drawPhase, actingSeat});
        betAmount = at == opens.end() ? 0 : at->second;
        return applyOpening();
    }
    // The amount given to applyBet tells the move: 0 folds, toCall calls, more raises. Owing 5, a
    // planned raiser puts in 10 with raiseBy 5.
    Step facingBetTurn() override {
        toCall = roundStake[static_cast<std::size_t>(betSeat)] -
                 roundStake[static_cast<std::size_t>(actingSeat)];
        betAmount = static_cast<float>(toCall);
        if (folds.count({drawPhase, actingSeat})) betAmount = 0;
        if (raises.count({drawPhase, actingSeat})) {
            raiseBy = 5;
            betAmount += 5;
        }
        return applyBet();
    }
    using Draw::drawCount;
    using Draw::hasDrawn;
    using Draw::patHandSeen;
    using Draw::seatCards;
};

// A table of five with a fresh machine, the deck in suit and rank order from the top.
struct DrawTable {
    DrawTable() : machine(config()), table(machine, block) {
        block.pace = 1;
        block.mouseOff = 1;
        block.tableFg = 2;
        block.menuFg = 3;
        block.statusFg = 11;
        block.cardFaceColour = 7;
        block.redSuitColour = 4;
        block.ante = 1;
        block.smallBet = 2;
        block.bigBet = 5;
        block.tableLimit = 5;
        block.pot = 5;
        block.humanTopBet = 5000;
        block.seatMoney.fill(100);
        block.seatStyle = {0, 0, 1, 2, 1};
        block.soundOff = 1;
        for (std::size_t s = 0; s < 5; ++s)
            block.seatName[s] = std::string("Seat") + static_cast<char>('0' + s);
        // The index comes to 13 * suit + rank: hearts at 0-12, diamonds from 13, clubs from 26,
        // spades from 39, so the ace of spades is 51.
        int i = 0;
        for (char suit : std::string("HDCS"))
            for (char rank : std::string("23456789TJQKA"))
                block.deck[static_cast<std::size_t>(i++)] =
                    stud::test::deckCard(std::string{rank, suit});
        machine.setInput(&input);
    }
    static platform::MachineConfig config() {
        platform::MachineConfig c;
        c.virtualClock = true;
        return c;
    }
    // A finished hand leaves run() by throwing ProgramChain, so the file name tells where the
    // table went; "returned" matches no expected name and fails the test.
    std::string playHand() {
        try {
            table.run();
        } catch (const platform::ProgramChain& chain) {
            return chain.fileName;
        }
        return "returned";
    }
    // The seats in the order they drew, as the dealer asked them or the player was asked.
    std::vector<int> drawOrder() const {
        std::vector<int> seats;
        for (const std::string& m : input.messages) {
            // "Cards, Seat" is 11 characters long, so m[11] is the digit the constructor put at
            // the end of the seat's name.
            if (m.rfind("Cards, Seat", 0) == 0) seats.push_back(m[11] - '0');
            if (m.rfind("Select cards to throw away", 0) == 0) seats.push_back(0);
        }
        return seats;
    }
    int secondRoundOpener() const {
        for (auto [phase, seat] : table.openings)
            if (phase == 2) return seat;
        return -1;
    }

    // The player's five cards where the deal from the dealer in seat 4 puts them.
    void stackPlayer(const std::string& hand) {
        const auto want = cards(hand);
        // With seat 4 dealing, seat 0 gets places 0, 5, 10, 15 and 20. Swapping keeps the deck at
        // 52 different cards. For 9H 9D 5C 4S 2H the first swap moves 2H from 0 to 7, and the last
        // search finds it there. The hand has to name five different cards of the deck.
        for (std::size_t k = 0; k < 5; ++k) {
            const auto at = std::find_if(block.deck.begin(), block.deck.end(),
                                         [&](const auto& d) { return TextCard(d) == want[k]; });
            std::swap(block.deck[5 * k], *at);
        }
    }

    main::TextSharedBlock block;
    Machine machine;
    Probe table;
    Prompter input;
};

TEST(DrawTable, TheDrawFollowsTheFirstRoundAndTheSecondStartsWithItsFirstBettor) {
    struct Case {
        const char* what;
        std::int16_t dealer;
        std::map<std::pair<int, int>, float> opens;
        std::map<std::pair<int, int>, bool> folds, raises;
        std::vector<int> draws;
        int opener;
    };
    // In the third case seat 3 opens for 5, seat 4 raises to 10, seats 0 to 2 call and seat 3
    // folds, so four seats draw and seat 4 opens next. In the last case seat 2 is on the dealer's
    // left, yet seat 0 is to open the second round; the first case can't tell the two apart, as
    // both are seat 0 there.
    const Case cases[] = {
        {"every seat checks: the first seat draws last, nobody opened",
         4,
         {},
         {},
         {},
         {1, 2, 3, 4, 0},
         0},
        {"seat 3 bets first: the draw from the dealer's left, seat 3 opens again",
         4,
         {{{1, 3}, 5}},
         {},
         {},
         {0, 1, 2, 3, 4},
         3},
        {"seat 3 bet, then folded to a raise: the next seat in opens",
         4,
         {{{1, 3}, 5}},
         {{{1, 3}, true}},
         {{{1, 4}, true}},
         {0, 1, 2, 4},
         4},
        {"a check-around after seat 1 deals", 1, {}, {}, {}, {3, 4, 0, 1, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawTable t;
        t.block.dealerSeat = c.dealer;
        t.block.tutorialMode = 1;
        t.table.opens = c.opens;
        t.table.folds = c.folds;
        t.table.raises = c.raises;
        EXPECT_EQ(t.playHand(), "zadi.ovl");
        EXPECT_EQ(t.block.returnCode,
                  static_cast<std::int16_t>(main::TextReturnCode::DrawObserved));
        EXPECT_EQ(t.drawOrder(), c.draws);
        EXPECT_EQ(t.secondRoundOpener(), c.opener);
    }
}

TEST(DrawTable, TheDealSkipsASeatOutAndGoesRoundFromTheDealersLeft) {
    DrawTable t;
    t.block.dealerSeat = 2;
    t.block.seatOut[3] = 1;
    t.block.seatFolded[3] = 1;
    t.block.tutorialMode = 1;
    // These places suit dealer 4. Here the deal runs 4, 0, 1, 2, so the player gets other cards:
    // swapping 3H to place 5 leaves 7H at place 1, the card looked for below.
    t.stackPlayer("2H 3H 4H 5H 6H");
    EXPECT_EQ(t.playHand(), "zadi.ovl");
    EXPECT_TRUE(t.table.seatCards[3][0].empty()) << "seat 3 is dealt nothing";
    // From seat 4: the player is second, so every fourth card from the second is his.
    const TextCard second(t.block.deck[1]);
    EXPECT_NE(std::find(t.table.seatCards[0].begin(), t.table.seatCards[0].end(), second),
              t.table.seatCards[0].end());
}

TEST(DrawTable, OkWithNothingMarkedAsksAndNoKeepsThePlayerChoosing) {
    DrawTable t;
    t.block.dealerSeat = 4;
    const platform::Key enter{'\r', 28}, no{'n', 49}, yes{'y', 21};
    t.input.steps = {{"Select cards to throw away", enter},
                     {"Are you sure you want to stand pat?", no},
                     {"Select cards to throw away", enter},
                     {"Are you sure you want to stand pat?", yes},
                     {"Next hand", enter}};
    t.stackPlayer("9H 9D 5C 4S 2H");
    EXPECT_EQ(t.playHand(), "QUIL");
    std::size_t asked = 0;
    for (const std::string& m : t.input.messages)
        asked += m == "Are you sure you want to stand pat?";
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(t.table.patHandSeen, 1);
    EXPECT_EQ(t.table.hasDrawn[0], 1);
    EXPECT_EQ(t.table.drawCount[0], 0);
    for (const TextCard& card : cards("9H 9D 5C 4S 2H"))
        EXPECT_NE(std::find(t.table.seatCards[0].begin(), t.table.seatCards[0].end(), card),
                  t.table.seatCards[0].end());
}

TEST(DrawSelection, ThePointerWrapsAToggleMovesItOnAndAFourthMarkIsRefused) {
    DiscardSelection s;
    s.pointer = 4;
    s.right();
    EXPECT_EQ(s.pointer, 0);
    s.left();
    EXPECT_EQ(s.pointer, 4);
    // From 2 the three toggles mark 2, 3 and 4, and the pointer moves on each time, from 4 round
    // to 0.
    s.pointer = 2;
    for (int i = 0; i < 3; ++i)
        s.toggle();
    EXPECT_EQ(s.marks, (std::array<std::int16_t, 5>{0, 0, 1, 1, 1}));
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.pointer, 0);
    s.toggle();
    EXPECT_EQ(s.count, 3) << "a fourth card stays unmarked";
    EXPECT_EQ(s.pointer, 0) << "and the pointer stays";
    s.pointer = 3;
    s.toggle();
    EXPECT_EQ(s.marks, (std::array<std::int16_t, 5>{0, 0, 1, 0, 1}));
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.pointer, 4);
    s.clear();
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.marks, (std::array<std::int16_t, 5>{}));
}

TEST(DrawSelection, ThePointerStartsOnTheCardsToThrow) {
    struct Case {
        const char* hand;
        std::int16_t pointer;
    };
    // The pointer expected is the number of cards worth keeping, as if the made part lay first: 2
    // for a pair, 4 for two pairs, 3 for three alike, and 2 again with nothing made.
    for (Case c : {Case{"KH 7C KD 2S AH", 2}, Case{"9H 9D 5C 5S 2H", 4}, Case{"8H 8D 8C KS 2H", 3},
                   Case{"AH JD 8C 5S 2H", 2}}) {
        const auto e = evaluateHand(cards(c.hand), false);
        EXPECT_EQ(DiscardSelection::startPointer(e.value), c.pointer) << c.hand;
    }
}

TEST(DrawShowdown, TiesBreakCardByCardOverTheScoredHandsAndASplitCutsToWholeDollars) {
    struct Case {
        const char* a;
        const char* b;
        int best;
        bool tied;
    };
    // Both hands are a pair of nines with an ace and a seven, in mixed order, so the last card
    // decides: 3 over 2 in the first two cases, 3 against 3 in the tie.
    for (Case c : {Case{"9H 3C AD 9S 7C", "7D 9C 2H AS 9D", 0, false},
                   Case{"9H 2C AD 9S 7C", "7D 9C 3H AS 9D", 1, false},
                   Case{"9H 3C AD 9S 7C", "7D 9C 3H AS 9D", 0, true}}) {
        SeatArray<std::int16_t> values{};
        SeatArray<stud::ScoredCards> keys{};
        for (auto [seat, hand] : {std::pair{0, c.a}, std::pair{1, c.b}}) {
            const auto e = evaluateHand(cards(hand), true);
            values[static_cast<std::size_t>(seat)] = e.value;
            keys[static_cast<std::size_t>(seat)] = e.cards;
        }
        const auto tie = stud::highestSeat(values, keys, 4);
        EXPECT_EQ(tie.best, c.best) << c.a << " / " << c.b;
        EXPECT_EQ(tie.tied, c.tied) << c.a << " / " << c.b;
        if (!c.tied) continue;
        // Half of 25 is 12.5, cut to 12 for each winner; the odd dollar goes to neither.
        const auto money = ega::stud::splitPot({100, 100, 0, 0, 0}, 25, tie.tieFlags);
        EXPECT_EQ(money[0], 112);
        EXPECT_EQ(money[1], 112);
    }
}

TEST(DrawRemarks, TheTableSaysWhatTheHandAndTheMoneyCallFor) {
    EXPECT_EQ(drawAnnouncement(3, 2), "   Need three!  ");
    EXPECT_EQ(drawAnnouncement(0, 0), " Playing these! ");
    EXPECT_EQ(foldWinRemark(4, 0, 14, 0, 5), "You're bluff worked!");
    EXPECT_EQ(foldWinRemark(4, 0, 108, 0, 5), "");
    EXPECT_EQ(foldWinRemark(1, 0, 14, 11, 5), "Too rich for my blood!");
    EXPECT_EQ(foldWinRemark(3, 3, 14, 0, 5), "You can't win setting on the bench!");
    EXPECT_EQ(foldWinRemark(3, 3, 108, 0, 5), "");
    struct Case {
        int winner;
        float money, pot;
        int r;
        const char* remark;
    };
    // The player's 19990 passes 20000 with a pot of 20 but not with 5, and a draw of 4 outranks
    // getting even. For another seat a pot of 400 still counts as little, 600 no longer does.
    for (Case c :
         {Case{0, 19990, 20, 0, "Glad to see you get even!"}, Case{0, 19990, 5, 0, "Drag, lucky!"},
          Case{0, 19990, 20, 4, "You're the luckiest cuss I ever saw!"},
          Case{2, 7500, 400, 2, "I need about 2 more pots like this to get even!"},
          Case{2, 100, 400, 2, "I win all the little pots!"},
          Case{2, 100, 600, 2, "Read 'em and weep!"}})
        EXPECT_EQ(showdownRemark({c.winner, c.money, c.pot}, c.r), c.remark) << c.r;
}

}  // namespace
}  // namespace text::draw
