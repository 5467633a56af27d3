#include "art/cars/dents.h"

namespace qv {
namespace {

constexpr float steps = 5;
constexpr float endReach = 0.8f;  ///< Metres from the nose or tail that crumple; any more would bend the arches.
constexpr float endDepth = 0.21f, sideDepth = 0.1f;  ///< Metres by which a wreck is pushed in.

float stepped(float depth) {
    return std::round(clamp01(depth) * steps) / steps;
}

/// Folds about a forearm long, each component -1..1.
Vec3 folds(Vec3 p) {
    return {std::sin(p.z * 6 + p.y * 8), std::sin(p.z * 5 + p.x * 3), std::sin(p.x * 5 + p.y * 5 + 1)};
}

}  // namespace

void Dents::bends(Model& model) {
    Bent bent{model};
    for (const DetailLevel& level : model.levels)
        for (const ModelPart& part : level.parts) bent.whole.push_back(part.mesh);
    bent_.push_back(std::move(bent));
}

void Dents::carries(Node& node) {
    carried_.push_back({node, node.position()});
}

void Dents::show(const DentDepths& depths) {
    const DentDepths next{stepped(depths.front), stepped(depths.rear), stepped(depths.left), stepped(depths.right)};
    if (next == shown_) return;
    shown_ = next;

    std::map<MeshPtr, MeshPtr> made;
    for (const Bent& bent : bent_) {
        if (!bent.model) continue;
        auto whole = bent.whole.begin();
        for (DetailLevel& level : bent.model->levels)
            for (ModelPart& part : level.parts) {
                MeshPtr& mesh = made[*whole];
                if (!mesh) mesh = dented(*whole);
                part.mesh = mesh;
                ++whole;
            }
    }
    for (const Carried& carried : carried_)
        if (carried.node) carried.node->setPosition(carried.place + pushAt(carried.place));
}

Vec3 Dents::pushAt(Vec3 point) const {
    const auto within = [](float distance, float reach) { return 1 - glm::smoothstep(0.f, reach, distance); };
    const float low = within(point.y - box_.max.y * 0.55f, box_.max.y * 0.4f);
    const float front = shown_.front * low * within(box_.max.z - point.z, endReach);
    const float rear = shown_.rear * low * within(point.z - box_.min.z, endReach);
    const float door = within(std::abs(point.z), 1.3f) * within(std::abs(point.y - 0.6f), 0.6f);
    const float left = shown_.left * door * within(point.x - box_.min.x, 0.6f);
    const float right = shown_.right * door * within(box_.max.x - point.x, 0.6f);

    // The middle stays flat, or the number plates would sink into it.
    const Vec3 fold = folds(point) * glm::smoothstep(0.27f, 0.5f, std::abs(point.x));
    const float buckle = (front + rear) * 0.025f * (0.6f + fold.y);
    return {(left - right) * sideDepth * (1 + 0.4f * fold.x), buckle, (rear - front) * endDepth * (1 + 0.2f * fold.z)};
}

MeshPtr Dents::dented(const MeshPtr& whole) const {
    if (shown_ == DentDepths{}) return whole;
    Geometry geometry = whole->geometry();
    for (Vertex& vertex : geometry.vertices) {
        const Vec3 push = pushAt(vertex.position);
        const float harm = clamp01(glm::length(push) / sideDepth);
        const Vec3 fold = folds(vertex.position * 2.6f);
        vertex.position += push;
        vertex.normal = glm::normalize(vertex.normal + fold * (0.28f * harm));
        const float scuff = 1 - harm * (0.22f + 0.2f * fold.x * fold.z);
        vertex.color = Pixel(Vec4(vertex.color) * Vec4(Vec3(scuff), 1));
    }
    return std::make_shared<Mesh>(std::move(geometry));
}

}  // namespace qv
