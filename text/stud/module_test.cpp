#include "text/stud/module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/program_flow.h"
#include "text/stud/stud.h"
#include "text/stud/test_cards.h"

namespace text::stud {
namespace {

using platform::Machine;

void press(Machine& m, platform::Key key) {
    m.keyboard().push(key);
    m.inputArrived();
}

std::string cellText(const Machine& m, int row, int column, int count) {
    const std::uint8_t* page = m.textVideo().page(0);
    std::string out;
    for (int c = column; c < column + count; ++c)
        out += static_cast<char>(page[((row - 1) * 80 + c - 1) * 2]);
    return out;
}

// Blanks and felt trimmed off both ends.
std::string trimmed(const std::string& cells) {
    const std::string skip = std::string(" ") + static_cast<char>(176);
    const auto first = cells.find_first_not_of(skip);
    if (first == std::string::npos) return {};
    return cells.substr(first, cells.find_last_not_of(skip) - first + 1);
}

// Acts at the first poll of each tick given; watches, at every poll, what the message line and
// each seat's remark area say, keeping every new text in the order it appeared.
struct TableWatch final : platform::HostInput {
    std::vector<std::pair<std::uint32_t, std::function<void(Machine&)>>> steps;
    std::size_t next = 0;
    std::vector<std::string> messageLine;
    std::array<std::vector<std::string>, 5> remarks;

    static void keep(std::vector<std::string>& seen, const std::string& text) {
        if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
    }
    void pump(Machine& m) override {
        if (next < steps.size() && m.clock().biosTicks() >= steps[next].first)
            steps[next++].second(m);
        keep(messageLine, trimmed(cellText(m, 25, 1, 80)));
        for (std::size_t s = 0; s < 5; ++s)
            keep(remarks[s], trimmed(cellText(m, RemarkPlaces[s].row, RemarkPlaces[s].column, 16)));
    }
    void idle(Machine& m, double) override { m.virtualClock()->advanceToNextTick(); }
};

// Every seat checks and the hand ends after the last card: the deal alone is looked at.
struct Probe : Stud {
    Probe(Machine& m, TextSharedBlock& b) : Stud(m, b) {}
    Step openingTurn() override {
        betAmount = 0;
        return applyOpening();
    }
    [[noreturn]] void showdown() override { leaveModule(TextReturnCode::NextHand, "QUIL"); }
    using Stud::drawCardBack;
    using Stud::drawCardFace;
    using Stud::messageLine;
    using Stud::mouseActive;
    using Stud::nextCardIndex;
    using Stud::noWaitOnce;
    using Stud::pacedWait;
    using Stud::paintFelt;
    using Stud::seatCards;
    using Stud::waitMessage;
    using Stud::waitUnits;
};

// Keeps, at every check-around, its draw, what the message line shows once it is over and the
// card round it leads to.
struct CheckAroundProbe final : Probe {
    CheckAroundProbe(Machine& m, TextSharedBlock& b) : Probe(m, b) {}
    struct Seen {
        std::int16_t draw;
        std::string messageLine;
        std::int16_t nextRound;
    };
    std::vector<Seen> seen;
    Step checkedAround() override {
        const Step next = Probe::checkedAround();
        seen.push_back({remarkDraw, trimmed(cellText(machine, 25, 1, 80)), cardRound});
        EXPECT_EQ(next, Step::DealNextRound);
        return next;
    }
};

class StudModuleTest : public ::testing::Test {
  protected:
    StudModuleTest() : machine(config()), stud(machine, block) {
        block.pace = 1;
        block.mouseOff = 1;
        block.tableFg = 2;
        block.menuFg = 3;
        block.statusFg = 11;
        block.cardFaceColour = 7;
        block.cardBackColour = 4;
        block.redSuitColour = 4;
        block.moneyBg = 2;
        block.ante = 5;
        block.returnCode = 9;
        for (std::size_t s = 0; s < 5; ++s)
            block.seatName[s] = std::string("Seat") + static_cast<char>('0' + s);
        machine.setInput(&watch);
        machine.setSpeaker(&speaker);
    }
    static platform::MachineConfig config() {
        platform::MachineConfig c;
        c.virtualClock = true;
        return c;
    }
    std::uint32_t now() { return machine.clock().biosTicks(); }
    // Runs a wait of UNITS and gives the ticks it took.
    std::uint32_t wait(std::int16_t units) {
        const std::uint32_t start = now();
        stud.waitUnits = units;
        stud.pacedWait();
        return now() - start;
    }
    // Plays the module's hand to its chain and gives the file chained to.
    std::string playHand() {
        try {
            stud.run();
        } catch (const platform::ProgramChain& chain) {
            return chain.fileName;
        }
        return "returned";
    }
    // The deck from the top; the rest of it is never reached.
    void stackDeck(const std::vector<std::string>& top) {
        for (std::size_t i = 0; i < top.size(); ++i)
            block.deck[i] = test::deckCard(top[i]);
    }

    TextSharedBlock block;
    Machine machine;
    Probe stud;
    TableWatch watch;
    platform::RecordingSpeaker speaker;
};

TEST_F(StudModuleTest, PacedWaitsScaleByThePaceInWholeTenths) {
    struct Case {
        std::int16_t units, pace;
        std::uint32_t ticks;
    };
    for (Case c : {Case{18, 3, 7}, Case{54, 0, 64}, Case{100, 1, 100}, Case{1, 2, 0}, Case{2, 3, 0},
                   Case{0, 1, 0}}) {
        block.pace = c.pace;
        press(machine, platform::keyForCharacter('x'));
        EXPECT_EQ(wait(c.units), c.ticks) << c.units << " at " << c.pace;
        // A wait that never ticks reads no key.
        EXPECT_EQ(machine.keyWaiting(), c.ticks == 0) << c.units << " at " << c.pace;
        machine.flushKeys();
    }
}

TEST_F(StudModuleTest, APaceKeyTonesWhateverTheSoundAndCountsFromTheNextWait) {
    block.soundOff = 1;
    const std::uint8_t scans[] = {63, 64, 65, 66};
    for (std::uint8_t scan : scans)
        press(machine, {0, scan, 0});
    press(machine, {0, 65, 0});
    EXPECT_EQ(wait(100), 100u);
    ASSERT_EQ(speaker.tones.size(), 5u);
    const double hertz[] = {100, 300, 500, 700, 500};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(speaker.tones[i].hertz, hertz[i]);
    EXPECT_EQ(block.pace, 2);
    EXPECT_EQ(wait(100), 60u);
    press(machine, {0, 68, 0});
    wait(2);
    EXPECT_EQ(block.soundOff, 0);
}

TEST_F(StudModuleTest, EscLeavesTheHandForTheMenuOrTheClass) {
    struct Case {
        std::int16_t tutorialMode, playerOut;
        const char* file;
        TextReturnCode code;
    };
    for (Case c : {Case{0, 0, "QUIL", TextReturnCode::GameMenu},
                   Case{0, 1, "QUIL", TextReturnCode::GameMenu},
                   Case{1, 0, "zadi.ovl", TextReturnCode::StudObserved},
                   Case{1, 1, "QUIL", TextReturnCode::GameOver}}) {
        block.tutorialMode = c.tutorialMode;
        block.seatOut[0] = c.playerOut;
        block.returnCode = 9;
        press(machine, {27, 1, 0});
        std::string file;
        try {
            wait(10);
        } catch (const platform::ProgramChain& chain) {
            file = chain.fileName;
        }
        EXPECT_EQ(file, c.file) << c.tutorialMode << c.playerOut;
        EXPECT_EQ(block.returnCode, static_cast<std::int16_t>(c.code));
    }
}

TEST_F(StudModuleTest, SpaceOrARightClickPausesAndEndsTheWait) {
    for (std::int16_t mouse : {0, 2}) {
        stud.mouseActive = mouse;
        const std::string row23 = cellText(machine, 23, 1, 5);
        std::string paused;
        watch.next = 0;
        watch.steps = {{now() + 2,
                        [](Machine& m) {
                            m.mouse().hostPress(platform::MouseButton::Right);
                            m.mouse().hostRelease(platform::MouseButton::Right);
                            m.inputArrived();
                        }},
                       {now() + 4, [](Machine& m) { press(m, platform::keyForCharacter(' ')); }},
                       {now() + 6, [&](Machine& m) {
                            paused = cellText(m, 23, 1, 5);
                            press(m, platform::keyForCharacter('x'));
                        }}};
        // Without a mouse in use the right button does nothing; the space bar still pauses.
        EXPECT_EQ(wait(50), mouse == 0 ? 6u : 4u) << mouse;
        if (mouse == 0) {
            EXPECT_EQ(paused, "Pause");
        }
        EXPECT_EQ(cellText(machine, 23, 1, 5), row23) << "the screen comes back";
        machine.flushKeys();
    }
}

TEST_F(StudModuleTest, TheMessageRowsWaitOnlyWhenTheyShouldAndAreBlankAfterwards) {
    const std::uint32_t start = now();
    stud.noWaitOnce = 1;
    stud.messageLine("");
    EXPECT_EQ(stud.noWaitOnce, 0);
    stud.messageLine("Big pair!");
    EXPECT_EQ(now() - start, 18u);
    EXPECT_EQ(trimmed(cellText(machine, 25, 1, 80)), "Big pair!");

    block.tutorialMode = 1;
    watch.steps = {
        {now() + 1, [&](Machine& m) { EXPECT_EQ(trimmed(cellText(m, 25, 1, 80)), ""); }}};
    const std::uint32_t before = now();
    stud.messageLine("");
    EXPECT_EQ(now(), before) << "an empty line never waits";
    stud.waitMessage();
    EXPECT_EQ(now() - before, 54u) << "a demonstration hand needs no key";
    EXPECT_EQ(trimmed(cellText(machine, 24, 1, 80)), "");
    EXPECT_EQ(trimmed(cellText(machine, 25, 1, 80)), "");
}

// Cells as letters: the box lines, '#' the back's shade, '.' the felt; attributes by a legend.
std::vector<std::string> picture(const Machine& m, int top, int left, int rows, int columns,
                                 bool attributes) {
    const std::map<std::uint8_t, char> chars = {{0xDA, '+'}, {0xBF, '+'}, {0xC0, '+'},
                                                {0xD9, '+'}, {0xC4, '-'}, {0xB3, '|'},
                                                {0xB0, '#'}, {3, 'h'},    {6, 's'}};
    const std::map<std::uint8_t, char> attrs = {{0x47, 'b'}, {0x70, 'f'}, {0x74, 'r'}, {0x02, '.'}};
    std::vector<std::string> out;
    const std::uint8_t* page = m.textVideo().page(0);
    for (int r = top; r < top + rows; ++r) {
        std::string line;
        for (int c = left; c < left + columns; ++c) {
            const std::size_t at = static_cast<std::size_t>(((r - 1) * 80 + c - 1) * 2);
            const std::uint8_t cell = page[at + (attributes ? 1 : 0)];
            if (attributes) {
                line += attrs.count(cell) ? attrs.at(cell) : '?';
            } else {
                // The felt and the back share their shade; the attribute tells them apart.
                const char ch = chars.count(cell) ? chars.at(cell) : static_cast<char>(cell);
                line += ch == '#' && page[at + 1] == 0x02 ? '.' : ch;
            }
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(StudModuleTest, CardBoxesLieEachOverTheEdgeOfTheOneBefore) {
    stud.paintFelt();
    // Seat 2 lays its cards out to the right, seat 3 to the left.
    stud.drawCardBack(StudCardPlaces[2][0]);
    stud.drawCardFace(StudCardPlaces[2][1], test::card("KS"));
    stud.drawCardBack(StudCardPlaces[3][0]);
    stud.drawCardFace(StudCardPlaces[3][1], test::card("TH"));
    EXPECT_EQ(
        picture(machine, 2, 4, 4, 11, false),
        (std::vector<std::string>{".+---+---+.", ".|###|K  |.", ".|###| s |.", ".+---+---+."}));
    EXPECT_EQ(
        picture(machine, 2, 4, 4, 11, true),
        (std::vector<std::string>{".bbbbfffff.", ".bbbbfffff.", ".bbbbfffff.", ".bbbbfffff."}));
    EXPECT_EQ(picture(machine, 2, 67, 5, 10, false),
              (std::vector<std::string>{"....+---+.", ".+---+##|.", ".|1O |##|.", ".| h |--+.",
                                        ".+---+...."}));
    EXPECT_EQ(picture(machine, 2, 67, 5, 10, true),
              (std::vector<std::string>{"....bbbbb.", ".fffffbbb.", ".frrffbbb.", ".ffrffbbb.",
                                        ".fffff...."}));
}

TEST_F(StudModuleTest, EachPassStartsLeftOfTheDealerAndSkipsTheSeatsOutOfTheHand) {
    EXPECT_EQ(dealOrder(4, {}), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(dealOrder(2, {0, 0, 0, 1, 0}), (std::vector<int>{4, 0, 1, 2}));

    block.dealerSeat = 2;
    block.seatFolded = {0, 0, 0, 1, 0};
    std::vector<std::string> deck;
    const std::string ranks = "23456789TJQKA";
    for (std::size_t i = 0; i < 20; ++i)
        deck.push_back(std::string{ranks[i % 13], "HDCS"[i / 13]});
    stackDeck(deck);
    EXPECT_EQ(playHand(), "QUIL");
    EXPECT_EQ(block.returnCode, static_cast<std::int16_t>(TextReturnCode::NextHand));
    // The deck moves on only for the seats dealt to.
    EXPECT_EQ(stud.nextCardIndex, 20);
    const int order[] = {4, 0, 1, 2};
    for (std::size_t round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(stud.seatCards[static_cast<std::size_t>(order[i])][round],
                      TextCard(block.deck[round * 4 + i]))
                << "round " << round << " seat " << order[i];
        EXPECT_TRUE(stud.seatCards[3][round].empty());
    }
}

TEST_F(StudModuleTest, EverySeatCheckingBringsTheNextCardWithARemarkOnlyForDrawsOneAndFour) {
    const std::map<std::int16_t, std::string> remarks = {
        {0, ""}, {1, "Who's afraid of who?"}, {2, ""}, {3, ""}, {4, "Bunch of chickens!"}};
    block.pace = 3;
    std::vector<std::string> deck;
    const std::string ranks = "23456789TJQKA";
    for (std::size_t i = 0; i < 25; ++i)
        deck.push_back(std::string{ranks[i % 13], "HDCS"[i / 13]});
    stackDeck(deck);
    // A hand on each machine seed until every draw has come up.
    std::set<std::int16_t> draws;
    for (std::uint64_t seed = 1; seed <= 30 && draws.size() < remarks.size(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::MachineConfig c = config();
        c.seed = seed;
        Machine m(c);
        TableWatch w;
        m.setInput(&w);
        TextSharedBlock b = block;
        CheckAroundProbe probe(m, b);
        try {
            probe.run();
        } catch (const platform::ProgramChain& chain) {
            EXPECT_EQ(chain.fileName, "QUIL");
        }
        ASSERT_EQ(probe.seen.size(), 4u) << "one check-around after each up card";
        for (std::size_t i = 0; i < probe.seen.size(); ++i) {
            const auto& s = probe.seen[i];
            ASSERT_TRUE(remarks.count(s.draw)) << s.draw;
            EXPECT_EQ(s.messageLine, remarks.at(s.draw)) << "draw " << s.draw;
            EXPECT_EQ(s.nextRound, static_cast<std::int16_t>(i + 2));
            draws.insert(s.draw);
        }
        EXPECT_EQ(probe.nextCardIndex, 25) << "every card dealt";
        // No betting round closed, so no round-end line.
        for (const char* roundEnd :
             {"Pot's right, cards coming", "Last crank of the wheel", "Last card"})
            EXPECT_EQ(std::count(w.messageLine.begin(), w.messageLine.end(), roundEnd), 0);
    }
    EXPECT_EQ(draws.size(), remarks.size());
}

TEST_F(StudModuleTest, TheDealTalksAboutTheUpCardsAndAnnouncesTheFirstBettorAtItsSeat) {
    block.dealerSeat = 4;
    block.pace = 3;
    stackDeck({"2H", "3H", "4H", "5H", "6H",  // the hole cards
               "2C", "KS", "4D", "KD", "6D",  // K and K: the first after the dealer bets
               "6C", "8D", "8S", "3S", "9C",  // the sixes fall in two passes
               "AC", "2D", "3D", "4C", "5C",  // the player shows the best: no announcement
               "7C", "9D", "TS", "JC", "QC"});
    EXPECT_EQ(playHand(), "QUIL");
    const auto& seen = watch.messageLine;
    EXPECT_NE(std::find(seen.begin(), seen.end(), "8 's are cheap!"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "6 's are cheap!"), seen.end());
    const auto& seat1 = watch.remarks[1];
    EXPECT_NE(std::find(seat1.begin(), seat1.end(), "First K Bets"), seat1.end());
    EXPECT_NE(std::find(seat1.begin(), seat1.end(), "K 8  Bets"), seat1.end());
    EXPECT_NE(std::find(seat1.begin(), seat1.end(), "Cowboy"), seat1.end());
    for (const std::string& text : watch.remarks[0])
        EXPECT_EQ(text.find("Bet"), std::string::npos) << text;
    const auto& seat3 = watch.remarks[3];
    EXPECT_NE(std::find(seat3.begin(), seat3.end(), "3   No help"), seat3.end());

    // Every hole card lies face down, the player's too; the up cards stand at their places.
    EXPECT_EQ(cellText(machine, 18, 33, 3), std::string(3, static_cast<char>(176)));
    EXPECT_EQ(static_cast<int>(machine.textVideo().page(0)[((18 - 1) * 80 + 33 - 1) * 2 + 1]),
              0x47);
    EXPECT_EQ(cellText(machine, 17, 49, 1), "7") << "seat 0's last card";
    EXPECT_EQ(cellText(machine, 4, 57, 1), "J") << "seat 3's last card";
    EXPECT_EQ(cellText(machine, 3, 22, 2), "1O") << "seat 2's last card";
}

}  // namespace
}  // namespace text::stud
