/*
 * Finds, measures and draws glyphs with FreeType. A character is looked up once per typeface and
 * remembered with the font that really has it, and drawGlyph later opens that same font. Each face
 * is shared and holds a single loaded glyph, so results are copied out before the next load.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/ui/shaping.h"

namespace qv {
namespace {

/// Opened on first use and kept for the whole process: the files never change.
class Faces {
public:
    Faces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw FatalError("The font library cannot be started.");
        library_.reset(library);
        // The order must match the enum Font, whose values index faces_.
        for (const char* name : {"regular", "bold", "icons", "fallback"}) {
            const auto file = builtPath(fmt::format("fonts/{}.ttf", name));
            FT_Face face = nullptr;
            if (FT_New_Face(library, file.c_str(), 0, &face))
                throw FatalError("The font {} cannot be read.", file.string());
            faces_.emplace_back(face, FT_Done_Face);
        }
    }

    FT_Face operator[](Font font) const { return faces_[static_cast<int>(font)].get(); }

private:
    // Declared before the faces so that it is destroyed after them; closing the library first
    // would free the faces that they still have to release.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    std::vector<std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>> faces_;
};

FT_Face faceOf(Font font) {
    static const Faces faces;
    return faces[font];
}

Glyph measure(Font font, unsigned index) {
    const FT_Face face = faceOf(font);
    // Unscaled advances are in font units: 1024 in a font of 2048 units per em gives 0.5 em.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return {font, 0, 0};
    return {font, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
}

Glyph search(char32_t character, Font wanted) {
    // Regular and Bold do not stand in for each other. A character that none of the three has gets
    // glyph 0 of the fallback font, with that glyph's advance.
    for (const Font font : {wanted, Font::Icons, Font::Fallback})
        if (const unsigned index = FT_Get_Char_Index(faceOf(font), character)) return measure(font, index);
    return measure(Font::Fallback, 0);
}

}  // namespace

const Glyph& findGlyph(char32_t character, Font font) {
    // References into an unordered_map outlive later insertions, so callers may keep the result.
    // The array's size relies on Fallback being the last font.
    static std::unordered_map<char32_t, Glyph> known[static_cast<int>(Font::Fallback) + 1];
    auto& glyphs = known[static_cast<int>(font)];
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs.emplace(character, search(character, font)).first->second;
}

float widthOf(std::u32string_view visual, Font font) {
    float width = 0;
    for (const char32_t character : visual)
        if (!isInvisible(character)) width += findGlyph(character, font).advance;
    return width;
}

GlyphPicture drawGlyph(const Glyph& glyph, float pixelsPerEm, float shift) {
    // FreeType counts in 64ths of a pixel, so a shift of 0.5 becomes 32.
    constexpr float unitsPerPixel = 64;
    const FT_Face face = faceOf(glyph.font);
    FT_Vector offset{std::lround(shift * unitsPerPixel), 0};
    FT_Set_Transform(face, nullptr, &offset);
    // A resolution of 0 means 72 dpi, where a point is a pixel.
    const bool failed = FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * unitsPerPixel), 0, 0) ||
                        FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    // The face keeps its transform, so it is cleared before the failure check too.
    FT_Set_Transform(face, nullptr, nullptr);
    if (failed) return {Pixmap({1, 1})};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const IVec2 size(bitmap.width, bitmap.rows);
    // With its top 10 above the baseline and 14 rows, a bitmap ends at -4, and the clear border
    // puts the corner at -5. An empty bitmap, as for a space, gives a clear picture of 2 by 2.
    GlyphPicture picture{Pixmap(size + 2, {1, 1, 1, 0}),
                         {face->glyph->bitmap_left - 1, face->glyph->bitmap_top - size.y - 1}};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) picture.pixels.at(x + 1, y + 1).a = bitmap.buffer[y * bitmap.pitch + x];
    return picture;
}

float baselineDrop(Font font) {
    // Persian reaches further below the baseline than Latin; this centres both well enough.
    return font == Font::Icons ? 0.375f : 0.29f;
}

}  // namespace qv
