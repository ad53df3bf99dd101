// INSTALL.EXE, the installer on the first distribution diskette; it runs in the terminal like the
// text edition.
#include "install/install.h"
#include "platform/backends/terminal/terminal_front_end.h"

int main(int argc, char** argv) {
    platform::Edition edition = install::installEdition();
    edition.makeFrontEnd = platform::makeTerminalFrontEnd;
    return platform::runEdition(argc, argv, edition);
}
