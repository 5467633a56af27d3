// Standard Base64, with padding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using Bytes = std::vector<std::uint8_t>;

std::string toBase64(const Bytes& bytes);
/// Nothing when the text is not valid Base64.
std::optional<Bytes> fromBase64(std::string_view text);

}  // namespace qv
