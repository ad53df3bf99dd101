/*
 * Checks the speech engine by measuring the samples it returns rather than comparing them: length,
 * loudness (rms) and pitch (medianPitch). The fixture makes a new engine for each of its tests,
 * but the synthesiser behind it is shared by the whole process, so voice settings pass through
 * common state. The voice table is checked on its own, without the synthesiser. The last two tests
 * start a child process, because a failed or noisy start can only be seen where espeak-ng has not
 * been set up yet.
 */
#include "platform/backends/speech/espeak_speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// The pick is 3 + 2 + 2 * 4 = 13, and 13 % 8 = 5 selects "m6"; rerarivu gives 2 + 8 + 2 * 6 = 22,
// and 22 % 5 = 2 selects "f3".
constexpr int dorad[4] = {0, 3, 2, 4};
constexpr int rerarivu[4] = {0, 2, 8, 6};

class EspeakSpeechTest : public testing::Test {
  protected:
    void SetUp() override {
        // A skip here keeps the test body from running, so the tests use engine without checking
        // for null.
        engine = EspeakSpeech::create();
        if (!engine) GTEST_SKIP() << "espeak-ng cannot speak here (no espeak-ng-data)";
    }
    std::unique_ptr<EspeakSpeech> engine;
};

double rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    // Silence and an empty line both give 0, so a loudness check also fails when nothing was
    // synthesised.
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

// Median fundamental of the voiced 40 ms frames, by normalised autocorrelation.
double medianPitch(const std::vector<std::int16_t>& s, int rate) {
    // The lags cover 500 Hz down to 50 Hz. At 22050 Hz a frame is 882 samples and the lags run
    // from 44 to 441.
    const std::size_t frame = rate / 25, minLag = rate / 500, maxLag = rate / 50;
    std::vector<double> pitches;
    // The room for maxLag keeps s[i + lag] inside the samples; a shorter tail is left out.
    for (std::size_t at = 0; at + frame + maxLag <= s.size(); at += frame) {
        double best = 0;
        std::size_t bestLag = 0;
        for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
            double xy = 0, xx = 0, yy = 0;
            for (std::size_t i = at; i < at + frame; ++i) {
                xy += double(s[i]) * s[i + lag];
                xx += double(s[i]) * s[i];
                yy += double(s[i + lag]) * s[i + lag];
            }
            // A silent stretch has no energy to divide by. The strict comparison keeps the
            // shortest of equal lags, so the higher pitch wins a tie.
            if (xx > 0 && yy > 0 && xy / std::sqrt(xx * yy) > best) {
                best = xy / std::sqrt(xx * yy);
                bestLag = lag;
            }
        }
        // A best above 0.7 means a lag was stored, so bestLag is not 0 here.
        if (best > 0.7) pitches.push_back(double(rate) / bestLag);
    }
    if (pitches.empty()) return 0;
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

TEST_F(EspeakSpeechTest, SpeaksALineOfAudibleLength) {
    const auto samples = engine->synthesize("Read em and weep");
    const double seconds = double(samples.size()) / engine->sampleRate();
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 5.0);
    EXPECT_GT(rms(samples), 500);
}

TEST_F(EspeakSpeechTest, TheAccentArrivesAsALetter) {
    // A byte espeak-ng could not read would be dropped, leaving "Jos". (Two syntheses of one
    // line are never sample for sample alike, so lengths are compared.)
    const auto jose = engine->synthesize("Jos\x82");
    const auto jos = engine->synthesize("Jos");
    EXPECT_GT(rms(jose), 500);
    // The margin is wider than the small differences between two syntheses of the same text.
    EXPECT_GT(jose.size(), jos.size() * 1.15);
}

TEST_F(EspeakSpeechTest, TheLadyDealerSpeaksHigherThanDorad) {
    engine->setVoice(dorad);
    const auto low = engine->synthesize("Read em and weep");
    engine->setVoice(rerarivu);
    const auto high = engine->synthesize("Read em and weep");
    engine->setVoice(dorad);
    const auto lowAgain = engine->synthesize("Read em and weep");

    const double lowHz = medianPitch(low, engine->sampleRate());
    const double highHz = medianPitch(high, engine->sampleRate());
    const double lowAgainHz = medianPitch(lowAgain, engine->sampleRate());
    EXPECT_GT(lowHz, 0);
    EXPECT_GT(highHz, 1.5 * lowHz) << "Dorad " << lowHz << " Hz, Rerarivu " << highHz << " Hz";
    // Nothing of one voice may stay behind for the next line.
    EXPECT_NEAR(lowAgainHz, lowHz, 0.1 * lowHz);
}

TEST(EspeakVoice, EveryTwoOfTheGamesVoicesDifferInMoreThanOneWay) {
    constexpr int voices[][4] = {{0, 3, 2, 4}, {0, 4, 5, 3}, {0, 3, 3, 4}, {1, 2, 4, 3},
                                 {0, 4, 2, 4}, {0, 3, 4, 3}, {0, 4, 3, 5}, {0, 3, 8, 5},
                                 {0, 2, 8, 6}, {0, 4, 4, 6}};
    for (const auto& a : voices)
        for (const auto& b : voices) {
            // Compared by address, so two entries with equal values would still be checked and
            // fail.
            if (&a == &b) continue;
            const EspeakVoice x = espeakVoiceFor(a), y = espeakVoiceFor(b);
            // The string_view makes this compare the names' text, not their pointers. It needs a
            // variant that is not null, which holds because no voice here has a pick of 0.
            const int differences = (std::string_view(x.variant) != y.variant) +
                                    (x.rate != y.rate) + (x.pitch != y.pitch) +
                                    (x.range != y.range);
            EXPECT_GE(differences, 2)
                << a[0] << a[1] << a[2] << a[3] << " vs " << b[0] << b[1] << b[2] << b[3];
        }
}

TEST_F(EspeakSpeechTest, ASayTakesAsLongAsTheLine) {
    std::vector<std::int16_t> played;
    int playedRate = 0;
    engine->setPlayer([&](const std::vector<std::int16_t>& s, int rate) {
        played = s;
        playedRate = rate;
    });
    // The player runs inside say, so played and playedRate are filled when it returns.
    engine->say("Dadud", "Cards");
    EXPECT_GT(rms(played), 500);
    EXPECT_EQ(playedRate, engine->sampleRate());

    // Without a player the line is waited out; lengths vary a little between syntheses.
    engine->setPlayer(nullptr);
    const auto start = std::chrono::steady_clock::now();
    engine->say("Dadud", "Cards");
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(elapsed, 0.9 * played.size() / playedRate);
}

// Each runs in a fresh process, since espeak-ng is set up once per process.
TEST(EspeakSpeechDeathTest, WithoutDataThereIsNoSpeechAndNoNoise) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path empty =
        std::filesystem::path(testing::TempDir()) / "quil_empty_speech";
    // The data directory exists but holds nothing, so the path is accepted and the load itself has
    // to fail.
    std::filesystem::create_directories(empty / "espeak-ng-data");
    // The child exits with 0 only if create returned null, and the pattern "^$" demands that it
    // wrote nothing to stderr.
    EXPECT_EXIT(
        {
            setenv("ESPEAK_DATA_PATH", empty.c_str(), 1);
            std::exit(EspeakSpeech::create() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "^$");
}

TEST(EspeakSpeechDeathTest, StartsQuietly) {
    if (!EspeakSpeech::create()) GTEST_SKIP() << "espeak-ng cannot speak here";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto fresh = EspeakSpeech::create();
            std::exit(fresh && !fresh->synthesize("Ante up").empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace platform
