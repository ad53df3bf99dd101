/*
 * Works out the end of a hand: who holds the best cards, how a split pot is paid and what is said
 * about it. searchHighest narrows the level seats pass by pass; if nothing separates them it
 * returns with tieOpen 1 and tieFlag marking them, the same form of marks that splitPot takes as
 * its sharing. The remark functions get their random draw from the caller, so the same facts and
 * draw give the same line.
 */
#include "ega/stud/showdown_rules.h"

#include <cmath>

namespace ega::stud {

std::array<float, 5> splitPot(std::array<float, 5> seatMoney, float pot,
                              const std::array<std::int16_t, 5>& sharing) {
    int sharers = 0;
    for (std::int16_t flag : sharing)
        if (flag != 0) ++sharers;
    // With no seat marked there is nobody to pay, and leaving here avoids a division by zero.
    if (sharers == 0) return seatMoney;
    // A pot of 25 between two is 12.5 each: a seat at 100 ends with 112, one at -20 with
    // floor(-7.5) = -8.
    float share = pot / static_cast<float>(sharers);
    for (std::size_t s = 0; s < seatMoney.size(); ++s)
        // Cut down, not toward zero: a balance on the marker must not gain the odd cents.
        if (sharing[s] != 0) seatMoney[s] = std::floor(seatMoney[s] + share);
    return seatMoney;
}

std::string splitPotLine(const std::vector<std::string>& names) {
    std::string line = "Split pot between ";
    for (const std::string& name : names)
        line += name + ", ";
    // The trailing separator must go first, or the search below would find it instead of the gap
    // before the last name. A single name then has no separator left and stays as it is.
    if (line.ends_with(", ")) line.resize(line.size() - 2);
    auto last = line.rfind(", ");
    if (last != std::string::npos) line.replace(last, 2, " and ");
    return line;
}

SeatRemark showdownRemark(const ShowdownFacts& facts, int r) {
    SeatRemark remark;
    if (facts.winnerSeat == 0) {
        remark.line = "Drag, lucky";
        // playerMoney does not yet include the pot: with a stake of 250, money 200 and a pot of 50
        // just get even, a pot of 49 does not.
        if (facts.playerMoney < facts.startingStake &&
            facts.playerMoney + facts.pot >= facts.startingStake)
            remark.line = "Glad to see you get even";
        // From here a matching draw overwrites the line chosen above, even the one about getting
        // even.
        if (r == 2) remark.line = "Even the suckers have to win sometime";
        if (r == 3 && facts.pot > 1000) remark.line = "You win all the big pots";
        if (r == 4) remark.line = "I never saw anyone so lucky";
        // The lowest computer seat still in the hand speaks; if all four have folded, seat stays
        // -1.
        for (int s = 1; s < 5; ++s) {
            if (facts.seatFolded[static_cast<std::size_t>(s)] == 0) {
                remark.seat = s;
                break;
            }
        }
        return remark;
    }
    if (facts.speechOn) {
        remark.line = "Read em and weep";
        if (facts.winnerValue > 300) remark.line += "   ha ha ha ha ha";
    } else {
        remark.line = "Read 'em and weep";
    }
    // These assign rather than append, so they drop the laugh as well.
    if (r == 1) remark.line = "You gotta let me win sometime";
    if (r == 2 && facts.pot < 500) remark.line = "I win all the little pots";
    remark.seat = facts.winnerSeat;
    return remark;
}

SeatRemark foldWinRemark(const FoldWinFacts& facts, int r) {
    // The line stays empty when the draw has no remark or its condition fails, but the seat is set
    // all the same.
    SeatRemark remark;
    if (facts.winnerSeat == 0) {
        if (r == 0 && facts.playerValue < 100) remark.line = "Did you pair your hold card?";
        if (r == 1 && facts.toCall > 5 * facts.bigBet) remark.line = "Too rich for my blood";
        if (r == 2 && facts.bestShowing < 100) remark.line = "I think you had me beat";
        if (r == 3) remark.line = "I'd rather be lucky than good too";
        remark.seat = facts.lastFolder;
        return remark;
    }
    switch (r) {
        case 0:
            remark.line = "You gotta pay if you want to see 'em";
            break;
        case 1:
            remark.line = facts.speechOn ? "No doe, no show" : "No dough, no show";
            break;
        case 3:
            remark.line = "You can't win if you don't stay in";
            break;
        case 5:
            if (facts.bestShowing < 14) remark.line = "Were you raised in a hen house?";
            break;
        case 6:
            remark.line = "Run Rabbit, run";
            break;
        case 7:
            remark.line = "Thank you, thank you";
            break;
        default:
            break;
    }
    remark.seat = facts.winnerSeat;
    return remark;
}

bool stoleBigPot(int winnerSeat, float pot, std::int16_t playerValue) {
    return winnerSeat == 0 && pot > 500 && playerValue < 111;
}

bool deadMansHand(std::int16_t value, int rankAtPlace0, int rankAtPlace2) {
    return value > 200 && value < 300 && rankAtPlace0 == 14 && rankAtPlace2 == 8;
}

TieSearch searchHighest(const std::array<std::int16_t, 5>& values,
                        const std::array<std::span<const Card>, 5>& columns, int firstPlace,
                        int lastPlace) {
    TieSearch t;
    t.tieValue = values;
    t.tieDepth = static_cast<std::int16_t>(firstPlace);
    // Each pass finds the top value; if several seats share it, each adds the rank of its next
    // card and the others drop to 0. Sums suffice because the seats were level: two at 113 holding
    // a 12 and a 9 become 125 and 122.
    for (;;) {
        // The marks of a pass are only the seats still level on this pass.
        t.tieFlag = {};
        t.best = 0;
        for (int s = 1; s < 5; ++s)
            if (t.tieValue[static_cast<std::size_t>(s)] >
                t.tieValue[static_cast<std::size_t>(t.best)])
                t.best = s;
        std::int16_t top = t.tieValue[static_cast<std::size_t>(t.best)];
        t.tieOpen = 0;
        for (int s = 0; s < 5; ++s) {
            // The test for top <= 0 keeps seats that are out, all at 0, from counting as tied when
            // no seat has a value.
            if (s == t.best || top <= 0 || t.tieValue[static_cast<std::size_t>(s)] != top) continue;
            t.tieFlag[static_cast<std::size_t>(s)] = 1;
            t.tieFlag[static_cast<std::size_t>(t.best)] = 1;
            t.tieOpen = 1;
            // Unlike tieOpen this is not reset by a later pass, so it still tells of a tie that a
            // card has since settled.
            t.tieSeen = 1;
        }
        if (t.tieOpen == 0) return t;
        auto place = static_cast<std::size_t>(t.tieDepth);
        for (std::size_t s = 0; s < 5; ++s) {
            if (t.tieFlag[s] == 1) {
                int rank = place < columns[s].size() ? columns[s][place].rank() : 0;
                t.tieValue[s] = static_cast<std::int16_t>(t.tieValue[s] + rank);
            } else {
                // A seat set to 0 cannot return: a mark needs a value equal to a top above 0.
                t.tieValue[s] = 0;
            }
        }
        // Tested after the adding, so one more pass runs once the card at lastPlace is in the
        // sums. Without that pass the last card would never be compared.
        if (t.tieDepth > lastPlace) return t;
        ++t.tieDepth;
    }
}

}  // namespace ega::stud
