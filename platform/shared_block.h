// What an edition's shared block shows of itself: its return code for the chain trace line, and
// each variable, in block order, for the block trace lines written after every chain.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/trace.h"

namespace platform {

// Writes "block VARIABLE VALUE" lines: numbers as the number printer writes them without
// blanks, arrays joined by commas, strings (code page 437) as UTF-8 in double quotes.
class BlockTrace {
  public:
    explicit BlockTrace(Trace& trace) : trace_(trace) {}
    void number(std::string_view name, double value);
    void numbers(std::string_view name, std::span<const std::int16_t> values);
    void numbers(std::string_view name, std::span<const float> values);
    void text(std::string_view name, std::string_view value);
    void texts(std::string_view name, std::span<const std::string> values);

  private:
    Trace& trace_;
};

class SharedBlock {
  public:
    virtual ~SharedBlock() = default;
    virtual int returnCodeValue() const = 0;
    virtual void traceVariables(BlockTrace& out) const = 0;
};

}  // namespace platform
