// Files the way the game's BASIC programs use them, over Dos handles: settings as text lines
// (OPEN FOR INPUT/OUTPUT/APPEND, LINE INPUT #, INPUT #, PRINT #) and records as fixed-length
// blocks (OPEN FOR RANDOM, GET, PUT). Both close through Dos::close, so a write is traced.
// Each closes its file when it goes; the Dos must outlive it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"

namespace platform {

// A number as INPUT # reads its text: BASIC's syntax only, 0 for anything else.
double basicNumber(std::string_view text);

class TextFile {
  public:
    TextFile() = default;
    ~TextFile();
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Each returns a DOS error code. A file already open is closed first.
    std::int16_t openInput(Dos& dos, std::string_view name);
    // Creates or truncates.
    std::int16_t openOutput(Dos& dos, std::string_view name);
    // Creates a missing file; writes over a Ctrl-Z that ends the file, as BASIC does.
    std::int16_t openAppend(Dos& dos, std::string_view name);
    bool isOpen() const { return dos_ != nullptr; }

    // A line ends at CR LF, a lone CR or a lone LF; a Ctrl-Z (1Ah) ends the file. False at
    // the end of the file, and then LINE is empty.
    bool readLine(std::string& line);
    bool atEnd();
    // Like INPUT # of one number: blanks and line ends before it are skipped, it runs to a
    // comma, blank or line end, and a comma or line end after it is taken too. Text that is
    // not a number reads as 0. False, with 0, at the end of the file.
    bool readNumber(double& value);

    // WRITE adds no line end; writeLine adds CR LF.
    std::int16_t write(std::string_view text);
    std::int16_t writeLine(std::string_view text);
    std::int16_t close();

  private:
    int peek();  // the next byte, or -1 at the end of the file
    void take() { ++position_; }

    Dos* dos_ = nullptr;
    std::int16_t handle_ = 0;
    std::vector<std::uint8_t> buffer_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

class RecordFile {
  public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Read/write, creating a missing file. A record length of 0 is 1 (invalid function).
    std::int16_t open(Dos& dos, std::string_view name, std::uint16_t recordLength);
    bool isOpen() const { return dos_ != nullptr; }
    std::uint16_t recordLength() const { return recordLength_; }

    // Record 1 starts at byte 0. Whatever lies past the end of the file reads as zeros, and so
    // does record 0, which does not exist.
    std::vector<std::uint8_t> get(std::uint32_t recordNumber);
    // DATA is padded with zeros or cut to the record length. Record 0 is 1.
    std::int16_t put(std::uint32_t recordNumber, std::span<const std::uint8_t> data);
    // A partial record at the end counts.
    std::uint32_t recordCount();
    std::int16_t close();

  private:
    // Where RECORDNUMBER starts, or -1 when it cannot be reached with a DOS seek.
    std::int64_t offset(std::uint32_t recordNumber) const;

    Dos* dos_ = nullptr;
    std::int16_t handle_ = 0;
    std::uint16_t recordLength_ = 0;
};

}  // namespace platform
