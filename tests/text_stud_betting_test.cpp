// The text five-card stud betting round with every computer judgement supplied by the test: the
// checks, bets, raises, calls and folds booked, the caps on what a seat puts in, and the player's
// refusals through the action menu.
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "platform/cp437.h"
#include "platform/number_format.h"
#include "scenario.h"
#include "text/stud/stud.h"
#include "text/stud/test_cards.h"

namespace {

using text::main::TextSharedBlock;

// What a seat wants to put in: facing a bet, toCall is what it owes.
using Judge = std::function<float(int seat, std::int32_t toCall, bool facing)>;

// A real five-card stud hand in which a Judge callback replaces both computer decisions. The
// booking steps still run in the base class; the overrides around them only take samples that the
// tests compare after the run.
class JudgedStud : public text::stud::Stud {
  public:
    JudgedStud(platform::Machine& m, TextSharedBlock& b, Judge judge)
        : Stud(m, b), judge_(std::move(judge)) {}

    // The pot plus all five stacks, sampled at the bookings. Money only moves between them, so
    // each sample must equal the total from before the hand.
    std::vector<double> moneyAtBookings;
    // The value of lastRaiser after each announcement that leaves betAmount at 0. It is read once
    // the base method has run, so it shows what the fold did to it.
    std::vector<std::int16_t> lastRaiserAfterFold;
    // The highest number of raises seen in a round, with the raise being announced counted in.
    int mostRaises = 0;

  protected:
    // The judge's answer is the whole amount the seat puts in, not the raise alone. Facing 5, an
    // answer of 5 is a call, 10 is a raise of 5 and 0 is a fold; with no bet to face, 0 is a
    // check.
    void openingDecision() override { betAmount = judge_(actingSeat, toCall, false); }
    void facingBetDecision() override { betAmount = judge_(actingSeat, toCall, true); }
    void endBettingRound() override {
        // The sample is taken before the base method runs, and only while roundOver is still 0.
        if (roundOver == 0) keepMoney();
        Stud::endBettingRound();
    }
    void announceFoldOrCall() override {
        keepMoney();
        // raiseCount is read before the base method runs, so a raise now being announced adds one:
        // two raises so far and a raiseBy of 5 give 3. A raise turned into a call has no raiseBy
        // and adds nothing.
        mostRaises = std::max<int>(mostRaises, raiseCount + (raiseBy > 0 ? 1 : 0));
        Stud::announceFoldOrCall();
        if (betAmount == 0) lastRaiserAfterFold.push_back(lastRaiser);
    }

  private:
    // The amounts in these tests are whole dollars, which a double adds exactly, so the samples
    // can be compared with plain equality.
    void keepMoney() {
        double sum = block.pot;
        for (float m : block.seatMoney)
            sum += m;
        moneyAtBookings.push_back(sum);
    }
    Judge judge_;
};

// A table just after the antes: five seats have each paid 5 out of 250, which leaves 245 apiece
// and 25 in the pot. Tests change single fields of the returned block before they play it.
TextSharedBlock fiveDollarTable() {
    TextSharedBlock block;
    block.mouseOff = 1;
    block.pace = 3;
    block.tableFg = 2;
    block.menuFg = 3;
    block.menuBg = 1;
    block.statusFg = 11;
    block.ante = 5;
    block.smallBet = 5;
    block.bigBet = 5;
    block.tableLimit = 5;
    // Too high to hold back an opening bet; the case that tests this cap lowers it to 10.
    block.humanTopBet = 30000;
    // With the dealer at seat 0 the cards go round to seats 1, 2, 3, 4 and then 0, the order of
    // each row of the deck below.
    block.dealerSeat = 0;
    block.peekSeat = 1;
    const char* names[] = {"Zuz", "Doda", "Zare", "Mil", "Oreb"};
    for (std::size_t s = 0; s < 5; ++s) {
        block.seatName[s] = names[s];
        block.seatMoney[s] = 245;
    }
    block.pot = 25;
    // Seat 1 shows the best hand on every card and opens every round; no other seat pairs.
    const std::vector<std::string> top = {
        "2C", "3C", "4C", "5C", "6C",  // hole cards, seats 1 2 3 4 0
        "AS", "7H", "9H", "JH", "KH",  // first up cards
        "AH", "2D", "4D", "6D", "8D",  //
        "AD", "8C", "TC", "QC", "9C",  //
        "AC", "3S", "5S", "7S", "TD"};
    // Five seats with five cards each use slots 0 to 24. Seat 1 gets slots 0, 5, 10, 15 and 20,
    // that is 2C, AS, AH, AD and AC, so it also wins a hand in which all stay.
    for (std::size_t i = 0; i < top.size(); ++i)
        block.deck[i] = text::stud::test::deckCard(top[i]);
    return block;
}

class TextStudBetting : public Scenario {
  protected:
    struct Run {
        std::string ended;
        std::vector<std::string> bets;
        std::shared_ptr<JudgedStud> stud;
        double moneyBefore = 0;
    };
    // Plays one hand on the caller's block and changes it in place, so tests read the final money,
    // pot and return code from the block and the bookings from the returned Run.
    Run play(TextSharedBlock& block, Judge judge, const std::string& script = "") {
        Run run;
        // The total has to be taken before the program starts, because the hand moves money within
        // this same block.
        run.moneyBefore = block.pot;
        for (float m : block.seatMoney)
            run.moneyBefore += m;
        platform::Trace trace;
        run.ended = runProgram(script, false, trace, [&](platform::Machine& machine) {
            // The colour text mode the text edition runs in.
            machine.setVideoMode(3);
            // The Run shares ownership of the program, so its samples can still be read after
            // runProgram has returned.
            run.stud = std::make_shared<JudgedStud>(machine, block, judge);
            return run.stud;
        });
        // A booking is traced as "bet", the seat, the amount and the pot after it: "bet 2 5 35" is
        // seat 2 putting in 5 and making the pot 35.
        for (const auto& line : trace.lines())
            if (line.rfind("bet ", 0) == 0) run.bets.push_back(line);
        return run;
    }
    // The pot is the last field, so everything after the last blank is taken.
    static std::string potOf(const std::string& bet) { return bet.substr(bet.rfind(' ') + 1); }
};

// Each case plays a full demonstration hand, in which the judge also decides for seat 0, so no
// keys are needed. The expected figures follow from four betting rounds with five seats.
TEST_F(TextStudBetting, EveryRoundIsBookedAndTheMoneyKept) {
    struct Case {
        const char* name;
        Judge judge;
        // All zeros mean the table's own 245 a seat; only the first entry is looked at to decide
        // that.
        std::array<float, 5> money;
        float tableLimit;
        float pot;
        std::int16_t humanTopBet;
        // Four rounds of five turns make 20. With three raises a round has eight turns: seats 1,
        // 2, 3, 4 and 0, then seats 1, 2 and 3 again to match the raises, which makes 32 bookings.
        // Each seat then pays 20 a round, so the pot grows from 25 by 4 times 100 to 425.
        std::size_t bookings;
        const char* lastPot;
        int mostRaises;
        // The first booking after the opening bet.
        const char* secondBooking;
    };
    const Case cases[] = {
        {"all check",
         [](int, std::int32_t, bool) { return 0.0F; },
         {},
         5,
         25,
         30000,
         20,
         "25",
         0,
         "bet 2 0 25"},
        {"a bet and four calls a round",
         [](int, std::int32_t toCall, bool facing) {
             // Each round adds five times 5, so the pot goes from 25 to 125 in four rounds.
             return facing ? static_cast<float>(toCall) : 5.0F;
         },
         {},
         5,
         25,
         30000,
         20,
         "125",
         0,
         "bet 2 5 35"},
        // Every seat raises by 5; the fourth raise of a round is booked as a call.
        {"three raises, then calls",
         [](int, std::int32_t toCall, bool facing) { return facing ? toCall + 5.0F : 5.0F; },
         {},
         5,
         25,
         30000,
         32,
         "425",
         3,
         "bet 2 10 40"},
        // Seat 3 has 2 left and calls the rest of each 5 on its marker.
        {"a seat short of money",
         [](int, std::int32_t toCall, bool facing) {
             // Seat 3 pays 20 in calls out of 2, so it stands at -18 before the pot is paid. The
             // pot still gets every full 5, and the total holds because the debt counts as
             // negative money.
             return facing ? static_cast<float>(toCall) : 5.0F;
         },
         {245, 245, 245, 2, 245},
         5,
         25,
         30000,
         20,
         "125",
         0,
         "bet 2 5 35"},
        // At the pot-limit table the computer opens with no more than the player's largest bet.
        {"an opening bet capped at the player's top bet",
         [](int, std::int32_t toCall, bool facing) {
             // The wanted 500 is cut to 10, so four rounds of five times 10 take the pot from 1000
             // to 1200.
             return facing ? static_cast<float>(toCall) : 500.0F;
         },
         {2000, 2000, 2000, 2000, 2000},
         30000,
         1000,
         10,
         20,
         "1200",
         0,
         "bet 2 10 1020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextSharedBlock block = fiveDollarTable();
        block.tutorialMode = 1;
        block.seatName[0] = "Zadi";
        if (c.money[0] != 0) block.seatMoney = c.money;
        block.tableLimit = c.tableLimit;
        block.pot = c.pot;
        block.humanTopBet = c.humanTopBet;
        const Run run = play(block, c.judge);
        // A demonstration hand goes back to the class once it is shown twice and paid.
        EXPECT_EQ(run.ended, "chain zadi.ovl");
        EXPECT_EQ(block.pot, 0);
        double after = 0;
        for (float m : block.seatMoney)
            after += m;
        // With the pot empty, the stacks alone must hold what stacks and pot held before, so the
        // pot was paid out once and in full.
        EXPECT_EQ(after, run.moneyBefore);
        // This has to stop the case on a wrong count, since the checks after it read the second
        // and the last booking.
        ASSERT_EQ(run.bets.size(), c.bookings);
        EXPECT_EQ(potOf(run.bets.back()), c.lastPot);
        EXPECT_EQ(run.bets[1], c.secondBooking);
        EXPECT_EQ(run.stud->mostRaises, c.mostRaises);
        for (double m : run.stud->moneyAtBookings)
            EXPECT_EQ(m, run.moneyBefore);
    }
}

TEST_F(TextStudBetting, ASeatFoldingAfterItsRaiseIsNoLongerTheLastRaiser) {
    TextSharedBlock block = fiveDollarTable();
    block.tutorialMode = 1;
    // Seat 2 raises on the first card, then folds to the next bet; the others call.
    int seat2Turns = 0;
    // Seat 2 raises the opening 5 to 10 in the first round and the others call. In the second
    // round it faces seat 1's bet again, and its counter, now 1, makes it fold.
    const Run run = play(block, [&](int seat, std::int32_t toCall, bool facing) {
        if (!facing) return 5.0F;
        if (seat == 2 && seat2Turns++ == 0) return toCall + 5.0F;
        if (seat == 2) return 0.0F;
        return static_cast<float>(toCall);
    });
    ASSERT_FALSE(run.stud->lastRaiserAfterFold.empty());
    // Every turn before seat 2's fold puts money in, so the first entry belongs to that fold; -1
    // means that no seat is the last raiser.
    EXPECT_EQ(run.stud->lastRaiserAfterFold.front(), -1);
}

// In each case the player asks for a raise he may not make, dismisses the message with Enter and
// then calls from the menu that has come back.
TEST_F(TextStudBetting, ThePlayerIsRefusedWhatHeCannotDoAndTheMenuComesBack) {
    struct Case {
        const char* name;
        // The three amounts lie above, at and below what the call needs, and each has its own
        // refusal: 245 runs into the limit on raises, 5 covers the call of 5 and no more, and 3
        // does not even cover the call.
        float money;
        // Raises before the player's turn.
        int raisesFirst;
        const char* script;
        const char* refusal;
        const char* playerBooking;
    };
    const Case cases[] = {
        {"a fourth raise", 245, 3, "expect $20 to you, Zuz.\nkey r\n",
         "Maximum of 3 raises, call or fold!", "bet 0 20"},
        {"a raise with just the call", 5, 0, "expect $5 to you, Zuz.\nkey r\n",
         "You don't have enough money to call and raise too!", "bet 0 5"},
        {"a raise with less than the call", 3, 0, "expect $5 to you, Zuz.\nkey r\n",
         "You are broke and can only call on your marker!", "bet 0 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TextSharedBlock block = fiveDollarTable();
        block.seatMoney[0] = c.money;
        // Seat 1 opens the round with the first up card, the others raise up to raisesFirst.
        int raised = 0;
        const std::string script =
            std::string(c.script) + "expect " + c.refusal + "\nkey Enter\nkey c\n";
        const Run run = play(
            block,
            [&](int, std::int32_t toCall, bool facing) {
                if (!facing) return 5.0F;
                // The counter is shared by all seats. With raisesFirst at 3, seat 1 opens for 5
                // and seats 2, 3 and 4 raise by 5 each, so the player owes 20 and no raise is left
                // for him.
                if (raised < c.raisesFirst) {
                    ++raised;
                    return toCall + 5.0F;
                }
                return static_cast<float>(toCall);
            },
            script);
        bool called = false;
        for (const std::string& bet : run.bets)
            if (bet.rfind(std::string(c.playerBooking) + " ", 0) == 0) called = true;
        EXPECT_TRUE(called) << "the call after the refusal: " << run.ended;
        // The script has keys for one turn only, so the money shows that single call: 245 - 20 =
        // 225, 5 - 5 = 0, and 3 - 5 = -2 on the marker.
        EXPECT_EQ(block.seatMoney[0], c.money - (c.raisesFirst + 1) * 5.0F);
    }
}

TEST_F(TextStudBetting, APlayerWithNoMoneyOrOnTheMarkerMayNotOpenButMayCheck) {
    struct Case {
        float money;
        const char* refusal;
    };
    // Exactly 0 and below 0 are told apart: with nothing left he has no money to bet, while a
    // player already in debt may only call.
    for (Case c : {Case{0, "You don't have any money to bet, Zuz!"},
                   Case{-5, "You may only call on your marker, not bet!"}}) {
        SCOPED_TRACE(c.refusal);
        SetUp();
        TextSharedBlock block = fiveDollarTable();
        block.seatMoney[0] = c.money;
        // Every computer seat checks, so the player's turn opens the round.
        const std::string script = std::string("expect Bets, Zuz\nkey b\nexpect ") + c.refusal +
                                   "\nkey Enter\nexpect Bets, Zuz\nkey c\n";
        const Run run = play(
            block, [](int, std::int32_t, bool) { return 0.0F; }, script);
        // A check is booked too, as amount 0 with the pot still at its 25.
        EXPECT_NE(std::find(run.bets.begin(), run.bets.end(), "bet 0 0 25"), run.bets.end())
            << "the player's check: " << run.ended;
        EXPECT_EQ(block.seatMoney[0], c.money);
    }
}

// In practice mode F2 puts the player's own decision to the judge as seat 0. Enter then takes the
// advised item without a move in the menu.
TEST_F(TextStudBetting, InPracticeF2AdvisesAndEnterTakesTheAdvice) {
    struct Case {
        const char* advice;
        // With 5 to call, 0 gives advice to call and a booking of 5. An extra 5 gives advice to
        // raise and a booking of 10, after a second Enter that accepts the amount box as it opens.
        std::int32_t extra;  // what seat 0's judgement adds to the call
        const char* keys;
        const char* booking;
    };
    for (Case c :
         {Case{"Call the $5", 0, "key Enter\n", "bet 0 5 "},
          Case{"Raise $5", 5, "key Enter\nexpect Select amount to\nkey Enter\n", "bet 0 10 "}}) {
        SCOPED_TRACE(c.advice);
        SetUp();
        TextSharedBlock block = fiveDollarTable();
        block.practiceMode = 1;
        const std::string script =
            std::string("expect $5 to you, Zuz.\nkey F2\nexpect ") + c.advice + "\n" + c.keys;
        const Run run = play(
            block,
            [&](int seat, std::int32_t toCall, bool facing) {
                if (!facing) return 5.0F;
                return static_cast<float>(toCall + (seat == 0 ? c.extra : 0));
            },
            script);
        bool booked = false;
        for (const std::string& bet : run.bets)
            if (bet.rfind(c.booking, 0) == 0) booked = true;
        EXPECT_TRUE(booked) << run.ended;
    }
}

TEST_F(TextStudBetting, TheHandEndsWhereTheTableAndTheDemonstrationSay) {
    // The player out of the game: the demonstration still shows the hands twice, then goes back
    // to the main program.
    TextSharedBlock block = fiveDollarTable();
    block.tutorialMode = 1;
    // A seat out of the game is marked as folded too, in both fields.
    block.seatOut[0] = block.seatFolded[0] = 1;
    Run run = play(block, [](int, std::int32_t toCall, bool facing) {
        return facing ? static_cast<float>(toCall) : 5.0F;
    });
    // With the player out, the demonstration goes back to the main program, not to zadi.ovl as it
    // does when his seat is in play.
    EXPECT_EQ(run.ended, "chain QUIL");
    EXPECT_EQ(block.returnCode, static_cast<std::int16_t>(text::main::TextReturnCode::NextHand));

    // Won by folds on the second card, then every hand shown, and nothing paid twice.
    SetUp();
    block = fiveDollarTable();
    block.practiceMode = 1;
    block.seatOut[0] = block.seatFolded[0] = 1;
    // Seat 0 is out and its 245 stay aside, so the four others and the pot hold 25 + 980 = 1005.
    const double before = block.pot + 4 * 245.0;
    int calls = 0;
    run = play(
        block,
        [&](int, std::int32_t toCall, bool facing) {
            if (!facing) return 5.0F;
            // The first three calls are those of seats 2, 3 and 4 in the first round. In the
            // second round seat 1 bets and every answer is 0, so the others fold and seat 1 wins.
            return calls++ < 3 ? static_cast<float>(toCall) : 0.0F;
        },
        "expect Show all hands\nkey s\nexpect Too good!\nexpect Folded\nwait 30\nkey n\n");
    EXPECT_EQ(run.ended, "chain QUIL");
    EXPECT_EQ(block.returnCode, static_cast<std::int16_t>(text::main::TextReturnCode::NextHand));
    EXPECT_EQ(block.pot, 0);
    int live = 0;
    for (std::int16_t folded : block.seatFolded)
        live += folded == 0;
    // Showing all hands must not bring folded seats back: one seat is still in, and it has to be
    // the winner.
    EXPECT_EQ(live, 1);
    EXPECT_EQ(block.seatFolded[static_cast<std::size_t>(block.winnerSeat)], 0);
    double after = 0;
    for (std::size_t s = 1; s < 5; ++s)
        after += block.seatMoney[s];
    // A pot paid again after the hands are shown would lift this sum above 1005.
    EXPECT_EQ(after, before);
}

TEST_F(TextStudBetting, TheEndOfHandMenuOffersWhatTheDisplayAndTheModeAllow) {
    // Each item is padded to the 16 columns it fills on the screen, so it can be compared with the
    // cells as they stand.
    const std::string next = " Next hand      ", showAll = " Show all hands ",
                      decks = " Change decks   ", quit = " Quit           ";
    struct Menu {
        std::vector<std::string> items;
        char key;
    };
    struct Case {
        const char* name;
        std::int16_t practiceMode, colourDisplay, tutorialMode;
        // The menus in the order they appear, each with the key that leaves it. After "s" the menu
        // returns without "Show all hands", so a case can list two.
        std::vector<Menu> menus;
        const char* ended;
        std::int16_t changeDecks;
    };
    const Case cases[] = {
        {"colour", 0, 1, 0, {{{next, decks, quit}, 'n'}}, "chain QUIL", 0},
        {"monochrome", 0, 0, 0, {{{next, quit}, 'n'}}, "chain QUIL", 0},
        {"practice in colour: all hands once, then new decks",
         1,
         1,
         0,
         {{{next, showAll, decks, quit}, 's'}, {{next, decks, quit}, 'c'}},
         "chain QUIL",
         1},
        {"practice in monochrome",
         1,
         0,
         0,
         {{{next, showAll, quit}, 's'}, {{next, quit}, 'n'}},
         "chain QUIL",
         0},
        // A menu would wait for a key the script never gives.
        {"a demonstration hand in practice mode", 1, 1, 1, {}, "chain zadi.ovl", 0},
    };
    const std::set<std::string> known = {next, showAll, decks, quit};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TextSharedBlock block = fiveDollarTable();
        block.practiceMode = c.practiceMode;
        block.colourDisplay = c.colourDisplay;
        block.tutorialMode = c.tutorialMode;
        // The player sits out, so that only the menu at the end asks for keys; in a
        // demonstration Zadi plays his seat.
        if (c.tutorialMode == 0) block.seatOut[0] = block.seatFolded[0] = 1;
        std::string script;
        for (std::size_t i = 0; i < c.menus.size(); ++i) {
            script += "expect Next hand\nsnap " + (dir / ("menu" + std::to_string(i))).string() +
                      "\nkey " + c.menus[i].key + "\n";
            // Waiting for the display of all hands ties the next snapshot to the menu that follows
            // it, not to the one just left.
            if (c.menus[i].key == 's') script += "expect Cards arranged left to right as dealt\n";
        }
        const Run run = play(
            block, [](int, std::int32_t, bool) { return 0.0F; }, script);
        EXPECT_EQ(run.ended, c.ended);
        for (std::size_t i = 0; i < c.menus.size(); ++i) {
            // The menu's items from the top of its box down to row 24, at column 2.
            std::vector<std::string> items;
            std::stringstream dump(file("menu" + std::to_string(i)));
            int row = 0;
            for (std::string line; std::getline(dump, line) && ++row <= 24;) {
                // The dump drops a row's trailing blanks.
                std::string cells = platform::utf8ToCp437(line);
                // Without the padding, substr would throw on an empty row, and a last item cut
                // short would not match its padded text.
                cells.resize(80, ' ');
                // Only the lower rows are searched and only known items collected, so box lines
                // and table text drop out while the order from top to bottom is kept.
                if (row >= 20 && known.count(cells.substr(1, 16)))
                    items.push_back(cells.substr(1, 16));
            }
            EXPECT_EQ(items, c.menus[i].items) << "menu " << i << "\n"
                                               << file("menu" + std::to_string(i));
        }
        EXPECT_EQ(block.pot, 0);
        // Set only by the "c" of the practice case in colour; leaving with "n" must keep it at 0.
        EXPECT_EQ(block.changeDecks, c.changeDecks);
        if (c.tutorialMode == 0) {
            EXPECT_EQ(block.returnCode,
                      static_cast<std::int16_t>(text::main::TextReturnCode::NextHand));
        }
    }
}

}  // namespace
