#pragma once
// What the game's start-up loads and how long each part takes, kept only when asked for
// (`kitchen-siege --start-breakdown`, `kitchen-siege-tool bench start --breakdown`): the
// developer trimming the wait before the title sees where it goes.

#include <chrono>
#include <cstddef>
#include <string>

namespace ks::startlog {

void Enable();
bool Enabled();

/// One thing loaded: its kind ("table", "picture", "sound"...), the time it took and the
/// bytes it holds (0 when not known).
void Count(const char* kind, double nanoseconds, size_t bytes = 0);
/// A stretch of start-up (a service made, a frame stepped), in the order they end.
void Span(const std::string& name, double nanoseconds);

/// The kinds with their counts, times and bytes, then the stretches, one line each.
std::string Report();

/// Times its own life into Count (with a kind) or Span (with a name); does nothing unless
/// the log is enabled.
class Timer {
public:
    static Timer Of(const char* kind) { return Timer(kind, {}); }
    static Timer Named(std::string name) { return Timer(nullptr, std::move(name)); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Stop(); }
    /// Records the time so far; later calls and the end of its life add nothing.
    void Stop();
    void SetBytes(size_t bytes) { _bytes = bytes; }

private:
    Timer(const char* kind, std::string name);
    const char* _kind;
    std::string _name;
    size_t _bytes = 0;
    bool _on;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace ks::startlog
