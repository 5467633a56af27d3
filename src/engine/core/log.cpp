/*
 * Passes each line to the printer if its level is high enough, then to the listeners of logWritten
 * whatever its level.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace qv {
namespace {

LogLevel printedLevel = LogLevel::Info;

spdlog::logger makePrinter() {
    // The _st sink does no locking, so only one thread at a time may log.
    spdlog::logger printer("quvaro", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    printer.set_pattern("%^%l%$: %v");
    return printer;
}

}  // namespace

void writeLog(const LogLine& line) {
    static spdlog::logger printer = makePrinter();
    // Indexed by LogLevel, so the order here must follow that enumeration.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                    spdlog::level::off};
    if (line.level >= printedLevel) printer.log(levels[static_cast<int>(line.level)], line.text);
    logWritten()(line);
}

void setPrintedLogLevel(LogLevel level) {
    printedLevel = level;
}

Signal<const LogLine&>& logWritten() {
    static Signal<const LogLine&> signal;
    return signal;
}

}  // namespace qv
