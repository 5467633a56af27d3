// The two rooms in which cars are shown. Each brings its own light, and has a polished floor at Y = 0 with room for
// the car in its middle.
#pragma once

#include "engine/render/model.h"

namespace qv {

/// A vaulted brick workshop by lamplight.
void buildWorkshop(Node& set);
/// A white glass pavilion by day.
void buildShowroom(Node& set);

/// Both rooms on the ground that holds them up, with the showroom hidden, and the stand for the car on show with its
/// image in the floor.
struct GarageSets {
    Node &workshop, &showroom, &stand;
};
GarageSets buildGarageSets(Node& scene);

/// Shows the models below `subject` mirrored in the floor. Its own node stays at the origin.
class FloorReflection : public Component {
public:
    explicit FloorReflection(Node& subject) : subject_(subject) {}

    void onLateFrame() override;

private:
    void mirror(const Model& model, Model& image) const;

    Ref<Node> subject_;
    std::vector<Ref<Model>> images_;
    MaterialPtr darkGlass_ = materials::unlit(rgb(0x14181e));
};

}  // namespace qv
