// Collects the log during a test.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace qv::test {

// From its construction on, appends the text of each logged line to one list, and repeats those of
// level Error in a second.
class CapturedLog : public Tracked {
public:
    CapturedLog() {
        logWritten().connect(*this, [this](const LogLine& line) {
            lines.push_back(line.text);
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        });
    }

    std::vector<std::string> lines, errors;
};

}  // namespace qv::test
