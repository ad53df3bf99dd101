// INSTALL, the installer: copies one edition from the distribution diskettes in drive A: (or B:)
// to a directory of a hard disk, diskette by diskette, on a framed screen with the logo, a
// message line and the date and time. It has no shared block and never chains.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/entry.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "platform/shared_block.h"
#include "support/text_screen.h"
#include "text/main/text_program.h"

namespace install {

// The runner wants a block; nothing ever crosses a chain from the installer.
class NoSharedBlock final : public platform::SharedBlock {
  public:
    int returnCodeValue() const override { return 0; }
    void traceVariables(platform::BlockTrace&) const override {}
};

// The program table of INSTALL.EXE.
platform::Edition installEdition();

// "Your DOS Version is 2. 0.  DOS 2.10 or higher required" for DOS 2.0.
std::string dosVersionMessage(std::int16_t major, std::int16_t minor);

// The time field: the hour on a 12-hour clock with a leading 0, "07:05 PM".
std::string clockFieldText(int hours, int minutes);

// The message line's 78 cells: the text centred between blanks.
std::string messageLineText(const std::string& text);

class Install : public platform::Program, protected text::main::TextWidgets {
  public:
    explicit Install(platform::Machine& machine);
    void run() override;

  protected:
    static constexpr std::size_t CopyBlock = 4096;

    // --- the flow ---
    void runInstaller();
    // Mouse, colour EGA with 256 KB and no "/T": the EGA edition.
    void chooseEdition();
    void copyDiskSets();
    // Asks for disk DISK until the file MARKER is in the drive; the fifth miss ends the program.
    void diskPrompt(int disk, const std::string& marker);
    void copyPattern(const std::string& pattern);
    // 0 when the copy is complete; the old target file is never lost.
    std::int16_t copyFile(const std::string& source, const std::string& target);
    void showFinishScreen();
    std::string targetDirectory() const;

    // --- the DOS routines only the installer has ---
    virtual void diskFreeSpace(const std::string& drive, std::int16_t& sectorsPerCluster,
                               std::int16_t& freeClusters, std::int16_t& bytesPerSector);
    std::int16_t findFirstFile(const std::string& pattern, std::int16_t attribute);
    std::int16_t findNextFile();
    // The name last found over the start of BUFFER (at least 12 characters); its length.
    std::int16_t foundFileName(std::string& buffer) const;
    void dosVersion(std::int16_t& major, std::int16_t& minor);
    void currentDrive(std::string& drive);
    std::int16_t makeDirectory(const std::string& path);
    // A key from the list (a letter in either case); extended keys never count. An empty list
    // takes any other key.
    void waitForKey(const std::string& accepted, std::string& result);
    // One block of the source for copyFile.
    virtual std::int16_t readBlock(std::int16_t handle, std::span<std::uint8_t> buffer,
                                   std::uint16_t& got);

    // --- the screen routines ---
    void drawInstallWindow();
    void showClockLine();
    void showInstallTitle(const std::string& text);
    void showMessageLine(const std::string& text);
    // In abort mode the program ends after the key.
    void showErrorBox(const std::string& text);
    std::string askYesNo(const std::string& question);
    std::string weekdayName();
    std::int16_t dayOfWeek();
    // COLOR 7, 0: CLS.
    void clearScreen();
    [[noreturn]] void endProgram();

    std::int16_t colourScreen = 0;
    support::ScreenBuffer installScreen{};
    std::string sourceDrive;
    std::string targetDrive;
    std::int16_t egaEdition = 0;
    std::int16_t abortOnError = 0;
    // From index 1. A pattern may match more than 100 names: all of them are copied.
    std::vector<std::string> fileNames;

    // Window variables of drawInstallWindow.
    std::int16_t windowLeft = 0;
    std::int16_t windowTop = 0;
    std::int16_t windowRight = 0;
    std::int16_t windowBottom = 0;
    std::int16_t windowStyle = 0;
    std::int16_t windowFlags = 0;
    std::int16_t windowFg = 0;
    std::int16_t windowBg = 0;

    std::int16_t blinkNext = 0;
    std::string lastDate;
    std::string weekday;
    std::string timeField;
    std::string answer;

    platform::FindData found;
    std::array<std::uint8_t, CopyBlock> copyBuffer{};
};

}  // namespace install
