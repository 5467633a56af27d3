// The conditions of `expect` and `until`.
#pragma once

#include <functional>
#include <optional>

#include "play/log_record.h"
#include "play/words.h"

namespace qv::play {

/// Gives nothing when it holds, and otherwise what was found instead.
using Condition = std::function<std::optional<std::string>()>;

Condition readCondition(Words& words, LogRecord& log);

/// A saved key as `get` prints it, after its name: "int 5", or "absent".
std::string describeKey(const std::string& name);

}  // namespace qv::play
