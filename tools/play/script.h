// Runs the lines of a play script. docs/play.md lists them.
#pragma once

#include <iosfwd>

#include "play/conditions.h"
#include "play/playtest.h"

namespace qv::play {

class Script {
public:
    /// `get` and `ui` print to `out`.
    Script(PlayOptions options, std::ostream& out);

    /// Throws a Failure that names the first line that did not hold.
    void run(std::istream& lines);
    Playtest& game() { return game_; }

private:
    using Action = std::function<void()>;

    /// Reads all of a line before any of it is done.
    Action read(Words& words);
    Action readSet(Words& words);
    Action readInput(const std::string& command, Words& words);
    void listElements() const;

    LogRecord log_;
    Random monkeyRandom_;
    Playtest game_;
    std::ostream& out_;
};

}  // namespace qv::play
