/*
 * Checks talkLine against one small fold table, with no game module or machine behind it. Each
 * case gives a draw and the facts of a table, and names the exact text and wait that must come
 * back. The cases cover draws without a line, conditions that fail, two lines competing for one
 * draw, and the values on either side of a limit.
 */
#include "ega/stud/module_talk.h"

#include <gtest/gtest.h>

namespace ega::stud {
namespace {

using enum TalkWhen;

// A fold table in the shape the modules use: two lines on one draw, the later one winning when
// both hold; names and tails around the words.
constexpr TalkLine folds[] = {
    {0, Always, "Beats me", TalkName::None, {}, 18},
    {3, RaisedAndBettorShowsNoPair, "What are you so proud of, ", TalkName::Closing, "?"},
    {3, CallOverTwoBigBets, "Too rich for my blood"},
    {5, OpenerShowsNoPair, "I'm gone"},
    {5, OpenerShowsPair, "I'm out of here"},
    {7, LastRaiserIsAnother, "Check to the raiser"},
    {8, BetOver500, "It'll cost you ", TalkName::BetMoney, " to play"},
};
// Only the lines matter to talkLine: the test passes the draw in itself, so the reseed and the
// range of 10 play no part.
constexpr TalkSpot foldSpot{TalkReseed::TickTimer, 10, TalkVoice::Portrait, 0, 0, folds};

TEST(ModuleTalk, ADrawSaysTheLastOfItsLinesWhoseConditionHolds) {
    struct Case {
        const char* name;
        int draw;
        TalkFacts facts;
        const char* line;
        std::int16_t waitBefore;
    };
    // The speaker stays seat 2 and the big bet 5, so a last raiser of 2 is the speaker itself and
    // a call must pass 10 to be too rich.
    auto facts = [](int raises, float toCall, int bettorValue, int openerValue, int lastRaiser,
                    float bet) {
        TalkFacts f;
        f.speaker = 2;
        f.raiseCount = raises;
        f.toCall = toCall;
        f.bigBet = 5;
        f.bettorValue = bettorValue;
        f.openerValue = openerValue;
        f.lastRaiser = lastRaiser;
        f.betAmount = bet;
        f.closingName = "Zare";
        f.betMoney = "$600";
        return f;
    };
    // Limits are tried from both sides: opener values 99 and 100, bets 500 and 600, calls 10 and
    // 11. On draw 3 a call of 11 after a raise makes both lines true, and the later one must win.
    const Case cases[] = {
        {"a draw with no line", 4, facts(0, 0, 0, 0, -1, 0), "", 0},
        {"the wait goes with its line", 0, facts(0, 0, 0, 0, -1, 0), "Beats me", 18},
        {"raised into a bettor with no pair", 3, facts(1, 5, 14, 0, -1, 0),
         "What are you so proud of, Zare?", 0},
        {"too rich wins when both hold", 3, facts(1, 11, 14, 0, -1, 0), "Too rich for my blood", 0},
        {"neither holds", 3, facts(0, 10, 114, 0, -1, 0), "", 0},
        {"an opener with a pair", 5, facts(0, 0, 0, 100, -1, 0), "I'm out of here", 0},
        {"an opener without", 5, facts(0, 0, 0, 99, -1, 0), "I'm gone", 0},
        {"no raiser yet", 7, facts(0, 0, 0, 0, -1, 0), "", 0},
        {"the speaker raised last", 7, facts(0, 0, 0, 0, 2, 0), "", 0},
        {"another seat raised last", 7, facts(0, 0, 0, 0, 3, 0), "Check to the raiser", 0},
        {"a bet of 500", 8, facts(0, 0, 0, 0, -1, 500), "", 0},
        {"a bet over 500", 8, facts(0, 0, 0, 0, -1, 600), "It'll cost you $600 to play", 0},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message; the EXPECT checks let the remaining cases run on.
        SCOPED_TRACE(c.name);
        TalkSaid said = talkLine(foldSpot, c.draw, c.facts);
        EXPECT_EQ(said.text, c.line);
        EXPECT_EQ(said.waitBefore, c.waitBefore);
    }
}

}  // namespace
}  // namespace ega::stud
