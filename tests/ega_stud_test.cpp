// Hands of five-card stud through the module itself, over a block as the main program leaves it.
#include <gtest/gtest.h>

#include <regex>

#include "ega/main/cards.h"
#include "ega/stud/voskega.h"
#include "platform/backends/headless/script_input.h"
#include "platform/program_flow.h"
#include "tests/ega_edition.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;
using ega::stud::Card;

class StudProbe : public ega::stud::Voskega {
  public:
    using Voskega::seatCards;
    using Voskega::Voskega;
};

// "Kd" style: rank character, then d, c, h or s.
std::string card(std::string_view text) {
    int rank = static_cast<int>(std::string_view{"23456789TJQKA"}.find(text[0]));
    int suit = static_cast<int>(std::string_view{"dchs"}.find(text[1]));
    return ega::main::cardString(rank + 13 * suit);
}

class StudHand : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        std::filesystem::copy(QUIL_EGA_DIST, dir / "prog",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::copy_symlinks);
        // The $5 table after the antes, dealer at seat 2.
        block.returnCode = 1;
        block.seatName = {"Zuz", "Dorad", "Jos\x82", "Zare", "Raro"};
        block.savedName = "Zuz";
        block.dealerName = "Dadud Vovo";
        block.seatStyle = {0, 2, 1, 0, 2};
        block.seatMoney = {249, 249, 249, 249, 249};
        block.seatHands = {1, 1, 1, 1, 1};
        block.ante = 1;
        block.smallBet = 2;
        block.bigBet = 5;
        block.tableLimit = 5;
        block.startingStake = 250;
        block.pot = 5;
        block.humanTopBet = 10;
        block.dealerSeat = 2;
        block.winnerSeat = -1;
        for (int n = 0; n < 52; ++n)
            block.deck[static_cast<std::size_t>(n)] = ega::main::cardString(n);
    }

    // Puts these cards on top of the deck, in dealing order; the rest keep their places.
    void stackDeck(const std::vector<std::string_view>& top) {
        for (std::size_t i = 0; i < top.size(); ++i) {
            std::string wanted = card(top[i]);
            auto at = std::find(block.deck.begin(), block.deck.end(), wanted);
            std::swap(block.deck[i], *at);
        }
    }

    // Plays the module over the block with the script; returns how it ended.
    std::string play(const std::string& script) {
        platform::MachineConfig config;
        config.virtualClock = true;
        config.seed = 3;
        config.speechAvailable = false;
        platform::Machine machine(config, &trace);
        machine.dos().mapDrive('C', dir / "prog");
        machine.setVideoMode(platform::Machine::EgaMode);
        platform::ScriptInput input(platform::parseScript(script), false);
        machine.setInput(&input);
        StudProbe program(machine, block);
        std::string ended = "returned";
        try {
            program.run();
        } catch (const platform::ProgramEnd&) {
            ended = "end";
        } catch (const platform::ProgramChain& c) {
            ended = "chain " + c.fileName;
        } catch (const platform::RunEnd& e) {
            ended = "run end " + std::to_string(e.status);
        }
        cards = program.seatCards;
        return ended;
    }

    EgaSharedBlock block;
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
    EXPECT_EQ(cards[3][0], Card(card("2d")));
    EXPECT_EQ(cards[4][0], Card(card("3d")));
    EXPECT_EQ(cards[0][0], Card(card("4d")));
    EXPECT_EQ(cards[2][0], Card(card("5d")));
    EXPECT_EQ(cards[3][1], Card(card("7c")));
    EXPECT_EQ(cards[2][1], Card(card("Tc")));
    EXPECT_TRUE(cards[1][0].empty());
    EXPECT_EQ(block.returnCode, 9);
}

TEST_F(StudHand, KingsLevelAfterTheFirstCardGoToTheFirstSeatAfterTheDealer) {
    // Hole cards 3, 4, 0, 1, 2; then up cards: seat 3 K, seat 4 5, seat 0 7, seat 1 K, seat 2 9.
    stackDeck({"2d", "3d", "4d", "6d", "8d", "Kc", "5c", "7c", "Kh", "9c"});
    EXPECT_EQ(play("expect First K Bets\n"), "run end 3");
}

TEST_F(StudHand, EscInADemonstrationHandGoesBackToTheTutorial) {
    block.tutorialMode = 1;
    block.seatName[0] = "Zadi";
    EXPECT_EQ(play("wait 5\nkey Esc\n"), "chain jovaega.ovl");
    EXPECT_EQ(block.returnCode, 5);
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
