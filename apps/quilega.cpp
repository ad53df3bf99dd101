// The EGA edition's executable. Started under another program file's name ("voskega.ovl"...),
// it starts that program; otherwise the main program.
#include "ega/main/quilega.h"
#include "platform/backends/sdl/sdl_front_end.h"
#include "platform/entry.h"

int main(int argc, char** argv) {
    platform::Edition edition;
    edition.title = "quilega";
    edition.mainProgram = "QUILEGA";
    edition.programs = {"QUILEGA"};
    edition.makeBlock = [] { return std::make_unique<ega::main::EgaSharedBlock>(); };
    edition.makeProgram = [](std::string_view, platform::Machine& machine,
                             platform::SharedBlock& block) -> std::unique_ptr<platform::Program> {
        return std::make_unique<ega::main::Quilega>(machine,
                                                    static_cast<ega::main::EgaSharedBlock&>(block));
    };
    edition.makeFrontEnd = platform::makeSdlFrontEnd;
    return platform::runEdition(argc, argv, edition);
}
