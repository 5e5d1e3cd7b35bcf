#include "progress/SaveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/Device.h"

namespace ks {
namespace {

std::runtime_error SystemError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr const char* TEMP_SUFFIX = ".tmp-XXXXXX";

std::string NameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether a name is one mkostemp makes from the save's name and TEMP_SUFFIX.
bool IsTemporaryName(const std::string& name, const std::string& save) {
    const std::string stem = save + ".tmp-";
    if (name.size() != stem.size() + 6 || name.compare(0, stem.size(), stem) != 0)
        return false;
    for (size_t i = stem.size(); i < name.size(); ++i) {
        char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A temporary file of this writer's own, locked. A start that sweeps the folder may see the
// name between its making and the lock, take the lock itself and remove the file: the writer
// then finds its file without a name once it holds the lock, and makes another. Once the
// lock is held, no sweep removes the file until the writer lets go of it.
int CreateLockedTemporary(const std::string& path, std::string& temp) {
    for (int attempt = 0;; ++attempt) {
        temp = path + TEMP_SUFFIX;
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            throw SystemError("cannot create a file beside", path);
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        // A folder whose files take no lock still saves; no sweep can remove from it either,
        // as a sweep removes only what it could lock.
        struct stat st {};
        if (locked != 0 || (::fstat(fd, &st) == 0 && st.st_nlink > 0))
            return fd;
        ::close(fd);
        if (attempt == 16) {
            errno = EAGAIN;
            throw SystemError("cannot keep a file beside", path);
        }
    }
}

}  // namespace

void SaveFile::WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    // A name of this writer's own, so that two games (or a game and the tool) saving into one
    // folder never write into each other's temporary file.
    std::string temp;
    int fd = CreateLockedTemporary(path, temp);
    auto fail = [&](const char* what, const std::string& name) {
        auto error = SystemError(what, name);
        ::unlink(temp.c_str());
        ::close(fd);
        return error;
    };
    // The new save keeps the old one's permissions (a fresh one is readable by all, as an
    // ordinary file is); the temporary file starts private.
    struct stat old {};
    mode_t mode =
        ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? old.st_mode & 07777 : 0644;
    if (::fchmod(fd, mode) != 0)
        throw fail("cannot set the permissions of", temp);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fail("cannot write", temp);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        throw fail("cannot flush", temp);
    // Renamed while still locked, so no sweep removes the whole file before it is the save;
    // the bytes are on the device already, so closing afterwards has nothing left to lose.
    if (::rename(temp.c_str(), path.c_str()) != 0)
        throw fail("cannot replace", path);
    ::close(fd);
    // The rename itself reaches the device with the folder; a folder that cannot be
    // opened for this still holds the new save.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    Device::DataWritten();
}

std::optional<std::vector<uint8_t>> SaveFile::ReadIfExists(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw SaveUnreadableError(SystemError("cannot open", path).what());
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw SaveUnreadableError(SystemError("cannot look at", path).what());
    if (!S_ISREG(st.st_mode))
        throw SaveUnreadableError(path + " is not a regular file");
    if (static_cast<uint64_t>(st.st_size) > MAX_SIZE)
        throw std::runtime_error(path + " is larger than any save (" + std::to_string(MAX_SIZE) +
                                 " bytes)");
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw SaveUnreadableError(SystemError("cannot read", path).what());
        }
        if (n == 0)
            break;
        // The file may still grow while it is read, if something else writes into it.
        if (bytes.size() + static_cast<size_t>(n) > MAX_SIZE)
            throw std::runtime_error(path + " is larger than any save (" +
                                     std::to_string(MAX_SIZE) + " bytes)");
        bytes.insert(bytes.end(), buf, buf + n);
    }
    return bytes;
}

std::vector<uint8_t> SaveFile::ReadAll(const std::string& path) {
    auto bytes = ReadIfExists(path);
    if (!bytes) {
        errno = ENOENT;
        throw SystemError("cannot open", path);
    }
    return std::move(*bytes);
}

bool SaveFile::CreateIfMissing(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST;
    ::close(fd);
    return true;
}

SaveFile::Sweep SaveFile::RemoveLeftTemporaries(const std::string& path) {
    Sweep sweep;
    const std::string folder = FolderOf(path), save = NameOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return sweep;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir))
        if (IsTemporaryName(e->d_name, save))
            names.emplace_back(e->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string full = folder + "/" + name;
        int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT)  // gone: its writer renamed it over the save meanwhile
                sweep.kept.push_back(name + ": " + std::strerror(errno));
            continue;
        }
        struct stat held {
        }, named{};
        // Held by a writer (or on a folder that takes no lock): left alone. Locked, it must
        // still be this name's file; a writer may have renamed it over the save since.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(full.c_str(), &named) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            if (::unlink(full.c_str()) == 0)
                sweep.removed.push_back(name);
            else
                sweep.kept.push_back(name + ": " + std::strerror(errno));
        }
        ::close(fd);
    }
    return sweep;
}

std::string SaveFile::KeepAside(const std::string& path, const DateTime& now) {
    int y, mo, d, h, mi, s;
    now.Split(y, mo, d, h, mi, s);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, ".bad-%04d%02d%02d-%02d%02d%02d", y, mo, d, h, mi, s);
    std::string aside = path + stamp;
    for (int n = 2; Exists(aside); ++n)
        aside = path + stamp + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        throw SystemError("cannot keep aside", path);
    Device::DataWritten();
    return aside;
}

}  // namespace ks
