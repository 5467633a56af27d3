// Smoke, flames and sparks: soft spots that leave the node and then live in the world, on game time. A particle's path
// is worked out only when it is drawn, so that a game without a window pays for nothing but their births.
#pragma once

#include <deque>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/render/layers.h"

namespace qv {

struct ParticleLook {
    float rate = 20;            ///< Particles a second, while playing.
    float life = 1;             ///< Seconds.
    Vec3 velocity{0, 1, 0};     ///< Metres a second at birth, in the node's space.
    float scatter = 0.3f;       ///< Metres a second, added in a random direction.
    Vec3 acceleration{0};       ///< Metres a second squared, in the world.
    float drag = 0;             ///< The share of its birth speed that a particle loses in a second is 1 - exp(-drag).
    float startSize = 0.3f;     ///< Metres across.
    float endSize = 1;          ///< Large ones near the camera are slow to draw.
    Color color{1};             ///< At birth. A change leaves the living as they are.
    Color endTint{1, 1, 1, 0};  ///< What the colour has been multiplied by at death.
    float density = 1;          ///< Scales the colour's alpha, for a colour that others choose.
    bool additive = false;      ///< Light (flames, sparks) instead of smoke.
    bool optional = false;      ///< Obeys the particle switch of the graphics settings.
};

/// A particle as it is now.
struct Spot {
    Vec3 position;
    float size;  ///< Metres across.
    Color color;
    float angle = 0;  ///< Radians.
};

class Particles : public Listed<Particles> {
public:
    explicit Particles(const ParticleLook& look = {}, bool playing = false) : look(look), playing_(playing) {}

    void play() { setPlaying(true); }
    /// The living live on.
    void stop() { setPlaying(false); }
    void setPlaying(bool playing) { playing_ = playing; }
    bool isPlaying() const { return playing_; }
    void burst(int count) { burstAt(node().worldPosition(), count); }
    void burstAt(Vec3 worldPoint, int count);

    /// The oldest first.
    std::vector<Spot> sprites() const;

    void onLateFrame() override;
    void onSleep() override;

    ParticleLook look;
    Vec3 carriedVelocity{0};  ///< Added at birth, in the world: that of whatever the node rides on.
    Layers layers = mainLayer;

private:
    struct Particle {
        double birth;  ///< Seconds of game time.
        Vec3 origin, velocity;
        Color color;
        float life, angle;
    };

    void emit(Vec3 origin, float age);

    std::deque<Particle> particles_;
    std::optional<Vec3> lastPosition_;
    Random random_{allLive().size()};
    float due_ = 0;  ///< The share of a particle that is owed.
    bool playing_;
};

}  // namespace qv
