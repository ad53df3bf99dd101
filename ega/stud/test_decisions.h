// What the tests of the computer players' judgement share in every game: a chance that hands
// out scripted draws, a decision's inputs changed by "name=value" words, and the check of a
// table of cases.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ega/stud/decisions.h"

namespace ega::stud::testing {

// Hands out the scripted draws, 0 once they run out, and records what was asked for, a reseed
// as -1.
class ScriptedChance : public support::Chance {
  public:
    explicit ScriptedChance(std::deque<int> draws) : draws_(std::move(draws)) {}
    void reseed() override { asked_.push_back(-1); }
    int random(int n) override {
        asked_.push_back(n);
        if (draws_.empty()) return 0;
        int v = draws_.front();
        draws_.pop_front();
        return v;
    }
    const std::vector<int>& asked() const { return asked_; }

  private:
    std::deque<int> draws_;
    std::vector<int> asked_;
};

// Applies changes written "name=value": the 16-bit fields by the names in `fields`, seatStyle
// by T, M or L, toCall and (where the inputs have it) seatMoney by number; `other(inputs, name,
// value)` takes any other name and says whether it knew it.
template <class Inputs, std::size_t N, class Other>
void applyChanges(Inputs& s, std::string_view changes,
                  const std::pair<std::string_view, std::int16_t Inputs::*> (&fields)[N],
                  Other other) {
    std::istringstream in{std::string(changes)};
    std::string item;
    while (in >> item) {
        std::size_t eq = item.find('=');
        std::string key = item.substr(0, eq);
        std::string value = item.substr(eq + 1);
        if (key == "seatStyle") {
            s.seatStyle = value == "T"   ? PlayingStyle::Tight
                          : value == "L" ? PlayingStyle::Loose
                                         : PlayingStyle::Medium;
        } else if (key == "toCall") {
            s.toCall = std::stoi(value);
        } else if (key == "seatMoney") {
            if constexpr (requires { s.seatMoney; }) s.seatMoney = std::stof(value);
        } else if (!other(s, key, value)) {
            auto f = std::find_if(std::begin(fields), std::end(fields),
                                  [&](const auto& entry) { return entry.first == key; });
            ASSERT_NE(f, std::end(fields)) << key;
            s.*(f->second) = static_cast<std::int16_t>(std::stoi(value));
        }
    }
}

// A row of a decision table of one betting round: the round's inputs changed by `changes`,
// decided with the coin and the bluff draw given.
struct RoundCase {
    const char* rule;
    int round;
    const char* changes;
    int coin, bluff;
    float amount;
    const char* reason;  // nullptr: none named
};

// Each case's inputs, made by `situation(case, facing)` and changed by its `changes`, decided
// with its coin and bluff draw: the amount and the reason (nullptr: none named) are the case's,
// and nobody looks at the player's cards.
template <class Case, class Situation, class Change>
void expectDecisions(const std::vector<Case>& cases, bool facing, Situation situation,
                     Change change) {
    for (const Case& c : cases) {
        auto in = situation(c, facing);
        change(in, c.changes);
        ScriptedChance chance({c.coin, c.bluff});
        Decision d = facing ? facingBetDecision(in, chance) : openingDecision(in, chance);
        EXPECT_FLOAT_EQ(d.betAmount, c.amount) << c.rule;
        if (c.reason == nullptr) {
            EXPECT_FALSE(d.reason.has_value()) << c.rule << ": " << d.reason.value_or("");
        } else {
            EXPECT_EQ(d.reason.value_or("<none>"), c.reason) << c.rule;
        }
        EXPECT_EQ(d.peekFlag, 0) << c.rule;
    }
}

// Opening and facing alike, a decision reseeds, then draws a coin and a bluff draw whose range
// the seat's style sets. `situation(facing)` makes the inputs the decisions are run on.
template <class Situation>
void expectDrawsSizedByStyle(Situation situation) {
    const std::pair<PlayingStyle, int> styles[] = {
        {PlayingStyle::Tight, 15}, {PlayingStyle::Medium, 10}, {PlayingStyle::Loose, 5}};
    for (auto [style, range] : styles) {
        for (bool facing : {false, true}) {
            auto in = situation(facing);
            in.seatStyle = style;
            ScriptedChance chance({});
            if (facing)
                facingBetDecision(in, chance);
            else
                openingDecision(in, chance);
            EXPECT_EQ(chance.asked(), (std::vector<int>{-1, 2, range}));
        }
    }
}

}  // namespace ega::stud::testing
