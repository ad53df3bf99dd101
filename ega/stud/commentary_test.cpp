/*
 * Checks the dealer's commentary lines against tables of card strings. Deal turns such a string
 * into the input commentOnCard expects, scoring the seat before and after its last card, while
 * ScriptedChance supplies the random draws and logs the calls. The main table runs its cases both
 * printed and spoken, because the two texts differ in words and blanks. Later tests follow the
 * state that one comment hands to the next: the pair flag and the rank text.
 */
#include "ega/stud/commentary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "ega/stud/test_cards.h"

namespace ega::stud {
namespace {

// Returns the scripted draws in order, whatever range was asked for. The log lets a test see that
// a draw was made and that the reseed came before it. With the script used up, at() throws, so an
// unexpected draw cannot slip by unnoticed.
class ScriptedChance : public support::Chance {
  public:
    explicit ScriptedChance(std::vector<int> draws = {}) : draws_(std::move(draws)) {}
    void reseed() override { log += "reseed "; }
    int random(int n) override {
        // Logged before the draw is fetched; the trailing blank is part of the text the tests
        // compare.
        log += "random(" + std::to_string(n) + ") ";
        return draws_.at(next_++);
    }
    std::string log;

  private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

using testing::cardText;

// One seat's up cards as dealt ("Kd Ks": the king of spades just dealt as the second up card),
// scored before and after the last one as the deal does. The hole card is an ace so that a
// comment that looked at it would show.
struct Deal {
    CardDealt dealt;
    Scoring showing;

    // The string must name one to four cards: up.back() needs at least one, and the round taken
    // from the count has to stay in 1..4.
    explicit Deal(const std::string& upCards) {
        dealt.seatCards[0] = cardText("Ac");
        std::vector<std::string> up;
        std::istringstream in(upCards);
        for (std::string c; in >> c;)
            up.push_back(cardText(c));
        // Slot 0 holds the hole card, so up card n sits in slot n. "Kd 5c Ks" gives round 3 with
        // the king of spades in slot 3.
        dealt.cardRound = static_cast<std::int16_t>(up.size());
        // Stops one card short; the last card goes in after the first scoring.
        for (std::size_t i = 0; i + 1 < up.size(); ++i)
            dealt.seatCards[i + 1] = up[i];
        // Scored with the new slot still empty but the round already set, as dealNextRound does.
        // For "Kd Ks" the pair is therefore missing here and present in showing, which is what
        // makes it a new pair.
        dealt.previousShowing = evaluateShowing(dealt.seatCards, dealt.cardRound).seatValue;
        dealt.seatCards[up.size()] = up.back();
        showing = evaluateShowing(dealt.seatCards, dealt.cardRound);
    }

    // pairRemarkDone defaults to 1 so that tests of the plain comment make no draw; otherwise the
    // pairs in the main table would ask an empty script.
    CardComment comment(support::Chance& chance, std::int16_t speechOn = 0,
                        std::int16_t pairRemarkDone = 1, std::string_view lastRankDealt = "") {
        // dealt keeps a view, so the caller's text must live until commentOnCard returns.
        dealt.lastRankDealt = lastRankDealt;
        dealt.pairRemarkDone = pairRemarkDone;
        dealt.speechOn = speechOn;
        return commentOnCard(dealt, showing, chance);
    }
};

TEST(CommentOnCard, SaysOrPrintsWhatTheCardDid) {
    struct Case {
        const char* upCards;
        const char* printed;
        const char* spoken;
    };
    // The blanks belong to the expected text. The bytes \x03 to \x06 are the PC character set's
    // hearts, diamonds, clubs and spades, as the spoken column confirms.
    const Case cases[] = {
        // The first up card: its nickname, or the bare rank.
        {"7d", "        7      ", " 7"},
        {"3h", "      Trey     ", "      Tray     "},
        {"Ks", "    Cowboy     ", "    Cowboy     "},
        {"Td", "    Tension    ", "    Tension    "},
        {"5c", "     Nickel    ", "     Nickel    "},
        // A new pair, then what a pair can grow into.
        {"Kd Ks", " K and a Pair ", " King and a pair"},
        {"Qd 5c Qs", " Q and a Pair ", " Queen and a pair"},
        {"Kd 5c Ks 5h", " 5 and 2 Pair ", " 5 and 2 pair"},
        {"Kd Kc 2s Kh", "Trip K's", " King and trips"},
        {"Kd Kc Kh Ks", "Four  K's     ", "four  Kings"},
        // Draws.
        {"7d 8c", "  8  Possible ", " 8 and a possible straight"},
        {"7h 8h", "  8  Possible ", " 8 and a possible straight flush"},
        {"Jd Tc 9s", "  9  Possible ", " Niner and a possible straight"},
        {"2h 9h", " 9 and 2  \x03's ", " Niner and a possible flush"},
        {"2h 9h Kh", " K and 3  \x03's ", " King and a possible flush"},
        {"9d 8c 6s", " 6   Possible ", " 6 and a possible straight"},
        {"9d 7c 6s", " 6   Possible ", " 6 and a possible straight"},
        {"9d 8c 7s 5h", " 5   Possible ", " 5 and a possible straight"},
        {"Td 8c 7s 6h", " 6   Possible ", " 6 and a possible straight"},
        {"5h 9d 6s 8c", " 8   Possible ", " 8 and a possible straight"},
        {"9d 7c 5s", "  5   No help ", " 5     no help"},
        {"9d 8c 5s 4h", "  4   No help ", " 4     no help"},
        {"Ad 2c", "  2   No help ", " 2     no help"},
        // A busted flush is named by the suit of the first up card.
        {"2h 9h Kh 4s", " 4  Busted \x03 ", " 4 busted hearts"},
        {"Kd 2d 9d 4s", " 4  Busted \x04 ", " 4 busted diamonds"},
        {"2c 9c Kc 4s", " 4  Busted \x05 ", " 4 busted clubs"},
        {"2s 9s Ks 4h", " 4  Busted \x06 ", " 4 busted spades"},
        {"2h 9h Kh Ks", " K and a Pair ", " King and a pair"},
        // Nothing, by the new card's rank.
        {"4c Qd", "  Q Don't know ", " Queen      don't know"},
        {"2c Td", " 10   No help ", "10     no help"},
        {"Kd Ks 4c", "  4   No help ", " 4     no help"},
        {"Kd Ks 4c Ah", "  A Don't know ", " Ace      don't know"},
    };
    for (const auto& c : cases) {
        Deal deal(c.upCards);
        ScriptedChance chance;
        CardComment printed = deal.comment(chance, 0);
        EXPECT_EQ(printed.comment.voice, LineVoice::Seat) << c.upCards;
        EXPECT_EQ(printed.comment.lineText, c.printed) << c.upCards;
        CardComment spoken = deal.comment(chance, 1);
        EXPECT_EQ(spoken.comment.voice, LineVoice::Dealer) << c.upCards;
        EXPECT_EQ(spoken.comment.lineText, c.spoken) << c.upCards;
        EXPECT_EQ(spoken.comment.waitUnits, 0) << c.upCards;
    }
}

TEST(CommentOnCard, FirstNewPairOfTheHandMayDrawARemark) {
    struct Case {
        const char* upCards;
        std::int16_t pairRemarkDone;
        int draw;
        const char* remark;  // nullptr: none
        LineVoice voice;
        int waitUnits;
        const char* drawn;
    };
    // With the flag at 0 a new pair draws whatever its rank, but the rank decides whether a line
    // follows: on draw 1 jacks get one and tens do not, on draw 2 kings do and queens do not. The
    // last row holds a pair that was there before the new card, so nothing is drawn.
    const Case cases[] = {
        {"Jd Js", 0, 1, "The price of poker just went up", LineVoice::Portrait, 0,
         "reseed random(3) "},
        {"Td Ts", 0, 1, nullptr, {}, 0, "reseed random(3) "},
        {"Kd Ks", 0, 2, "Big pair", LineVoice::Dealer, 18, "reseed random(3) "},
        {"Qd Qs", 0, 2, nullptr, {}, 0, "reseed random(3) "},
        {"Ad As", 0, 0, nullptr, {}, 0, "reseed random(3) "},
        {"Ad As", 1, 1, nullptr, {}, 0, ""},
        {"Kd 4s", 0, 1, nullptr, {}, 0, ""},
        {"Kd Ks 4c", 0, 1, nullptr, {}, 0, ""},
    };
    for (const auto& c : cases) {
        // Unlike the comment itself, the remark must keep its voice and wait whether speech is on
        // or off.
        for (std::int16_t speechOn : {0, 1}) {
            ScriptedChance chance({c.draw});
            CardComment result = Deal(c.upCards).comment(chance, speechOn, c.pairRemarkDone);
            EXPECT_EQ(chance.log, c.drawn) << c.upCards;
            bool drew = !chance.log.empty();
            // The draw sets the flag, not the remark: "Td Ts" yields no line and still ends with
            // 1.
            EXPECT_EQ(result.pairRemarkDone, drew || c.pairRemarkDone ? 1 : 0) << c.upCards;
            // ASSERT leaves the test on a mismatch, so the optional is not dereferenced below when
            // it is empty.
            ASSERT_EQ(result.pairRemark.has_value(), c.remark != nullptr) << c.upCards;
            if (!c.remark) continue;
            EXPECT_EQ(result.pairRemark->lineText, c.remark) << c.upCards;
            EXPECT_EQ(result.pairRemark->voice, c.voice) << c.upCards;
            EXPECT_EQ(result.pairRemark->waitUnits, c.waitUnits) << c.upCards;
        }
    }
}

TEST(CommentOnCard, TheRemarkIsDrawnForOneNewPairOnly) {
    // Two draws are scripted so that a wrong second draw would appear in the log instead of
    // throwing.
    ScriptedChance chance({1, 1});
    CardComment first = Deal("Kd Ks").comment(chance, 0, 0);
    CardComment second = Deal("Qd Qs").comment(chance, 0, first.pairRemarkDone);
    EXPECT_TRUE(first.pairRemark.has_value());
    EXPECT_EQ(second.comment.lineText, " Q and a Pair ");
    EXPECT_FALSE(second.pairRemark.has_value());
    EXPECT_EQ(chance.log, "reseed random(3) ");
}

TEST(CommentOnCard, SameRankAsTheCardBeforeIsCheap) {
    struct Case {
        const char* lastRankDealt;
        const char* upCards;
        const char* dealtRank;
        int cheap;
    };
    // The rank text is two characters wide, " K" or "10", and must match in that form. The
    // comparison is with the last card dealt, not with the seat's own cards: "Qd Td" after " Q" is
    // not cheap.
    const Case cases[] = {
        {"", "Kd", " K", 0},         {" K", "Ks", " K", 1},          {" K", "Qs", " Q", 0},
        {"10", "Td", "10", 1},       {" K", "2c Kh", " K", 1},       {" Q", "Qd Td", "10", 0},
        {" 7", "7d 7c 7h", " 7", 1}, {" A", "2h 9h Kh As", " A", 1},
    };
    for (const auto& c : cases) {
        ScriptedChance chance({0});
        CardComment result = Deal(c.upCards).comment(chance, 0, 1, c.lastRankDealt);
        EXPECT_EQ(result.lastRankDealt, c.dealtRank) << c.upCards;
        EXPECT_EQ(result.cheapFlag, c.cheap) << c.lastRankDealt << " then " << c.upCards;
    }
}

TEST(CheapCardRemark, SpokenWithRankWordsOrPrintedWithAWait) {
    struct Case {
        const char* dealtRank;
        std::int16_t speechOn;
        const char* line;
        int waitUnits;
    };
    // A printed line carries a wait of 18 and a spoken one none. Speech turns the letter into a
    // word, while "10" stays as it is.
    const Case cases[] = {
        {" K", 0, " K's are cheap", 18},
        {" K", 1, " King's are cheap", 0},
        {" A", 1, " Ace's are cheap", 0},
        {"10", 1, "10's are cheap", 0},
    };
    for (const auto& c : cases) {
        DealerLine line = cheapCardRemark(c.dealtRank, c.speechOn);
        EXPECT_EQ(line.voice, LineVoice::Dealer) << c.dealtRank;
        EXPECT_EQ(line.lineText, c.line) << c.dealtRank;
        EXPECT_EQ(line.waitUnits, c.waitUnits) << c.dealtRank;
    }
}

}  // namespace
}  // namespace ega::stud
