// The betting round of the EGA game modules through a stand-in module with no card game of its
// own: no cards, every seat's judgement supplied by the test, two rounds a hand. Everything it
// does passes through the module base and its hooks.
#include <gtest/gtest.h>

#include <functional>

#include "ega/main/shared_block.h"
#include "ega/stud/module.h"
#include "platform/number_format.h"
#include "platform/program_flow.h"
#include "tests/module_hand.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;
using ega::stud::Decision;
using ega::stud::EgaModule;

constexpr ega::stud::ModuleLayout standInLayout{
    {{160, 230}, {15, 110}, {215, 20}, {460, 110}, {430, 220}},
    {{200, 80}, {200, 80}, {200, 80}, {200, 80}, {200, 80}},
    {{160, 245}, {15, 115}, {360, 23}, {580, 115}, {570, 235}},
    {160, 245, 215, 308},
    160,
    245,
    {225, 240, 280, 303},
    {160, 230, 400, 318},
};
constexpr ega::stud::ModuleRules standInRules{
    ega::main::EgaReturnCode::DrawObserved, 200, ega::stud::CardReadReport::Code, 2, 0, true, true};
// The stand-in says nothing of its own.
constexpr ega::stud::ModuleTalk standInTalk{};

// What a seat wants to put in: facing a bet, `toCall` is what it owes.
using Judgement = std::function<float(int seat, std::int32_t toCall, bool facing)>;

// A hand goes from run() through startRound() into playSteps() and ends in leaveHand(), whether
// after the second round, at a win by fold or at the showdown.
class StandInModule : public EgaModule {
  public:
    StandInModule(platform::Machine& m, EgaSharedBlock& b, Judgement judge,
                  const ega::stud::ModuleRules& rules = standInRules)
        : EgaModule(m, b, standInLayout, rules, standInTalk), judge_(std::move(judge)) {}

    // Instead of a hand: one card image read, then back to the tutorial.
    bool readOneCard = false;

    void run() override {
        if (readOneCard) {
            openCardFile();
            cardRecord = 7;
            readCardImage();
            // leaveHand() does not return, which showdown() below relies on as well, so the
            // reading path stops here and no betting round is started.
            leaveHand(observed(), "jovaega.ovl");
        }
        // Counting from 1 lets dealNextRound() play rounds 1 and 2 and end the hand once the count
        // is above 2.
        cardRound = 1;
        playSteps(startRound());
    }
    // Two rounds a hand.
    Step dealNextRound() override {
        if (cardRound > 2) leaveHand(observed(), "jovaega.ovl");
        return startRound();
    }

    int raisesSeen = 0;
    std::vector<double> moneyAtBookings;

  protected:
    void scoreForOpening() override { ownValue = 0; }
    void scoreForFacing() override { ownValue = 0; }
    Decision decideOpening() override { return decided(false); }
    Decision decideFacing() override { return decided(true); }
    void sayRoundOverLine() override {}
    // Counts the seats that have not folded. The winner is merely the last of them seen, so it has
    // a meaning just when one seat is left; with more the hand goes on.
    void checkWinByFold() override {
        int live = 0, winner = -1;
        for (int s = 0; s < 5; ++s) {
            if (block.seatFolded[static_cast<std::size_t>(s)] == 0) {
                ++live;
                winner = s;
            }
        }
        if (live != 1) return;
        // The pot is paid out before it is cleared, and both steps come before leaveHand(), which
        // does not return. The money on the table so adds up to the same sum after a win by fold.
        block.seatMoney[static_cast<std::size_t>(winner)] += block.pot;
        block.pot = 0;
        block.winnerSeat = static_cast<std::int16_t>(winner);
        leaveHand(observed(), "jovaega.ovl");
    }
    ega::stud::SeatRemark foldWinRemarkFor(int) override { return {}; }
    [[noreturn]] void showdown() override { leaveHand(observed(), "jovaega.ovl"); }
    void traceBooking() override {
        EgaModule::traceBooking();
        // By now the bet has left the seat and joined the pot, so the pot and the five purses
        // together must give the sum from before the hand.
        double sum = block.pot;
        for (float m : block.seatMoney)
            sum += m;
        moneyAtBookings.push_back(sum);
        // The raise being booked is not in raiseCount yet, so it is added when raiseAmount is
        // above zero. An opening bet is no raise: a bet and four calls leave this at 0.
        raisesSeen = std::max<int>(raisesSeen, raiseCount + (raiseAmount > 0 ? 1 : 0));
    }

  private:
    static std::int16_t observed() {
        return static_cast<std::int16_t>(ega::main::EgaReturnCode::DrawObserved);
    }
    // The seat after the dealer opens every round.
    Step startRound() {
        int first = nextLiveSeat(block.dealerSeat);
        openRound(static_cast<std::int16_t>(first));
        return Step::OpeningTurn;
    }
    // The judge's figure is the whole sum the seat puts in, the call included: owing 5 and
    // answering 10 is a raise of 5.
    Decision decided(bool facing) {
        Decision d;
        d.betAmount = judge_(actingSeat, toCall, facing);
        return d;
    }
    Judgement judge_;
};

class BettingRound : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
    }
};

TEST_F(BettingRound, EveryPathRunsThroughTheHooksAlone) {
    struct Case {
        const char* name;
        Judgement judge;
        // Zeros keep the purses of the five-dollar table. The first entry alone decides whether
        // the array replaces them.
        std::array<float, 5> money;
        // Checks and folds are booked as well as bets, so they count here.
        int bookings;
        float lastPot;
        int mostRaises;
    };
    // The pot starts at 5, and five seats putting in 5 in each of two rounds make it 55. In the
    // raise war the first four seats put in 5, 10, 15 and 20, the fifth calls 20, and the first
    // three pay the missing 15, 10 and 5. That is eight bookings and 100 a round, so 16 bookings
    // and a pot of 205.
    const Case cases[] = {
        {"all check", [](int, std::int32_t, bool) { return 0.0f; }, {}, 10, 5, 0},
        {"a bet and four calls a round",
         [](int, std::int32_t toCall, bool facing) {
             return facing ? static_cast<float>(toCall) : 5.0f;
         },
         {},
         10,
         55,
         0},
        // Every seat raises by 5; from the fourth raise of a round a raise is a call.
        {"a raise war up to the cap",
         [](int, std::int32_t toCall, bool facing) { return facing ? toCall + 5.0f : 5.0f; },
         {},
         16,
         205,
         3},
        // The opener's 5 takes the pot when the other four fold.
        {"folds down to one seat",
         [](int, std::int32_t, bool facing) { return facing ? 0.0f : 5.0f; },
         {},
         5,
         10,
         0},
        // Seat 3 has 2 left and calls the rest of each 5 on its marker.
        {"a seat on its marker",
         [](int, std::int32_t toCall, bool facing) {
             // Seat 3 pays in full as well: its 2 drops to -3 in the first round and to -8 in the
             // second.
             return facing ? static_cast<float>(toCall) : 5.0f;
         },
         {249, 249, 249, 2, 249},
         10,
         55,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EgaSharedBlock block = module_hand::fiveDollarTable();
        block.seatName[0] = "Zadi";
        if (c.money[0] != 0) block.seatMoney = c.money;
        block.humanTopBet = 30000;
        block.tutorialMode = 1;
        block.practiceMode = 1;
        block.dealerSeat = 0;
        double before = block.pot;
        for (float m : block.seatMoney)
            before += m;

        platform::Trace trace;
        // Held outside the factory so that what the module recorded can be read after the run.
        std::shared_ptr<StandInModule> module;
        // The script is empty because the judge answers for seat 0 too; the hand has to finish
        // without a key or a click.
        std::string ended = runProgram("", false, trace, [&](platform::Machine& machine) {
            module = std::make_shared<StandInModule>(machine, block, c.judge);
            return module;
        });
        EXPECT_EQ(ended, "chain jovaega.ovl");
        EXPECT_EQ(block.returnCode, 6);
        std::vector<std::string> bets;
        for (const auto& line : trace.lines())
            if (line.rfind("bet ", 0) == 0) bets.push_back(line);
        EXPECT_EQ(static_cast<int>(bets.size()), c.bookings);
        ASSERT_FALSE(bets.empty());
        // The last field of a bet line is the pot after that booking. numberString() puts one
        // character before the digits of a positive number, which is cut off to match.
        EXPECT_EQ(bets.back().substr(bets.back().rfind(' ') + 1),
                  platform::numberString(c.lastPot).substr(1));
        EXPECT_EQ(module->raisesSeen, c.mostRaises);
        for (double m : module->moneyAtBookings)
            EXPECT_EQ(m, before);
        double after = block.pot;
        for (float m : block.seatMoney)
            after += m;
        EXPECT_EQ(after, before);
    }
}

TEST_F(BettingRound, ACardImageThatCannotBeReadIsReportedAsTheModuleSays) {
    using ega::stud::CardReadReport;
    struct Case {
        CardReadReport report;
        const char* script;
        // Row 24 is counted from 1, hence index 23 in the screen lines below.
        const char* row24;
        const char* ended;
    };
    const Case cases[] = {
        {CardReadReport::Silent, "", "", "chain jovaega.ovl"},
        {CardReadReport::Code, "", "Error getting card from file  6", "chain jovaega.ovl"},
        // Held until a key comes; without one the run is used up.
        {CardReadReport::CodeAndRecordThenKey, "key Enter\n", "Error getting card from file  6  7",
         "chain jovaega.ovl"},
        {CardReadReport::CodeAndRecordThenKey, "", "Error getting card from file  6  7",
         "run end 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row24);
        // Installs the program directory again for each case, before the image file is taken out
        // of it.
        SetUp();
        // With the image file gone the read fails with code 6. The second number in the longer
        // report is the record, which run() sets to 7.
        std::filesystem::remove(dir / "prog" / "CDS.IMG");
        ega::stud::ModuleRules rules = standInRules;
        rules.cardReadReport = c.report;
        EgaSharedBlock block;
        platform::Trace trace;
        std::string ended = runProgram(c.script, false, trace, [&](platform::Machine& machine) {
            auto module = std::make_shared<StandInModule>(
                machine, block, [](int, std::int32_t, bool) { return 0.0f; }, rules);
            module->readOneCard = true;
            return module;
        });
        EXPECT_EQ(ended.substr(0, ended.find('\n')), c.ended);
        ASSERT_EQ(screen.size(), 25u);
        EXPECT_EQ(screen[23], c.row24);
    }
}

}  // namespace
