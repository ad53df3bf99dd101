/*
 * Reads and writes BASIC-style text and fixed-length record files through Dos handles. A TextFile
 * reads through a small buffer filled by peek, on which the line and number readers are built,
 * while its writes go straight to the handle. A RecordFile keeps no buffer: it turns a record
 * number into a byte offset and seeks before each transfer. In both, a null dos_ means closed;
 * opening closes any earlier file first, and moving hands the handle over, so one object at a time
 * owns it.
 */
#include "platform/dos_files.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr std::int16_t Ok = 0;
constexpr std::uint8_t ReadAccess = 0;
constexpr std::uint8_t ReadWriteAccess = 2;
// Marks the end of a DOS text file; peek stops there even when more bytes follow.
constexpr std::uint8_t CtrlZ = 0x1A;
constexpr std::size_t ReadChunk = 512;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// BASIC's number syntax only: strtod would also take "inf", "nan" and hex, which BASIC reads
// as 0. A 'D' exponent (double precision) reads like 'E'.
double basicNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string number;
    bool digits = false;
    for (; i < text.size() && isDigit(text[i]); ++i, digits = true)
        number += text[i];
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        for (; i < text.size() && isDigit(text[i]); ++i, digits = true)
            number += text[i];
    }
    // Without a digit in the mantissa, as in "", "-", "." or "E5", the value is 0.
    if (!digits) return 0;
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        // The exponent is built apart and joined only once a digit is found, so "12E" and "12E+"
        // still read as 12, while "1.5D+3" becomes "1.5e+3", or 1500.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                exponent += text[j];
            number += exponent;
        }
    }
    double value = 0;
    // The sign was taken off above because from_chars accepts no leading '+'. It also ignores the
    // locale, so the point is always '.'.
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number out of a double's range, such as "1E999", reads as 0.
    if (error != std::errc{}) return 0;
    return negative ? -value : value;
}

namespace {

bool isBlank(int c) {
    return c == ' ' || c == '\t';
}

}  // namespace

// ---- TextFile ----

TextFile::~TextFile() {
    close();
}

TextFile::TextFile(TextFile&& other) noexcept {
    *this = std::move(other);
}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        close();
        // Leaves the other object closed, so its destructor does not close the handle that now
        // belongs here.
        dos_ = std::exchange(other.dos_, nullptr);
        handle_ = std::exchange(other.handle_, 0);
        buffer_ = std::move(other.buffer_);
        position_ = std::exchange(other.position_, 0);
        ended_ = std::exchange(other.ended_, false);
    }
    return *this;
}

std::int16_t TextFile::openInput(Dos& dos, std::string_view name) {
    close();
    std::int16_t handle = 0;
    if (std::int16_t error = dos.open(name, ReadAccess, handle)) return error;
    dos_ = &dos;
    handle_ = handle;
    return Ok;
}

std::int16_t TextFile::openOutput(Dos& dos, std::string_view name) {
    close();
    std::int16_t handle = 0;
    if (std::int16_t error = dos.create(name, 0, handle)) return error;
    dos_ = &dos;
    handle_ = handle;
    return Ok;
}

// Opens for reading as well as writing, because the last byte must be looked at. A missing file is
// created; other errors are returned.
std::int16_t TextFile::openAppend(Dos& dos, std::string_view name) {
    close();
    std::int16_t handle = 0;
    std::int16_t error = dos.open(name, ReadWriteAccess, handle);
    if (error == dosCode(DosError::FileNotFound)) error = dos.create(name, 0, handle);
    if (error != Ok) return error;
    std::uint32_t end = 0;
    dos.seek(handle, 2, 0, end);
    if (end > 0) {
        std::uint32_t last = 0;
        std::uint8_t byte = 0;
        std::uint16_t got = 0;
        // In a file of 100 bytes this goes to 99 and sets last to 99. Reading the byte moves the
        // position on to 100, the right place to append. If the byte was Ctrl-Z, the position goes
        // back to 99 so that new text overwrites the mark; otherwise it would hide everything
        // after it from peek.
        dos.seek(handle, 0, static_cast<std::int32_t>(end - 1), last);
        dos.read(handle, std::span(&byte, 1), got);
        if (got == 1 && byte == CtrlZ) dos.seek(handle, 0, static_cast<std::int32_t>(last), end);
    }
    dos_ = &dos;
    handle_ = handle;
    return Ok;
}

// Returns the next byte without consuming it, or -1 at the end or when closed. The end is
// remembered in ended_, so later calls do not read again. A read that delivers nothing counts as
// the end, whatever its error.
int TextFile::peek() {
    if (dos_ == nullptr || ended_) return -1;
    if (position_ == buffer_.size()) {
        buffer_.resize(ReadChunk);
        std::uint16_t got = 0;
        dos_->read(handle_, buffer_, got);
        // Cut to what was read, since the test for an empty buffer compares position_ with its
        // size.
        buffer_.resize(got);
        position_ = 0;
        if (got == 0) {
            ended_ = true;
            return -1;
        }
    }
    if (buffer_[position_] == CtrlZ) {
        ended_ = true;
        return -1;
    }
    return buffer_[position_];
}

bool TextFile::atEnd() {
    return peek() < 0;
}

// A line ends at CR, LF, CR LF or the end of the file, and the ending is not kept. "A" CR LF gives
// one line, "A", and then false, not an empty second line.
bool TextFile::readLine(std::string& line) {
    line.clear();
    if (peek() < 0) return false;
    for (int c = peek(); c >= 0; c = peek()) {
        take();
        if (c == '\r') {
            if (peek() == '\n') take();
            break;
        }
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    return true;
}

// Blanks and line ends before a number are skipped; a blank, comma or line end closes it. False
// means nothing was left to read; text that is no number gives true and 0.
bool TextFile::readNumber(double& value) {
    value = 0;
    int c = peek();
    while (isBlank(c) || c == '\r' || c == '\n') {
        take();
        c = peek();
    }
    if (c < 0) return false;
    std::string text;
    for (; c >= 0 && c != ',' && c != '\r' && c != '\n' && !isBlank(c); c = peek()) {
        text += static_cast<char>(c);
        take();
    }
    // Blanks after the number and one comma or line end count as a single separator, so "5 ,6"
    // gives 5 and 6, with no 0 between.
    while (isBlank(c)) {
        take();
        c = peek();
    }
    if (c == ',' || c == '\n') {
        take();
    } else if (c == '\r') {
        take();
        if (peek() == '\n') take();
    }
    value = basicNumber(text);
    return true;
}

std::int16_t TextFile::write(std::string_view text) {
    if (dos_ == nullptr) return dosCode(DosError::InvalidHandle);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::span<const std::uint8_t> rest(bytes, text.size());
    // Dos takes at most 65535 bytes a call, so 70000 go as 65535 and 4465. Empty text skips the
    // loop, which matters because a DOS write of 0 bytes would cut the file at the position.
    while (!rest.empty()) {
        std::uint16_t written = 0;
        if (std::int16_t error = dos_->write(
                handle_, rest.first(std::min<std::size_t>(rest.size(), 0xFFFF)), written)) {
            return error;
        }
        // No progress without an error is taken as a full disk; going on would loop forever.
        if (written == 0) return dosCode(DosError::AccessDenied);
        rest = rest.subspan(written);
    }
    return Ok;
}

std::int16_t TextFile::writeLine(std::string_view text) {
    if (std::int16_t error = write(text)) return error;
    return write("\r\n");
}

std::int16_t TextFile::close() {
    if (dos_ == nullptr) return Ok;
    // The state is cleared even when this fails, so the handle is never closed twice.
    std::int16_t error = dos_->close(handle_);
    dos_ = nullptr;
    handle_ = 0;
    buffer_.clear();
    position_ = 0;
    ended_ = false;
    return error;
}

// ---- RecordFile ----

RecordFile::~RecordFile() {
    close();
}

RecordFile::RecordFile(RecordFile&& other) noexcept {
    *this = std::move(other);
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        close();
        dos_ = std::exchange(other.dos_, nullptr);
        handle_ = std::exchange(other.handle_, 0);
        recordLength_ = std::exchange(other.recordLength_, 0);
    }
    return *this;
}

std::int16_t RecordFile::open(Dos& dos, std::string_view name, std::uint16_t recordLength) {
    close();
    // A length of 0 is refused here, so recordCount can divide by it whenever a file is open.
    if (recordLength == 0) return dosCode(DosError::InvalidFunction);
    std::int16_t handle = 0;
    std::int16_t error = dos.open(name, ReadWriteAccess, handle);
    if (error == dosCode(DosError::FileNotFound)) error = dos.create(name, 0, handle);
    if (error != Ok) return error;
    dos_ = &dos;
    handle_ = handle;
    recordLength_ = recordLength;
    return Ok;
}

// Records count from 1: with 128 bytes each, record 3 starts at 256. Gives -1 for record 0 and for
// a start beyond the signed 32 bits a seek can take; the product is formed in 64 bits so that it
// cannot wrap first.
std::int64_t RecordFile::offset(std::uint32_t recordNumber) const {
    if (recordNumber == 0) return -1;
    std::int64_t start = std::int64_t{recordNumber - 1} * recordLength_;
    return start > std::numeric_limits<std::int32_t>::max() ? -1 : start;
}

// Failure is not reported: a bad number or a record past the end comes back as zeros, and a
// partial last record is filled up with zeros.
std::vector<std::uint8_t> RecordFile::get(std::uint32_t recordNumber) {
    std::vector<std::uint8_t> record(recordLength_, 0);
    std::int64_t start = offset(recordNumber);
    std::uint32_t ignored = 0;
    if (dos_ == nullptr || start < 0 ||
        dos_->seek(handle_, 0, static_cast<std::int32_t>(start), ignored) != Ok) {
        return record;
    }
    std::uint16_t got = 0;
    dos_->read(handle_, record, got);
    std::fill(record.begin() + got, record.end(), std::uint8_t{0});
    return record;
}

std::int16_t RecordFile::put(std::uint32_t recordNumber, std::span<const std::uint8_t> data) {
    if (dos_ == nullptr) return dosCode(DosError::InvalidHandle);
    std::int64_t start = offset(recordNumber);
    if (start < 0) return dosCode(DosError::InvalidFunction);
    std::vector<std::uint8_t> record(recordLength_, 0);
    // Longer data is cut to the record and shorter data padded with zeros, so a put always
    // replaces the whole record.
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), recordLength_), record.begin());
    std::uint32_t ignored = 0;
    if (std::int16_t error = dos_->seek(handle_, 0, static_cast<std::int32_t>(start), ignored)) {
        return error;
    }
    std::uint16_t written = 0;
    if (std::int16_t error = dos_->write(handle_, record, written)) return error;
    return written == recordLength_ ? Ok : dosCode(DosError::AccessDenied);
}

std::uint32_t RecordFile::recordCount() {
    std::uint32_t size = 0;
    if (dos_ == nullptr || dos_->fileSize(handle_, size) != Ok) return 0;
    // Rounds up, so a partial last record counts: 300 bytes in records of 128 make 427 / 128 = 3.
    // The sum is 64-bit because a size near 4 GiB would overflow 32.
    return static_cast<std::uint32_t>((std::uint64_t{size} + recordLength_ - 1) / recordLength_);
}

std::int16_t RecordFile::close() {
    if (dos_ == nullptr) return Ok;
    std::int16_t error = dos_->close(handle_);
    dos_ = nullptr;
    handle_ = 0;
    recordLength_ = 0;
    return error;
}

}  // namespace platform
