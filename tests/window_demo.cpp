// A tiny program in the window, for window_test.sh: a yellow box, a word and the mouse cursor on
// the EGA, then every key until a left click. It writes what it got to GOT.TXT in its directory,
//   key ASCII SCAN SHIFTS     a line a key, in the order struck
//   click X Y                 where the left button went down, in 640x350 pixels
// and keys that came after the click, so a key that arrived twice shows.
#include <memory>
#include <string>

#include "platform/backends/sdl/sdl_front_end.h"
#include "platform/entry.h"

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

    void run() override {
        machine.setVideoMode(Machine::EgaMode);
        EgaScreen& ega = machine.ega();
        ega.fillBox(100, 100, 299, 199, 14);
        ega.setColour(15);
        ega.locate(20, 10);
        ega.print("QUILLBROOK");
        machine.mouseReset();
        machine.mouseShow();

        std::string got;
        for (;;) {
            while (auto key = machine.takeKey())
                got += line(*key);
            if (machine.mousePresses(MouseButton::Left) > 0) break;
        }
        int x = 0, y = 0;
        machine.mousePosition(x, y);
        got += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
        while (auto key = machine.takeKey())
            got += line(*key);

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
    edition.title = "window_demo";
    edition.mainProgram = "DEMO";
    edition.programs = {{"DEMO", "DEMO", [](Machine& m, SharedBlock&) {
                             return std::unique_ptr<Program>(std::make_unique<Demo>(m));
                         }}};
    edition.makeBlock = [] { return std::make_unique<NoBlock>(); };
    edition.makeFrontEnd = makeSdlFrontEnd;
    return runEdition(argc, argv, edition);
}
