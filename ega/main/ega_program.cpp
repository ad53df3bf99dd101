/*
 * Draws cards, chips, portraits and the clock, speaks or prints the characters' lines, and handles
 * waits, keys and the mouse for the EGA programs. The methods pass values through members more
 * than through arguments: callers set nameText, lineText, seatIndex or spotX and spotY first, and
 * many calls overwrite them, along with waitUnits and the current colour. Pictures go from file to
 * byte buffer to a decoded image, which a cache keeps. Leaving a program, normally or on a bad
 * picture, closes the card file and then throws, so nothing after such a call runs.
 */
#include "ega/main/ega_program.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/number_format.h"
#include "platform/program_flow.h"
#include "support/system.h"

namespace ega::main {

using platform::PutMode;
using platform::ScreenImage;

namespace {

// Serves as record size for the seek, as read length and as buffer size; the three must agree or
// the cards would be read out of step.
constexpr int CardRecordLength = 2061;

}  // namespace

std::string respell(std::string line) {
    // Entries apply in table order, each to its first occurrence only, and a later entry sees what
    // earlier ones have put in.
    for (const Respelling& r : speechRespellings) {
        auto at = line.find(r.written);
        if (at != std::string::npos) line.replace(at, std::strlen(r.written), r.spoken);
    }
    return line;
}

int centredColumn(std::size_t length) {
    // Halves round to the even column: lengths 5 and 7 give 38.5 and 37.5, and both start at
    // column 38. A full line of 80 starts at column 1.
    return static_cast<int>(std::nearbyint(41.0 - static_cast<double>(length) / 2.0));
}

std::string formatMoneyText(float amount) {
    std::string text = "$" + platform::numberString(amount);
    // "$12500" becomes "$12,500". Its 7 characters then get 1.5, rounded to 2, spaces on each
    // side, and the resulting 11 are cut to 10.
    if (text.size() > 5) text.insert(text.size() - 3, ",");
    if (text.size() < 10) {
        auto n = static_cast<std::size_t>(
            std::nearbyint((10.0 - static_cast<double>(text.size())) / 2.0));
        text = std::string(n, ' ') + text + std::string(n, ' ');
    }
    if (text.size() > 10) text.resize(10);
    return text;
}

bool wholePicture(std::span<const std::uint8_t> bytes) {
    // The length test comes first so that the four header bytes exist before they are read. They
    // form two low-byte-first numbers, and the size they imply must match exactly: a missing byte
    // and an extra one both fail.
    return bytes.size() >= 4 && ScreenImage::encodedSize(bytes[0] | bytes[1] << 8,
                                                         bytes[2] | bytes[3] << 8) == bytes.size();
}

int hourHandAngle(int hours, int minutes) {
    // The angle runs anticlockwise from upright, so the hand's clockwise turn is subtracted: 3:30
    // gives 360 - 15 - 90 = 255. Afternoon hours go negative, 15:00 giving -90, which points the
    // same way as 270.
    return static_cast<int>(std::nearbyint(360.0 - minutes * 0.5 - hours * 30.0));
}

int minuteHandAngle(int minutes) {
    return 360 - 6 * minutes;
}

EgaProgram::EgaProgram(platform::Machine& m, EgaSharedBlock& b)
    : machine(m), screen(m.ega()), block(b), cardBuffer(2063 * 2), backBuffer(2063 * 2) {}

// --- card images and pictures ---

void EgaProgram::openCardFile() {
    support::dosOpen(machine, "CDS.IMG", 0, 0, cardFileHandle, fileError);
    // A failed open does not end the program. This flag makes later reads empty the buffer and
    // keeps closeCardFile away from the handle.
    cardFileOpen = fileError == 0;
    cardFileReport.clear();
    if (!cardFileOpen) {
        cardFileReport = "Error opening card file " + platform::numberString(fileError);
        machine.print(cardFileReport);
        machine.newLine();
    }
}

void EgaProgram::closeCardFile() {
    if (cardFileOpen) support::dosClose(machine, cardFileHandle);
    // Clearing the flag makes a second call harmless, which matters because several ways out of
    // the program call this.
    cardFileOpen = false;
}

void EgaProgram::readCardImage() {
    // Without the card file there is nothing to read: the buffer is emptied so that the card
    // draws nothing instead of an old picture, and no read goes through a bad handle.
    if (!cardFileOpen) {
        std::fill(cardBuffer.begin(), cardBuffer.end(), 0);
        fileError = 6;  // invalid handle, as a read through a closed one would say
        reportCardRead();
        return;
    }
    // The buffer may hold a kept face of another size; a read always fills a whole record.
    cardBuffer.resize(CardRecordLength);
    // The seek picks the record named by cardRecord; the read then takes one record from that
    // position.
    support::dosSeekRecord(machine, cardFileHandle, CardRecordLength, cardRecord);
    std::int16_t got = 0;
    support::dosRead(machine, cardFileHandle, cardBuffer, CardRecordLength, got, fileError);
    reportCardRead();
}

void EgaProgram::reportCardRead() {
    if (cardReadReport == CardReadReport::Silent || fileError == 0) return;
    std::string report = "Error getting card from file ";
    if (cardReadReport == CardReadReport::Code) {
        report += platform::numberString(fileError);
    } else {
        // Both remaining modes name the record as well as the error; they differ in whether the
        // player must press a key.
        report += platform::numberPrinted(fileError) + platform::numberPrinted(cardRecord);
    }
    if (cardReadReport == CardReadReport::CodeAndRecordThenKey) {
        // A report the player must answer is shown on the page it goes on.
        showDrawingPage();
        printAt(24, 1, report);
        machine.waitKey();
        return;
    }
    printAt(24, 1, report);
}

namespace {

// The pictures and cards decoded so far, by their bytes. The same few dozen are put again and
// again, hand after hand and program after program: each is decoded once a run.
class DecodedPictures {
  public:
    // The returned reference points into the cache, and a later call may clear it, so use it
    // before asking for another picture. Bytes that do not decode are kept too, as an empty image,
    // and are not tried again.
    const std::optional<ScreenImage>& decoded(const std::vector<std::uint8_t>& bytes) {
        std::uint64_t key = hashOf(bytes);
        auto [first, last] = entries_.equal_range(key);
        for (auto it = first; it != last; ++it)
            if (it->second.bytes == bytes) return it->second.image;
        // The cache is emptied whole at 256 entries, which bounds its memory without tracking
        // which pictures are in use.
        if (entries_.size() >= MaxEntries) entries_.clear();
        return entries_.emplace(key, Entry{bytes, ScreenImage::decode(bytes)})->second.image;
    }

  private:
    static constexpr std::size_t MaxEntries = 256;
    struct Entry {
        std::vector<std::uint8_t> bytes;
        std::optional<ScreenImage> image;
    };

    // The size, the start and words spread over the rest: pictures of one size differ there,
    // and the bytes are compared in full anyway.
    static std::uint64_t hashOf(const std::vector<std::uint8_t>& bytes) {
        std::uint64_t h = 0xcbf29ce484222325u ^ bytes.size();
        auto mix = [&h](std::uint64_t word) {
            h = (h ^ word) * 0x100000001b3u;
            h ^= h >> 29;
        };
        const std::size_t words = bytes.size() / 8;
        // Without the minimum of 1, a picture of 9 to 63 words would get step 0 and the loop would
        // never end. A card of 2061 bytes has 257 words and step 4: the first 8 words and 63 later
        // ones are mixed.
        const std::size_t step = std::max<std::size_t>(1, words / 64);
        for (std::size_t w = 0; w < words; w += w < 8 ? 1 : step) {
            std::uint64_t word;
            // Copying the word out avoids reading through a pointer that may not be aligned for 64
            // bits.
            std::memcpy(&word, bytes.data() + 8 * w, 8);
            mix(word);
        }
        // The last bytes that do not fill a word, 5 for a card record, are mixed one by one.
        for (std::size_t i = 8 * words; i < bytes.size(); ++i)
            mix(bytes[i]);
        return h;
    }

    std::unordered_multimap<std::uint64_t, Entry> entries_;
};

}  // namespace

void EgaProgram::putBuffer(const std::vector<std::uint8_t>& buffer, int x, int y) {
    // Being static, the cache outlives any one program object and is shared by cards, backs and
    // pictures alike.
    static DecodedPictures pictures;
    const std::optional<ScreenImage>& image = pictures.decoded(buffer);
    if (image) screen.put(x, y, *image, PutMode::Copy);
}

void EgaProgram::putCard(int x, int y) {
    putBuffer(cardBuffer, x, y);
}

void EgaProgram::putBack(int x, int y) {
    putBuffer(backBuffer, x, y);
}

void EgaProgram::loadPicture() {
    // DOS expects the file name to end in a zero byte.
    std::string fileName = nameText + ".IMG" + '\0';
    std::int16_t handle = 0;
    support::dosOpen(machine, fileName, 0, 0, handle, fileError);
    if (fileError != 0) {
        showDrawingPage();
        machine.print("Error opening image file" + platform::numberPrinted(fileError));
        machine.print("Error READING image file");
        // This throws, so the read below runs only with a handle that was opened.
        endOnUnreadablePicture("cannot be opened (DOS error " + std::to_string(fileError) + ")");
    }
    readPictureFile(handle);
}

void EgaProgram::readPictureFile(std::int16_t handle) {
    std::array<std::uint16_t, 2> length{};
    support::dosFileSize(machine, handle, length);
    auto pictureSize = static_cast<std::int16_t>(support::fileSizeToNumber(length));
    // A negative size still gets four zero bytes here, and the test on pictureSize below then
    // refuses the file.
    pictureBuffer.assign(static_cast<std::size_t>(std::max<int>(pictureSize, 0) + 2) * 2, 0);
    std::int16_t got = 0;
    support::dosRead(machine, handle, pictureBuffer, pictureSize, got, fileError);
    bool whole =
        fileError == 0 && pictureSize >= 0 &&
        wholePicture(std::span(pictureBuffer).first(static_cast<std::size_t>(pictureSize)));
    // Closed before the result is acted on, because the failing branch throws and would leave the
    // handle open.
    support::dosClose(machine, handle);
    if (!whole) {
        showDrawingPage();
        machine.print("Error READING image file");
        endOnUnreadablePicture("is damaged");
    }
}

void EgaProgram::showDrawingPage() {
    // Makes the page being drawn the visible one too, so that a message printed next can be seen.
    screen.setPages(screen.drawingPage(), screen.drawingPage());
}

void EgaProgram::endOnUnreadablePicture(const std::string& why) {
    closeCardFile();
    throw platform::RunEnd{platform::ExitUnreadableFile,
                           "Picture file " + nameText + ".IMG " + why};
}

void EgaProgram::putPicture(int x, int y) {
    putBuffer(pictureBuffer, x, y);
}

// --- chips, stacks, clock, money ---

namespace {

// The four stamped letters of the short name, upright, from the top-left of the first letter;
// each letter 3 pixels wide and 5 high with a pixel between letters.
constexpr const char* stampUpright = "r2d4l2u4bd3br1f1bu4br2 d4r2u4br2 r2bl1d4bl1r2bu4br2 d4r2";

// Turns a DRAW macro by half a turn by exchanging opposite directions: "r2d4" becomes "l2u4".
// Lengths and the b prefix for moves without drawing stay as they are.
std::string upsideDown(std::string_view macro) {
    std::string out(macro);
    for (char& c : out) {
        switch (c) {
            case 'u':
                c = 'd';
                break;
            case 'd':
                c = 'u';
                break;
            case 'l':
                c = 'r';
                break;
            case 'r':
                c = 'l';
                break;
            case 'e':
                c = 'g';
                break;
            case 'g':
                c = 'e';
                break;
            case 'f':
                c = 'h';
                break;
            case 'h':
                c = 'f';
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace

void EgaProgram::drawChip() {
    int x = spotX, y = spotY;
    screen.circle(x + 1, y + 1, 18, 8);
    // The paint commands carry no position; they fill from the point the preceding circle leaves
    // current, so each must directly follow its circle.
    screen.draw("p8,8");
    screen.circle(x, y, 18, 2);
    screen.draw("p0,2");
    static constexpr const char* outer[] = {"p15 ,7", "p4 ,7", "p1 ,7", "p1 ,7"};
    static constexpr const char* inner[] = {"p15,7", "p4,7", "p1,7", "p1,7"};
    // Another kind leaves a black disc with an edge in colour 2. Kinds 2 and 3 are painted alike.
    if (chipKind >= 0 && chipKind <= 3) {
        screen.circle(x, y, 18, 7);
        screen.draw(outer[chipKind]);
        screen.circle(x, y, 14, 7);
        screen.draw(inner[chipKind]);
    }
    // This reseeds the machine's one generator, so drawing a chip also affects what is later drawn
    // from it.
    reseedFromTimer();
    int placement = machine.random().random(5);
    colour(7);
    struct Stamp {
        int dx, dy;
        bool reversed;
        int angle;
    };
    static constexpr Stamp stamps[] = {
        {-5, 2, false, 45}, {-5, -2, false, 0}, {5, 2, true, 0},
        {-2, 5, false, 90}, {6, -1, true, 45},
    };
    const Stamp& s = stamps[placement];
    // The stamp starts off centre because the letters run on from this point; the reversed ones
    // start on the right and run left.
    screen.setPoint(x + s.dx, y + s.dy);
    std::string letters = s.reversed ? upsideDown(stampUpright) : std::string(stampUpright);
    if (s.angle != 0) {
        waitUnits = static_cast<std::int16_t>(s.angle);
        screen.draw("ta" + std::to_string(waitUnits));
    }
    screen.draw(letters);
    if (s.angle != 0) {
        waitUnits = 0;
        // The angle set by ta lasts beyond this call, and later boxes and tick marks would come
        // out tilted without the reset.
        screen.draw("ta0");
    }
}

void EgaProgram::drawChipStacks() {
    struct SeatStacks {
        int x1, y1, x2, y2;  // the area cleared
        int markerX, markerY;
        int chips[3][2];  // white, red, blue
    };
    static constexpr SeatStacks seats[5] = {
        {},
        {6, 45, 95, 103, 6, 45, {{72, 82}, {44, 59}, {26, 87}}},
        {419, 15, 509, 78, 419, 15, {{445, 33}, {485, 30}, {459, 60}}},
        {541, 44, 628, 108, 541, 44, {{565, 60}, {569, 90}, {607, 77}}},
        {488, 300, 620, 332, 400, 300, {{600, 315}, {510, 316}, {555, 316}}},
    };
    int s = seatIndex;
    // Seat 0 has no stack on the table, and its entry above is just a placeholder that keeps the
    // seat numbers as indexes.
    if (s < 1 || s > 4) return;
    const SeatStacks& seat = seats[s];
    float money = block.seatMoney[static_cast<std::size_t>(s)];
    // Negative money means the seat plays on its marker, so a note replaces the chips.
    if (money < 0) {
        nameText = "mkr";
        loadPicture();
        screen.fillBox(seat.x1, seat.y1, seat.x2, seat.y2, 0);
        // Seat 4's note sits left of its area: clear what it covers, or it leaves pixels behind.
        if (auto note = ScreenImage::decode(pictureBuffer)) {
            screen.fillBox(seat.markerX, seat.markerY, seat.markerX + note->width - 1,
                           seat.markerY + note->height - 1, 0);
        }
        putPicture(seat.markerX, seat.markerY);
        return;
    }
    screen.fillBox(seat.x1, seat.y1, seat.x2, seat.y2, 0);
    // With ante 1 and bets 2 and 5 the limits are 1, 3 and 8. Money of 2 shows white alone, 3 adds
    // red and 8 adds blue; exactly 1 shows no chip, since white needs more than the ante.
    float thresholds[3] = {static_cast<float>(block.ante) + 0.0f,
                           static_cast<float>(block.ante + block.smallBet),
                           static_cast<float>(block.ante + block.smallBet + block.bigBet)};
    for (int kind = 0; kind < 3; ++kind) {
        bool shown = kind == 0 ? money > thresholds[0] : money >= thresholds[kind];
        if (!shown) continue;
        int cx = seat.chips[kind][0], cy = seat.chips[kind][1];
        screen.circle(cx + 2, cy + 2, 18, 8);
        spotX = static_cast<std::int16_t>(cx);
        spotY = static_cast<std::int16_t>(cy);
        // The loop index doubles as the chip's colour number: 0 white, 1 red, 2 blue.
        chipKind = static_cast<std::int16_t>(kind);
        drawChip();
    }
}

void EgaProgram::drawWallClock() {
    int x = spotX, y = spotY;
    nameText = "w";
    loadPicture();
    putPicture(x, y);
    std::int16_t h = 0, m = 0, s = 0, status = 0;
    support::rtcGetTime(machine, h, m, s, status);
    int previous = screen.colour();
    colour(0);
    // Both hands start from the clock's centre, so the point is set again before the second; the
    // first leaves it at the tip of its hand.
    screen.pset(x + 53, y + 39, 0);
    screen.draw("ta" + std::to_string(hourHandAngle(h, m)) + " u9 g2 be2 f2");
    screen.pset(x + 53, y + 39, 0);
    screen.draw("ta" + std::to_string(minuteHandAngle(m)) + " u17 g2 be2 f2");
    waitUnits = 0;
    screen.draw("ta0");
    colour(previous);
}

void EgaProgram::moneyText() {
    moneyString = formatMoneyText(moneyAmount);
}

// --- speech line and talking heads ---

void EgaProgram::findSpeechProgram() {
    // speechFound keeps what the machine can do while speechOn is the current choice, so F10 can
    // restore speech only where it exists.
    speechFound = machine.speechPresent() ? 1 : 0;
    speechOn = speechFound;
}

void EgaProgram::sayLine() {
    if (speechOn == 1 && !lineText.empty()) {
        // A speaker without an entry keeps the voice values already loaded.
        for (const VoiceEntry& v : voiceTable) {
            if (nameText == v.speaker)
                std::copy(std::begin(v.values), std::end(v.values), voiceValues);
        }
        std::string spoken = respell(lineText);
        machine.speechSetVoice(voiceValues);
        machine.speechSay(nameText, spoken);
    } else {
        // An empty line lands here even with speech on and blanks row 1, which is how callers wipe
        // a printed line with a second sayLine.
        printAt(1, 1, std::string(80, ' '));
        printAt(1, centredColumn(lineText.size()), lineText);
    }
    lineText.clear();
}

namespace {

constexpr int PortraitWidth = 195;
constexpr int PortraitHeight = 151;
constexpr int portraitPlaces[5][2] = {{0, 0}, {0, 25}, {215, 15}, {430, 15}, {430, 180}};

}  // namespace

void EgaProgram::opponentSpeaks() {
    if (lineText.empty()) return;
    int s = seatIndex;
    if (s < 1 || s > 4) return;
    int px = portraitPlaces[s][0], py = portraitPlaces[s][1];
    // The area is saved before the portrait covers it and put back at the end, so nothing else may
    // draw there in between.
    backgroundBuffer = screen.capture(px, py, px + PortraitWidth - 1, py + PortraitHeight - 1);
    const std::string& name = block.seatName[static_cast<std::size_t>(s)];
    // 82 hex is the accented e of the DOS character set; the picture's file name uses the plain
    // letter. The real name returns to nameText below because the voice is looked up by it.
    nameText = name == "Jos\x82" ? "Jose" : name;
    loadPicture();
    putPicture(px, py);
    colour(15);
    nameText = name;
    if (s == 4 && speechOn == 0) {
        std::string line = lineText;
        // The line ends at column 52, just left of the portrait at pixel 430. It must have at most
        // 52 characters, or the column falls below 1.
        int column = 53 - static_cast<int>(line.size());
        printAt(16, column, line);
        lineText.clear();
        waitUnits = 48;
        pacedWait();
        printAt(16, column, std::string(line.size(), ' '));
    } else {
        sayLine();
    }
    // Seat 4 has already waited in its own branch above; without this test its portrait would stay
    // twice as long.
    if (speechOn == 0 && s != 4) {
        waitUnits = 48;
        pacedWait();
    }
    screen.put(px, py, backgroundBuffer, PutMode::Copy);
    backgroundBuffer = ScreenImage{};
    sayLine();
}

void EgaProgram::dealerSpeaks() {
    if (lineText.empty()) return;
    backgroundBuffer = screen.capture(120, 20, 314, 170);
    // The first five characters name both the picture and the voice: "Dadud Vovo" becomes "Dadud".
    nameText = block.dealerName.substr(0, 5);
    loadPicture();
    putPicture(120, 20);
    // For this dealer a final question mark is dropped, but only when the line is spoken; the
    // printed line keeps it.
    if (speechOn == 1 && block.dealerName == "Rerarivu Ravod" && !lineText.empty() &&
        lineText.back() == '?') {
        lineText.pop_back();
    }
    colour(11);
    nameText = block.dealerName.substr(0, 5);
    sayLine();
    if (speechOn == 0) {
        waitUnits = 48;
        pacedWait();
    }
    screen.put(120, 20, backgroundBuffer, PutMode::Copy);
    backgroundBuffer = ScreenImage{};
    sayLine();
}

void EgaProgram::clickToContinue() {
    // Only the printed form waits for the player; with speech on the line is said and the method
    // returns.
    if (speechOn == 0) {
        printAt(1, 1, std::string(80, ' '));
        colour(11);
        printAt(1, centredColumn(lineText.size()), lineText);
        waitForKeyOrClick();
        tone(100, 1);
        printAt(1, 1, std::string(80, ' '));
        return;
    }
    nameText = block.dealerName.substr(0, 5);
    sayLine();
}

// --- waits and input ---

void EgaProgram::drawBoxes(int left, int top, int count) {
    colour(3);
    for (int i = 0; i < count; ++i) {
        // The step of 14 equals the box height, so neighbouring boxes share an edge.
        screen.setPoint(left, top + 14 * i);
        screen.draw("r20 d14 l20 u14");
    }
}

void EgaProgram::markBoxes(int left, int top, int count, int marked) {
    for (int i = 0; i < count; ++i) {
        screen.setPoint(left + 3, top + 14 * i + 3);
        // The fill stops only at colour 3, the colour of drawBoxes, so it also wipes an old tick
        // drawn in colour 15.
        screen.draw("P0,3");
    }
    // Any number outside 1 to count, such as 0, leaves all boxes empty.
    if (marked < 1 || marked > count) return;
    colour(15);
    screen.setPoint(left + 5, top + 14 * (marked - 1) + 7);
    // From 5 right and 7 down, the tick goes to 7, 9 and then up to 14, 2, which stays inside the
    // 20 by 14 box.
    screen.draw("F2 E7");
}

bool EgaProgram::waitForPointer() {
    support::mouseShow(machine);
    keyText.clear();
    leftPresses = rightPresses = 0;
    for (;;) {
        support::mousePresses(machine, leftPresses, rightPresses);
        if (leftPresses > 0 || rightPresses > 0) break;
        if (machine.keyWaiting()) {
            keyText = inkey();
            break;
        }
    }
    // The pointer is hidden again however the wait ended. After a click keyText is empty, and only
    // Escape makes the result false.
    support::mouseHide(machine);
    readMousePosition();
    return keyText != "\x1b";
}

void EgaProgram::readMousePosition() {
    support::mousePosition(machine, mouseX, mouseY);
}

std::string EgaProgram::inkey() {
    auto key = machine.takeKey();
    if (!key) return "";
    // Keys without a character come back as two characters, a zero and the scan code, the form
    // paceOrSoundKey looks for.
    if (key->ascii == 0) return std::string{'\0', static_cast<char>(key->scan)};
    return std::string(1, static_cast<char>(key->ascii));
}

void EgaProgram::waitWatchingKeys(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        // Waiting one tick at a time lets a key or click act within a tick instead of after the
        // whole wait.
        support::waitTicks(machine, 1);
        keyText = inkey();
        support::mousePresses(machine, leftPresses, rightPresses);
        if (keyText == "\x1b") escapeFromWait();
        paceOrSoundKey();
        if (keyText == " " || rightPresses > 0) {
            colour(11);
            printAt(23, 8, "Pause");
            waitForKeyOrClick();
            colour(8);
            printAt(23, 8, "     ");
            // A pause also ends the wait: the ticks still left are dropped.
            return;
        }
    }
}

bool EgaProgram::paceOrSoundKey() {
    if (keyText.size() != 2 || keyText[0] != '\0') return false;
    // Going through unsigned char keeps scan codes above 127 from turning negative.
    int scan = static_cast<unsigned char>(keyText[1]);
    if (scan >= 63 && scan <= 66) {  // F5-F8
        static constexpr double beeps[] = {100, 300, 500, 700};
        // F5 to F8 give pace 0 to 3, each with a higher beep; F7, scan 65, gives pace 2 and 500.
        block.pace = static_cast<std::int16_t>(scan - 63);
        tone(beeps[scan - 63], 0.5);
        return true;
    }
    if (scan == 68) {  // F10
        if (block.soundOff == 0) {
            block.soundOff = 1;
            speechOn = 0;
        } else {
            block.soundOff = 0;
            if (speechFound == 1) speechOn = 1;
        }
        return true;
    }
    return false;
}

void EgaProgram::waitForKeyOrClick() {
    keyText.clear();
    leftPresses = 0;
    for (;;) {
        keyText = inkey();
        support::mousePresses(machine, leftPresses, rightPresses);
        // Right presses are read too but do not end this wait; the key that did stays in keyText.
        if (!keyText.empty() || leftPresses > 0) break;
    }
}

// --- the language's own ---

void EgaProgram::printAt(int row, int column, std::string_view text) {
    machine.locate(row, column);
    machine.print(text);
}

double EgaProgram::timer() {
    // Ticks times timer cycles per tick, divided by cycles per second, gives seconds. The value
    // moves one tick at a time, so two calls within a tick agree.
    return machine.biosTicks() * static_cast<double>(platform::CyclesPerTick) / platform::PitHz;
}

void EgaProgram::reseedFromTimer() {
    machine.random().reseed(static_cast<float>(timer()));
}

void EgaProgram::chain(const std::string& programFile) {
    // Closed first, because the throw leaves this program at once and hands the next file name to
    // whoever catches it.
    closeCardFile();
    throw platform::ProgramChain{programFile};
}

void EgaProgram::endProgram() {
    closeCardFile();
    throw platform::ProgramEnd{};
}

}  // namespace ega::main
