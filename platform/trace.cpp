/*
 * Formats run events as single text lines and sends them to memory, to a file or nowhere. The
 * event methods build their text and pass it to line(), the one place that stores or writes. They
 * test active() first, so an untraced run skips the string building.
 */
#include "platform/trace.h"

#include <cstdio>

#include "platform/cp437.h"

namespace platform {

Trace::Trace(const std::string& path)
    : stream_(path, std::ios::out | std::ios::trunc), keep_(false) {}

Trace Trace::none() {
    Trace trace;
    // A default trace keeps its lines; with this off and no stream open, active() is false.
    trace.keep_ = false;
    return trace;
}

void Trace::line(std::string_view text) {
    if (!active()) return;
    if (keep_) lines_.emplace_back(text);
    if (stream_.is_open()) {
        stream_ << text << '\n';
        // Flushed line by line, so the file is up to date even if the run stops abruptly.
        stream_.flush();
    }
}

void Trace::chain(std::string_view name, int returnCode) {
    if (!active()) return;
    line("chain " + std::string(name) + " " + std::to_string(returnCode));
}

void Trace::block(std::string_view variable, std::string_view value) {
    if (!active()) return;
    // The value is written as it comes: BlockTrace has already made its strings UTF-8, and
    // converting again would garble them.
    line("block " + std::string(variable) + " " + std::string(value));
}

void Trace::say(std::string_view speaker, const int (&voice)[4], std::string_view text) {
    if (!active()) return;
    std::string s = "say " + cp437ToUtf8(speaker);
    // The four voice numbers stand between speaker and text: "say ANN 1 2 3 4 Hello".
    for (int v : voice)
        s += " " + std::to_string(v);
    line(s + " " + cp437ToUtf8(text));
}

void Trace::bet(int seat, std::string_view amount, std::string_view pot) {
    if (!active()) return;
    line("bet " + std::to_string(seat) + " " + std::string(amount) + " " + std::string(pot));
}

namespace {
std::string shortNumber(double v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 440.0 prints as 440, 1864.655 as
    // 1864.66 or so.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

void Trace::tone(double hertz, double ticks) {
    if (!active()) return;
    line("tone " + shortNumber(hertz) + " " + shortNumber(ticks));
}

void Trace::play(std::string_view macro) {
    if (!active()) return;
    line("play " + cp437ToUtf8(macro));
}

void Trace::write(std::string_view name, long bytes) {
    if (!active()) return;
    line("write " + cp437ToUtf8(name) + " " + std::to_string(bytes));
}

void Trace::remove(std::string_view name) {
    if (!active()) return;
    line("delete " + cp437ToUtf8(name));
}

void Trace::end(int status) {
    if (!active()) return;
    line("end " + std::to_string(status));
}

}  // namespace platform
