/*
 * Converts between UTF-8 and code points, and shapes logical text line by line. `shape` decodes,
 * splits, reorders, drops what is invisible and encodes again. `filledWith` works on text already
 * in drawn order, so its values must be shaped beforehand.
 */
#include "engine/ui/text.h"

#include <bit>

#include "engine/ui/shaping.h"

namespace qv {
namespace {

constexpr char32_t replacement = 0xfffd;
/// The first character that takes two, three and four bytes.
constexpr char32_t firstOfLength[] = {0x80, 0x800, 0x10000};

/// Removes one character, or one bad byte, from the front of the text.
char32_t takeCharacter(std::string_view& text) {
    // The text must not be empty. An unsigned byte keeps the comparisons and shifts below free of
    // negative values.
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading ones count the whole sequence: 0xe2 is 11100010, so two bytes follow. A stray
    // continuation byte gives 0 and is replaced.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return replacement;

    // Keeps the payload of the lead byte. For e2 82 ac the value grows from 0x2 to 0x82 to 0x20ac.
    char32_t character = lead & (0x3f >> following);
    for (const unsigned char byte : text.substr(0, following)) {
        // Only the lead byte is gone by now, so a good character after a broken sequence is still
        // read.
        if ((byte & 0xc0) != 0x80) return replacement;
        character = character << 6 | (byte & 0x3f);
    }
    text.remove_prefix(following);
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // Also refuses characters written with more bytes than they need, such as c0 80 for 0.
    return character < firstOfLength[following - 1] || character > 0x10ffff || isSurrogate ? replacement : character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr int leadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t character : text) {
        int following = 0;
        // Counts the limits reached, which is the number of following bytes: 2 for U+20AC.
        for (const char32_t first : firstOfLength) following += character >= first;
        bytes += static_cast<char>(leadMarks[following] | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
    }
    return bytes;
}

Shaped shape(std::string_view logical) {
    const std::u32string characters = decodeUtf8(logical);
    std::u32string visual;
    for (const std::u32string_view line : split(characters, U'\n')) {
        // Invisible characters go only after shaping, because joiners and direction marks
        // influence it.
        for (const char32_t character : shapeLine(line, hasRightToLeftLetter(line)).visual)
            if (!isInvisible(character)) visual += character;
        visual += U'\n';
    }
    // `split` gives at least one line, so there is always a final line break to remove.
    visual.pop_back();
    return Shaped(encodeUtf8(visual));
}

Shaped Shaped::filledWith(std::span<const Shaped> values) const {
    std::string filled;
    for (std::size_t i = 0; i < visual_.size(); ++i) {
        const bool isPlace = visual_[i] == '{' && i + 2 < visual_.size() && visual_[i + 2] == '}';
        // One digit only. Any other character gives a number that is too large, negative ones by
        // wrapping round, and the braces then stay as they are.
        const std::size_t number = isPlace ? visual_[i + 1] - '0' : values.size();
        if (number < values.size()) {
            filled += values[number].visual_;
            i += 2;
        } else {
            filled += visual_[i];
        }
    }
    return Shaped(filled);
}

}  // namespace qv
