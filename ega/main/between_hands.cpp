// The pass before every hand: settling, champion, decks, dealer, game choice, the table's
// chips, comings and goings, then the shuffle, the cut, the antes and the chain to the module.
#include "ega/main/cards.h"
#include "ega/main/player_files.h"
#include "ega/main/quilega.h"
#include "platform/number_format.h"
#include "support/system.h"

namespace ega::main {

using platform::PutMode;
using platform::ScreenImage;

namespace {

// There is no range check: a negative seat would turn into a huge index. Code that may hold -1, as
// winnerSeat can, has to test it first.
std::size_t seat(int s) {
    return static_cast<std::size_t>(s);
}

}  // namespace

// Skipped altogether when soundOff is 1, so the pauses that must remain in a silent game are made
// with pacedWait.
void Quilega::click(double ticks) {
    if (block.soundOff != 1) tone(37, ticks);
}

// Record 53 holds the back for deck colour 0 and 54 the one for colour 1. The copy in backBuffer
// does not follow deckColour by itself, so this has to run again after the colour changes.
void Quilega::readBackImage() {
    cardRecord = static_cast<std::int16_t>(53 + block.deckColour);
    readCardImage();
    std::copy_n(cardBuffer.begin(), 2061, backBuffer.begin());  // one card-image record
}

// Drawing the same image twice with Xor restores the pixels beneath it, so the pile shows for a
// moment and nothing has to be saved or repainted.
void Quilega::putPileFlash(const ScreenImage& pile, int x, int y) {
    screen.put(x, y, pile, PutMode::Xor);
    screen.put(x, y, pile, PutMode::Xor);
}

// Runs the pass in a fixed order, since later steps read what earlier ones set: seats are settled
// before folded flags are rebuilt, and those are counted before a champion is looked for. It
// leaves early for the statistics when a champion is found or the player has no money, and for the
// menu when no game is chosen.
Quilega::Step Quilega::startNextHand() {
    block.returnCode = static_cast<std::int16_t>(EgaReturnCode::NextHand);
    block.seatFolded.fill(0);
    reseedFromTimer();
    // An opponent from 1 to 4 is drawn, then replaced by 0 if the player has less than 5000.
    block.peekSeat = static_cast<std::int16_t>(machine.random().random(4) + 1);
    if (block.seatMoney[0] < 5000) block.peekSeat = 0;
    settleBrokeSeats();
    for (int s = 0; s < SeatCount; ++s) {
        // A count held at its 16-bit top never wraps to a negative one.
        if (block.seatOut[seat(s)] == 0 && block.seatHands[seat(s)] < MaxSeatHands)
            ++block.seatHands[seat(s)];
    }
    block.foldedCount = 0;
    // Cleared only now, because settleBrokeSeats names the last hand's winner as the creditor.
    block.winnerSeat = -1;
    // Folded flags start at 0 and are set again from the out and away flags, so seats that just
    // went broke are counted too.
    for (int s = 0; s < SeatCount; ++s) {
        if (block.seatOut[seat(s)] == 1 || block.seatAway[seat(s)] == 1)
            block.seatFolded[seat(s)] = 1;
        if (block.seatFolded[seat(s)] == 1) ++block.foldedCount;
    }
    if (crownChampion()) return showStatistics();
    if (block.seatMoney[0] <= 0) return showStatistics();
    changeDecksIfDue();
    moveDealer();
    if (!chooseGame()) return Step::InGameMenu;
    drawTableChips();
    updateAwayOpponent();

    // This orders the cards; showDeckRiffle merely shows it. cutTheCards then cuts the same deck,
    // so it has to follow.
    shuffleDeck(block.deck, machine.random());
    showDeckRiffle();
    cutTheCards();
    takeAntes();
    waitUnits = 18;
    pacedWait();
    closeCardFile();
    lineText.clear();
    sayLine();
    chainToGameModule();
}

// Seats with nothing left or a debt are marked out and announced. Opponents already out are
// skipped, so they are not announced again on later hands. The player comes last, with a wording
// of his own.
void Quilega::settleBrokeSeats() {
    // After a hand left unfinished there is no last winner to owe: the house is owed.
    auto creditor = [&] {
        int w = block.winnerSeat;
        return w >= 0 && w < SeatCount ? block.seatName[seat(w)] : std::string("the house");
    };
    // The amount passes through shared members: moneyText turns moneyAmount into moneyString,
    // which is returned at once. The sign is turned, so a balance of -250 is told as a debt of
    // 250.
    auto owed = [&](int s) {
        moneyAmount = -block.seatMoney[seat(s)];
        moneyText();
        return moneyString;
    };
    for (int s = 1; s <= 4; ++s) {
        float money = block.seatMoney[seat(s)];
        if (money > 0 || block.seatOut[seat(s)] == 1) continue;
        block.seatOut[seat(s)] = 1;
        const std::string& name = block.seatName[seat(s)];
        lineText = money < 0 ? name + " is broke owing " + creditor() + owed(s) + " on marker"
                             : name + " is broke and out of the game";
        dealerSpeaks();
    }
    float money = block.seatMoney[0];
    const std::string& player = block.seatName[0];
    if (money < 0) {
        block.seatOut[0] = 1;
        lineText = "Sorry, " + player + " you are broke and owe " + creditor() + owed(0) +
                   " on your marker";
        dealerSpeaks();
    } else if (money == 0) {
        block.seatOut[0] = 1;
        lineText = "Sorry, " + player + " you are broke and out of the game";
        dealerSpeaks();
    }
}

// Acts when exactly four seats are folded, which leaves one to crown. It then fills the screen,
// waits for a left click and returns true, so the caller stops dealing.
bool Quilega::crownChampion() {
    if (block.foldedCount != 4) return false;
    int champion = 0;
    for (int s = 0; s < SeatCount; ++s) {
        if (block.seatFolded[seat(s)] == 0) champion = s;
    }
    block.winnerSeat = static_cast<std::int16_t>(champion);
    const std::string& name = block.seatName[seat(champion)];
    championName = name;
    screen.clear();
    std::string line = champion == 0
                           ? "Congratulations " + name + ", you are the Quillbrook Champion"
                           : name + " is the Quillbrook Champion";
    colour(14);
    printAt(2, centredColumn(line.size()), line);
    nameText = "Zadi";
    loadPicture();
    putPicture(60, 80);
    if (speechOn == 1) {
        nameText = "Zadi";
        lineText = line;
        sayLine();
    }
    nameText = "Ty";
    loadPicture();
    putPicture(280, 150);
    if (champion != 0) {
        // Byte 0x82 is the accented e of code page 437. The picture is loaded under the plain
        // spelling, and nameText gets the full name back before the thanks are spoken.
        nameText = name == "Jos\x82" ? "Jose" : name;
        loadPicture();
        putPicture(370, 80);
        if (speechOn == 1) {
            nameText = name;
            lineText = "Thank you, Captain";
            sayLine();
        }
    } else {
        spotX = 420;
        spotY = 130;
        drawWallClock();
    }
    colour(8);
    std::string prompt = "Click left button to continue";
    printAt(24, centredColumn(prompt.size()), prompt);
    // The first reading is thrown away, so that presses it reports from before the prompt do not
    // end the wait.
    support::mousePresses(machine, leftPresses, rightPresses);
    leftPresses = 0;
    while (leftPresses == 0)
        support::mousePresses(machine, leftPresses, rightPresses);
    return true;
}

// A change comes on request or by chance: one draw in forty, once seat 1 has been in more than ten
// hands. deckDraw and decksChanged stay set for chooseGame, which picks its wording by them.
void Quilega::changeDecksIfDue() {
    reseedFromTimer();
    deckDraw = machine.random().random(40);
    decksChanged = (deckDraw == 3 && block.seatHands[1] > 10) || block.changeDecks == 1;
    if (!decksChanged) return;
    // Turns 0 into 1 and 1 into 0. The back image is read after this, so that it matches the new
    // deck.
    block.deckColour = static_cast<std::int16_t>(1 - block.deckColour);
    if (block.changeDecks == 1) {
        lineText = "Changing decks for " + block.seatName[0];
        dealerSpeaks();
    } else {
        // The first opponent still in asks for the new deck, and the break keeps the others quiet.
        for (int s = 1; s <= 4; ++s) {
            if (block.seatFolded[seat(s)] != 0) continue;
            colour(15);
            nameText = block.seatName[seat(s)];
            lineText = "Break out a new deck " + block.dealerName;
            sayLine();
            break;
        }
        waitUnits = 27;
        pacedWait();
    }
    readBackImage();
    block.changeDecks = 0;
    waitUnits = 18;
    pacedWait();
    showShuffleAnimation();
}

// Moves on at least one seat, from 4 round to 0, past seats away or out. The loop needs one seat
// that is neither; startNextHand has already left if the player is out of money.
void Quilega::moveDealer() {
    do {
        block.dealerSeat = static_cast<std::int16_t>((block.dealerSeat + 1) % SeatCount);
    } while (block.seatAway[seat(block.dealerSeat)] == 1 ||
             block.seatOut[seat(block.dealerSeat)] == 1);
}

// A selection from 1 to 4 is used without asking. Otherwise the dealer chooses: the player from a
// menu, an opponent by chance. False comes back only when the player leaves the menu without a
// choice.
bool Quilega::chooseGame() {
    if (block.gameSelection >= 1 && block.gameSelection <= 4) {
        gameToPlay = block.gameSelection;
        return true;
    }
    const std::string& player = block.seatName[0];
    colour(11);
    if (block.dealerSeat == 0) {
        // The draw made for the deck change is used again, so the two rarer questions come up one
        // time in forty each, and not after a change of decks.
        if (deckDraw == 0 && !decksChanged) {
            lineText = "Pick your poison, " + player + "?";
        } else if (deckDraw == 1 && !decksChanged) {
            lineText = "Pick your game, " + player + "?";
        } else {
            lineText = "What do you want to play " + player + "?";
        }
        dealerSpeaks();
        return askPlayerForGame();
    }
    const std::string& dealer = block.seatName[seat(block.dealerSeat)];
    bool quiet = block.dealerName == "Rerarivu Ravod" && speechOn == 1;
    lineText = "What's your game, " + dealer + (quiet ? "" : "?");
    colour(11);
    dealerSpeaks();
    reseedFromTimer();
    // g picks the entry and h decides whether the dealer's name is added. With g = 2 the entry is
    // 5 card stud, game 1, and the name follows if h is 2, one time in four. The table is not in
    // game order, so its game field must be used and not g.
    int g = machine.random().random(4);
    int h = machine.random().random(4);
    static constexpr struct {
        int game;
        const char* line;
        int withName;
    } choices[4] = {{2, "5 card draw", 0},
                    {3, "7 card stud", 1},
                    {1, "5 card stud", 2},
                    {4, "Texas Hold 'em", 0}};
    const auto& c = choices[g];
    gameToPlay = c.game;
    seatIndex = block.dealerSeat;
    lineText = std::string(c.line) + (h == c.withName ? ", " + block.dealerName : "");
    opponentSpeaks();
    return true;
}

// The items stand in the order of the game numbers, so the choice serves directly as gameToPlay: 1
// is 5 Card Stud and 4 is Texas Hold 'em. Reordering the items would start the wrong game.
bool Quilega::askPlayerForGame() {
    static const MenuBox games{" GAME SELECTION ",
                               6,
                               {"5 Card Stud", "5 Card Draw", "7 Card Stud", "Texas Hold 'em"},
                               36,
                               8,
                               {{{252, 100}}, {{252, 114}}, {{252, 128}}, {{252, 142}}},
                               250,
                               269,
                               {{{98, 112}}, {{112, 126}}, {{126, 140}}, {{140, 154}}},
                               14,
                               36,
                               {267, 176, 307, 201},
                               {320, 75},
                               "r100 bl100 l100",
                               "d140 r200 u140",
                               {250, 98},
                               "r20 d56 l20 u56 bd14 r20 bd14 l20 bd14 r20",
                               {267, 176}};
    // Before a first choice the menu opens on item 1.
    if (block.lastChosenGame == 0) block.lastChosenGame = 1;
    screen.setPages(0, 1);
    screen.clear();
    drawMenuBox(games);
    screen.setPages(0, 0);
    int choice = chooseInMenuBox(games, block.lastChosenGame);
    screen.clear();
    // 0 means the menu was left without a choice; gameToPlay and lastChosenGame keep their values.
    if (choice == 0) {
        support::mouseHide(machine);
        return false;
    }
    block.lastChosenGame = static_cast<std::int16_t>(choice);
    gameToPlay = choice;
    return true;
}

// Shows a seat's wealth by the kinds of chip in front of it. An opponent who is out has no chips,
// and by chance a decoration stands in his place.
void Quilega::drawTableChips() {
    // Indexed by seat, then chip kind, then x and y.
    static constexpr int chips[5][3][2] = {
        {{90, 250}, {42, 260}, {74, 285}},    {{72, 82}, {44, 59}, {26, 87}},
        {{445, 33}, {485, 30}, {459, 60}},    {{565, 60}, {569, 90}, {607, 77}},
        {{600, 315}, {510, 316}, {555, 316}},
    };
    struct Decoration {
        const char* name;
        int x, y;
    };
    // Indexed by seat and the draw d. A null name draws nothing; the player's row is empty because
    // his seat is skipped before the lookup.
    static constexpr Decoration decorations[5][4] = {
        {},
        {{"ml", 16, 87}, {"p", 16, 87}, {"cl", 16, 87}, {nullptr, 0, 0}},
        {{"at", 350, 20}, {"rc", 350, 20}, {nullptr, 0, 0}, {"cr", 350, 25}},
        {{nullptr, 0, 0}, {"h", 510, 20}, {"mt", 525, 20}, {"l", 607, 60}},
        {{"c", 500, 250}, {"pz", 470, 220}, {"eg", 470, 250}, {nullptr, 0, 0}},
    };
    screen.setPages(0, 1);
    screen.setColour(15);
    screen.setBackground(8);
    // Kind 0 is drawn for any seat still in. With a small bet of 5, a big bet of 10 and an ante of
    // 1 the limits are 6 and 16, so a seat holding 10 shows kinds 0 and 1.
    float red = static_cast<float>(block.smallBet + block.ante);
    float blue = static_cast<float>(block.smallBet + block.bigBet + block.ante);
    for (int s = 0; s < SeatCount; ++s) {
        float money = block.seatMoney[seat(s)];
        if (block.seatOut[seat(s)] == 1) {
            if (s == 0) continue;
            int d = machine.random().random(10);
            // Draws 4 to 9 leave the place bare, and this test also keeps d within the four
            // entries of a row.
            if (d > 3) continue;
            const Decoration& dec = decorations[s][d];
            if (dec.name == nullptr) continue;
            const std::string& name = block.seatName[4];
            if (s == 4 && d == 2 && name != "Doda" && name != "Reza") continue;
            nameText = dec.name;
            loadPicture();
            putPicture(dec.x, dec.y);
            continue;
        }
        for (int kind = 0; kind < 3; ++kind) {
            if (kind == 1 && money < red) continue;
            if (kind == 2 && money < blue) continue;
            int x = chips[s][kind][0], y = chips[s][kind][1];
            screen.circle(x + 2, y + 2, 18, 8);
            if (s == 0) screen.draw("p8,8");
            spotX = static_cast<std::int16_t>(x);
            spotY = static_cast<std::int16_t>(y);
            chipKind = static_cast<std::int16_t>(kind);
            drawChip();
        }
        if (s == 0 && block.tableLimit == 30000 &&
            money >= static_cast<float>(6 * block.bigBet + block.smallBet + block.ante)) {
            // Six chips, each one pixel above the last, make a stack; going from 297 up to 292
            // puts the top chip over the others.
            for (int y = 297; y >= 292; --y) {
                spotX = 28;
                spotY = static_cast<std::int16_t>(y);
                chipKind = 3;
                drawChip();
            }
        }
    }
    screen.setPages(0, 0);
}

// Sends at most one opponent away at a time and counts the hands until he returns. awaySeat 0
// means nobody, which works because the player in seat 0 is not chosen. If the draw gives seat 0
// or a seat that is out, nobody leaves.
void Quilega::updateAwayOpponent() {
    if (block.awaySeat == 0 && block.seatHands[1] > 10 && block.foldedCount < 2) {
        reseedFromTimer();
        if (machine.random().random(30) == 1) {
            reseedFromTimer();
            int s = machine.random().random(5);
            if (s != 0 && block.seatOut[seat(s)] == 0) {
                block.awaySeat = static_cast<std::int16_t>(s);
                block.seatAway[seat(s)] = 1;
                block.seatFolded[seat(s)] = 1;
                reseedFromTimer();
                int k = machine.random().random(2);
                block.awayLength = static_cast<std::int16_t>(k + 2);
                // Starts at -1 because the block below adds one in this same pass. With a length
                // of 2 the count runs 0, 1, 2 over three missed hands and reaches 3 on the next,
                // when the seat returns.
                block.awayDeals = -1;
                const std::string& name = block.seatName[seat(s)];
                lineText = name == "Zare"
                               ? "Zare went to the powder room"
                               : name + (k == 0 ? " made a pit stop" : " has a call from his wife");
                dealerSpeaks();
            }
        }
    }
    if (block.awaySeat != 0) {
        ++block.awayDeals;
        if (block.awayDeals > block.awayLength) {
            int s = block.awaySeat;
            block.seatAway[seat(s)] = 0;
            // A seat that went out meanwhile stays out: it is never dealt in again.
            if (block.seatOut[seat(s)] == 0) {
                // startNextHand has already folded this seat for being away, so the flag must be
                // cleared for it to be dealt in now.
                block.seatFolded[seat(s)] = 0;
                seatIndex = static_cast<std::int16_t>(s);
                lineText = "Deal me in";
                opponentSpeaks();
            }
            block.awaySeat = 0;
        }
    }
}

// Only a picture of the shuffle: the deck's order is not touched. The top half jumps between the
// left and right places, thirty times in all, and the closing box covers both.
void Quilega::showDeckRiffle() {
    nameText = block.deckColour == 0 ? "RS" : "bs";
    loadPicture();
    putPicture(165, 15);
    waitUnits = 6;
    pacedWait();
    putPicture(140, 15);
    putPicture(190, 15);
    for (int count = 1; count <= 30; ++count) {
        click(0.026);
        putPicture(count % 2 == 1 ? 140 : 190, 15);
    }
    waitUnits = 4;
    pacedWait();
    screen.fillBox(140, 15, 272, 56, 0);
}

// The seat before the dealer cuts, passing over those away or out. The player does it with the
// mouse and an opponent without waiting. The pile on the screen is for show; the deck itself is
// cut near the end by a random count.
void Quilega::cutTheCards() {
    reseedFromTimer();
    int r = machine.random().random(5);
    lineText.clear();
    int cutter = block.dealerSeat;
    do {
        // Adding SeatCount - 1 steps back one seat without going negative: from seat 0, (0 + 4) %
        // 5 is 4.
        cutter = (cutter + SeatCount - 1) % SeatCount;
    } while (block.seatAway[seat(cutter)] == 1 || block.seatOut[seat(cutter)] == 1);
    const std::string& cutterName = block.seatName[seat(cutter)];
    nameText = block.dealerName.substr(0, 5);
    if (r == 0) {
        lineText = "Cut 'em " + cutterName;
        colour(11);
    } else if (r == 3 && cutter != 0) {
        lineText = "Cutting me a winner";
        nameText = cutterName;
        colour(15);
    } else if (r == 4 && cutter != 0) {
        lineText = "Cut 'em thin to win";
        nameText = cutterName;
        colour(15);
    }
    // Draws 1 and 2 leave an opponent's cut without a remark, but the player is asked whatever was
    // drawn, since the game is about to wait for him.
    if (lineText.empty() && cutter == 0) {
        lineText = "Cut the cards " + cutterName;
        colour(11);
    }
    int x = cutter <= 1 ? 165 : cutter == 2 ? 265 : 365;
    int y = 100;
    // The lower pile lies ten pixels nearer the middle than the upper one: 175 under 165 for seats
    // 0 and 1, 255 under 265 for seat 2, and 355 under 365 for seats 3 and 4.
    int px = cutter <= 1 ? x + 10 : x - 10;

    // Loading the pile takes nameText: the speaker waits aside.
    std::string speaker = nameText;
    nameText = block.deckColour == 0 ? "RS" : "bs";
    loadPicture();
    // A picture that cannot be decoded becomes an empty image, and the cut goes on with it.
    auto pile = ScreenImage::decode(pictureBuffer).value_or(ScreenImage{});
    screen.put(165, 15, pile);
    waitUnits = 4;
    pacedWait();
    screen.fillBox(165, 15, 246, 56, 0);
    putPileFlash(pile, x - 40, y);
    screen.put(px, 155, pile);
    click(0.1);
    waitUnits = 18;
    pacedWait();
    nameText = speaker;
    sayLine();

    if (cutter == 0 && block.tutorialMode == 0) {
        auto seconds = [&] { return machine.timeOfDay().seconds; };
        // The clock gives 0 to 59, so a plain difference would go negative over the minute.
        // Started at 58 and read at 4, (4 - 58 + 60) % 60 is 6, which brings the reminder.
        int t0 = seconds();
        support::mouseShow(machine);
        for (;;) {
            std::int16_t left = 0, right = 0;
            support::mouseButtons(machine, left, right);
            if (left != 0) readMousePosition();
            if (left != 0 && HitBox{px, 155, px + 81, 196}.contains(mouseX, mouseY)) {
                support::mouseHide(machine);
                // While the button is held, the pile follows the pointer up and down at a fixed x.
                // Letting go ends the wait wherever the pointer is.
                while (left != 0) {
                    readMousePosition();
                    if (mouseY > 50 && mouseY < 260) putPileFlash(pile, px, mouseY - 20);
                    support::mouseButtons(machine, left, right);
                }
                break;
            }
            // Seconds of the minute: counted round the minute so that a reminder always comes.
            if ((seconds() - t0 + 60) % 60 > 5) {
                support::mouseHide(machine);
                nameText = block.dealerName.substr(0, 5);
                const std::string& name = block.seatName[0];
                static constexpr const char* reminders[3][2] = {
                    {"Are you going to cut the cards today, ", "?"},
                    {"Will you please cut the cards, ", "?"},
                    {"Cut the cards and we will play poker, ", ""},
                };
                const auto& reminder = reminders[machine.random().random(3)];
                lineText = reminder[0] + name + reminder[1];
                colour(11);
                sayLine();
                // Restarted after the line is spoken, so the time spent speaking does not count
                // towards the next reminder.
                t0 = seconds();
                support::mouseShow(machine);
            }
        }
    }
    screen.put(x, y, pile);
    click(0.1);
    waitUnits = 9;
    pacedWait();
    screen.fillBox(px, 155, px + 81, 196, 0);
    click(0.1);
    waitUnits = 6;
    pacedWait();
    screen.fillBox(x, 100, x + 81, 141, 0);
    reseedFromTimer();
    // The count runs from 1 to 24, so the cut is not empty. It does not depend on where the player
    // let go of the pile.
    cutDeck(block.deck, machine.random().random(24) + 1);
    waitUnits = 4;
    pacedWait();
}

// Takes the ante from the seats not folded and drops their chips at random places in the pot. The
// money is not checked first, so a balance can fall below zero; settleBrokeSeats deals with it
// before the next hand if it is still so.
void Quilega::takeAntes() {
    reseedFromTimer();
    for (int s = 0; s < SeatCount; ++s) {
        if (block.seatFolded[seat(s)] != 0) continue;
        // With three seats folded the two left pay double: at an ante of 5 each gives 10 and the
        // pot gains 20.
        int chips = block.foldedCount == 3 ? 2 : 1;
        block.seatMoney[seat(s)] -= static_cast<float>(chips * block.ante);
        block.pot += static_cast<float>(chips * block.ante);
        for (int chip = 0; chip < chips; ++chip) {
            spotX = static_cast<std::int16_t>(290 + machine.random().random(50));
            spotY = static_cast<std::int16_t>(150 + machine.random().random(40));
            chipKind = 0;
            drawChip();
            if (s != 0 && block.soundOff != 1) tone(1000, 0.1);
            // The player's first chip of a double ante has no pause after it, so both appear
            // together.
            if (s == 0 && chips == 2 && chip == 0) continue;
            waitUnits = 4;
            pacedWait();
        }
    }
}

// The index is the game number. Entry 0 repeats the module of game 1, so a number outside 1 to 4
// starts that one.
void Quilega::chainToGameModule() {
    static constexpr const char* modules[5] = {"voskega.ovl", "voskega.ovl", "peldega.ovl",
                                               "marloega.ovl", "braxega.ovl"};
    chain(modules[gameToPlay >= 1 && gameToPlay <= 4 ? gameToPlay : 0]);
}

// Shows the new deck being unpacked and spread. deckColour must already be changed, as it selects
// the pictures and the back. The cards are put in order later, by shuffleDeck.
void Quilega::showShuffleAnimation() {
    bool red = block.deckColour == 0;
    screen.setPages(0, 1);
    screen.setBackground(8);
    screen.clear();
    nameText = red ? "RB" : "bb";
    loadPicture();
    putPicture(20, 30);
    screen.fillBox(103, 30, 136, 123, 0);
    screen.setPages(0, 0);
    screen.setBackground(8);
    waitUnits = 27;
    pacedWait();
    putPicture(20, 30);
    waitUnits = 12;
    pacedWait();
    nameText = red ? "RS" : "bs";
    loadPicture();
    for (int x = 140; x <= 150; x += 2)
        putPicture(x, 30);
    waitUnits = 27;
    pacedWait();
    screen.fillBox(10, 30, 136, 123, 0);
    waitUnits = 18;
    pacedWait();
    screen.clear();
    readBackImage();
    // k takes 54 values, 1 to 266, and lays the backs ten pixels apart from x = 22 to x = 552.
    for (int k = 1; k <= 266; k += 5)
        putBack(2 * k + 20, 10);
    waitUnits = 9;
    pacedWait();
    screen.fillBox(20, 10, 32, 80, 0);
    waitUnits = 18;
    pacedWait();
    screen.fillBox(570, 10, 608, 73, 0);
    putBack(542, 10);
    waitUnits = 9;
    pacedWait();
    for (int i = 0; i < 15; ++i)
        click(0.1);
    waitUnits = 18;
    pacedWait();
    nameText = "TJ";
    loadPicture();
    putPicture(200, 90);
    click(0.1);
    // Gathers the spread from the left: the strip before a card is cleared and its back drawn
    // again, as the clearing reaches its left edge. For k = 1 that is 7 to 22, with the back at
    // 22.
    for (int k = 1; k <= 256; k += 5) {
        screen.fillBox(2 * k + 5, 10, 2 * k + 20, 80, 0);
        putBack(2 * k + 20, 10);
    }
    screen.clear();
}

}  // namespace ega::main
