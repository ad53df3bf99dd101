/*
 * Turns a music-macro string into a list of tones and silences. The parser walks the string once
 * with a shared index that the number and dot readers move forward. Settings live in the caller's
 * MusicState, so octave, length, tempo and style changes last into the next string.
 */
#include "platform/sound.h"

#include <cctype>
#include <cmath>

namespace platform {
namespace {

// Skips blanks, then reads digits from i on. With no digit there it returns the fallback, and i
// stays past the blanks.
int readNumber(std::string_view s, std::size_t& i, int fallback) {
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fallback;
    int n = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        n = n * 10 + (s[i] - '0');
        // The cap keeps the next n * 10 + 9 at 1000009 or less, so a long run of digits cannot
        // overflow.
        if (n > 100000) n = 100000;
        ++i;
    }
    return n;
}

// Each dot adds half of what the one before added: 0.5 s with two dots is 0.5 + 0.25 + 0.125 =
// 0.875 s.
double dotted(std::string_view s, std::size_t& i, double seconds) {
    double add = seconds / 2;
    while (i < s.size() && s[i] == '.') {
        seconds += add;
        add /= 2;
        ++i;
    }
    return seconds;
}

double noteSeconds(const MusicState& st, int length) {
    // Keeps a length of 0 from dividing by zero; it plays as a whole note.
    if (length < 1) length = 1;
    // A whole note is four quarters of 60 / tempo seconds: tempo 120 and length 4 give 240 / 120 /
    // 4 = 0.5 s.
    return 240.0 / st.tempo / length;
}

// Note number 1..84: C of octave 0 is 1.
double noteHertz(int number) {
    // Number 34 is the A of octave 2 (2 * 12 + 9 + 1), tuned to 440 Hz; twelve numbers up doubles
    // the frequency.
    return 440.0 * std::pow(2.0, (number - 34) / 12.0);
}

}  // namespace

std::vector<Note> parseMusic(std::string_view macro, MusicState& st) {
    static constexpr int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A..G from C
    std::vector<Note> notes;
    std::size_t i = 0;
    auto sounded = [&](double hertz, double seconds) {
        double on = seconds;
        if (st.style == MusicState::Style::Normal) on = seconds * 7 / 8;
        if (st.style == MusicState::Style::Staccato) on = seconds * 3 / 4;
        notes.push_back({hertz, on});
        // The rest of the note's time becomes silence, so the style does not shift the beat: a
        // Normal 0.5 s note sounds 0.4375 s and rests 0.0625 s. Legato adds no silence.
        if (on < seconds) notes.push_back({0, seconds - on});
    };
    while (i < macro.size()) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(macro[i++])));
        if (c >= 'A' && c <= 'G') {
            int number = st.octave * 12 + semitone[c - 'A'] + 1;
            if (i < macro.size() && (macro[i] == '#' || macro[i] == '+')) {
                ++number;
                ++i;
            } else if (i < macro.size() && macro[i] == '-') {
                --number;
                ++i;
            }
            // A length written after a note holds for that note alone; st.length is only the
            // fallback.
            int length = readNumber(macro, i, st.length);
            sounded(noteHertz(number), dotted(macro, i, noteSeconds(st, length)));
        } else if (c == 'N') {
            int number = readNumber(macro, i, 0);
            double seconds = dotted(macro, i, noteSeconds(st, st.length));
            // N0, or N without a number, is a rest of the current length.
            if (number == 0) {
                notes.push_back({0, seconds});
            } else {
                sounded(noteHertz(number), seconds);
            }
        } else if (c == 'P') {
            int length = readNumber(macro, i, st.length);
            notes.push_back({0, dotted(macro, i, noteSeconds(st, length))});
        } else if (c == 'O') {
            int o = readNumber(macro, i, st.octave);
            // A value out of range is dropped and the old setting stays, as for L and T below.
            if (o >= 0 && o <= 6) st.octave = o;
        } else if (c == '<') {
            if (st.octave > 0) --st.octave;
        } else if (c == '>') {
            if (st.octave < 6) ++st.octave;
        } else if (c == 'L') {
            int l = readNumber(macro, i, st.length);
            if (l >= 1 && l <= 64) st.length = l;
        } else if (c == 'T') {
            int t = readNumber(macro, i, st.tempo);
            if (t >= 32 && t <= 255) st.tempo = t;
        } else if (c == 'M' && i < macro.size()) {
            char m = static_cast<char>(std::toupper(static_cast<unsigned char>(macro[i++])));
            if (m == 'F') st.background = false;
            if (m == 'B') st.background = true;
            if (m == 'N') st.style = MusicState::Style::Normal;
            if (m == 'L') st.style = MusicState::Style::Legato;
            if (m == 'S') st.style = MusicState::Style::Staccato;
        }
    }
    return notes;
}

}  // namespace platform
