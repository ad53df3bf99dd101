/*
 * Turns a draw already made at one spot of the betting round into the words said there. talkLine
 * walks the spot's lines, holds() tests each matching line's condition against the facts of the
 * table, and nameOf() supplies the name that goes between the words and the tail. Nothing here
 * draws, reseeds, waits or speaks; the result depends only on the arguments.
 */
#include "ega/stud/module_talk.h"

namespace ega::stud {

namespace {

bool holds(TalkWhen when, const TalkFacts& f) {
    switch (when) {
        case TalkWhen::Always:
            return true;
        case TalkWhen::OpenerIsPlayer:
            return f.openerSeat == 0;
        case TalkWhen::OpenerIsNotPlayer:
            return f.openerSeat != 0;
        case TalkWhen::ClosingIsPlayer:
            return f.closingSeat == 0;
        case TalkWhen::ClosingIsNotPlayer:
            return f.closingSeat != 0;
        case TalkWhen::BettorShowsNoPair:
            return f.bettorValue < 100;
        case TalkWhen::RaisedAndBettorShowsNoPair:
            return f.raiseCount > 0 && f.bettorValue < 100;
        // Strictly over: with a big bet of 5, a call of 10 does not qualify and 11 does.
        case TalkWhen::CallOverTwoBigBets:
            return f.toCall > 2 * f.bigBet;
        case TalkWhen::OpenerShowsNoPair:
            return f.openerValue < 100;
        case TalkWhen::OpenerShowsPair:
            return f.openerValue >= 100;
        case TalkWhen::NoPairShowingPastSecondRound:
            return f.bestShowing < 100 && f.cardRound > 2;
        case TalkWhen::PastSecondRound:
            return f.cardRound > 2;
        case TalkWhen::LastRaiserIsAnother:
            // Before any raise lastRaiser is -1, which differs from every seat, so without the
            // first test the line would be said with nobody having raised.
            return f.lastRaiser >= 0 && f.lastRaiser != f.speaker;
        case TalkWhen::SpeakerIsOpener:
            return f.speaker == f.openerSeat;
        case TalkWhen::SpeakerIsNotOpener:
            return f.speaker != f.openerSeat;
        case TalkWhen::BetOver500:
            return f.betAmount > 500;
    }
    return false;
}

const std::string& nameOf(TalkName name, const TalkFacts& f) {
    // Static because a reference to it is returned; an ordinary local would be gone by the time
    // the caller reads it.
    static const std::string none;
    switch (name) {
        case TalkName::Opener:
            return f.openerName;
        case TalkName::Closing:
            return f.closingName;
        case TalkName::BetMoney:
            return f.betMoney;
        case TalkName::None:
            break;
    }
    return none;
}

}  // namespace

TalkSaid talkLine(const TalkSpot& spot, int draw, const TalkFacts& facts) {
    TalkSaid said;
    for (const TalkLine& l : spot.lines) {
        // The loop does not stop at a match: a later line overwrites both text and wait, so
        // special cases belong after general ones in a table.
        if (l.draw != draw || !holds(l.when, facts)) continue;
        said.text = std::string(l.words) + nameOf(l.name, facts) + std::string(l.tail);
        said.waitBefore = l.waitBefore;
    }
    return said;
}

}  // namespace ega::stud
