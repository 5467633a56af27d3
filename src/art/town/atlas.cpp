/*
 * Paints the town's one texture and points mesh faces at parts of it. `plain` and `tiled` set the
 * colour and texture region for the faces added after them, so they must be called before those
 * faces.
 */
#include "art/town/atlas.h"

#include "art/town/atlas_tiles.h"

namespace qv::town {
namespace {

constexpr IVec2 atlasSize{2048, 1024};

Pixmap paintAtlas() {
    Pixmap atlas(atlasSize, Color(1));
    paintFacades(atlas);
    paintShops(atlas);
    paintOldTown(atlas);
    paintSigns(atlas);
    return atlas;
}

Vec2 uvOf(int x, int y) {
    return Vec2(x, y) / Vec2(atlasSize);
}

}  // namespace

const MaterialPtr& material() {
    // Painted once, on the first call; later calls share it.
    static const MaterialPtr shared =
        materials::textured(std::make_shared<Texture>(paintAtlas(), TextureOptions{.mipmaps = true}));
    return shared;
}

MeshBuilder& plain(MeshBuilder& mesh, Color color) {
    // Both corners are one point, so a face of any size samples a single spot.
    const Vec2 middle = uvOf(tiles::blank.x + tiles::blank.width / 2, tiles::blank.y + tiles::blank.height / 2);
    return mesh.color(color).region(middle, middle);
}

MeshBuilder& tiled(MeshBuilder& mesh, Area tile, Color tint) {
    const Area inner = tile.grown(-1);  // Keeps the neighbouring tiles from bleeding in.
    return mesh.color(tint).region(uvOf(inner.x, inner.y), uvOf(inner.x + inner.width, inner.y + inner.height));
}

}  // namespace qv::town
