// The PC speaker: tones of a frequency and a length, and the music-macro strings of the
// language's PLAY statement. Speakers are front ends; the machine traces and paces every sound.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Speaker {
  public:
    virtual ~Speaker() = default;
    // Starts a square wave (silence at 0 Hz); the machine waits for it to end.
    virtual void tone(double hertz, double seconds) = 0;
};

// Keeps every tone, for tests.
class RecordingSpeaker final : public Speaker {
  public:
    struct Tone {
        double hertz;
        double seconds;
    };
    void tone(double hertz, double seconds) override { tones.push_back({hertz, seconds}); }
    std::vector<Tone> tones;
};

// What a music string plays: a note (or a rest, hertz 0) and how long it sounds.
struct Note {
    double hertz = 0;
    double seconds = 0;
};

// The PLAY statement's settings, which carry over from one string to the next in one program.
struct MusicState {
    int octave = 4;
    int length = 4;   // 1 whole note .. 64
    int tempo = 120;  // quarter notes a minute
    enum class Style { Normal, Legato, Staccato } style = Style::Normal;
    bool background = false;
};

// Parses a music-macro string: notes A-G with # + -, N n, O n, < >, L n, P n (rests), T n,
// dots, MF MB MN ML MS. Unknown characters are skipped.
std::vector<Note> parseMusic(std::string_view macro, MusicState& state);

}  // namespace platform
