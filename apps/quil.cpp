// The text edition's executable. Started under another program file's name ("stud.ovl"...), it
// starts that program; otherwise the main program.
#include "platform/backends/terminal/terminal_front_end.h"
#include "text/edition.h"

int main(int argc, char** argv) {
    platform::Edition edition = text::textEdition();
    edition.makeFrontEnd = platform::makeTerminalFrontEnd;
    return platform::runEdition(argc, argv, edition);
}
