// The one exception that a player can meet.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace qv {

/// The game cannot go on: no display, a bad data file, a profile in use. The message is one line for the player, which
/// the program prints before it exits.
class FatalError : public std::runtime_error {
public:
    template <class... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace qv
