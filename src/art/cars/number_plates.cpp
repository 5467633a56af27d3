/*
 * Paints plates as SVG and text into textures and hangs them on a car's mounts as flat quads. A
 * plate has two layers: a body from `plateStyles()` and, just in front of it, white lettering that
 * takes its colour from its material. The plates of one car share both materials, so a setter
 * changes them all at once by swapping a texture or a colour, and the models stay as they are. The
 * layers change separately: new texts keep their colour, and a new body keeps the characters.
 */
#include "art/cars/number_plates.h"

#include "engine/render/mesh_builder.h"
#include "engine/ui/text_block.h"

namespace qv {
namespace {

// Four to one, like `NumberPlates::size`, so that nothing is stretched: 256 pixels over 0.5 m make
// 512 per metre, and so do 64 over 0.125 m.
constexpr IVec2 pixels{256, 64};
constexpr float bodyReach = 40, letteringReach = 12;  ///< Metres.

/// `ground` is SVG that fills the plate; the frame, the flag's strip and the city's box are drawn over it.
PlateStyle style(std::string_view ground, std::string_view frame, std::string_view strip, Color textColor) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="64" viewBox="0 0 256 64">{0}
        <rect width="28" height="64" fill="{2}"/>
        <rect x="7" y="10" width="17" height="4" fill="#239f40"/><rect x="7" y="14" width="17" height="4" fill="#fff"/>
        <rect x="7" y="18" width="17" height="4" fill="#da1a20"/>
        <path d="M9 42v12M14 54v-12h4a3 3 0 0 1 0 6h-4l7 6" fill="none" stroke="#fff" stroke-width="2"/>
        <path d="M202 0v64" stroke="{1}" stroke-width="2.5"/>
        <rect x="1" y="1" width="254" height="62" rx="5" fill="none" stroke="{1}" stroke-width="5"/></svg>)",
        ground, frame, strip);
    return {std::make_shared<Texture>(Pixmap::fromSvg(svg, pixels), TextureOptions{.mipmaps = true}), textColor};
}

std::string plain(std::string_view color) {
    return fmt::format(R"(<rect width="256" height="64" fill="{}"/>)", color);
}

std::string shaded(std::string_view top, std::string_view bottom) {
    // The raw string needs a delimiter of its own, because the bracket and quote that end the
    // gradient's reference would close a plain one.
    return fmt::format(R"svg(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="64">
        <stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>
        <rect width="256" height="64" fill="url(#g)"/>)svg",
                       top, bottom);
}

std::string tiled(std::string_view ground, std::string_view tile) {
    std::string svg = plain(ground);
    // The first column is centred on the strip's right edge, and the strip, drawn later, covers
    // its left half. A diamond is as wide and high as the step, 16 pixels, so neighbours meet at
    // their corners.
    for (int x = 28; x < pixels.x; x += 16)
        for (int y = 0; y < pixels.y; y += 16)
            svg += fmt::format(R"(<path d="M{} {}l8 8l-8 8l-8-8z" fill="{}"/>)", x, y, tile);
    return svg;
}

std::string withPersianDigits(std::string_view text) {
    constexpr char32_t persianZero = 0x6f0;
    // Decoded first, since a Persian digit takes two bytes in UTF-8 and a Latin one takes one. The
    // shift is 0x6c0: '7' is 0x37 and becomes 0x6f7.
    std::u32string characters = decodeUtf8(text);
    for (char32_t& character : characters)
        if (character >= U'0' && character <= U'9') character += persianZero - U'0';
    return encodeUtf8(characters);
}

/// White, for the material to colour.
TexturePtr letteringOf(const PlateTexts& texts) {
    // Clear but white, so that mipmaps, which average a stroke's edge with its surroundings, do
    // not pull the colour toward black.
    Pixmap picture(pixels, {1, 1, 1, 0});
    const auto write = [&](std::string_view text, Vec2 from, Vec2 to, float size) {
        drawText(picture, withPersianDigits(text), {from, to}, size, Color(1));
    };
    write(texts.twoDigits, {30, -6}, {82, 62}, 45);
    write(texts.letter, {84, 6}, {118, 66}, 35);
    write(texts.threeDigits, {123, -6}, {199, 62}, 45);
    write(texts.city, {205, -2}, {251, 46}, 38);
    write("ایران", {205, 40}, {251, 62}, 15);
    return std::make_shared<Texture>(std::move(picture), TextureOptions{.mipmaps = true});
}

MeshPtr face(float lift) {
    const Vec2 half = NumberPlates::size / 2.f;
    return MeshBuilder()
        .quad({half.x, -half.y, lift}, {half.x, half.y, lift}, {-half.x, half.y, lift}, {-half.x, -half.y, lift})
        .build();
}

}  // namespace

const std::vector<PlateStyle>& plateStyles() {
    // Made once, at the first call. `hasCustomBody()` compares texture pointers, so the default
    // has to remain the same object.
    static const std::vector<PlateStyle> styles{
        style(plain("#f4f4f0"), "#16181c", "#1c3f9c", rgb(0x111216)),
        style(plain("#f7c51e"), "#16181c", "#1c3f9c", rgb(0x111216)),
        style(shaded("#e0323a", "#9c1219"), "#f4f4f0", "#1c3f9c", rgb(0xffffff)),
        style(tiled("#0e8f9a", "#17a9b2"), "#f1d58a", "#123a7a", rgb(0xffffff)),
        style(tiled("#121317", "#22242b"), "#d9b04a", "#2c2e36", rgb(0xf2cd66)),
        style(shaded("#ffeaa0", "#cf9420"), "#4a2f08", "#4a2f08", rgb(0x2a1a04)),
    };
    return styles;
}

NumberPlates::NumberPlates(std::span<Node* const> mounts, const PlateTexts& texts)
    : body_(materials::textured(plateStyles().front().texture)),
      lettering_(materials::textured(letteringOf(texts), Blend::Alpha)),
      texts_(texts) {
    // The lettering lies 2 mm in front of the body, as two faces at the same depth would flicker.
    static const MeshPtr bodyMesh = face(0), letteringMesh = face(0.002f);
    setTextColor(plateStyles().front().textColor);
    for (Node* mount : mounts) {
        // Body and lettering up to 12 m, then the body alone up to 40 m, where the characters are
        // too small to matter.
        const ModelPart body{bodyMesh, body_}, lettering{letteringMesh, lettering_};
        auto& model =
            mount->add<Model>(std::vector<DetailLevel>{{{body, lettering}, letteringReach}, {{body}, bodyReach}});
        model.castsShadow = model.receivesShadow = false;
    }
}

void NumberPlates::setBody(const TexturePtr& custom) {
    body_->texture = custom ? custom : plateStyles().front().texture;
}

void NumberPlates::setTexts(const PlateTexts& texts) {
    // Drawing the lettering means a new picture and a new texture, so equal texts stop here.
    if (texts == texts_) return;
    texts_ = texts;
    lettering_->texture = letteringOf(texts);
}

}  // namespace qv
