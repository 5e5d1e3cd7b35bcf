#include "progress/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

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
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw SystemError("cannot create", temp);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            auto error = SystemError("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            throw error;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        auto error = SystemError("cannot flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        throw error;
    }
    if (::close(fd) != 0) {
        auto error = SystemError("cannot close", temp);
        ::unlink(temp.c_str());
        throw error;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        auto error = SystemError("cannot replace", path);
        ::unlink(temp.c_str());
        throw error;
    }
    // The rename itself reaches the device with the folder; a folder that cannot be
    // opened for this still holds the new save.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::vector<uint8_t> SaveFile::ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw SystemError("cannot open", path);
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            auto error = SystemError("cannot read", path);
            ::close(fd);
            throw error;
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<size_t>(n) > MAX_SIZE) {
            ::close(fd);
            throw std::runtime_error(path + " is larger than any save (" +
                                     std::to_string(MAX_SIZE) + " bytes)");
        }
        bytes.insert(bytes.end(), buf, buf + n);
    }
    ::close(fd);
    return bytes;
}

void SaveFile::CreateIfMissing(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw SystemError("cannot create", path);
    ::close(fd);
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
    return aside;
}

}  // namespace ks
