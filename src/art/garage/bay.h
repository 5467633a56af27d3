// A garage set is a ring of bays. The light of a bay's lamps is worked into its vertex colours as it is built, so that
// drawing it costs no more than drawing a picture.
//
// A bay's wall stands at Z = 0 and faces -Z, toward the middle of the room. Its furniture stays behind Z = -1, where
// the camera never comes.
#pragma once

#include <deque>

#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"

namespace qv::sets {

constexpr int bayCount = 16;
constexpr float roomRadius = 8.8f;  ///< Metres from the middle of the room to the wall of a bay.
constexpr float bayWidth = 3.502f;  ///< Metres: what closes the ring.

struct Lamp {
    Vec3 position{0};
    Vec3 light{1};    ///< Red, green and blue; 1 shows a surface in its own colour.
    float reach = 1;  ///< Metres at which it has fallen to a quarter.
};

class Bay {
public:
    explicit Bay(Vec3 ambient) : ambient_(ambient) {}

    /// Each returns the builder for that kind of surface.
    MeshBuilder& solid(Color color) { return surface({}).color(color); }
    /// The picture repeats every `metres`, whatever the shapes.
    MeshBuilder& tiled(const TexturePtr& picture, float metres) { return surface({picture, metres}); }
    /// Each face shows the whole picture.
    MeshBuilder& picture(const TexturePtr& picture) { return surface({picture}); }
    /// Takes no light from the lamps.
    MeshBuilder& shining(Color color, const TexturePtr& picture = {}) {
        return surface({picture, 0, true}).color(color);
    }

    void lamp(Vec3 position, Color color, float strength, float reach);
    void halo(Vec3 position, Color color, float size) { halos_.push_back({position, color, size}); }

    /// Stands it, with its mirror image below the floor, at these places of the ring. 0 lies toward +Z, and the
    /// numbers run on to the right.
    void raise(Node& set, std::initializer_list<int> places) const;

private:
    struct Kind {
        TexturePtr picture;
        float repeat = 0;
        bool shines = false;
        bool operator==(const Kind&) const = default;
    };
    struct Halo {
        Vec3 position;
        Color color;
        float size;
    };

    MeshBuilder& surface(const Kind& kind);
    ModelPart finish(const Kind& kind, Geometry geometry) const;
    Vec3 lightOn(const Vertex& vertex) const;

    Vec3 ambient_;
    std::deque<std::pair<Kind, MeshBuilder>> surfaces_;
    std::vector<Lamp> lamps_;
    std::vector<Halo> halos_;
};

/// An upright rectangle that faces the room.
MeshBuilder& panel(MeshBuilder& mesh, Vec3 centre, Vec2 size);
/// A level band round the Y axis.
MeshBuilder& ring(MeshBuilder& mesh, float inner, float outer, float height = 0);

/// A floor that lets the mirror images show through, by as much as its colours are clear. `colorAt` takes the metres
/// from the middle of the room; the picture repeats every `metres`.
void addPolishedFloor(Node& set, const TexturePtr& picture, float metres, const std::function<Color(float)>& colorAt);
/// Patterns that lie on that floor.
void addInlay(Node& set, const MeshBuilder& inlay);

}  // namespace qv::sets
