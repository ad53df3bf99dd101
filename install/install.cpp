// The installer's flow: the start screen, the source and DOS checks, the target drive, the
// edition, the free space and the directory, the copying diskette by diskette and the finish
// screen; and the DOS routines that only the installer has.
#include "install/install.h"

#include <algorithm>
#include <memory>

#include "platform/cp437.h"
#include "platform/program_flow.h"
#include "support/logo_letters.h"
#include "support/system.h"
#include "support/text_scroll.h"

namespace install {
namespace {

// Takes the machine from the start screen to a filled directory in one pass. The drive loop
// settles targetDrive and chooseEdition settles egaEdition; the space check, targetDirectory and
// the copying read both, so those two steps must come first. copyDiskSets picks the patterns,
// copyPattern turns each into names through the shared search record `found`, and copyFile moves
// the bytes. The checks and copyPattern make an error fatal by setting abortOnError before
// showErrorBox, which then leaves by endProgram's exception instead of returning.
constexpr std::int16_t FindAttributes = 22;  // hidden, system and directories too
const std::string Esc = "\x1b";

}  // namespace

std::string dosVersionMessage(std::int16_t major, std::int16_t minor) {
    const std::string majorText = std::to_string(major);
    return "Your DOS Version is " + majorText.substr(majorText.size() - 1) + ". " +
           std::to_string(minor) + ".  DOS 2.10 or higher required";
}

platform::Edition installEdition() {
    platform::Edition e;
    e.title = "install";
    e.mainProgram = "INSTALL";
    e.textEdition = true;
    e.fromDiskettes = true;
    e.programs = {{"INSTALL", "INSTALL.EXE", [](platform::Machine& m, platform::SharedBlock&) {
                       return std::unique_ptr<platform::Program>(std::make_unique<Install>(m));
                   }}};
    e.makeBlock = [] { return std::make_unique<NoSharedBlock>(); };
    return e;
}

Install::Install(platform::Machine& machine) : TextWidgets(machine) {}

void Install::run() {
    runInstaller();
}

// Right only once targetDrive and egaEdition are set: drive C: gives C:\QUILEGA for egaEdition 1
// and C:\QUIL otherwise. showFinishScreen spells the same two names in its CD lines, so a change
// here needs one there.
std::string Install::targetDirectory() const {
    return targetDrive + (egaEdition == 1 ? "\\QUILEGA" : "\\QUIL");
}

void Install::runInstaller() {
    support::colourDisplayTest(machine, colourScreen);
    clearScreen();

    windowLeft = 2;
    windowTop = 3;
    windowRight = 79;
    windowBottom = 24;
    windowStyle = 2;
    windowFlags = 0;
    windowFg = 2;
    windowBg = 0;
    drawInstallWindow();
    printFg = 2;
    printBg = 0;
    printCol = 1;
    printRow = 21;
    printText = "\xCC" + std::string(78, '\xCD') + "\xB9";
    printAt();
    printRow = 23;
    printText = "\xC7" + std::string(78, '\xC4') + "\xB6";
    printAt();
    // These columns cut the status row into four fields: 2-12 weekday, 14-25 date, 27-36 time and
    // 38-79 title. The positions in showClockLine and showInstallTitle depend on them.
    const std::pair<std::int16_t, char> separators[] = {{23, '\xC2'}, {24, '\xB3'}, {25, '\xCF'}};
    for (auto [row, character] : separators) {
        for (std::int16_t column : {13, 26, 37}) {
            printRow = row;
            printCol = column;
            printText = std::string(1, character);
            printAt();
        }
    }
    showInstallTitle("QUILLBROOK INSTALLATION");
    showClockLine();
    printFg = 15;
    printBg = 0;
    printRow = 5;
    printCol = 13;
    printText = "Brindlewick presents ....";
    printAt();
    drawLogo(8, colourScreen != 0, "TM  ");

    blinkNext = 1;
    showMessageLine("Please wait ...");
    showClockLine();
    // Saved before any box is drawn, so a restore wipes whatever box is up. It also brings back
    // the clock and message of this moment, which is why both are printed afresh after a restore.
    support::saveScreen(machine, installScreen);

    showMessageLine("Press any key to begin installation");
    machine.waitKey();

    currentDrive(sourceDrive);
    if (sourceDrive != "A:" && sourceDrive != "B:") {
        // Set first, because showErrorBox returns after the key unless this is 1.
        abortOnError = 1;
        showErrorBox("Current drive letter must be A: or B:");
    }
    std::int16_t major = 0;
    std::int16_t minor = 0;
    dosVersion(major, minor);
    if (major == 2 && minor < 10) {
        abortOnError = 1;
        showErrorBox(dosVersionMessage(major, minor));
    }

    for (;;) {
        support::restoreScreen(machine, installScreen);
        showClockLine();
        showMessageLine("Press drive letter TO which QUILLBROOK is to be installed");
        std::string letter;
        waitForKey(Esc + "CDEFGHIJKLMNOPQRSTUVWXYZ", letter);
        if (letter == Esc) {
            clearScreen();
            endProgram();
        }
        targetDrive = letter + ":";
        // The drive is tried by a search of its root; since the attributes include directories, a
        // root holding nothing but subdirectories passes too.
        if (findFirstFile(targetDrive + "\\*.*", FindAttributes) != 0) {
            showErrorBox(targetDrive + " is not a valid drive letter");
            continue;
        }
        if (askYesNo("Install QUILLBROOK to " + targetDrive) == "Y") break;
    }
    support::restoreScreen(machine, installScreen);
    showClockLine();

    chooseEdition();

    std::int16_t sectorsPerCluster = 0;
    std::int16_t freeClusters = 0;
    std::int16_t bytesPerSector = 0;
    diskFreeSpace(targetDrive, sectorsPerCluster, freeClusters, bytesPerSector);
    // Each count is signed: 32768 clusters or more make the product negative, which is enough.
    const double space = static_cast<double>(sectorsPerCluster) * freeClusters * bytesPerSector;
    // 4 sectors of 512 bytes and 200 free clusters make 409600, too little for either edition.
    // 40000 clusters arrive as -25536, the product is -52297728, and the test below lets it pass.
    const double needed = egaEdition == 1 ? 900000 : 500000;
    if (space >= 0 && space < needed) {
        abortOnError = 1;
        showErrorBox("Insufficient disk space on drive " + targetDrive);
    }

    showMessageLine("Creating directory " + targetDirectory());
    support::waitSeconds(machine, 1);
    // An existing directory is used as it is; one that cannot be made shows on the first copy.
    makeDirectory(targetDirectory());

    copyDiskSets();
    showFinishScreen();
}

void Install::chooseEdition() {
    std::int16_t buttons = 0;
    support::mouseReset(machine, buttons);
    std::int16_t monitor = 0;
    std::int16_t memory = 0;
    support::egaTest(machine, monitor, memory);
    egaEdition = buttons >= 1 && monitor == 1 && memory >= 256 ? 1 : 0;
    const std::string& tail = machine.commandTail();
    // In a blank tail the search gives npos, which min turns into the size, so substr returns an
    // empty string rather than throwing. The switch must be all that is left: "/T" with a blank
    // after it does not match.
    const std::string switches = tail.substr(std::min(tail.find_first_not_of(' '), tail.size()));
    if (switches == "/T" || switches == "/t") egaEdition = 0;
    if (egaEdition == 1) {
        showMessageLine("Installing EGA/VGA Graphics Version");
        support::waitSeconds(machine, 1);
    }
}

void Install::copyDiskSets() {
    support::restoreScreen(machine, installScreen);
    showClockLine();
    showMessageLine("Copying files from Installation Disk");
    std::int16_t twoDiskSet = 0;
    // ZADI.OVL on the first diskette tells the sets apart; in the other set it is the marker of
    // disk 2. The text edition needs one diskette here and two there, the EGA edition two here and
    // disks 1, 3 and 4 there.
    support::fileExists(machine, sourceDrive + "\\ZADI.OVL", twoDiskSet);
    auto copy = [&](const char* pattern) { copyPattern(sourceDrive + pattern); };
    if (twoDiskSet != 0 && egaEdition == 0) {
        copy("\\*.tut");
        copy("\\*.exe");
        copy("\\*.ovl");
    } else if (twoDiskSet != 0) {
        copy("\\*.tut");
        copy("\\*.img");
        // Every program of the system would load a run-time module file from here at start;
        // these programs need none, so there is nothing to copy.
        diskPrompt(2, "\\JOVAEGA.OVL");
        copy("\\*.*");
    } else if (egaEdition == 0) {
        copy("\\*.tut");
        copy("\\*.exe");
        diskPrompt(2, "\\ZADI.OVL");
        copy("\\*.*");
    } else {
        copy("\\*.*");
        diskPrompt(3, "\\JOVAEGA.OVL");
        copy("\\*.*");
        diskPrompt(4, "\\L.IMG");
        copy("\\*.*");
    }
}

// Four prompts at most: tries 0 to 3 each ask and look, and the pass with tries 4 gives up.
void Install::diskPrompt(int disk, const std::string& marker) {
    for (int tries = 0;; ++tries) {
        if (tries > 3) {
            // abortOnError is still 0 here, so the box returns after the key and the program has
            // to be ended explicitly.
            showErrorBox("Aborting installation");
            clearScreen();
            endProgram();
        }
        showErrorBox("Insert disk " + std::to_string(disk) + " in drive " + sourceDrive);
        // The hand that swaps the diskettes, right after the key.
        machine.dos().insertDisk(disk);
        support::restoreScreen(machine, installScreen);
        showClockLine();
        std::int16_t there = 0;
        support::fileExists(machine, sourceDrive + marker, there);
        if (there != 0) return;
    }
}

// Collects all the names before copying the first file, so the search held in `found` is over
// before files are opened and created. Entry 0 is a filler; names start at 1. A pattern without a
// match is no error and copies nothing.
void Install::copyPattern(const std::string& pattern) {
    fileNames.assign(1, "");
    if (findFirstFile(pattern, FindAttributes) != 0) return;
    // A continue in this loop still runs findNextFile in the condition, so a skipped directory
    // does not stall the search.
    do {
        // Directories match attribute 22 too; only files are copied.
        if ((found.attribute & platform::dos_attribute::Directory) != 0) continue;
        // foundFileName returns -1 for fewer than 12 characters, and the resize would then ask for
        // an enormous string. L.IMG is laid over the blanks, 5 comes back and the rest is cut off.
        std::string name(12, ' ');
        name.resize(static_cast<std::size_t>(foundFileName(name)));
        fileNames.push_back(name);
    } while (findNextFile() == 0);
    for (std::size_t i = 1; i < fileNames.size(); ++i) {
        const std::string& name = fileNames[i];
        if (name == "INSTALL.EXE") continue;
        showMessageLine("Copying " + sourceDrive + "\\" + name + " to " + targetDirectory());
        if (copyFile(sourceDrive + "\\" + name, targetDirectory() + "\\" + name) != 0) {
            abortOnError = 1;
            showErrorBox("Unable to copy " + name);
        }
    }
}

// Returns open's own error code, or -1 for a later failure; the caller tests only for nonzero.
std::int16_t Install::copyFile(const std::string& source, const std::string& target) {
    platform::Dos& dos = machine.dos();
    std::int16_t from = 0;
    if (std::int16_t error = dos.open(source, 0, from)) return error;
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    dos.fileDateTime(from, date, time);
    std::int16_t to = 0;
    // The new file is written beside the old one, which stays whole until the copy is.
    if (dos.createReplacement(target, from, to) != 0) {
        dos.close(from);
        return -1;
    }
    // 10000 bytes come in blocks of 4096, 4096 and 1808, and the short one ends the loop. With
    // 8192 bytes the second block is full, so it takes a third read, returning 0, to end it.
    for (;;) {
        std::uint16_t got = 0;
        if (readBlock(from, copyBuffer, got) != 0) {
            dos.discard(to);
            dos.close(from);
            return -1;
        }
        if (got == 0) break;
        std::uint16_t written = 0;
        dos.write(to, std::span<const std::uint8_t>(copyBuffer.data(), got), written);
        if (written < got) {
            dos.close(from);
            dos.close(to);
            return -1;
        }
        if (got < CopyBlock) break;
    }
    dos.close(from);
    // The source's stamp goes on after the last write, while the target's handle is still open.
    if (dos.setFileDateTime(to, date, time) != 0) {
        dos.discard(to);
        return -1;
    }
    return dos.close(to) == 0 ? 0 : -1;
}

std::int16_t Install::readBlock(std::int16_t handle, std::span<std::uint8_t> buffer,
                                std::uint16_t& got) {
    return machine.dos().read(handle, buffer, got);
}

void Install::showFinishScreen() {
    printFg = 0;
    printBg = 7;
    printText = " ";
    printRow = 3;
    printCol = 2;
    printAt();
    support::scrollWindow(machine, 2, 3, 79, 20, 0);
    const bool ega = egaEdition == 1;
    const std::pair<std::int16_t, std::string> lines[] = {
        {4, "The installation of QUILLBROOK has been successfully completed."},
        {6, "We hope you will enjoy the QUILLBROOK and find it will improve"},
        {7, "your performance at the poker table."},
        {9, "To play poker, enter the following DOS commands:"},
        {11, targetDrive},
        {12, ega ? "CD\\QUILEGA" : "CD\\QUIL"},
        {13, ega ? "QUILEGA" : "QUIL"},
        {15, "Thank you for purchasing our product."},
    };
    printCol = 4;
    for (const auto& [row, text] : lines) {
        printRow = row;
        printText = text;
        printAt();
    }
    showMessageLine("Press ESC to return to the DOS prompt.");
    std::string key;
    waitForKey(Esc, key);
    clearScreen();
    endProgram();
}

// --- DOS routines ---

void Install::diskFreeSpace(const std::string& drive, std::int16_t& sectorsPerCluster,
                            std::int16_t& freeClusters, std::int16_t& bytesPerSector) {
    std::uint16_t sectors = 0;
    std::uint16_t clusters = 0;
    std::uint16_t bytes = 0;
    // The low five bits number the letter from 1 in either case: C is 0x43 and c is 0x63, both
    // give 3, and '@' plus 3 is 'C'. An empty string gives '@'.
    const char letter = static_cast<char>('A' - 1 + (drive.empty() ? 0 : drive[0] & 0x1F));
    // 0xFFFF becomes -1 below, the mark of a failed call in DOS's own free-space function.
    if (machine.dos().freeSpace(letter, sectors, clusters, bytes) != 0) sectors = 0xFFFF;
    sectorsPerCluster = static_cast<std::int16_t>(sectors);
    freeClusters = static_cast<std::int16_t>(clusters);
    bytesPerSector = static_cast<std::int16_t>(bytes);
}

// Returns 0 for a match. findNextFile goes on from `found` and foundFileName reads it, so only one
// search can be under way at a time.
std::int16_t Install::findFirstFile(const std::string& pattern, std::int16_t attribute) {
    if (pattern.empty()) return -1;
    return machine.dos().findFirst(pattern, static_cast<std::uint16_t>(attribute), found);
}

std::int16_t Install::findNextFile() {
    return machine.dos().findNext(found);
}

std::int16_t Install::foundFileName(std::string& buffer) const {
    if (buffer.size() < 12) return -1;
    buffer.replace(0, std::min(buffer.size(), found.name.size()), found.name);
    return static_cast<std::int16_t>(found.name.size());
}

void Install::dosVersion(std::int16_t& major, std::int16_t& minor) {
    const platform::DosVersion version = machine.dos().version();
    major = version.major;
    minor = version.minor;
    // DOS 1 has no version call and answers 0.
    if (major == 0) {
        major = 1;
        minor = 0;
    }
}

void Install::currentDrive(std::string& drive) {
    drive.resize(std::max<std::size_t>(drive.size(), 2), ':');
    drive[0] = machine.dos().currentDrive();
}

std::int16_t Install::makeDirectory(const std::string& path) {
    return machine.dos().makeDirectory(path) == 0 ? 0 : 1;
}

void Install::waitForKey(const std::string& accepted, std::string& result) {
    for (;;) {
        const platform::Key key = machine.waitKey();
        if (key.extended()) continue;
        char c = static_cast<char>(key.ascii);
        // Letters are raised before the look-up, so the list must hold capitals; a small letter in
        // it would never match.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
        if (accepted.empty() || accepted.find(c) != std::string::npos) {
            result = std::string(1, c);
            return;
        }
    }
}

}  // namespace install
