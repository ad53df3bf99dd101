// The window's audio: the speaker's tones as square waves and the speech program's lines, both
// queued on one SDL audio device. Without a device everything is silent, never an error.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class SdlSound {
  public:
    // Null when SDL has no audio on this machine. Nothing is open until something plays.
    static std::unique_ptr<SdlSound> create();
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Whether there is an output device to open (opening one only to find out costs time, and
    // an open device costs CPU).
    bool hasDevice() const { return devices_ != 0; }
    // Queues a square wave (silence for 0 Hz) after what is queued, and returns.
    void tone(double hertz, double seconds);
    // Plays a line and returns when it has been heard, or as soon as keepWaiting, asked every
    // few milliseconds, says no.
    void speak(const std::vector<std::int16_t>& samples, int sampleRate,
               const std::function<bool()>& keepWaiting);
    // A device that has been quiet for a while is closed: an open one keeps SDL's mixing thread
    // waking all the time, even when it only plays silence.
    void closeIfQuiet();

  private:
    SdlSound() = default;
    bool openLocked();
    void closeLocked();

    std::mutex mutex_;
    int devices_ = 0;  // -1: SDL cannot tell
    std::uint32_t device_ = 0;
    bool failed_ = false;
    int rate_ = 0;
    int deviceSamples_ = 0;  // of one device buffer
    double phase_ = 0;       // of the square wave, in cycles, so tones join without clicks
    std::vector<std::int16_t> samples_;
    std::optional<std::chrono::steady_clock::time_point> quietSince_;
    std::thread closing_;  // takes SDL's audio down after the first look for devices
};

}  // namespace platform
