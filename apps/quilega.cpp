// The EGA edition's executable. Started under another program file's name ("voskega.ovl"...),
// it starts that program; otherwise the main program.
#include "ega/edition.h"
#include "platform/backends/sdl/sdl_front_end.h"

int main(int argc, char** argv) {
    platform::Edition edition = ega::egaEdition();
    edition.makeFrontEnd = platform::makeSdlFrontEnd;
    return platform::runEdition(argc, argv, edition);
}
