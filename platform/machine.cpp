#include "platform/machine.h"

#include "platform/backends/headless/png_file.h"
#include "platform/text_render.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace platform {
namespace {

// Polls that may see nothing new before the machine waits for the host; a paced wait
// polls a few sources between its tick reads and must stay under this.
constexpr int QuietLimit = 16;
constexpr double MaxInputWait = 1.0;

std::unique_ptr<Clock> makeClock(bool virtualClock) {
    if (virtualClock) return std::make_unique<VirtualClock>();
    return std::make_unique<RealClock>();
}

class SteadyFrameClock final : public FrameClock {
  public:
    double seconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void sleep(double seconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

FrameClock& hostFrameClock() {
    static SteadyFrameClock clock;
    return clock;
}

}  // namespace

Machine::Machine(const MachineConfig& config, Trace* trace)
    : config_(config),
      clock_(makeClock(config.virtualClock)),
      virtualClock_(dynamic_cast<VirtualClock*>(clock_.get())),
      ownTrace_(Trace::none()),
      trace_(trace != nullptr ? trace : &ownTrace_),
      text_(config.monochrome),
      dos_(*clock_, trace_),
      random_(config.seed) {
    mouse_.setInstalled(config.mouseInstalled);
    mouse_.setTextMode(true);
    frameClock_ = &hostFrameClock();
}

Machine::~Machine() = default;

void Machine::setPresenter(Presenter* presenter) {
    presenter_ = presenter;
    presented_.reset();
    frameCatch_ = FrameCatch::None;
    // Only a display looks at the screen between drawing operations.
    if (presenter != nullptr)
        ega_.setShownChangeHook([this] { beforeDrawing(); });
    else
        ega_.setShownChangeHook(nullptr);
}

Machine::Shown Machine::shown() const {
    Shown s;
    s.ega = egaMode();
    s.generation = s.ega ? ega_.shownGeneration() : text_.generation();
    s.page = s.ega ? ega_.shownPage() : text_.activePage();
    s.cursor = mouse_.installed() && mouse_.cursorVisible();
    if (s.cursor) mouse_.position(s.x, s.y);
    return s;
}

bool Machine::unshown() const {
    return presenter_ != nullptr && presented_ != shown();
}

void Machine::beforeDrawing() {
    if (frameCatch_ == FrameCatch::NextDrawing) {
        frameCatch_ = FrameCatch::Drawing;
        return;
    }
    presentIfDue();
}

void Machine::presentIfDue() {
    // The comparison first: a screen that has not changed costs no clock read.
    if (frameCatch_ == FrameCatch::NextDrawing || !unshown()) return;
    if (frameClock_->seconds() >= nextFrame_) present();
}

bool Machine::showBeforeWaiting() {
    if (!unshown()) return false;
    // Virtual time runs ahead of the host's; holding it back to the frames would slow a script.
    if (virtualClock_ != nullptr) {
        present();
        return false;
    }
    if (frameCatch_ == FrameCatch::None) {
        // What the last frame showed stays up for the whole of it, as a real display keeps a
        // shape that a program drew just before it cleared it.
        double wait = std::clamp(nextFrame_ - frameClock_->seconds(), 0.0, FrameSeconds);
        if (wait > 0) frameClock_->sleep(wait);
        catchDrawingTurn_ = !catchDrawingTurn_;
        if (catchDrawingTurn_) {
            frameCatch_ = FrameCatch::NextDrawing;
            return true;
        }
    }
    present();
    return true;
}

void Machine::poll(PollKind kind) {
    if (input_ != nullptr) input_->pump(*this);
    if (presenter_ != nullptr) presentIfDue();
    std::uint32_t ticks = currentTicks();
    bool changed = inputSerial_ != lastSerial_ || ticks != lastTicks_;
    quietPolls_ = changed ? 0 : quietPolls_ + 1;
    // The first look after news is not a spin: a wait that starts right after another one
    // reads its start tick without losing one.
    bool clockSpin = kind == PollKind::Clock && lastKind_ == PollKind::Clock && !lastChanged_;
    lastChanged_ = changed;
    if (kind == PollKind::Clock) clockPolled_ = true;
    if (!changed && (clockSpin || quietPolls_ >= QuietLimit)) {
        // Only a program that polls on with everything shown waits for the host.
        if (!showBeforeWaiting()) {
            // A program that has not looked at the clock since the last wait is waiting for
            // input only: it may sleep until input comes (a second at most), not wake every tick.
            double maxSeconds = clockPolled_ ? secondsToNextTick() : MaxInputWait;
            if (input_ != nullptr) {
                input_->idle(*this, maxSeconds);
                input_->pump(*this);
            } else if (virtualClock_ != nullptr) {
                virtualClock_->advanceToNextTick();
            } else {
                std::this_thread::sleep_for(std::chrono::duration<double>(maxSeconds));
            }
        }
        quietPolls_ = 0;
        lastChanged_ = true;
        clockPolled_ = false;
    }
    lastKind_ = kind;
    lastSerial_ = inputSerial_;
    lastTicks_ = currentTicks();
}

double Machine::secondsToNextTick() const {
    if (virtualClock_ != nullptr) return 0;
    return static_cast<const RealClock*>(clock_.get())->secondsToNextTick();
}

std::uint32_t Machine::biosTicks() {
    poll(PollKind::Clock);
    return currentTicks();
}

TimeOfDay Machine::timeOfDay() {
    poll(PollKind::Clock);
    return clock_->timeOfDay();
}

Date Machine::date() {
    return clock_->date();
}

void Machine::sleepTicks(double ticks) {
    if (ticks <= 0) return;
    if (virtualClock_ != nullptr) {
        virtualClock_->advanceCycles(static_cast<std::uint64_t>(ticks * CyclesPerTick));
    } else {
        double seconds = ticks * CyclesPerTick / static_cast<double>(PitHz);
        if (unshown()) {
            // What the program drew before it sleeps is shown during the sleep once it is due.
            double wait = std::max(0.0, nextFrame_ - frameClock_->seconds());
            if (wait <= seconds) {
                if (wait > 0) frameClock_->sleep(wait);
                present();
                seconds -= wait;
            }
        }
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

bool Machine::keyWaiting() {
    poll(PollKind::Keyboard);
    return keyboard_.waiting();
}

std::optional<Key> Machine::takeKey() {
    poll(PollKind::Keyboard);
    return keyboard_.take();
}

Key Machine::waitKey() {
    for (;;) {
        if (auto key = takeKey()) return *key;
    }
}

std::uint8_t Machine::shiftFlags() {
    poll(PollKind::Keyboard);
    return keyboard_.shiftFlags();
}

void Machine::mousePosition(int& x, int& y) {
    poll(PollKind::Mouse);
    mouse_.position(x, y);
}

void Machine::mouseLimits(int xMin, int yMin, int xMax, int yMax) {
    mouse_.limitX(xMin, xMax);
    mouse_.limitY(yMin, yMax);
}

int Machine::mousePresses(MouseButton button) {
    poll(PollKind::Mouse);
    return mouse_.takePresses(button);
}

bool Machine::mouseDown(MouseButton button) {
    poll(PollKind::Mouse);
    return mouse_.installed() && mouse_.buttonDown(button);
}

void Machine::setVideoMode(int mode) {
    text_.setMode(mode);
    if (mode == EgaMode) ega_.setMode();
    mouse_.setTextMode(text_.isTextMode());
}

void Machine::locate(int row, int column) {
    if (egaMode()) {
        ega_.locate(row, column);
    } else {
        text_.setCursor(0, std::clamp(row, 1, TextVideo::Rows) - 1,
                        std::clamp(column, 1, TextVideo::Columns) - 1);
    }
}

void Machine::newLine() {
    if (egaMode()) {
        ega_.newLine();
        return;
    }
    beforeDrawing();
    TextVideo::Cursor c = text_.cursor(0);
    if (c.row + 1 < TextVideo::Rows) {
        text_.setCursor(0, c.row + 1, 0);
        return;
    }
    // Scroll page 0 up a row.
    std::uint8_t* cells = text_.page(0);
    constexpr int rowBytes = TextVideo::Columns * 2;
    for (int i = 0; i < (TextVideo::Rows - 1) * rowBytes; ++i) {
        text_.poke(text_.segment(), static_cast<std::uint32_t>(i), cells[i + rowBytes]);
    }
    for (int col = 0; col < TextVideo::Columns; ++col) {
        auto at = static_cast<std::uint32_t>((TextVideo::Rows - 1) * rowBytes + col * 2);
        text_.poke(text_.segment(), at, ' ');
        text_.poke(text_.segment(), at + 1, textAttribute_);
    }
    text_.setCursor(0, TextVideo::Rows - 1, 0);
}

void Machine::print(std::string_view text) {
    if (egaMode()) {
        ega_.print(text);
        return;
    }
    // Text pages are looked at before each change, as the EGA's hook does.
    beforeDrawing();
    for (char ch : text) {
        TextVideo::Cursor c = text_.cursor(0);
        auto at = static_cast<std::uint32_t>((c.row * TextVideo::Columns + c.column) * 2);
        text_.poke(text_.segment(), at, static_cast<std::uint8_t>(ch));
        text_.poke(text_.segment(), at + 1, textAttribute_);
        if (c.column + 1 < TextVideo::Columns) {
            text_.setCursor(0, c.row, c.column + 1);
        } else {
            newLine();
        }
    }
}

std::string Machine::inputLine(std::size_t maxLength) {
    std::string line;
    auto cursorAt = [&] {
        int row = egaMode() ? ega_.cursorRow() : text_.cursor(0).row + 1;
        int column = egaMode() ? ega_.cursorColumn() : text_.cursor(0).column + 1;
        return std::pair{row, column};
    };
    for (;;) {
        auto [row, column] = cursorAt();
        print("_");
        locate(row, column);
        Key key = waitKey();
        print(" ");
        locate(row, column);
        if (key.ascii == 0x0D) {
            newLine();
            return line;
        }
        if (key.ascii == 0x08) {
            if (line.empty()) continue;
            line.pop_back();
            if (column > 1) {
                locate(row, column - 1);
            } else if (row > 1) {
                locate(row - 1, TextVideo::Columns);
            }
            auto [r, c] = cursorAt();
            print(" ");
            locate(r, c);
            continue;
        }
        if (key.ascii < 0x20 || line.size() >= maxLength) continue;
        line += static_cast<char>(key.ascii);
        print(std::string(1, static_cast<char>(key.ascii)));
    }
}

std::vector<std::string> Machine::screenRows() const {
    return egaMode() ? ega_.textRows() : text_.textRows();
}

bool Machine::screenContains(std::string_view utf8) const {
    for (const auto& row : screenRows()) {
        if (row.find(utf8) != std::string::npos) return true;
    }
    return false;
}

void Machine::writeScreenDump(const std::filesystem::path& path, bool withPicture) const {
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    for (const auto& row : screenRows())
        out << row << '\n';
    if (!withPicture) return;
    // Before the graphics mode is set the EGA shows the text page, 8x14 cells at 640x350.
    writePng(path.string() + ".png", EgaScreen::Width, EgaScreen::Height,
             egaMode() ? ega_.shownRgb() : renderTextPage(text_));
}

void Machine::tone(double hertz, double ticks) {
    trace_->tone(hertz, ticks);
    double seconds = ticks * CyclesPerTick / static_cast<double>(PitHz);
    if (!config_.mute && speaker_ != nullptr) speaker_->tone(hertz, seconds);
    sleepTicks(ticks);
}

void Machine::playMusic(std::string_view macro) {
    trace_->play(macro);
    double total = 0;
    for (const Note& note : parseMusic(macro, music_)) {
        // Rests go to the speaker too (as 0 Hz): it queues notes, and they must not run together.
        if (!config_.mute && speaker_ != nullptr) speaker_->tone(note.hertz, note.seconds);
        total += note.seconds;
    }
    // Foreground music holds the program until it has played.
    if (!music_.background) sleepTicks(total * PitHz / CyclesPerTick);
}

void Machine::speechControl(std::uint8_t value) {
    if (speechPresent()) speechEngine_->setControl(value);
}

void Machine::speechSetVoice(const int (&voice)[4]) {
    for (int i = 0; i < 4; ++i)
        voice_[i] = voice[i];
    if (speechPresent()) speechEngine_->setVoice(voice);
}

void Machine::speechSay(std::string_view speaker, std::string_view text) {
    if (!speechPresent() || text.empty()) return;
    trace_->say(speaker, voice_, text);
    speechEngine_->say(speaker, text);
}

void Machine::present() {
    if (presenter_ == nullptr) return;
    presented_ = shown();
    nextFrame_ = frameClock_->seconds() + FrameSeconds;
    frameCatch_ = FrameCatch::None;
    presenter_->present(*this);
}

}  // namespace platform
