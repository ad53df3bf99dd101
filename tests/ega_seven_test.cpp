// Hands of seven-card stud through the module itself, over a block as the main program leaves it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

#include "ega/seven/marloega.h"
#include "tests/ega_edition.h"
#include "tests/module_hand.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;
using ega::stud::Card;

// What a seat wants to put in: facing a bet, `toCall` is what it owes; below 0, what the seat's
// own judgement says.
using Judgement = std::function<float(int seat, std::int32_t toCall, bool facing)>;

class SevenProbe : public ega::seven::Marloega {
  public:
    using Marloega::Marloega;
    using Marloega::nextCard;
    using Marloega::seatCards;

    Judgement judge;
    // Instead of a hand: the down cards dealt, then seat 0's cards cleared off by a clear-only
    // fold; what the table shows afterwards.
    bool clearOnlyFold = false;
    int backsAtFoldPlace = -1, whiteInFoldBox = -1;
    void run() override {
        if (!clearOnlyFold) return Marloega::run();
        startHand();
        dealNextRound();
        dealNextRound();
        clearOnly = 1;
        actingSeat = 0;
        showFold();
        backsAtFoldPlace = screen.point(170, 255) == 0 ? 0 : 1;
        whiteInFoldBox = 0;
        for (int y = 230; y <= 310; ++y)
            for (int x = 160; x <= 375; ++x)
                whiteInFoldBox += screen.point(x, y) == 15 ? 1 : 0;
        leaveHand(9, "quilega");
    }
    ega::stud::Decision decideOpening() override { return supplied(false); }
    ega::stud::Decision decideFacing() override { return supplied(true); }
    ega::stud::Decision supplied(bool facing) {
        float amount = judge ? judge(actingSeat, toCall, facing) : -1;
        if (amount < 0) return facing ? Marloega::decideFacing() : Marloega::decideOpening();
        ega::stud::Decision d;
        d.betAmount = amount;
        return d;
    }
};

class SevenHand : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
        block = module_hand::fiveDollarTable();
    }

    void demonstration() { module_hand::demonstration(block); }

    // Stacks the deck so that the seats in, from the first after the dealer, get these cards
    // card round by card round: hands[s] lists seat s's seven cards as dealt.
    void dealHands(const std::array<std::string, 5>& hands) {
        std::vector<std::string_view> top;
        for (std::size_t round = 0; round < 7; ++round) {
            for (int k = 1; k <= 5; ++k) {
                auto s = static_cast<std::size_t>((block.dealerSeat + k) % 5);
                if (block.seatFolded[s] == 1) continue;
                top.push_back(std::string_view(hands[s]).substr(3 * round, 2));
            }
        }
        module_hand::stackDeck(block, top);
    }

    std::string play(const std::string& script) {
        std::string ended = runProgram(script, speech, trace, [&](platform::Machine& machine) {
            auto program = std::make_shared<SevenProbe>(machine, block);
            program->judge = judge;
            program->clearOnlyFold = clearOnlyFold;
            return program;
        });
        probe = static_cast<const SevenProbe*>(lastProgram.get());
        if (ended.rfind("run end 4", 0) == 0) ADD_FAILURE() << ended;
        return ended.substr(0, ended.find('\n'));
    }

    EgaSharedBlock block;
    bool speech = false;
    bool clearOnlyFold = false;
    Judgement judge;
    platform::Trace trace;
    const SevenProbe* probe = nullptr;
};

TEST_F(SevenHand, DealsTwoDownFourUpAndOneDownFromTheSeatAfterTheDealer) {
    demonstration();
    block.seatFolded[1] = block.seatOut[1] = 1;
    judge = [](int, std::int32_t, bool) { return 0.0f; };
    EXPECT_EQ(play(""), "chain jovaega.ovl");
    EXPECT_EQ(block.returnCode, 7);
    // Dealer 2: seats 3, 4, 0, 2 every card round; seat 1 is out of the hand.
    const int order[] = {3, 4, 0, 2};
    for (std::size_t round = 0; round < 7; ++round)
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(probe->seatCards[static_cast<std::size_t>(order[i])][round],
                      Card(block.deck[4 * round + i]))
                << "round " << round << " seat " << order[i];
    EXPECT_TRUE(probe->seatCards[1][0].empty());
    EXPECT_EQ(probe->nextCard, 28);
}

// Everybody checks: the showdown goes by the best five, the kicker of the fifth card decides,
// and equal fives share the pot whatever their other two cards.
TEST_F(SevenHand, TheBestFiveWinAndEqualFivesShareThePot) {
    struct Case {
        const char* name;
        const char* seat3;
        std::array<float, 5> money;
        float pot;
    };
    const Case cases[] = {
        {"kings with A 9 5 beat kings with A 9 4",
         "Kc Ks Ah 9s 5c 2d 3d",
         {249, 249, 249, 274, 249},
         25},
        {"the same five share, 25 split into 12 each",
         "Kc Ks Ad 9s 4c 2d 3d",
         {249, 261, 249, 261, 249},
         25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        demonstration();
        block.pot = c.pot;
        judge = [](int, std::int32_t, bool) { return 0.0f; };
        // Seat 1's kings play A 9 4; its 2 and 3 never count.
        dealHands({"5h 6d 8c Tc Jh 7d Qs", "Kd Kh Ac 9h 4d 2h 3h", "5d 6h 8d Th Js 7c Qc", c.seat3,
                   "5s 6s 8h Ts Jc 7s Qh"});
        EXPECT_EQ(play(""), "chain jovaega.ovl");
        EXPECT_EQ(block.seatMoney, c.money);
        EXPECT_EQ(block.pot, 0);
        TearDown();
    }
}

TEST_F(SevenHand, TheCardsDraggedAwayFoldAtXBelow125) {
    for (int x : {124, 125}) {
        SCOPED_TRACE(x);
        SetUp();
        block.dealerSeat = 4;
        judge = [](int seat, std::int32_t toCall, bool facing) {
            if (facing) return static_cast<float>(toCall);
            return seat == 0 ? 0.0f : 5.0f;
        };
        std::string at = std::to_string(x) + " 250\n";
        // Q leaves from the turn still running, or from the end of the hand after the fold.
        std::string script =
            "expect to you, Zuz\nwait 50\npress left 300 270\nmove 200 250\nmove " + at +
            "release left " + at + "expect OK\nwait 50\nkey q\n";
        EXPECT_EQ(play(script), "chain quilega");
        EXPECT_EQ(block.seatFolded[0], x == 124 ? 1 : 0);
    }
}

TEST_F(SevenHand, AClearOnlyFoldTakesTheCardsAwayAndLeavesTheSeatIn) {
    clearOnlyFold = true;
    EXPECT_EQ(play(""), "chain quilega");
    EXPECT_EQ(probe->whiteInFoldBox, 0);
    EXPECT_EQ(probe->backsAtFoldPlace, 0);
    EXPECT_EQ(block.seatFolded[0], 0);
}

// The player, facing 5 with 7 left, puts in 5, 1 and 1 and clicks the marker: the 7 stand, a
// raise of 2, and nothing is called on the marker.
TEST_F(SevenHand, TheMarkerKeepsWhatThePlayerPutInPastTheCall) {
    block.dealerSeat = 4;
    block.seatMoney[0] = 7;
    judge = [](int seat, std::int32_t toCall, bool facing) {
        if (facing) return static_cast<float>(toCall);
        return seat == 1 ? 5.0f : 0.0f;
    };
    // Seat 1's ace up opens.
    dealHands({"4c 5c 9h Td Jd Qd Kd", "2c 3c Ah 2h 3h 4h 5h", "6c 7c 8h 6d 7d 8d 9d",
               "2d 3d 7h 2s 3s 4s 5s", "4d 5d 6h 6s 7s 8s 9s"});
    std::string script = "expect to you, Zuz\nwait 50\n" + module_hand::throwChip(74, 285) +
                         module_hand::throwChip(90, 250) + module_hand::throwChip(90, 250) +
                         "press left 60 265\nwait 5\nrelease left 60 265\nwait 200\n";
    play(script);
    std::string all;
    for (const auto& line : trace.lines())
        all += line + "\n";
    std::vector<std::string> bookings = module_hand::playerBookings(all);
    ASSERT_FALSE(bookings.empty());
    EXPECT_EQ(bookings.front(), "bet 0 7 32");
    EXPECT_EQ(block.seatMoney[0], 0);
}

// Every seat checks every round; the player clicks OK at each of its five turns.
std::string playerChecksFiveRounds() {
    std::string script;
    for (int turn = 0; turn < 5; ++turn)
        script += "expect OK\nwait 100\nclick left 127 300\nwait 100\n";
    // The choice's own OK box.
    return script + "expect OK\nwait 100\n";
}

// A press held over a poll on the player's card of row i in the choice.
std::string pickCard(int i) {
    std::string at = std::to_string(57 * i + 28) + " 250\n";
    return "press left " + at + "wait 5\nrelease left " + at + "wait 5\n";
}

std::string pickCards(std::initializer_list<int> rows) {
    std::string script;
    for (int i : rows)
        script += pickCard(i);
    return script;
}

// The player holds a king-high flush in rows 0-4 and a pair of threes in rows 5 and 6; seat 1
// holds a pair of fours, the others less. The five the player confirms play, whatever the seven
// could make.
TEST_F(SevenHand, ThePlayersChosenFivePlayAtTheShowdown) {
    struct Case {
        const char* name;
        std::string choice;
        int winner;
    };
    const Case cases[] = {
        {"the flush", pickCards({0, 1, 2, 3, 4}) + "key o\n", 0},
        {"a pair of threes out of the flush loses", pickCards({5, 6, 0, 1, 2}) + "key o\n", 1},
        // A sixth card is refused: after 0 drops out, 5 makes the five, king high.
        {"no sixth card", pickCards({0, 1, 2, 3, 4, 5, 0, 5}) + "key o\n", 1},
        // OK with four does nothing; Esc drops them all, so the next clicks raise 0-4 again.
        {"OK with four, then Esc",
         pickCards({0, 1, 2, 3}) + "key o\nkey Esc\nwait 20\n" + pickCards({0, 1, 2, 3, 4}) +
             "key o\n",
         0},
        {"OK clicked", pickCards({0, 1, 2, 3, 4}) + "click left 199 328\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        block.dealerSeat = 4;
        judge = [](int, std::int32_t toCall, bool facing) {
            return facing ? static_cast<float>(toCall) : 0.0f;
        };
        dealHands({"2h 5h 8h Jh Kh 3c 3d", "4c 4d 9s Tc 2c 6s 7c", "5c 6d 9d Qs 2s Td 7h",
                   "5d 6h 9h Qc 2d Ts 8c", "5s 6c 9c Qd 3h Th Ad"});
        play(playerChecksFiveRounds() + c.choice + "wait 300\nkey q\n");
        EXPECT_EQ(block.winnerSeat, c.winner);
        EXPECT_EQ(block.seatMoney[static_cast<std::size_t>(c.winner)], 254);
        TearDown();
    }
}

// In practice, C has Zadi raise the best five and name the hand; the player still confirms.
// Outside practice the bar has no Zadi and C does nothing.
TEST_F(SevenHand, ZadiPicksTheBestFiveInPractice) {
    for (int practice : {1, 0}) {
        SCOPED_TRACE(practice);
        SetUp();
        trace = platform::Trace{};
        speech = true;
        block.practiceMode = static_cast<std::int16_t>(practice);
        block.dealerSeat = 4;
        judge = [](int, std::int32_t toCall, bool facing) {
            return facing ? static_cast<float>(toCall) : 0.0f;
        };
        dealHands({"3c 5h 8h Jh Kh 3d 2h", "4c 4d 9s Tc 2c 6s 7c", "5c 6d 9d Qs 2s Td 7h",
                   "5d 6h 9h Qc 2d Ts 8c", "5s 6c 9c Qd 3h Th Ad"});
        play(playerChecksFiveRounds() + "key c\nwait 100\nkey o\nwait 300\nkey q\n");
        bool asked = false, advised = false;
        for (const auto& line : trace.lines()) {
            asked = asked || (line.rfind("say Dadud ", 0) == 0 &&
                              line.ends_with("Select best 5 cards to play, Zuz"));
            advised = advised ||
                      line.find("Zadi 0 3 3 4 Play these for King High flush") != std::string::npos;
        }
        EXPECT_TRUE(asked);
        EXPECT_EQ(advised, practice == 1);
        // Nothing chosen: OK does nothing, and Q leaves before any winner.
        EXPECT_EQ(block.winnerSeat, practice == 1 ? 0 : -1);
        TearDown();
    }
}

// With speech: the dealer's nicknames of the first up cards, the cheap sevens, a new pair; and
// Zadi's advice at the player's turn, judged on the player's down kings, which leaves nothing bet.
TEST_F(SevenHand, TheDealerTalksThroughTheUpCardsAndZadiAdvisesOnTheWholeHand) {
    speech = true;
    block.practiceMode = 1;
    block.dealerSeat = 4;
    judge = [](int seat, std::int32_t toCall, bool facing) {
        if (seat == 0) return -1.0f;
        return facing ? static_cast<float>(toCall) : 0.0f;
    };
    dealHands({"Kc Kd Ah 2c 3c 4c 5c", "2d 3d 7c 7h 6h 8h 9h", "4d 5d 7d Th Jh Qh 2s",
               "6d 8d 3h 3s 4s 5s 6s", "9d Td Qs 7s 8s 9s Ts"});
    play(
        "expect OK\nwait 50\nkey c\nwait 300\nclick left 127 300\nwait 100\nexpect OK\nwait 50\n"
        "key q\n");
    std::vector<std::string> said;
    for (const auto& line : trace.lines()) {
        for (std::string_view who : {"say Dadud 0 4 4 6 ", "say Zadi 0 3 3 4 "})
            if (line.rfind(who, 0) == 0) said.push_back(line.substr(who.size()));
    }
    const std::string inOrder[] = {"    Bullet     ",
                                   " 7",
                                   " 7",
                                   " 7's are cheap",
                                   "      Tray     ",
                                   "     Lady      ",
                                   "Pair of King's",
                                   "Pair is not too bad for starters",
                                   "Bet $2",
                                   " 7  and a pair"};
    auto next = said.begin();
    for (const std::string& words : inOrder) {
        next = std::find(next, said.end(), words);
        ASSERT_NE(next, said.end()) << words << "\n" << ::testing::PrintToString(said);
        ++next;
    }
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> bookings;
        for (const auto& line : trace.lines())
            if (line.rfind("bet 0 ", 0) == 0) bookings.push_back(line);
        return bookings;
    }();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "bet 0 0 5") << "the advice bets nothing for the player";
}

// From the sign-in in an edition that plays seven-card stud only: the opener announced, the
// player's turn, the end-of-hand bar, and Q at the player's turn in the next hand.
TEST_F(SevenHand, TheMainProgramChainsIntoSevenCardStudAndBack) {
    std::ofstream(dir / "prog" / "ZARE.SET") << " 0 \r\n 1 \r\n 3 \r\n";
    std::string script =
        "expect What was your name again?\ntype Zare\nkey Enter\nexpect QUILLBROOK\n"
        "click left 230 200\nexpect TABLE SELECTION\nclick left 210 119\nclick left 240 175\n"
        "expect Cut the cards\npress left 200 170\nmove 200 120\nrelease left 200 120\n"
        "expect Bets\n";
    // The player checks, then folds when facing a bet; the hand ends without it, and the next
    // one is left at the player's first turn.
    script +=
        "expect OK\nwait 100\nclick left 127 300\nwait 100\nexpect to you, Zare\nwait 50\npress "
        "left 300 270\nmove 200 250\nmove 120 250\n"
        "release left 120 250\nexpect OK\nwait 100\nkey o\nwait 100\nexpect OK\nwait 100\n"
        "key q\n";
    EXPECT_EQ(run(egaEdition(), script, "quilega", {"--no-speech"}), platform::ExitScriptUsedUp);
    std::string trace = file("trace");
    auto first = trace.find("chain marloega.ovl 1\n");
    ASSERT_NE(first, std::string::npos);
    auto back = trace.find("chain quilega 1\n", first);
    ASSERT_NE(back, std::string::npos);
    auto second = trace.find("chain marloega.ovl 1\n", back);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(trace.find("chain quilega 9\n", second), std::string::npos);
}

}  // namespace
