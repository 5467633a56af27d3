/*
 * Paints titles, chequers, distances, adverts and chevrons onto one square sheet, then builds
 * signs whose faces each show a patch of it. The constructor paints the sheet and wraps it in the
 * material that the later signs share. Painting and building find a patch through the same
 * constants and functions, so a patch moved there moves for both. A sign has two meshes: a
 * coloured frame, and faces that use the sheet.
 */
#include "art/scenery/shapes.h"
#include "art/scenery/trackside.h"
#include "engine/ui/text_block.h"

namespace qv::props {
namespace {

constexpr Color white = rgb(0xf6f3ec), black = rgb(0x202228), steel = rgb(0x70767e), yellow = rgb(0xffd224);
constexpr int sheetSide = 512;

/// A rectangle of the picture, in pixels from its top left corner.
struct Patch {
    IVec2 corner, size;
};

struct Advert {
    std::string_view words;
    Color ground, ink;
};
constexpr Advert adverts[] = {{"لاستیک تندپا", rgb(0xf2b824), black},
                              {"روغن یوزپلنگ", rgb(0xc8302a), white},
                              {"جام قهرمانان", rgb(0x1f4a94), white},
                              {"چای کوهپایه", rgb(0x1c8050), white}};
constexpr std::string_view distances[] = {"۵۰", "۱۰۰", "۱۵۰"};

// The title takes the rows down to 96, chequers and distances those down to 192, and adverts 400
// pixels wide come below, with the chevrons beside them from column 416. Patches must not overlap,
// or the later one paints over the earlier.
constexpr Patch titlePatch{{0, 0}, {512, 96}}, chequerPatch{{0, 96}, {128, 96}};
constexpr Patch distancePatch(int index) {
    return {{128 + 128 * index, 96}, {128, 96}};
}
constexpr Patch advertPatch(int index) {
    return {{0, 192 + 64 * index}, {400, 64}};
}
constexpr Patch chevronPatch(float side) {
    return {{416, side > 0 ? 208 : 304}, {96, 96}};
}

void fill(Pixmap& sheet, Patch patch, const auto& colorAt) {
    for (int y = 0; y < patch.size.y; ++y)
        for (int x = 0; x < patch.size.x; ++x)
            sheet.at(patch.corner.x + x, patch.corner.y + y) = toPixel(colorAt(x, y));
}

void write(Pixmap& sheet, Patch patch, std::string_view words, Color ground, Color ink) {
    fill(sheet, patch, [&](int, int) { return ground; });
    // Patches count Y down from the top, the text box up from the bottom: the title patch, 96 high
    // at row 0, gives a box from 416 to 512.
    const Vec2 low(patch.corner.x, sheetSide - patch.corner.y - patch.size.y);
    drawText(sheet, words, {low + Vec2(6, 0), low + Vec2(patch.size) - Vec2(6, 0)}, patch.size.y * 0.7f, ink);
}

MeshBuilder& showing(MeshBuilder& mesh, Patch patch) {
    // Leaves out a pixel on each side, so that filtering at the edge does not pick up the
    // neighbouring patch.
    return mesh.region((Vec2(patch.corner) + 1.f) / float(sheetSide),
                       (Vec2(patch.corner + patch.size) - 1.f) / float(sheetSide));
}

Prop signProp(const MeshBuilder& frame, const MeshBuilder& faces, const MaterialPtr& material) {
    const std::vector<ModelPart> parts{{frame.build(), plainMaterial()}, {faces.build(), material}};
    return {parts, parts};
}

/// A board on legs, with a plain back.
Prop boardProp(Patch patch, Vec2 size, float legs, const MaterialPtr& material) {
    MeshBuilder frame, faces;
    signFace(showing(faces, patch), {0, legs, 0}, size);
    // The half turn also applies to the legs below, but they stand symmetrically, so it does not
    // move them.
    const auto behind = frame.at(Vec3(0), {0, 180, 0});
    signFace(frame.color(steel), {0, legs, 0}, size);
    for (float side : {-0.35f, 0.35f}) {
        const Vec3 top{side * size.x, legs, 0}, half{0.1f, 0, 0};
        bothSides(frame, top - half, top + half, {top.x, -3, 0});
    }
    return signProp(frame, faces, material);
}

}  // namespace

TrackSigns::TrackSigns(std::string_view title, Color accent) : accent_(accent) {
    Pixmap sheet(IVec2(sheetSide), yellow);
    write(sheet, titlePatch, title, shade(accent, 0.8f), white);
    fill(sheet, chequerPatch, [](int x, int y) { return (x / 32 + y / 32) % 2 ? black : white; });
    for (int i = 0; i < std::ssize(distances); ++i) write(sheet, distancePatch(i), distances[i], white, black);
    for (int i = 0; i < std::ssize(adverts); ++i)
        write(sheet, advertPatch(i), adverts[i].words, adverts[i].ground, adverts[i].ink);
    for (float side : {-1, 1})
        fill(sheet, chevronPatch(side), [&](int x, int y) {
            // The middle of the stroke lies 17 - 0.8 * |y - 48| pixels from the centre column,
            // towards `side`. For side 1 that is column 65 in the middle row and column 33 forty
            // rows away, so the tip points right. Within 16 pixels of it the colour is black, and
            // it fades to yellow over one more.
            const float fromStroke = std::abs((x - 48) * side - 17 + 0.8f * std::abs(y - 48));
            return glm::mix(yellow, black, std::abs(y - 48) < 42 ? clamp01(17 - fromStroke) : 0);
        });
    // Unlit, so that the words can be read whichever way the sun stands.
    material_ = materials::unlit(rgb(0xeee8e0), std::make_shared<Texture>(sheet, TextureOptions{.mipmaps = true}));
}

Prop TrackSigns::gantry(float span) const {
    constexpr float clearance = 6.4f, height = 2.6f, depth = 1, titleWidth = 13.6f;
    MeshBuilder frame, faces;
    // Each pass builds one tower and one side of the banner; the half turn supplies the other
    // tower and a title that reads correctly from behind.
    for (float heading : {0.f, 180.f}) {
        const auto turnedFrame = frame.at(Vec3(0), {0, heading, 0}), turnedFaces = faces.at(Vec3(0), {0, heading, 0});
        pillar(frame.color(accent_), {span / 2 + 0.8f, -1, 0}, {1.6f, clearance + height + 1.8f, 1.8f});
        pillar(frame.color(white), {span / 2 + 0.8f, -1, 0}, {1.9f, 3, 2.1f});
        frame.box({span / 2 + 0.8f, clearance + height + 0.9f, 0}, {2, 0.3f, 2.2f});
        signFace(showing(faces, titlePatch), {0, clearance, depth / 2}, {titleWidth, height});
        // The chequers fill what the title leaves: a span of 20 gives wings 3.2 wide, centred 8.4
        // from the middle. The span must therefore exceed `titleWidth`.
        const float wing = (span - titleWidth) / 2;
        for (float side : {-1.f, 1.f})
            signFace(showing(faces, chequerPatch), {side * (span - wing) / 2, clearance, depth / 2}, {wing, height});
    }
    for (float y : {clearance - 0.12f, clearance + height + 0.12f}) frame.box({0, y, 0}, {span, 0.24f, depth + 0.3f});
    return signProp(frame, faces, material_);
}

Prop TrackSigns::distanceBoard(int metres) const {
    // 50, 100 and 150 become patches 0, 1 and 2; 200 would start at the sheet's right edge.
    return boardProp(distancePatch(metres / 50 - 1), {2.4f, 1.8f}, 1.4f, material_);
}

Prop TrackSigns::chevron(float side) const {
    return boardProp(chevronPatch(side), {2.1f, 1.9f}, 1.65f, material_);
}

Prop TrackSigns::hoarding(int index) const {
    // Indices from 0 up go round the adverts, so 5 shows the same one as 1.
    return boardProp(advertPatch(index % std::ssize(adverts)), {8, 1.3f}, 1.1f, material_);
}

}  // namespace qv::props
