// Hands of five-card draw through the module itself, over a block as the main program leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "ega/draw/peldega.h"
#include "ega/draw/seat_order.h"
#include "platform/number_format.h"
#include "tests/ega_edition.h"
#include "tests/module_hand.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;
using ega::stud::Card;
using ega::stud::testing::cardText;

// What a seat wants to put in: facing a bet, `toCall` is what it owes.
using Judgement = std::function<float(int seat, std::int32_t toCall, bool facing)>;

// One entry for each booking, checks and folds included, so the list gives the order of the turns
// as well as the sums.
struct Booking {
    int phase;  // 1 the first betting round, 2 the second
    int seat;
    // The whole sum put in. What goes beyond toCall is the raise, or the opening bet when toCall
    // is 0.
    float amount;
    std::int32_t toCall;
    float potBefore;
    int raiseCount;
};

// The real draw module with its cards and deck position opened to the tests. It plays by its own
// rules, except that a judge, if one is set, replaces the betting decisions, and it records
// bookings and card display on the way.
class DrawProbe : public ega::draw::Peldega {
  public:
    using Peldega::nextCard;
    using Peldega::Peldega;
    using Peldega::seatCards;

    Judgement judge;
    ega::stud::Decision decideOpening() override { return supplied(false); }
    ega::stud::Decision decideFacing() override { return supplied(true); }
    ega::stud::Decision supplied(bool facing) {
        // Without a judge the module's own decisions stand, so a test can leave it unset and get
        // the real play.
        if (!judge) return facing ? Peldega::decideFacing() : Peldega::decideOpening();
        ega::stud::Decision d;
        // This is a wish rather than the final bet: the module still cuts it to the table's limits
        // before it is booked.
        d.betAmount = judge(actingSeat, toCall, facing);
        return d;
    }

    std::vector<Booking> bookings;
    std::vector<double> moneyAtBookings;
    void traceBooking() override {
        Peldega::traceBooking();
        // The base has already added the bet to the pot, so the pot before it is found by
        // subtracting: a bet of 50 that leaves 100 was made into a pot of 50.
        bookings.push_back(
            {roundPhase, actingSeat, betAmount, toCall, block.pot - betAmount, raiseCount});
        double sum = block.pot;
        for (float m : block.seatMoney)
            sum += m;
        moneyAtBookings.push_back(sum);
    }

    // White pixels on the player's card area while the turn shows the cards, and once it is over.
    std::vector<int> whiteDuringTurns, whiteAfterTurns;
    void showPlayerCardsForTurn() override {
        Peldega::showPlayerCardsForTurn();
        // Counted after the base has drawn the cards, so the figure is what the player sees during
        // the turn.
        whiteDuringTurns.push_back(whiteOnPlayersArea());
    }
    void hidePlayerCardsAfterTurn() override {
        Peldega::hidePlayerCardsAfterTurn();
        // Calls made outside the two betting rounds are left out, so that the list holds the ends
        // of betting turns alone.
        if (roundPhase > 0) whiteAfterTurns.push_back(whiteOnPlayersArea());
    }
    // Counts the pixels of colour 15, the bright white of the EGA palette, in a field of 201 by 81
    // pixels, both edges included.
    int whiteOnPlayersArea() const {
        int white = 0;
        for (int y = 230; y <= 310; ++y)
            for (int x = 160; x <= 360; ++x)
                white += screen.point(x, y) == 15 ? 1 : 0;
        return white;
    }
};

// A test sets up block, judge and speech, may stack the deck with dealHands(), and then calls
// play(). After that the outcome is read from block, trace and probe.
class DrawHand : public Scenario {
  protected:
    // Tests with a table of cases call this again for each case. The block starts afresh, but
    // judge and speech keep what the case before left in them.
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
        block = module_hand::fiveDollarTable();
    }

    void demonstration() { module_hand::demonstration(block); }

    // Stacks the deck so that each seat is dealt the cards written for it ("" for a seat out),
    // and the draw's new cards follow in the order they are dealt.
    void dealHands(const std::array<std::string, 5>& hands, std::string_view drawn = {}) {
        // The order depends on the dealer and on who is out, so both must be set in the block
        // before the hands are dealt.
        ega::draw::DealOrder order = ega::draw::dealOrder(block.dealerSeat, block.seatFolded);
        std::vector<std::string_view> top(static_cast<std::size_t>(order.nextCard));
        for (std::size_t s = 0; s < 5; ++s) {
            std::string_view cards = hands[s];
            // Cards are written two characters each with a space between, so card k starts at 3 *
            // k: in "Kd Kh 7h" card 2 is at 6. A seat out has a negative slot, which ends the loop
            // before its empty string is cut.
            for (std::size_t k = 0; k < 5 && order.deckSlot[s][k] >= 0; ++k)
                top[static_cast<std::size_t>(order.deckSlot[s][k])] = cards.substr(3 * k, 2);
        }
        // The last card has no space after it, hence the test on two characters with a step of
        // three: "5h Js" is 5 long and gives the cards at 0 and 3.
        for (std::size_t at = 0; at + 2 <= drawn.size(); at += 3)
            top.push_back(drawn.substr(at, 2));
        module_hand::stackDeck(block, top);
    }

    // Runs one hand with the given script and returns the first line of how it ended, such as
    // "chain quilega" or "run end 3".
    std::string play(const std::string& script) {
        std::string ended = runProgram(script, speech, trace, [&](platform::Machine& machine) {
            auto program = std::make_shared<DrawProbe>(machine, block);
            // The judge is copied into the module here, so a change to it after play() has started
            // has no effect on the hand.
            program->judge = judge;
            return program;
        });
        // This points into the program that lastProgram holds, so it stands for the latest play()
        // and must not be kept across the next one.
        probe = static_cast<const DrawProbe*>(lastProgram.get());
        // A failed expect says what the screen showed.
        if (ended.rfind("run end 4", 0) == 0) ADD_FAILURE() << ended;
        return ended.substr(0, ended.find('\n'));
    }

    // Looks through the spoken lines of the trace, whoever speaks, and is content with a part of
    // the line.
    bool said(const std::string& words) const {
        for (const auto& line : trace.lines())
            if (line.rfind("say ", 0) == 0 && line.find(words) != std::string::npos) return true;
        return false;
    }

    EgaSharedBlock block;
    bool speech = false;
    Judgement judge;
    platform::Trace trace;
    const DrawProbe* probe = nullptr;
};

TEST_F(DrawHand, DealsFiveCardsToEverySeatInFromTheSeatAfterTheDealer) {
    block.seatFolded[1] = block.seatOut[1] = 1;
    judge = [](int, std::int32_t, bool) { return 0.0f; };
    // Dealer 2: seats 3, 4, 0, 2 each card round; seats 3 and 4 check before the player.
    EXPECT_EQ(play("expect Your Bet, Zuz\nkey Esc\n"), "chain quilega");
    ega::draw::DealOrder order = ega::draw::dealOrder(2, block.seatFolded);
    // These seats hold their cards just as they came from the deck, so they are compared place by
    // place. The player's are compared as a set.
    for (std::size_t s : {2u, 3u, 4u})
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(probe->seatCards[s][k],
                      Card(block.deck[static_cast<std::size_t>(order.deckSlot[s][k])]))
                << s << " " << k;
    // The player holds the same cards, put in order for the turn.
    std::multiset<std::string> dealt, held;
    for (std::size_t k = 0; k < 5; ++k) {
        dealt.insert(block.deck[static_cast<std::size_t>(order.deckSlot[0][k])]);
        held.insert(probe->seatCards[0][k].text());
    }
    EXPECT_EQ(held, dealt);
    EXPECT_TRUE(probe->seatCards[1][0].empty());
    // Four seats with five cards each use up deck places 0 to 19.
    EXPECT_EQ(probe->nextCard, 20);
    // The script leaves at the player's first turn, so the checks of seats 3 and 4 are the whole
    // record.
    ASSERT_EQ(probe->bookings.size(), 2u);
    EXPECT_EQ(probe->bookings[0].seat, 3);
    EXPECT_EQ(probe->bookings[1].seat, 4);
}

// The order of the bookings, "phase:seat" each, and the money that never changes in the hand.
TEST_F(DrawHand, TheFirstRoundStartsAfterTheDealerAndTheSecondAtTheFirstBettor) {
    struct Case {
        const char* name;
        int dealer;
        std::array<std::int16_t, 5> out;
        int bettor;  // bets 5 on opening; the others check or call; -1 nobody bets
        const char* order;
    };
    // In the last case seats 1, 2 and 3 check, seat 4 bets, and then 0, 1, 2 and 3 call. The first
    // round so takes eight bookings, and the second starts at seat 4 rather than at the player.
    const Case cases[] = {
        {"dealer 4, all check", 4, {}, -1, "1:0 1:1 1:2 1:3 1:4 2:0 2:1 2:2 2:3 2:4"},
        {"dealer 2, all check: the second round starts with the player",
         2,
         {},
         -1,
         "1:3 1:4 1:0 1:1 1:2 2:0 2:1 2:2 2:3 2:4"},
        {"dealer 2, the player out: the second round starts with the next seat in",
         2,
         {1, 0, 0, 0, 0},
         -1,
         "1:3 1:4 1:1 1:2 2:1 2:2 2:3 2:4"},
        {"dealer 2, seat 3 bets first and opens the second round",
         2,
         {},
         3,
         "1:3 1:4 1:0 1:1 1:2 2:3 2:4 2:0 2:1 2:2"},
        {"dealer 0, seat 4 bets after checks",
         0,
         {},
         4,
         "1:1 1:2 1:3 1:4 1:0 1:1 1:2 1:3 2:4 2:0 2:1 2:2 2:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        demonstration();
        block.dealerSeat = static_cast<std::int16_t>(c.dealer);
        // Both arrays are set together, since a seat that sits out also has to count as folded
        // when the cards are dealt.
        block.seatOut = block.seatFolded = c.out;
        judge = [&c](int seat, std::int32_t toCall, bool facing) {
            if (facing) return static_cast<float>(toCall);
            // Before anyone has bet this is the opening sum, and 0 is a check. Once the bettor's 5
            // is in, the other seats come through the facing branch and pay what they owe.
            return seat == c.bettor ? 5.0f : 0.0f;
        };
        // Taken before the run, because the module works on this same block and changes its pot
        // and purses.
        double before = block.pot;
        for (float m : block.seatMoney)
            before += m;
        EXPECT_EQ(play(""), "chain jovaega.ovl");
        EXPECT_EQ(block.returnCode, 6);
        std::string order;
        for (const Booking& b : probe->bookings)
            order +=
                (order.empty() ? "" : " ") + std::to_string(b.phase) + ":" + std::to_string(b.seat);
        EXPECT_EQ(order, c.order);
        for (double m : probe->moneyAtBookings)
            EXPECT_EQ(m, before);
        TearDown();
    }
}

// Every seat, Zadi's seat 0 too, wants far more than it may put in.
TEST_F(DrawHand, EverySeatsBetsAndRaisesStayWithinTheLimitsZadiAlike) {
    struct Case {
        const char* name;
        // 0 is the $5 table, 1 the $10 table and 2 the pot limit.
        int table;
        std::array<float, 5> money;
    };
    const Case cases[] = {
        {"$5 table", 0, {}},
        {"$10 table", 1, {}},
        {"pot limit", 2, {200000, 200000, 200000, 200000, 200000}},
        {"Zadi on his marker", 0, {3, 249, 249, 249, 249}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        demonstration();
        module_hand::seatAtTable(block, c.table);
        // This has to follow the seating, so that the purses of the case are the ones that stay.
        if (c.money[0] != 0) block.seatMoney = c.money;
        block.humanTopBet = 30000;
        // The wish lies 100000 above what is owed, so whatever is booked below that shows the
        // limit at work and not the judge.
        judge = [](int, std::int32_t toCall, bool facing) {
            return facing ? static_cast<float>(toCall) + 100000.0f : 100000.0f;
        };
        EXPECT_EQ(play(""), "chain jovaega.ovl");
        ASSERT_FALSE(probe->bookings.empty());
        std::map<int, int> raisesByRound;
        bool seatZeroRaised = false;
        for (const Booking& b : probe->bookings) {
            // For an opening bet toCall is 0, so this is the whole bet and the table limit is
            // checked on it too.
            float raise = b.amount - static_cast<float>(b.toCall);
            if (block.tableLimit == 5 || block.tableLimit == 10) {
                EXPECT_LE(raise, block.tableLimit) << "seat " << b.seat;
            } else {
                // At the pot limit the whole sum, the call included, is held against the pot as it
                // stood before the booking.
                EXPECT_LE(b.amount, b.potBefore) << "seat " << b.seat;
            }
            // An opening bet is left out of the count, since it is no raise although it goes
            // beyond the 0 owed.
            if (b.toCall > 0 && raise > 0) {
                ++raisesByRound[b.phase];
                seatZeroRaised = seatZeroRaised || b.seat == 0;
            }
            // With 3 left Zadi may still call in full on his marker, but nothing goes in above the
            // call.
            if (c.money[0] == 3 && b.seat == 0 && b.toCall > 0) {
                EXPECT_EQ(b.amount, static_cast<float>(b.toCall));
            }
        }
        // Every seat wants to raise at each turn, so a round stops at exactly three raises because
        // of the cap.
        for (auto [phase, raises] : raisesByRound)
            EXPECT_EQ(raises, 3) << "round " << phase;
        // Zadi raises in the cases where he has money, which shows that his seat gets no special
        // treatment; on his marker he must not.
        EXPECT_EQ(seatZeroRaised, c.money[0] != 3);
        TearDown();
    }
}

// Ends a betting turn with the OK button. Without chips thrown first, the turn is a check.
constexpr const char* clickOk = "click left 127 300\nwait 100\n";
// The player keeps every card at the draw.
constexpr const char* standPat = "expect Cards, Zuz?\nwait 100\nclick left 199 328\nwait 50\n";

TEST_F(DrawHand, AtThePotLimitThePlayerOpensWithChipsUpToThePot) {
    module_hand::seatAtTable(block, 2);
    block.dealerSeat = 4;
    // This speaks for the computer seats: they check when opening and call when facing. The
    // player's own bets come from the mouse.
    judge = [](int, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 0.0f;
    };
    // The pot of antes is 50: one 50 chip is a bet, a second is refused.
    std::string script = "expect Your Bet, Zuz\n" + module_hand::throwChip(42, 260) +
                         "expect Bet $50\n" + module_hand::throwChip(42, 260) + clickOk + standPat +
                         "expect Your Bet, Zuz\nkey Esc\n";
    EXPECT_EQ(play(script), "chain quilega");
    std::string all;
    for (const auto& line : trace.lines())
        all += line + "\n";
    // The tone is the refusal of the second chip, which would have made the bet 100 against a pot
    // of 50. The bet is then booked at 50 and brings the pot to 100.
    EXPECT_EQ(module_hand::playerBookings(all),
              (std::vector<std::string>{"tone 100 0.3", "bet 0 50 100"}));
}

TEST_F(DrawHand, NoReminderOfWhatIsOwedInAnOpeningTurn) {
    speech = true;
    // With dealer 4 the player is the first to act, so nothing is owed yet and a reminder would
    // have no sum to name.
    block.dealerSeat = 4;
    // Long past the reminder's ten seconds.
    EXPECT_EQ(play("expect OK\nwait 1500\nkey Esc\n"), "chain quilega");
    EXPECT_TRUE(said("Your Bet, Zuz"));
    EXPECT_FALSE(said("to you"));
}

TEST_F(DrawHand, ThePlayersCardsShowOnlyDuringThePlayersTurns) {
    struct Case {
        const char* name;
        float money;
        std::string script;
    };
    const Case cases[] = {
        {"two checks with OK", 249,
         std::string("expect Your Bet, Zuz\n") + clickOk + standPat + "expect Your Bet, Zuz\n" +
             clickOk},
        // Nothing to bet with: both turns are checks without a click.
        {"no money", 0, standPat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The player acts first in both rounds: in the first as the seat after the dealer, in the
        // second because nobody has bet.
        block.dealerSeat = 4;
        block.seatMoney[0] = c.money;
        judge = [](int, std::int32_t, bool) { return 0.0f; };
        EXPECT_EQ(play(c.script + "expect OK\nkey o\n"), "chain quilega");
        EXPECT_EQ(block.returnCode, 1);
        // Two betting turns, one a round, even when there is no money and no click.
        ASSERT_EQ(probe->whiteDuringTurns.size(), 2u);
        for (int white : probe->whiteDuringTurns)
            EXPECT_GT(white, 1000);
        // Not one white pixel may be left on the card area once a turn is over, or the cards could
        // still be seen.
        EXPECT_EQ(probe->whiteAfterTurns, (std::vector<int>{0, 0}));
        TearDown();
    }
}

TEST_F(DrawHand, ThePlayerFoldsByDraggingTheCardsAsShown) {
    judge = [](int seat, std::int32_t toCall, bool facing) {
        if (facing) return static_cast<float>(toCall);
        return seat == 3 ? 5.0f : 0.0f;
    };
    // Seat 3 bets, seat 4 calls; the drag starts on the right of the player's cards.
    EXPECT_EQ(play("expect $5 to you, Zuz\nwait 50\npress left 340 280\nmove 200 250\n"
                   "move 100 250\nrelease left 100 250\nexpect OK\nkey o\n"),
              "chain quilega");
    std::string all;
    for (const auto& line : trace.lines())
        all += line + "\n";
    // A fold is booked as a bet of 0. The pot stands at 15: 5 in antes, 5 from seat 3 and 5 from
    // seat 4.
    EXPECT_EQ(module_hand::playerBookings(all), (std::vector<std::string>{"bet 0 0 15"}));
}

// Two pair of kings and sevens for seats 1 and 3; everybody checks, Zadi too.
TEST_F(DrawHand, TheShowdownGoesByTheKickerAndSplitsEqualHands) {
    struct Case {
        const char* name;
        std::string seat3;
        const char* drawn;
        std::array<float, 5> money;  // after the hand
        const char* shown;
    };
    // Seat 3 draws first and takes the first card. Seat 4 takes one and seat 0 three, so seat 1
    // gets the sixth, the five of spades. Against it seat 3 has a nine in the first case and wins
    // the pot of 5, going from 249 to 254. In the second it has a five as well, and the halves of
    // 2.5 are rounded down: 251.5 to 251 and -17.5 to -18.
    const Case cases[] = {
        {"the nine kicker wins",
         "Kc Ks 7d 7c 5c",
         "9h Js Ts Jc 4c 5s 8d 9d Th",
         {249, 249, 249, 254, 249},
         "Zare wins"},
        {"equal hands share, seat 1 at -20 cut down to -18",
         "Kc Ks 7d 7c 9c",
         "5h Js Ts Jc 4c 5s 8d 9d Th",
         {249, -18, 249, 251, 249},
         "Split pot between Dorad and Zare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        demonstration();
        // The first letter of the name picks the case: e is the one with equal hands, where seat 1
        // starts below zero to show which way a negative sum is rounded.
        block.seatMoney[1] = c.name[0] == 'e' ? -20.0f : 249.0f;
        // Two pair throw the odd card, the others three or one to a flush: seats 3, 4, 0, 1, 2.
        dealHands({"2c 3d 4h 6s 8s", "Kd Kh 7h 7s 5d", "2d 3c 4d 6c Qd", c.seat3, "2h 3h 4s 6h Qh"},
                  c.drawn);
        judge = [](int, std::int32_t, bool) { return 0.0f; };
        std::string expected = std::string("expect ") + c.shown + "\n";
        EXPECT_EQ(play(c.name[0] == 't' ? "" : expected), "chain jovaega.ovl");
        EXPECT_EQ(block.seatMoney, c.money);
        EXPECT_EQ(block.pot, 0);
        TearDown();
    }
}

TEST_F(DrawHand, AcesAndEightsAreTheDeadMansHandPrintedAndSpoken) {
    for (bool speechOn : {false, true}) {
        SCOPED_TRACE(speechOn ? "spoken" : "printed");
        SetUp();
        demonstration();
        speech = speechOn;
        // Seat 1 throws the five of diamonds and gets the sixth drawn card, the five of spades, so
        // its aces and eights stay two pair. They beat the kings and sevens of seat 3 and win the
        // pot of 5.
        dealHands({"2c 3d 4h 6s 9s", "Ad Ah 8h 8s 5d", "2d 3c 4d 6c Qd", "Kc Ks 7d 7c 5c",
                   "2h 3h 4s 6h Qh"},
                  "5h Js Ts Jc 4c 5s 8d 9d Th");
        judge = [](int, std::int32_t, bool) { return 0.0f; };
        // Printed words are awaited on the screen by the script. Spoken ones differ in wording and
        // are looked up in the trace after the run.
        EXPECT_EQ(play(speechOn ? "" : "expect A's and 8's - Dead man's hand\n"),
                  "chain jovaega.ovl");
        if (speechOn) {
            EXPECT_TRUE(said("Aces and eights      dead man's hand"));
        }
        EXPECT_EQ(block.seatMoney[1], 254);
        TearDown();
    }
}

// The player sits this hand out, so it runs by itself to the end-of-hand bar.
TEST_F(DrawHand, TheEndOfTheHandChainsAsTheKeyAndTheModeSay) {
    struct Case {
        const char* name;
        int mode;  // 0 normal, 1 practice, 2 demonstration
        const char* keys;
        const char* chained;
        // 1 goes on to another hand, 9 is the player leaving, and 6 is a demonstration that has
        // been watched.
        int returnCode;
        int changeDecks;
    };
    const Case cases[] = {
        {"O", 0, "key o\n", "chain quilega", 1, 0},
        {"D asks for new decks", 0, "key d\n", "chain quilega", 1, 1},
        {"Q", 0, "key q\n", "chain quilega", 9, 0},
        {"Esc", 0, "key Esc\n", "chain quilega", 9, 0},
        {"S only in practice", 0, "key s\nwait 50\nkey o\n", "chain quilega", 1, 0},
        {"S replays in practice", 1, "key s\nexpect Cards arranged left to right as dealt\nkey o\n",
         "chain quilega", 1, 0},
        {"Q in practice", 1, "key q\n", "chain quilega", 9, 0},
        {"a demonstration goes back to the tutorial by itself", 2, "", "chain jovaega.ovl", 6, 0},
        {"Esc in a demonstration's wait", 2, "", "chain jovaega.ovl", 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.mode == 1) block.practiceMode = 1;
        if (c.mode == 2) demonstration();
        // A demonstration needs seat 0 in play, as Zadi sits there; in the other modes the seat is
        // taken out so that no turn waits for the player.
        if (c.mode != 2) block.seatFolded[0] = block.seatOut[0] = 1;
        judge = [](int, std::int32_t, bool) { return 0.0f; };
        // Demonstrations show no bar to wait for. The one whose name starts with E gets Esc during
        // the closing wait and must end just like the one left alone.
        std::string script = c.mode == 2 ? (c.name[0] == 'E' ? "wait 30\nkey Esc\n" : "")
                                         : std::string("expect OK\n") + c.keys;
        EXPECT_EQ(play(script), c.chained);
        EXPECT_EQ(block.returnCode, c.returnCode);
        EXPECT_EQ(block.changeDecks, c.changeDecks);
        TearDown();
    }
}

// Dealer 2 and seat 2 out: the draw goes 3, 4, 0, 1, each seat taking what its hand wants.
TEST_F(DrawHand, TheDealerAsksEachSeatInTurnAndEachAnswersForItsCards) {
    demonstration();
    speech = true;
    block.seatFolded[2] = block.seatOut[2] = 1;
    judge = [](int, std::int32_t, bool) { return 0.0f; };
    dealHands({"Qd Qh 5c 8s 2h", "3c 6c 9c Jc Kc", "", "Kd Ks 7d 7s 4h", "8d 8h 8c 3s 4d"});
    EXPECT_EQ(play(""), "chain jovaega.ovl");
    // Inside this test the list takes the place of the fixture's said(), since the order of the
    // spoken lines matters and not just their presence.
    std::vector<std::string> said;
    for (const auto& line : trace.lines())
        if (line.rfind("say ", 0) == 0) said.push_back(line);
    // Gives the place of the first spoken line with these words, or -1 when nobody says them.
    auto first = [&](const std::string& words) {
        for (std::size_t i = 0; i < said.size(); ++i)
            if (said[i].find(words) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    // "Dadud Vovo" asks the computer seats with the question mark even aloud.
    std::vector<int> asked = {first("Cards, Zare?"), first("Cards, Raro?"), first("Cards, Zadi"),
                              first("Cards, doe rad?")};
    for (int at : asked)
        EXPECT_GE(at, 0);
    // Rising places mean that the questions came in the order 3, 4, 0, 1.
    EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end()));
    // An answer has to be the very next spoken line after the question, in one of the wordings
    // that fit the number of cards taken.
    auto answers = [&](int from, std::vector<std::string> words) {
        const std::string& line = said[static_cast<std::size_t>(from + 1)];
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& w) { return line.find(w) != std::string::npos; });
    };
    ASSERT_LT(asked.back() + 1, static_cast<int>(said.size()));
    EXPECT_TRUE(answers(asked[0], {"the lid", "Just a lid", "need one"}));           // two pair
    EXPECT_TRUE(answers(asked[1], {"Take a pair", "Give me two", "Two, please"}));   // trips
    EXPECT_TRUE(answers(asked[3], {"Playing these", "Stand pat!", "None for me"}));  // a flush
    // Zadi throws the kickers to his queens, and says so.
    int advice = first("Dis card 8");
    ASSERT_GE(advice, 0);
    EXPECT_EQ(said[static_cast<std::size_t>(advice)].rfind("say Zadi ", 0), 0u);
    // Four seats were dealt 20 cards. Then seat 3 takes one for its two pair, seat 4 two for its
    // trips and Zadi three for his queens, while the flush takes none: 26.
    EXPECT_EQ(probe->nextCard, 20 + 1 + 2 + 3);
}

// The player opens for 2 and four seats call: the pot sign in the draw counts their calls too.
TEST_F(DrawHand, ThePotSignDuringTheDrawShowsThePotAsTheRoundLeftIt) {
    block.dealerSeat = 4;
    judge = [](int, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 0.0f;
    };
    // The mouse button is still down when the script runs out, so the run ends there and the last
    // screen has the pot sign on it.
    std::string script = "expect Your Bet, Zuz\n" + module_hand::throwChip(42, 260) + clickOk +
                         "expect Cards, Zuz?\nwait 100\npress left 300 150\nwait 5\n";
    EXPECT_EQ(play(script), "run end 3");
    ASSERT_GE(screen.size(), 9u);
    // The antes make 5, the player adds 2 and four callers add 8, which gives 15.
    EXPECT_NE(screen[8].find("$15"), std::string::npos) << screen[8];
}

// With speech the player is asked without the question mark, and Zadi's advice is spoken.
TEST_F(DrawHand, ThePlayerIsAskedForCardsAloudAndZadisAdviceIsSpoken) {
    speech = true;
    block.practiceMode = 1;
    block.dealerSeat = 4;
    judge = [](int, std::int32_t, bool) { return 0.0f; };
    dealHands(
        {"Qd Qh 5c 8s 2h", "3c 6c 9c Jc Kc", "2d 3d 4d 6d 9h", "Kd Ks 7d 7s 4h", "8d 8h 8c 3s 4d"});
    EXPECT_EQ(play("expect OK\nwait 50\nclick left 127 300\nwait 400\nkey c\nwait 200\nkey q\n"),
              "chain quilega");
    EXPECT_EQ(block.returnCode, 9);
    bool asked = false, advised = false;
    for (const auto& line : trace.lines()) {
        // The line must end with the name, so the printed form with its question mark would not
        // pass.
        asked = asked || (line.rfind("say Dadud ", 0) == 0 && line.ends_with("Cards, Zuz"));
        advised = advised ||
                  (line.rfind("say Zadi ", 0) == 0 && line.find("Dis card 8") != std::string::npos);
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(advised);
}

// The player in practice: Zadi marks the three kickers to the queens, the player changes them.
TEST_F(DrawHand, ThePlayerMarksTheCardsToThrowWithTheMouse) {
    struct Case {
        const char* name;
        const char* marking;  // after Zadi's marks
        const char* held;     // the player's cards after the draw, in any order
    };
    // Zadi marks 5c, 8s and 2h, and the next deck cards are Qs, Qc and Ac. Taking the mark off 2h
    // leaves two to throw, so Qs and Qc come in. When a fourth mark is refused the three kickers
    // still go and all three cards come in. With no marks the hand stays as dealt.
    const Case cases[] = {
        {"Zadi's marks, one taken off", "press left 257 250\nwait 5\nrelease left 257 250\n",
         "2h Qc Qd Qh Qs"},
        {"a fourth card refused", "press left 29 250\nwait 5\nrelease left 29 250\n",
         "Ac Qc Qd Qh Qs"},
        {"Esc takes every mark off", "key Esc\n", "2h 5c 8s Qd Qh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        block.practiceMode = 1;
        block.dealerSeat = 4;
        judge = [](int, std::int32_t, bool) { return 0.0f; };
        dealHands({"Qd Qh 5c 8s 2h", "3c 6c 9c Jc Kc", "2d 3d 4d 6d 9h", "Kd Ks 7d 7s 4h",
                   "8d 8h 8c 3s 4d"},
                  "Qs Qc Ac");
        // The second "Your Bet" is awaited before Esc, so that the draw is over when the cards are
        // looked at.
        std::string script = std::string("expect Your Bet, Zuz\n") + clickOk +
                             "expect Cards, Zuz?\nwait 100\nkey c\nexpect Discard 8\nwait 100\n" +
                             c.marking + "click left 199 328\nexpect Your Bet, Zuz\nkey Esc\n";
        EXPECT_EQ(play(script), "chain quilega");
        std::vector<std::string> cards;
        for (std::size_t k = 0; k < 5; ++k)
            cards.push_back(ega::stud::testing::shortText(probe->seatCards[0][k]));
        // Sorted as text, because the module puts the player's cards in an order of its own for
        // the turn.
        std::sort(cards.begin(), cards.end());
        std::string held;
        for (const auto& card : cards)
            held += (held.empty() ? "" : " ") + card;
        EXPECT_EQ(held, c.held);
        TearDown();
    }
}

// From the sign-in to the second hand, in an edition that plays five-card draw only: the seed's
// first hand brings the player a bet, folded by dragging the cards away.
TEST_F(DrawHand, TheMainProgramChainsIntoTheDrawAndBackAfterTheHand) {
    std::ofstream(dir / "prog" / "ZARE.SET") << " 0 \r\n 1 \r\n 2 \r\n";
    std::string script =
        "expect What was your name again?\ntype Zare\nkey Enter\nexpect QUILLBROOK\n"
        "click left 230 200\nexpect TABLE SELECTION\nclick left 210 119\nclick left 240 175\n"
        "expect Cut the cards\npress left 200 170\nmove 200 120\nrelease left 200 120\n"
        "expect to you, Zare\nwait 50\npress left 250 270\nmove 200 250\nmove 100 250\n"
        "release left 100 250\nexpect OK\nkey o\nexpect to you, Zare\n";
    // The script runs out at the player's turn in the second hand, so this exit code is the
    // expected end and not a failure.
    EXPECT_EQ(run(egaEdition(), script, "quilega", {"--no-speech"}), platform::ExitScriptUsedUp);
    std::string trace = file("trace");
    EXPECT_TRUE(std::regex_search(trace, std::regex("(^|\n)chain peldega\\.ovl 1\n")));
    auto back = trace.find("chain quilega 1\n");
    ASSERT_NE(back, std::string::npos);
    // Cut at the return to the main program, so that bookings of the second hand cannot mix in.
    // The fold is booked as 0 with 11 in the pot.
    EXPECT_EQ(module_hand::playerBookings(trace.substr(0, back)),
              (std::vector<std::string>{"bet 0 0 11"}));
    // The next hand is dealt by the draw again.
    EXPECT_NE(trace.find("chain peldega.ovl 1\n", back), std::string::npos);
}

}  // namespace
