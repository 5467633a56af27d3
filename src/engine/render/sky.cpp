/*
 * Turns an atmosphere into a vertex-coloured mesh of the sky and a square picture of the light
 * that shiny surfaces mirror. The mesh grows by appending: each part adds its own grids of points
 * to one Geometry, and later parts cover earlier ones, so the calls must run from far to near.
 * Dome, sun and clouds take their colour from the same function of direction, so an edge without a
 * tint of its own melts into the sky behind it. One seeded random generator runs through the
 * clouds and then the mountains.
 */
#include "engine/render/sky.h"

#include "engine/core/random.h"

namespace qv {
namespace {

/// Both in degrees.
Vec3 direction(float bearing, float elevation) {
    return fromEuler({-elevation, bearing, 0}) * axis::forward;
}

/// 1 inside -half..half, falling to 0 over `soft`.
float band(float value, float half, float soft) {
    return 1 - glm::smoothstep(half, half + soft, std::abs(value));
}

// Blends by height, the y of a unit vector, and adds a glow around the sun last. Directions below
// the horizon count as level.
Color skyColor(const Atmosphere& air, Vec3 toward) {
    const float height = std::max(toward.y, 0.f);
    // Straight from a warm horizon to a blue zenith would pass through grey.
    const Color pale = glm::mix(air.zenith, Color(std::max({air.horizon.r, air.horizon.g, air.horizon.b})), 0.55f);
    // The warm band is thin: at a height of 0.1 the colour is already 63% of the way to the pale
    // one.
    const Color low = glm::mix(air.horizon, pale, 1 - std::exp(-height * 10));
    const Color clear = glm::mix(low, air.zenith, glm::smoothstep(0.f, 1.f, std::min(height * 1.5f + 0.05f, 1.f)));
    const float nearSun = std::max(glm::dot(toward, glm::normalize(air.toSun)), 0.f);
    const float glow = 0.35f * std::pow(nearSun, 6.f) + 0.5f * std::pow(nearSun, 48.f);
    // The glow is held back below a height of 0.125 and gone at 0, so the horizon keeps one colour
    // all round, which the feet of the mountains can fade into.
    return withAlpha(glm::mix(clear, air.sunColor, glow * clamp01(height * 8)), 1);
}

/// Adds a grid of coloured points, whose rows run to the right and follow each other upward.
void addSheet(Geometry& sky, int rows, int columns, const auto& pointAt) {
    const int first = static_cast<int>(sky.vertices.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto [toward, color] = pointAt(row, column);
            sky.vertices.push_back({.position = toward, .color = toPixel(color)});
            // Points of the first row and column close no cell. With 33 columns, the point at row
            // 1, column 1 is first + 34, and its cell has the corners first, first + 33, first +
            // 34 and first + 1.
            if (row == 0 || column == 0) continue;
            const int here = first + row * columns + column, below = here - columns;
            for (int corner : {below - 1, here - 1, here, below - 1, here, below}) sky.indices.push_back(corner);
        }
}

void addDome(Geometry& sky, const Atmosphere& air) {
    constexpr int rows = 13, sides = 32;
    addSheet(sky, rows, sides + 1, [&](int row, int side) {
        // The modulo puts the last column exactly on the first, which leaves no gap. The power
        // crowds rows near the horizon, where the colour changes fastest: row 1 lies at 1.3
        // degrees, row 6 at 28.
        const Vec3 toward = direction(360.f * (side % sides) / sides, 90 * std::pow(row / (rows - 1.f), 1.7f));
        return std::pair(toward, skyColor(air, toward));
    });
}

void addSun(Geometry& sky, const Atmosphere& air) {
    constexpr int sides = 16;
    // Degrees from the sun's centre, and how far each ring is whitened. The outermost ring is
    // plain sky, so the disc has no visible edge.
    constexpr float radii[] = {0, 1.7f, 2.1f, 4.5f, 10}, glare[] = {1, 1, 0.7f, 0.3f, 0};
    addSheet(sky, std::size(radii), sides + 1, [&](int ring, int side) {
        const Vec3 toward = facing(air.toSun) * fromEuler({0, 0, 360.f * side / sides}) * direction(0, radii[ring]);
        return std::pair(toward, glm::mix(skyColor(air, toward), rgb(0xfffdf2), glare[ring]));
    });
}

void addClouds(Geometry& sky, const Atmosphere& air, Random& random) {
    constexpr int clouds = 11, columns = 15;
    const Color white = glm::mix(air.sunColor, Color(1), 0.6f);
    for (int cloud = 0; cloud < clouds; ++cloud) {
        // Each cloud owns a slot of 360 / 11 = 32.7 degrees and starts within its first 30%. All
        // its random numbers are drawn before it can be skipped, so dropping one near the sun
        // leaves the others as they were.
        const float bearing = (cloud + random.between(0, 0.3f)) * 360 / clouds, width = random.between(13, 23);
        const float base = random.between(8, 23), height = width * random.between(0.09f, 0.15f), phase = random.unit();
        // A cosine above 0.94 means that the cloud's middle is within 20 degrees of the sun.
        if (glm::dot(direction(bearing + width / 2, base), glm::normalize(air.toSun)) > 0.94f) continue;
        addSheet(sky, 3, columns, [&](int row, int column) {
            const float along = column / (columns - 1.f), swell = std::sin(along * pi);
            const float top = height * swell * (0.6f + 0.4f * std::abs(std::sin((along * 3 + phase) * pi)));
            // The swell is 0 at both ends, so the three rows meet in a point there. The lowest row
            // has no density and fades into the sky; the upper edge stays crisp.
            const float rise[] = {-0.25f * height * swell, 0.3f * top, top}, density[] = {0, 0.6f, 0.85f};
            const Vec3 toward = direction(bearing + along * width, base + rise[row]);
            return std::pair(toward, glm::mix(skyColor(air, toward), white, density[row] * clamp01(swell * 2)));
        });
    }
}

/// A ring of faceted peaks whose feet are lost in the haze. `clarity` is 0..1.
void addRange(Geometry& sky, const Atmosphere& air, Random& random, float height, float clarity) {
    constexpr int peaks = 84;
    const float phases[] = {random.unit() * pi, random.unit() * pi, random.unit() * pi};
    std::vector<Vec2> ridge, spur;
    for (int i = 0; i < peaks; ++i) {
        const float angle = 2 * pi * i / peaks, bearing = (i + random.between(-0.3f, 0.3f)) * 360 / peaks;
        // Whole multiples of the angle make the waves meet themselves after a full turn, so the
        // ring has no step between its last peak and its first.
        const float mass = 0.72f + 0.28f * std::sin(3 * angle + phases[0]);
        const float crags = 1 - 0.4f * std::abs(std::sin(5 * angle + phases[1])) -
                            0.2f * std::abs(std::sin(11 * angle + phases[2])) - random.between(0, 0.12f);
        ridge.emplace_back(bearing, height * mass * crags);
        spur.emplace_back(bearing + random.between(-2, 2), ridge.back().y * random.between(0.25f, 0.6f));
    }
    const Color sunlit = glm::mix(air.mountainColor, air.sunColor, 0.3f);
    for (int i = 0; i < peaks; ++i) {
        const int next = (i + 1) % peaks;
        const Vec3 along = direction(ridge[i].x + 90, 0);
        // Positive where the ridge falls toward the sun. With a height of 10, a drop of 1 straight
        // toward the sun gives 0.5 + 0.4 = 0.9, nearly the full sunlit colour; level ground gives
        // 0.5.
        const float slope = (ridge[i].y - ridge[next].y) * glm::dot(along, glm::normalize(air.toSun));
        const Color rock = glm::mix(air.mountainColor, sunlit, clamp01(0.5f + slope * 4 / height));
        // Each stretch between two peaks is a sheet of its own, so no vertex is shared and the
        // rock colour changes sharply from facet to facet.
        addSheet(sky, 3, 2, [&](int row, int side) {
            const int at = side ? next : i;
            const Vec2 point = row == 2 ? ridge[at] : row == 1 ? spur[at] : Vec2(spur[at].x, -0.2f);
            // The feet, just below the horizon, clamp to 0 and take the pure horizon colour. Full
            // clarity starts at 0.625 of the height, which must be above 0.
            const float seen = clarity * std::sqrt(clamp01(point.y / height * 1.6f));
            return std::pair(direction(point.x, point.y), glm::mix(air.horizon, rock, seen));
        });
    }
}

/// A bright sky over a dark, broken skyline: the line that makes paint read as glossy.
Vec3 outdoorLight(const Atmosphere& air, Vec3 toward) {
    const float bearing = std::atan2(toward.x, toward.z);
    const float skyline = 0.05f + 0.035f * std::sin(3 * bearing) + 0.02f * std::sin(8 * bearing + 1);
    const Vec3 ground = toLinear(air.groundLight) * glm::mix(0.2f, 0.7f, clamp01(-toward.y * 2));
    const float above = glm::smoothstep(-0.012f, 0.012f, toward.y - skyline);
    // Smoothstep gives exactly 0 below its lower edge, so the sky is worked out only where some of
    // it shows.
    if (above == 0) return ground;
    const float streaks = std::sin(toward.x * 7 + 2 * std::sin(toward.z * 4)) * std::sin(toward.z * 5 + 1);
    const float cloud = glm::smoothstep(0.25f, 0.8f, streaks) * glm::smoothstep(0.2f, 0.45f, toward.y);
    const Vec3 sky = toLinear(skyColor(air, toward)) * (1.2f + 1.6f * std::exp(-5 * std::max(toward.y, 0.f)));
    return glm::mix(ground, sky + toLinear(air.sunColor) * (0.9f * cloud), above);
}

/// Long lamps on the ceiling, and softly lit screens along the walls.
Vec3 studioLight(Vec3 toward) {
    // Where the direction meets a ceiling one unit up. The lower limit keeps the division finite
    // for level and downward directions.
    const Vec2 ceiling = Vec2(toward.x, toward.z) / std::max(toward.y, 0.01f);
    const float lamps = band(std::abs(ceiling.x) - 0.55f, 0.16f, 0.07f) * band(ceiling.y, 1.7f, 0.3f) +
                        band(std::abs(ceiling.y) - 2.6f, 0.25f, 0.2f) * band(ceiling.x, 1.6f, 0.4f);
    const float bearing = std::atan2(toward.x, toward.z);
    // The cosine has four periods in a turn, which leaves a dark gap at each diagonal.
    const float screens = glm::smoothstep(0.f, 0.03f, toward.y) * (1 - glm::smoothstep(0.03f, 0.42f, toward.y)) *
                          glm::smoothstep(-0.9f, -0.5f, std::cos(4 * bearing));
    const float room = glm::mix(0.05f, 0.22f, glm::smoothstep(-0.1f, 0.6f, toward.y));
    return Vec3(room) + Vec3(1, 0.97f, 0.92f) * (4 * lamps) + Vec3(0.9f, 0.95f, 1) * (1.9f * screens);
}

}  // namespace

Geometry skyGeometry(const Atmosphere& atmosphere) {
    Geometry sky;
    // Clouds and mountains share this generator, so a change in how many numbers the clouds take
    // reshapes the mountains too.
    Random random(atmosphere.skylineSeed);
    addDome(sky, atmosphere);
    addSun(sky, atmosphere);
    addClouds(sky, atmosphere, random);
    if (atmosphere.mountainHeight > 0) {
        addRange(sky, atmosphere, random, atmosphere.mountainHeight * 1.3f, 0.7f);
        addRange(sky, atmosphere, random, atmosphere.mountainHeight * 0.75f, 0.95f);
    }
    return sky;
}

Pixmap reflectionMap(const Atmosphere& atmosphere) {
    constexpr int side = 256;
    // A camera looks down on upright doors, which would mirror only the ground; the horizon is lowered onto them.
    constexpr float horizonDip = 0.14f;
    Pixmap map({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 offset = (Vec2(x, y) + 0.5f) / float(side) - 0.5f;
            // Undoes the mapping given in the header: up is at the centre, level at 0.354 from it
            // and down at 0.5. The corners lie beyond that and are clamped to straight down.
            const float height = std::max(1 - 8 * glm::dot(offset, offset), -1.f);
            const Vec2 level = offset * std::sqrt(8 + 8 * height);
            const Vec3 toward = glm::normalize(Vec3(level.x, height + horizonDip, level.y));
            const Vec3 light = atmosphere.indoors ? studioLight(toward) : outdoorLight(atmosphere, toward);
            // The root spends more of the 8-bit steps on dim light: an amount of 1 is stored as
            // 1/3. Whoever reads the map has to square the value and multiply it by
            // reflectionRange.
            map.at(x, y) = toPixel(Color(glm::sqrt(light / reflectionRange), 1));
        }
    return map;
}

}  // namespace qv
