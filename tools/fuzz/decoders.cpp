/*
 * Feeds raw bytes to the programs' readers, one routine for each kind of file, and aborts when an
 * accepted file then breaks a promise. A refused file is no fault: the routine returns, at most
 * after measuring the report the player would see. Accepted settings and records are encoded and
 * decoded again, pictures and cards are painted, and lessons are paged through. The callers reach
 * the routines through one table, as a list or by name. Apart from the screen that the picture
 * routines share, nothing is carried from one input to the next.
 */
#include "tools/fuzz/decoders.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ega/main/ega_program.h"
#include "ega/main/player_files.h"
#include "ega/tutorial/jovaega.h"
#include "platform/backends/headless/script.h"
#include "platform/ega_screen.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"

namespace fuzz {
namespace {

// The longest name a player can sign in with, so that its reports are the longest there are.
constexpr std::string_view Player = "Abcdefgh";
constexpr std::size_t RowWidth = 80;
constexpr std::size_t CardRecordLength = 2061;

// The abort makes a broken rule end the process like a crash, so a fuzzer keeps the input that
// caused it.
void fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

// A report of exactly 80 characters passes; 81 is a fault.
void reportFitsItsRow(const std::string& report) {
    if (report.size() > RowWidth) fault(("report wider than its row: " + report).c_str());
}

void egaSettings(std::span<const std::uint8_t> bytes) {
    ega::main::SettingsRecord settings = ega::main::decodeSettingsFile(bytes);
    std::string text = ega::main::encodeSettingsFile(settings);
    std::vector<std::uint8_t> again(text.begin(), text.end());
    ega::main::SettingsRecord read = ega::main::decodeSettingsFile(again);
    // Values are compared, not bytes, since a file may spell the same number in several ways. This
    // decoder gives a record for whatever it reads, so there is no refusal to handle.
    if (read.practiceMode != settings.practiceMode || read.pace != settings.pace ||
        read.gameSelection != settings.gameSelection)
        fault("settings read back differ");
}

void egaSavedGame(std::span<const std::uint8_t> bytes) {
    std::string problem;
    auto record = ega::main::decodeSavedGame(bytes, Player, problem);
    if (!record) {
        reportFitsItsRow(ega::main::savedGameReport(std::string(Player) + ".EGA", problem));
        return;
    }
    // The record travels through a fresh block and back, so that applying it and gathering it
    // again are tested along with the two codecs.
    ega::main::EgaSharedBlock block;
    ega::main::applySavedGame(*record, block);
    auto saved = ega::main::encodeSavedGame(ega::main::savedGameFromBlock(block));
    if (!ega::main::decodeSavedGame(saved, Player, problem)) fault("saved game does not load back");
}

void lifetime(std::span<const std::uint8_t> bytes) {
    std::string problem;
    auto record = support::decodeLifetime(bytes, problem);
    if (!record) {
        reportFitsItsRow(support::lifetimeReport(std::string(Player) + ".LTS", problem));
        return;
    }
    if (!support::decodeLifetime(support::encodeLifetime(*record), problem))
        fault("lifetime record does not load back");
}

void textSettings(std::span<const std::uint8_t> bytes) {
    auto settings = text::main::decodeSettings({bytes.begin(), bytes.end()});
    // A refusal here comes with no problem text, so there is no report to measure.
    if (!settings) return;
    std::string text = text::main::encodeSettings(*settings);
    if (!text::main::decodeSettings({text.begin(), text.end()})) fault("settings do not load back");
}

void textSavedGame(std::span<const std::uint8_t> bytes) {
    std::string problem;
    auto record = text::main::decodeSavedGame(bytes, Player, problem);
    if (!record) {
        // The fixed parts take 13 and 19 characters, which leaves 48 of the 80 for the problem.
        reportFitsItsRow(std::string(Player) + ".POK " + problem + ": a new game starts");
        return;
    }
    text::main::TextSharedBlock block;
    text::main::applySavedGame(*record, block);
    auto saved = text::main::encodeSavedGame(text::main::savedGameFromBlock(block));
    if (!text::main::decodeSavedGame(saved, Player, problem))
        fault("saved game does not load back");
}

// Made on the first call and kept, so each input paints over what the earlier ones left.
platform::EgaScreen& screen() {
    static platform::EgaScreen shared;
    return shared;
}

void picture(std::span<const std::uint8_t> bytes) {
    // Bytes this check turns down are never decoded; for those it accepts, a failed decode is a
    // fault.
    if (!ega::main::wholePicture(bytes)) return;
    auto image = platform::ScreenImage::decode(bytes);
    if (!image) fault("a whole picture does not decode");
    screen().put(0, 0, *image, platform::PutMode::Copy);
}

void card(std::span<const std::uint8_t> bytes) {
    // A read always fills a whole record; what the file lacks reads as zeros.
    std::vector<std::uint8_t> record(
        bytes.begin(),
        bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), CardRecordLength)));
    record.resize(CardRecordLength);
    auto image = platform::ScreenImage::decode(record);
    // Unlike in picture, nothing has vouched for these bytes, so a failed decode is an ordinary
    // refusal.
    if (!image) return;
    // Where the class puts its examples, and the table's bottom right corner.
    screen().put(100, 40, *image, platform::PutMode::Copy);
    screen().put(590, 280, *image, platform::PutMode::Copy);
}

void lesson(std::span<const std::uint8_t> bytes) {
    ega::tutorial::LessonLines lines{};
    ega::tutorial::readLessonLines(bytes, lines.data(), ega::tutorial::LessonLineCount);
    // Every page the pager can reach, as it reads them.
    std::size_t shown = 0;
    for (int page = 0; page >= 0; page = ega::tutorial::nextLessonPage(lines, page, false)) {
        for (int i = 0; i < ega::tutorial::PageLines; ++i) {
            int number = ega::tutorial::PageLines * page + 1 + i;
            if (number <= ega::tutorial::LessonLineCount)
                shown += lines[static_cast<std::size_t>(number)].size();
        }
    }
    // Shown text can only come from the file's own bytes, so a larger total means a line was shown
    // twice or made up.
    if (shown > bytes.size()) fault("a lesson shows more than its file holds");
}

void handRanking(std::span<const std::uint8_t> bytes) {
    // One string more than the 99 asked for, as line numbers start at 1.
    std::array<std::string, 100> lines{};
    ega::tutorial::readLessonLines(bytes, lines.data(), 99);
}

void script(std::span<const std::uint8_t> bytes) {
    // ScriptError is the parser's way to refuse; another exception would escape and end the run.
    try {
        platform::parseScript(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const platform::ScriptError&) {
    }
}

constexpr Decoder table[] = {
    {"ega_settings", egaSettings},
    {"ega_saved_game", egaSavedGame},
    {"lifetime", lifetime},
    {"text_settings", textSettings},
    {"text_saved_game", textSavedGame},
    {"picture", picture},
    {"card", card},
    {"lesson", lesson},
    {"hand_ranking", handRanking},
    {"script", script},
};

}  // namespace

// The table lives as long as the program, so the span and the pointers from findDecoder stay good.
std::span<const Decoder> decoders() {
    return table;
}

// The name must match exactly; an unknown one gives null, which the caller has to test.
const Decoder* findDecoder(std::string_view name) {
    for (const Decoder& d : table) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace fuzz
