// The log: plain English lines on standard error.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/signal.h"

namespace qv {

enum class LogLevel { Info, Warning, Error, Silent };

struct LogLine {
    LogLevel level;
    std::string text;
};

void writeLog(const LogLine& line);
/// Lines below this level are not printed. Listeners still get them.
void setPrintedLogLevel(LogLevel level);
/// Fires for every line.
Signal<const LogLine&>& logWritten();

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace qv
