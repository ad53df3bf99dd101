#include "ega/seven/commentary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ega/seven/test_columns.h"
#include "ega/stud/test_decisions.h"

namespace ega::seven {
namespace {

using stud::CardComment;
using stud::LineVoice;
using stud::testing::ScriptedChance;

// The showing scorer after one to four up cards.
Scoring showingAfter(const SevenCards& column, std::size_t upCards) {
    switch (upCards) {
        case 1:
            return evaluateShowing1(column);
        case 2:
            return evaluateShowing2(column);
        case 3:
            return evaluateShowing3(column);
        default:
            return evaluateShowing4(column);
    }
}

// One seat's up cards as dealt ("Kd Ks": the king of spades just dealt in round 3), scored
// before and after the last one as the deal does. The down cards are aces so that a comment
// that looked at them would show.
struct Deal {
    UpCardDealt dealt;
    Scoring showing;

    explicit Deal(const std::string& upCards) {
        std::vector<std::string> up;
        std::istringstream in(upCards);
        for (std::string c; in >> c;)
            up.push_back(c);
        std::string rows = "Ac Ah";
        for (std::size_t i = 0; i + 1 < up.size(); ++i)
            rows += " " + up[i];
        dealt.seatCards = testing::column(rows);
        if (up.size() > 1)
            dealt.previousShowing = showingAfter(dealt.seatCards, up.size() - 1).seatValue;
        dealt.seatCards = testing::column(rows + " " + up.back());
        dealt.cardRound = static_cast<std::int16_t>(up.size() + 1);
        // Round 2's comment has no showing to read.
        if (up.size() > 1) showing = showingAfter(dealt.seatCards, up.size());
    }

    CardComment comment(support::Chance& chance, std::int16_t speechOn = 0,
                        std::int16_t pairRemarkDone = 1, std::string_view lastUpRank = "") {
        dealt.lastUpRank = lastUpRank;
        dealt.pairRemarkDone = pairRemarkDone;
        dealt.speechOn = speechOn;
        return dealerCommentary(dealt, showing, chance);
    }
};

TEST(SevenDealerCommentary, SaysOrPrintsWhatTheUpCardDid) {
    struct Case {
        const char* upCards;
        const char* printed;
        const char* spoken;
    };
    const Case cases[] = {
        // Round 2: the nickname, or the bare rank unchanged.
        {"7d", "        7      ", " 7"},
        {"3h", "      Trey     ", "      Tray     "},
        {"Ks", "    Cowboy     ", "    Cowboy     "},
        // A new pair, then what a pair can grow into.
        {"Kd Ks", " K and a Pair ", " King  and a pair"},
        {"Qd 5c Qs", " Q and a Pair ", " Queen  and a pair"},
        {"Kd 5c Ks 5h", " 5 and 2 Pair ", " 5 and 2 Pair"},
        {"Kd Kc 2s Kh", "Trip K's", " King and trips"},
        {"Kd Kc Kh Ks", "Four  K's     ", "Four  King's"},
        {"9d 9c 9h 9s", "Four  9's     ", "Four  Niner's"},
        // Draws; the flush counts the up cards.
        {"7d 8c", "  8  Possible ", " 8 and a possible straight"},
        {"7h 8h", "  8  Possible ", " 8 and a possible straight flush"},
        {"2c 9c", " 9 and 2  \x05's ", " Niner and a possible flush"},
        {"2h 9h Kh", " K and 3  \x03's ", " King and a possible flush"},
        // One card missing: three up cards only with the wider gap below.
        {"9d 8c 6s", " 6   Possible ", " 6 and a possible straight"},
        {"9d 7c 6s", "  6   No help ", " 6     no help"},
        {"9d 7c 5s", "  5   No help ", " 5     no help"},
        // Four up cards: (2,1,2), (2,1,1) or (1,2,1) from the highest down.
        {"Td 8c 7s 5h", " 5   Possible ", " 5 and a possible straight"},
        {"Td 8c 7s 6h", " 6   Possible ", " 6 and a possible straight"},
        {"5h 9d 6s 8c", " 8   Possible ", " 8 and a possible straight"},
        {"9d 8c 7s 5h", "  5   No help ", " 5     no help"},
        // A busted flush is named by the suit of the first three up cards.
        {"2h 9h Kh 4s", " 4  Busted \x03 ", " 4 busted hearts"},
        {"Kd 2d 9d 4s", " 4  Busted \x04 ", " 4 busted diamonds"},
        {"2h 9h Kh Ks", " K and a Pair ", " King  and a pair"},
        // Nothing, by the new card's rank; a pair already showing is nothing new.
        {"4c Qd", "  Q Don't know ", " Queen  don't know"},
        {"2c Td", " 10   No help ", "10     no help"},
        {"Kd Ks 4c", "  4   No help ", " 4     no help"},
        {"Kd Ks 4c Ah", "  A Don't know ", " Ace  don't know"},
    };
    for (const auto& c : cases) {
        Deal deal(c.upCards);
        ScriptedChance chance({});
        CardComment printed = deal.comment(chance, 0);
        EXPECT_EQ(printed.comment.voice, LineVoice::Seat) << c.upCards;
        EXPECT_EQ(printed.comment.lineText, c.printed) << c.upCards;
        CardComment spoken = deal.comment(chance, 1);
        EXPECT_EQ(spoken.comment.voice, LineVoice::Dealer) << c.upCards;
        EXPECT_EQ(spoken.comment.lineText, c.spoken) << c.upCards;
        EXPECT_EQ(spoken.comment.waitUnits, 0) << c.upCards;
    }
}

TEST(SevenDealerCommentary, FirstNewPairOfTheHandMayDrawAPortraitRemark) {
    struct Case {
        const char* upCards;
        std::int16_t pairRemarkDone;
        int draw;
        const char* remark;  // nullptr: none
        bool drawn;
    };
    const Case cases[] = {
        {"Jd Js", 0, 1, "The price of poker just went up", true},
        {"Td Ts", 0, 1, nullptr, true},
        {"Kd Ks", 0, 2, "Big pair", true},
        {"Qd Qs", 0, 2, nullptr, true},
        {"Ad As", 0, 0, nullptr, true},
        {"Kd 5c Ks", 0, 2, "Big pair", true},
        {"Ad As", 1, 1, nullptr, false},
        {"Kd Ks 4c", 0, 1, nullptr, false},
        {"Kd 5c Ks 5h", 0, 1, nullptr, false},
    };
    for (const auto& c : cases) {
        for (std::int16_t speechOn : {0, 1}) {
            ScriptedChance chance({c.draw});
            CardComment result = Deal(c.upCards).comment(chance, speechOn, c.pairRemarkDone);
            const std::vector<int> asked = c.drawn ? std::vector<int>{-1, 3} : std::vector<int>{};
            EXPECT_EQ(chance.asked(), asked) << c.upCards;
            EXPECT_EQ(result.pairRemarkDone, c.drawn || c.pairRemarkDone ? 1 : 0) << c.upCards;
            ASSERT_EQ(result.pairRemark.has_value(), c.remark != nullptr) << c.upCards;
            if (!c.remark) continue;
            EXPECT_EQ(result.pairRemark->lineText, c.remark) << c.upCards;
            EXPECT_EQ(result.pairRemark->voice, LineVoice::Portrait) << c.upCards;
            EXPECT_EQ(result.pairRemark->waitUnits, 0) << c.upCards;
        }
    }
}

TEST(SevenDealerCommentary, UpCardRankAndTheCheapChain) {
    struct Case {
        const char* lastUpRank;
        const char* upCards;
        const char* upCardRank;
        int cheap;
    };
    const Case cases[] = {
        {"", "Kd", " K", 0},      {" K", "Ks", " K", 1},          {" K", "Qs", " Q", 0},
        {"10", "2c Td", "10", 1}, {" A", "2h 9h Kh As", " A", 1},
    };
    for (const auto& c : cases) {
        ScriptedChance chance({});
        CardComment result = Deal(c.upCards).comment(chance, 0, 1, c.lastUpRank);
        EXPECT_EQ(result.lastRankDealt, c.upCardRank) << c.upCards;
        EXPECT_EQ(result.cheapFlag, c.cheap) << c.lastUpRank << " then " << c.upCards;
    }
}

}  // namespace
}  // namespace ega::seven
