// Reads one line of a script from left to right. Whatever is missing or malformed is a Failure.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace qv::play {

class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return left_.empty(); }
    /// `what` names the word in the message when it is missing.
    std::string word(std::string_view what);
    double number(std::string_view what, double least, double most);
    Seconds duration() { return Seconds(number("a number of seconds", 0, 1e6)); }
    /// All that is left, with "\n" as a line break.
    std::string rest();
    void expectEnd() const;

private:
    std::string_view left_;
};

}  // namespace qv::play
