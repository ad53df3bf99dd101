// DOS drives and files over host directories, for the game's programs.
//
// Each drive letter is mapped to a host directory; nothing outside it is ever reached. Names
// follow DOS rules: an optional "X:" drive, components separated by backslashes, a leading
// backslash for the drive's root, otherwise the drive's current directory. They are matched
// against the host without regard to ASCII case, so "rs.img" opens "RS.IMG"; when several
// host entries match, the first in byte order wins. New files and directories get the name as
// given, upper-cased. A name is cut at its first NUL. There are no devices: "CON" and "NUL"
// are ordinary files (a player may be called Con).
//
// Refused with 3 before the host is touched: '/', a ".." or empty component, a ':' other than
// the drive's, an unmapped drive, a wildcard in a directory component. A wildcard in a file
// name, or a character below 20h, is 2. A name reaching outside the drive through a host
// symbolic link is also 3. "." components are skipped.
//
// Every service returns a DOS error code (DosError), 0 on success. Seeking to a position
// before the start of the file, or with a method other than 0, 1 or 2, is 1 and leaves the
// position as it was; past the end is allowed, as in DOS. A write of 0 bytes cuts the file at
// the position, as in DOS.
//
// Closing a handle that was written to (or made by create) traces the file's host name and
// length; removing a file traces its host name. Handles still open when the Dos goes are
// closed then, and traced alike.
//
// What the layer has read of a drive stays in memory for the Dos's life: each directory's
// listing, and the bytes of files opened for reading, keyed by host path. Every create, write,
// replace, remove and new directory through the layer updates or drops what it holds, so the
// program never reads a stale file of its own; a file changed on the host behind the program's
// back may be seen as it was. Mapping a drive drops everything held. Whenever the host itself
// is reached by a name, the checks that keep the name inside its drive run again.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/trace.h"

namespace platform {

enum class DosError : std::int16_t {
    None = 0,
    InvalidFunction = 1,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyHandles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    InvalidAccess = 12,
    NoMoreFiles = 18,
};

constexpr std::int16_t dosCode(DosError error) {
    return static_cast<std::int16_t>(error);
}

namespace dos_attribute {
constexpr std::uint8_t ReadOnly = 0x01;
constexpr std::uint8_t Directory = 0x10;
constexpr std::uint8_t Archive = 0x20;
}  // namespace dos_attribute

struct DosVersion {
    std::uint8_t major = 5;
    std::uint8_t minor = 0;
};

// DOS packed forms: date (year - 1980) << 9 | month << 5 | day,
// time hours << 11 | minutes << 5 | seconds / 2.
std::uint16_t packDosDate(Date date);
std::uint16_t packDosTime(TimeOfDay time);

// One match of findFirst/findNext, and the search's place.
struct FindData {
    std::string name;  // as on the host
    std::uint32_t size = 0;
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    // Directory for a directory; Archive for a file, with ReadOnly when the host won't write it.
    std::uint8_t attribute = 0;

  private:
    friend class Dos;
    struct Match {
        std::string name;
        std::uint32_t size;
        std::uint16_t date;
        std::uint16_t time;
        std::uint8_t attribute;
    };
    std::vector<Match> matches_;
    std::size_t next_ = 0;
};

class Dos {
  public:
    static constexpr std::int16_t FirstHandle = 5;
    static constexpr int MaxHandles = 15;

    Dos(const Clock& clock, Trace* trace);
    ~Dos();
    Dos(const Dos&) = delete;
    Dos& operator=(const Dos&) = delete;

    void mapDrive(char letter, std::filesystem::path hostDir);
    char currentDrive() const { return currentDrive_; }
    // An unmapped drive is 3 and changes nothing.
    std::int16_t setCurrentDrive(char letter);
    // With its leading backslash: "\" or "\QUIL\DATA". Host case.
    std::string currentDirectory(char letter) const;
    // Like CHDIR: for the drive named (or the current one); the directory must exist.
    std::int16_t setCurrentDirectory(std::string_view name);
    DosVersion version() const { return DosVersion{}; }

    // MODE: access in bits 0-2 (0 read, 1 write, 2 both), sharing in bits 4-6 (0-4, ignored).
    std::int16_t open(std::string_view name, std::uint8_t mode, std::int16_t& handle);
    // Creates or truncates, open for reading and writing. ATTRIBUTES are ignored.
    std::int16_t create(std::string_view name, std::uint16_t attributes, std::int16_t& handle);
    std::int16_t close(std::int16_t handle);
    // At most 65535 bytes a call; fewer at the end of the file.
    std::int16_t read(std::int16_t handle, std::span<std::uint8_t> buffer, std::uint16_t& got);
    std::int16_t write(std::int16_t handle, std::span<const std::uint8_t> data,
                       std::uint16_t& written);
    // METHOD 0 from the start, 1 from the position, 2 from the end.
    std::int16_t seek(std::int16_t handle, int method, std::int32_t distance,
                      std::uint32_t& newPosition);
    std::int16_t fileSize(std::int16_t handle, std::uint32_t& size);
    // The host's modification time, local, packed; clamped to 1980-2107.
    std::int16_t fileDateTime(std::int16_t handle, std::uint16_t& date, std::uint16_t& time);

    // Writes the whole file at once, in place of any old one: the old file stays whole until
    // the new one is, so a failed write never loses it. Traced as a written file.
    std::int16_t replaceFile(std::string_view name, std::span<const std::uint8_t> data);
    std::int16_t remove(std::string_view name);
    // Whether an open for reading would find a readable file, whatever the free handles.
    bool exists(std::string_view name) const;
    std::int16_t makeDirectory(std::string_view name);
    // LETTER 0 is the current drive. Capped at 2 GiB - 1, as old programs expect.
    std::int16_t freeSpace(char letter, std::uint32_t& bytes);
    // The same as DOS counts it: 512 bytes a sector, 64 sectors a cluster, bytes / 32768 clusters.
    std::int16_t freeSpace(char letter, std::uint16_t& sectorsPerCluster,
                           std::uint16_t& freeClusters, std::uint16_t& bytesPerSector);

    // Drive A: is a diskette drive: disk N of a set is the folder DISKN beside the one in it.
    // Puts disk N in, as the hand that swaps them; false, and the drive as it was, for a set
    // without it.
    bool insertDisk(int number);
    // The packed date and time the file is given when the handle is closed.
    std::int16_t setFileDateTime(std::int16_t handle, std::uint16_t date, std::uint16_t time);
    // Like create, but the new file is written beside NAME and takes its place only when closed
    // whole: after a write that fell short, closing it (5) or discard removes it, and the old
    // file stays as it was. It gets the host's execute permission of the file open on LIKE (0:
    // none), the host side of a copied program. Traced once, under its final name, when it takes
    // the old one's place.
    std::int16_t createReplacement(std::string_view name, std::int16_t like, std::int16_t& handle);
    // Closes a file of createReplacement without letting it take the old one's place.
    std::int16_t discard(std::int16_t handle);

    // PATTERN's last component may hold '*' and '?', matched on the base name and the
    // extension apart, as DOS does. Directories only with attribute bit 10h; never "." or
    // "..". Matches come in case-insensitive order; none (more) is 18.
    std::int16_t findFirst(std::string_view pattern, std::uint16_t attributes, FindData& found);
    std::int16_t findNext(FindData& found);

    Date date() const { return clock_.date(); }
    TimeOfDay time() const { return clock_.timeOfDay(); }
    // The host's clock is not ours to set: accepted, and nothing changes.
    std::int16_t setDate(Date) { return 0; }
    std::int16_t setTime(TimeOfDay) { return 0; }

  private:
    struct Drive {
        std::filesystem::path root;
        std::vector<std::string> directory;           // host names below the root
        mutable std::filesystem::path canonicalRoot;  // empty until first found
    };
    // A file's bytes as read, shared by the handles reading them.
    struct Contents {
        std::vector<std::uint8_t> bytes;
        std::time_t modified = 0;
    };
    struct OpenFile {
        int fd = -1;
        int access = 0;
        bool written = false;
        std::string hostName;
        std::string hostPath;
        // A handle reading held bytes has no descriptor.
        std::shared_ptr<const Contents> contents;
        std::uint32_t position = 0;
        bool inUse() const { return fd >= 0 || contents != nullptr; }
    };
    // What is left to do when a handle closes.
    struct Pending {
        // Where a file of createReplacement goes when closed whole.
        struct Replacement {
            std::filesystem::path dir;  // as resolved, the key of its listing
            std::string hostName;
            bool whole = true;
        };
        std::optional<Replacement> replaces;
        std::optional<std::time_t> stamp;
    };
    // A host directory entry; links are followed for the kind and noted apart.
    struct Entry {
        std::string name;
        bool directory = false;
        bool link = false;
    };
    using Listing = std::vector<Entry>;
    enum class NameKind { File, Pattern, Directory };
    struct Resolved {
        char letter = 0;
        std::filesystem::path parent;  // host directory holding the last component
        std::vector<std::string> parentComponents;
        std::string last;      // as given; empty for the drive's root
        std::string hostName;  // matching host entry; empty when there is none
        std::filesystem::path path() const;
        std::filesystem::path newPath() const;  // for a new entry: upper case
    };

    Drive* drive(char letter);
    const Drive* drive(char letter) const;
    std::int16_t resolve(std::string_view name, NameKind kind, Resolved& out) const;
    const Listing& listing(const std::filesystem::path& dir) const;
    const Entry* findEntry(const std::filesystem::path& dir, std::string_view name,
                           bool dirsOnly) const;
    // The file's bytes read and kept; null when they cannot be, or a handle may change them.
    std::shared_ptr<const Contents> hold(const std::string& hostPath) const;
    // The checks of resolve made again on the host itself, before a name reaches it.
    bool stillInside(const Resolved& r) const;
    // A directory's entries changed through the layer.
    void changedEntries(const std::filesystem::path& dir);
    // A file's bytes are about to change through the layer: readers go to the host file.
    void changingBytes(const std::string& hostPath);
    OpenFile* openFile(std::int16_t handle);
    std::int16_t addHandle(OpenFile file, std::int16_t& handle);
    void closeFile(OpenFile& file);
    Pending& pending(const OpenFile& file) { return pending_[&file - files_.data()]; }
    // Puts a file of createReplacement in its place when KEEP and whole, else removes it.
    std::int16_t finishReplacement(OpenFile& file, bool keep);

    const Clock& clock_;
    Trace* trace_;
    std::array<Drive, 26> drives_{};
    char currentDrive_ = 'C';
    std::array<OpenFile, MaxHandles> files_{};
    std::array<Pending, MaxHandles> pending_{};
    mutable std::unordered_map<std::string, Listing> listings_;
    mutable std::unordered_map<std::string, std::shared_ptr<const Contents>> contents_;
};

}  // namespace platform
