#include "ega/main/player_files.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/mbf.h"

namespace ega::main {
namespace {

// The eight opponents, in the order the lifetime record keeps them; 0x82 is the e-acute.
constexpr std::array<std::string_view, 8> opponentNames = {"Dorad",   "Doda", "Reza", "Vudor",
                                                           "Jos\x82", "Vadu", "Zare", "Raro"};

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
constexpr float MoneyBound = 10'000'000.0f;

void putInt(std::span<std::uint8_t> out, std::size_t at, std::int16_t value) {
    auto bits = static_cast<std::uint16_t>(value);
    out[at] = static_cast<std::uint8_t>(bits & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t getInt(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::int16_t>(in[at] | (in[at + 1] << 8));
}

void putReal(std::span<std::uint8_t> out, std::size_t at, float value) {
    auto bytes = platform::toMbfDouble(value);
    std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

float getReal(std::span<const std::uint8_t> in, std::size_t at) {
    return platform::fromMbfDouble(in.subspan(at).first<8>());
}

void putText(std::span<std::uint8_t> out, std::size_t at, std::size_t width,
             std::string_view text) {
    for (std::size_t i = 0; i < width; ++i) {
        out[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
    }
}

// The files pad with blanks (or NULs), so anything at or below a blank at the end is padding.
std::string trimmed(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && static_cast<std::uint8_t>(text[end - 1]) <= 0x20)
        --end;
    return std::string(text.substr(0, end));
}

std::string getText(std::span<const std::uint8_t> in, std::size_t at, std::size_t width) {
    std::string raw(reinterpret_cast<const char*>(in.data() + at), width);
    return trimmed(raw);
}

bool isOpponent(const std::string& name) {
    return std::find(opponentNames.begin(), opponentNames.end(), name) != opponentNames.end();
}

bool stakesMatchATable(const SavedGameRecord& r) {
    return std::any_of(tableStakes.begin(), tableStakes.end(), [&](const TableStakes& t) {
        return r.ante == t.ante && r.smallBet == t.smallBet && r.bigBet == t.bigBet &&
               r.startingStake == t.startingStake && r.maxBet == t.tableLimit;
    });
}

std::optional<SavedGameRecord> refuse(std::string& problem, std::string_view why) {
    problem = "is damaged (" + std::string(why) + ")";
    return std::nullopt;
}

}  // namespace

std::array<std::uint8_t, SavedGameSize> encodeSavedGame(const SavedGameRecord& record) {
    std::array<std::uint8_t, SavedGameSize> out{};
    for (std::size_t i = 0; i < 4; ++i)
        putInt(out, StyleAt + 2 * i, record.styles[i]);
    for (std::size_t s = 0; s < SeatCount; ++s) {
        putReal(out, MoneyAt + 8 * s, record.money[s]);
        putInt(out, HandsAt + 2 * s, record.hands[s]);
        putInt(out, OutAt + 2 * s, record.out[s]);
    }
    putText(out, PlayerNameAt, PlayerNameWidth, record.names[0]);
    for (std::size_t s = 1; s < SeatCount; ++s) {
        putText(out, OpponentNameAt + OpponentNameWidth * (s - 1), OpponentNameWidth,
                record.names[s]);
    }
    putReal(out, BiggestPotAt, record.biggestPot);
    putReal(out, StartingStakeAt, record.startingStake);
    putInt(out, AnteAt, record.ante);
    putInt(out, SmallBetAt, record.smallBet);
    putInt(out, BigBetAt, record.bigBet);
    putReal(out, MaxBetAt, record.maxBet);
    return out;
}

std::optional<SavedGameRecord> decodeSavedGame(std::span<const std::uint8_t> bytes,
                                               std::string_view playerName, std::string& problem) {
    if (bytes.size() != SavedGameSize) return refuse(problem, "wrong size");
    SavedGameRecord r;
    for (std::size_t i = 0; i < 4; ++i)
        r.styles[i] = getInt(bytes, StyleAt + 2 * i);
    for (std::size_t s = 0; s < SeatCount; ++s) {
        r.money[s] = getReal(bytes, MoneyAt + 8 * s);
        r.hands[s] = getInt(bytes, HandsAt + 2 * s);
        r.out[s] = getInt(bytes, OutAt + 2 * s);
    }
    r.names[0] = getText(bytes, PlayerNameAt, PlayerNameWidth);
    for (std::size_t s = 1; s < SeatCount; ++s) {
        r.names[s] =
            getText(bytes, OpponentNameAt + OpponentNameWidth * (s - 1), OpponentNameWidth);
    }
    r.biggestPot = getReal(bytes, BiggestPotAt);
    r.startingStake = getReal(bytes, StartingStakeAt);
    r.ante = getInt(bytes, AnteAt);
    r.smallBet = getInt(bytes, SmallBetAt);
    r.bigBet = getInt(bytes, BigBetAt);
    r.maxBet = getReal(bytes, MaxBetAt);

    for (auto style : r.styles) {
        if (style < 0 || style > 2) return refuse(problem, "a style out of range");
    }
    for (std::size_t s = 1; s < SeatCount; ++s) {
        if (!isOpponent(r.names[s])) return refuse(problem, "an unknown opponent");
        for (std::size_t t = 1; t < s; ++t) {
            if (r.names[t] == r.names[s]) return refuse(problem, "an opponent seated twice");
        }
    }
    // The player's name is stored as typed, so compare it as the file would hold it.
    if (r.names[0] != trimmed(playerName.substr(0, PlayerNameWidth))) {
        problem = "is another player's game";
        return std::nullopt;
    }
    if (!stakesMatchATable(r)) return refuse(problem, "stakes of no table");
    for (std::size_t s = 0; s < SeatCount; ++s) {
        if (r.hands[s] < 0) return refuse(problem, "a negative hands count");
        if (r.hands[s] > MaxSeatHands) return refuse(problem, "too many hands");
        if (r.out[s] != 0 && r.out[s] != 1) return refuse(problem, "an out flag not 0 or 1");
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

}  // namespace ega::main
