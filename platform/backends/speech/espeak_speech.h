// The resident speech program over espeak-ng: each line is synthesised whole, then handed to a
// player (the window's audio) or, without one, simply waited out.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/speech.h"

namespace platform {

// What a voice tells espeak-ng: an English voice with a variant, words a minute, base pitch
// and pitch range (both 0..100, 50 normal).
struct EspeakVoice {
    const char* variant = nullptr;  // null: the plain voice
    int rate = 175;
    int pitch = 50;
    int range = 50;
};

inline constexpr std::array<const char*, 8> espeakMaleVariants = {"m1", "m2", "m3", "m4",
                                                                  "m5", "m6", "m7", "m8"};
inline constexpr std::array<const char*, 5> espeakFemaleVariants = {"f1", "f2", "f3", "f4", "f5"};

// The four voice values, each read on a scale of 1..9 (0 = not given, so the all-zero voice
// before the first line is espeak-ng's plain English voice):
//   v1  1 = a woman's voice
//   v2  rate: 100 + 40 (v2 - 1) words a minute (3 = 180, about normal)
//   v3  pitch: 10 v3; from 7 up the voice is a woman's, a man's variant squeaks that high
//   v4  pitch range: 10 v4 (1 nearly monotone)
// The variant is picked by v2 + v3 + 2 v4, so voices that differ in only one value also differ
// in timbre, not just in speed or pitch; v4 counts twice because Zare and Rerarivu have equal
// plain sums. The game's speakers get (variant, rate, pitch, range):
//   Dorad, Raro 0 3 2 4  m6 180 20 40   (the same values, so one voice for both)
//   Doda        0 4 5 3  m8 220 50 30
//   Zadi        0 3 3 4  m7 180 30 40
//   Reza        1 2 4 3  f3 140 40 30
//   Vudor       0 4 2 4  m7 220 20 40
//   Jose        0 3 4 3  m6 180 40 30
//   Vadu        0 4 3 5  m2 220 30 50
//   Zare        0 3 8 5  f2 180 80 50
//   Rerarivu    0 2 8 6  f3 140 80 60
//   Dadud       0 4 4 6  m5 220 40 60
constexpr EspeakVoice espeakVoiceFor(const int (&voice)[4]) {
    const auto scale = [](int v) { return std::clamp(v, 0, 9); };
    const int v1 = scale(voice[0]), v2 = scale(voice[1]), v3 = scale(voice[2]),
              v4 = scale(voice[3]);
    EspeakVoice out;
    if (v2 != 0) out.rate = 100 + 40 * (v2 - 1);
    if (v3 != 0) out.pitch = 10 * v3;
    if (v4 != 0) out.range = 10 * v4;
    const int pick = v2 + v3 + 2 * v4;
    if (v1 == 1 || v3 >= 7)
        out.variant = espeakFemaleVariants[pick % espeakFemaleVariants.size()];
    else if (pick != 0)
        out.variant = espeakMaleVariants[pick % espeakMaleVariants.size()];
    return out;
}

class EspeakSpeech final : public SpeechEngine {
  public:
    // Plays a whole line and returns when it has been heard.
    using Player = std::function<void(const std::vector<std::int16_t>& samples, int sampleRate)>;

    // Null when espeak-ng cannot speak here (its data or the English voice is missing).
    static std::unique_ptr<EspeakSpeech> create();

    // The programs set it once; this engine has nothing it could switch.
    void setControl(std::uint8_t value) override { (void)value; }
    void setVoice(const int (&voice)[4]) override { voice_ = espeakVoiceFor(voice); }
    // Takes as long as the line: played by the player, or waited out without one.
    void say(std::string_view speaker, std::string_view text) override;

    void setPlayer(Player play) { play_ = std::move(play); }
    // The whole line in the current voice, 16-bit mono at sampleRate().
    std::vector<std::int16_t> synthesize(std::string_view cp437Text);
    int sampleRate() const { return sampleRate_; }

  private:
    explicit EspeakSpeech(int sampleRate) : sampleRate_(sampleRate) {}

    int sampleRate_;
    EspeakVoice voice_;
    Player play_;
};

}  // namespace platform
