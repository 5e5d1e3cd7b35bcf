#include "progress/SaveFile.h"

#include <fcntl.h>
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

}  // namespace

void SaveFile::WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    // A name of this writer's own, so that two games (or a game and the tool) saving into one
    // folder never write into each other's temporary file.
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw SystemError("cannot create a file beside", path);
    auto fail = [&](const char* what, const std::string& name) {
        auto error = SystemError(what, name);
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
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
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0)
        throw fail("cannot close", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        throw fail("cannot replace", path);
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
