/*
 * Turns a game in progress into a fixed run of bytes and back, and readies opponents and cards for
 * play. Saving goes from the shared block through savedGameFromBlock to encodeSavedGame; loading
 * goes through decodeSavedGame, whose checks must pass before applySavedGame copies the record
 * into the block. Encoder and decoder share one set of offsets, so a change to one side needs its
 * mirror in the other. The seating and deck functions keep no state: they work on the caller's
 * arrays and draw from the Chance passed in.
 */
#include "text/main/game_setup.h"

#include <algorithm>

#include "support/record_fields.h"

namespace text::main {
namespace {

using support::getInt16;
using support::getReal;
using support::putInt16;
using support::putReal;

// Byte offsets, packed without gaps: each field starts where the one before it ends. With five
// seats the money ends at 8 + 5 * 8 = 48, where the hands begin, and the table limit ends at 115 +
// 8 = 123, which is SavedGameSize.
constexpr std::size_t StyleAt = 0;
constexpr std::size_t MoneyAt = 8;
constexpr std::size_t HandsAt = 48;
constexpr std::size_t OutAt = 58;
constexpr std::size_t NameAt = 68;
constexpr std::size_t NameWidth = 5;
constexpr std::size_t BiggestPotAt = 93;
constexpr std::size_t StartingStakeAt = 101;
constexpr std::size_t AnteAt = 109;
constexpr std::size_t SmallBetAt = 111;
constexpr std::size_t BigBetAt = 113;
constexpr std::size_t TableLimitAt = 115;

// All five values must match the same row, so the ante of one table with the bets of another
// fails. Comparing floats with == works because the table amounts are whole numbers that a float
// holds exactly.
bool stakesOfATable(const SavedGameRecord& r) {
    return std::any_of(tableStakes.begin(), tableStakes.end(), [&](const TableStakes& t) {
        return r.ante == t.ante && r.smallBet == t.smallBet && r.bigBet == t.bigBet &&
               r.tableLimit == t.tableLimit && r.startingStake == t.startingStake;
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
        putInt16(out, StyleAt + 2 * i, record.styles[i]);
    // Stored field by field, not seat by seat: seat 2 has its money at 8 + 16 = 24 but its hands
    // count at 48 + 4 = 52.
    for (std::size_t s = 0; s < SeatCount; ++s) {
        putReal(out, MoneyAt + 8 * s, record.money[s]);
        putInt16(out, HandsAt + 2 * s, record.hands[s]);
        putInt16(out, OutAt + 2 * s, record.out[s]);
        support::putPadded(out, NameAt + NameWidth * s, NameWidth, record.names[s]);
    }
    putReal(out, BiggestPotAt, record.biggestPot);
    putReal(out, StartingStakeAt, record.startingStake);
    putInt16(out, AnteAt, record.ante);
    putInt16(out, SmallBetAt, record.smallBet);
    putInt16(out, BigBetAt, record.bigBet);
    putReal(out, TableLimitAt, record.tableLimit);
    return out;
}

// Reads the whole record first and judges it afterwards, so that checks can compare fields.
// PROBLEM is written on refusal only; on success it keeps what the caller put there.
std::optional<SavedGameRecord> decodeSavedGame(std::span<const std::uint8_t> bytes,
                                               std::string_view playerName, std::string& problem) {
    // Has to come first, because the reads below go to fixed offsets up to byte 122.
    if (bytes.size() != SavedGameSize) return refuse(problem, "wrong size");
    SavedGameRecord r;
    for (std::size_t i = 0; i < 4; ++i)
        r.styles[i] = getInt16(bytes, StyleAt + 2 * i);
    for (std::size_t s = 0; s < SeatCount; ++s) {
        r.money[s] = getReal(bytes, MoneyAt + 8 * s);
        r.hands[s] = getInt16(bytes, HandsAt + 2 * s);
        r.out[s] = getInt16(bytes, OutAt + 2 * s);
        r.names[s] = support::getTrimmed(bytes, NameAt + NameWidth * s, NameWidth);
    }
    r.biggestPot = getReal(bytes, BiggestPotAt);
    r.startingStake = getReal(bytes, StartingStakeAt);
    r.ante = getInt16(bytes, AnteAt);
    r.smallBet = getInt16(bytes, SmallBetAt);
    r.bigBet = getInt16(bytes, BigBetAt);
    r.tableLimit = getReal(bytes, TableLimitAt);

    // The same range that startNewGame draws with random(3).
    for (auto style : r.styles)
        if (style < 0 || style > 2) return refuse(problem, "a style out of range");
    // Starts at seat 1, since seat 0 holds the player, whose name need not be on the list.
    for (std::size_t s = 1; s < SeatCount; ++s)
        if (!support::isOpponentName(r.names[s])) return refuse(problem, "an unknown opponent");
    for (std::size_t s = 0; s < SeatCount; ++s)
        for (std::size_t t = 0; t < s; ++t)
            if (r.names[t] == r.names[s]) return refuse(problem, "a name seated twice");
    // The record keeps five characters of a name, so the player's name is cut to that width before
    // the comparison; otherwise a longer name would never match its own file.
    if (r.names[0] !=
        support::trimmedPadding(playerName.substr(0, std::min(playerName.size(), NameWidth)))) {
        // Set without refuse(), because the record itself may be sound and should not be called
        // damaged.
        problem = "is another player's game";
        return std::nullopt;
    }
    if (!stakesOfATable(r)) return refuse(problem, "stakes of no table");
    for (std::size_t s = 0; s < SeatCount; ++s) {
        if (r.hands[s] < 0 || r.hands[s] > MaxSeatHands) return refuse(problem, "a hands count");
        if (r.out[s] != 0 && r.out[s] != 1) return refuse(problem, "an out flag");
    }
    // Play needs seat 0 in the game and at least one opponent with flag 0. Flags {0, 1, 1, 1, 1}
    // have no zero after seat 0 and are refused.
    if (r.out[0] != 0 || std::count(r.out.begin() + 1, r.out.end(), 0) == 0)
        return refuse(problem, "no game can go on");
    return r;
}

// The four styles belong to seats 1 to 4, hence the shift by one. Seat 0's style is not saved, and
// applySavedGame leaves it as the block has it.
SavedGameRecord savedGameFromBlock(const TextSharedBlock& block) {
    SavedGameRecord r;
    for (std::size_t i = 0; i < 4; ++i)
        r.styles[i] = block.seatStyle[i + 1];
    r.money = block.seatMoney;
    r.hands = block.seatHands;
    r.out = block.seatOut;
    r.names = block.seatName;
    r.biggestPot = block.biggestPot;
    r.startingStake = block.startingStake;
    r.ante = block.ante;
    r.smallBet = block.smallBet;
    r.bigBet = block.bigBet;
    r.tableLimit = block.tableLimit;
    return r;
}

void applySavedGame(const SavedGameRecord& record, TextSharedBlock& block) {
    for (std::size_t i = 0; i < 4; ++i)
        block.seatStyle[i + 1] = record.styles[i];
    block.seatMoney = record.money;
    block.seatHands = record.hands;
    block.seatOut = record.out;
    block.seatName = record.names;
    block.biggestPot = record.biggestPot;
    block.startingStake = record.startingStake;
    block.ante = record.ante;
    block.smallBet = record.smallBet;
    block.bigBet = record.bigBet;
    block.tableLimit = record.tableLimit;
    // Otherwise a start from DOS, whose block holds 0, would name the player as the creditor.
    block.winnerSeat = NoSeat;
}

void seatOpponents(SeatArray<std::string>& names, support::Chance& chance) {
    for (;;) {
        // Entries 0, 5 and 6 are never read, but drawing them uses up numbers, so leaving them out
        // would change what a given seed produces.
        std::array<int, 7> drawn{};
        for (int& d : drawn)
            d = chance.random(8);
        bool clash = false;
        // A name is written to its seat before it is checked, and a clash does not take it back.
        // If name 4 lands in seats 1 and 2, seat 2 keeps it, and drawing 4 for seat 1 on the next
        // attempt clashes again.
        for (std::size_t k = 1; k < SeatCount && !clash; ++k) {
            names[k] = std::string(support::OpponentNames[static_cast<std::size_t>(drawn[k])]);
            for (std::size_t t = 0; t < SeatCount; ++t)
                if (t != k && names[t] == names[k]) clash = true;
        }
        if (!clash) return;
    }
}

// Takes 0 to 51, thirteen cards to a suit. Card 38 has rank 38 % 13 = 12, 'A', suit 38 / 13 = 2,
// glyph 3, and value 14. A number outside the range would index outside a table.
std::string cardString(int cardNumber) {
    static constexpr char ranks[] = "23456789TJQKA";
    static constexpr char glyphs[] = {4, 5, 3, 6};
    int rank = cardNumber % 13;
    int value = rank + 2;
    return std::string{ranks[rank], glyphs[cardNumber / 13], static_cast<char>('0' + value / 10),
                       static_cast<char>('0' + value % 10)};
}

void shuffleDeck(std::array<std::string, 53>& deck, support::Chance& chance) {
    chance.reseed();
    std::array<int, 52> drawn{};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        int c = 0;
        // Only the first i entries are searched. The rest still hold 0 from the initialisation, so
        // searching them too would reject card 0 every time and the loop would never end.
        do {
            c = chance.random(52);
        } while (std::find(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(i), c) !=
                 drawn.begin() + static_cast<std::ptrdiff_t>(i));
        drawn[i] = c;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        deck[i] = cardString(drawn[i]);
}

// Each swap puts the final card in slot i and pushes the displaced one c slots down, so the cut
// cards may move several times. With c = 20, slots 0-31 get cards 20-51, then come 12-19 and last
// 0-11. A negative c would index before the deck.
void cutDeck(std::array<std::string, 53>& deck, int c) {
    for (int i = 0; i <= 51 - c; ++i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(i + c)]);
}

}  // namespace text::main
