/*
 * Runs the machine's text screen, keyboard, mouse and speaker on a terminal through curses. The
 * machine calls in through pump, idle and present: input is polled, decoded and pushed to its
 * keyboard or mouse driver, and draw sends the terminal just the cells that differ from the last
 * picture. Signal handlers for ending and resizing only set flags, which endIfAsked acts on later
 * in normal code. A crash cannot wait for that, so its handler writes restore bytes prepared at
 * the start. The constructor and destructor take over and give back the terminal, the handlers and
 * the machine's hooks, so one instance at a time is assumed.
 */
#include "platform/backends/terminal/terminal_front_end.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_sound.h"
#include "platform/backends/terminal/terminal_cells.h"
#include "platform/backends/terminal/terminal_keys.h"
#include "platform/cp437.h"
#include "platform/program_flow.h"

// Last: curses defines macros with common names.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#undef timeout

namespace platform {
namespace {

constexpr int Columns = TextVideo::Columns;
constexpr int Rows = TextVideo::Rows;
// An Esc byte may be the key or the start of a longer sequence; after this long without another
// byte it is taken as the key.
constexpr auto EscapeDelay = std::chrono::milliseconds(25);
constexpr const char* TooSmall = "The terminal must be at least 80x25.";
// Any-motion reports, so the driver's cursor follows the pointer, in SGR's encoding.
constexpr const char* MouseOn = "\x1b[?1003h\x1b[?1006h";
constexpr const char* MouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

// What the signal handlers touch: set before any of them is installed.
volatile std::sig_atomic_t endRequested = 0;
volatile std::sig_atomic_t resized = 0;
// Filled in ahead of need, because a crash handler must not allocate memory or ask curses for
// strings.
char restoreBytes[256];
std::size_t restoreLength = 0;
termios savedTermios{};
std::terminate_handler previousTerminate = nullptr;

constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

// Uses only write and tcsetattr, which may be called from a signal handler. If writing fails, the
// terminal's modes are still put back.
void restoreTerminal() {
    std::size_t done = 0;
    while (done < restoreLength) {
        ssize_t n = write(STDOUT_FILENO, restoreBytes + done, restoreLength - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
}

void onEndSignal(int) {
    endRequested = 1;
}
void onResize(int) {
    resized = 1;
}
void onCrash(int sig) {
    restoreTerminal();
    // With the default action back, the raised signal ends the process as the original would have,
    // so the parent sees the true cause.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
void onTerminate() {
    restoreTerminal();
    // Otherwise the abort that follows would enter onCrash and restore the terminal a second time.
    std::signal(SIGABRT, SIG_DFL);
    if (previousTerminate != nullptr) previousTerminate();
    // Reached when there was no earlier handler or it returned, which a terminate handler may not
    // do.
    std::abort();
}

bool terminalSize(int& columns, int& rows) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return false;
    columns = size.ws_col;
    rows = size.ws_row;
    return true;
}

// Mouse reports are xterm's: its relatives and the multiplexers speak them.
bool xtermLike() {
    const char* term = std::getenv("TERM");
    if (term == nullptr) return false;
    for (const char* prefix : {"xterm", "screen", "tmux", "rxvt", "alacritty", "foot", "kitty"}) {
        if (std::strncmp(term, prefix, std::strlen(prefix)) == 0) return true;
    }
    return false;
}

void appendCapability(std::string& out, const char* name) {
    const char* value = tigetstr(name);
    // tigetstr gives null for a capability the terminal lacks and -1 for a name that is not a
    // string capability; neither may be appended.
    if (value != nullptr && value != reinterpret_cast<const char*>(-1)) out += value;
}

void writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        // The handlers are installed without SA_RESTART, so a signal can interrupt a write. Other
        // errors drop the rest of the bytes.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

class TerminalFrontEnd final : public FrontEnd, public HostInput, public Presenter, public Speaker {
  public:
    TerminalFrontEnd(Machine& machine, const Options& options)
        : machine_(machine), scripted_(options.input.has_value()) {
        // Must come before newterm, since curses takes its character encoding from the locale.
        // When the environment does not give UTF-8, only the character type is switched, so the
        // box and accent glyphs can still be shown.
        if (std::setlocale(LC_ALL, "") == nullptr ||
            std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
            std::setlocale(LC_CTYPE, "C.UTF-8");
        }
        // Saved before the handlers go in, as they restore from it, and before curses changes the
        // modes.
        tcgetattr(STDIN_FILENO, &savedTermios);
        installSignals();
        screen_ = newterm(nullptr, stdout, stdin);
        if (screen_ == nullptr) {
            // The destructor does not run when the constructor throws, so the handlers are taken
            // out here.
            uninstallSignals();
            throw RunEnd{1, "cannot drive this terminal (TERM)"};
        }
        set_term(screen_);
        // Raw mode delivers Ctrl-C as a byte for the program instead of raising SIGINT.
        raw();
        noecho();
        nonl();
        intrflush(stdscr, FALSE);
        // A terminal without colours is a monochrome display, decided before the program starts.
        if (!has_colors() && !machine_.textVideo().monochrome())
            machine_.textVideo() = TextVideo(true);
        monochrome_ = machine_.textVideo().monochrome();
        // Without colours the cells keep the terminal's own foreground and background.
        if (!monochrome_) {
            start_color();
            sixteen_ = COLORS >= 16;
        }
        mouse_ = xtermLike();

        std::string restore = mouse_ ? MouseOff : "";
        // In order: attributes off, normal cursor, leave the alternate screen. Until restoreLength
        // is set, a crash restores the modes alone.
        appendCapability(restore, "sgr0");
        appendCapability(restore, "cnorm");
        appendCapability(restore, "rmcup");
        restoreLength = std::min(restore.size(), sizeof restoreBytes);
        std::memcpy(restoreBytes, restore.data(), restoreLength);

        drawn_.fill(Drawn{});
        // This already draws the first page, so the colour mode and monochrome_ have to be settled
        // above.
        refit();
        if (mouse_) writeAll(MouseOn);

        machine_.setPresenter(this);
        if (!scripted_) machine_.setInput(this);
        if (!options.mute && !scripted_) machine_.setSpeaker(this);
    }

    ~TerminalFrontEnd() override {
        // The machine lets go of this object first, so nothing calls into it while the sound and
        // the screen are taken down.
        machine_.setPresenter(nullptr);
        if (!scripted_) machine_.setInput(nullptr);
        machine_.setSpeaker(nullptr);
        sound_.reset();
        if (mouse_) writeAll(MouseOff);
        // endwin needs the screen that delscreen frees, so the order matters. The saved modes come
        // last, over whatever curses left.
        endwin();
        delscreen(screen_);
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
        uninstallSignals();
    }

    void pump(Machine&) override {
        readInput(0);
        endIfAsked();
    }

    void idle(Machine&, double maxSeconds) override {
        // The page is brought up to date before the wait, or changes would stay unseen until it
        // ends.
        draw();
        if (sound_) sound_->closeIfQuiet();
        // Rounded up and at least 1, so a wait of 0.0004 s becomes 1 ms; a 0 would make the caller
        // spin.
        int ms = maxSeconds > 0 ? std::max(1, static_cast<int>(std::ceil(maxSeconds * 1000))) : 0;
        readInput(ms);
        endIfAsked();
    }

    void present(const Machine&) override {
        // A script feeds the input: typed keys are dropped, and only signals can end the run.
        if (scripted_) {
            readInput(0);
            endIfAsked();
        }
        draw();
    }

    void tone(double hertz, double seconds) override {
        // SDL stays untouched until the program first sounds.
        if (!soundTried_) {
            // Set before the attempt, so a machine without audio is asked once and not at each
            // tone.
            soundTried_ = true;
            sound_ = SdlSound::create();
        }
        if (sound_) sound_->tone(hertz, seconds);
    }

  private:
    struct Drawn {
        int code = -1;  // none yet
        int attribute = 0;
    };

    void installSignals() {
        endRequested = 0;
        resized = 0;
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: the signal wakes the wait for input.
        action.sa_handler = onEndSignal;
        // previous_ is indexed by signal number, and uninstallSignals puts back the same entries.
        for (int sig : EndSignals)
            sigaction(sig, &action, &previous_[sig]);
        action.sa_handler = onResize;
        sigaction(SIGWINCH, &action, &previous_[SIGWINCH]);
        action.sa_handler = onCrash;
        for (int sig : CrashSignals)
            sigaction(sig, &action, &previous_[sig]);
        previousTerminate = std::set_terminate(onTerminate);
    }

    void uninstallSignals() {
        for (int sig : EndSignals)
            sigaction(sig, &previous_[sig], nullptr);
        for (int sig : CrashSignals)
            sigaction(sig, &previous_[sig], nullptr);
        sigaction(SIGWINCH, &previous_[SIGWINCH], nullptr);
        std::set_terminate(previousTerminate);
    }

    void endIfAsked() {
        // Resizing comes first because the throw below would skip it.
        if (resized) refit();
        // Once: the runner ends the run on it and must not meet it again while closing down.
        if (endRequested && !endThrown_) {
            endThrown_ = true;
            throw ProgramEnd{};
        }
    }

    // The terminal's size now: the page centred in it, or the message while it is too small.
    void refit() {
        // Cleared before the size is read, so a resize that arrives during the work sets it again
        // and gets its own refit.
        resized = 0;
        int columns = 0, rows = 0;
        if (!terminalSize(columns, rows)) {
            columns = COLS;
            rows = LINES;
        }
        resizeterm(rows, columns);
        tooSmall_ = columns < Columns || rows < Rows;
        // A terminal of 100x30 gets left_ 10 and top_ 2; an odd spare row falls below the page.
        left_ = std::max(0, (columns - Columns) / 2);
        top_ = std::max(0, (rows - Rows) / 2);
        // The clear below wipes the screen, so the record must be emptied too, or unchanged cells
        // would stay blank.
        drawn_.fill(Drawn{});
        cursorDrawn_ = false;
        wattrset(stdscr, A_NORMAL);
        clear();
        if (tooSmall_) {
            curs_set(0);
            mvaddstr(0, 0, TooSmall);
            refresh();
        }
        draw();
    }

    attr_t attributesOf(std::uint8_t attribute, short& pair, bool& blank) {
        CellStyle style =
            monochrome_ ? monochromeStyle(attribute) : colourStyle(attribute, sixteen_);
        attr_t attrs = A_NORMAL;
        if (style.bold) attrs |= A_BOLD;
        if (style.blink) attrs |= A_BLINK;
        if (style.underline) attrs |= A_UNDERLINE;
        if (style.reverse) attrs |= A_REVERSE;
        blank = style.invisible;
        // Monochrome styles have foreground -1 and so use pair 0, the terminal's own colours.
        pair = style.foreground >= 0 ? pairOf(style.foreground, style.background) : 0;
        return attrs;
    }

    // Pairs are made as the screen needs them: few combinations ever show, and an 8-colour
    // terminal has no room for all 64.
    short pairOf(int foreground, int background) {
        // Bright white (15) on ANSI blue (4) is entry 4 * 16 + 15 = 79. A stored 0 means not made
        // yet, which works because numbering starts at 1. Once the terminal's pairs run out, new
        // combinations stay at 0 and show in the default colours.
        short& pair = pairs_[static_cast<std::size_t>(background * 16 + foreground)];
        if (pair == 0 && nextPair_ < COLOR_PAIRS) {
            pair = static_cast<short>(nextPair_++);
            init_pair(pair, static_cast<short>(foreground), static_cast<short>(background));
        }
        return pair;
    }

    void draw() {
        if (tooSmall_) return;
        const TextVideo& video = machine_.textVideo();
        const std::uint8_t* page = video.page(video.activePage());
        int mouseCell = -1;
        const MouseDriver& mouse = machine_.mouse();
        if (mouse.installed() && mouse.cursorVisible()) {
            int x = 0, y = 0;
            mouse.position(x, y);
            // The driver counts 8 units to a cell both ways: x 100, y 50 is column 12, row 6, so
            // cell 6 * 80 + 12 = 492.
            mouseCell = std::min(y / 8, Rows - 1) * Columns + std::min(x / 8, Columns - 1);
        }
        bool changed = false;
        for (int i = 0; i < Columns * Rows; ++i) {
            int code = page[2 * i];
            int attribute = page[2 * i + 1];
            if (i == mouseCell) attribute = swappedColours(static_cast<std::uint8_t>(attribute));
            Drawn& drawn = drawn_[static_cast<std::size_t>(i)];
            // Because the swapped attribute is what gets recorded, moving the mouse redraws both
            // the cell it left and the one it entered. The initial code of -1 matches no byte, so
            // each cell is drawn at least once.
            if (drawn.code == code && drawn.attribute == attribute) continue;
            drawn = {code, attribute};
            changed = true;
            short pair = 0;
            bool blank = false;
            attr_t attrs = attributesOf(static_cast<std::uint8_t>(attribute), pair, blank);
            wchar_t glyph[2] = {
                blank ? L' '
                      : static_cast<wchar_t>(cp437ToUnicode(static_cast<std::uint8_t>(code))),
                0};
            cchar_t cell;
            setcchar(&cell, glyph, attrs, pair, nullptr);
            mvadd_wch(top_ + i / Columns, left_ + i % Columns, &cell);
        }

        TextVideo::Cursor cursor = video.cursor(0);
        // The monochrome adapter's cells have 14 scan lines and the colour ones 8, which decides
        // whether a shape is thin or a block.
        CursorLook look = cursorLook(video.cursorShape(), video.monochrome() ? 14 : 8);
        if (!cursorDrawn_ || look != look_ || cursor.row != cursor_.row ||
            cursor.column != cursor_.column) {
            changed = true;
            cursorDrawn_ = true;
            look_ = look;
            cursor_ = cursor;
            curs_set(look == CursorLook::Hidden ? 0 : look == CursorLook::Underline ? 1 : 2);
        }
        if (!changed) return;
        // Writing cells moves the curses cursor, so it is placed last, just before refresh. The
        // clamp keeps it on the page if the program parks it outside.
        move(top_ + std::clamp(cursor_.row, 0, Rows - 1),
             left_ + std::clamp(cursor_.column, 0, Columns - 1));
        refresh();
    }

    // Waits up to ms for input (an Esc waits no longer than the escape delay) and hands over
    // whatever came.
    void readInput(int ms) {
        using clock = std::chrono::steady_clock;
        if (decoder_.pending()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                lastByte_ + EscapeDelay - clock::now());
            // If 10 ms have passed since the Esc, at most 15 remain to wait. The caller's ms stays
            // the upper limit, so a poll with 0 never blocks.
            ms = std::clamp(static_cast<int>(left.count()), 0, ms);
        }
        std::vector<TerminalInput> inputs;
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        // A signal makes poll return -1; the loop is then skipped and the caller's endIfAsked
        // finds the flag.
        int ready = poll(&fd, 1, ms);
        while (ready > 0 && (fd.revents & POLLIN) != 0) {
            char bytes[256];
            ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
            if (n <= 0) break;
            lastByte_ = clock::now();
            decoder_.feed({bytes, static_cast<std::size_t>(n)}, inputs);
            // Asks again without waiting, so a burst longer than the buffer is read whole in one
            // call.
            ready = poll(&fd, 1, 0);
        }
        if (decoder_.pending() && clock::now() - lastByte_ >= EscapeDelay) decoder_.timeout(inputs);
        // Dropped only after decoding, so bytes do not pile up and half a sequence cannot leak
        // into later input.
        if (scripted_ || tooSmall_) return;
        for (const TerminalInput& input : inputs) {
            if (const Key* key = std::get_if<Key>(&input)) {
                machine_.keyboard().push(*key);
                machine_.inputArrived();
            } else {
                mouseInput(std::get<MouseReport>(input));
            }
        }
    }

    void mouseInput(const MouseReport& report) {
        MouseDriver& mouse = machine_.mouse();
        // Reports count from the terminal's corner: with left_ 10, column 12 is page column 2,
        // which the driver gets as x 16.
        int column = report.column - left_, row = report.row - top_;
        bool onPage = column >= 0 && column < Columns && row >= 0 && row < Rows;
        if (report.kind == MouseReport::Kind::Release) {
            // Let go beside the page too, or the button would stay down.
            if (onPage) mouse.hostMove(8 * column, 8 * row);
            for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
                // A release that names no button lets go of both.
                if (!report.button || *report.button == button) mouse.hostRelease(button);
            }
        } else {
            if (!onPage) return;
            mouse.hostMove(8 * column, 8 * row);
            // Relies on the decoder giving each press a button; an empty one must not be
            // dereferenced.
            if (report.kind == MouseReport::Kind::Press) mouse.hostPress(*report.button);
        }
        machine_.inputArrived();
    }

    Machine& machine_;
    bool scripted_;
    SCREEN* screen_ = nullptr;
    std::array<struct sigaction, 32> previous_{};
    bool sixteen_ = false;
    bool monochrome_ = false;
    bool mouse_ = false;
    bool tooSmall_ = false;
    int left_ = 0, top_ = 0;
    std::array<Drawn, Columns * Rows> drawn_{};
    bool cursorDrawn_ = false;
    CursorLook look_ = CursorLook::Hidden;
    TextVideo::Cursor cursor_{};
    std::array<short, 256> pairs_{};
    int nextPair_ = 1;
    KeyDecoder decoder_;
    std::chrono::steady_clock::time_point lastByte_{};
    std::unique_ptr<SdlSound> sound_;
    bool soundTried_ = false;
    bool endThrown_ = false;
};

}  // namespace

// Checks the terminal before curses or the signal handlers touch it, so a refusal leaves it as it
// was. The size is a condition for starting only: if the window shrinks later, refit shows a
// message and waits for it to grow.
std::unique_ptr<FrontEnd> makeTerminalFrontEnd(Machine& machine, const Options& options) {
    int columns = 0, rows = 0;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !terminalSize(columns, rows)) {
        throw RunEnd{1, std::string("no terminal; the text edition needs one of at least 80x25")};
    }
    if (columns < Columns || rows < Rows) {
        throw RunEnd{1, "the terminal is " + std::to_string(columns) + "x" + std::to_string(rows) +
                            "; the text edition needs at least 80x25"};
    }
    return std::make_unique<TerminalFrontEnd>(machine, options);
}

}  // namespace platform
