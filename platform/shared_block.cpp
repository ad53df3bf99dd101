/*
 * Turns shared block variables into text for the trace. Each method formats its value through the
 * helpers here and hands one finished string to Trace::block, which adds the line's prefix.
 */
#include "platform/shared_block.h"

#include "platform/cp437.h"
#include "platform/number_format.h"

namespace platform {
namespace {

std::string bare(double value) {
    // Narrowed to single precision before printing. A 16-bit integer passes through float exactly,
    // so the integer arrays can share this path.
    std::string s = numberString(static_cast<float>(value));
    auto first = s.find_first_not_of(' ');
    // A string of nothing but blanks comes back unchanged.
    return first == std::string::npos ? s : s.substr(first);
}

std::string quoted(std::string_view value) {
    return "\"" + cp437ToUtf8(value) + "\"";
}

template <class T, class F>
std::string joined(std::span<const T> values, F format) {
    // The comma goes before each value but the first, so three values give "1,2,3" and an empty
    // array gives an empty string.
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) s += ',';
        s += format(values[i]);
    }
    return s;
}

}  // namespace

void BlockTrace::number(std::string_view name, double value) {
    trace_.block(name, bare(value));
}

void BlockTrace::numbers(std::string_view name, std::span<const std::int16_t> values) {
    trace_.block(name, joined(values, [](std::int16_t v) { return bare(v); }));
}

void BlockTrace::numbers(std::string_view name, std::span<const float> values) {
    trace_.block(name, joined(values, [](float v) { return bare(v); }));
}

void BlockTrace::text(std::string_view name, std::string_view value) {
    trace_.block(name, quoted(value));
}

void BlockTrace::texts(std::string_view name, std::span<const std::string> values) {
    trace_.block(name, joined(values, [](const std::string& v) { return quoted(v); }));
}

}  // namespace platform
