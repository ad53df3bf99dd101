/*
 * Carries out DOS file calls on host directories that stand for drives. A DOS name first goes
 * through resolve, which walks the drive's directory listings without regard to case and yields
 * host paths; calls that then work on the host check with stillInside that links have not led out
 * of the drive. Open files sit in a table of handles and read either from bytes held in memory or
 * from a host descriptor. Listings and held bytes are kept between calls, so code that changes a
 * directory must call changedEntries, and code about to change a file's bytes in place must call
 * changingBytes. Time stamps and replacement files wait in a handle's pending state until close.
 */
#include "platform/dos.h"

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// Must stay zero: callers write "if (error = resolve(...))" and take nonzero as failure.
constexpr std::int16_t Ok = 0;
constexpr std::int16_t InvalidFunction = dosCode(DosError::InvalidFunction);
constexpr std::int16_t FileNotFound = dosCode(DosError::FileNotFound);
constexpr std::int16_t PathNotFound = dosCode(DosError::PathNotFound);
constexpr std::int16_t TooManyHandles = dosCode(DosError::TooManyHandles);
constexpr std::int16_t AccessDenied = dosCode(DosError::AccessDenied);
constexpr std::int16_t InvalidHandle = dosCode(DosError::InvalidHandle);
constexpr std::int16_t InvalidAccess = dosCode(DosError::InvalidAccess);
constexpr std::int16_t NoMoreFiles = dosCode(DosError::NoMoreFiles);

// Byte counts go back to the caller in 16 bits, so a longer request is cut to 65535 rather than
// wrapped.
constexpr std::size_t MaxTransfer = 0xFFFF;

// Folds ASCII letters only; bytes from 80h up must match exactly.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

bool sameFolded(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

bool hasWildcard(std::string_view part) {
    return part.find_first_of("*?") != part.npos;
}

bool hasControl(std::string_view part) {
    // Where char is signed, bytes from 80h up are negative and would count as control characters
    // without the cast.
    return std::any_of(part.begin(), part.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Files larger than this are read from the host as they are read.
constexpr std::uintmax_t MaxHeldBytes = 1 << 20;

// Compares whole path components, so /disks/a2 is not within /disks/a, while a directory is within
// itself. Both paths must be canonical already, as ".." is not worked out here.
bool within(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

// A symbolic link must lead to something that exists inside the drive: a dangling one
// would let create make a file wherever it points.
bool staysInside(const std::filesystem::path& canonicalRoot, const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, whereas canonical below follows it and fails if the
    // target is missing. A path that is not a link passes here, so its parent has to be checked
    // separately.
    auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::is_symlink(status)) return true;
    auto target = std::filesystem::canonical(path, ec);
    return !ec && within(canonicalRoot, target);
}

// A DOS date has seven bits for the year, 1980 to 2107. Host times outside that are moved to the
// nearest end instead of wrapping; the last time is 23:59:58 because seconds are stored in twos.
void stampFromHost(std::time_t when, std::uint16_t& date, std::uint16_t& time) {
    std::tm local{};
    localtime_r(&when, &local);
    int year = local.tm_year + 1900;
    if (year < 1980) {
        date = packDosDate(Date{1980, 1, 1});
        time = 0;
    } else if (year > 2107) {
        date = packDosDate(Date{2107, 12, 31});
        time = packDosTime(TimeOfDay{23, 59, 58, 0});
    } else {
        date = packDosDate(Date{year, local.tm_mon + 1, local.tm_mday});
        time = packDosTime(TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, 0});
    }
}

// '*' takes the rest of the part; '?' takes one character, or nothing once the name is used
// up, as the blank-padded fields DOS compares do.
bool partMatches(std::string_view pattern, std::string_view name) {
    std::size_t n = 0;
    for (char p : pattern) {
        // What follows '*' in the part is not looked at, so "A*Z" matches "AB".
        if (p == '*') return true;
        if (p == '?') {
            if (n < name.size()) ++n;
            continue;
        }
        if (n >= name.size() || upper(p) != upper(name[n])) return false;
        ++n;
    }
    return n == name.size();
}

// Splits at the last dot: "A.B.C" gives "A.B" and "C". Without a dot the extension is empty, the
// same as for a name that ends in one.
std::pair<std::string_view, std::string_view> splitExtension(std::string_view name) {
    auto dot = name.rfind('.');
    if (dot == name.npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Base and extension are matched apart, so "*.*" also finds "README", its '*' accepting the empty
// extension, while a bare "*" finds only names whose extension is empty.
bool nameMatches(std::string_view pattern, std::string_view name) {
    auto [patternBase, patternExtension] = splitExtension(pattern);
    auto [base, extension] = splitExtension(name);
    return partMatches(patternBase, base) && partMatches(patternExtension, extension);
}

// Sizes beyond 32 bits are reported as 4294967295; a plain cast would make a 4 GB file look empty.
std::uint32_t cappedSize(std::uintmax_t size) {
    return static_cast<std::uint32_t>(
        std::min<std::uintmax_t>(size, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

// Puts years since 1980 in bits 9 to 15, the month in bits 5 to 8 and the day in bits 0 to 4: 15
// March 1993 is 13 << 9 | 3 << 5 | 15 = 1A6Fh. The year must be within 1980 to 2107, or its bits
// spill out of the word.
std::uint16_t packDosDate(Date date) {
    return static_cast<std::uint16_t>((date.year - 1980) << 9 | date.month << 5 | date.day);
}

// Hours start at bit 11, minutes at bit 5, and seconds are halved to fit five bits, so odd seconds
// round down: 23:59:58 is 23 << 11 | 59 << 5 | 29 = BF7Dh.
std::uint16_t packDosTime(TimeOfDay time) {
    return static_cast<std::uint16_t>(time.hours << 11 | time.minutes << 5 | time.seconds / 2);
}

// For a last part that exists, in the host's own spelling. With hostName empty this would name the
// parent directory, so callers test for that first.
std::filesystem::path Dos::Resolved::path() const {
    return parent / hostName;
}
// For a last part that does not exist yet: new files and directories get upper-case names on the
// host.
std::filesystem::path Dos::Resolved::newPath() const {
    return parent / upperCase(last);
}

Dos::Dos(const Clock& clock, Trace* trace) : clock_(clock), trace_(trace) {}

// closeFile drops a replacement that was never closed, so the old file stays as it was.
Dos::~Dos() {
    for (OpenFile& file : files_) {
        if (file.inUse()) closeFile(file);
    }
}

// Mapping a letter again puts it back at its root directory with no canonical root worked out. The
// held listings and bytes of all drives are dropped, since they are keyed by host path and not by
// drive. Handles already open stay open.
void Dos::mapDrive(char letter, std::filesystem::path hostDir) {
    letter = upper(letter);
    if (letter < 'A' || letter > 'Z') return;
    drives_[letter - 'A'] = Drive{std::move(hostDir), {}, {}};
    listings_.clear();
    contents_.clear();
}

const Dos::Listing& Dos::listing(const std::filesystem::path& dir) const {
    static const Listing none;
    // One lookup both finds a kept listing and makes room for a new one.
    auto [held, added] = listings_.try_emplace(dir.string());
    if (!added) return held->second;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        // A directory that can't be opened is not remembered as empty, so the next call tries it
        // again.
        listings_.erase(held);
        return none;
    }
    for (std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        // is_directory follows links, so a link to a directory is marked both as a directory and
        // as a link.
        held->second.push_back(Entry{it->path().filename().string(), it->is_directory(statError),
                                     it->is_symlink(statError)});
    }
    return held->second;
}

// The first entry of DIR named NAME in any case, in byte order so the pick is stable.
const Dos::Entry* Dos::findEntry(const std::filesystem::path& dir, std::string_view name,
                                 bool dirsOnly) const {
    // If the host has both "Save" and "SAVE", the second wins, as 'A' sorts before 'a'. The result
    // points into the kept listing and must not be used after changedEntries or mapDrive drops it.
    const Entry* best = nullptr;
    for (const Entry& entry : listing(dir)) {
        if (!sameFolded(entry.name, name) || (dirsOnly && !entry.directory)) continue;
        if (best == nullptr || entry.name < best->name) best = &entry;
    }
    return best;
}

// resolve may have worked from a kept listing and canonical root, so this asks the host again just
// before files are touched. It needs a successful resolve, which ensures that the drive is mapped.
// With no hostName only the parent is checked, as there is no file yet.
bool Dos::stillInside(const Resolved& r) const {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::canonical(drive(r.letter)->root, ec);
    if (ec) return false;
    std::filesystem::path real = std::filesystem::canonical(r.parent, ec);
    if (ec || !within(root, real)) return false;
    return r.hostName.empty() || staysInside(root, r.path());
}

void Dos::changedEntries(const std::filesystem::path& dir) {
    listings_.erase(dir.string());
}

// To be called before the bytes at hostPath change. Handles reading the held copy each get a
// descriptor of their own at the same position, so from then on they see what is written. If
// nothing is held there is nothing to do.
void Dos::changingBytes(const std::string& hostPath) {
    auto held = contents_.find(hostPath);
    if (held == contents_.end()) return;
    // Taken out of the table before the erase, so that the object lives on while the handles are
    // compared with it.
    std::shared_ptr<const Contents> current = std::move(held->second);
    contents_.erase(held);
    // Readers of a file since replaced or removed keep its bytes, as its descriptors would.
    for (OpenFile& file : files_) {
        if (file.contents != current) continue;
        int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
        // Gone from the host: the reader keeps the bytes it had, as a descriptor would.
        if (fd < 0) continue;
        ::lseek(fd, static_cast<off_t>(file.position), SEEK_SET);
        file.fd = fd;
        file.contents.reset();
    }
}

Dos::Drive* Dos::drive(char letter) {
    // Casting const away is sound because this overload is only called on a Dos that is not const.
    return const_cast<Drive*>(static_cast<const Dos*>(this)->drive(letter));
}

const Dos::Drive* Dos::drive(char letter) const {
    // Letter 0 stands for the current drive; a letter with no directory mapped gives null.
    if (letter == 0) letter = currentDrive_;
    letter = upper(letter);
    if (letter < 'A' || letter > 'Z') return nullptr;
    const Drive& d = drives_[letter - 'A'];
    return d.root.empty() ? nullptr : &d;
}

std::int16_t Dos::setCurrentDrive(char letter) {
    // drive() would take 0 as the current drive, so it is refused here first.
    if (letter == 0 || drive(letter) == nullptr) return PathNotFound;
    currentDrive_ = upper(letter);
    return Ok;
}

// Directories GAMES and SAVE give "\GAMES\SAVE", in the host's spelling. The root gives "\", and
// so does a drive that is not mapped.
std::string Dos::currentDirectory(char letter) const {
    std::string out = "\\";
    if (const Drive* d = drive(letter)) {
        for (std::size_t i = 0; i < d->directory.size(); ++i) {
            if (i > 0) out += '\\';
            out += d->directory[i];
        }
    }
    return out;
}

// Splits a DOS name into a host parent directory and a last part. Ok does not mean that the last
// part exists: out.hostName is empty when it was not found, and for patterns and the root, and
// each caller decides what that means. For "C:\GAMES\save.dat", last is "save.dat" while hostName
// might be "Save.Dat". After an error out may be half filled and must not be used.
std::int16_t Dos::resolve(std::string_view name, NameKind kind, Resolved& out) const {
    // The name ends at its first NUL; without one, the whole view is used.
    name = name.substr(0, name.find('\0'));
    char letter = currentDrive_;
    if (name.size() >= 2 && name[1] == ':') {
        letter = upper(name[0]);
        if (letter < 'A' || letter > 'Z') return PathNotFound;
        name.remove_prefix(2);
    }
    const Drive* d = drive(letter);
    // The drive prefix is gone by now, so another colon is an error, as is a forward slash.
    if (d == nullptr || name.find_first_of(":/") != name.npos) return PathNotFound;
    // "C:\" is the root directory, but "C:" with nothing after it is refused below.
    bool absolute = !name.empty() && name.front() == '\\';
    if (absolute)
        name.remove_prefix(1);
    else if (name.empty())
        return PathNotFound;

    std::vector<std::string_view> parts;
    if (!name.empty()) {
        for (std::size_t start = 0;;) {
            auto slash = name.find('\\', start);
            // For the final part slash is npos, and substr cuts the huge length down to what is
            // left.
            parts.push_back(name.substr(start, slash - start));
            if (slash == name.npos) break;
            start = slash + 1;
        }
    }
    // Everything that makes a path not found comes before what makes a file not found.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool last = i + 1 == parts.size();
        // An empty part comes from a doubled or trailing backslash, as in "A\\B" or "A\". ".." is
        // refused, not followed.
        if (parts[i].empty() || parts[i] == "..") return PathNotFound;
        if (hasWildcard(parts[i]) && (!last || kind == NameKind::Directory)) return PathNotFound;
    }
    for (std::string_view part : parts) {
        if (hasControl(part) || (kind == NameKind::File && hasWildcard(part))) return FileNotFound;
    }
    // Dropped only after the checks, so "SUB\." ends up with SUB as its last part.
    std::erase(parts, std::string_view("."));
    // Nothing left means the root or the current directory itself, which is neither a file nor a
    // pattern.
    if (parts.empty() && kind != NameKind::Directory) return PathNotFound;

    std::vector<std::string> components;
    // A relative name starts from the current directory of the drive it names, which need not be
    // the current drive.
    if (!absolute) components = d->directory;
    std::string_view last;
    if (!parts.empty()) {
        last = parts.back();
        parts.pop_back();
    }
    components.insert(components.end(), parts.begin(), parts.end());

    std::error_code ec;
    // Worked out at first use and kept until the drive is mapped again. A root that is missing or
    // not a directory is not stored, so a later call can still succeed.
    if (d->canonicalRoot.empty()) {
        std::filesystem::path root = std::filesystem::canonical(d->root, ec);
        if (ec || !std::filesystem::is_directory(root, ec)) return PathNotFound;
        d->canonicalRoot = std::move(root);
    }
    const std::filesystem::path& root = d->canonicalRoot;
    std::filesystem::path here = root;
    out.parentComponents.clear();
    // Only a link on the way can lead out of the drive.
    bool linked = false;
    for (const std::string& component : components) {
        // The search ignores case, but the path is built from the spelling found, as the host may
        // tell cases apart.
        const Entry* entry = findEntry(here, component, true);
        if (entry == nullptr) return PathNotFound;
        linked = linked || entry->link;
        here /= entry->name;
        out.parentComponents.push_back(entry->name);
    }
    if (linked) {
        // One check at the end of the walk covers all the links passed; without links this trip to
        // the host is saved.
        std::filesystem::path real = std::filesystem::canonical(here, ec);
        if (ec || !within(root, real)) return PathNotFound;
    }

    out.letter = letter;
    out.parent = here;
    out.last = std::string(last);
    out.hostName.clear();
    if (!last.empty() && kind != NameKind::Pattern) {
        // For a directory name plain files are passed over, so hostName stays empty when only a
        // file has that name.
        if (const Entry* entry = findEntry(here, last, kind == NameKind::Directory)) {
            out.hostName = entry->name;
            if (entry->link && !staysInside(root, out.path())) return PathNotFound;
        }
    }
    return Ok;
}

std::int16_t Dos::setCurrentDirectory(std::string_view name) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::Directory, r)) return error;
    // With no last part the name meant the root or the directory already current, and
    // parentComponents holds that whole path.
    if (!r.last.empty()) {
        if (r.hostName.empty()) return PathNotFound;
        r.parentComponents.push_back(r.hostName);
    }
    // Changes the directory of the drive named and leaves the current drive alone.
    drive(r.letter)->directory = std::move(r.parentComponents);
    return Ok;
}

// Handles below FirstHandle have no slot in the table, so they give null just as closed ones do.
Dos::OpenFile* Dos::openFile(std::int16_t handle) {
    int index = handle - FirstHandle;
    if (index < 0 || index >= MaxHandles || !files_[index].inUse()) return nullptr;
    return &files_[index];
}

// Puts the file in the lowest free slot. It takes over the descriptor even on failure: with the
// table full it closes it, so callers must not.
std::int16_t Dos::addHandle(OpenFile file, std::int16_t& handle) {
    for (int i = 0; i < MaxHandles; ++i) {
        if (files_[i].inUse()) continue;
        files_[i] = std::move(file);
        handle = static_cast<std::int16_t>(FirstHandle + i);
        return Ok;
    }
    if (file.fd >= 0) ::close(file.fd);
    return TooManyHandles;
}

// Frees the slot whatever state the file is in. A replacement still pending is dropped first; that
// closes the descriptor, sets it to -1 and clears written, so the steps below neither trace it nor
// close it twice.
void Dos::closeFile(OpenFile& file) {
    if (pending(file).replaces) finishReplacement(file, false);
    pending(file) = Pending{};
    if (file.written && trace_ != nullptr) {
        struct stat st {};
        // The length has to be read while the descriptor is still open.
        long length = ::fstat(file.fd, &st) == 0 ? static_cast<long>(st.st_size) : 0;
        trace_->write(file.hostName, length);
    }
    if (file.fd >= 0) ::close(file.fd);
    file = OpenFile{};
}

// The low three bits of mode are the access (0 read, 1 write, 2 both) and bits 4 to 6 the sharing,
// which is only checked for range. Mode 42h is access 2 with sharing 4 and is accepted; 43h asks
// for access 3 and is refused.
std::int16_t Dos::open(std::string_view name, std::uint8_t mode, std::int16_t& handle) {
    int access = mode & 7;
    int share = (mode >> 4) & 7;
    if (access > 2 || share > 4) return InvalidAccess;
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    if (r.hostName.empty()) return FileNotFound;
    std::string hostPath = r.path().string();
    if (access == 0) {
        // Held bytes are served without going to the host. Such a handle has descriptor -1 and
        // access 0, so write turns it away before it needs a descriptor.
        if (auto held = contents_.find(hostPath); held != contents_.end())
            return addHandle(OpenFile{-1, 0, false, r.hostName, hostPath, held->second, 0}, handle);
    }
    if (!stillInside(r)) return PathNotFound;
    struct stat st {};
    if (::stat(hostPath.c_str(), &st) != 0) return FileNotFound;
    if (!S_ISREG(st.st_mode)) return AccessDenied;
    if (access == 0) {
        // hold gives null for a file that is too large or open for writing; it is then read
        // through a descriptor below.
        if (auto held = hold(hostPath))
            return addHandle(OpenFile{-1, 0, false, r.hostName, hostPath, held, 0}, handle);
    } else {
        // The new handle may change the file, so present readers give up the held copy now. While
        // it stays open, hold refuses to make another.
        changingBytes(hostPath);
    }
    static constexpr int flags[] = {O_RDONLY, O_WRONLY, O_RDWR};
    // access was limited to 0 to 2 above, which keeps this index within the table.
    int fd = ::open(hostPath.c_str(), flags[access] | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileNotFound : AccessDenied;
    return addHandle(OpenFile{fd, access, false, r.hostName, hostPath, nullptr, 0}, handle);
}

// Reads a whole file into memory and remembers it by host path. Null means that the bytes can't be
// held, not that the file can't be opened.
std::shared_ptr<const Dos::Contents> Dos::hold(const std::string& hostPath) const {
    // Bytes that a handle may still change are read from the host, not held.
    for (const OpenFile& f : files_)
        if (f.fd >= 0 && f.access != 0 && f.hostPath == hostPath) return nullptr;
    int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    auto held = std::make_shared<Contents>();
    struct stat st {};
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                 static_cast<std::uintmax_t>(st.st_size) <= MaxHeldBytes;
    if (whole) {
        held->bytes.resize(static_cast<std::size_t>(st.st_size));
        held->modified = st.st_mtime;
        std::size_t done = 0;
        while (done < held->bytes.size()) {
            ssize_t n = ::read(fd, held->bytes.data() + done, held->bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // End of file before the expected size means the file shrank after fstat; what was
                // read is then the whole of it. A read error holds nothing.
                whole = n == 0;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        held->bytes.resize(done);
    }
    ::close(fd);
    if (!whole) return nullptr;
    // Stored even from a const call, so that exists can load a file for the open that follows.
    contents_[hostPath] = held;
    return held;
}

// An existing file is emptied and keeps its host spelling; a new one gets an upper-case name. The
// attributes are not used.
std::int16_t Dos::create(std::string_view name, std::uint16_t, std::int16_t& handle) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    if (!stillInside(r)) return PathNotFound;
    std::filesystem::path path = r.newPath();
    std::string hostName = upperCase(r.last);
    if (!r.hostName.empty()) {
        struct stat st {};
        if (::stat(r.path().c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return AccessDenied;
        path = r.path();
        hostName = r.hostName;
    }
    // Has to come before the open, which cuts the file to nothing: readers of the held copy move
    // to descriptors first.
    changingBytes(path.string());
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (r.hostName.empty()) changedEntries(r.parent);
    if (fd < 0) return errno == ENOENT ? PathNotFound : AccessDenied;
    // written starts out true, so a file created and closed with nothing in it is still traced.
    return addHandle(OpenFile{fd, 2, true, std::move(hostName), path.string(), nullptr, 0}, handle);
}

// The order matters: the stamp goes onto the file while it still has its temporary name and moves
// with it in the rename, and only then is the slot freed. The handle is closed even when the
// replacement fails and an error is returned.
std::int16_t Dos::close(std::int16_t handle) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    std::int16_t result = Ok;
    if (const std::optional<std::time_t> stamp = pending(*file).stamp) {
        const timespec times[2] = {{*stamp, 0}, {*stamp, 0}};
        // A handle reading held bytes has no descriptor, so its file is stamped by path.
        if (file->fd >= 0)
            ::futimens(file->fd, times);
        else
            ::utimensat(AT_FDCWD, file->hostPath.c_str(), times, 0);
        // The held copy carries the old modification time.
        contents_.erase(file->hostPath);
    }
    if (pending(*file).replaces) result = finishReplacement(*file, true);
    closeFile(*file);
    return result;
}

std::int16_t Dos::read(std::int16_t handle, std::span<std::uint8_t> buffer, std::uint16_t& got) {
    got = 0;
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    if (file->access == 1) return AccessDenied;
    // Bounds got to 16 bits as well as to the buffer.
    std::size_t wanted = std::min(buffer.size(), MaxTransfer);
    if (file->contents != nullptr) {
        const auto& bytes = file->contents->bytes;
        // A seek may have gone past the end, which reads as 0 bytes, not as an error. The start of
        // the copy is clamped too, since an iterator beyond the end is not valid.
        std::size_t n = file->position < bytes.size()
                            ? std::min(wanted, bytes.size() - file->position)
                            : std::size_t{0};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(
                                        std::min<std::size_t>(file->position, bytes.size())),
                    n, buffer.begin());
        file->position += static_cast<std::uint32_t>(n);
        got = static_cast<std::uint16_t>(n);
        return Ok;
    }
    std::size_t done = 0;
    // One host read may give less than asked, so it repeats until the request is met or the file
    // ends. On an error got stays 0.
    while (done < wanted) {
        ssize_t n = ::read(file->fd, buffer.data() + done, wanted - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return AccessDenied;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    got = static_cast<std::uint16_t>(done);
    return Ok;
}

std::int16_t Dos::write(std::int16_t handle, std::span<const std::uint8_t> data,
                        std::uint16_t& written) {
    written = 0;
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    // Handles on held bytes have access 0, so past this line there is a descriptor.
    if (file->access == 0) return AccessDenied;
    file->written = true;
    // Writing no bytes sets the length to the current position: after a seek to 100 the file is
    // 100 bytes long, whether it was longer or shorter before.
    if (data.empty()) {
        off_t here = ::lseek(file->fd, 0, SEEK_CUR);
        return here >= 0 && ::ftruncate(file->fd, here) == 0 ? Ok : AccessDenied;
    }
    std::size_t wanted = std::min(data.size(), MaxTransfer);
    std::size_t done = 0;
    while (done < wanted) {
        ssize_t n = ::write(file->fd, data.data() + done, wanted - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // a full disk: DOS reports fewer bytes, not an error
        done += static_cast<std::size_t>(n);
    }
    // After a short write the copy is incomplete, so close will drop it and leave the old file in
    // place.
    if (done < wanted && pending(*file).replaces) pending(*file).replaces->whole = false;
    written = static_cast<std::uint16_t>(done);
    return Ok;
}

// Method 0 counts from the start, 1 from the current position and 2 from the end. In a file of 100
// bytes, method 2 with -10 gives 90. A target before the start is refused without moving; one past
// the end is allowed.
std::int16_t Dos::seek(std::int16_t handle, int method, std::int32_t distance,
                       std::uint32_t& newPosition) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    std::int64_t base = 0;
    if (file->contents != nullptr) {
        if (method == 1)
            base = file->position;
        else if (method == 2)
            base = static_cast<std::int64_t>(file->contents->bytes.size());
        else if (method != 0)
            return InvalidFunction;
        // Added in 64 bits, so that a large position plus a distance can't wrap before the range
        // check.
        std::int64_t target = base + distance;
        if (target < 0 || target > std::numeric_limits<std::uint32_t>::max())
            return InvalidFunction;
        file->position = static_cast<std::uint32_t>(target);
        newPosition = file->position;
        return Ok;
    }
    if (method == 1) {
        base = ::lseek(file->fd, 0, SEEK_CUR);
    } else if (method == 2) {
        struct stat st {};
        if (::fstat(file->fd, &st) != 0) return AccessDenied;
        base = st.st_size;
    } else if (method != 0) {
        return InvalidFunction;
    }
    std::int64_t target = base + distance;
    if (target < 0 || target > std::numeric_limits<std::uint32_t>::max()) return InvalidFunction;
    if (::lseek(file->fd, static_cast<off_t>(target), SEEK_SET) < 0) return InvalidFunction;
    newPosition = static_cast<std::uint32_t>(target);
    return Ok;
}

std::int16_t Dos::fileSize(std::int16_t handle, std::uint32_t& size) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    if (file->contents != nullptr) {
        // Matches cappedSize in the descriptor case below, so both kinds of handle report alike.
        size = cappedSize(file->contents->bytes.size());
        return Ok;
    }
    struct stat st {};
    if (::fstat(file->fd, &st) != 0) return AccessDenied;
    size = cappedSize(static_cast<std::uintmax_t>(st.st_size));
    return Ok;
}

std::int16_t Dos::fileDateTime(std::int16_t handle, std::uint16_t& date, std::uint16_t& time) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    if (file->contents != nullptr) {
        stampFromHost(file->contents->modified, date, time);
        return Ok;
    }
    struct stat st {};
    if (::fstat(file->fd, &st) != 0) return AccessDenied;
    stampFromHost(st.st_mtime, date, time);
    return Ok;
}

// Writes all the data to a second file beside the target and renames it over the target, so a
// failure on the way leaves the old file whole. Being in the same directory keeps the rename
// within one file system.
std::int16_t Dos::replaceFile(std::string_view name, std::span<const std::uint8_t> data) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    if (r.last.empty()) return PathNotFound;
    if (!stillInside(r)) return PathNotFound;
    std::filesystem::path target = r.hostName.empty() ? r.newPath() : r.path();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return AccessDenied;
    std::filesystem::path temporary = target;
    temporary += ".new~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        // Closed before the test, because an error may show only when the last buffered bytes are
        // written out.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return AccessDenied;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    // Handles reading the old file keep its bytes, as descriptors of it would.
    contents_.erase(target.string());
    // Done before the error check, so the listing is read afresh whether or not the rename worked.
    changedEntries(r.parent);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return AccessDenied;
    }
    if (trace_ != nullptr)
        trace_->write(target.filename().string(), static_cast<long>(data.size()));
    return Ok;
}

std::int16_t Dos::remove(std::string_view name) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    if (r.hostName.empty()) return FileNotFound;
    if (!stillInside(r)) return PathNotFound;
    struct stat st {};
    if (::stat(r.path().c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return AccessDenied;
    int unlinked = ::unlink(r.path().c_str());
    // Saved at once, as the calls below may change errno.
    int error = errno;
    contents_.erase(r.path().string());
    changedEntries(r.parent);
    if (unlinked != 0) return error == ENOENT ? FileNotFound : AccessDenied;
    if (trace_ != nullptr) trace_->remove(r.hostName);
    return Ok;
}

// True only for a regular file that can be read. A file already held counts without asking the
// host, and one found here is held, so that opening it next for reading needs no further host
// read.
bool Dos::exists(std::string_view name) const {
    Resolved r;
    if (resolve(name, NameKind::File, r) != Ok || r.hostName.empty()) return false;
    if (contents_.count(r.path().string())) return true;
    if (!stillInside(r)) return false;
    struct stat st {};
    if (::stat(r.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        ::access(r.path().c_str(), R_OK) != 0)
        return false;
    hold(r.path().string());
    return true;
}

std::int16_t Dos::makeDirectory(std::string_view name) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::Directory, r)) return error;
    // The root itself and directories already there are refused here. A plain file with the same
    // upper-case name is left for mkdir to refuse.
    if (r.last.empty() || !r.hostName.empty()) return AccessDenied;
    if (!stillInside(r)) return PathNotFound;
    int made = ::mkdir(r.newPath().c_str(), 0777);
    int error = errno;
    changedEntries(r.parent);
    if (made != 0) return error == ENOENT ? PathNotFound : AccessDenied;
    return Ok;
}

std::int16_t Dos::freeSpace(char letter, std::uint32_t& bytes) {
    const Drive* d = drive(letter);
    if (d == nullptr) return PathNotFound;
    std::error_code ec;
    auto space = std::filesystem::space(d->root, ec);
    if (ec) return PathNotFound;
    // Capped at 2 GB less one byte, which also fits a signed 32-bit number.
    bytes = static_cast<std::uint32_t>(std::min<std::uintmax_t>(space.available, 0x7FFFFFFF));
    return Ok;
}

// Collects all matches at once into found, and findNext then hands them out, so files made or
// removed during a search don't disturb it. The host directory is read directly, not through the
// kept listing.
std::int16_t Dos::findFirst(std::string_view pattern, std::uint16_t attributes, FindData& found) {
    // Cleared before anything can fail, so findNext after a failed search reports no more files.
    found.matches_.clear();
    found.next_ = 0;
    Resolved r;
    if (std::int16_t error = resolve(pattern, NameKind::Pattern, r)) return error;
    if (!stillInside(r)) return PathNotFound;
    std::error_code ec;
    std::filesystem::path root = std::filesystem::canonical(drive(r.letter)->root, ec);
    for (std::filesystem::directory_iterator it(r.parent, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name == "." || name == ".." || !nameMatches(r.last, name)) continue;
        if (!staysInside(root, it->path())) continue;
        struct stat st {};
        // stat follows links, so a link is listed with the type, size and time of its target.
        if (::stat(it->path().c_str(), &st) != 0) continue;
        std::uint8_t attribute = 0;
        if (S_ISDIR(st.st_mode)) {
            // Directories appear only when asked for; regular files appear whatever attributes are
            // given.
            if ((attributes & dos_attribute::Directory) == 0) continue;
            attribute = dos_attribute::Directory;
        } else if (S_ISREG(st.st_mode)) {
            attribute = dos_attribute::Archive;
            if (::access(it->path().c_str(), W_OK) != 0) attribute |= dos_attribute::ReadOnly;
        } else {
            continue;
        }
        FindData::Match match{name, 0, 0, 0, attribute};
        if (S_ISREG(st.st_mode)) match.size = cappedSize(static_cast<std::uintmax_t>(st.st_size));
        stampFromHost(st.st_mtime, match.date, match.time);
        found.matches_.push_back(std::move(match));
    }
    // The host lists entries in no set order, so they are sorted without regard to case. Names
    // that differ only in case fall back to byte order, which keeps the result the same from run
    // to run.
    std::sort(found.matches_.begin(), found.matches_.end(), [](const auto& a, const auto& b) {
        std::string x = upperCase(a.name), y = upperCase(b.name);
        return x != y ? x < y : a.name < b.name;
    });
    // Fills in the first match, or returns NoMoreFiles if there was none.
    return findNext(found);
}

std::int16_t Dos::findNext(FindData& found) {
    if (found.next_ >= found.matches_.size()) return NoMoreFiles;
    const FindData::Match& match = found.matches_[found.next_++];
    found.name = match.name;
    found.size = match.size;
    found.date = match.date;
    found.time = match.time;
    found.attribute = match.attribute;
    return Ok;
}

std::int16_t Dos::freeSpace(char letter, std::uint16_t& sectorsPerCluster,
                            std::uint16_t& freeClusters, std::uint16_t& bytesPerSector) {
    std::uint32_t bytes = 0;
    if (std::int16_t error = freeSpace(letter, bytes)) return error;
    sectorsPerCluster = 64;
    bytesPerSector = 512;
    // A cluster is 64 * 512 = 32768 bytes. With the cap of 7FFFFFFFh the result is at most 65535,
    // so it just fits 16 bits.
    freeClusters = static_cast<std::uint16_t>(bytes / 32768);
    return Ok;
}

// Disks are sibling directories: with A: at disks/DISK1, number 2 maps A: to disks/DISK2. If that
// is not a directory, A: stays as it is.
bool Dos::insertDisk(int number) {
    const Drive* a = drive('A');
    if (a == nullptr) return false;
    std::error_code ec;
    std::filesystem::path inDrive = std::filesystem::absolute(a->root, ec).lexically_normal();
    // A path ending in a slash has no filename; this strips the slash, so that the parent taken
    // next is the directory around the disk.
    if (!inDrive.has_filename()) inDrive = inDrive.parent_path();
    std::filesystem::path disk = inDrive.parent_path() / ("DISK" + std::to_string(number));
    if (ec || !std::filesystem::is_directory(disk, ec)) return false;
    // Also drops the kept listings and bytes, and puts A: back at its root.
    mapDrive('A', disk);
    return true;
}

// Only notes the stamp. close applies it, because a write after this call would set the host's
// time again.
std::int16_t Dos::setFileDateTime(std::int16_t handle, std::uint16_t date, std::uint16_t time) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    std::tm local{};
    // tm_year counts from 1900 and DOS from 1980, hence 80: a stored 13 becomes 93, for 1993.
    // Months count from 0 in tm.
    local.tm_year = (date >> 9) + 80;
    local.tm_mon = ((date >> 5) & 15) - 1;
    local.tm_mday = date & 31;
    local.tm_hour = time >> 11;
    local.tm_min = (time >> 5) & 63;
    local.tm_sec = (time & 31) * 2;
    // Lets mktime work out whether summer time applied on that date.
    local.tm_isdst = -1;
    pending(*file).stamp = std::mktime(&local);
    return Ok;
}

// Opens a temporary file beside the target for writing. close renames it over the target; discard,
// or a short write, leaves the old file in place.
std::int16_t Dos::createReplacement(std::string_view name, std::int16_t like,
                                    std::int16_t& handle) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    if (r.last.empty() || !stillInside(r)) return PathNotFound;
    std::filesystem::path target = r.hostName.empty() ? r.newPath() : r.path();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return AccessDenied;
    mode_t mode = 0666;
    // Takes over the execute bits of the file open as like. If like is not an open handle, the
    // mode stays 0666.
    if (const OpenFile* source = openFile(like);
        source != nullptr && ::stat(source->hostPath.c_str(), &st) == 0)
        mode |= st.st_mode & 0111;
    std::filesystem::path temporary = target;
    temporary += ".copy~";
    // A new file, so it gets the mode asked for, whatever one left by a lost copy had.
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return errno == ENOENT ? PathNotFound : AccessDenied;
    changedEntries(r.parent);
    const std::string hostName = target.filename().string();
    // On failure addHandle has already closed the descriptor, so only the temporary file is left
    // to remove.
    if (std::int16_t error =
            addHandle(OpenFile{fd, 2, false, hostName, temporary.string(), nullptr, 0}, handle)) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Set once the file is in its slot, as pending is asked for through the slot's own entry.
    pending(*openFile(handle)).replaces = Pending::Replacement{r.parent, hostName};
    return Ok;
}

std::int16_t Dos::discard(std::int16_t handle) {
    OpenFile* file = openFile(handle);
    // An ordinary handle is refused and stays open.
    if (file == nullptr || !pending(*file).replaces) return InvalidHandle;
    finishReplacement(*file, false);
    closeFile(*file);
    return Ok;
}

// Ends a replacement: renames it over the target if keep is set and all writes were complete,
// otherwise deletes it. The file must have a replacement pending. The slot stays taken until
// closeFile frees it.
std::int16_t Dos::finishReplacement(OpenFile& file, bool keep) {
    // Emptied as it is read, so the closeFile that follows does not finish it a second time.
    const Pending::Replacement replaces = *std::exchange(pending(file).replaces, std::nullopt);
    const std::filesystem::path target = replaces.dir / replaces.hostName;
    bool placed = keep && replaces.whole;
    struct stat st {};
    const long length = ::fstat(file.fd, &st) == 0 ? static_cast<long>(st.st_size) : 0;
    ::close(file.fd);
    file.fd = -1;
    // Traced here under its final name, or not at all.
    file.written = false;
    // The rename is not tried for a copy that is to be dropped; a rename that fails is cleaned up
    // like one.
    placed = placed && ::rename(file.hostPath.c_str(), target.c_str()) == 0;
    if (!placed) ::unlink(file.hostPath.c_str());
    // Handles reading the old file keep its bytes, as descriptors of it would.
    contents_.erase(target.string());
    changedEntries(replaces.dir);
    if (placed && trace_ != nullptr) trace_->write(replaces.hostName, length);
    // Dropping on purpose also gives AccessDenied; closeFile and discard ignore the result, and
    // close passes it on.
    return placed ? Ok : AccessDenied;
}

}  // namespace platform
