// Writes the seed corpus with the game's own writers: a good file of each kind and the damaged
// cases the unit tests use. Run by hand into tools/fuzz/corpus when a format changes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ega/main/player_files.h"
#include "platform/ega_screen.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// The root folder, which main must set before a writer runs, since put builds its paths from it.
std::filesystem::path corpus;

// A file of the same name is replaced, while others in the folder stay. Binary mode keeps line
// ends and control characters exactly as given.
void put(const std::string& target, const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(corpus / target);
    std::ofstream(corpus / target / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void put(const std::string& target, const std::string& name, const std::string& text) {
    put(target, name, Bytes(text.begin(), text.end()));
}

template <typename Array>
Bytes bytesOf(const Array& a) {
    return Bytes(a.begin(), a.end());
}

// Works on its own copy, so one good file can serve for many damaged ones. It overwrites from
// offset at, counted from 0, and never lengthens the bytes, so at plus the new bytes must fit
// inside them.
Bytes changed(Bytes b, std::size_t at, std::initializer_list<std::uint8_t> with) {
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
}

void egaFiles() {
    ega::main::SavedGameRecord r;
    r.styles = {0, 1, 2, 1};
    r.money = {250, 1, -30, 0, 250};
    r.hands = {3, 0, 7, 1, 2};
    r.out = {0, 1, 0, 0, 0};
    // The byte 0x82 is an accented e in code page 437, so one name goes beyond plain ASCII.
    r.names = {"Abcdefgh", "Dorad", "Jos\x82", "Zare", "Raro"};
    r.biggestPot = 30;
    r.startingStake = 250;
    r.ante = 1;
    r.smallBet = 2;
    r.bigBet = 5;
    r.maxBet = 5;
    Bytes good = bytesOf(ega::main::encodeSavedGame(r));
    put("ega_saved_game", "good", good);
    put("ega_saved_game", "short", Bytes(good.begin(), good.end() - 1));
    // The low byte comes first: 3, 0 is a style of 3, where the good record has only 0 to 2.
    put("ega_saved_game", "style_3", changed(good, 2, {3, 0}));
    // Dorad already sits in the good record, so writing the name over another makes a pair.
    put("ega_saved_game", "opponent_twice", changed(good, 86, {'D', 'o', 'r', 'a', 'd'}));
    put("ega_saved_game", "mixed_stakes", changed(good, 112, {2, 0}));
    // 0xFF, 0x7F is 32767, the most a signed 16-bit count can hold; one more hand would overflow
    // it.
    put("ega_saved_game", "hands_that_cannot_grow", changed(good, 50, {0xFF, 0x7F}));

    ega::main::SettingsRecord settings{1, 3, 4};
    put("ega_settings", "good", ega::main::encodeSettingsFile(settings));
    // Odd spacing, an exponent, a lone CR, a number too big for 16 bits and text after Ctrl+Z, the
    // DOS end-of-file mark. The literal is split because a hex escape takes in all the hex digits
    // that follow, and the 7 would join it.
    put("ega_settings", "hand_edited",
        std::string("1,  -2.5e3\r 99999\x1a"
                    "7\r\n"));

    support::LifetimeRecord life;
    life.playerNet = -30;
    life.playerHands = 1;
    life.net[0] = 250;
    life.hands[0] = 1;
    life.champion = "Zare";
    Bytes lts = bytesOf(support::encodeLifetime(life));
    put("lifetime", "good", lts);
    put("lifetime", "empty", Bytes{});
    put("lifetime", "short", Bytes(lts.begin(), lts.end() - 1));
    put("lifetime", "negative_hands", changed(lts, 30, {0x80}));
    put("lifetime", "stuck_hands", changed(lts, 15, {0x99}));
}

void textFiles() {
    text::main::SavedGameRecord r;
    r.styles = {0, 1, 2, 1};
    r.money = {250, -35, 0, 1000, 30000};
    // 300 and 256 do not fit in one byte, and the low byte of 256 is zero, so a reader that
    // dropped the high byte would get them wrong.
    r.hands = {1, 300, 2, 0, 256};
    r.out = {0, 0, 1, 0, 0};
    r.names = {"Abcdefgh", "Jos\x82", "Zare", "Dorad", "Raro"};
    r.biggestPot = 35;
    r.startingStake = 250;
    r.ante = 1;
    r.smallBet = 2;
    r.bigBet = 5;
    r.tableLimit = 5;
    Bytes good = bytesOf(text::main::encodeSavedGame(r));
    put("text_saved_game", "good", good);
    put("text_saved_game", "short", Bytes(good.begin(), good.end() - 1));
    put("text_saved_game", "unknown_opponent", changed(good, 73, {'X'}));
    put("text_saved_game", "stakes_of_no_table", changed(good, 109, {2}));
    put("text_saved_game", "the_player_out", changed(good, 58, {1}));

    text::main::Settings settings{1, 14, 15, 1, 0, 7, 1, 2, 3};
    std::string cnf = text::main::encodeSettings(settings);
    put("text_settings", "good", cnf);
    put("text_settings", "ctrl_z", cnf + "\x1a");
    // Everything after the first line feed is the file without its first line. Here a 9 takes that
    // line's place; below, nothing does, which leaves eight of the nine settings.
    put("text_settings", "out_of_range", "9\r\n" + cnf.substr(cnf.find('\n') + 1));
    put("text_settings", "eight_lines", cnf.substr(cnf.find('\n') + 1));
}

void pictures() {
    // Nine pixels are one more than a byte holds at one bit each, so a row does not end on a byte
    // boundary. The 27 pixels run through colours 0 to 15 and begin again.
    std::vector<std::uint8_t> pixels(9 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i % 16);
    Bytes image = platform::ScreenImage(9, 3, pixels).encode();
    put("picture", "good", image);
    put("picture", "short", Bytes(image.begin(), image.end() - 1));
    Bytes longer = image;
    longer.push_back(0);
    put("picture", "long", longer);
    put("card", "good", image);
    // The size stands in the first four bytes; all set to 0xFF, it claims far more pixels than the
    // record has.
    put("card", "huge_size", changed(image, 0, {0xFF, 0xFF, 0xFF, 0xFF}));
}

void texts() {
    std::string page;
    for (int i = 1; i <= 17; ++i)
        page += "A line of the lesson, number " + std::to_string(i) + "\r\n";
    put("lesson", "two_pages", page + page + "endf \r\n");
    // Lone CR, lone LF and the pair in one file, then text beyond the Ctrl+Z. The split keeps the
    // first letters of "after", which are hex digits, out of the escape.
    put("lesson", "lone_cr_and_lf",
        std::string("one\rtwo\nthree\r\n\x1a"
                    "after the end"));
    std::string ranks;
    // Nine ranks of nine lines make 81, within the 99 that the decoder asks for.
    for (int i = 1; i <= 81; ++i)
        ranks += "Rank line " + std::to_string(i) + "\r\n";
    put("hand_ranking", "nine_ranks", ranks);
    put("script", "good",
        "# a sign-in\nkey Enter\ntype Bob\nwait 18\nclick left 320 200\nmove 10 10\n"
        "press right 1 2\nrelease right 1 2\nexpect Bob\nsnap shot.png\n");
    put("script", "bad", "wait -1\nclick middle 1\nkey NoSuchKey\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_corpus CORPUS\n");
        return 2;
    }
    corpus = argv[1];
    egaFiles();
    textFiles();
    pictures();
    texts();
    return 0;
}
