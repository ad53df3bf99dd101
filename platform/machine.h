// The machine a program runs on: clock, keyboard, mouse driver, text video memory, DOS files,
// speaker, speech program and the random generator, and the trace of a run. Every read of the
// clock, keyboard or mouse is a poll: when the program polls again and nothing has changed, the
// machine waits for the host (next tick or next input) instead of letting the program spin.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/ega_screen.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/text_video.h"
#include "platform/trace.h"

namespace platform {

class Machine;

// Where input comes from: a front end or a script.
class HostInput {
  public:
    virtual ~HostInput() = default;
    // Hands over what has arrived (keys, mouse moves and buttons).
    virtual void pump(Machine& machine) = 0;
    // Nothing has changed since the last poll. Real time: block until host input arrives or
    // maxSeconds have passed. Virtual time: move on to the next tick.
    virtual void idle(Machine& machine, double maxSeconds) = 0;
};

// Something that shows the screen as a live display does (a window, a terminal): the machine
// presents whenever what is shown has changed and a frame's time has passed, between drawing
// operations and polls too, and before it waits.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void present(const Machine& machine) = 0;
};

// What the presenter's frames are paced by: the host's steady clock, or a test's own.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    virtual double seconds() = 0;
    virtual void sleep(double seconds) = 0;
};

struct MachineConfig {
    bool virtualClock = true;
    std::uint64_t seed = 0;
    bool monochrome = false;
    bool mouseInstalled = true;
    bool speechAvailable = true;  // the speech program is loaded
    bool mute = false;
    // The EGA the video BIOS reports.
    bool egaPresent = true;
    bool egaMonochrome = false;
    int egaMemoryKb = 256;
    // What followed the program's name on its command line.
    std::string commandTail;
};

enum class PollKind { Clock, Keyboard, Mouse };

class Machine {
  public:
    explicit Machine(const MachineConfig& config, Trace* trace = nullptr);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    void setInput(HostInput* input) { input_ = input; }
    void setPresenter(Presenter* presenter);
    void setFrameClock(FrameClock* clock) { frameClock_ = clock; }
    void setSpeaker(Speaker* speaker) { speaker_ = speaker; }
    void setSpeechEngine(SpeechEngine* engine) { speechEngine_ = engine; }

    // --- clock (polls) ---
    std::uint32_t biosTicks();
    TimeOfDay timeOfDay();
    Date date();
    // The real-time clock answers on this machine.
    bool rtcRunning() const { return true; }
    std::uint8_t modelByte() const { return 0xFC; }
    // Waits this many ticks of host time without polling (a tone's length).
    void sleepTicks(double ticks);

    // --- keyboard (polls) ---
    bool keyWaiting();
    std::optional<Key> takeKey();
    // Blocks until a key is struck.
    Key waitKey();
    void flushKeys() { keyboard_.flush(); }
    std::uint8_t shiftFlags();

    // --- mouse driver (position and buttons are polls) ---
    int mouseReset() { return mouse_.reset(); }
    void mouseShow() { mouse_.show(); }
    void mouseHide() { mouse_.hide(); }
    void mousePosition(int& x, int& y);
    void mouseSetPosition(int x, int y) { mouse_.setPosition(x, y); }
    void mouseLimits(int xMin, int yMin, int xMax, int yMax);
    int mousePresses(MouseButton button);
    bool mouseDown(MouseButton button);

    // --- video ---
    static constexpr int EgaMode = 0x10;  // 640x350, 16 colours
    void setVideoMode(int mode);
    int videoMode() const { return text_.mode(); }
    bool egaMode() const { return text_.mode() == EgaMode; }
    TextVideo& textVideo() { return text_; }
    const TextVideo& textVideo() const { return text_; }
    EgaScreen& ega() { return ega_; }
    const EgaScreen& ega() const { return ega_; }
    // The language's PRINT and LOCATE: over the graphics in the EGA mode; in a text mode into
    // video memory page 0 at the BIOS cursor, in the text attribute, scrolling at the bottom.
    void print(std::string_view text);
    void newLine();
    void locate(int row, int column);
    void setTextAttribute(std::uint8_t attribute) { textAttribute_ = attribute; }
    // LINE INPUT: typed characters are echoed at the cursor, Backspace takes the last one back,
    // Enter ends the line (and the cursor goes to the next row).
    std::string inputLine(std::size_t maxLength = 255);
    // The shown screen's text, rows of UTF-8 (in the EGA mode, the text printed over it).
    std::vector<std::string> screenRows() const;
    bool screenContains(std::string_view utf8) const;
    // The text rows; with a picture, also the shown screen as PATH.png (the EGA edition's).
    void writeScreenDump(const std::filesystem::path& path, bool withPicture) const;

    // --- sound ---
    void tone(double hertz, double ticks);
    void playMusic(std::string_view macro);

    // --- speech program ---
    bool speechPresent() const { return speechEngine_ != nullptr && config_.speechAvailable; }
    void speechControl(std::uint8_t value);
    void speechSetVoice(const int (&voice)[4]);
    void speechSay(std::string_view speaker, std::string_view text);

    // --- the rest ---
    Dos& dos() { return dos_; }
    Random& random() { return random_; }
    Trace& trace() { return *trace_; }
    Clock& clock() { return *clock_; }
    VirtualClock* virtualClock() { return virtualClock_; }
    Keyboard& keyboard() { return keyboard_; }
    MouseDriver& mouse() { return mouse_; }
    const MouseDriver& mouse() const { return mouse_; }
    const MachineConfig& config() const { return config_; }
    const std::string& commandTail() const { return config_.commandTail; }
    // A front end that finds no display takes the EGA away.
    void setEgaPresent(bool present) { config_.egaPresent = present; }

    // A new program starts (after a chain): its language runtime starts afresh.
    void programStarted() { music_ = MusicState{}; }

    // For front ends and scripts: input counts as news for the next poll.
    void inputArrived() { ++inputSerial_; }
    // A frame of the real screen.
    static constexpr double FrameSeconds = 1.0 / 60;
    // Presents now, whether due or not.
    void present();

  private:
    // What the presenter shows; while it equals the last present's, there is nothing to show.
    struct Shown {
        bool ega = false;
        std::uint64_t generation = 0;
        int page = 0;
        bool cursor = false;
        int x = 0, y = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const;
    bool unshown() const;
    // Before each change to the shown screen.
    void beforeDrawing();
    void presentIfDue();
    // A program about to wait with a change not shown yet is held until its frame is due and
    // shown; returns whether it then runs on instead of waiting for the host.
    bool showBeforeWaiting();
    void poll(PollKind kind);
    double secondsToNextTick() const;
    // The virtual clock is read many times a tick: without the virtual call.
    std::uint32_t currentTicks() const {
        return virtualClock_ != nullptr ? virtualClock_->biosTicks() : clock_->biosTicks();
    }

    MachineConfig config_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    Trace ownTrace_;
    Trace* trace_;
    Keyboard keyboard_;
    MouseDriver mouse_;
    TextVideo text_;
    EgaScreen ega_;
    Dos dos_;
    Random random_;
    MusicState music_;
    int voice_[4] = {};
    std::uint8_t textAttribute_ = 0x07;

    HostInput* input_ = nullptr;
    Presenter* presenter_ = nullptr;
    FrameClock* frameClock_ = nullptr;
    std::optional<Shown> presented_;
    double nextFrame_ = 0;  // frame clock seconds
    // A real display catches a program that draws and erases in a loop at any point of it. A
    // program here runs between waits in no time, so the frames it waits for take turns: one
    // shows the screen as the program left it to wait, the next as its next drawing operation
    // leaves it.
    enum class FrameCatch { None, NextDrawing, Drawing };
    FrameCatch frameCatch_ = FrameCatch::None;
    bool catchDrawingTurn_ = false;
    Speaker* speaker_ = nullptr;
    SpeechEngine* speechEngine_ = nullptr;

    // Spin detection.
    std::uint64_t inputSerial_ = 0;
    std::uint64_t lastSerial_ = ~std::uint64_t{0};
    std::uint32_t lastTicks_ = ~std::uint32_t{0};
    std::optional<PollKind> lastKind_;
    bool lastChanged_ = true;
    bool clockPolled_ = false;  // since the machine last waited
    int quietPolls_ = 0;
};

}  // namespace platform
