// Names that come from another machine may hold anything.
#pragma once

#include "engine/ui/text.h"

namespace qv {

constexpr int longestName = 32;  ///< Characters.

/// The start of a text, as one line that is fit for a label and for the log.
inline std::string shortLine(std::string_view text) {
    // A letter takes four bytes of UTF-8 at the most.
    std::u32string letters = decodeUtf8(text.substr(0, std::size_t{4} * longestName));
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' || (letter >= 0x7f && letter < 0xa0); });
    return encodeUtf8(letters.substr(0, longestName));
}

}  // namespace qv
