/*
 * Fills the inherited content maps once, when the service is created, and appends caught
 * exceptions to a text log. Awake opens the log before it loads, so the log is already usable when
 * a table fault cuts the load short. Callers then either hand over an exception or let an action
 * run under the logging wrapper.
 */
#include "content/DataController.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {

namespace {

std::string KindOf(const std::exception& e) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter; if it fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && d ? d.get() : typeid(e).name();
}

}  // namespace

void DataController::Awake() {
    Clear();
    Engine& e = engine();
    _exceptionLogPath = e.device.persistentDataPath() + EXCEPTION_LOG_NAME;
    _streamWriter.open(_exceptionLogPath, std::ios::binary | std::ios::trunc);
    if (!_streamWriter)
        Log::Warning("The exception log cannot be written: " + _exceptionLogPath);
    // This stays last: a throw from here leaves Awake, and anything placed after it would be
    // skipped.
    Load([&e](const std::string& table) { return e.resources.LoadText("Datas/" + table); });
}

void DataController::OnDestroy() {
    if (_streamWriter.is_open())
        _streamWriter.close();
}

void DataController::RecordExceptionLog(const std::string& title, const std::exception& exception) {
    int year, month, day, hour, minute, second;
    engine().clock.Now().Split(year, month, day, hour, minute, second);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    std::string text = KindOf(exception) + ": " + exception.what();
    _streamWriter << "[" << stamp << "]\t" << title << " : " << text << "\n\n";
    // Each entry is flushed at once, so it is not lost in the buffer if the game dies soon after.
    _streamWriter.flush();
}

void DataController::RecordExceptionLog(const std::string& title,
                                        const std::function<void()>& action) {
    try {
        // Only failures derived from std::exception are caught and logged; anything else thrown
        // still reaches the caller.
        action();
    } catch (const std::exception& e) {
        RecordExceptionLog(title, e);
    }
}

}  // namespace ks
