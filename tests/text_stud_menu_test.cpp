// The text table's action menu and amount box on their own, with scripted keys and clicks.
#include <functional>

#include "scenario.h"
#include "text/stud/stud.h"
#include "text/stud/test_cards.h"

namespace {

using text::main::TextSharedBlock;

// Runs one widget instead of a hand; Zadi's judgement, when asked, bets 15 or calls.
class WidgetProbe : public text::stud::Stud {
  public:
    // The callback receives the probe itself, so it can set a widget's inputs, start it and copy
    // out the results.
    WidgetProbe(platform::Machine& m, TextSharedBlock& b, std::function<void(WidgetProbe&)> act)
        : Stud(m, b), act_(std::move(act)) {}
    // Runs in place of a hand, with no dealing or betting. It sets the mouse state, the player's
    // two cards and the card round, then hands over to the test. mouseOff at 0 means that the
    // mouse is in use.
    void run() override {
        if (block.mouseOff == 0) mouseActive = 2;
        seatCards[0] = text::stud::test::cards("KS AH");
        cardRound = 1;
        act_(*this);
    }
    using Stud::actionMenu;
    using Stud::adviceKind;
    using Stud::amountBoxKey;
    using Stud::amountMaximum;
    using Stud::betAmount;
    using Stud::lastAmount;
    using Stud::menuAtTurn;
    using Stud::menuChoice;
    using Stud::menuCount;
    using Stud::menuItems;
    using Stud::selectAmountBox;
    using Stud::toCall;

  protected:
    // The 15 lies above this table's limit of 10, so a test that wants it as advice raises the
    // limit first.
    void openingDecision() override { betAmount = 15; }
    void facingBetDecision() override { betAmount = static_cast<float>(toCall); }

  private:
    std::function<void(WidgetProbe&)> act_;
};

// A limit table with an ante of 10 and 50 in the pot; tests set tableLimit to 30000 where they
// need pot limit.
TextSharedBlock table() {
    TextSharedBlock block;
    block.mouseOff = 1;
    block.pace = 3;
    block.menuFg = 3;
    block.menuBg = 1;
    block.ante = 10;
    block.smallBet = 20;
    block.bigBet = 20;
    block.tableLimit = 10;
    block.pot = 50;
    block.humanTopBet = 30000;
    block.seatName[0] = "Zuz";
    block.seatMoney = {245, 245, 245, 245, 245};
    return block;
}

// A click at a text cell, 1-based, in the mouse driver's pixels, a moment after the screen
// before it: a menu clears the presses as it draws.
std::string clickAt(int row, int column) {
    // Cells are 8 pixels each way and pixels count from 0, so row 23, column 3 becomes x 16, y
    // 176.
    return "wait 5\nclick left " + std::to_string((column - 1) * 8) + " " +
           std::to_string((row - 1) * 8) + "\n";
}

class TextStudWidgets : public Scenario {
  protected:
    // Returns how the program ended: "returned" when the widget finished on its own. The probe is
    // not kept, so the callback has to copy its results into the test's variables while it runs.
    std::string run(TextSharedBlock& block, const std::string& script,
                    std::function<void(WidgetProbe&)> act) {
        platform::Trace trace;
        return runProgram(script, false, trace, [&](platform::Machine& machine) {
            machine.setVideoMode(3);
            return std::make_shared<WidgetProbe>(machine, block, act);
        });
    }
    // The items are numbered from 1, and the choice comes back as that number: 1 bets, 2 checks
    // and 3 quits.
    static void openingMenu(WidgetProbe& p) {
        p.menuItems[1] = " Bet... ";
        p.menuItems[2] = " Check  ";
        p.menuItems[3] = " Quit   ";
        p.menuCount = 3;
        p.menuAtTurn = 1;
        p.adviceKind = 1;
        p.actionMenu();
    }
};

TEST_F(TextStudWidgets, TheActionMenuTakesHotLettersEnterAndClicksAndNothingElse) {
    struct Case {
        const char* name;
        std::int16_t mouseOff, practiceMode;
        std::string script;
        std::int16_t choice;
    };
    // The three items stand on rows 22 to 24. A click on row 23 only moves the highlight to item
    // 2, so a second one is needed, while item 1 is highlighted from the start and goes at the
    // first click. A key that is not taken moves the highlight back to item 1, as Down, "x" and
    // Enter show.
    const Case cases[] = {
        {"a hot letter takes its item at once", 1, 0, "key c\n", 2},
        {"a small hot letter too", 1, 0, "key q\n", 3},
        {"another key goes back to item 1", 1, 0, "key Down\nkey x\nkey Enter\n", 1},
        // Their scan codes read "Q" and "K".
        {"PgDn is no Quit", 1, 0, "key PgDn\nkey Enter\n", 1},
        {"Left is no hot letter", 1, 0, "key Down\nkey Left\nkey Enter\n", 1},
        {"Up from the first item wraps", 1, 0, "key Up\nkey Enter\n", 3},
        {"space moves down, + takes", 1, 0, "key Space\nkey +\n", 2},
        {"F2 outside practice mode goes back to item 1", 1, 0, "key Down\nkey F2\nkey Enter\n", 1},
        {"a click highlights, a second takes", 0, 0,
         "expect Quit\n" + clickAt(23, 3) + clickAt(23, 3), 2},
        {"a click on the highlighted item takes it", 0, 0, "expect Quit\n" + clickAt(22, 4), 1},
        {"a click beside the menu does nothing", 0, 0,
         "expect Quit\n" + clickAt(23, 20) + "key Enter\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TextSharedBlock block = table();
        block.mouseOff = c.mouseOff;
        block.practiceMode = c.practiceMode;
        // 0 is no item number, so a menu that left without a choice would show up.
        std::int16_t choice = 0;
        const std::string ended = run(block, c.script, [&](WidgetProbe& p) {
            openingMenu(p);
            choice = p.menuChoice;
        });
        EXPECT_EQ(ended, "returned");
        EXPECT_EQ(choice, c.choice);
    }
}

TEST_F(TextStudWidgets, ZadisAdviceStaysUntilAnItemIsTakenAndInATutorialHandNeedsNoKey) {
    // With nothing in the pot his opening bet is capped to a check.
    TextSharedBlock block = table();
    block.practiceMode = 1;
    block.pot = 0;
    std::int16_t choice = 0;
    run(block, "key F2\nkey Enter\n", [&](WidgetProbe& p) {
        openingMenu(p);
        choice = p.menuChoice;
    });
    EXPECT_EQ(choice, 2) << "Check, as advised";

    SetUp();
    block = table();
    block.practiceMode = 1;
    // At pot limit, with 50 in the pot, the advised 15 can stand.
    block.tableLimit = 30000;
    std::int32_t start = 0;
    // Two Downs put the highlight on Quit, so a choice of 1 shows that the advice moved it back to
    // the bet.
    run(block, "key Down\nkey Down\nkey F2\nexpect Bet $15\nkey Enter\n", [&](WidgetProbe& p) {
        openingMenu(p);
        choice = p.menuChoice;
        start = p.lastAmount;
    });
    EXPECT_EQ(choice, 1) << "Bet..., as advised";
    EXPECT_EQ(start, 15) << "the amount box starts at the advice";

    SetUp();
    block = table();
    block.tutorialMode = 1;
    block.tableLimit = 30000;
    float amount = 0;
    // No key at all: a menu that waited would use the script up.
    const std::string ended = run(block, "", [&](WidgetProbe& p) {
        openingMenu(p);
        choice = p.menuChoice;
        amount = p.betAmount;
    });
    EXPECT_EQ(ended, "returned");
    EXPECT_EQ(choice, 1);
    // In a tutorial hand the decision itself is in betAmount when the menu returns.
    EXPECT_EQ(amount, 15);
}

TEST_F(TextStudWidgets, TheAmountBoxStaysBetweenItsLimits) {
    struct Case {
        const char* name;
        std::int16_t mouseOff;
        float money;
        double maximum;
        std::int32_t lastAmount;
        std::string script;
        float amount;
        std::int16_t key;
    };
    // The arrows and the +10 button move by 10: Up from 10 gives 20. The player's money also
    // bounds the amount, even below the usual minimum, so with 3 dollars the box gives 3. Esc and
    // Cancel leave the amount at 20 and report key 27, so a caller has to look at the key before
    // it uses the amount.
    const Case cases[] = {
        {"Home, then Up, stays at the maximum", 1, 245, 50, 10, "key Home\nkey Up\nkey Enter\n", 50,
         0},
        {"PgUp passes no maximum", 1, 245, 25, 10, "key PgUp\nkey Enter\n", 25, 0},
        {"Down at the minimum stays", 1, 245, 50, 30, "key End\nkey Down\nkey Enter\n", 10, 0},
        {"PgDn from the start", 1, 245, 50, 40, "key PgDn\nkey Enter\n", 20, 0},
        {"$3 at ante 10", 1, 3, 50, 10, "key Up\nkey Enter\n", 3, 0},
        {"a start above the maximum is lowered to it", 1, 245, 10, 40, "key Enter\n", 10, 0},
        {"Esc cancels", 1, 245, 50, 10, "key Up\nkey Esc\n", 20, 27},
        {"Max, then OK, by the mouse", 0, 245, 50, 10, clickAt(21, 18) + clickAt(21, 25), 50, 0},
        {"+10 and Cancel by the mouse", 0, 245, 50, 10, clickAt(21, 5) + clickAt(23, 25), 20, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TextSharedBlock block = table();
        block.mouseOff = c.mouseOff;
        block.seatMoney[0] = c.money;
        // No case expects -1 for the amount or the key, so a box that never reported back fails
        // both checks.
        float amount = -1;
        std::int16_t key = -1;
        // The box empties the keyboard as it opens.
        const std::string ended =
            run(block, "expect Select amount to\n" + c.script, [&](WidgetProbe& p) {
                // The maximum and the starting amount must be set before the box opens; a start of
                // 40 with a maximum of 10 comes down to 10.
                p.amountMaximum = c.maximum;
                p.lastAmount = c.lastAmount;
                p.selectAmountBox();
                amount = p.betAmount;
                key = p.amountBoxKey;
            });
        EXPECT_EQ(ended, "returned");
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(key, c.key);
    }
}

}  // namespace
