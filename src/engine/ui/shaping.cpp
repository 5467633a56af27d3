/*
 * Uses FriBidi to tell the direction of letters and to turn one logical line into its drawn form.
 * Invisible characters stay in the result of `shapeLine`, because `places` points into that
 * unshortened text; callers can drop them afterwards with `isInvisible`.
 */
#include "engine/ui/shaping.h"

#include <fribidi.h>

#include <algorithm>

namespace qv {

// Digits and punctuation do not count, so a text of those alone gives false.
bool hasRightToLeftLetter(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t character) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
    });
}

bool isInvisible(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return character < U' ' || within(0x7f, 0x9f) || within(0x200b, 0x200f) || within(0x2028, 0x202e) ||
           within(0x2060, 0x2069) || within(0xfe00, 0xfe0f) || character == 0xfeff;
}

ShapedLine shapeLine(std::u32string_view logical, bool rightToLeft) {
    if (logical.empty()) return {};
    const std::vector<FriBidiChar> source(logical.begin(), logical.end());
    std::vector<FriBidiChar> visual = source;
    std::vector<FriBidiStrIndex> indices(source.size());
    std::vector<FriBidiLevel> levels(source.size());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Zero means failure, which is treated as a lack of memory.
    if (!fribidi_log2vis(source.data(), static_cast<FriBidiStrIndex>(source.size()), &direction, visual.data(),
                         indices.data(), nullptr, levels.data()))
        throw std::bad_alloc();

    ShapedLine line{{visual.begin(), visual.end()}};
    // Odd embedding levels run from the right. A number inside Persian text has an even one.
    for (std::size_t i = 0; i < source.size(); ++i) line.places.push_back({indices[i], levels[i] % 2 == 1});
    return line;
}

// The parts are views into `text`, whose characters must outlive them. Separators side by side
// give empty parts: "a,,b" has three.
std::vector<std::u32string_view> split(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

}  // namespace qv
