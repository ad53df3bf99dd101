// The resident speech program, as far as the programs use it: it is found (or not), takes a
// control byte once, then a voice and a line for every remark, and returns when the line is said.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;
    virtual void setControl(std::uint8_t value) { (void)value; }
    // Applies to the next line.
    virtual void setVoice(const int (&voice)[4]) { (void)voice; }
    // Returns when the line has been spoken. The speaker's name is for the trace only.
    virtual void say(std::string_view speaker, std::string_view text) = 0;
};

// Says nothing and keeps every line, for headless runs and tests.
class RecordingSpeech final : public SpeechEngine {
  public:
    struct Line {
        std::string speaker;
        int voice[4];
        std::string text;
    };
    void setControl(std::uint8_t value) override { control = value; }
    void setVoice(const int (&v)[4]) override {
        for (int i = 0; i < 4; ++i)
            voice_[i] = v[i];
    }
    void say(std::string_view speaker, std::string_view text) override {
        lines.push_back({std::string(speaker),
                         {voice_[0], voice_[1], voice_[2], voice_[3]},
                         std::string(text)});
    }
    std::uint8_t control = 0;
    std::vector<Line> lines;

  private:
    int voice_[4] = {};
};

}  // namespace platform
