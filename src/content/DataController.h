#pragma once
// The content store service: reads every content table once when it is created and keeps
// the records for the whole run. It also keeps the exception log in the data folder,
// replaced at every start.

#include <fstream>
#include <functional>
#include <string>

#include "content/ContentStore.h"
#include "core/Singleton.h"

namespace ks {

class DataController : public Singleton<DataController>, public ContentStore {
public:
    static constexpr const char* EXCEPTION_LOG_NAME = "ExceptionLog.txt";

    /// The creation step: empty maps, a fresh exception log, then every table in order.
    /// A reading fault ends the step (the engine logs it); what was read stays.
    void Awake() override;
    void OnDestroy() override;

    /// Appends "[yyyyMMdd HH:mm:ss]\t{title} : {exception text}" and an empty line.
    void RecordExceptionLog(const std::string& title, const std::exception& exception);
    /// Runs the action; a failure is logged here and does not reach the caller.
    void RecordExceptionLog(const std::string& title, const std::function<void()>& action);

    /// Where the exception log is written (the data folder + "ExceptionLog.txt").
    const std::string& exceptionLogPath() const { return _exceptionLogPath; }

private:
    std::ofstream _streamWriter;
    std::string _exceptionLogPath;
};

}  // namespace ks
