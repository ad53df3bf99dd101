// Hands of hold 'em through the module itself, over a block as the main program leaves it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "ega/holdem/braxega.h"
#include "tests/ega_edition.h"
#include "tests/module_hand.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;
using ega::stud::Card;

// What a seat wants to put in: facing a bet, `toCall` is what it owes; below 0, what the seat's
// own judgement says.
using Judgement =
    std::function<float(int seat, std::int16_t cardRound, std::int32_t toCall, bool facing)>;

class HoldemProbe : public ega::holdem::Braxega {
  public:
    using Braxega::boardCards;
    using Braxega::Braxega;
    using Braxega::nextCard;
    using Braxega::seatCards;

    Judgement judge;
    ega::stud::Decision decideOpening() override { return supplied(false); }
    ega::stud::Decision decideFacing() override { return supplied(true); }
    ega::stud::Decision supplied(bool facing) {
        float amount = judge ? judge(actingSeat, cardRound, toCall, facing) : -1;
        if (amount < 0) return facing ? Braxega::decideFacing() : Braxega::decideOpening();
        ega::stud::Decision d;
        d.betAmount = amount;
        return d;
    }
};

class HoldemHand : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
        block = module_hand::fiveDollarTable();
        trace = platform::Trace{};
    }

    std::string play(const std::string& script) {
        std::string ended = runProgram(script, speech, trace, [&](platform::Machine& machine) {
            auto program = std::make_shared<HoldemProbe>(machine, block);
            program->judge = judge;
            return program;
        });
        probe = static_cast<const HoldemProbe*>(lastProgram.get());
        if (ended.rfind("run end 4", 0) == 0) ADD_FAILURE() << ended;
        return ended.substr(0, ended.find('\n'));
    }

    std::vector<std::string> said() const {
        std::vector<std::string> lines;
        for (const auto& line : trace.lines())
            if (line.rfind("say ", 0) == 0) lines.push_back(line);
        return lines;
    }

    EgaSharedBlock block;
    bool speech = false;
    Judgement judge;
    platform::Trace trace;
    const HoldemProbe* probe = nullptr;
};

// Dealer 2, seat 1 out: seats 3, 4, 0, 2 get a hole card each, twice; then a burn before the
// flop, the turn and the river. Seat 2 folds to seat 4's bet after the flop and keeps the flop.
TEST_F(HoldemHand, DealsTheHoleCardsAndTheBoardWithABurnBeforeEachStep) {
    module_hand::demonstration(block);
    block.seatFolded[1] = block.seatOut[1] = 1;
    judge = [](int seat, std::int16_t cardRound, std::int32_t toCall, bool facing) {
        if (facing) return seat == 2 ? 0.0f : static_cast<float>(toCall);
        return seat == 4 && cardRound == 4 ? 5.0f : 0.0f;
    };
    EXPECT_EQ(play(""), "chain jovaega.ovl");
    EXPECT_EQ(block.returnCode, 8);
    const int order[] = {3, 4, 0, 2};
    for (std::size_t pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(probe->seatCards[static_cast<std::size_t>(order[i])][pass],
                      Card(block.deck[4 * pass + i]))
                << "pass " << pass << " seat " << order[i];
    // Slots 8, 12 and 14 are burned.
    const std::size_t boardSlots[] = {9, 10, 11, 13, 15};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(probe->boardCards[i], Card(block.deck[boardSlots[i]])) << i;
        for (int s : {3, 4, 0})
            EXPECT_EQ(probe->seatCards[static_cast<std::size_t>(s)][i + 2], probe->boardCards[i])
                << "seat " << s << " row " << i + 2;
        EXPECT_EQ(probe->seatCards[2][i + 2], i < 3 ? probe->boardCards[i] : Card{}) << i;
    }
    EXPECT_TRUE(probe->seatCards[1][0].empty());
    EXPECT_EQ(probe->nextCard, 16);
}

// The player checks through the four rounds and picks five at the showdown: every step of the
// deal is said, the player's turns are asked for, and the module chains back for the next hand.
TEST_F(HoldemHand, TheDealerBurnsAndAsksThePlayerAloud) {
    speech = true;
    block.dealerSeat = 4;
    judge = [](int, std::int16_t, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 0.0f;
    };
    std::string script;
    for (int turn = 0; turn < 4; ++turn)
        script += "expect OK\nwait 100\nclick left 127 300\nwait 100\n";
    script += "expect OK\nwait 100\n";
    for (int i : {0, 1, 2, 3, 4}) {
        std::string at = std::to_string(57 * i + 28) + " 250\n";
        script += "press left " + at + "wait 5\nrelease left " + at + "wait 5\n";
    }
    script += "key o\nexpect OK\nwait 300\nkey o\n";
    EXPECT_EQ(play(script), "chain quilega");
    EXPECT_EQ(block.returnCode, 1);
    std::vector<std::string> lines = said();
    const std::string dealer = "say Dadud 0 4 4 6 ";
    std::vector<std::string> steps;
    for (const auto& line : lines) {
        if (line.rfind(dealer, 0) != 0) continue;
        std::string text = line.substr(dealer.size());
        if (text == "Burning a card" || text == "Last card" || text == "Your bet, Zuz" ||
            text == "Select best 5 cards to play, Zuz")
            steps.push_back(text);
    }
    const std::vector<std::string> expected = {
        "Your bet, Zuz",  "Burning a card", "Your bet, Zuz",
        "Burning a card", "Your bet, Zuz",  "Burning a card",
        "Last card",      "Your bet, Zuz",  "Select best 5 cards to play, Zuz"};
    EXPECT_EQ(steps, expected);
}

// A royal flush on the board: every seat plays it, the pot is split five ways, and nobody
// crows over a shared pot.
TEST_F(HoldemHand, EverySeatPlayingTheBoardSharesThePotWithoutARemark) {
    module_hand::demonstration(block);
    speech = true;
    judge = [](int, std::int16_t, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 0.0f;
    };
    module_hand::stackDeck(block, {"2c", "3c", "4c", "5c", "6c", "2d", "3d", "4d", "5d", "6d", "7h",
                                   "As", "Ks", "Qs", "8h", "Js", "9h", "Ts"});
    EXPECT_EQ(play(""), "chain jovaega.ovl");
    EXPECT_EQ(block.seatMoney, (std::array<float, 5>{250, 250, 250, 250, 250}));
    bool split = false, remark = false;
    const std::vector<std::string> lines = said();
    for (const auto& line : lines) {
        split = split || line.find("Split pot between Zadi, ") != std::string::npos;
        remark = remark || line.find("Read em") != std::string::npos ||
                 line.find("lucky") != std::string::npos;
    }
    EXPECT_TRUE(split);
    EXPECT_FALSE(remark);
}

// From the sign-in in an edition that plays hold 'em only, into the module and back.
TEST_F(HoldemHand, TheMainProgramChainsIntoHoldemAndBack) {
    std::ofstream(dir / "prog" / "ZARE.SET") << " 0 \r\n 1 \r\n 4 \r\n";
    std::string script =
        "expect What was your name again?\ntype Zare\nkey Enter\nexpect QUILLBROOK\n"
        "click left 230 200\nexpect TABLE SELECTION\nclick left 210 119\nclick left 240 175\n"
        "expect Cut the cards\npress left 200 170\nmove 200 120\nrelease left 200 120\n"
        "expect OK\nwait 100\nkey q\n";
    EXPECT_EQ(run(egaEdition(), script, "quilega", {"--no-speech"}), platform::ExitScriptUsedUp);
    std::string trace = file("trace");
    auto first = trace.find("chain braxega.ovl 1\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(trace.find("chain quilega 9\n", first), std::string::npos);
}

}  // namespace
