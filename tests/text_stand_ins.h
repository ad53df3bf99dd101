// The text edition with stand-ins for the programs QUIL chains to, and the player's files as a
// whole-program run of QUIL finds them in its program directory.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/entry.h"
#include "platform/program_flow.h"
#include "text/edition.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"
#include "text/stud/card.h"

namespace text_runs {

using text::main::TextSharedBlock;

// What a stand-in does with the block before it chains to the file it returns.
using StandInAct = std::function<std::string(TextSharedBlock&)>;

struct StandIn final : platform::Program {
    StandIn(TextSharedBlock& b, StandInAct a) : block(b), act(std::move(a)) {}
    void run() override { throw platform::ProgramChain{act(block)}; }
    TextSharedBlock& block;
    StandInAct act;
};

inline platform::ProgramFile standIn(const char* stem, const char* file, StandInAct act) {
    return {stem, file, [act](platform::Machine&, platform::SharedBlock& b) {
                return std::make_unique<StandIn>(static_cast<TextSharedBlock&>(b), act);
            }};
}

// The real edition's QUIL, and none of its modules: a chain to one ends the run with 5.
inline platform::Edition quilOnly() {
    platform::Edition e = text::textEdition();
    std::erase_if(e.programs, [](const platform::ProgramFile& p) { return p.stem != "QUIL"; });
    return e;
}

// QUIL with stand-ins for "stud.ovl" and "zadi.ovl"; the others stay missing.
inline platform::Edition withStandIns(StandInAct stud, StandInAct zadi) {
    platform::Edition e = quilOnly();
    e.programs.push_back(standIn("STUD", "stud.ovl", std::move(stud)));
    e.programs.push_back(standIn("ZADI", "zadi.ovl", std::move(zadi)));
    return e;
}

// A stand-in module's way back: to QUIL with CODE.
inline std::string backToQuil(TextSharedBlock& block, text::main::TextReturnCode code) {
    block.returnCode = static_cast<std::int16_t>(code);
    return "quil";
}

inline void putFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

template <class Bytes>
std::string asString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The settings file with the default colours and GAME (gameSelection) at Very Fast.
inline std::string settingsFile(std::int16_t game) {
    text::main::Settings s{0, 2, 7, 1, 15, 4, 0, 3, game};
    return text::main::encodeSettings(s);
}

// Ann's game at the $5 table against Dorad, Doda, Reza and Vudor, with MONEY.
inline std::string savedGame(const text::main::SeatArray<float>& money, std::int16_t hands = 20) {
    text::main::SavedGameRecord r;
    r.styles = {0, 1, 2, 1};
    r.money = money;
    r.hands.fill(hands);
    r.names = {"Ann", "Dorad", "Doda", "Reza", "Vudor"};
    r.startingStake = 250;
    r.ante = 1;
    r.smallBet = 2;
    r.bigBet = 5;
    r.tableLimit = 5;
    return asString(text::main::encodeSavedGame(r));
}

constexpr const char* SignInAnn =
    "expect What was your name again?\n"
    "type Ann\nkey Enter\n"
    "expect Do you wish to use the mouse, Ann?\n"
    "type n\n"
    "expect Play poker\n";

// The block lines of the last chain in a trace, by variable.
inline std::string lastBlockLine(const std::string& trace, const std::string& variable) {
    const std::string mark = "\nblock " + variable + " ";
    auto at = trace.rfind(mark);
    if (at == std::string::npos) return "";
    at += mark.size();
    return trace.substr(at, trace.find('\n', at) - at);
}

inline std::size_t countLines(const std::string& trace, const std::string& line) {
    std::size_t n = 0;
    std::istringstream in(trace);
    for (std::string l; std::getline(in, l);)
        n += l == line ? 1 : 0;
    return n;
}

// Whether a traced deck holds the 52 cards once each, slot 52 left empty.
inline bool tracedDeckIsWhole(const std::string& value) {
    std::vector<std::string> slots;
    std::stringstream in(value);
    for (std::string s; std::getline(in, s, ',');)
        slots.push_back(s);
    if (slots.size() != 53 || slots.back() != "\"\"") return false;
    std::set<std::string> want;
    for (int c = 0; c < 52; ++c)
        want.insert("\"" + platform::cp437ToUtf8(text::main::cardString(c)) + "\"");
    return std::set<std::string>(slots.begin(), slots.end() - 1) == want;
}

// The screen dump's 25 rows in code page 437.
inline std::vector<std::string> screenRows(const std::string& dump) {
    std::vector<std::string> rows;
    std::stringstream in(dump);
    for (std::string row; std::getline(in, row) && rows.size() < 25;)
        rows.push_back(platform::utf8ToCp437(row));
    return rows;
}

// The card whose rank stands at ROW, COLUMN (1-based) and its suit one row down, one right.
inline std::string cardAt(const std::vector<std::string>& rows, int row, int column) {
    std::string rank =
        rows[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1), 2);
    if (rank[1] != 'O') rank.resize(1);
    return rank + rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// A card as the table prints it: "1O" for a ten, then the suit glyph.
inline std::string shown(const text::stud::TextCard& c) {
    return c.rankText() + c.suitText();
}

}  // namespace text_runs
