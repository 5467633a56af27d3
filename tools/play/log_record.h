// What the game has logged during a script, and which of its errors the script has expected.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace qv::play {

class LogRecord : public Tracked {
public:
    struct Entry {
        std::string text;
        int scriptLine;
        bool isUnexpectedError;
    };

    LogRecord() {
        logWritten().connect(*this, [this](const LogLine& line) {
            entries_.push_back({line.text, scriptLine, line.level == LogLevel::Error});
        });
    }

    /// Whether some line has held that text. Errors that did count as expected from now on.
    bool expect(const std::string& text) {
        bool found = false;
        for (Entry& entry : entries_) {
            if (entry.text.find(text) == std::string::npos) continue;
            entry.isUnexpectedError = false;
            found = true;
        }
        return found;
    }

    const Entry* firstUnexpectedError() const {
        const auto entry = std::ranges::find(entries_, true, &Entry::isUnexpectedError);
        return entry == entries_.end() ? nullptr : &*entry;
    }

    int scriptLine = 0;  ///< The one being run.

private:
    std::vector<Entry> entries_;
};

}  // namespace qv::play
