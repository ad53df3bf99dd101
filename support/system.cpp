/*
 * Passes the programs' requests to the machine and its DOS services, and edits strings in place.
 * Results come back through reference arguments, and several routines leave some of them untouched
 * when there is nothing to report, so what the caller put there beforehand matters. The file
 * routines work on the handle that dosOpen yields: a seek sets the position from which the next
 * read starts, and a size query puts it back.
 */
#include "support/system.h"

#include <algorithm>
#include <cstring>

namespace support {
namespace {

// Counts ticks as they pass; a count that went back started again at midnight.
void waitForTicks(Machine& machine, std::uint32_t wanted) {
    std::uint32_t previous = machine.biosTicks();
    std::uint32_t elapsed = 0;
    while (elapsed < wanted) {
        std::uint32_t now = machine.biosTicks();
        // Adding up differences, rather than waiting for one target count, lets a jump end the
        // wait: from 100 to 107 adds 7. After midnight the old count cannot be subtracted, so a
        // new count of 0 adds 1 and a new count of 2 adds 3.
        elapsed += now >= previous ? now - previous : now + 1;
        previous = now;
    }
}

std::int16_t flag(bool b) {
    return b ? -1 : 0;
}

}  // namespace

void waitTicks(Machine& machine, std::int16_t tickCount) {
    if (tickCount == 0) return;
    waitForTicks(machine, static_cast<std::uint16_t>(tickCount));
}

void waitSeconds(Machine& machine, std::int16_t secondCount) {
    if (secondCount == 0) return;
    // Widened before multiplying: -1 stands for 65535 seconds, and 65535 * 18 = 1179630 ticks
    // needs more than 16 bits.
    waitForTicks(machine, std::uint32_t{static_cast<std::uint16_t>(secondCount)} * 18u);
}

void rtcGetTime(Machine& machine, std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds,
                std::int16_t& clockStatus) {
    // A stopped clock sets only the status; the three time arguments keep what the caller had in
    // them.
    if (!machine.rtcRunning()) {
        clockStatus = -1;
        return;
    }
    platform::TimeOfDay t = machine.timeOfDay();
    hours = static_cast<std::int16_t>(t.hours);
    minutes = static_cast<std::int16_t>(t.minutes);
    seconds = static_cast<std::int16_t>(t.seconds);
    clockStatus = 0;
}

void timeText(std::int16_t hours, std::int16_t minutes, std::int16_t seconds,
              std::string& clockText) {
    auto digits = [](std::int16_t v) {
        // Each part has room for two digits, so the value is taken as unsigned modulo 100: 123
        // gives "23", and -1, read as 65535, gives "35".
        unsigned u = static_cast<std::uint16_t>(v) % 100u;
        return std::string{static_cast<char>('0' + u / 10), static_cast<char>('0' + u % 10)};
    };
    std::string text = digits(hours) + ":" + digits(minutes) + ":" + digits(seconds);
    std::size_t n = std::min(text.size(), clockText.size());
    clockText.replace(0, n, text, 0, n);
}

void modelByte(Machine& machine, std::int16_t& modelCode) {
    // The high byte survives, so a caller who wants the plain model number must pass in 0.
    modelCode = static_cast<std::int16_t>((modelCode & 0xFF00) | machine.modelByte());
}

void egaTest(Machine& machine, std::int16_t& displayKind, std::int16_t& videoMemory) {
    const platform::MachineConfig& c = machine.config();
    // Without an EGA the memory argument is not written.
    if (!c.egaPresent) {
        displayKind = 0;
        return;
    }
    displayKind = c.egaMonochrome ? 2 : 1;
    videoMemory = static_cast<std::int16_t>(c.egaMemoryKb);
}

void mouseReset(Machine& machine, std::int16_t& buttonCount) {
    buttonCount = static_cast<std::int16_t>(machine.mouseReset());
}

void mouseShow(Machine& machine) {
    machine.mouseShow();
}

void mouseHide(Machine& machine) {
    machine.mouseHide();
}

void mousePosition(Machine& machine, std::int16_t& x, std::int16_t& y) {
    // The wider copies start from the caller's values, so a coordinate the machine does not write
    // comes back unchanged.
    int px = x, py = y;
    machine.mousePosition(px, py);
    x = static_cast<std::int16_t>(px);
    y = static_cast<std::int16_t>(py);
}

void mouseSetPosition(Machine& machine, std::int16_t x, std::int16_t y) {
    machine.mouseSetPosition(x, y);
}

void mousePresses(Machine& machine, std::int16_t& leftCount, std::int16_t& rightCount) {
    leftCount = static_cast<std::int16_t>(machine.mousePresses(platform::MouseButton::Left));
    rightCount = static_cast<std::int16_t>(machine.mousePresses(platform::MouseButton::Right));
}

void mouseButtons(Machine& machine, std::int16_t& leftDown, std::int16_t& rightDown) {
    leftDown = flag(machine.mouseDown(platform::MouseButton::Left));
    rightDown = flag(machine.mouseDown(platform::MouseButton::Right));
}

void mouseLimits(Machine& machine, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                 std::int16_t yMax) {
    machine.mouseLimits(xMin, yMin, xMax, yMax);
}

void fileExists(Machine& machine, const std::string& fileName, std::int16_t& exists) {
    std::int16_t handle = 0;
    // Any failure to open counts as not existing. Closing at once keeps repeated checks from using
    // up the handles.
    if (machine.dos().open(fileName, 0, handle) == 0) {
        machine.dos().close(handle);
        exists = -1;
    } else {
        exists = 0;
    }
}

void toAsciizName(const std::string& fileName, NameBuffer& nameBuffer) {
    std::size_t n = 0;
    // Stopping at 79 characters leaves the last of the 80 bytes for the NUL. Bytes after the NUL
    // keep their old contents.
    while (n < fileName.size() && n < nameBuffer.size() - 1 && fileName[n] != '\0') {
        nameBuffer[n] = fileName[n];
        ++n;
    }
    nameBuffer[n] = '\0';
}

void dosOpen(Machine& machine, const std::string& fileName, std::int16_t accessCode,
             std::int16_t shareCode, std::int16_t& handle, std::int16_t& errorCode) {
    // An empty name never reaches DOS and leaves the handle alone, while a failed open below sets
    // it to 0.
    if (fileName.empty()) {
        errorCode = 2;
        return;
    }
    NameBuffer name{};
    toAsciizName(fileName, name);
    int mode = accessCode & 3;
    // Sharing modes came with DOS 3, so older versions get the access bits alone. Access 2 with
    // share 4 makes 2 + 4 * 16 = 66.
    if (machine.dos().version().major >= 3) mode += (shareCode & 7) * 16;
    std::int16_t opened = 0;
    std::int16_t error = machine.dos().open(name.data(), static_cast<std::uint8_t>(mode), opened);
    handle = error == 0 ? opened : 0;
    errorCode = error;
}

void dosClose(Machine& machine, std::int16_t handle) {
    machine.dos().close(handle);
}

void dosRead(Machine& machine, std::int16_t handle, std::span<std::uint8_t> buffer,
             std::int16_t byteCount, std::int16_t& bytesRead, std::int16_t& errorCode) {
    // A request for nothing leaves both the count and the error code as they were.
    if (byteCount == 0) return;
    std::size_t wanted = static_cast<std::uint16_t>(byteCount);
    std::uint16_t got = 0;
    std::int16_t error =
        machine.dos().read(handle, buffer.first(std::min(wanted, buffer.size())), got);
    if (error != 0) {
        bytesRead = 0;
        errorCode = error;
        return;
    }
    bytesRead = static_cast<std::int16_t>(got);
    // A short read is no DOS error, so -1 marks it: 100 bytes left of a 2061-byte record give a
    // count of 100 and -1. A buffer smaller than the request is reported the same way.
    errorCode = got == wanted ? 0 : -1;
}

void dosSeekRecord(Machine& machine, std::int16_t handle, std::int16_t recordLength,
                   std::int16_t recordNumber) {
    // Records count from 1. Record 54 of length 2061 starts at 53 * 2061 = 109233, past 16 bits,
    // hence the 32-bit product.
    auto record = static_cast<std::uint16_t>(recordNumber - 1);
    std::uint32_t position = std::uint32_t{record} * static_cast<std::uint16_t>(recordLength);
    std::uint32_t ignored = 0;
    machine.dos().seek(handle, 0, static_cast<std::int32_t>(position), ignored);
}

void dosFileSize(Machine& machine, std::int16_t handle, std::array<std::uint16_t, 2>& fileLength) {
    platform::Dos& dos = machine.dos();
    std::uint32_t here = 0, end = 0, back = 0;
    // The present position is asked for first, because finding the end moves it and the last seek
    // must restore it. If this seek fails, fileLength stays as it was.
    if (dos.seek(handle, 1, 0, here) != 0) return;
    dos.seek(handle, 2, 0, end);
    fileLength = {static_cast<std::uint16_t>(end & 0xFFFF), static_cast<std::uint16_t>(end >> 16)};
    dos.seek(handle, 0, static_cast<std::int32_t>(here), back);
}

std::int32_t fileSizeToNumber(const std::array<std::uint16_t, 2>& fileLength) {
    return static_cast<std::int32_t>(std::uint32_t{fileLength[0]} | std::uint32_t{fileLength[1]}
                                                                        << 16);
}

std::optional<std::vector<std::uint8_t>> readWholeFile(platform::Dos& dos,
                                                       const std::string& name) {
    std::int16_t handle = 0;
    if (dos.open(name, 0, handle) != 0) return std::nullopt;
    std::uint32_t size = 0;
    dos.fileSize(handle, size);
    std::vector<std::uint8_t> bytes(std::min<std::uint32_t>(size, 4096));
    std::uint16_t got = 0;
    dos.read(handle, bytes, got);
    dos.close(handle);
    bytes.resize(got);
    // The extra byte makes an oversized file show in the length: 5000 bytes on disk come back as
    // 4097, so a caller must check the size before using the contents.
    if (size > got) bytes.push_back(0);
    return bytes;
}

void flushKeyboard(Machine& machine) {
    while (machine.keyWaiting())
        machine.takeKey();
}

void upperCase(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
    }
}

void lowerCase(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    }
}

namespace {

// Removes matching bytes by moving the rest left in place; the string keeps its length.
template <class Match>
std::int16_t removeInPlace(std::string& text, Match match) {
    std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length) {
        if (match(static_cast<std::uint8_t>(text[i]))) {
            // The index stays put after a removal because the next byte has moved into its place;
            // stepping on would miss the second of two matches in a row. Removing the 3 from
            // "Jo3e" leaves "Joee" with a length of 3.
            std::memmove(&text[i], &text[i + 1], length - i - 1);
            --length;
        } else {
            ++i;
        }
    }
    return static_cast<std::int16_t>(length);
}

}  // namespace

void deleteChar(std::string& text, const std::string& pattern, std::int16_t& newLength) {
    if (pattern.empty()) {
        newLength = static_cast<std::int16_t>(text.size());
        return;
    }
    char gone = pattern[0];
    newLength = removeInPlace(
        text, [gone](std::uint8_t c) { return c == static_cast<std::uint8_t>(gone); });
}

void trimBlanks(std::string& text, std::int16_t trimFlags, std::int16_t& newLength) {
    auto blank = [](char c) { return static_cast<std::uint8_t>(c) <= 0x20; };
    std::size_t end = text.size();
    // Bit 2 trims the right end by moving the end mark alone. It goes first so that the left scan
    // stops at that mark: four blanks with both bits set give length 0 and no move.
    if (trimFlags & 2) {
        while (end > 0 && blank(text[end - 1]))
            --end;
    }
    std::size_t start = 0;
    if (trimFlags & 1) {
        while (start < end && blank(text[start]))
            ++start;
        if (start > 0) std::memmove(&text[0], &text[start], text.size() - start);
    }
    newLength = static_cast<std::int16_t>(end - start);
}

void deleteCharRange(std::string& text, std::int16_t lowCode, std::int16_t highCode,
                     std::int16_t& newLength) {
    // The low byte alone counts, so 0x17B means 123. A low code above the high one matches
    // nothing.
    auto low = static_cast<std::uint8_t>(lowCode & 0xFF);
    auto high = static_cast<std::uint8_t>(highCode & 0xFF);
    newLength = removeInPlace(text, [low, high](std::uint8_t c) { return c >= low && c <= high; });
}

}  // namespace support
