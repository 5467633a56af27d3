// Joins the letters of one line and puts them in the order they are drawn.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct ShapedLine {
    /// Where a character of the logical text went.
    struct Place {
        int index;  ///< In `visual`.
        bool rightToLeft;
    };

    std::u32string visual;  ///< As long as the logical text: what is not drawn stays, as an invisible character.
    std::vector<Place> places;
};

bool hasRightToLeftLetter(std::u32string_view text);
/// Joiners, direction marks, variation selectors and control characters.
bool isInvisible(char32_t character);
ShapedLine shapeLine(std::u32string_view logical, bool rightToLeft);
/// An empty text has one empty part.
std::vector<std::u32string_view> split(std::u32string_view text, char32_t separator);

}  // namespace qv
