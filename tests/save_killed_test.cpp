// A save killed at any point of its write leaves the old file or the new one whole, and the game
// reads it: a child saves two versions of each player file in turn until SIGKILL stops it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ega/main/player_files.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One player file in two versions. `loads` runs the game's own decoder on the bytes, so a round
// checks both that the bytes are one of the versions and that the game accepts them.
struct PlayerFile {
    std::string name;
    Bytes before, after;
    std::function<bool(const Bytes&)> loads;
};

template <typename Array>
Bytes bytesOf(const Array& a) {
    return Bytes(a.begin(), a.end());
}

// Two calls differ in seat 0's hand count alone, so 3 and 4 give two valid records to tell apart.
// The money includes zero and a negative amount.
Bytes egaGame(std::int16_t hands) {
    ega::main::SavedGameRecord r;
    r.styles = {0, 1, 2, 1};
    r.money = {250, 1, -30, 0, 250};
    r.hands = {hands, 0, 7, 1, 2};
    r.names = {"Ann", "Dorad", "Jos\x82", "Zare", "Raro"};
    r.startingStake = 250;
    r.ante = 1;
    r.smallBet = 2;
    r.bigBet = 5;
    r.maxBet = 5;
    return bytesOf(ega::main::encodeSavedGame(r));
}

Bytes textGame(std::int16_t hands) {
    text::main::SavedGameRecord r;
    r.styles = {0, 1, 2, 1};
    r.money = {250, -35, 0, 1000, 30000};
    r.hands = {hands, 300, 2, 0, 256};
    r.names = {"Ann", "Jos\x82", "Zare", "Dorad", "Raro"};
    r.startingStake = 250;
    r.ante = 1;
    r.smallBet = 2;
    r.bigBet = 5;
    r.tableLimit = 5;
    return bytesOf(text::main::encodeSavedGame(r));
}

Bytes lifetime(float hands) {
    support::LifetimeRecord r;
    r.playerHands = hands;
    r.champion = "Zare";
    return bytesOf(support::encodeLifetime(r));
}

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// The first name in both saved games is Ann, the name the decoders are asked for below.
std::vector<PlayerFile> playerFiles() {
    std::string problem;
    // The loaders hold their own copy of `problem`, since they outlive this function and a
    // reference would dangle. They are mutable because the decoder takes the string to write to.
    auto egaLoads = [problem](const Bytes& b) mutable {
        return ega::main::decodeSavedGame(b, "Ann", problem).has_value();
    };
    auto textLoads = [problem](const Bytes& b) mutable {
        return text::main::decodeSavedGame(b, "Ann", problem).has_value();
    };
    auto lifetimeLoads = [problem](const Bytes& b) mutable {
        return support::decodeLifetime(b, problem).has_value();
    };
    // This decoder returns a plain record and no optional, so a pace other than zero stands for a
    // successful read.
    auto egaSettingsLoad = [](const Bytes& b) {
        return ega::main::decodeSettingsFile(b).pace != 0;
    };
    auto textSettingsLoad = [](const Bytes& b) {
        return text::main::decodeSettings(b).has_value();
    };
    return {
        {"ANN.EGA", egaGame(3), egaGame(4), egaLoads},
        {"ANN.POK", textGame(3), textGame(4), textLoads},
        {"ANN.LTS", lifetime(10), lifetime(11), lifetimeLoads},
        {"ANN.SET", text(ega::main::encodeSettingsFile({0, 1, 2})),
         text(ega::main::encodeSettingsFile({1, 3, 4})), egaSettingsLoad},
        {"ANN.CNF", text(text::main::encodeSettings({1, 14, 15, 1, 0, 7, 0, 1, 2})),
         text(text::main::encodeSettings({2, 13, 14, 2, 1, 6, 1, 3, 4})), textSettingsLoad},
    };
}

// Reads through the host file system, not through the Dos object whose writing is tested. A
// missing file comes back as no bytes. The extra parentheses keep the line from being parsed as a
// function declaration.
Bytes readHost(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SaveKilled, LeavesTheOldFileOrTheNewWholeAndTheGameReadsIt) {
    const fs::path root =
        fs::temp_directory_path() / ("quil-save-killed-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const std::vector<PlayerFile> files = playerFiles();
    platform::VirtualClock clock;
    {
        // Each file exists in its first version before any child runs, so a child killed before
        // its first write still leaves something whole to read.
        platform::Dos dos(clock, nullptr);
        dos.mapDrive('C', root);
        for (const PlayerFile& f : files)
            ASSERT_EQ(dos.replaceFile(f.name, f.before), 0) << f.name;
    }
    // The fixed seed repeats the sequence of delays, though where a kill lands still depends on
    // scheduling.
    std::mt19937 random(37);
    int sawAfter = 0;
    for (int round = 0; round < 200; ++round) {
        pid_t child = ::fork();
        // This has to stop the test before the kill below: a failed fork returns -1, and kill with
        // -1 signals every process the user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::Dos dos(clock, nullptr);
            dos.mapDrive('C', root);
            // The child never leaves this loop, so it cannot return into the test framework and
            // run the rest of the test twice. Even rounds start with the new version and odd
            // rounds with the old one.
            for (bool after = round % 2 == 0;; after = !after) {
                for (const PlayerFile& f : files)
                    dos.replaceFile(f.name, after ? f.after : f.before);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure that no writer is left while the files are read.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (const PlayerFile& f : files) {
            Bytes now = readHost(root / f.name);
            // Both versions are allowed for each file by itself, since the kill may fall between
            // two files of the same pass.
            ASSERT_TRUE(now == f.before || now == f.after) << f.name << " in round " << round;
            EXPECT_TRUE(f.loads(now)) << f.name;
            sawAfter += now == f.after ? 1 : 0;
        }
    }
    // Both versions were seen, so the kills did land among the writes.
    EXPECT_GT(sawAfter, 0);
    // With five files the count could reach 200 * 5 = 1000, which would mean that the old version
    // was never seen.
    EXPECT_LT(sawAfter, 200 * static_cast<int>(files.size()));
    // What a killed save left beside the file never stops the next one.
    platform::Dos dos(clock, nullptr);
    dos.mapDrive('C', root);
    for (const PlayerFile& f : files) {
        ASSERT_EQ(dos.replaceFile(f.name, f.after), 0) << f.name;
        EXPECT_EQ(readHost(root / f.name), f.after) << f.name;
    }
    // A failed ASSERT returns before this line and leaves the directory in place.
    fs::remove_all(root);
}

}  // namespace
