/*
 * Pins the file formats to hand-written bytes and checks what the readers do with bad input. Two
 * fixtures hold a valid saved game and a valid lifetime record; most of the damaged cases are
 * copies with a few bytes changed. Each fixture is tested in both directions, so a mistake made
 * alike in writer and reader still shows. The refusal tests also hold the messages to one row of
 * 80 characters.
 */
#include "ega/main/player_files.h"

#include <gtest/gtest.h>

#include <vector>

namespace ega::main {
namespace {

using Bytes = std::vector<std::uint8_t>;

// "Ann" at the $5 table against Dorad, Jose, Zare and Raro.
const Bytes savedFixture = {
    0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00,              // styles 0 1 2 1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7A, 0x88,              // money 250
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81,              // 1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x85,              // -30
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7A, 0x88,              // 250
    0x03, 0x00, 0x00, 0x00, 0x07, 0x00, 0x01, 0x00, 0x02, 0x00,  // hands 3 0 7 1 2
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // out 0 1 0 0 0
    'A',  'n',  'n',  ' ',  ' ',  ' ',  ' ',  ' ',               // player
    'D',  'o',  'r',  'a',  'd',                                 //
    'J',  'o',  's',  0x82, ' ',                                 //
    'Z',  'a',  'r',  'e',  ' ',                                 //
    'R',  'a',  'r',  'o',  ' ',                                 //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x70, 0x85,              // biggest pot 30
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7A, 0x88,              // starting stake 250
    0x01, 0x00, 0x02, 0x00, 0x05, 0x00,                          // ante 1, bets 2 and 5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x83,              // max bet 5
};

// The same game as savedFixture, field by field; the two have to be changed together.
SavedGameRecord fixtureRecord() {
    SavedGameRecord r;
    r.styles = {0, 1, 2, 1};
    r.money = {250, 1, -30, 0, 250};
    r.hands = {3, 0, 7, 1, 2};
    r.out = {0, 1, 0, 0, 0};
    r.names = {"Ann", "Dorad", "Jos\x82", "Zare", "Raro"};
    r.biggestPot = 30;
    r.startingStake = 250;
    r.ante = 1;
    r.smallBet = 2;
    r.bigBet = 5;
    r.maxBet = 5;
    return r;
}

// Compares field by field, so a failure names the field. A field added to the record needs a line
// here, or its loss would go unnoticed.
void expectSame(const SavedGameRecord& a, const SavedGameRecord& b) {
    EXPECT_EQ(a.styles, b.styles);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.biggestPot, b.biggestPot);
    EXPECT_EQ(a.startingStake, b.startingStake);
    EXPECT_EQ(a.ante, b.ante);
    EXPECT_EQ(a.smallBet, b.smallBet);
    EXPECT_EQ(a.bigBet, b.bigBet);
    EXPECT_EQ(a.maxBet, b.maxBet);
}

// The bytes are compared with the fixture rather than with a second encoding, which ties the
// layout to files already written.
TEST(SavedGame, EncodesAndDecodesTheFixture) {
    ASSERT_EQ(savedFixture.size(), SavedGameSize);
    auto encoded = encodeSavedGame(fixtureRecord());
    EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), savedFixture);

    std::string problem;
    auto decoded = decodeSavedGame(savedFixture, "Ann", problem);
    ASSERT_TRUE(decoded) << problem;
    expectSame(*decoded, fixtureRecord());
}

// The two names fill their fields completely, so nothing separates them: bytes 68 to 80 hold 8
// letters of the player and 5 of the opponent.
TEST(SavedGame, CutsLongNamesAtTheirWidth) {
    auto r = fixtureRecord();
    r.names[0] = "Alexandrina";
    r.names[1] = "Doradxx";
    auto encoded = encodeSavedGame(r);
    EXPECT_EQ(std::string(encoded.begin() + 68, encoded.begin() + 81), "AlexandrDorad");

    std::string problem;
    // The full name is passed in, as the player would type it, and must match the eight letters
    // stored.
    auto decoded = decodeSavedGame(encoded, "Alexandrina", problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(decoded->names[0], "Alexandr");
    EXPECT_EQ(decoded->names[1], "Dorad");
}

// Takes a game through the whole chain: block, record, bytes, record and a second block.
TEST(SavedGame, RoundTripsThroughTheBlock) {
    EgaSharedBlock from;
    // The 9 for seat 0 would be refused as a style. That it does no harm shows that this seat's
    // style never reaches the file.
    from.seatStyle = {9, 2, 0, 1, 2};
    // The fractions are sums of powers of two, so they survive the conversions exactly and can be
    // compared for equality.
    from.seatMoney = {4875.5f, 12.25f, -300, 0, 10000};
    from.seatHands = {40, 39, 38, 0, 12};
    from.seatOut = {0, 0, 1, 1, 0};
    from.seatName = {"Zed", "Vadu", "Reza", "Doda", "Vudor"};
    from.biggestPot = 1234.5f;
    // Stake, ante, bets and table limit have to form one row of the table list, or the decoding
    // below would refuse the record.
    from.startingStake = 5000;
    from.ante = 10;
    from.smallBet = 50;
    from.bigBet = 100;
    from.maxBet = 70;  // overwritten by the table limit when saving
    from.tableLimit = 30000;

    auto record = savedGameFromBlock(from);
    EXPECT_EQ(record.styles, (std::array<std::int16_t, 4>{2, 0, 1, 2}));
    EXPECT_EQ(record.maxBet, 30000);

    std::string problem;
    auto decoded = decodeSavedGame(encodeSavedGame(record), "Zed", problem);
    ASSERT_TRUE(decoded) << problem;

    // These fields are not in the file. They get values of their own so that the checks below can
    // tell whether loading left them alone.
    EgaSharedBlock to;
    to.seatStyle[0] = 7;
    to.pot = 99;
    to.seatAway = {1, 1, 1, 1, 1};
    applySavedGame(*decoded, to);
    EXPECT_EQ(to.seatStyle, (SeatArray<std::int16_t>{7, 2, 0, 1, 2}));
    EXPECT_EQ(to.seatMoney, from.seatMoney);
    EXPECT_EQ(to.seatHands, from.seatHands);
    EXPECT_EQ(to.seatOut, from.seatOut);
    EXPECT_EQ(to.seatName, from.seatName);
    EXPECT_EQ(to.biggestPot, from.biggestPot);
    EXPECT_EQ(to.startingStake, 5000);
    EXPECT_EQ(to.ante, 10);
    EXPECT_EQ(to.smallBet, 50);
    EXPECT_EQ(to.bigBet, 100);
    EXPECT_EQ(to.maxBet, 30000);
    EXPECT_EQ(to.tableLimit, 30000);
    EXPECT_EQ(to.pot, 99);
    EXPECT_EQ(to.seatAway, (SeatArray<std::int16_t>{1, 1, 1, 1, 1}));
}

// One refusal case: the label printed when it fails, the file's bytes and the name of the player
// who asks for the game.
struct BadSave {
    const char* what;
    Bytes bytes;
    const char* player;
};

// Gives a copy of the valid game with some bytes replaced. The size stays 126, so the fault found
// is the one in the field and not the length; the new bytes must fit before the end.
Bytes patched(std::size_t at, Bytes with) {
    Bytes b = savedFixture;
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
}

TEST(SavedGame, RefusesDamagedFiles) {
    Bytes longer = savedFixture;
    longer.push_back(0);
    // Each case spoils one thing in a game that is otherwise valid. Offset 50 is the hands count
    // of seat 1, where FF 7F is 32767, one more than allowed. Offset 86 is the name of seat 3,
    // which then repeats seat 1. An amount ending in 99 is 2^24 = 16,777,216, above the limit of
    // 10,000,000.
    const std::vector<BadSave> cases = {
        {"short", Bytes(savedFixture.begin(), savedFixture.end() - 1), "Ann"},
        {"long", longer, "Ann"},
        {"empty", Bytes{}, "Ann"},
        {"style 3", patched(2, {0x03, 0x00}), "Ann"},
        {"style -1", patched(6, {0xFF, 0xFF}), "Ann"},
        {"unknown opponent", patched(76, {'D', 'o', 'r', 'a', 'x'}), "Ann"},
        {"opponent twice", patched(86, {'D', 'o', 'r', 'a', 'd'}), "Ann"},
        {"wrong player", savedFixture, "Bob"},
        {"mixed stakes", patched(112, {0x02, 0x00}), "Ann"},
        {"max bet of another table", patched(118, {0, 0, 0, 0, 0, 0, 0x20, 0x84}), "Ann"},
        {"negative hands", patched(50, {0xFF, 0xFF}), "Ann"},
        {"hands that cannot grow", patched(50, {0xFF, 0x7F}), "Ann"},
        {"out flag 2", patched(60, {0x02, 0x00}), "Ann"},
        {"the player out", patched(58, {0x01, 0x00}), "Ann"},
        {"every opponent out", patched(60, {1, 0, 1, 0, 1, 0, 1, 0}), "Ann"},
        {"money too big", patched(8, {0, 0, 0, 0, 0, 0, 0x00, 0x99}), "Ann"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(decodeSavedGame(c.bytes, c.player, problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
        // Shown on one row even for the longest name: a longer one wraps onto the next screen.
        EXPECT_LE(savedGameReport("Abcdefgh.EGA", problem).size(), 80u) << c.what;
    }
    std::string problem;
    // The loop above asks only for some message; here the exact words are checked, and the result
    // itself is not needed.
    decodeSavedGame(patched(0, {0x03, 0x00}), "Ann", problem);
    EXPECT_EQ(problem, "is damaged (a style out of range)");
}

// -30 net and one hand for the player, Dorad +250 over one hand, Zare the champion.
const Bytes lifetimeFixture = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x85,  // player net -30
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81,  // player hands 1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7A, 0x88,  // Dorad net 250
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81,  // Dorad hands 1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Doda
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Reza
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Vudor
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Jose
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Vadu
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Zare
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // Raro net 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7A, 0x88,  // Raro hands 250
    'Z',  'a',  'r',  'e',  ' ',                     // champion
};

// Place 0 is Dorad and place 7 is Raro, so both ends of the list are covered. Raro has hands but
// no net, which would show the two amounts being swapped.
TEST(Lifetime, EncodesAndDecodesTheFixture) {
    ASSERT_EQ(lifetimeFixture.size(), LifetimeSize);
    LifetimeRecord r;
    r.playerNet = -30;
    r.playerHands = 1;
    r.net[0] = 250;
    r.hands[0] = 1;
    r.hands[7] = 250;
    r.champion = "Zare";
    auto encoded = encodeLifetime(r);
    EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), lifetimeFixture);

    std::string problem;
    auto decoded = decodeLifetime(lifetimeFixture, problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(decoded->playerNet, -30);
    EXPECT_EQ(decoded->playerHands, 1);
    EXPECT_EQ(decoded->net, r.net);
    EXPECT_EQ(decoded->hands, r.hands);
    EXPECT_EQ(decoded->champion, "Zare");
}

// An empty name is stored as zero bytes, a short one is filled with blanks and a long one is cut
// at five letters. The first two read back as they were.
TEST(Lifetime, PadsTheChampion) {
    struct Case {
        std::string champion;
        Bytes stored;
        std::string readBack;
    };
    const std::vector<Case> cases = {
        {"", {0, 0, 0, 0, 0}, ""},
        {"Zare", {'Z', 'a', 'r', 'e', ' '}, "Zare"},
        {"Vudor", {'V', 'u', 'd', 'o', 'r'}, "Vudor"},
        {"Doradus", {'D', 'o', 'r', 'a', 'd'}, "Dorad"},
    };
    for (const auto& c : cases) {
        LifetimeRecord r;
        r.champion = c.champion;
        auto encoded = encodeLifetime(r);
        // The name follows 18 amounts of 8 bytes, two for the player and two for each of eight
        // opponents: 18 * 8 = 144.
        EXPECT_EQ(Bytes(encoded.begin() + 144, encoded.end()), c.stored) << c.champion;
        std::string problem;
        auto decoded = decodeLifetime(encoded, problem);
        ASSERT_TRUE(decoded) << problem;
        EXPECT_EQ(decoded->champion, c.readBack);
    }
}

// An empty lifetime file counts as a new record, whereas an empty saved game is refused.
TEST(Lifetime, EmptyFileIsFreshAndBadSizesOrCountsAreRefused) {
    std::string problem;
    auto fresh = decodeLifetime({}, problem);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->playerNet, 0);
    EXPECT_EQ(fresh->hands, (std::array<float, 8>{}));
    EXPECT_EQ(fresh->champion, "");

    Bytes shorter(lifetimeFixture.begin(), lifetimeFixture.end() - 1);
    Bytes negativeHands = lifetimeFixture;
    // Dorad's count lies in bytes 24 to 31. The top bit of byte 30 is the sign, so the 1 there
    // changes nothing but its sign.
    negativeHands[30] = 0x80;  // Dorad's hands become -1
    Bytes stuckHands = lifetimeFixture;
    // Byte 15 is the last of the player's count and holds the exponent: 81 stands for 1, and 99 is
    // 24 steps higher.
    stuckHands[15] = 0x99;  // the player's hands become 2^24, where adding one changes nothing
    for (const Bytes& bad : {shorter, negativeHands, stuckHands}) {
        // Emptied for each case, so that a message left by the one before cannot satisfy the
        // check.
        problem.clear();
        EXPECT_FALSE(decodeLifetime(bad, problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_LE(lifetimeReport("Abcdefgh.LTS", problem).size(), 80u) << problem;
    }
}

// The written text is compared character by character, blanks and line ends included. Reading is
// then tried on that same text and on files with missing, oversized or unreadable entries.
TEST(SettingsFile, WritesOneNumberALineAndReadsWhatAHandEditedFileHolds) {
    EXPECT_EQ(encodeSettingsFile({1, 3, 4}), " 1 \r\n 3 \r\n 4 \r\n");
    struct Case {
        const char* text;
        std::int16_t practiceMode, pace, gameSelection;
    };
    // Commas and blanks separate numbers as line ends do, and a word such as x reads as 0. In the
    // last case the byte 1A ends the file as under DOS, so the 2 and 3 after it are not read. Its
    // literal is split because the 2 would otherwise be taken as part of the hex escape.
    for (const Case& c : {
             Case{" 1 \r\n 3 \r\n 4 \r\n", 1, 3, 4},
             Case{"1,2", 1, 2, 0},  // what the file lacks reads as 0
             Case{"", 0, 0, 0},
             Case{"99999 -1e9 x", 32767, -32768, 0},
             Case{"1\r\n\x1a"
                  "2\r\n3",
                  1, 0, 0},
         }) {
        std::string_view text = c.text;
        SettingsRecord s = decodeSettingsFile(Bytes(text.begin(), text.end()));
        EXPECT_EQ(s.practiceMode, c.practiceMode) << c.text;
        EXPECT_EQ(s.pace, c.pace) << c.text;
        EXPECT_EQ(s.gameSelection, c.gameSelection) << c.text;
    }
}

}  // namespace
}  // namespace ega::main
