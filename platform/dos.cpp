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

namespace platform {
namespace {

constexpr std::int16_t Ok = 0;
constexpr std::int16_t InvalidFunction = dosCode(DosError::InvalidFunction);
constexpr std::int16_t FileNotFound = dosCode(DosError::FileNotFound);
constexpr std::int16_t PathNotFound = dosCode(DosError::PathNotFound);
constexpr std::int16_t TooManyHandles = dosCode(DosError::TooManyHandles);
constexpr std::int16_t AccessDenied = dosCode(DosError::AccessDenied);
constexpr std::int16_t InvalidHandle = dosCode(DosError::InvalidHandle);
constexpr std::int16_t InvalidAccess = dosCode(DosError::InvalidAccess);
constexpr std::int16_t NoMoreFiles = dosCode(DosError::NoMoreFiles);

constexpr std::size_t MaxTransfer = 0xFFFF;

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
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

bool hasWildcard(std::string_view part) {
    return part.find_first_of("*?") != part.npos;
}

bool hasControl(std::string_view part) {
    return std::any_of(part.begin(), part.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The first host entry of DIR named NAME in any case, in byte order so the pick is stable.
std::string findEntry(const std::filesystem::path& dir, std::string_view name, bool dirsOnly) {
    std::string best;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (!sameFolded(entry, name)) continue;
        std::error_code statError;
        if (dirsOnly && !it->is_directory(statError)) continue;
        if (best.empty() || entry < best) best = std::move(entry);
    }
    return best;
}

bool within(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

// A symbolic link must lead to something that exists inside the drive: a dangling one
// would let create make a file wherever it points.
bool staysInside(const std::filesystem::path& canonicalRoot, const std::filesystem::path& path) {
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::is_symlink(status)) return true;
    auto target = std::filesystem::canonical(path, ec);
    return !ec && within(canonicalRoot, target);
}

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

std::pair<std::string_view, std::string_view> splitExtension(std::string_view name) {
    auto dot = name.rfind('.');
    if (dot == name.npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool nameMatches(std::string_view pattern, std::string_view name) {
    auto [patternBase, patternExtension] = splitExtension(pattern);
    auto [base, extension] = splitExtension(name);
    return partMatches(patternBase, base) && partMatches(patternExtension, extension);
}

std::uint32_t cappedSize(std::uintmax_t size) {
    return static_cast<std::uint32_t>(
        std::min<std::uintmax_t>(size, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

std::uint16_t packDosDate(Date date) {
    return static_cast<std::uint16_t>((date.year - 1980) << 9 | date.month << 5 | date.day);
}

std::uint16_t packDosTime(TimeOfDay time) {
    return static_cast<std::uint16_t>(time.hours << 11 | time.minutes << 5 | time.seconds / 2);
}

std::filesystem::path Dos::Resolved::path() const {
    return parent / hostName;
}
std::filesystem::path Dos::Resolved::newPath() const {
    return parent / upperCase(last);
}

Dos::Dos(const Clock& clock, Trace* trace) : clock_(clock), trace_(trace) {}

Dos::~Dos() {
    for (OpenFile& file : files_) {
        if (file.fd >= 0) closeFile(file);
    }
}

void Dos::mapDrive(char letter, std::filesystem::path hostDir) {
    letter = upper(letter);
    if (letter < 'A' || letter > 'Z') return;
    drives_[letter - 'A'] = Drive{std::move(hostDir), {}};
}

Dos::Drive* Dos::drive(char letter) {
    return const_cast<Drive*>(static_cast<const Dos*>(this)->drive(letter));
}

const Dos::Drive* Dos::drive(char letter) const {
    if (letter == 0) letter = currentDrive_;
    letter = upper(letter);
    if (letter < 'A' || letter > 'Z') return nullptr;
    const Drive& d = drives_[letter - 'A'];
    return d.root.empty() ? nullptr : &d;
}

std::int16_t Dos::setCurrentDrive(char letter) {
    if (letter == 0 || drive(letter) == nullptr) return PathNotFound;
    currentDrive_ = upper(letter);
    return Ok;
}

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

std::int16_t Dos::resolve(std::string_view name, NameKind kind, Resolved& out) const {
    name = name.substr(0, name.find('\0'));
    char letter = currentDrive_;
    if (name.size() >= 2 && name[1] == ':') {
        letter = upper(name[0]);
        if (letter < 'A' || letter > 'Z') return PathNotFound;
        name.remove_prefix(2);
    }
    const Drive* d = drive(letter);
    if (d == nullptr || name.find_first_of(":/") != name.npos) return PathNotFound;
    bool absolute = !name.empty() && name.front() == '\\';
    if (absolute)
        name.remove_prefix(1);
    else if (name.empty())
        return PathNotFound;

    std::vector<std::string_view> parts;
    if (!name.empty()) {
        for (std::size_t start = 0;;) {
            auto slash = name.find('\\', start);
            parts.push_back(name.substr(start, slash - start));
            if (slash == name.npos) break;
            start = slash + 1;
        }
    }
    // Everything that makes a path not found comes before what makes a file not found.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool last = i + 1 == parts.size();
        if (parts[i].empty() || parts[i] == "..") return PathNotFound;
        if (hasWildcard(parts[i]) && (!last || kind == NameKind::Directory)) return PathNotFound;
    }
    for (std::string_view part : parts) {
        if (hasControl(part) || (kind == NameKind::File && hasWildcard(part))) return FileNotFound;
    }
    std::erase(parts, std::string_view("."));
    if (parts.empty() && kind != NameKind::Directory) return PathNotFound;

    std::vector<std::string> components;
    if (!absolute) components = d->directory;
    std::string_view last;
    if (!parts.empty()) {
        last = parts.back();
        parts.pop_back();
    }
    components.insert(components.end(), parts.begin(), parts.end());

    std::error_code ec;
    std::filesystem::path root = std::filesystem::canonical(d->root, ec);
    if (ec || !std::filesystem::is_directory(root, ec)) return PathNotFound;
    std::filesystem::path here = root;
    out.parentComponents.clear();
    for (const std::string& component : components) {
        std::string entry = findEntry(here, component, true);
        if (entry.empty()) return PathNotFound;
        here /= entry;
        out.parentComponents.push_back(std::move(entry));
    }
    std::filesystem::path real = std::filesystem::canonical(here, ec);
    if (ec || !within(root, real)) return PathNotFound;

    out.letter = letter;
    out.parent = here;
    out.last = std::string(last);
    out.hostName.clear();
    if (!last.empty() && kind != NameKind::Pattern) {
        out.hostName = findEntry(here, last, kind == NameKind::Directory);
        if (!out.hostName.empty() && !staysInside(root, out.path())) return PathNotFound;
    }
    return Ok;
}

std::int16_t Dos::setCurrentDirectory(std::string_view name) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::Directory, r)) return error;
    if (!r.last.empty()) {
        if (r.hostName.empty()) return PathNotFound;
        r.parentComponents.push_back(r.hostName);
    }
    drive(r.letter)->directory = std::move(r.parentComponents);
    return Ok;
}

Dos::OpenFile* Dos::openFile(std::int16_t handle) {
    int index = handle - FirstHandle;
    if (index < 0 || index >= MaxHandles || files_[index].fd < 0) return nullptr;
    return &files_[index];
}

std::int16_t Dos::addHandle(int fd, int access, bool written, std::string hostName,
                            std::int16_t& handle) {
    for (int i = 0; i < MaxHandles; ++i) {
        if (files_[i].fd >= 0) continue;
        files_[i] = OpenFile{fd, access, written, std::move(hostName)};
        handle = static_cast<std::int16_t>(FirstHandle + i);
        return Ok;
    }
    ::close(fd);
    return TooManyHandles;
}

void Dos::closeFile(OpenFile& file) {
    if (file.written && trace_ != nullptr) {
        struct stat st {};
        long length = ::fstat(file.fd, &st) == 0 ? static_cast<long>(st.st_size) : 0;
        trace_->write(file.hostName, length);
    }
    ::close(file.fd);
    file = OpenFile{};
}

std::int16_t Dos::open(std::string_view name, std::uint8_t mode, std::int16_t& handle) {
    int access = mode & 7;
    int share = (mode >> 4) & 7;
    if (access > 2 || share > 4) return InvalidAccess;
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    if (r.hostName.empty()) return FileNotFound;
    struct stat st {};
    if (::stat(r.path().c_str(), &st) != 0) return FileNotFound;
    if (!S_ISREG(st.st_mode)) return AccessDenied;
    static constexpr int flags[] = {O_RDONLY, O_WRONLY, O_RDWR};
    int fd = ::open(r.path().c_str(), flags[access] | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileNotFound : AccessDenied;
    return addHandle(fd, access, false, r.hostName, handle);
}

std::int16_t Dos::create(std::string_view name, std::uint16_t, std::int16_t& handle) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    std::filesystem::path path = r.newPath();
    std::string hostName = upperCase(r.last);
    if (!r.hostName.empty()) {
        struct stat st {};
        if (::stat(r.path().c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return AccessDenied;
        path = r.path();
        hostName = r.hostName;
    }
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno == ENOENT ? PathNotFound : AccessDenied;
    return addHandle(fd, 2, true, std::move(hostName), handle);
}

std::int16_t Dos::close(std::int16_t handle) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    closeFile(*file);
    return Ok;
}

std::int16_t Dos::read(std::int16_t handle, std::span<std::uint8_t> buffer, std::uint16_t& got) {
    got = 0;
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    if (file->access == 1) return AccessDenied;
    std::size_t wanted = std::min(buffer.size(), MaxTransfer);
    std::size_t done = 0;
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
    if (file->access == 0) return AccessDenied;
    file->written = true;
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
    written = static_cast<std::uint16_t>(done);
    return Ok;
}

std::int16_t Dos::seek(std::int16_t handle, int method, std::int32_t distance,
                       std::uint32_t& newPosition) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    std::int64_t base = 0;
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
    struct stat st {};
    if (::fstat(file->fd, &st) != 0) return AccessDenied;
    size = cappedSize(static_cast<std::uintmax_t>(st.st_size));
    return Ok;
}

std::int16_t Dos::fileDateTime(std::int16_t handle, std::uint16_t& date, std::uint16_t& time) {
    OpenFile* file = openFile(handle);
    if (file == nullptr) return InvalidHandle;
    struct stat st {};
    if (::fstat(file->fd, &st) != 0) return AccessDenied;
    stampFromHost(st.st_mtime, date, time);
    return Ok;
}

std::int16_t Dos::replaceFile(std::string_view name, std::span<const std::uint8_t> data) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::File, r)) return error;
    if (r.last.empty()) return PathNotFound;
    std::filesystem::path target = r.hostName.empty() ? r.newPath() : r.path();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return AccessDenied;
    std::filesystem::path temporary = target;
    temporary += ".new~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return AccessDenied;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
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
    struct stat st {};
    if (::stat(r.path().c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return AccessDenied;
    if (::unlink(r.path().c_str()) != 0) return errno == ENOENT ? FileNotFound : AccessDenied;
    if (trace_ != nullptr) trace_->remove(r.hostName);
    return Ok;
}

bool Dos::exists(std::string_view name) const {
    Resolved r;
    if (resolve(name, NameKind::File, r) != Ok || r.hostName.empty()) return false;
    struct stat st {};
    return ::stat(r.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(r.path().c_str(), R_OK) == 0;
}

std::int16_t Dos::makeDirectory(std::string_view name) {
    Resolved r;
    if (std::int16_t error = resolve(name, NameKind::Directory, r)) return error;
    if (r.last.empty() || !r.hostName.empty()) return AccessDenied;
    if (::mkdir(r.newPath().c_str(), 0777) != 0) {
        return errno == ENOENT ? PathNotFound : AccessDenied;
    }
    return Ok;
}

std::int16_t Dos::freeSpace(char letter, std::uint32_t& bytes) {
    const Drive* d = drive(letter);
    if (d == nullptr) return PathNotFound;
    std::error_code ec;
    auto space = std::filesystem::space(d->root, ec);
    if (ec) return PathNotFound;
    bytes = static_cast<std::uint32_t>(std::min<std::uintmax_t>(space.available, 0x7FFFFFFF));
    return Ok;
}

std::int16_t Dos::findFirst(std::string_view pattern, std::uint16_t attributes, FindData& found) {
    found.matches_.clear();
    found.next_ = 0;
    Resolved r;
    if (std::int16_t error = resolve(pattern, NameKind::Pattern, r)) return error;
    std::error_code ec;
    std::filesystem::path root = std::filesystem::canonical(drive(r.letter)->root, ec);
    for (std::filesystem::directory_iterator it(r.parent, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name == "." || name == ".." || !nameMatches(r.last, name)) continue;
        if (!staysInside(root, it->path())) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0) continue;
        std::uint8_t attribute = 0;
        if (S_ISDIR(st.st_mode)) {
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
    std::sort(found.matches_.begin(), found.matches_.end(), [](const auto& a, const auto& b) {
        std::string x = upperCase(a.name), y = upperCase(b.name);
        return x != y ? x < y : a.name < b.name;
    });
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

}  // namespace platform
