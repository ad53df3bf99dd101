/*
 * Turns a game in progress into a fixed block of 126 bytes and back, and the options into three
 * lines of text and back. Saving goes from the shared block to a record and then to bytes; loading
 * runs the other way. The saved game is checked as a whole before a record is handed out, so the
 * shared block is changed only by a separate, later step. Settings are never refused, just forced
 * into 16 bits.
 */
#include "ega/main/player_files.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/number_format.h"
#include "support/record_fields.h"
#include "support/text_lines.h"

namespace ega::main {
namespace {

using support::getInt16;
using support::getReal;
using support::OpponentNames;
using support::putInt16;
using support::putReal;

// Each offset is the one before plus what is stored there: four 2-byte styles end at 8, five
// 8-byte amounts at 48, five hands counts at 58, five out flags at 68. The names take 8 + 4 * 5
// bytes up to 96, two amounts reach 112, three bets 118, and the last amount ends at 126, which is
// SavedGameSize.
constexpr std::size_t StyleAt = 0;
constexpr std::size_t MoneyAt = 8;
constexpr std::size_t HandsAt = 48;
constexpr std::size_t OutAt = 58;
constexpr std::size_t PlayerNameAt = 68;
constexpr std::size_t PlayerNameWidth = 8;
constexpr std::size_t OpponentNameAt = 76;
constexpr std::size_t OpponentNameWidth = 5;
constexpr std::size_t BiggestPotAt = 96;
constexpr std::size_t StartingStakeAt = 104;
constexpr std::size_t AnteAt = 112;
constexpr std::size_t SmallBetAt = 114;
constexpr std::size_t BigBetAt = 116;
constexpr std::size_t MaxBetAt = 118;
// The limit holds for debts too, and the limit itself is still accepted.
constexpr float MoneyBound = 10'000'000.0f;

// All five values have to come from one row. An ante of one table with the bets of another fails,
// though each value is valid alone.
bool stakesMatchATable(const SavedGameRecord& r) {
    return std::any_of(tableStakes.begin(), tableStakes.end(), [&](const TableStakes& t) {
        return r.ante == t.ante && r.smallBet == t.smallBet && r.bigBet == t.bigBet &&
               r.startingStake == t.startingStake && r.maxBet == t.tableLimit;
    });
}

// Sets the message and gives the empty result in one step, so a check can return it directly.
std::optional<SavedGameRecord> refuse(std::string& problem, std::string_view why) {
    problem = "is damaged (" + std::string(why) + ")";
    return std::nullopt;
}

}  // namespace

// Writes the fields without checking them; that is left to the reader. Names too long for their
// field are cut.
std::array<std::uint8_t, SavedGameSize> encodeSavedGame(const SavedGameRecord& record) {
    std::array<std::uint8_t, SavedGameSize> out{};
    for (std::size_t i = 0; i < 4; ++i)
        putInt16(out, StyleAt + 2 * i, record.styles[i]);
    for (std::size_t s = 0; s < SeatCount; ++s) {
        putReal(out, MoneyAt + 8 * s, record.money[s]);
        putInt16(out, HandsAt + 2 * s, record.hands[s]);
        putInt16(out, OutAt + 2 * s, record.out[s]);
    }
    support::putPadded(out, PlayerNameAt, PlayerNameWidth, record.names[0]);
    for (std::size_t s = 1; s < SeatCount; ++s) {
        // Seats count from 1 here and places from 0, so seat 3 starts at 76 + 5 * 2 = 86.
        support::putPadded(out, OpponentNameAt + OpponentNameWidth * (s - 1), OpponentNameWidth,
                           record.names[s]);
    }
    putReal(out, BiggestPotAt, record.biggestPot);
    putReal(out, StartingStakeAt, record.startingStake);
    putInt16(out, AnteAt, record.ante);
    putInt16(out, SmallBetAt, record.smallBet);
    putInt16(out, BigBetAt, record.bigBet);
    putReal(out, MaxBetAt, record.maxBet);
    return out;
}

// Reads everything into a record, then checks it and stops at the first fault. The size comes
// first because the reads below rely on all 126 bytes being there.
std::optional<SavedGameRecord> decodeSavedGame(std::span<const std::uint8_t> bytes,
                                               std::string_view playerName, std::string& problem) {
    if (bytes.size() != SavedGameSize) return refuse(problem, "wrong size");
    SavedGameRecord r;
    for (std::size_t i = 0; i < 4; ++i)
        r.styles[i] = getInt16(bytes, StyleAt + 2 * i);
    for (std::size_t s = 0; s < SeatCount; ++s) {
        r.money[s] = getReal(bytes, MoneyAt + 8 * s);
        r.hands[s] = getInt16(bytes, HandsAt + 2 * s);
        r.out[s] = getInt16(bytes, OutAt + 2 * s);
    }
    r.names[0] = support::getTrimmed(bytes, PlayerNameAt, PlayerNameWidth);
    for (std::size_t s = 1; s < SeatCount; ++s) {
        r.names[s] = support::getTrimmed(bytes, OpponentNameAt + OpponentNameWidth * (s - 1),
                                         OpponentNameWidth);
    }
    r.biggestPot = getReal(bytes, BiggestPotAt);
    r.startingStake = getReal(bytes, StartingStakeAt);
    r.ante = getInt16(bytes, AnteAt);
    r.smallBet = getInt16(bytes, SmallBetAt);
    r.bigBet = getInt16(bytes, BigBetAt);
    r.maxBet = getReal(bytes, MaxBetAt);

    for (auto style : r.styles) {
        if (style < 0 || style > 2) return refuse(problem, "a style out of range");
    }
    for (std::size_t s = 1; s < SeatCount; ++s) {
        if (!support::isOpponentName(r.names[s])) return refuse(problem, "an unknown opponent");
        // Comparing with the earlier seats is enough to meet each pair once.
        for (std::size_t t = 1; t < s; ++t) {
            if (r.names[t] == r.names[s]) return refuse(problem, "an opponent seated twice");
        }
    }
    // The player's name is stored as typed, so compare it as the file would hold it.
    if (r.names[0] != support::trimmedPadding(playerName.substr(0, PlayerNameWidth))) {
        problem = "is another player's game";
        return std::nullopt;
    }
    if (!stakesMatchATable(r)) return refuse(problem, "stakes of no table");
    for (std::size_t s = 0; s < SeatCount; ++s) {
        if (r.hands[s] < 0) return refuse(problem, "a negative hands count");
        if (r.hands[s] > MaxSeatHands) return refuse(problem, "too many hands");
        if (r.out[s] != 0 && r.out[s] != 1) return refuse(problem, "an out flag not 0 or 1");
        // The test for finite numbers is separate because a NaN compares false with the bound and
        // would pass it.
        if (!std::isfinite(r.money[s]) || std::fabs(r.money[s]) > MoneyBound) {
            return refuse(problem, "money out of range");
        }
    }
    // A game goes on only with the player and at least one opponent still in it.
    if (r.out[0] != 0 || std::count(r.out.begin() + 1, r.out.end(), 0) == 0) {
        return refuse(problem, "no game can go on");
    }
    return r;
}

std::string savedGameReport(const std::string& fileName, const std::string& problem) {
    return fileName + " " + problem + ": a new game starts";
}

// Styles are kept for the opponents alone, so place i belongs to seat i + 1 and seat 0's style is
// not saved.
SavedGameRecord savedGameFromBlock(const EgaSharedBlock& block) {
    SavedGameRecord r;
    for (std::size_t i = 0; i < 4; ++i)
        r.styles[i] = block.seatStyle[i + 1];
    r.money = block.seatMoney;
    r.hands = block.seatHands;
    r.out = block.seatOut;
    std::copy(block.seatName.begin(), block.seatName.end(), r.names.begin());
    r.biggestPot = block.biggestPot;
    r.startingStake = block.startingStake;
    r.ante = block.ante;
    r.smallBet = block.smallBet;
    r.bigBet = block.bigBet;
    // The game copies the table limit into the maximum bet just before it writes.
    r.maxBet = block.tableLimit;
    return r;
}

// Overwrites just what the file holds; the pot, for one, keeps its value. The file has one field
// for both the maximum bet and the table limit, so both are set from it. The record should come
// from decodeSavedGame, as nothing is checked here.
void applySavedGame(const SavedGameRecord& record, EgaSharedBlock& block) {
    for (std::size_t i = 0; i < 4; ++i)
        block.seatStyle[i + 1] = record.styles[i];
    block.seatMoney = record.money;
    block.seatHands = record.hands;
    block.seatOut = record.out;
    std::copy(record.names.begin(), record.names.end(), block.seatName.begin());
    block.biggestPot = record.biggestPot;
    block.startingStake = record.startingStake;
    block.ante = record.ante;
    block.smallBet = record.smallBet;
    block.bigBet = record.bigBet;
    block.maxBet = record.maxBet;
    block.tableLimit = record.maxBet;
}

// Numbers are printed with a blank on either side, so 1, 3 and 4 become " 1 ", " 3 " and " 4 ",
// each ended by CR LF.
std::string encodeSettingsFile(const SettingsRecord& settings) {
    std::string text;
    for (std::int16_t value : {settings.practiceMode, settings.pace, settings.gameSelection})
        text += platform::numberPrinted(value) + "\r\n";
    return text;
}

SettingsRecord decodeSettingsFile(std::span<const std::uint8_t> bytes) {
    std::vector<double> numbers = support::textFileNumbers(bytes, 3);
    // Missing numbers become 0, and the three reads below always have an element.
    numbers.resize(3);
    // Limited before the conversion, because converting a double that does not fit a 16-bit
    // integer is undefined. 99999 becomes 32767.
    auto whole = [](double value) {
        return static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
    };
    return {whole(numbers[0]), whole(numbers[1]), whole(numbers[2])};
}

}  // namespace ega::main
