#pragma once
// The game and its tool run as programs, the way a player's shell starts them: with their
// own environment, as another user, or with the files they write held to a size.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ks::test {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A folder of its own, removed afterwards.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "ks-run-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // A test may leave a folder read-only; as its owner the test can open it again.
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

struct RunOptions {
    /// NAME=VALUE entries put in the program's environment (over the test's own).
    std::vector<std::string> env;
    /// Run as this user and group (only a test run by root can).
    std::optional<uid_t> user;
    /// No file the program writes can grow past this many bytes; writes past it fail as
    /// they would on a full disk.
    std::optional<rlim_t> fileSizeLimit;
};

/// A program started with these arguments, its console (both streams) written to a file.
class GameRun {
public:
    static constexpr int CANNOT_START = 127;

    GameRun(const std::string& program, const std::vector<std::string>& args, std::string console,
            const RunOptions& options = {})
        : _console(std::move(console)) {
        std::vector<std::string> argv = {program};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            bool replaced = false;
            for (const std::string& mine : options.env)
                replaced |= entry.substr(0, entry.find('=')) == mine.substr(0, mine.find('='));
            if (!replaced)
                env.push_back(entry);
        }
        env.insert(env.end(), options.env.begin(), options.env.end());
        std::vector<char*> rawArgv, rawEnv;
        for (auto& a : argv)
            rawArgv.push_back(a.data());
        rawArgv.push_back(nullptr);
        for (auto& e : env)
            rawEnv.push_back(e.data());
        rawEnv.push_back(nullptr);
        // Everything the child needs is made before the fork: after it, only calls that are
        // safe there are made.
        _pid = fork();
        if (_pid == 0) {
            int fd = open(_console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0)
                _exit(CANNOT_START);
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
            if (options.fileSizeLimit) {
                signal(SIGXFSZ, SIG_IGN);
                rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    _exit(CANNOT_START);
            }
            if (options.user && (setgroups(0, nullptr) != 0 || setgid(*options.user) != 0 ||
                                 setuid(*options.user) != 0))
                _exit(CANNOT_START);
            execve(program.c_str(), rawArgv.data(), rawEnv.data());
            _exit(CANNOT_START);
        }
    }
    ~GameRun() {
        if (_pid > 0 && !_ended) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    /// Waits for the program to end: its exit status; -1 when it did not run, did not end
    /// normally, or was still running after `limit` (it is stopped then).
    int Wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        if (_pid <= 0)
            return -1;
        const auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        for (;;) {
            pid_t done = waitpid(_pid, &status, WNOHANG);
            if (done == _pid)
                break;
            if (done < 0 || std::chrono::steady_clock::now() > until) {
                kill(_pid, SIGKILL);
                waitpid(_pid, nullptr, 0);
                _ended = true;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        _ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Console() const { return ReadText(_console); }

private:
    std::string _console;
    pid_t _pid = -1;
    bool _ended = false;
};

}  // namespace ks::test
