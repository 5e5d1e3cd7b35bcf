/*
 * Sends each line to standard error, an optional file and the registered sinks. All settings sit
 * in one shared state behind a mutex. LogCapture is itself a sink that stores lines under its own
 * lock, from construction to destruction.
 */
#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace ks {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
    std::unique_ptr<std::ofstream> file;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                         message.data());
        }
        if (s.file) {
            *s.file << Prefix(level) << message << '\n';
            s.file->flush();
        }
        // Copied so that the sinks run without the lock. A sink that logs or removes itself would
        // otherwise deadlock on this non-recursive mutex.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks)
        sink(level, message);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsole(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Closes the old file before the new one opens, which matters when both are the same path.
    // Opening empties an existing file.
    s.file.reset();
    if (!path.empty())
        s.file = std::make_unique<std::ofstream>(path, std::ios::trunc);
}

LogCapture::LogCapture() {
    // Registered in the body, once the mutex and the list exist. Lines keep their prefix, so an
    // error "boom" is stored as "[error] boom".
    _id = Log::AddSink([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(_mutex);
        _lines.push_back(std::string(Prefix(level)) + std::string(message));
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_id);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (auto& l : _lines)
        if (l.find(text) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace ks
