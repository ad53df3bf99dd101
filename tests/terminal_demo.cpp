// A tiny program in the terminal, for terminal_test.sh: the felt, a window holding every code
// of code page 437, a blinking word and the mouse cursor, then every key until a left click.
// Each key shows on row 25; what it got goes to GOT.TXT in its directory,
//   key ASCII SCAN SHIFTS     a line a key, in the order struck
//   click X Y                 where the left button went down, in the driver's 640x200 pixels
#include <memory>
#include <string>

#include "platform/backends/terminal/terminal_front_end.h"
#include "platform/entry.h"
#include "support/text_screen.h"

namespace {

using namespace platform;

struct NoBlock final : SharedBlock {
    int returnCodeValue() const override { return 0; }
    void traceVariables(BlockTrace&) const override {}
};

std::string line(const Key& key) {
    return "key " + std::to_string(key.ascii) + " " + std::to_string(key.scan) + " " +
           std::to_string(key.shifts) + "\n";
}

struct Demo final : Program {
    explicit Demo(Machine& m) : machine(m) {}

    void write(const std::string& text, int row, int column, int fg, int bg) {
        std::int16_t attr = 0;
        support::makeAttribute(static_cast<std::int16_t>(fg), static_cast<std::int16_t>(bg), attr);
        support::writeStringAttr(machine, 0, text, static_cast<std::int16_t>(row),
                                 static_cast<std::int16_t>(column), attr);
    }

    void run() override {
        for (int row = 1; row <= 25; ++row)
            write(std::string(80, '\xB0'), row, 1, 2, 0);
        support::drawWindowBox(machine, 33, 5, 48, 20, "DEMO", 2, 0, 15, 1, 0);
        for (int code = 0; code < 256; ++code)
            write(std::string(1, static_cast<char>(code)), 5 + code / 16, 33 + code % 16, 15, 1);
        write("Pause", 23, 38, 16 + 14, 0);
        machine.mouseReset();
        machine.mouseShow();

        std::string got;
        for (;;) {
            while (auto key = machine.takeKey()) {
                std::string text = line(*key);
                got += text;
                text.pop_back();
                write(text + std::string(80 - text.size(), ' '), 25, 1, 7, 0);
            }
            if (machine.mousePresses(MouseButton::Left) > 0) break;
        }
        int x = 0, y = 0;
        machine.mousePosition(x, y);
        got += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";

        Dos& dos = machine.dos();
        std::int16_t handle = 0;
        std::uint16_t written = 0;
        dos.create("GOT.TXT", 0, handle);
        dos.write(handle, {reinterpret_cast<const std::uint8_t*>(got.data()), got.size()}, written);
        dos.close(handle);
    }

    Machine& machine;
};

}  // namespace

int main(int argc, char** argv) {
    Edition edition;
    edition.title = "terminal_demo";
    edition.mainProgram = "DEMO";
    edition.textEdition = true;
    edition.programs = {{"DEMO", "DEMO", [](Machine& m, SharedBlock&) {
                             return std::unique_ptr<Program>(std::make_unique<Demo>(m));
                         }}};
    edition.makeBlock = [] { return std::make_unique<NoBlock>(); };
    edition.makeFrontEnd = makeTerminalFrontEnd;
    return runEdition(argc, argv, edition);
}
