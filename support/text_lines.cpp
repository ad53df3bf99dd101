/*
 * Turns the bytes of a DOS text file into lines or numbers, and loads such bytes through the DOS
 * layer. Both decoders first cut the input at Ctrl-Z, then move one index forward until the bytes
 * run out or the requested amount is reached. No state is kept between calls.
 */
#include "support/text_lines.h"

#include "platform/dos_files.h"

namespace support {
namespace {

constexpr std::uint8_t CtrlZ = 0x1A;

// The bytes before the first Ctrl-Z, where a DOS text file ends.
std::span<const std::uint8_t> beforeCtrlZ(std::span<const std::uint8_t> bytes) {
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != CtrlZ)
        ++end;
    return bytes.first(end);
}

bool isBlank(std::uint8_t c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> textFileLines(std::span<const std::uint8_t> bytes, std::size_t limit) {
    bytes = beforeCtrlZ(bytes);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size() && lines.size() < limit) {
        std::size_t end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        // Two terminators in a row give an empty line here, but one at the very end opens no
        // further line: "A\r\n" yields just "A".
        lines.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(end));
        if (end == bytes.size()) break;
        // CR LF counts as one terminator, LF CR as two, so "A\n\rB" gives "A", "" and "B".
        at = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2
                                                                                    : end + 1;
    }
    return lines;
}

std::vector<double> textFileNumbers(std::span<const std::uint8_t> bytes, std::size_t count) {
    bytes = beforeCtrlZ(bytes);
    std::vector<double> numbers;
    std::size_t at = 0;
    // Bytes are 0 to 255, so -1 can stand for the end without matching one of them.
    auto peek = [&] { return at < bytes.size() ? int{bytes[at]} : -1; };
    while (numbers.size() < count) {
        while (at < bytes.size() && (isBlank(bytes[at]) || bytes[at] == '\r' || bytes[at] == '\n'))
            ++at;
        // Without this, blanks or line ends after the last number would add one more, read from an
        // empty text.
        if (at == bytes.size()) break;
        std::string text;
        for (int c = peek();
             c >= 0 && c != ',' && c != '\r' && c != '\n' && !isBlank(static_cast<std::uint8_t>(c));
             c = peek()) {
            text += static_cast<char>(c);
            ++at;
        }
        // Blanks before a comma belong to the number just read: in "7 , 8" the comma is consumed
        // with the 7, so no empty number comes between 7 and 8.
        while (at < bytes.size() && isBlank(bytes[at]))
            ++at;
        if (peek() == ',' || peek() == '\n') {
            ++at;
        } else if (peek() == '\r') {
            ++at;
            if (peek() == '\n') ++at;
        }
        numbers.push_back(platform::basicNumber(text));
    }
    return numbers;
}

std::optional<std::vector<std::uint8_t>> readTextFileBytes(platform::Dos& dos,
                                                           const std::string& name) {
    std::int16_t handle = 0;
    if (dos.open(name, 0, handle) != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> chunk(32768);
    for (;;) {
        std::uint16_t got = 0;
        // A failed read gives up what was gathered so far, and the handle has to be closed on this
        // way out too.
        if (dos.read(handle, chunk, got) != 0) {
            dos.close(handle);
            return std::nullopt;
        }
        if (got == 0) break;
        // A read may fill just part of the chunk; what lies beyond got is left from before.
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    dos.close(handle);
    return bytes;
}

}  // namespace support
