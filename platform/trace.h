// The run's trace: one line per event worth checking (chains, the shared block, speech, bets,
// tones, music, files written and deleted, the end of the run), for scripted tests.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Trace {
  public:
    // Keeps every line in memory, for a test that reads them back.
    Trace() = default;
    // Writes every line to FILE as it comes and keeps none: a long game must not grow.
    explicit Trace(const std::string& path);
    // Keeps and writes nothing: a run that asked for no trace.
    static Trace none();

    bool open() const { return stream_.is_open(); }
    // Whether a line goes anywhere: callers skip building lines nobody reads.
    bool active() const { return keep_ || stream_.is_open(); }

    // A whole line without its end; callers use the formatters below.
    void line(std::string_view text);

    void chain(std::string_view name, int returnCode);
    void block(std::string_view variable, std::string_view value);
    // TEXT is code page 437 and is written as UTF-8.
    void say(std::string_view speaker, const int (&voice)[4], std::string_view text);
    void bet(int seat, std::string_view amount, std::string_view pot);
    void tone(double hertz, double ticks);
    void play(std::string_view macro);
    void write(std::string_view name, long bytes);
    void remove(std::string_view name);
    void end(int status);

    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::ofstream stream_;
    bool keep_ = true;
    std::vector<std::string> lines_;
};

}  // namespace platform
