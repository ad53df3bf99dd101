// Plays many whole hands headless, in virtual time, with seat 0 played by the computer's own
// judgement as in the tutorial's demonstration hands, and checks every hand as it ends.
//
//   quil-soak --edition ega --game stud|draw|seven|holdem --hands N --seed S [--table 0|1|2] [--dir
//   DIR]
//             [--trace FILE]   (the run's trace, and the last screen as FILE.screen)
//   quil-soak --edition text --game stud|draw|seven|holdem --hands N --seed S [--table 0|1|2]
//             [--trace FILE]
//
// The tutorial is a stand-in that lives only here: it refills the seats as the real one does,
// checks the hand the module has just played, and asks the main program for the next one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "ega/draw/peldega.h"
#include "ega/holdem/braxega.h"
#include "ega/main/quilega.h"
#include "ega/seven/marloega.h"
#include "ega/stud/voskega.h"
#include "platform/clock.h"
#include "platform/program.h"
#include "platform/program_flow.h"
#include "text/draw/draw.h"
#include "text/holdem/braxen.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"
#include "text/seven/evaluation.h"
#include "text/seven/marlo.h"
#include "text/stud/first_bettor.h"
#include "text/stud/stud.h"

namespace {

using ega::main::EgaReturnCode;
using ega::main::EgaSharedBlock;

// Declared ahead because Settings holds a pointer to it, while Game's own function pointers take
// the HandRecord defined further down.
struct Game;

struct Settings {
    // Stays null when the name given matches no entry of games. The text edition looks its game up
    // in textGames instead and never reads this.
    const Game* game = nullptr;
    long hands = 1000;
    std::uint64_t seed = 1;
    // An index into the editions' tableStakes. It is used there without a further check, so main
    // refuses anything outside 0 to 2 first.
    int table = 0;
    // Read by the EGA edition alone, which copies its .IMG files from here.
    std::filesystem::path dir = QUIL_EGA_DIST;
    // Empty means no trace and no screen dump.
    std::string trace;
};

// What a hand is checked against: the table as the module found it, and as it left it.
struct HandRecord {
    bool started = false;
    // Set only when the module leaves by chaining to another program. It stays false if the module
    // leaves any other way.
    bool ended = false;
    // The pot and all five stakes together, to be compared with the same sum after the hand.
    double moneyBefore = 0;
    // Copied before the module plays, so the card checks follow the order the hand was dealt from
    // even if the block's deck changes later.
    std::array<std::string, 53> deck{};
    // A value of 1 marks a seat that was out before the deal and so must end without cards. A seat
    // that folds during the hand is not marked here.
    std::array<std::int16_t, 5> foldedBefore{};
    // Kept, like potBefore, only to spell out the figures when the money does not add up.
    std::array<float, 5> moneyBefore5{};
    float potBefore = 0;
    // In BIOS ticks, which start again at midnight, so the end may be a smaller number than the
    // start.
    std::uint32_t startTick = 0;
    // Each seat's cards in the order dealt, room for the seven of seven-card stud.
    std::array<std::array<ega::stud::Card, 8>, 6> seatCards{};
    // The next deck slot once the hand was over.
    int cardsDealt = 0;
    std::string chainedTo;
    // The first booking short of what the seat owed.
    std::string shortBooking;
};

// What differs between the games: how the main program is asked for one, what its module
// chains back with, how a seat's cards score at the showdown and how they came from the deck.
struct Game {
    // Matched exactly against the --game option.
    std::string_view name;
    std::int16_t selection;
    EgaReturnCode observed;
    // The name the program factory is asked for when the main program chains to this game.
    std::string_view stem;
    // Created as an empty file in the work directory. The program itself comes from the factory.
    const char* file;
    // A seat's value and its five cards as they play, arranged.
    std::pair<std::int16_t, ega::stud::SeatCards> (*score)(
        const std::array<ega::stud::Card, 8>& cards);
    // The rule the hands' cards broke, or nothing.
    std::optional<std::string> (*cardsBroken)(const HandRecord& r);
    // Builds the game's module wrapped in SoakModule, so that it writes what it dealt into the
    // record.
    std::unique_ptr<platform::Program> (*module)(platform::Machine& m, EgaSharedBlock& b,
                                                 HandRecord& record);
};

// Who should have won, worked out again from the cards: the seats that share the pot (one
// seat when nobody ties, none when the hand was won by folding).
std::vector<int> rightfulWinners(const Game& game, const EgaSharedBlock& b, const HandRecord& r) {
    // Counts the seats still in. With a single one left the cards decide nothing, and the empty
    // list tells the caller to skip the best-hand check.
    int live = 0;
    for (auto f : b.seatFolded)
        live += f == 0;
    std::vector<int> winners;
    if (live == 1) return winners;
    std::array<std::int16_t, 5> values{};
    std::array<ega::stud::SeatCards, 6> arranged{};
    for (std::size_t s = 0; s < 5; ++s) {
        // A folded seat keeps value 0 and no cards, and its real hand is not scored.
        if (b.seatFolded[s] == 1) continue;
        auto [value, five] = game.score(r.seatCards[s]);
        values[s] = value;
        arranged[s] = five;
    }
    // Uses the stud module's own search over seats 0 to 4, for every game, so ties are broken by
    // one rule.
    auto t = ega::stud::searchHighest(values, arranged, 0, 4);
    if (t.tieOpen == 0) return {t.best};
    // Walks the seats upwards, so the front of the list is the lowest tied seat. brokenInvariant
    // relies on that when it compares the front with winnerSeat.
    for (int s = 0; s < 5; ++s)
        if (t.tieFlag[static_cast<std::size_t>(s)] == 1) winners.push_back(s);
    return winners;
}

// Bets and payouts only move money between the seats and the pot, so this sum must not change over
// a hand. Four seats with 95, one with 100 and a pot of 20 give 500, as do five seats with 100 and
// an empty pot. It adds in double to keep the floats' rounding small.
double tableMoney(const EgaSharedBlock& b) {
    double sum = b.pot;
    for (float m : b.seatMoney)
        sum += m;
    return sum;
}

// Outside the module template: GCC 12 fails on resetting the record inside it.
HandRecord handStart(const EgaSharedBlock& b, std::uint32_t tick) {
    // Starting from a fresh record also drops the cards and the short booking of the hand before.
    HandRecord r;
    r.started = true;
    r.moneyBefore = tableMoney(b);
    r.deck = b.deck;
    r.foldedBefore = b.seatFolded;
    r.moneyBefore5 = b.seatMoney;
    r.potBefore = b.pot;
    r.startTick = tick;
    return r;
}

// Wraps a game module without changing its play: it notes the table before the hand, any short
// booking during it and the cards after it.
template <class Module>
class SoakModule : public Module {
  public:
    SoakModule(platform::Machine& m, EgaSharedBlock& b, HandRecord& record)
        : Module(m, b), record_(record) {}

    // A module ends by throwing ProgramChain, so the end of the hand is caught here. The cards are
    // members of the module and must be copied out before the exception travels on.
    void run() override {
        record_ = handStart(this->block, this->machine.biosTicks());
        try {
            Module::run();
        } catch (const platform::ProgramChain& chain) {
            record_.ended = true;
            record_.chainedTo = chain.fileName;
            // The record's rows have eight places, so a module with shorter rows leaves the rest
            // empty, as handStart made them.
            for (std::size_t s = 0; s < 6; ++s)
                std::copy(this->seatCards[s].begin(), this->seatCards[s].end(),
                          record_.seatCards[s].begin());
            record_.cardsDealt = this->nextCard;
            // The program runner needs the same exception to start the next program. Without the
            // rethrow the run would not reach the tutorial that checks the hand.
            throw;
        }
    }

  protected:
    // Uses the module's trace hook to look at each booking as it is made. The base version runs
    // first, so a trace file comes out as it would without the check.
    void traceBooking() override {
        Module::traceBooking();
        // Only the first short booking is kept. An amount of zero or less is not a payment and is
        // passed over, as is one that covers the whole call.
        if (!record_.shortBooking.empty() || this->betAmount <= 0 ||
            this->betAmount >= static_cast<float>(this->toCall))
            return;
        // For example, betAmount 5 with toCall 10 at seat 2 gives "seat 2 put in 5 of the 10 it
        // owed".
        char text[80];
        std::snprintf(text, sizeof text, "seat %d put in %g of the %d it owed", this->actingSeat,
                      static_cast<double>(this->betAmount), static_cast<int>(this->toCall));
        record_.shortBooking = text;
    }

  private:
    // Belongs to main. The module is built anew for each hand and the tutorial reads the record
    // after it, so the record cannot live in the module.
    HandRecord& record_;
};

// Gives every module type the same plain function signature, so that its address fits in the games
// table.
template <class Module>
std::unique_ptr<platform::Program> soakModule(platform::Machine& m, EgaSharedBlock& b,
                                              HandRecord& record) {
    return std::make_unique<SoakModule<Module>>(m, b, record);
}

using Row = std::array<ega::stud::Card, 8>;
using Played = std::pair<std::int16_t, ega::stud::SeatCards>;

// The evaluators take a SeatCards rather than the record's row of eight, so the first six places
// are copied and the last two dropped.
ega::stud::SeatCards firstSix(const Row& row) {
    ega::stud::SeatCards five{};
    std::copy(row.begin(), row.begin() + 6, five.begin());
    return five;
}

// Builds a new HandState for each call, so the score depends on the cards alone and not on
// anything the module left behind. Only cardRound is set, to 4.
Played studScore(const Row& cards) {
    ega::stud::HandState state;
    state.cardRound = 4;
    auto s = ega::stud::evaluateHand(firstSix(cards), state);
    return {s.seatValue, s.arrangedCards};
}

Played drawScore(const Row& cards) {
    auto s = ega::draw::evaluateHand(firstSix(cards), true);
    return {s.seatValue, s.arrangedCards};
}

// Serves hold 'em as well as seven-card stud: a hold 'em seat has its two hole cards in rows 0-1
// and the board in rows 2-6, which also makes seven cards. The chosen cards come back at the front
// of a row, and firstSix cuts it to the shape the tie search needs.
Played sevenScore(const Row& cards) {
    auto s = ega::seven::bestFiveOfSeven(cards);
    return {s.seatValue, firstSix(s.arrangedCards)};
}

// The stud games deal from the top of the deck and take nothing back: the hands hold exactly
// the cards dealt.
std::optional<std::string> studCardsBroken(const HandRecord& r) {
    // Holds the text of each card seen so far over all the seats, so a repeat is found within a
    // hand or between two hands.
    std::set<std::string> dealt;
    int count = 0;
    for (std::size_t s = 0; s < 5; ++s) {
        // Looks through all eight places instead of stopping at the first empty one, so a card
        // after a gap is counted too.
        for (std::size_t c = 0; c < r.seatCards[s].size(); ++c) {
            const auto& card = r.seatCards[s][c];
            if (card.empty()) continue;
            ++count;
            if (!dealt.insert(card.text()).second) return "a card was dealt twice";
        }
        // Cards are stored from place 0, so looking at the first place is enough for a seat that
        // sat out.
        if (r.foldedBefore[s] == 1 && !r.seatCards[s][0].empty())
            return "a seat out of the hand was dealt cards";
    }
    // Must come before the loop below. Five seats of eight places give a count of at most 40, so
    // once cardsDealt equals it the index stays inside the deck's 53 entries.
    if (count != r.cardsDealt) return "the cards in the hands are not the cards dealt";
    // The hands hold as many distinct cards as were dealt, and here each dealt slot must be found
    // among them. With 25 cards dealt, slots 0 to 24 must all turn up, which leaves no room for a
    // card from deeper in the deck.
    for (int i = 0; i < r.cardsDealt; ++i)
        if (!dealt.count(r.deck[static_cast<std::size_t>(i)]))
            return "a card came from outside the top of the deck";
    return std::nullopt;
}

// The draw's discards leave the hands, so the hands hold some of the slots taken, not all.
std::optional<std::string> drawCardsBroken(const HandRecord& r) {
    // Has to come first, because the next line makes an iterator from cardsDealt, and one beyond
    // the deck would be undefined.
    if (r.cardsDealt < 0 || r.cardsDealt > static_cast<int>(r.deck.size()))
        return "the deal went past the deck";
    // Every slot used, including those whose cards were thrown away later. The check is therefore
    // that held cards lie within this set, not that the two are equal.
    std::set<std::string> taken(r.deck.begin(), r.deck.begin() + r.cardsDealt);
    std::set<std::string> held;
    for (std::size_t s = 0; s < 5; ++s) {
        int count = 0;
        for (std::size_t c = 0; c < 5; ++c) {
            const auto& card = r.seatCards[s][c];
            if (card.empty()) continue;
            ++count;
            if (!taken.count(card.text())) return "a card came from outside the deck slots taken";
            if (!held.insert(card.text()).second) return "a card is in two hands";
        }
        if (r.foldedBefore[s] == 1 && count != 0) return "a seat out of the hand holds cards";
        // Each discard is replaced, so a seat that was dealt in ends with five cards, even if it
        // folded during the hand.
        if (r.foldedBefore[s] != 1 && count != 5)
            return "seat " + std::to_string(s) + " ended the hand with " + std::to_string(count) +
                   " cards";
    }
    return std::nullopt;
}

// Hold 'em deals two passes of hole cards, then burns one card before each of the flop, the turn
// and the river; every seat still in holds the board in rows 2-6.
std::optional<std::string> holdemCardsBroken(const HandRecord& r) {
    // Counts the seats dealt in, not those left at the end, since a seat that folds later has
    // already taken its two hole cards.
    int seated = 0;
    for (std::size_t s = 0; s < 5; ++s)
        seated += r.foldedBefore[s] == 0;
    const int holes = 2 * seated;
    // The four points where the deal may stop: after the hole cards, the flop (one burned, three
    // shown), the turn and the river (one burned, one shown each). With five seats holes is 10, so
    // cardsDealt must be 10, 14, 16 or 18.
    const std::set<int> dealtTo = {holes, holes + 4, holes + 6, holes + 8};
    if (!dealtTo.count(r.cardsDealt))
        return "the deal stopped at deck slot " + std::to_string(r.cardsDealt);
    // Only the set of hole slots is compared, so this check does not say which seat should have
    // had which of them.
    std::set<std::string> holeCards(r.deck.begin(), r.deck.begin() + holes);
    // The deck slots of board rows 2-6, and of the cards burned before them.
    const int boardSlots[5] = {holes + 1, holes + 2, holes + 3, holes + 5, holes + 7};
    // Takes hole cards only. The board cards are held by several seats at once and would look like
    // repeats.
    std::set<std::string> held;
    for (std::size_t s = 0; s < 5; ++s) {
        const auto& cards = r.seatCards[s];
        if (r.foldedBefore[s] == 1) {
            if (std::any_of(cards.begin(), cards.end(), [](const auto& c) { return !c.empty(); }))
                return "a seat out of the hand was dealt cards";
            continue;
        }
        for (std::size_t row = 0; row < 2; ++row) {
            if (!holeCards.count(cards[row].text())) return "a hole card came from elsewhere";
            if (!held.insert(cards[row].text()).second) return "a hole card was dealt twice";
        }
        // Empty rows are passed over, because a seat may fold or the hand may end before the whole
        // board is out.
        for (std::size_t row = 2; row < 7; ++row) {
            if (cards[row].empty()) continue;
            int slot = boardSlots[row - 2];
            // The card must match its slot, and the slot must have been reached. With five seats
            // row 5, the turn, is slot 15, so a card there after only 14 were dealt is refused
            // whatever it is.
            if (slot >= r.cardsDealt || cards[row].text() != r.deck[static_cast<std::size_t>(slot)])
                return "seat " + std::to_string(s) + " holds a board card not dealt to the board";
        }
    }
    return std::nullopt;
}

// One row a game, and the rest of the EGA run reads the differences from here. Seven-card stud
// shares the stud card check, and hold 'em shares the scoring of seven cards.
constexpr Game games[] = {
    {"stud", 1, EgaReturnCode::StudObserved, "VOSKEGA", "voskega.ovl", studScore, studCardsBroken,
     soakModule<ega::stud::Voskega>},
    {"draw", 2, EgaReturnCode::DrawObserved, "PELDEGA", "peldega.ovl", drawScore, drawCardsBroken,
     soakModule<ega::draw::Peldega>},
    {"seven", 3, EgaReturnCode::SevenStudObserved, "MARLOEGA", "marloega.ovl", sevenScore,
     studCardsBroken, soakModule<ega::seven::Marloega>},
    {"holdem", 4, EgaReturnCode::TexasObserved, "BRAXEGA", "braxega.ovl", sevenScore,
     holdemCardsBroken, soakModule<ega::holdem::Braxega>},
};

// The pointer leads into the constant table, so it stays valid for the whole run. An unknown name
// gives null, which main answers with the usage text.
const Game* gameNamed(std::string_view name) {
    for (const Game& game : games)
        if (game.name == name) return &game;
    return nullptr;
}

// The first broken rule of the hand just played, or nothing.
std::optional<std::string> brokenInvariant(const Game& game, const EgaSharedBlock& b,
                                           const HandRecord& r, std::uint32_t endTick) {
    // Without both marks the cards and the chain target in the record mean nothing, so this comes
    // before the checks that read them.
    if (!r.started || !r.ended) return "the hand never started or never chained back";
    if (b.returnCode != static_cast<std::int16_t>(game.observed))
        return "the module chained back with return code " + std::to_string(b.returnCode);
    if (r.chainedTo != "jovaega.ovl") return "the module chained to " + r.chainedTo;
    if (!r.shortBooking.empty()) return r.shortBooking;
    std::vector<int> winners = rightfulWinners(game, b, r);
    // When a pot is shared, winnerSeat must be the lowest of the tied seats, the front of the
    // list. After a win by folds the list is empty, and only the later tests of winnerSeat apply.
    if (!winners.empty() && b.winnerSeat != winners.front())
        return "seat " + std::to_string(b.winnerSeat) + " was paid, but seat " +
               std::to_string(winners.front()) + " had the best hand";
    // Zero for a single winner, which makes the allowance below zero as well.
    int sharing = winners.size() > 1 ? static_cast<int>(winners.size()) : 0;
    // Positive when money has left the table. If three seats share 101 in whole dollars, each gets
    // 33 and 2 are left over, the most allowed for three. The margin of 0.001 takes up float
    // rounding.
    double lost = r.moneyBefore - tableMoney(b);
    // Only the odd dollars of a split pot may leave the table, fewer than the sharing seats.
    if (lost < -0.001 || lost > std::max(0, sharing - 1) + 0.001) {
        // Lists each seat as before->after in whole dollars, to show which stake moved wrongly.
        std::string seats;
        for (std::size_t s = 0; s < 5; ++s)
            seats += " " + std::to_string(static_cast<int>(r.moneyBefore5[s])) + "->" +
                     std::to_string(static_cast<int>(b.seatMoney[s]));
        // The sign is turned round for the message: a gain of 5 reads as 5 appeared, a loss of 5
        // as -5.
        return "money not conserved: " + std::to_string(-lost) + " appeared (pot " +
               std::to_string(static_cast<int>(r.potBefore)) + ", seats" + seats + ")";
    }
    // The sum above includes the pot, so money left lying in it passes as conserved. Only this
    // test notices that nobody was paid.
    if (b.pot != 0) return "the pot was not paid out";
    if (auto broken = game.cardsBroken(r)) return broken;
    // Must come before the next line, which uses winnerSeat as an index.
    if (b.winnerSeat < 0 || b.winnerSeat > 4) return "no winner";
    if (b.seatFolded[static_cast<std::size_t>(b.winnerSeat)] == 1)
        return "the pot went to a seat that had folded";
    // A hand of waits and chips takes minutes, never an hour.
    // The tick count starts again at midnight.
    std::uint32_t ticks = endTick >= r.startTick ? endTick - r.startTick
                                                 : endTick + platform::TicksPerDay - r.startTick;
    // 30 minutes of 60 seconds at 18 ticks make 32400 ticks. The BIOS clock runs at about 18.2 a
    // second, so the limit falls just short of the half hour.
    if (ticks > 30u * 60u * 18u) return "the hand took more than half an hour";
    return std::nullopt;
}

// Runs before the first hand and again after each one, as the program every module chains back to.
// The factory builds a new object each time, so all that must last from hand to hand is held by
// reference.
class StandInTutorial : public platform::Program {
  public:
    StandInTutorial(platform::Machine& m, EgaSharedBlock& b, const Settings& settings,
                    HandRecord& record, long& played, std::optional<std::string>& failure)
        : machine_(m),
          block_(b),
          settings_(settings),
          record_(record),
          played_(played),
          failure_(failure) {}

    // On the first entry it lays the table; on later ones it judges the hand just played. Both
    // ways then prepare the next hand and chain to the main program, unless the run is over.
    void run() override {
        // Both parts are needed: after the first hand played_ is still 0, and only the started
        // mark shows that there is a hand to check.
        if (played_ == 0 && !record_.started) {
            newTable();
        } else {
            // The result goes straight into the caller's variable, so it is still there for report
            // after the exception below ends the run.
            failure_ = brokenInvariant(*settings_.game, block_, record_, machine_.biosTicks());
            if (failure_) throw platform::ProgramEnd{};
            // A hand is counted only once it has passed. With --hands 3 the run ends on the visit
            // after the third good hand, and a hand that fails leaves played_ one short of its own
            // number.
            if (++played_ >= settings_.hands) throw platform::ProgramEnd{};
        }
        // Cleared only after the check has read it, so the last hand's marks and cards cannot pass
        // for the next one's.
        record_ = HandRecord{};
        block_.practiceMode = 1;
        block_.tutorialMode = 1;
        // Every seat starts each hand with the full stake, so no seat runs out of money however
        // long the run is. newTable must have set startingStake before this.
        block_.seatMoney.fill(block_.startingStake);
        block_.seatName[0] = "Zadi";
        // Together with the return code this tells the main program which game to deal next.
        block_.gameSelection = settings_.game->selection;
        block_.returnCode = static_cast<std::int16_t>(EgaReturnCode::GameMenu);
        throw platform::ProgramChain{"quilega"};
    }

  private:
    // Called once a run. What it sets and run does not set again carries over from hand to hand as
    // the programs leave it.
    void newTable() {
        const auto& t = ega::main::tableStakes[static_cast<std::size_t>(settings_.table)];
        block_.ante = t.ante;
        block_.smallBet = t.smallBet;
        block_.bigBet = t.bigBet;
        block_.tableLimit = t.tableLimit;
        block_.startingStake = t.startingStake;
        block_.maxBet = t.tableLimit;
        block_.savedName = "Soak";
        block_.dealerName = "Dadud Vovo";
        block_.seatName = {"Zadi", "Dorad", "Doda", "Zare", "Raro"};
        block_.seatStyle = {0, 0, 1, 2, 1};
        block_.humanTopBet = 5000;
        // Outside 0 to 4, so a first hand that never names a winner is caught by the check on
        // winnerSeat.
        block_.winnerSeat = -1;
        block_.pace = 3;
        block_.soundOff = 1;
    }

    platform::Machine& machine_;
    EgaSharedBlock& block_;
    const Settings& settings_;
    HandRecord& record_;
    // Counts in main's variable, because this object is gone before the next hand is checked.
    long& played_;
    std::optional<std::string>& failure_;
};

// --- the text edition ---

using text::main::TextReturnCode;
using text::main::TextSharedBlock;

// The text edition's counterpart of HandRecord, with its own card type. It adds the board and the
// dealer's seat for hold 'em, and the number of replaced cards for the draw.
struct TextHandRecord {
    bool started = false;
    bool ended = false;
    double moneyBefore = 0;
    std::array<std::string, 53> deck{};
    std::array<std::int16_t, 5> foldedBefore{};
    std::uint32_t startTick = 0;
    // Seven rows a seat, as many as the game deals.
    std::array<std::array<text::stud::TextCard, 7>, 5> seatCards{};
    // The board of hold 'em, in the order dealt.
    std::array<text::stud::TextCard, 6> board{};
    // Taken at the start of the hand, because hold 'em's order of dealing is worked out from it
    // afterwards.
    std::int16_t dealerSeat = 0;
    int cardsDealt = 0;
    // Cards thrown away at the draw, each replaced by one more from the deck.
    int cardsReplaced = 0;
    std::string chainedTo;
};

// The same sum as for the EGA block, as an overload for the text edition's block.
double tableMoney(const TextSharedBlock& b) {
    double sum = b.pot;
    for (float m : b.seatMoney)
        sum += m;
    return sum;
}

// Overwrites the record in place, so the module and the tutorial that share it by reference both
// see the new hand, with no cards left from the old one.
void startRecord(TextHandRecord& record, const TextSharedBlock& b, std::uint32_t tick) {
    record = TextHandRecord{};
    record.started = true;
    record.moneyBefore = tableMoney(b);
    record.deck = b.deck;
    record.foldedBefore = b.seatFolded;
    record.dealerSeat = b.dealerSeat;
    record.startTick = tick;
}

// A text game module that notes the hand it plays.
template <class Module>
class TextSoakModule : public Module {
  public:
    TextSoakModule(platform::Machine& m, TextSharedBlock& b, TextHandRecord& record)
        : Module(m, b), record_(record) {}

    // As in SoakModule, the hand's end arrives as a ProgramChain exception. It is noted here,
    // while the module's members still exist, and then passed on.
    void run() override {
        startRecord(record_, this->block, this->machine.biosTicks());
        try {
            Module::run();
        } catch (const platform::ProgramChain& chain) {
            record_.ended = true;
            record_.chainedTo = chain.fileName;
            // The games' rows differ in length, so the shorter of the two sizes is copied. Places
            // beyond it stay empty from startRecord.
            for (std::size_t s = 0; s < 5; ++s)
                std::copy_n(this->seatCards[s].begin(),
                            std::min(this->seatCards[s].size(), record_.seatCards[s].size()),
                            record_.seatCards[s].begin());
            // Settled at compile time, because the other modules need have no boardCards member
            // and an ordinary if would not compile for them.
            if constexpr (std::is_same_v<Module, text::holdem::Braxen>)
                record_.board = this->boardCards;
            record_.cardsDealt = this->nextCardIndex;
            record_.cardsReplaced = cardsReplaced();
            throw;
        }
    }

    // Adds up the seats' draws, with a negative count taken as none: counts of 2, -1, 3, 0 and 0
    // give 5. For the games other than the draw it is 0, so ownCardsBroken can use it for them
    // all.
    int cardsReplaced() const {
        int replaced = 0;
        if constexpr (std::is_same_v<Module, text::draw::Draw>) {
            for (std::int16_t count : this->drawCount)
                replaced += std::max<int>(count, 0);
        }
        return replaced;
    }

  private:
    TextHandRecord& record_;
};

// Plays the part Game plays for the EGA edition, except that score works out all five seats in one
// call.
struct TextGame {
    std::string_view name;
    const char* stem;
    const char* file;
    std::int16_t selection;
    TextReturnCode observed;
    std::unique_ptr<platform::Program> (*module)(platform::Machine&, TextSharedBlock&,
                                                 TextHandRecord&);
    // Every seat's value and tie-break keys, worked out again from its last cards.
    void (*score)(const TextHandRecord&, const TextSharedBlock&,
                  text::stud::SeatArray<std::int16_t>&,
                  text::stud::SeatArray<text::stud::ScoredCards>&);
    // The rule the hand's cards broke, or nothing.
    std::optional<std::string> (*cardsBroken)(const TextHandRecord&);
};

// Makes one plain function for each module type, to be stored in the textGames table.
template <class Module>
std::unique_ptr<platform::Program> makeText(platform::Machine& m, TextSharedBlock& b,
                                            TextHandRecord& r) {
    return std::make_unique<TextSoakModule<Module>>(m, b, r);
}

// A five-card game's hand: the first five rows.
std::array<text::stud::TextCard, 5> firstFive(const std::array<text::stud::TextCard, 7>& rows) {
    // The stud and draw evaluators take exactly five cards, while the record keeps seven rows for
    // every game.
    std::array<text::stud::TextCard, 5> five{};
    std::copy_n(rows.begin(), 5, five.begin());
    return five;
}

void scoreStud(const TextHandRecord& r, const TextSharedBlock& b,
               text::stud::SeatArray<std::int16_t>& values,
               text::stud::SeatArray<text::stud::ScoredCards>& keys) {
    // One Scoring gathers all five seats: each call fills in its own seat's value and sorted
    // cards, which are then copied out together.
    text::stud::Scoring scoring;
    for (std::size_t s = 0; s < 5; ++s)
        text::stud::evaluateHand(scoring, static_cast<int>(s), firstFive(r.seatCards[s]), 4,
                                 b.seatFolded[s] != 0);
    values = scoring.showingValue;
    keys = scoring.sortedUpCards;
}

void scoreDraw(const TextHandRecord& r, const TextSharedBlock& b,
               text::stud::SeatArray<std::int16_t>& values,
               text::stud::SeatArray<text::stud::ScoredCards>& keys) {
    for (std::size_t s = 0; s < 5; ++s) {
        const auto e = text::draw::evaluateHand(firstFive(r.seatCards[s]), true);
        // The draw evaluator is not told who folded, so a folded seat's value is put to 0 here.
        // Its cards are still copied into the keys.
        values[s] = b.seatFolded[s] != 0 ? 0 : e.value;
        keys[s] = e.cards;
    }
}

// Every seat's best five of its seven; the tie then runs over the five played cards alone.
void scoreSeven(const TextHandRecord& r, const TextSharedBlock& b,
                text::stud::SeatArray<std::int16_t>& values,
                text::stud::SeatArray<text::stud::ScoredCards>& keys) {
    for (std::size_t s = 0; s < 5; ++s) {
        // The folded mark is handed to the evaluator, unlike in scoreDraw, where the value is
        // overruled afterwards.
        const auto e =
            text::seven::bestFiveOfSeven(r.seatCards[s], {.folded = b.seatFolded[s] != 0});
        values[s] = e.value;
        // Copies only as many cards as the tie-break key holds.
        std::copy_n(e.cards.begin(), keys[s].size(), keys[s].begin());
    }
}

// The games that give every seat cards of its own: each card in a hand came once from the top of
// the deck, and the draw's thrown cards were taken from it too.
std::optional<std::string> ownCardsBroken(const TextHandRecord& r) {
    std::set<std::string> dealt;
    int count = 0;
    for (std::size_t s = 0; s < 5; ++s) {
        for (const auto& card : r.seatCards[s]) {
            if (card.empty()) continue;
            ++count;
            // Rank and suit make a two-character text, the form the deck entries are cut to below.
            const std::string text{card.rank, card.suit};
            if (!dealt.insert(text).second) return "a card was dealt twice";
        }
        if (r.foldedBefore[s] == 1 && !r.seatCards[s][0].empty())
            return "a seat out of the hand was dealt cards";
    }
    // Every card taken is either still in a hand or was replaced. Five hands of five with 7 cards
    // replaced means 32 taken from the deck.
    if (count + r.cardsReplaced != r.cardsDealt)
        return "the cards in the hands are not the cards dealt";
    std::set<std::string> taken;
    // A deck entry may be longer than rank and suit, so only its first two characters are
    // compared.
    for (int i = 0; i < r.cardsDealt; ++i)
        taken.insert(r.deck[static_cast<std::size_t>(i)].substr(0, 2));
    // Looks from the hands to the deck and not the other way, because the draw's thrown cards are
    // in the slots taken but in no hand.
    for (const std::string& card : dealt)
        if (!taken.count(card)) return "a card came from outside the top of the deck";
    return std::nullopt;
}

// Hold 'em takes every card from the top of the deck in turn: two passes of hole cards from the
// dealer's left, then a burned card before the flop, the turn and the river. Every seat still in
// holds the board as far as it stayed in.
std::optional<std::string> holdemCardsBroken(const TextHandRecord& r) {
    std::vector<std::size_t> seats;
    // Starts one seat past the dealer and ends with the dealer. With the dealer in seat 3 the
    // order is 4, 0, 1, 2, 3, less any seat that sits out.
    for (int i = 1; i <= 5; ++i) {
        const auto s = static_cast<std::size_t>((r.dealerSeat + i) % 5);
        if (r.foldedBefore[s] == 0) seats.push_back(s);
    }
    std::vector<text::stud::TextCard> taken;
    // Also stops at the end of the deck, so a cardsDealt that is too large cannot read past it.
    for (int i = 0; i < r.cardsDealt && i < static_cast<int>(r.deck.size()); ++i)
        taken.emplace_back(r.deck[static_cast<std::size_t>(i)]);
    std::set<std::string> distinct;
    for (const auto& card : taken)
        if (!distinct.insert(std::string{card.rank, card.suit}).second)
            return "a card was taken from the deck twice";
    const std::size_t holes = 2 * seats.size();
    std::size_t slot = 0;
    // Follows the deal card by card, so a hole card in the wrong seat is found as well as a
    // foreign one. With the order 4, 0, 1, 2, 3, seat 4 must hold slots 0 and 5.
    for (std::size_t pass = 0; pass < 2; ++pass)
        for (std::size_t s : seats) {
            if (slot >= taken.size() || r.seatCards[s][pass] != taken[slot])
                return "seat " + std::to_string(s) + "'s hole card is not the next card of the deck";
            ++slot;
        }
    // Counts the board cards up to the first empty place.
    std::size_t onBoard = 0;
    while (onBoard < r.board.size() && !r.board[onBoard].empty())
        ++onBoard;
    // Each board card's slot: one burned before the flop, the turn and the river.
    const std::size_t boardSlot[5] = {holes + 1, holes + 2, holes + 3, holes + 5, holes + 7};
    // The cards taken by the time a board of that size is out. With five seats these are 10 for
    // none, then 14, 16 and 18 for three, four and five. The zeros for one and two are never read,
    // as the next line refuses those sizes.
    const std::size_t dealtTo[6] = {holes, 0, 0, holes + 4, holes + 6, holes + 8};
    // Also keeps onBoard within the six entries of dealtTo.
    if (onBoard == 1 || onBoard == 2 || onBoard > 5) return "the board stopped part way";
    // Once this holds, each board slot below lies within the cards taken: three board cards need
    // slots up to holes + 3, and holes + 4 were taken.
    if (r.cardsDealt != static_cast<int>(dealtTo[onBoard]))
        return "the deal took " + std::to_string(r.cardsDealt) + " cards for a board of " +
               std::to_string(onBoard);
    for (std::size_t i = 0; i < onBoard; ++i)
        if (r.board[i] != taken[boardSlot[i]]) return "a board card is not its deck slot's";
    for (std::size_t s = 0; s < 5; ++s) {
        const auto& cards = r.seatCards[s];
        if (r.foldedBefore[s] == 1) {
            if (std::any_of(cards.begin(), cards.end(), [](const auto& c) { return !c.empty(); }))
                return "a seat out of the hand was dealt cards";
            continue;
        }
        // How much of the board this seat holds, up to its first empty row. A seat that folded
        // before the flop has 0.
        std::size_t held = 0;
        while (held < 5 && !cards[2 + held].empty())
            ++held;
        // The rows counted must match the board from its start, and the rest must be empty. A seat
        // that left after the flop matches in rows 2-4 and has nothing in rows 5-6. A card after a
        // gap fails here too.
        for (std::size_t row = 2; row < 7; ++row) {
            const std::size_t k = row - 2;
            if (k < held ? cards[row] != r.board[k] : !cards[row].empty())
                return "seat " + std::to_string(s) + " holds a board that is not the board";
        }
    }
    return std::nullopt;
}

// Hold 'em scores its seven cards with scoreSeven but needs its own card check, because its board
// is shared between the seats.
const TextGame textGames[] = {
    {"stud", "STUD", "stud.ovl", 1, TextReturnCode::StudObserved, makeText<text::stud::Stud>,
     scoreStud, ownCardsBroken},
    {"draw", "DRAW", "draw.ovl", 2, TextReturnCode::DrawObserved, makeText<text::draw::Draw>,
     scoreDraw, ownCardsBroken},
    {"seven", "MARLO", "marlo.ovl", 3, TextReturnCode::SevenStudObserved,
     makeText<text::seven::Marlo>, scoreSeven, ownCardsBroken},
    {"holdem", "BRAXEN", "braxen.ovl", 4, TextReturnCode::TexasObserved,
     makeText<text::holdem::Braxen>, scoreSeven, holdemCardsBroken},
};

// Null for an unknown name, which main answers with the usage text before textSoak is reached.
const TextGame* textGameNamed(std::string_view name) {
    for (const TextGame& game : textGames)
        if (game.name == name) return &game;
    return nullptr;
}

// The seats that should share the pot, worked out again with the table's own evaluator and tie
// loop; none when the hand was won by folds.
std::vector<int> rightfulTextWinners(const TextGame& game, const TextSharedBlock& b,
                                     const TextHandRecord& r) {
    int live = 0;
    for (auto f : b.seatFolded)
        live += f == 0;
    // A win by folds needs no cards compared, and an empty list makes the caller skip the
    // best-hand check.
    if (live == 1) return {};
    text::stud::SeatArray<std::int16_t> values{};
    text::stud::SeatArray<text::stud::ScoredCards> keys{};
    game.score(r, b, values, keys);
    const auto tie = text::stud::highestSeat(values, keys, 4);
    if (!tie.tied) return {tie.best};
    std::vector<int> winners;
    // Goes upwards, so the lowest tied seat comes first, the one winnerSeat is compared with.
    for (int s = 0; s < 5; ++s)
        if (tie.tieFlags[static_cast<std::size_t>(s)] != 0) winners.push_back(s);
    return winners;
}

// Makes the EGA edition's checks in the same order, apart from the short bookings, which the text
// record does not hold.
std::optional<std::string> brokenTextInvariant(const TextGame& game, const TextSharedBlock& b,
                                               const TextHandRecord& r, std::uint32_t endTick) {
    if (!r.started || !r.ended) return "the hand never started or never chained back";
    if (b.returnCode != static_cast<std::int16_t>(game.observed))
        return "the module chained back with return code " + std::to_string(b.returnCode);
    if (r.chainedTo != "zadi.ovl") return "the module chained to " + r.chainedTo;
    const std::vector<int> winners = rightfulTextWinners(game, b, r);
    if (!winners.empty() && b.winnerSeat != winners.front())
        return "seat " + std::to_string(b.winnerSeat) + " was paid, but seat " +
               std::to_string(winners.front()) + " had the best hand";
    const int sharing = winners.size() > 1 ? static_cast<int>(winners.size()) : 0;
    const double lost = r.moneyBefore - tableMoney(b);
    // A single winner must leave the sum unchanged. With n seats sharing, up to n - 1 may be lost,
    // and money may never appear.
    if (lost < -0.001 || lost > std::max(0, sharing - 1) + 0.001)
        return "money not conserved: " + std::to_string(-lost) + " appeared";
    // tableMoney counts the pot, so a pot nobody collected would get past the sum above.
    if (b.pot != 0) return "the pot was not paid out";
    if (auto broken = game.cardsBroken(r)) return broken;
    // Guards the index in the next test.
    if (b.winnerSeat < 0 || b.winnerSeat > 4) return "no winner";
    if (b.seatFolded[static_cast<std::size_t>(b.winnerSeat)] == 1)
        return "the pot went to a seat that had folded";
    // A hand that runs past midnight ends on a smaller tick than it began. One begun 10 ticks
    // before midnight and ended at tick 20 gives 30 once a day's ticks are added.
    const std::uint32_t ticks = endTick >= r.startTick
                                    ? endTick - r.startTick
                                    : endTick + platform::TicksPerDay - r.startTick;
    if (ticks > 30u * 60u * 18u) return "the hand took more than half an hour";
    return std::nullopt;
}

// The text class's stand-in: the table once, then before each hand every seat refilled and
// Zadi in seat 0.
class TextStandInClass : public platform::Program {
  public:
    TextStandInClass(platform::Machine& m, TextSharedBlock& b, const Settings& settings,
                     const TextGame& game, TextHandRecord& record, long& played,
                     std::optional<std::string>& failure)
        : machine_(m),
          block_(b),
          settings_(settings),
          game_(game),
          record_(record),
          played_(played),
          failure_(failure) {}

    // Takes the same course as StandInTutorial::run: lay the table or check the last hand, then
    // clear the record, refill the seats and chain to the main program.
    void run() override {
        if (played_ == 0 && !record_.started) {
            newTable();
        } else {
            failure_ = brokenTextInvariant(game_, block_, record_, machine_.biosTicks());
            if (failure_) throw platform::ProgramEnd{};
            // Reached only by a hand that passed, so played_ is the number of good hands.
            if (++played_ >= settings_.hands) throw platform::ProgramEnd{};
        }
        // Must follow the check, which reads the record it clears.
        record_ = TextHandRecord{};
        block_.seatMoney.fill(block_.startingStake);
        block_.seatName[0] = "Zadi";
        block_.tutorialMode = 1;
        block_.practiceMode = 1;
        block_.gameSelection = game_.selection;
        block_.returnCode = static_cast<std::int16_t>(TextReturnCode::NextHand);
        throw platform::ProgramChain{"QUIL"};
    }

  private:
    // Unlike the EGA table it sets no maxBet, and it fills in the mouse and colour settings that
    // the text block has.
    void newTable() {
        const auto& t = text::main::tableStakes[static_cast<std::size_t>(settings_.table)];
        block_.ante = t.ante;
        block_.smallBet = t.smallBet;
        block_.bigBet = t.bigBet;
        block_.tableLimit = t.tableLimit;
        block_.startingStake = t.startingStake;
        block_.savedName = "Soak";
        block_.dealerName = "Dadud Vovo";
        block_.seatName = {"Zadi", "Dorad", "Doda", "Zare", "Raro"};
        block_.seatStyle = {0, 0, 1, 2, 1};
        block_.humanTopBet = 5000;
        block_.winnerSeat = -1;
        block_.pace = 3;
        block_.soundOff = 1;
        block_.mouseOff = 1;
        block_.colourDisplay = 1;
    }

    platform::Machine& machine_;
    TextSharedBlock& block_;
    const Settings& settings_;
    const TextGame& game_;
    TextHandRecord& record_;
    long& played_;
    std::optional<std::string>& failure_;
};

// Gives exit status 2, so a script can tell wrong options from a run that failed, which gives 1.
int usage() {
    std::fprintf(
        stderr,
        "usage: quil-soak --edition ega --game stud|draw|seven|holdem --hands N --seed S "
        "[--table 0|1|2] [--dir DIR] [--trace FILE]\n"
        "       quil-soak --edition text --game stud|draw|seven|holdem --hands N --seed S "
        "[--table 0|1|2] "
        "[--trace FILE]\n");
    return 2;
}

// How a run ended, as both editions report it.
int report(const std::optional<std::string>& failure, int status, const std::string& message,
           long played, const Settings& settings, double seconds) {
    // Tested first, because a broken rule also leaves played short of the target and would
    // otherwise be printed as a run that ended early. The hand at fault was not counted, hence
    // played + 1.
    if (failure) {
        std::printf("hand %ld: %s (seed %llu, table %d)\n", played + 1, failure->c_str(),
                    static_cast<unsigned long long>(settings.seed), settings.table);
        return 1;
    }
    // Catches a run that stopped without a broken rule, even with status 0, as long as fewer hands
    // were played than asked for.
    if (status != 0 || played < settings.hands) {
        std::printf("hand %ld: the run ended early: %s (seed %llu, table %d)\n", played + 1,
                    message.c_str(), static_cast<unsigned long long>(settings.seed),
                    settings.table);
        return 1;
    }
    std::printf("%ld hands, invariants held, %.0f hands/s\n", played, played / seconds);
    return 0;
}

int textSoak(const Settings& settings, const TextGame& game) {
    // The process number in the name keeps runs going on at the same time out of each other's
    // files.
    auto work =
        std::filesystem::temp_directory_path() / ("quil-soak-text-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    // The files are empty because the factory supplies the programs; they only give the names
    // chained to something to find on drive C.
    for (const char* name : {"quil", game.file, "zadi.ovl"})
        std::ofstream(work / name) << "";
    platform::MachineConfig config;
    config.virtualClock = true;
    config.seed = settings.seed;
    config.speechAvailable = false;
    config.mute = true;
    // Declared before the machine, which keeps a pointer to it. Locals are destroyed in reverse
    // order, so the trace outlasts the machine.
    std::optional<platform::Trace> trace;
    if (!settings.trace.empty()) trace.emplace(settings.trace);
    platform::Machine machine(config, trace ? &*trace : nullptr);
    machine.dos().mapDrive('C', work);
    // The colour text mode the text edition plays in.
    machine.setVideoMode(3);
    // The block, the record and the counters live outside the programs, each of which lasts only
    // until it chains on. They are what one program hands to the next.
    TextSharedBlock block;
    TextHandRecord record;
    long played = 0;
    std::optional<std::string> failure;
    platform::ProgramFactory factory =
        [&](std::string_view stem) -> std::unique_ptr<platform::Program> {
        // The main program is the edition's real one; only the tutorial is replaced and the game
        // module wrapped.
        if (stem == "QUIL") return std::make_unique<text::main::Quil>(machine, block);
        if (stem == game.stem) return game.module(machine, block, record);
        if (stem == "ZADI")
            return std::make_unique<TextStandInClass>(machine, block, settings, game, record,
                                                      played, failure);
        // A null answer means there is no program of that name here.
        return nullptr;
    };
    auto start = std::chrono::steady_clock::now();
    std::string message;
    int status = 0;
    try {
        status = platform::runPrograms(machine, block, factory, "ZADI", message);
    } catch (const platform::RunEnd& end) {
        // A run can also end by exception. Its status and message are kept so that report treats
        // both endings alike.
        status = end.status;
        message = end.message;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Written beside the trace, from the screen as the last program left it.
    if (trace) machine.writeScreenDump(settings.trace + ".screen", true);
    std::filesystem::remove_all(work);
    return report(failure, status, message, played, settings, seconds);
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    std::string edition;
    // Kept as text because the options come in any order: --game may be read before --edition says
    // which table of games it belongs to.
    std::string gameName;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Every option takes a value, so one standing last without it is an error.
        if (i + 1 >= argc) return usage();
        std::string v = argv[++i];
        // The number conversions throw when the text is no number or is out of range, and both
        // cases end in the usage text.
        try {
            if (a == "--edition")
                edition = v;
            else if (a == "--game")
                settings.game = gameNamed(gameName = v);
            else if (a == "--hands")
                settings.hands = std::stol(v);
            else if (a == "--seed")
                settings.seed = std::stoull(v);
            else if (a == "--table")
                settings.table = std::stoi(v);
            else if (a == "--dir")
                settings.dir = v;
            else if (a == "--trace")
                settings.trace = v;
            else
                return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    if (edition == "text") {
        const TextGame* game = textGameNamed(gameName);
        // These limits hold later code together: the table number is used as an index, and at
        // least one hand must be asked for.
        if (!game || settings.hands < 1 || settings.table < 0 || settings.table > 2) return usage();
        return textSoak(settings, *game);
    }
    // Settings.game is null for a missing or unknown name, and everything below follows that
    // pointer.
    if (edition != "ega" || !settings.game || settings.hands < 1 || settings.table < 0 ||
        settings.table > 2)
        return usage();

    // The programs' directory: the edition's files and the names the programs chain to.
    auto work =
        std::filesystem::temp_directory_path() / ("quil-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    // Only the image files are copied, so the run works on its own copies and leaves the edition's
    // directory as it was.
    for (const auto& entry : std::filesystem::directory_iterator(settings.dir)) {
        if (entry.path().extension() == ".IMG")
            std::filesystem::copy_file(entry.path(), work / entry.path().filename());
    }
    for (const char* name : {"QUILEGA", settings.game->file, "jovaega.ovl"})
        std::ofstream(work / name) << "";

    platform::MachineConfig config;
    config.virtualClock = true;
    config.seed = settings.seed;
    config.speechAvailable = false;
    config.mute = true;
    // A trace is asked for to compare runs: every booking, chain and shared block of every hand.
    std::optional<platform::Trace> trace;
    // The trace has to exist before the machine and outlast it, as the machine keeps a pointer to
    // it.
    if (!settings.trace.empty()) trace.emplace(settings.trace);
    platform::Machine machine(config, trace ? &*trace : nullptr);
    machine.dos().mapDrive('C', work);
    machine.setVideoMode(platform::Machine::EgaMode);
    EgaSharedBlock block;
    HandRecord record;
    long played = 0;
    std::optional<std::string> failure;
    // Captures by reference, so each program built here works on the same block, record and
    // counters.
    platform::ProgramFactory factory =
        [&](std::string_view stem) -> std::unique_ptr<platform::Program> {
        if (stem == "QUILEGA") return std::make_unique<ega::main::Quilega>(machine, block);
        if (stem == settings.game->stem) return settings.game->module(machine, block, record);
        if (stem == "JOVAEGA")
            return std::make_unique<StandInTutorial>(machine, block, settings, record, played,
                                                     failure);
        return nullptr;
    };
    auto start = std::chrono::steady_clock::now();
    std::string message;
    int status = 0;
    try {
        status = platform::runPrograms(machine, block, factory, "JOVAEGA", message);
    } catch (const platform::RunEnd& end) {
        status = end.status;
        message = end.message;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (trace) machine.writeScreenDump(settings.trace + ".screen", true);
    // Done only after the run and the screen dump, once nothing needs drive C any more.
    std::filesystem::remove_all(work);
    return report(failure, status, message, played, settings, seconds);
}
