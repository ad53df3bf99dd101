// The game modules' own forms of the screen, speech, wait and money routines.
#include <algorithm>
#include <cmath>
#include <utility>

#include "ega/stud/module.h"
#include "platform/number_format.h"
#include "support/system.h"

namespace ega::stud {

using ega::main::centredColumn;
using platform::PutMode;
using platform::ScreenImage;

EgaModule::EgaModule(platform::Machine& m, ega::main::EgaSharedBlock& b, const ModuleLayout& l,
                     const ModuleRules& r, const ModuleTalk& t)
    : EgaProgram(m, b),
      layout(l),
      rules(r),
      talk(t),
      chance(m, support::ReseedSource::TickTimer),
      clockChance(m, support::ReseedSource::ClockSeconds) {
    cardReadReport = r.cardReadReport;
}

void EgaModule::startModule() {
    nameText = "VOICE.EXE";
    findSpeechProgram();
    if (speechFound == 1) machine.speechControl(2);
    // Sound off wins over a speech program that was found, and sayLine then prints its lines
    // instead.
    if (block.soundOff == 1) speechOn = 0;
    support::mousePresses(machine, leftPresses, rightPresses);
    openCardFile();
    // The deal's first remark would blank it before the player could read it.
    if (!cardFileReport.empty()) {
        lineText = cardFileReport;
        warningMessage();
        // warningMessage leaves the text in place, and the next sayLine would say it again.
        lineText.clear();
    }
    // The card faces take records 1 to 52, so the two backs follow as 53 and 54. The image is then
    // copied to backBuffer, apart from the buffer that card images are read into.
    cardRecord = static_cast<std::int16_t>(block.deckColour == 0 ? 53 : 54);
    readCardImage();
    backBuffer = cardBuffer;
}

void EgaModule::startHand() {
    startModule();
    cardRound = 0;
    pairRemarkDone = 0;
    lastRankDealt.clear();
    // Seat 0 is the human player, so "nobody yet" has to be -1.
    lastRaiser = -1;
    laidBack = -1;
    seatValue.fill(0);
}

void EgaModule::printAt(int row, int column, std::string_view text) {
    // Columns run from 1 to 80, and text is cut at the right edge: at column 78 three characters
    // are left. Without this return, a column past 81 would make the length negative, and the cast
    // would turn that into a huge one that cuts nothing.
    if (column > 80) return;
    EgaProgram::printAt(row, column, text.substr(0, static_cast<std::size_t>(81 - column)));
}

void EgaModule::eraseAt(int row, int column, std::size_t blanks, std::size_t printed) {
    // The longer of the two counts, so text that ran past its field is wiped as well.
    printAt(row, column, std::string(std::max(blanks, printed), ' '));
}

// Speaks the line or prints it centred on the top row, then empties lineText. Called with an empty
// line it just blanks that row, even with speech on, and dealerSpeaks uses this to clean up.
void EgaModule::sayLine() {
    if (speechOn == 1 && !lineText.empty()) {
        // A speaker missing from the table keeps the voice values of the one before.
        for (const auto& v : ega::main::voiceTable) {
            if (nameText == v.speaker)
                std::copy(std::begin(v.values), std::end(v.values), voiceValues);
        }
        if (nameText == "Zare" && lineText.back() == '?') lineText.pop_back();
        std::string spoken = lineText;
        for (const auto& r : ega::main::speechRespellings) {
            std::string_view written = r.written;
            // Of the shared respellings only these two are applied here, and only to the first
            // place each is found.
            if (written != "Jos\x82" && written != "Dorad") continue;
            auto at = spoken.find(written);
            if (at != std::string::npos) spoken.replace(at, written.size(), r.spoken);
        }
        machine.speechSetVoice(voiceValues);
        machine.speechSay(nameText, spoken);
    } else {
        printAt(1, 1, std::string(80, ' '));
        printAt(1, centredColumn(lineText.size()), lineText);
    }
    lineText.clear();
}

void EgaModule::dealerSpeaks() {
    backgroundBuffer = screen.capture(120, 20, 314, 170);
    nameText = block.dealerName.substr(0, 5);
    loadPicture();
    putPicture(120, 20);
    colour(11);
    sayLine();
    if (speechOn == 0) {
        // Printed text needs time to be read before the portrait and the line are taken away.
        waitUnits = 48;
        pacedWait();
    }
    screen.put(120, 20, backgroundBuffer, PutMode::Copy);
    backgroundBuffer = ScreenImage{};
    // The first call emptied lineText, so this one wipes the printed line from the top row.
    sayLine();
}

void EgaModule::warningMessage(bool withTone) {
    if (withTone) tone(100, 1);
    printAt(1, 1, std::string(80, ' '));
    colour(11);
    printAt(1, centredColumn(lineText.size()), lineText);
    waitForKeyOrClick();
    printAt(1, 1, std::string(80, ' '));
}

void EgaModule::loadPicture() {
    // DOS takes a file name that ends in a zero byte, so one is added by hand.
    std::string fileName = nameText + ".IMG" + '\0';
    std::int16_t handle = 0;
    support::dosOpen(machine, fileName, 0, 0, handle, fileError);
    if (fileError != 0) {
        // The buffer keeps the picture before; the hand goes on without this one.
        showDrawingPage();
        machine.print("Error opening image file");
        return;
    }
    readPictureFile(handle);
}

// Scales waitUnits in place by the chosen pace, in tenths and rounded down: 48 units at 15 tenths
// would become 72. Callers must set waitUnits afresh before each call, or the scaling builds up. A
// pace outside 0 to 3 counts as 1, and the module's minimum is applied last.
void EgaModule::pacedWait() {
    int pace = block.pace >= 0 && block.pace <= 3 ? block.pace : 1;
    waitUnits = static_cast<std::int16_t>(waitUnits * ega::main::paceTenths[pace] / 10);
    waitUnits = std::max(waitUnits, rules.pacedWaitMinimum);
    waitWatchingKeys(waitUnits);
}

// There is no else, so this relies on leaveHand not coming back once it has chained to the next
// program.
void EgaModule::escapeFromWait() {
    if (block.tutorialMode == 1)
        leaveHand(static_cast<std::int16_t>(rules.observedCode), "jovaega.ovl");
    leaveHand(static_cast<std::int16_t>(ega::main::EgaReturnCode::GameMenu), "quilega");
}

void EgaModule::leaveHand(std::int16_t returnCode, const std::string& programFile) {
    // Has to be stored before chain gives up control to the other program.
    block.returnCode = returnCode;
    chain(programFile);
}

void EgaModule::clearSeatRemarks() {
    for (const auto& place : remarkPlaces)
        printAt(place[0], place[1], std::string(16, ' '));
}

void EgaModule::moneyText() {
    std::string text = "$" + platform::numberString(moneyAmount);
    // The number's text keeps a place for its sign, so the length is tested before blanks go: "$
    // 950" has five characters and gets no comma, while "$ 1234" has six and becomes "$1,234".
    if (text.size() > 5) text.insert(text.size() - 3, ",");
    std::erase(text, ' ');
    if (text.size() > 10) text.resize(10);
    moneyString = text;
}

void EgaModule::moneyDisplay() {
    // The pointer is hidden before the capture, or its image would be saved with the background
    // and put back later.
    support::mouseHide(machine);
    backgroundBuffer = screen.capture(19, 133, 211, 219);
    screen.fillBox(19, 133, 211, 219, 0);
    screen.box(21, 135, 209, 217, 2);
    colour(10);
    for (std::size_t s = 0; s < ega::main::SeatCount; ++s) {
        std::string name = block.seatName[s];
        if (name.size() < 11) name += std::string(11 - name.size(), ' ');
        printAt(
            11 + static_cast<int>(s), 6,
            name + platform::formatUsing(s == 0 ? "$###,### " : " ###,### ", block.seatMoney[s]));
    }
    if (speechOn == 1) {
        float money = block.seatMoney[0];
        // The sign is dropped because the wording, having or owing, already tells it.
        std::string amount = platform::numberString(std::fabs(money));
        if (!amount.empty() && amount[0] == ' ') amount.erase(0, 1);
        // Said without the portrait, which would cover the box.
        sayAsDealer(money > 0 ? "You have $" + amount : "You are $" + amount + " on your marker");
    }
    // The box stays up for as long as the left button is held.
    for (;;) {
        support::mouseButtons(machine, leftHeld, rightHeld);
        if (leftHeld == 0) break;
    }
    screen.put(19, 133, backgroundBuffer, PutMode::Copy);
    backgroundBuffer = ScreenImage{};
    support::mouseShow(machine);
}

void EgaModule::flushKeyboard() {
    support::flushKeyboard(machine);
}

void EgaModule::dealClick() {
    if (block.soundOff == 0) {
        tone(37, 0.5);
    } else {
        // Without the tone, a tick's wait still keeps the cards from all landing at once.
        support::waitTicks(machine, 1);
    }
}

void EgaModule::sayAsDealer(std::string line) {
    lineText = std::move(line);
    nameText = block.dealerName.substr(0, 5);
    sayLine();
}

void EgaModule::remarkFromSeat(int seat, std::string line) {
    // Only a computer seat has a portrait to speak with.
    if (line.empty() || seat < 1 || seat > 4) return;
    // The speaker becomes the acting seat and stays so; a caller that still needs the former one
    // must keep it.
    actingSeat = static_cast<std::int16_t>(seat);
    seatIndex = actingSeat;
    lineText = std::move(line);
    opponentSpeaks();
}

// --- the dealer on the up cards ---

void EgaModule::sayDealerLine(int seat, const DealerLine& line) {
    colour(11);
    lineText = line.lineText;
    switch (line.voice) {
        case LineVoice::Dealer:
            nameText = block.dealerName.substr(0, 5);
            sayLine();
            break;
        case LineVoice::Seat:
            printAt(remarkPlaces[seat][0], remarkPlaces[seat][1], lineText);
            // sayLine is not called for a seat's printed remark, so the text has to be cleared
            // here.
            lineText.clear();
            break;
        case LineVoice::Portrait:
            dealerSpeaks();
            break;
    }
    // Zero skips the wait altogether, since pacedWait would raise it to the minimum.
    if (line.waitUnits > 0) {
        waitUnits = line.waitUnits;
        pacedWait();
    }
}

void EgaModule::sayCardComment(int seat, const CardComment& comment) {
    // The comment's results go back into the module before anything is said, so they are in place
    // for the next card and for cheapCardRemark. The pair remark, if there is one, follows the
    // main comment.
    lastRankDealt = comment.lastRankDealt;
    dealtRank = comment.lastRankDealt;
    cheapFlag = comment.cheapFlag;
    pairRemarkDone = comment.pairRemarkDone;
    sayDealerLine(seat, comment.comment);
    if (comment.pairRemark) sayDealerLine(seat, *comment.pairRemark);
}

void EgaModule::cheapCardRemark(int seat) {
    if (cheapFlag != 1) return;
    // The full name is needed because this method hides the free function of the same name. The
    // flag is then cleared, so one cheap card gets one remark.
    sayDealerLine(seat, ega::stud::cheapCardRemark(dealtRank, speechOn));
    cheapFlag = 0;
}

}  // namespace ega::stud
