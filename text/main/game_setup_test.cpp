/*
 * Checks the saved-game record, the seating, the shuffle and the cut against fixed expectations,
 * with no screen or file involved. sampleGame supplies one acceptable record, which the record
 * tests encode and then spoil in one respect at a time. Randomness comes from ScriptedChance,
 * which replays a list of draws and logs each request, so a test can assert the result as well as
 * how many numbers were asked for and whether a reseed took place.
 */
#include "text/main/game_setup.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

namespace text::main {
namespace {

// Thrown when a script runs out, so that a loop which keeps redrawing fails its test instead of
// hanging.
struct DrawsUsedUp {};

// Hands out the scripted draws and records what was asked for, a reseed as -1.
class ScriptedChance : public support::Chance {
  public:
    explicit ScriptedChance(std::deque<int> draws) : draws_(std::move(draws)) {}
    void reseed() override { asked.push_back(-1); }
    int random(int n) override {
        asked.push_back(n);
        if (draws_.empty()) throw DrawsUsedUp{};
        int v = draws_.front();
        draws_.pop_front();
        return v;
    }
    std::vector<int> asked;

  private:
    std::deque<int> draws_;
};

// Values are picked to show up mistakes in the layout: 300 and 256 need the high byte of a count,
// -35 needs a sign, one name holds a byte above 127, and the names differ in length, so padding
// matters. The stakes are those of the first table, without which decodeSavedGame would refuse the
// record.
SavedGameRecord sampleGame() {
    SavedGameRecord r;
    r.styles = {0, 1, 2, 1};
    r.money = {250, -35, 0, 1000, 30000};
    r.hands = {1, 300, 2, 0, 256};
    r.out = {0, 0, 1, 0, 0};
    r.names = {"Bob", "Jos\x82", "Zare", "Dorad", "Raro"};
    r.biggestPot = 35;
    r.startingStake = 250;
    r.ante = 1;
    r.smallBet = 2;
    r.bigBet = 5;
    r.tableLimit = 5;
    return r;
}

TEST(SavedGameRecord, EveryFieldLiesAtItsOffsetInItsOwnBytes) {
    struct Block {
        std::size_t at;
        std::vector<std::uint8_t> bytes;
    };
    // Each entry is a run of bytes expected at an offset. The money of seats 3 and 4 has no entry
    // here and is covered by the comparison after decoding.
    const Block blocks[] = {
        {0, {0, 0, 1, 0, 2, 0, 1, 0}},
        {8, {0, 0, 0, 0, 0, 0, 0x7A, 0x88}},   // 250
        {16, {0, 0, 0, 0, 0, 0, 0x8C, 0x86}},  // -35
        {24, {0, 0, 0, 0, 0, 0, 0, 0}},        // 0
        {48, {1, 0, 0x2C, 0x01, 2, 0, 0, 0, 0, 1}},
        {58, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {68, {'B', 'o', 'b', ' ', ' ', 'J', 'o', 's', 0x82, ' ', 'Z', 'a', 'r', 'e', ' '}},
        {83, {'D', 'o', 'r', 'a', 'd', 'R', 'a', 'r', 'o', ' '}},
        {93, {0, 0, 0, 0, 0, 0, 0x0C, 0x86}},   // 35
        {101, {0, 0, 0, 0, 0, 0, 0x7A, 0x88}},  // 250
        {109, {1, 0, 2, 0, 5, 0}},
        {115, {0, 0, 0, 0, 0, 0, 0x20, 0x83}},  // 5
    };
    auto bytes = encodeSavedGame(sampleGame());
    for (const Block& b : blocks) {
        std::vector<std::uint8_t> got(
            bytes.begin() + static_cast<std::ptrdiff_t>(b.at),
            bytes.begin() + static_cast<std::ptrdiff_t>(b.at + b.bytes.size()));
        EXPECT_EQ(got, b.bytes) << "at " << b.at;
    }

    std::string problem;
    auto back = decodeSavedGame(bytes, "Bob", problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->names, sampleGame().names);
    EXPECT_EQ(back->money, sampleGame().money);
    // Encoding the decoded record again covers the fields that are not compared one by one above.
    EXPECT_EQ(encodeSavedGame(*back), bytes);
}

TEST(SavedGameRecord, ARecordNoGameCouldHaveLeftIsRefused) {
    struct Case {
        const char* why;
        std::size_t at;  // a byte set to value, or the file's new length when value < 0
        int value;
    };
    // Each byte hits one field of the sample. Offset 51 is the high byte of seat 1's hands count,
    // so 300 (2C 01) becomes 2C FF, which is -212; offset 73 is the first letter of seat 1's name;
    // offset 109 turns the ante from 1 into 2, which fits no table with bets of 2 and 5.
    const Case cases[] = {
        {"short", 122, -1},
        {"long", 124, -1},
        {"a style of 3", 2, 3},
        {"an unknown opponent", 73, 'X'},
        {"another player", 68, 'A'},
        {"stakes of no table", 109, 2},
        {"a negative hands count", 51, 0xFF},
        {"an out flag of 2", 58, 2},
        {"the player out", 58, 1},
    };
    for (const Case& c : cases) {
        auto full = encodeSavedGame(sampleGame());
        std::vector<std::uint8_t> bytes(full.begin(), full.end());
        // Growing to 124 appends a zero byte, so the long case differs from a good record in
        // nothing but its length.
        if (c.value < 0)
            bytes.resize(c.at);
        else
            bytes[c.at] = static_cast<std::uint8_t>(c.value);
        std::string problem;
        EXPECT_FALSE(decodeSavedGame(bytes, "Bob", problem)) << c.why;
        EXPECT_FALSE(problem.empty()) << c.why;
    }
    // These cases change a whole field or depend on two seats, so they are built as records and
    // then encoded rather than patched by byte.
    SavedGameRecord allOut = sampleGame();
    allOut.out = {0, 1, 1, 1, 1};
    std::string problem;
    EXPECT_FALSE(decodeSavedGame(encodeSavedGame(allOut), "Bob", problem));
    SavedGameRecord twice = sampleGame();
    twice.names[3] = "Zare";
    EXPECT_FALSE(decodeSavedGame(encodeSavedGame(twice), "Bob", problem));
    // The name in seat 0 matches the player passed in, yet the record is refused because seat 2
    // already holds "Zare".
    SavedGameRecord playerSeated = sampleGame();
    playerSeated.names[0] = "Zare";
    EXPECT_FALSE(decodeSavedGame(encodeSavedGame(playerSeated), "Zare", problem));
}

TEST(SeatOpponents, AnyClashWithANameNowInASeatDrawsAllSevenAgainWithoutReseeding) {
    struct Case {
        const char* why;
        SeatArray<std::string> before;
        std::deque<int> draws;
        SeatArray<std::string> after;
        std::size_t drawCount;
    };
    // The second to fifth number of each seven pick the names for seats 1 to 4. In the case of the
    // player's name, 6 gives "Zare", which seat 0 holds, so the second seven decides and 14
    // numbers are used.
    const Case cases[] = {
        {"no clash",
         {"Bob", "", "", "", ""},
         {7, 0, 1, 2, 3, 7, 7},
         {"Bob", "Dorad", "Doda", "Reza", "Vudor"},
         7},
        {"the player's name",
         {"Zare", "", "", "", ""},
         {0, 6, 1, 2, 3, 0, 0, 0, 5, 1, 2, 3, 0, 0},
         {"Zare", "Vadu", "Doda", "Reza", "Vudor"},
         14},
        {"a stale name in a later seat",
         {"Bob", "Dorad", "Doda", "Reza", "Vudor"},
         {0, 1, 4, 5, 6, 0, 0, 0, 4, 5, 6, 7, 0, 0},
         {"Bob", "Jos\x82", "Vadu", "Zare", "Raro"},
         14},
        // Seat 2 keeps the failed attempt's name while seat 1 is drawn again.
        {"two new seats alike",
         {"Bob", "", "", "", ""},
         {0, 4, 4, 5, 6, 0, 0, 0, 5, 4, 6, 7, 0, 0},
         {"Bob", "Vadu", "Jos\x82", "Zare", "Raro"},
         14},
    };
    for (const Case& c : cases) {
        ScriptedChance chance(c.draws);
        SeatArray<std::string> names = c.before;
        seatOpponents(names, chance);
        EXPECT_EQ(names, c.after) << c.why;
        // A list of nothing but 8s proves two things at once: the number of draws, and that no
        // reseed, logged as -1, came between them.
        EXPECT_EQ(chance.asked, std::vector<int>(c.drawCount, 8)) << c.why;
    }
}

TEST(Deck, CardsAreRankSuitAndTwoDigitValue) {
    // The literals are split because a hex escape takes in every hex digit that follows: in one
    // piece, the digits of "02" would become part of the suit character.
    EXPECT_EQ(cardString(0),
              "2\x04"
              "02");
    EXPECT_EQ(cardString(8),
              "T\x04"
              "10");
    EXPECT_EQ(cardString(13),
              "2\x05"
              "02");
    EXPECT_EQ(cardString(38),
              "A\x03"
              "14");
    EXPECT_EQ(cardString(51),
              "A\x06"
              "14");
}

TEST(Deck, TheShuffleReseedsOnceAndDrawsARepeatAgain) {
    // The second 51 repeats the first and must be thrown away, so slot 1 gets 50. The numbers
    // after it run down to 0, which leaves card 51 - i in slot i.
    std::deque<int> draws = {51, 51, 50};
    for (int c = 49; c >= 0; --c)
        draws.push_back(c);
    ScriptedChance chance(draws);
    std::array<std::string, 53> deck{};
    deck[52] = "kept";
    shuffleDeck(deck, chance);
    EXPECT_EQ(deck[0], cardString(51));
    EXPECT_EQ(deck[1], cardString(50));
    EXPECT_EQ(deck[51], cardString(0));
    EXPECT_EQ(deck[52], "kept");
    EXPECT_EQ(std::count(chance.asked.begin(), chance.asked.end(), -1), 1);
    EXPECT_EQ(chance.asked.front(), -1);
    // One reseed and 53 draws: 52 cards and the one repeat.
    EXPECT_EQ(chance.asked.size(), 54u);
}

TEST(Deck, TheCutPutsTheRestOnTopAndTheCutCardsBelowRotated) {
    std::array<std::string, 53> fresh{};
    for (int i = 0; i < 52; ++i)
        fresh[static_cast<std::size_t>(i)] = cardString(i);
    for (int c = 1; c <= 24; ++c) {
        auto deck = fresh;
        cutDeck(deck, c);
        std::vector<int> expected;
        for (int i = c; i < 52; ++i)
            expected.push_back(i);
        // The cut cards do not keep their order unless c divides 52. With c = 7, m is 52 % 7 = 3:
        // slots 0-44 hold cards 7-51, followed by 3, 4, 5, 6 and then 0, 1, 2. With c = 13, m is 0
        // and the cards 0-12 follow in order.
        const int m = 52 % c;
        for (int i = m; i < c; ++i)
            expected.push_back(i);
        for (int i = 0; i < m; ++i)
            expected.push_back(i);
        for (int i = 0; i < 52; ++i)
            EXPECT_EQ(deck[static_cast<std::size_t>(i)],
                      cardString(expected[static_cast<std::size_t>(i)]))
                << "c " << c << " slot " << i;
    }
}

}  // namespace
}  // namespace text::main
