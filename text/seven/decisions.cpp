/*
 * Picks the amount a computer seat puts in and the remark that goes with it, from one snapshot of
 * the table and one set of draws. Both entry points wrap the caller's inputs in a Judge, settle
 * what does not depend on a single street's rules, then pass it to the function for that street.
 * There the first rule that fits returns, so the order of the tests is part of the judgement, and
 * a threshold relies on the ones above it having failed. The draws are fixed beforehand, so a rule
 * that asks the coin twice sees the same side.
 */
#include "text/seven/decisions.h"

#include "text/stud/decisions.h"

namespace text::seven {
namespace {

using ega::stud::Judgement;

// One decision in the making: the inputs under short names, and the result so far.
struct Judge : Judgement {
    // A reference, not a copy: the inputs must outlive the Judge, which is why both entry points
    // keep it as a local.
    const DecisionInputs& in;
    // The hundreds give the class of hand and the rest its rank: above 100 a pair, above 200 two
    // pair, above 300 trips. A pair of queens is 112.
    int V, best;
    float B, C, ante, sb, pot;
    bool tight, medium, loose;

    Judge(const DecisionInputs& inputs, const JudgementDraws& draws)
        : Judgement(draws),
          in(inputs),
          V(inputs.ownValue),
          best(inputs.bestShowing),
          B(inputs.bigBet),
          C(static_cast<float>(inputs.toCall)),
          ante(inputs.ante),
          sb(inputs.smallBet),
          pot(inputs.pot),
          tight(inputs.seatStyle == PlayingStyle::Tight),
          medium(inputs.seatStyle == PlayingStyle::Medium),
          loose(inputs.seatStyle == PlayingStyle::Loose) {}

    // -1 means nobody has raised, and a seat does not fear its own raise. A raiser who has since
    // folded still counts here.
    bool otherRaiser() const { return in.lastRaiser > -1 && in.lastRaiser != in.actingSeat; }
    // The stricter form, for raisers still in the hand. otherRaiser comes first because it rules
    // out -1 before lastRaiser is used as an index.
    bool otherRaiserIn() const {
        return otherRaiser() && in.seatFolded[static_cast<std::size_t>(in.lastRaiser)] == 0;
    }
    bool raiserShowsFlush() const {
        return in.lastRaiser > -1 && in.flushShowing[static_cast<std::size_t>(in.lastRaiser)] == 1;
    }
    // Indexes by lastRaiser without a check, so call it only once raiserShowsFlush has returned
    // true.
    std::string raiserHasTheFlush() const {
        return in.seatName[static_cast<std::size_t>(in.lastRaiser)] + " probably has the flush";
    }
    // A string rather than a char, because adding a char to a literal would move a pointer instead
    // of appending the suit.
    std::string suitText() const { return std::string(1, in.ownSuit); }
};

// Without a pair the stake is the ante whatever the remark says; only a tight seat with no draw
// can check, when the coin is 1.
Decision openingStreet2(Judge& j) {
    const DecisionInputs& in = j.in;
    if (j.V > 300) return j.decide(in.tableLimit, "Trips from gitgo, sick 'em tiger!");
    if (j.V > 100) return j.decide(j.sb, "Pair ain't bad for starters");
    if (in.ownStraightDraw == 0 && in.ownFlushDraw == 0 && j.coin() && j.tight)
        return j.decide(0, "Too little there");
    // Later assignments win, so a flush draw is named before a straight draw, and either replaces
    // the bluff remark.
    std::string reason = j.coin() ? "No guts, no glory" : "Might as well bet it";
    if (j.bluff(1)) reason = "You can't take it with you";
    if (in.ownStraightDraw == 1) reason = "Could fill it out";
    if (in.ownFlushDraw == 1) reason = "Might get more " + j.suitText() + " 's";
    return j.decide(j.ante, reason);
}

// The coin works in opposite directions for the top two hands: with a big bet of 20 and a pot of
// 150, trips bet 100 on a 1 and 150 on a 0, while two pair bet 150 on a 1 and 60 on a 0.
Decision openingStreet3(Judge& j) {
    const float B = j.B;
    if (j.V > 300) return j.decide(j.coin() ? 5 * B : j.pot, "Nobody's likely to beat this");
    if (j.V > 200) return j.decide(j.coin() ? j.pot : 3 * B, "2 pair already and 3 cards coming");
    if (j.V > 100) {
        if (j.otherRaiser()) return j.decide(0, "Check to the raiser");
        // With an ante of 5 and a big bet of 20 this is 200 or 40; a loose seat takes the 200
        // whatever the coin.
        return j.decide(j.coin() || j.loose ? 40 * j.ante : 2 * B,
                        "3 more cards coming, could help the pair");
    }
    if (j.V > 10) return j.decide(j.sb, "Somebody has to keep this game alive");
    return j.decide(0, "This isn't worth betting");
}

Decision openingStreet4(Judge& j) {
    const float B = j.B;
    if (j.V > 400)
        return j.decide(j.pot,
                        j.bluff(1) ? "Let 'em come to Papa" : "It don't get any better than this");
    if (j.V > 300) return j.decide(j.coin() ? j.pot : 10 * B, "Might get a boat, trips may win");
    if (j.V > 200) return j.decide(j.coin() ? 10 * B : 5 * B, "Two pair may win, could fill up");
    // Draws are tested before the pair, so a pair that also holds four to a flush bets 2 * 20 = 40
    // instead of the pair's 20.
    if (j.in.ownFlushDraw == 4) return j.decide(2 * B, "Might get the flush");
    if (j.in.ownStraightDraw == 4) return j.decide(2 * B, "Could hit the straight");
    if (j.V > 100) return j.decide(B, "Bet the pair");
    return j.decide(0, "This dog won't hunt");
}

Decision openingStreet5(Judge& j) {
    const float B = j.B;
    // openingDecision has already answered for other seats that hold less than best, so only the
    // high seat itself can meet this rule.
    if (j.V < 200 && j.best > 300) return j.decide(0, "Can't fight city hall");
    if (j.V > 600) return j.decide(j.pot, "Take this one to the bank");
    if (j.V > 400) {
        if (j.bluff(1)) return j.decide(0, "Lay in abush");
        return j.decide(10 * B, "Most likely a winner");
    }
    if (j.V > 300) return j.decide(5 * B, "Trips win a lot of 7 stud hands");
    if (j.V > 200) return j.decide(2 * B, "Two pair could win");
    if (j.V > 100) {
        if (j.best < 100 && j.coin()) return j.decide(B, "Maybe nobody else has paired");
        return j.decide(0, "Pair probably isn't good enough");
    }
    if (j.coin()) return j.decide(0, "Don't bet on this garbage winning");
    // Checks like the line above but names no reason, so the result's reason stays empty.
    return j.decideSilently(0);
}

Decision openingStreet6(Judge& j) {
    const float B = j.B;
    // Slow play needs fewer than three folded seats. It halves the bet above 400 from 10 to 5 big
    // bets; for trips it changes the remark alone.
    const bool sucker = j.in.foldedCount < 3 && j.bluff(1);
    if (j.V < 200 && j.best > 300) return j.decide(0, "Can't fight city hall");
    if (j.V > 600) return j.decide(j.pot, "Nobody will beat this hand");
    if (j.best <= j.V && j.V > 400)
        return sucker ? j.decide(5 * B, "Sucker 'em in")
                      : j.decide(10 * B, "Good hand, should win");
    if (j.best <= j.V && j.V > 300)
        return j.decide(5 * B, sucker ? "Sucker 'em in" : "Good hand, should win");
    if (j.V > 200) {
        if (j.otherRaiserIn()) return j.decide(0, "Respect the raising hand");
        return j.decide(2 * B, "2 Pair could win");
    }
    // A pair of queens or better.
    if (j.V > 111) {
        // Tests otherRaiser, not otherRaiserIn: a pair of queens checks even if the raiser has
        // folded, where two pair and the small pairs would go on.
        if (j.otherRaiser()) return j.decide(0, "Respect the raising hand");
        if (j.bluff(0)) return j.decide(5 * B, "Pair of pictures could win");
        // With a big bet of 20 and a pot of 150: tight 40, medium 100, loose 150.
        return j.decide(j.tight ? 2 * B : j.medium ? 5 * B : j.pot, "Make 'em think there's more");
    }
    // Only 101 to 111 arrive here, pairs below queens. Medium bets one big bet, loose ten, and a
    // tight seat checks.
    if (j.V > 100) {
        if (j.otherRaiserIn()) return j.decide(0, "Beware of the raising hand");
        return j.decide(j.medium ? B : j.loose ? 10 * B : 0, "Little pair isn't too good");
    }
    return j.decide(
        0, j.coin() ? "Mama said there'd be days like this" : "Can't beleive this sorry mess");
}

Decision facingStreet2(Judge& j) {
    const DecisionInputs& in = j.in;
    // The pot is raised only while the round has no raise: 40 to call and 150 in the pot give 190,
    // after a raise just 40.
    if (j.V > 300) return j.decide(in.raiseCount < 1 ? j.C + j.pot : j.C, "Pretty little hand!");
    if (j.V > 100) return j.decide(j.C, "Pair this early isn't too bad");
    if (in.ownStraightDraw == 0 && in.ownFlushDraw == 0 && j.V < 10)
        return j.decide(0, "Maybe next deal will be better");
    std::string reason = "Buy another card";
    if (in.ownStraightDraw == 1) reason = "Could fill it out";
    if (in.ownFlushDraw == 1) reason = "Might get 2 more " + j.suitText() + " 's";
    return j.decide(j.C, reason);
}

// Facing a bet, each amount is the whole sum put in, so a raise is written as the extra plus C.
// Trips on a coin of 1 with 40 to call give 10 * 20 + 40 = 240.
Decision facingStreet3(Judge& j) {
    const float B = j.B, C = j.C;
    if (j.V > 300) return j.decide((j.coin() ? 10 * B : 5 * B) + C, "Nobody's likely to beat this");
    if (j.V > 200)
        return j.decide((j.coin() ? 5 * B : 2 * B) + C, "2 pair already and 3 cards coming");
    if (j.V > 100)
        return j.decide(j.coin() && j.loose ? 10 * B + C : C,
                        "3 more cards coming, could help the pair");
    if (j.in.ownStraightDraw == 1 || j.in.ownFlushDraw == 1) return j.decide(C, "Could hit it");
    if (j.coin() && C < 1001) return j.decide(C, "Stay for another round");
    return j.decide(0, j.coin() ? "Put the garbage on the land fill" : "Prospects are kinda poor");
}

Decision facingStreet4(Judge& j) {
    const float B = j.B, C = j.C;
    if (j.V > 400) {
        if (j.bluff(1)) return j.decide(C, "Let 'em come to Papa");
        return j.decide(10 * B + C, "It don't get any better than this");
    }
    if (j.V > 300)
        return j.decide((j.coin() ? 5 * B : 2 * B) + C, "Might get a boat, trips may win");
    if (j.V > 200) return j.decide(j.coin() ? 5 * B + C : C, "Two pair may win, could fill up");
    if (j.in.ownStraightDraw == 4) return j.decide(C, "Might get the straight");
    if (j.in.ownFlushDraw == 4) return j.decide(C, "Might catch the flush");
    // Folds when beaten by more than a full class: 105 against 206 goes, 105 against 205 stays. It
    // follows the draws, so four to a straight or flush still calls.
    if (j.V + 100 < j.best) return j.decide(0, "Probably can't beat what's showing");
    if (j.V > 100) {
        if (j.otherRaiser()) return j.decide(0, "Raising hand is probably too good");
        return j.decide(C, "Maybe it will improve");
    }
    if (C < 1000) return j.decide(C, "Keep on trucking");
    return j.decide(0, "This dog won't hunt");
}

Decision facingStreet5(Judge& j) {
    const float B = j.B, C = j.C;
    // Comes before the cheap-call rule below, so an unpaired hand leaves after two raises however
    // small the price.
    if (j.in.raiseCount > 1 && j.V < 100) return j.decide(0, "Bail out now");
    if (j.V < 200 && j.best > 300)
        return j.decide(0, j.raiserShowsFlush() ? j.raiserHasTheFlush() : "Can't fight city hall");
    if (j.V > 400) {
        if (j.bluff(1)) return j.decide(C, "Lay in abush");
        return j.decide(10 * B + C, "Most likely a winner");
    }
    if (j.V > 300) return j.decide(5 * B + C, "Trips win a lot of 7 stud hands");
    if (j.V > 200) {
        // Two pair under 214 give up only above 1000: 213 folds at 1001, while 214 calls it.
        if (j.V < 214 && C > 1000) return j.decide(0, "Probably won't beat the betting hand");
        return j.decide(C, "Two pair could win");
    }
    if (C < 1000 && j.V > 111) {
        if (j.raiserShowsFlush()) return j.decide(0, j.raiserHasTheFlush());
        return j.decide(C, "Keep 'em honest");
    }
    // Any hand left calls for less than one big bet, paired or not.
    if (C < B) return j.decide(C, "Cheap round, go ahead");
    if (j.V > 100) {
        // With a big bet of 20 the limit is below 100: 99 is called on a coin of 1, 100 is folded.
        if (5 * B > C && j.coin()) return j.decide(C, "Might get help for the pair");
        return j.decide(0, "Pair probably isn't good enough");
    }
    return j.decide(
        0, j.coin() ? "No future in this hand" : "This look's like discards from a draw game");
}

Decision facingStreet6(Judge& j) {
    const float B = j.B, C = j.C;
    // An equal value stays in, so from here on the hand at least matches the best showing.
    if (j.V < j.best) return j.decide(0, "Beat showing");
    if (j.V > 400) return j.decide(10 * B + C, "Good hand, should win");
    if (j.V > 300) {
        if (j.otherRaiserIn()) return j.decide(C, "That raising fool could have it");
        return j.decide(5 * B + C, "Good hand, should win");
    }
    if (j.V > 200) {
        if (j.coin() && C > 1000 && j.V < 214)
            return j.decide(0, "Think the 2 pair is probably beat");
        if (j.otherRaiserIn()) return j.decide(C, "Respect the raising hand");
        return j.decide(j.coin() ? 40 * j.ante + C : C, "2 Pair could win");
    }
    const char* reason =
        j.coin() ? "Can't beleive this sorry mess" : "This hand sure didn't develop";
    // Needs coin 1, as the first remark does, so this raise goes out with that remark and not with
    // the other one.
    if (j.bluff(3) && j.coin() && j.loose) return j.decide(10 * B + C, reason);
    return j.decide(0, reason);
}

}  // namespace

Decision openingDecision(const DecisionInputs& in, const JudgementDraws& draws) {
    Judge j(in, draws);
    // Must precede the switch, whose default stands for street 6 alone. Any other street returns
    // the result untouched.
    if (in.street < 2 || in.street > 6) return j.out;
    // The high seat is exempt, since best is then its own showing. A bluff draw of 1 still bets,
    // by style the ante, the small bet or the big bet.
    if (in.highSeat != in.actingSeat && j.best > j.V) {
        if (j.bluff(1))
            return j.decide(j.tight ? j.ante : j.medium ? j.sb : j.B, "Bet into the coward");
        return j.decide(0, "Don't usually bet into a better hand");
    }
    switch (in.street) {
        case 2:
            return openingStreet2(j);
        case 3:
            return openingStreet3(j);
        case 4:
            return openingStreet4(j);
        case 5:
            return openingStreet5(j);
        default:
            return openingStreet6(j);
    }
}

Decision facingBetDecision(const DecisionInputs& in, const JudgementDraws& draws,
                           const std::function<std::int16_t()>& valuePlayersHand) {
    Judge j(in, draws);
    if (in.street < 2 || in.street > 6) return j.out;
    // Stands ahead of the look at the player's cards, so a seat stopped here does not peek. With a
    // big bet of 20, 41 to call and 1999 in hand folds; 40 to call or 2000 in hand goes on.
    if (j.V < 100 && j.C > 2 * j.B && in.seatMoney < 2000)
        return j.decide(0, "Low on funds, wait for a pair");
    const ega::stud::PlayersHandLook look{
        .actingSeat = in.actingSeat,
        .cardRound = in.street,
        .lastRound = 6,
        .ownValue = in.ownValue,
        .bestShowing = in.bestShowing,
        .toCall = in.toCall,
        .pot = in.pot,
        .openerSeat = in.highSeat,
        .lastRaiser = in.lastRaiser,
        .peekSeat = in.peekSeat,
        .humanBluffed = 0,
        .humanFolded = in.seatFolded[main::HumanSeat],
    };
    // valuePlayersHand runs only inside this branch, once, and the decision names no reason.
    if (ega::stud::looksAtPlayersHand(look)) {
        // Five-card stud's last card round is 4, ours street 6.
        return j.decideSilently(stud::amountByPlayersHand(in.street - 2, j.V, j.best, in.toCall,
                                                          j.pot, valuePlayersHand()));
    }
    // Small calls are paid without looking at the hand: up to 5, or up to 20 when the ante is 10.
    // The human seat is left out so that its advice comes from the street rules with a reason, and
    // the last street always judges the hand.
    if ((j.C <= 5 || (in.ante == 10 && j.C <= 20)) && in.actingSeat != main::HumanSeat &&
        in.street < 6)
        return j.decideSilently(j.C);
    switch (in.street) {
        case 2:
            return facingStreet2(j);
        case 3:
            return facingStreet3(j);
        case 4:
            return facingStreet4(j);
        case 5:
            return facingStreet5(j);
        default:
            return facingStreet6(j);
    }
}

}  // namespace text::seven
