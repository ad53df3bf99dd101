#include "platform/backends/sdl/sdl_sound.h"

#include <SDL.h>

#include <cmath>
#include <thread>

namespace platform {
namespace {

constexpr int WantedRate = 44100;
// A tenth of full scale: a square wave sounds loud for its level.
constexpr std::int16_t Amplitude = 3200;
constexpr auto QuietTimeout = std::chrono::seconds(5);

}  // namespace

std::unique_ptr<SdlSound> SdlSound::create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<SdlSound> sound(new SdlSound());
    sound->devices_ = SDL_GetNumAudioDevices(0);
    // Up again when there is something to play: while it is up, SDL watches for devices that
    // come and go, waking several times a second. Going down can wait for that watch to wake,
    // so it goes down aside rather than hold up the first frame.
    sound->closing_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
    return sound;
}

SdlSound::~SdlSound() {
    std::lock_guard lock(mutex_);
    closeLocked();
    if (closing_.joinable()) closing_.join();
}

bool SdlSound::openLocked() {
    if (device_ != 0) return true;
    if (failed_ || devices_ == 0) return false;
    SDL_AudioSpec want{};
    want.freq = rate_ != 0 ? rate_ : WantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // short, so a tone starts when the program asks for it
    SDL_AudioSpec have{};
    if (closing_.joinable()) closing_.join();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failed_ = true;
        return false;
    }
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        failed_ = true;
        return false;
    }
    rate_ = have.freq;
    deviceSamples_ = have.samples;
    quietSince_.reset();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSound::closeLocked() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void SdlSound::closeIfQuiet() {
    std::lock_guard lock(mutex_);
    if (device_ == 0) return;
    auto now = std::chrono::steady_clock::now();
    if (SDL_GetQueuedAudioSize(device_) != 0) {
        quietSince_.reset();
    } else if (!quietSince_) {
        quietSince_ = now;
    } else if (now - *quietSince_ >= QuietTimeout) {
        closeLocked();
    }
}

void SdlSound::tone(double hertz, double seconds) {
    std::lock_guard lock(mutex_);
    if (seconds <= 0 || !openLocked()) return;
    auto count = static_cast<std::size_t>(std::lround(seconds * rate_));
    samples_.resize(count);
    // Above half the sample rate a square wave only aliases; the speaker is silent up there too.
    bool audible = hertz > 0 && hertz < rate_ / 2.0;
    double step = audible ? hertz / rate_ : 0;
    for (auto& s : samples_) {
        s = !audible ? 0 : phase_ < 0.5 ? Amplitude : static_cast<std::int16_t>(-Amplitude);
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
    }
    SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(count * sizeof(std::int16_t)));
    quietSince_.reset();
}

void SdlSound::speak(const std::vector<std::int16_t>& samples, int sampleRate,
                     const std::function<bool()>& keepWaiting) {
    std::uint32_t device = 0;
    double tail = 0;
    {
        std::lock_guard lock(mutex_);
        if (samples.empty() || sampleRate <= 0 || !openLocked()) return;
        const std::vector<std::int16_t>* play = &samples;
        if (sampleRate != rate_) {
            // Linear interpolation is plenty for a synthetic voice.
            auto count =
                static_cast<std::size_t>(static_cast<double>(samples.size()) * rate_ / sampleRate);
            samples_.resize(count);
            double step = static_cast<double>(sampleRate) / rate_;
            for (std::size_t i = 0; i < count; ++i) {
                double at = static_cast<double>(i) * step;
                auto j = static_cast<std::size_t>(at);
                double f = at - static_cast<double>(j);
                double a = samples[std::min(j, samples.size() - 1)];
                double b = samples[std::min(j + 1, samples.size() - 1)];
                samples_[i] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
            }
            play = &samples_;
        }
        SDL_QueueAudio(device_, play->data(),
                       static_cast<Uint32>(play->size() * sizeof(std::int16_t)));
        quietSince_.reset();
        device = device_;
        tail = static_cast<double>(deviceSamples_) / rate_;
    }
    // The queue empties into the device's buffer, which still has to play out.
    while (SDL_GetQueuedAudioSize(device) != 0) {
        if (!keepWaiting()) {
            SDL_ClearQueuedAudio(device);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(tail));
}

}  // namespace platform
