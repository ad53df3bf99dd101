// From the main menu to the chain to the first hand's module, through the command line.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/program_flow.h"
#include "tests/ega_edition.h"
#include "tests/scenario.h"

namespace {

class EgaTable : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
    }
    int run(const std::string& script) {
        return Scenario::run(egaEdition(), script, "quilega", {"--no-speech"});
    }

    std::string blockLine(const std::string& variable) {
        std::string trace = file("trace");
        std::smatch m;
        std::regex re("block " + variable + " ([^\n]*)");
        return std::regex_search(trace, m, re) ? m[1].str() : "";
    }
};

constexpr const char* signIn =
    "expect What was your name again?\ntype Zare\nkey Enter\nexpect QUILLBROOK\n";

TEST_F(EgaTable, EachTableSeatsTheGameAndChainsToTheFirstHand) {
    struct Case {
        int cellY;
        const char *stake, *money, *pot;
    };
    const Case tables[] = {{119, "250", "249,249,249,249,249", "5"},
                           {133, "500", "498,498,498,498,498", "10"},
                           {147, "5000", "4990,4990,4990,4990,4990", "50"}};
    for (const Case& table : tables) {
        // Play Poker, a table, then the player's cut: the pile dragged up and let go.
        // The hand's module plays until the script runs out; a game not built yet is missing.
        int status = run(
            std::string(signIn) + "click left 230 200\nexpect TABLE SELECTION\nclick left 210 " +
            std::to_string(table.cellY) +
            "\nclick left 240 175\n"
            "expect Cut the cards\npress left 200 170\nmove 200 120\nrelease left 200 120\n");
        EXPECT_TRUE(status == platform::ExitMissingProgram || status == platform::ExitScriptUsedUp)
            << status;
        std::string trace = file("trace");
        EXPECT_TRUE(std::regex_search(
            trace, std::regex("(^|\n)chain (voskega|peldega|marloega|braxega)\\.ovl 1\n")))
            << trace.substr(0, 400);
        EXPECT_EQ(blockLine("startingStake"), table.stake);
        EXPECT_EQ(blockLine("seatMoney"), table.money);
        EXPECT_EQ(blockLine("pot"), table.pot);
        EXPECT_EQ(blockLine("seatHands"), "1,1,1,1,1");
        EXPECT_EQ(blockLine("dealerSeat"), "1");
        EXPECT_EQ(blockLine("returnCode"), "1");
        // Four distinct opponents, and never the player's namesake.
        std::string names = blockLine("seatName");
        std::set<std::string> seated;
        std::regex quoted("\"([^\"]*)\"");
        for (std::sregex_iterator it(names.begin(), names.end(), quoted), end; it != end; ++it) {
            seated.insert((*it)[1].str());
        }
        EXPECT_EQ(seated.size(), 5u) << names;
        EXPECT_EQ(names.find("\"Zare\""), 0u) << names;
        // The deck is a permutation of the 52 cards, each ending in its own record number.
        std::string deck = blockLine("deck");
        std::set<std::string> records;
        for (std::sregex_iterator it(deck.begin(), deck.end(), quoted), end; it != end; ++it) {
            std::string card = (*it)[1].str();
            if (!card.empty()) records.insert(card.substr(card.size() - 2));
        }
        EXPECT_EQ(records.size(), 52u);
    }
}

TEST_F(EgaTable, ZadisClassChainsAfterATableWithTheReturnCodeUnchanged) {
    EXPECT_EQ(
        run(std::string(signIn) + "click left 210 150\nclick left 230 200\nexpect TABLE SELECTION\n"
                                  "click left 210 146\nclick left 240 175\n"
                                  // Esc in the class's topic menu ends the program.
                                  "expect Texas Hold 'em\nwait 40\nkey Esc\n"),
        0);
    EXPECT_TRUE(std::regex_search(file("trace"), std::regex("(^|\n)chain jovaega\\.ovl 0\n")));
    EXPECT_EQ(blockLine("startingStake"), "5000");
    EXPECT_EQ(blockLine("ante"), "10");
}

TEST_F(EgaTable, ExitToDosEndsTheProgram) {
    EXPECT_EQ(run(std::string(signIn) + "click left 210 164\nclick left 230 200\n"), 0);
    std::string trace = file("trace");
    EXPECT_EQ(trace.find("chain"), std::string::npos);
    EXPECT_EQ(trace.substr(trace.size() - 6), "end 0\n");
}

}  // namespace
