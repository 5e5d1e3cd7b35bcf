#include "platform/StartLog.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace ks::startlog {
namespace {
struct Kind {
    size_t count = 0, bytes = 0;
    double nanoseconds = 0;
};
struct Log {
    bool on = false;
    std::map<std::string, Kind> kinds;
    std::vector<std::pair<std::string, double>> spans;
};
Log& TheLog() {
    static Log log;
    return log;
}
}  // namespace

void Enable() {
    TheLog().on = true;
}

bool Enabled() {
    return TheLog().on;
}

void Count(const char* kind, double nanoseconds, size_t bytes) {
    Log& log = TheLog();
    if (!log.on)
        return;
    Kind& k = log.kinds[kind];
    ++k.count;
    k.bytes += bytes;
    k.nanoseconds += nanoseconds;
}

void Span(const std::string& name, double nanoseconds) {
    Log& log = TheLog();
    if (log.on)
        log.spans.emplace_back(name, nanoseconds);
}

std::string Report() {
    const Log& log = TheLog();
    std::string out = "loaded (kind, count, ms, KiB held):\n";
    char line[160];
    for (const auto& [name, k] : log.kinds) {
        std::snprintf(line, sizeof line, "  %-10s %5zu %9.2f %10.1f\n", name.c_str(), k.count,
                      k.nanoseconds / 1e6, static_cast<double>(k.bytes) / 1024.0);
        out += line;
    }
    out += "stretches (ms):\n";
    for (const auto& [name, ns] : log.spans) {
        std::snprintf(line, sizeof line, "  %-28s %9.2f\n", name.c_str(), ns / 1e6);
        out += line;
    }
    return out;
}

Timer::Timer(const char* kind, std::string name)
    : _kind(kind), _name(std::move(name)), _on(Enabled() && (_kind || !_name.empty())) {
    if (_on)
        _start = std::chrono::steady_clock::now();
}

void Timer::Stop() {
    if (!_on)
        return;
    _on = false;
    double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - _start).count();
    if (_kind)
        Count(_kind, ns, _bytes);
    else
        Span(_name, ns);
}

}  // namespace ks::startlog
