// The system's own machine-level routines that every program links: clock waits, the real-time
// clock, the EGA and model tests, the mouse driver calls, DOS handle files, the keyboard flush
// and the in-place string edits. Arguments are passed by reference as the programs pass them;
// flags are -1 (true) or 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace support {

using platform::Machine;

// --- clock and machine ---
// Both waits end once the ticks asked for have passed: a tick the program missed, or the
// count starting again at midnight, ends them late by that much and no more.
void waitTicks(Machine& machine, std::int16_t tickCount);
// One second counts 18 ticks.
void waitSeconds(Machine& machine, std::int16_t secondCount);
void rtcGetTime(Machine& machine, std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds,
                std::int16_t& clockStatus);
// "hh:mm:ss" over the first 8 characters of clockText, never past its end.
void timeText(std::int16_t hours, std::int16_t minutes, std::int16_t seconds,
              std::string& clockText);
void modelByte(Machine& machine, std::int16_t& modelCode);
void egaTest(Machine& machine, std::int16_t& displayKind, std::int16_t& videoMemory);

// --- mouse driver ---
void mouseReset(Machine& machine, std::int16_t& buttonCount);
void mouseShow(Machine& machine);
void mouseHide(Machine& machine);
void mousePosition(Machine& machine, std::int16_t& x, std::int16_t& y);
void mouseSetPosition(Machine& machine, std::int16_t x, std::int16_t y);
void mousePresses(Machine& machine, std::int16_t& leftCount, std::int16_t& rightCount);
void mouseButtons(Machine& machine, std::int16_t& leftDown, std::int16_t& rightDown);
void mouseLimits(Machine& machine, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                 std::int16_t yMax);

// --- DOS files ---
using NameBuffer = std::array<char, 80>;
// The name ends at its first NUL character (or at the end of the string).
void fileExists(Machine& machine, const std::string& fileName, std::int16_t& exists);
void dosOpen(Machine& machine, const std::string& fileName, std::int16_t accessCode,
             std::int16_t shareCode, std::int16_t& handle, std::int16_t& errorCode);
void toAsciizName(const std::string& fileName, NameBuffer& nameBuffer);
void dosClose(Machine& machine, std::int16_t handle);
// Reads into the buffer (the programs' far address); never more than the buffer holds.
void dosRead(Machine& machine, std::int16_t handle, std::span<std::uint8_t> buffer,
             std::int16_t byteCount, std::int16_t& bytesRead, std::int16_t& errorCode);
void dosSeekRecord(Machine& machine, std::int16_t handle, std::int16_t recordLength,
                   std::int16_t recordNumber);
// The length as two 16-bit words, low word first.
void dosFileSize(Machine& machine, std::int16_t handle, std::array<std::uint16_t, 2>& fileLength);
// Those two words as one number, the 32 bits read as signed.
std::int32_t fileSizeToNumber(const std::array<std::uint16_t, 2>& fileLength);

// The whole file, or nothing when it cannot be opened. Player files are small: one far bigger
// than any of them is read only far enough to be refused for its length (one byte past 4096).
std::optional<std::vector<std::uint8_t>> readWholeFile(platform::Dos& dos, const std::string& name);

// --- keyboard ---
void flushKeyboard(Machine& machine);

// --- strings: the string keeps its length; the caller keeps the first newLength characters ---
void upperCase(std::string& text);
void lowerCase(std::string& text);
void deleteChar(std::string& text, const std::string& pattern, std::int16_t& newLength);
void trimBlanks(std::string& text, std::int16_t trimFlags, std::int16_t& newLength);
void deleteCharRange(std::string& text, std::int16_t lowCode, std::int16_t highCode,
                     std::int16_t& newLength);

}  // namespace support
