#include "platform/backends/speech/espeak_speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr const char* englishVoice = "en-us";
constexpr int bufferMs = 200;

std::string voiceName(const EspeakVoice& voice) {
    std::string name = englishVoice;
    if (voice.variant) name.append("+").append(voice.variant);
    return name;
}

// espeak-ng is one synthesiser per process, so every engine shares it and takes turns.
class Espeak {
  public:
    // espeak_Initialize would print and exit the process when the data is missing; the
    // lower-level calls report it instead.
    Espeak() {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status != ENS_OK) return;
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, bufferMs, nullptr) != ENS_OK)
            return;
        espeak_SetSynthCallback(collect);
        if (espeak_SetVoiceByName(englishVoice) != EE_OK) return;
        loaded_ = englishVoice;
        sampleRate_ = espeak_ng_GetSampleRate();
    }
    ~Espeak() { espeak_Terminate(); }

    // 0 when espeak-ng cannot speak here.
    int sampleRate() const { return sampleRate_; }

    std::vector<std::int16_t> synthesize(const EspeakVoice& voice, const std::string& utf8) {
        std::vector<std::int16_t> samples;
        std::lock_guard lock(mutex_);
        apply(voice);
        sink_ = &samples;
        espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     nullptr);
        sink_ = nullptr;
        return samples;
    }

  private:
    void apply(const EspeakVoice& voice) {
        // A voice file is read only when the variant changes; a missing variant keeps the last.
        const std::string name = voiceName(voice);
        if (name != loaded_ && espeak_SetVoiceByName(name.c_str()) == EE_OK) loaded_ = name;
        espeak_SetParameter(espeakRATE, voice.rate, 0);
        espeak_SetParameter(espeakPITCH, voice.pitch, 0);
        espeak_SetParameter(espeakRANGE, voice.range, 0);
    }

    static int collect(short* wav, int count, espeak_EVENT*) {
        if (wav && count > 0 && sink_) sink_->insert(sink_->end(), wav, wav + count);
        return 0;
    }

    static inline std::vector<std::int16_t>* sink_ = nullptr;
    std::mutex mutex_;
    std::string loaded_;
    int sampleRate_ = 0;
};

Espeak& espeak() {
    static Espeak instance;
    return instance;
}

}  // namespace

std::unique_ptr<EspeakSpeech> EspeakSpeech::create() {
    const int rate = espeak().sampleRate();
    if (rate <= 0) return nullptr;
    return std::unique_ptr<EspeakSpeech>(new EspeakSpeech(rate));
}

std::vector<std::int16_t> EspeakSpeech::synthesize(std::string_view cp437Text) {
    if (cp437Text.empty()) return {};
    return espeak().synthesize(voice_, cp437ToUtf8(cp437Text));
}

void EspeakSpeech::say(std::string_view speaker, std::string_view text) {
    (void)speaker;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::int16_t> samples = synthesize(text);
    if (samples.empty()) return;
    if (play_) {
        play_(samples, sampleRate_);
        return;
    }
    // Synthesis is faster than speech, so the wait makes up the rest of the line's time.
    std::this_thread::sleep_until(start +
                                  std::chrono::microseconds(static_cast<long long>(samples.size()) *
                                                            1'000'000 / sampleRate_));
}

}  // namespace platform
