#pragma once
// The engine's log. Game code writes diagnostic lines here ("CURRENT STAGE : 4101");
// tests capture them with LogCapture.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ks {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Whether lines also go to standard error (on by default).
    static void SetConsole(bool on);
    /// Appends every line to this file as well (empty path: none).
    static void SetFile(const std::string& path);
};

/// Records every log line written during its lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    /// How many lines contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    int _id;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace ks
