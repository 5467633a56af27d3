/*
 * Starts tweens and moves them on once a frame. A handle shares its timeline with the service, so
 * settings chained after the start still count: nothing is shown before a later frame. Stopping
 * only sets a flag, and the service drops the timeline in its next pass.
 */
#include "engine/tween/tween.h"

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace qv {

Tween::Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {
    Tweens::current().start(timeline_);
}

void Tween::stop() {
    if (timeline_) timeline_->stopped = true;
}

Wait Tween::operator co_await() const {
    // The copied handle keeps the timeline alive for as long as the routine waits.
    return waitUntil([tween = *this] { return !tween.isRunning(); });
}

Sequence::Sequence(Tracked& owner) : Tween(std::make_shared<Schedule>(owner)) {}

Sequence Sequence::at(Seconds start, const Tween& part) {
    if (part.timeline_) schedule().add(start, part.timeline_);
    return *this;
}

Sequence Sequence::pause(Seconds duration) {
    // Only the length grows; `then` starts its part at that length, hence after the pause.
    timeline_->duration += duration;
    return *this;
}

Sequence Sequence::call(std::function<void()> action) {
    // An empty sequence has no length, so the first seek that reaches it ends it and runs the
    // action.
    return then(Sequence(*timeline_->owner).onDone(std::move(action)));
}

Vec3 shakeOffset(const Shake& shake, Seconds duration, float progress) {
    // At least two turns, so that one lies between the resting ends. Ten a second for 0.5s makes
    // 5: turns 1 to 4 stray, 0 and 5 rest.
    const int turns = std::max(2, static_cast<int>(shake.frequency * duration.count()));
    const auto stray = [&](int turn) {
        if (turn <= 0 || turn >= turns) return Vec3(0);
        // Seeded by the turn, so that successive frames between the same two turns blend the same
        // two points.
        Random random(turn);
        const float side = turn % 2 == 0 ? -1 : 1;
        const float left = shake.fades ? 1 - static_cast<float>(turn) / turns : 1;
        return Vec3{random.between(0.3f, 1), random.between(0.3f, 1), random.between(0.3f, 1)} * side * left;
    };
    const float place = progress * turns;
    const int turn = static_cast<int>(place);
    return glm::mix(stray(turn), stray(turn + 1), place - turn) * shake.strength;
}

Tweens::Tweens() {
    world().on(Phase::Animate).connect(*this, [this] { advance(); });
}

void Tweens::start(std::shared_ptr<Timeline> timeline) {
    timeline->startFrame = world().frame();
    running_.push_back(std::move(timeline));
}

void Tweens::stopAllOf(const Tracked& owner) {
    // Parts of a sequence are left to it; stopping the sequence stops their progress.
    for (const auto& timeline : running_)
        if (timeline->owner.get() == &owner && !timeline->inSequence) timeline->stopped = true;
}

void Tweens::advance() {
    const World& now = world();
    // By index: a tween that ends may start others.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        // The reference holds even if a callback grows the list, because the timeline itself lives
        // on the heap.
        Timeline& timeline = *running_[i];
        if (timeline.inSequence || timeline.startFrame == now.frame()) continue;
        timeline.elapsed += Seconds(timeline.unscaled ? now.unscaledFrameTime() : now.frameTime());
        if (timeline.seek(timeline.elapsed)) timeline.stopped = true;
    }
    // Timelines taken into a sequence leave the list here; the schedule keeps them alive.
    std::erase_if(running_,
                  [](const auto& timeline) { return timeline->inSequence || timeline->stopped || !timeline->owner; });
}

}  // namespace qv
