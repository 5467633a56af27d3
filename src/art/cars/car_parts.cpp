/*
 * Makes the customisation menu's icons in two ways. Lamps and the empty spoiler slot are drawn as
 * SVG text and turned into a texture on the spot. Rims and spoilers are pictured from meshes
 * chosen by the car's id, so their icons differ from car to car.
 */
#include "art/cars/car_parts.h"

#include "art/cars/car_meshes.h"
#include "art/cars/wheels.h"
#include "engine/render/picture.h"

namespace qv {
namespace {

constexpr IVec2 iconSize{128, 128};

/// `lens` and `rays` are SVG paths.
TexturePtr lampIcon(Color color, std::string_view lens, std::string_view rays) {
    // SVG takes the colour as two hex digits a channel, so the format pads: a channel of 8 is
    // written 08. Alpha is dropped, and the picture's opacities are fixed in the SVG.
    const Pixel rgb = toPixel(color);
    // The one colour fills the two faint glow circles and the lens and strokes the rays. The text
    // passes through fmt, so a literal brace added to it would have to be doubled.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
        <circle cx="32" cy="32" r="31" fill="{0}" opacity="0.1"/><circle cx="32" cy="32" r="24" fill="{0}" opacity="0.12"/>
        <path d="{1}" fill="{0}" stroke="#e8ecf2" stroke-width="2" stroke-linejoin="round"/>
        <path d="{2}" fill="none" stroke="{0}" stroke-width="3.5" stroke-linecap="round"/></svg>)",
        fmt::format("#{:02x}{:02x}{:02x}", rgb.r, rgb.g, rgb.b), lens, rays);
    return std::make_shared<Texture>(Pixmap::fromSvg(svg, iconSize));
}

TexturePtr noSpoilerIcon() {
    return std::make_shared<Texture>(Pixmap::fromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
        <g fill="none" stroke="#aab2be" stroke-width="4"><circle cx="32" cy="32" r="17"/><path d="M20 44L44 20"/></g></svg>)",
        iconSize));
}

}  // namespace

// The rim is pale grey whatever the car's own rim colour, and is seen almost along the axle, so
// nearly face on.
TexturePtr rimIcon(std::string_view carId, int rim) {
    const WheelLook& look = carShape(carId).wheel;
    const auto build = [&](Node& wheel) {
        wheel.add<Model>(tyreMesh(look, Fineness::CloseUp), materials::lit())
            .add(rimMesh(look, rim, Fineness::CloseUp), materials::paint(rgb(0xd5d8dd), 0.7f));
    };
    return pictureOf(Template{"wheel", build}, {.size = iconSize, .seenFrom{1, 0.12f, 0.25f}});
}

TexturePtr spoilerIcon(std::string_view carId, int spoiler) {
    const SpoilerMeshes& meshes = carFittings(carId).spoilers.at(spoiler);
    // A spoiler with neither mesh is the choice of having none; there would be nothing to picture.
    if (!meshes.paint && !meshes.dark) return noSpoilerIcon();
    const auto build = [&](Node& node) {
        auto& model = node.add<Model>();
        if (meshes.paint) model.add(meshes.paint, materials::paint(rgb(0xff9a2e)));
        // Lighter than on the car, to stand out on the menu's dark panels.
        if (meshes.dark) model.add(meshes.dark, materials::paint(rgb(0xb4bdcc)));
    };
    // Half as wide again as the other icons, 192 by 128. The negative Z looks from behind the car,
    // since its nose points along +Z.
    return pictureOf(Template{"spoiler", build}, {.size{iconSize.x * 3 / 2, iconSize.y}, .seenFrom{1.3f, 0.6f, -1}});
}

// Lens and rays point the opposite way to the rear lamp's, so the two icons differ in shape as
// well as in colour. An index past the colour list makes `at` throw.
TexturePtr frontLightIcon(int light) {
    return lampIcon(frontLightColors.at(light), "M34 18c26 0 26 28 0 28q-4-14 0-28z",
                    "M26 21l-14 3M25 28l-14 3M25 35l-14 3M26 42l-14 3");
}

TexturePtr rearLightIcon(int light) {
    return lampIcon(rearLightColors.at(light), "M30 18c-26 0-26 28 0 28q4-14 0-28z", "M39 23l12-5M40 32h14M39 41l12 5");
}

}  // namespace qv
