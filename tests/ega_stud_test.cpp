// Hands of five-card stud through the module itself, over a block as the main program leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "ega/main/cards.h"
#include "ega/stud/test_cards.h"
#include "ega/stud/voskega.h"
#include "platform/backends/headless/script_input.h"
#include "platform/number_format.h"
#include "platform/program_flow.h"
#include "platform/speech.h"
#include "tests/ega_edition.h"
#include "tests/module_hand.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;
using ega::stud::Card;

class StudProbe : public ega::stud::Voskega {
  public:
    using Voskega::seatCards;
    using Voskega::Voskega;

    // Decisions supplied by a test: the amount the acting seat wants (facing: the inputs' toCall
    // is what it owes).
    std::function<float(const ega::stud::DecisionInputs&, bool facing)> decide;
    ega::stud::Decision decideOpening() override { return supplied(false); }
    ega::stud::Decision decideFacing() override { return supplied(true); }
    ega::stud::Decision supplied(bool facing) {
        if (!decide) return facing ? Voskega::decideFacing() : Voskega::decideOpening();
        ega::stud::Decision d;
        ega::stud::DecisionInputs in = decisionInputs();
        d.betAmount = decide(in, facing);
        d.laidBack = in.laidBack;
        return d;
    }

    // The money at the table after every booking, and the most raises seen in a round.
    std::vector<double> moneyAtBookings;
    int mostRaises = 0;
    void traceBooking() override {
        Voskega::traceBooking();
        double sum = block.pot;
        for (float m : block.seatMoney)
            sum += m;
        moneyAtBookings.push_back(sum);
        mostRaises = std::max<int>(mostRaises, raiseCount + (raiseAmount > 0 ? 1 : 0));
    }

    // Instead of a hand: the last opponent folds to the player in the second round.
    bool lastOpponentFolds = false;
    void run() override {
        if (!lastOpponentFolds) return Voskega::run();
        startHand();
        cardRound = 2;
        actingSeat = 4;
        block.seatFolded[4] = 1;
        checkWinByFold();
    }
};

using ega::stud::testing::cardText;

class StudHand : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
        block = module_hand::fiveDollarTable();
    }

    void stackDeck(const std::vector<std::string_view>& top) { module_hand::stackDeck(block, top); }

    // Plays the module over the block with the script; returns how it ended.
    std::string play(const std::string& script) {
        std::string ended = runProgram(script, speech, trace, [&](platform::Machine& machine) {
            auto program = std::make_shared<StudProbe>(machine, block);
            program->lastOpponentFolds = lastOpponentFolds;
            program->decide = decide;
            return program;
        });
        const auto& program = static_cast<const StudProbe&>(*lastProgram);
        cards = program.seatCards;
        moneyAtBookings = program.moneyAtBookings;
        mostRaises = program.mostRaises;
        return ended.substr(0, ended.find('\n'));
    }

    EgaSharedBlock block;
    bool lastOpponentFolds = false;
    bool speech = false;
    std::function<float(const ega::stud::DecisionInputs&, bool)> decide;
    std::vector<double> moneyAtBookings;
    int mostRaises = 0;
    platform::Trace trace;
    std::array<ega::stud::SeatCards, 6> cards{};
};

TEST_F(StudHand, DealsFromTheSeatAfterTheDealerAndSkipsFoldedSeats) {
    block.seatFolded[1] = 1;
    block.foldedCount = 1;
    // Dealer 2: seats 3, 4, 0, then 2; seat 1 is out of this hand.
    stackDeck({"2d", "3d", "4d", "5d", "7c", "8c", "9c", "Tc"});
    // Esc in the first wait after the first up cards leaves for the menu.
    EXPECT_EQ(play("expect Bet\nkey Esc\n"), "chain quilega");
    EXPECT_EQ(cards[3][0], Card(cardText("2d")));
    EXPECT_EQ(cards[4][0], Card(cardText("3d")));
    EXPECT_EQ(cards[0][0], Card(cardText("4d")));
    EXPECT_EQ(cards[2][0], Card(cardText("5d")));
    EXPECT_EQ(cards[3][1], Card(cardText("7c")));
    EXPECT_EQ(cards[2][1], Card(cardText("Tc")));
    EXPECT_TRUE(cards[1][0].empty());
    EXPECT_EQ(block.returnCode, 9);
}

TEST_F(StudHand, KingsLevelAfterTheFirstCardGoToTheFirstSeatAfterTheDealer) {
    // Hole cards 3, 4, 0, 1, 2; then up cards: seat 3 K, seat 4 5, seat 0 7, seat 1 K, seat 2 9.
    stackDeck({"2d", "3d", "4d", "6d", "8d", "Kc", "5c", "7c", "Kh", "9c"});
    EXPECT_EQ(play("expect First K Bets\n"), "run end 3");
}

TEST_F(StudHand, TheFirstBettorIsAnnouncedAloudWithTheRanksAsWords) {
    stackDeck({"2d", "3d", "4d", "6d", "8d", "Kc", "5c", "7c", "Kh", "9c"});
    speech = true;
    EXPECT_EQ(play("wait 400\n"), "run end 3");
    bool said = false;
    for (const auto& line : trace.lines())
        said = said || (line.rfind("say Dadud ", 0) == 0 && line.ends_with(" First King Bets"));
    EXPECT_TRUE(said);
}

TEST_F(StudHand, AMissingCardFileIsShownUntilThePlayerHasSeenIt) {
    std::filesystem::remove(dir / "prog" / "CDS.IMG");
    // The report stays through many quiet ticks, and the hand goes on after a click.
    EXPECT_EQ(play("expect Error opening card file  2\nwait 100\nexpect Error opening card file\n"
                   "click left 300 100\nexpect Bet\nkey Esc\n"),
              "chain quilega");
}

TEST_F(StudHand, EscInADemonstrationHandGoesBackToTheTutorial) {
    block.tutorialMode = 1;
    block.seatName[0] = "Zadi";
    EXPECT_EQ(play("wait 5\nkey Esc\n"), "chain jovaega.ovl");
    EXPECT_EQ(block.returnCode, 5);
}

// Every seat's play supplied: Zadi plays seat 0 in a demonstration hand, so no seat waits for
// the mouse. The money at the table never changes within the hand.
TEST_F(StudHand, BettingSequencesBookEveryActionAndKeepTheMoney) {
    using Inputs = ega::stud::DecisionInputs;
    struct Case {
        const char* name;
        int table;
        std::function<float(const Inputs&, bool)> decide;
        std::array<float, 5> money;
        int bookings;
        float lastPot;  // the pot after the last booking
        int mostRaises;
    };
    const Case cases[] = {
        {"all check", 0, [](const Inputs&, bool) { return 0.0f; }, {}, 20, 5, 0},
        {"a bet and four calls a round",
         0,
         [](const Inputs& in, bool facing) {
             return facing ? static_cast<float>(in.toCall) : 5.0f;
         },
         {},
         20,
         105,
         0},
        // Every seat raises by 5; from the fourth raise of a round a raise is a call.
        {"raise wars up to the cap",
         0,
         [](const Inputs& in, bool facing) { return facing ? in.toCall + 5.0f : 5.0f; },
         {},
         32,
         405,
         3},
        // The first bettor's 5 takes the pot when the other four fold.
        {"folds down to one seat",
         0,
         [](const Inputs&, bool facing) { return facing ? 0.0f : 5.0f; },
         {},
         5,
         10,
         0},
        // Seat 3 has 2 left and calls the rest of each 5 on its marker.
        {"a seat on the marker",
         0,
         [](const Inputs& in, bool facing) {
             return facing ? static_cast<float>(in.toCall) : 5.0f;
         },
         {249, 249, 249, 2, 249},
         20,
         105,
         0},
        // Wants 1000: 10 at the $10 table, raises of 10 at most.
        {"the $10 table's limit",
         1,
         [](const Inputs& in, bool facing) { return facing ? in.toCall + 1000.0f : 1000.0f; },
         {},
         32,
         10 + 4 * 5 * 40,
         3},
        // At the pot limit an opening bet is at most the pot, so each round multiplies it by 6.
        {"the pot-limit table",
         2,
         [](const Inputs& in, bool facing) {
             return facing ? static_cast<float>(in.toCall) : 100000.0f;
         },
         {200000, 200000, 200000, 200000, 200000},
         20,
         50 * 6 * 6 * 6 * 6,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        module_hand::seatAtTable(block, c.table);
        if (c.money[0] != 0) block.seatMoney = c.money;
        block.humanTopBet = 30000;
        block.tutorialMode = 1;
        block.practiceMode = 1;
        block.seatName[0] = "Zadi";
        decide = c.decide;
        double before = block.pot;
        for (float m : block.seatMoney)
            before += m;
        trace = platform::Trace{};
        EXPECT_EQ(play(""), "chain jovaega.ovl");
        std::vector<std::string> bets;
        for (const auto& line : trace.lines())
            if (line.rfind("bet ", 0) == 0) bets.push_back(line);
        EXPECT_EQ(static_cast<int>(bets.size()), c.bookings);
        ASSERT_FALSE(bets.empty());
        EXPECT_EQ(bets.back().substr(bets.back().rfind(' ') + 1),
                  platform::numberString(c.lastPot).substr(1));
        EXPECT_EQ(mostRaises, c.mostRaises);
        for (double m : moneyAtBookings)
            EXPECT_EQ(m, before);
        double after = block.pot;
        for (float m : block.seatMoney)
            after += m;
        EXPECT_EQ(after, before);
        TearDown();
    }
}

TEST_F(StudHand, APotWonByFoldingIsPaidButNeverTheBiggestPot) {
    block.seatFolded = {0, 1, 1, 1, 0};
    block.pot = 600;
    block.biggestPot = 10;
    lastOpponentFolds = true;
    EXPECT_EQ(play("expect OK\nkey o\n"), "chain quilega");
    EXPECT_EQ(block.returnCode, 1);
    EXPECT_EQ(block.winnerSeat, 0);
    EXPECT_EQ(block.seatMoney[0], 849);
    EXPECT_EQ(block.pot, 0);
    EXPECT_EQ(block.biggestPot, 10);
    // Nothing was showing: the steal is remembered.
    EXPECT_EQ(block.humanBluffed, 1);
}

// Seat 3 bets first; seat 4, on its marker, says so with its portrait over seat 3's label, and
// the label is read again once the portrait is put away.
TEST_F(StudHand, ALabelUnderAPortraitIsReadAgainOnceThePortraitIsPutAway) {
    stackDeck({"2d", "3d", "4d", "6d", "8d", "Kc", "5c", "7c", "Kh", "9c"});
    block.seatMoney[4] = 2;
    block.tutorialMode = 1;
    block.practiceMode = 1;
    block.seatName[0] = "Zadi";
    decide = [](const ega::stud::DecisionInputs& in, bool facing) {
        return facing ? static_cast<float>(in.toCall) : 5.0f;
    };
    // Esc in Zadi's turn, after seat 4 has called.
    EXPECT_EQ(play("expect Calling on my marker\nwait 100\nkey Esc\n"), "chain jovaega.ovl");
    ASSERT_EQ(screen.size(), 25u);
    EXPECT_NE(screen[24].find("$5"), std::string::npos) << "seat 4 has not called";
    EXPECT_EQ(screen[14], std::string(63, ' ') + "Bet $5");
}

// The first hand of seed 7 at the $5 table: seat 3 bets 5 and seat 4 calls before the player.
constexpr const char* toTheFirstTurn =
    "expect What was your name again?\ntype Zare\nkey Enter\nexpect QUILLBROOK\n"
    "click left 230 200\nexpect TABLE SELECTION\nclick left 210 119\nclick left 240 175\n"
    "expect Cut the cards\npress left 200 170\nmove 200 120\nrelease left 200 120\n"
    "expect $5 to you, Zare.\n";

TEST_F(StudHand, ThePlayerBetsRaisesAndCallsWithTheChipsAndIsRefusedOverTheLimit) {
    std::ofstream(dir / "prog" / "ZARE.SET") << " 0 \r\n 1 \r\n 1 \r\n";
    const std::string ok = "click left 127 300\nwait 100\n";
    std::string script =
        std::string(toTheFirstTurn) +
        // A call of 5, a raise of 2, and a third chip past $10 refused.
        module_hand::throwChip(74, 285) + "expect Call $5\n" + module_hand::throwChip(42, 260) +
        "expect Raise $2\n" + module_hand::throwChip(74, 285) + ok +
        // Facing 2 in the next round: a call.
        "expect $2 to you, Zare.\n" + module_hand::throwChip(42, 260) + "expect Call $2\n" + ok +
        // Everybody checks to the player twice: a check, then a bet of 5.
        "expect Your J Bets, Zare\n" + ok + "expect Your K Bets, Zare\n" +
        module_hand::throwChip(74, 285) + "expect Bet $5\n" + ok + "expect K High\n";
    EXPECT_EQ(run(egaEdition(), script, "quilega", {"--no-speech"}), platform::ExitScriptUsedUp);
    EXPECT_EQ(module_hand::playerBookings(file("trace")),
              (std::vector<std::string>{"tone 100 0.3", "bet 0 7 22", "bet 0 2 50", "bet 0 0 50",
                                        "bet 0 5 55"}));
}

TEST_F(StudHand, ThePlayerFoldsByDraggingTheCardsOffTheTable) {
    std::ofstream(dir / "prog" / "ZARE.SET") << " 0 \r\n 1 \r\n 1 \r\n";
    std::string script = std::string(toTheFirstTurn) +
                         "press left 250 270\nmove 200 250\nmove 100 250\nrelease left 100 250\n"
                         "wait 50\n";
    EXPECT_EQ(run(egaEdition(), script, "quilega", {"--no-speech"}), platform::ExitScriptUsedUp);
    EXPECT_EQ(module_hand::playerBookings(file("trace")), (std::vector<std::string>{"bet 0 0 15"}));
}

TEST_F(StudHand, TheMainProgramChainsIntoTheModuleThatDealsTheHand) {
    std::ofstream(dir / "prog" / "ZARE.SET") << " 0 \r\n 1 \r\n 1 \r\n";
    int status = run(egaEdition(),
                     "expect What was your name again?\ntype Zare\nkey Enter\nexpect QUILLBROOK\n"
                     "click left 230 200\nexpect TABLE SELECTION\nclick left 210 119\n"
                     "click left 240 175\nexpect Cut the cards\npress left 200 170\nmove 200 120\n"
                     "release left 200 120\nexpect Bet\n",
                     "quilega", {"--no-speech"});
    EXPECT_EQ(status, platform::ExitScriptUsedUp);
    EXPECT_TRUE(std::regex_search(file("trace"), std::regex("(^|\n)chain voskega\\.ovl 1\n")));
}

}  // namespace
