#include "platform/backends/sdl/sdl_front_end.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/backends/sdl/sdl_screen.h"
#include "platform/backends/sdl/sdl_sound.h"
#include "platform/backends/speech/espeak_speech.h"
#include "platform/cp437.h"
#include "platform/program_flow.h"

namespace platform {
namespace {

constexpr const char* Title = "Quillbrook";
constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 960;

std::uint8_t shiftsOf(Uint16 mod) {
    std::uint8_t shifts = 0;
    if ((mod & KMOD_LSHIFT) != 0) shifts |= LeftShift;
    if ((mod & KMOD_RSHIFT) != 0) shifts |= RightShift;
    if ((mod & KMOD_CTRL) != 0) shifts |= CtrlKey;
    if ((mod & KMOD_ALT) != 0) shifts |= AltKey;
    return shifts;
}

// Right Alt is AltGr on many layouts, which types characters; only left Alt makes Alt keys.
constexpr Uint16 ControlMods = KMOD_CTRL | KMOD_LALT;

struct CursorKey {
    SDL_Keycode sym;
    SDL_Scancode keypad;  // the keypad key that is this key with Num Lock off
    std::uint8_t scan;
};
constexpr CursorKey CursorKeys[] = {
    {SDLK_UP, SDL_SCANCODE_KP_8, scan::Up},       {SDLK_DOWN, SDL_SCANCODE_KP_2, scan::Down},
    {SDLK_LEFT, SDL_SCANCODE_KP_4, scan::Left},   {SDLK_RIGHT, SDL_SCANCODE_KP_6, scan::Right},
    {SDLK_HOME, SDL_SCANCODE_KP_7, scan::Home},   {SDLK_END, SDL_SCANCODE_KP_1, scan::End},
    {SDLK_PAGEUP, SDL_SCANCODE_KP_9, scan::PgUp}, {SDLK_PAGEDOWN, SDL_SCANCODE_KP_3, scan::PgDn},
    {SDLK_INSERT, SDL_SCANCODE_KP_0, scan::Ins},  {SDLK_DELETE, SDL_SCANCODE_KP_PERIOD, scan::Del},
};

// The BIOS key of a key event, for the keys that do not arrive as text: Enter, Esc, Backspace,
// Tab, the function and cursor keys, and letters with Ctrl or Alt.
std::optional<Key> keyOf(const SDL_Keysym& keysym) {
    const Uint16 mod = keysym.mod;
    const std::uint8_t shifts = shiftsOf(mod);
    auto extended = [&](int code) { return Key{0, static_cast<std::uint8_t>(code), shifts}; };
    const SDL_Keycode sym = keysym.sym;
    if (sym >= SDLK_F1 && sym <= SDLK_F10) {
        // With Shift, Ctrl or Alt the function keys have rows of codes of their own.
        int first = (mod & KMOD_LALT) != 0    ? 0x68
                    : (mod & KMOD_CTRL) != 0  ? 0x5E
                    : (mod & KMOD_SHIFT) != 0 ? 0x54
                                              : scan::F1;
        return extended(first + static_cast<int>(sym - SDLK_F1));
    }
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key{13, scan::Enter, shifts};
        case SDLK_ESCAPE:
            return Key{27, scan::Esc, shifts};
        case SDLK_BACKSPACE:
            return Key{8, scan::Backspace, shifts};
        case SDLK_TAB:
            if ((mod & KMOD_SHIFT) != 0) return extended(scan::Tab);
            return Key{9, scan::Tab, shifts};
        default:
            break;
    }
    // With Num Lock on the keypad types digits, which come as text.
    bool keypad = (mod & KMOD_NUM) == 0;
    for (const CursorKey& key : CursorKeys) {
        if (sym == key.sym || (keypad && keysym.scancode == key.keypad)) return extended(key.scan);
    }
    if (sym >= SDLK_a && sym <= SDLK_z && (mod & ControlMods) != 0) {
        std::uint8_t letterScan = keyForCharacter(static_cast<std::uint8_t>(sym)).scan;
        if ((mod & KMOD_LALT) != 0) return extended(letterScan);
        return Key{static_cast<std::uint8_t>(sym - SDLK_a + 1), letterScan, shifts};
    }
    return std::nullopt;
}

// No display: no window, no keyboard. The machine reports no EGA, so the program says what it
// needs and ends; a program that would wait for a key ends there instead.
class NoDisplay final : public FrontEnd, public HostInput {
  public:
    NoDisplay(Machine& machine, const Options& options, std::string why)
        : machine_(machine), input_(!options.input.has_value()), why_(std::move(why)) {
        machine_.setEgaPresent(false);
        if (input_) machine_.setInput(this);
    }
    ~NoDisplay() override {
        if (input_) machine_.setInput(nullptr);
        SDL_Quit();
        std::cerr << Title << ": no display for the window (" << why_ << ")\n";
        std::vector<std::string> rows = machine_.textVideo().textRows();
        auto printed = [](const std::string& row) { return !row.empty(); };
        auto first = std::find_if(rows.begin(), rows.end(), printed);
        auto last = std::find_if(rows.rbegin(), rows.rend(), printed).base();
        for (auto row = first; row < last; ++row)
            std::cerr << *row << '\n';
    }

    void pump(Machine&) override {}
    void idle(Machine&, double maxSeconds) override {
        // A wait longer than a tick is a wait for input only, which can never come.
        if (maxSeconds > 2.0 / 18.2) throw ProgramEnd{};
        std::this_thread::sleep_for(std::chrono::duration<double>(maxSeconds));
    }

  private:
    Machine& machine_;
    bool input_;
    std::string why_;
};

class SdlFrontEnd final : public FrontEnd, public HostInput, public Presenter, public Speaker {
  public:
    SdlFrontEnd(Machine& machine, const Options& options, std::unique_ptr<SdlScreen> screen,
                std::future<std::unique_ptr<EspeakSpeech>> speech)
        : machine_(machine),
          scripted_(options.input.has_value()),
          screen_(std::move(screen)),
          thread_(std::this_thread::get_id()) {
        machine_.setPresenter(this);
        if (!scripted_) {
            machine_.setInput(this);
            SDL_StartTextInput();
        }
        if (!options.mute || !options.noSpeech) sound_ = SdlSound::create();
        // A script runs in virtual time, far ahead of any tone it would queue.
        if (sound_ && !options.mute && !scripted_) machine_.setSpeaker(this);
        // Without a device the lines could not be heard, so the program must print them.
        if (sound_ && speech.valid() && sound_->hasDevice()) speech_ = speech.get();
        if (speech_) {
            speech_->setPlayer([this](const std::vector<std::int16_t>& samples, int rate) {
                sound_->speak(samples, rate, [this] { return keepSpeaking(); });
            });
            machine_.setSpeechEngine(speech_.get());
        }
    }

    ~SdlFrontEnd() override {
        machine_.setPresenter(nullptr);
        if (!scripted_) machine_.setInput(nullptr);
        machine_.setSpeaker(nullptr);
        if (speech_) machine_.setSpeechEngine(nullptr);
        speech_.reset();
        sound_.reset();
        screen_.reset();
        SDL_Quit();
    }

    void pump(Machine&) override {
        // A program polls many times a tick: reading the window's queue once a millisecond is
        // as quick as any player can tell, and spares a round trip to the display a poll.
        auto now = std::chrono::steady_clock::now();
        if (now - lastPump_ >= PumpInterval) {
            lastPump_ = now;
            handlePending();
        }
        endIfClosed();
    }

    void idle(Machine& machine, double maxSeconds) override {
        screen_->show(machine_);
        if (sound_) sound_->closeIfQuiet();
        SDL_Event event;
        int ms = maxSeconds > 0 ? std::max(1, static_cast<int>(std::ceil(maxSeconds * 1000))) : 0;
        int descriptor = screen_->eventDescriptor();
        if (ms > 0 && descriptor >= 0) {
            // Waiting on the display's connection wakes once; SDL's own wait reads the display
            // again before and after, which costs a wait for each tick as much again.
            if (!handlePending()) {
                pollfd ready{descriptor, POLLIN, 0};
                if (::poll(&ready, 1, ms) > 0) handlePending();
            }
        } else if (ms > 0 ? SDL_WaitEventTimeout(&event, ms) : SDL_PollEvent(&event)) {
            handle(event);
        }
        // The wait has just read the display: what else came is queued already.
        lastPump_ = std::chrono::steady_clock::now();
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
            handle(event);
        pump(machine);
    }

    // The machine presented is ours; the screen reads the mouse driver through our reference.
    void present(const Machine&) override {
        // A script feeds the input, so this is the only place that sees the close button.
        if (scripted_) {
            handlePending();
            endIfClosed();
        }
        screen_->show(machine_);
    }

    void tone(double hertz, double seconds) override { sound_->tone(hertz, seconds); }

  private:
    // Whether anything came.
    bool handlePending() {
        SDL_Event event;
        bool any = false;
        while (SDL_PollEvent(&event)) {
            handle(event);
            any = true;
        }
        return any;
    }

    void endIfClosed() {
        // Once: the runner ends the run on it and must not meet it again while closing down.
        if (closed_ && !closeThrown_) {
            closeThrown_ = true;
            throw ProgramEnd{};
        }
    }

    // While a line is spoken the window goes on: it redraws, and keys and clicks are kept.
    bool keepSpeaking() {
        if (std::this_thread::get_id() == thread_) {
            handlePending();
            screen_->show(machine_);
        }
        return !closed_;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                return;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    screen_->redrawAll();
                }
                return;
            default:
                break;
        }
        if (scripted_) return;
        switch (event.type) {
            case SDL_KEYDOWN:
                lastMods_ = event.key.keysym.mod;
                if (auto key = keyOf(event.key.keysym)) push(*key);
                break;
            case SDL_TEXTINPUT:
                text(event.text.text);
                break;
            case SDL_MOUSEMOTION:
                moveTo(event.motion.x, event.motion.y);
                machine_.inputArrived();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT &&
                    event.button.button != SDL_BUTTON_RIGHT) {
                    break;
                }
                MouseButton button =
                    event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
                moveTo(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    machine_.mouse().hostPress(button);
                } else {
                    machine_.mouse().hostRelease(button);
                }
                machine_.inputArrived();
                break;
            }
            default:
                break;
        }
    }

    void push(Key key) {
        machine_.keyboard().push(key);
        machine_.inputArrived();
    }

    // Characters come here, in the player's layout; keys with Ctrl or left Alt came as key
    // events, so their text (if the system sends any) is not a second keystroke.
    void text(const char* utf8) {
        if ((lastMods_ & ControlMods) != 0) return;
        std::string_view typed(utf8);
        std::string codes = utf8ToCp437(typed);
        // A '?' that was not typed stands for a character code page 437 lacks.
        if (std::count(codes.begin(), codes.end(), '?') !=
            std::count(typed.begin(), typed.end(), '?')) {
            std::erase(codes, '?');
        }
        for (char c : codes) {
            auto code = static_cast<std::uint8_t>(c);
            Key key = code < 0x80 ? keyForCharacter(code) : Key{code, 0, 0};
            key.shifts = shiftsOf(lastMods_);
            push(key);
        }
    }

    void moveTo(int windowX, int windowY) {
        MouseDriver& mouse = machine_.mouse();
        int x = 0, y = 0;
        screen_->toScreen(windowX, windowY, mouse.textMode() ? 200 : SdlScreen::FrameHeight, x, y);
        mouse.hostMove(x, y);
    }

    Machine& machine_;
    bool scripted_;
    std::unique_ptr<SdlScreen> screen_;
    std::unique_ptr<SdlSound> sound_;
    std::unique_ptr<EspeakSpeech> speech_;
    std::thread::id thread_;
    static constexpr std::chrono::milliseconds PumpInterval{1};
    std::chrono::steady_clock::time_point lastPump_{};
    Uint16 lastMods_ = 0;
    bool closed_ = false;
    bool closeThrown_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> makeSdlFrontEnd(Machine& machine, const Options& options) {
    // espeak-ng loads its voices meanwhile, which takes a fair part of opening a window.
    std::future<std::unique_ptr<EspeakSpeech>> speech;
    if (!options.noSpeech) speech = std::async(std::launch::async, &EspeakSpeech::create);
    auto screen = SdlScreen::open(Title, DefaultWidth, DefaultHeight);
    if (!screen) return std::make_unique<NoDisplay>(machine, options, SDL_GetError());
    return std::make_unique<SdlFrontEnd>(machine, options, std::move(screen), std::move(speech));
}

}  // namespace platform
