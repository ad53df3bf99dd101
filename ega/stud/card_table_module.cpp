// The showdown of the stud and draw games: every hand shown and named, the winner found card by
// card, the remarks and records, then the pot paid.
#include "ega/stud/card_table_module.h"

#include <string_view>

namespace ega::stud {

using ega::main::centredColumn;

// Works on `evalSeat`, which must have been scored first, since the cards drawn come from its
// arranged row.
template <std::size_t Places>
void CardTableModule<Places>::showSeatCards() {
    auto s = static_cast<std::size_t>(evalSeat);
    const int most = showdownPlaces.mostCards;
    // The replay overwrites the order that scoring made with the order dealt; this is harmless
    // there because the replay skips the search for the winner.
    if (showAllReplay == 1) {
        for (std::size_t c = 0; c < static_cast<std::size_t>(most); ++c)
            arrangedCards[s][c] = seatCards[s][c];
    }
    // Counting stops at the first empty place, so a hand must be filled from the left. A seat
    // without cards gets no label either.
    int count = 0;
    while (count < most && !seatCards[s][static_cast<std::size_t>(count)].empty())
        ++count;
    if (count == 0) return;
    colour(3);
    printAt(showdownPlaces.labels[s][0], showdownPlaces.labels[s][1], " " + seatLabel[s] + " ");
    int x = showdownPlaces.cards[s][0], y = showdownPlaces.cards[s][1];
    if (block.seatFolded[s] == 1 && showAllReplay != 1) {
        putBack(x, y);
        return;
    }
    for (int c = 0; c < count; ++c) {
        const Card& card = arrangedCards[s][static_cast<std::size_t>(c)];
        // An empty arranged place is skipped but keeps its width: for seat 0, place 3 is drawn at
        // 160 + 25 * 3 = 235 whatever lies before it.
        if (card.empty()) continue;
        cardRecord = static_cast<std::int16_t>(card.record());
        readCardImage();
        putCard(x + 25 * c, y);
    }
}

// Declared [[noreturn]], so the closing awardPot must not come back here. The order matters: score
// and show each seat, find the winner, make the remarks, update the records, and only then pay the
// pot.
template <std::size_t Places>
void CardTableModule<Places>::showdown() {
    // Only the chips in the pot survive the clearing.
    platform::ScreenImage potArea = screen.capture(260, 115, 360, 210);
    screen.clear();
    screen.put(260, 115, potArea);
    seatValue.fill(0);
    for (int s = 0; s < ega::main::SeatCount; ++s) {
        evalSeat = static_cast<std::int16_t>(s);
        actingSeat = evalSeat;
        scoreAtShowdown();
        showSeatCards();
    }
    // The round counter may have moved past the last round by now; in a five-card game a 5 is put
    // back to 4.
    const int last = showdownPlaces.lastCardRound;
    if (cardRound > last) cardRound = static_cast<std::int16_t>(last);

    bool replay = showAllReplay == 1;
    if (replay) {
        constexpr std::string_view title = "Cards arranged left to right as dealt";
        colour(11);
        printAt(1, centredColumn(title.size()), title);
    } else {
        std::array<std::int16_t, ega::main::SeatCount> values{};
        for (std::size_t s = 0; s < ega::main::SeatCount; ++s)
            values[s] = seatValue[s];
        ties = searchHighest(values, arrangedCards, 0, last);
        block.winnerSeat = static_cast<std::int16_t>(ties.best);
        // In an open tie the lowest tied seat stands as the winner for the remarks and records;
        // the others stay marked in tieFlag.
        if (ties.tieOpen == 1) {
            for (int s = 0; s < ega::main::SeatCount; ++s) {
                if (ties.tieFlag[static_cast<std::size_t>(s)] == 1) {
                    block.winnerSeat = static_cast<std::int16_t>(s);
                    break;
                }
            }
        }
        auto w = static_cast<std::size_t>(block.winnerSeat);

        chance.reseed();
        int r = chance.random(15);
        lineText.clear();
        ShowdownFacts facts;
        facts.winnerSeat = block.winnerSeat;
        facts.winnerValue = seatValue[w];
        facts.playerMoney = block.seatMoney[0];
        facts.startingStake = block.startingStake;
        facts.pot = block.pot;
        facts.speechOn = speechOn == 1;
        facts.seatFolded = block.seatFolded;
        SeatRemark remark = showdownRemarkFor(facts, r);
        remarkFromSeat(remark.seat, remark.line);

        // An empty line means the hand is not the one remarked on, and then there is no pause
        // either.
        std::string deadMan = deadMansHandLine();
        if (!deadMan.empty()) {
            colour(11);
            sayAsDealer(deadMan);
            waitUnits = 36;
            pacedWait();
        }
    }

    // In the replay no search has run, so the winner and the tie flags are those still held from
    // before.
    auto w = static_cast<std::size_t>(block.winnerSeat);
    std::string label = " " + seatLabel[w] + " ";
    colour(10);
    // Prints over the labels drawn earlier, now in colour 10, for the winner and each tied seat.
    // Tied seats get the winner's label.
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s) {
        if (s == w || ties.tieFlag[s] == 1)
            printAt(showdownPlaces.labels[s][0], showdownPlaces.labels[s][1], label);
    }
    // Cleared only after the labels have used the flags.
    if (replay) ties.tieFlag.fill(0);

    if (speechOn == 1 && ties.tieOpen == 0 && !replay) sayAsDealer(block.seatName[w] + " wins");
    if (block.winnerSeat == 0 && !replay) block.humanBluffed = 0;
    // Only a strictly bigger pot counts. The record rises in any case, but the dealer speaks of it
    // only when the winner's seatHands is above 10.
    if (block.pot > block.biggestPot) {
        if (block.seatHands[w] > 10) {
            colour(11);
            sayAsDealer("Biggest pot of the game");
            waitUnits = 36;
            pacedWait();
        }
        block.biggestPot = block.pot;
    }
    awardPot();
}

// The member bodies are in this source file, so a table of another width needs its own line here
// or it won't link. Six places serve the five-card games.
template class CardTableModule<6>;
template class CardTableModule<8>;

}  // namespace ega::stud
