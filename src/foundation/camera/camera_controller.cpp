/*
 * Moves the camera in two modes. SetCameraWithSetup locks it and flies it along an arc to a
 * viewpoint, and arrive hands the angles over and, if allowed, frees it. While it is free, each
 * late frame turns input into velocities, places the camera on its orbit from the angles and the
 * distance, and then advances the automatic turn, which shows in the next frame. The target must
 * be set, since both modes read its position.
 */
#include "foundation/camera/camera_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

constexpr float dragGain = 0.02f;        ///< Degrees a frame, for each unit dragged.
constexpr float mouseUnits = 0.2f;       ///< For each pixel that the mouse moves; a finger's unit is the pixel.
constexpr float metresPerNotch = 0.5f;   ///< Of the wheel.
constexpr float metresPerPinch = 1e-3f;  ///< For each pixel that the fingers have closed since they went down.

// Brings an angle into -180..180: 350 becomes -10, and 190 becomes -170.
float signedAngle(float degrees) {
    return std::remainder(degrees, 360.f);
}

/// Between two places, round the upright through `centre`: a straight line might lead through the car.
Vec3 alongArc(Vec3 from, Vec3 to, Vec3 centre, float progress) {
    const Vec3 a = from - centre, b = to - centre;
    const float start = std::atan2(a.x, a.z);
    // The remainder picks the shorter way round. From 170 to -170 degrees the plain difference is
    // -340, which becomes +20, so the camera passes through 180.
    const float angle = start + std::remainder(std::atan2(b.x, b.z) - start, 2 * pi) * progress;
    const float radius = glm::mix(std::hypot(a.x, a.z), std::hypot(b.x, b.z), progress);
    return centre + Vec3(std::sin(angle) * radius, glm::mix(a.y, b.y, progress), std::cos(angle) * radius);
}

}  // namespace

// Uses the same formula as orbit, so the first free frame finds the camera already in place if the
// target, distance and limits agree.
MainCamSetup MainCamSetup::onOrbit(Vec3 target, float tilt, float turn, float distance, float fieldOfView) {
    const Vec3 rotation{tilt, turn, 0};
    return {._Position = target - fromEuler(rotation) * axis::forward * distance,
            ._Rotation = rotation,
            ._Distance = distance,
            ._FieldOfView = fieldOfView};
}

void Camera_Controller::onStart() {
    // A viewpoint that a menu has set before the start is kept.
    if (!hasViewpoint_) ResetCamera();
}

void Camera_Controller::SetCameraPosition(Vec3 _NewPosition, Vec3 _NewRotation, float _NewDistance, Seconds _Duration,
                                          bool _CanCotroll, float _FieldOfView) {
    SetCameraWithSetup({_NewPosition, _NewRotation, _NewDistance, _Duration, _CanCotroll, _FieldOfView});
}

void Camera_Controller::SetCameraPosition_WithObj(const Node& PosTransform, Vec2 shift) {
    SetCameraWithSetup({._Position = PosTransform.worldPosition(),
                        ._Rotation = toEuler(PosTransform.worldRotation()),
                        ._Distance = DefaultCamSetup._Distance,
                        ._FieldOfView = DefaultCamSetup._FieldOfView,
                        .shift = shift});
}

void Camera_Controller::SetCameraWithSetup(const MainCamSetup& setup) {
    hasViewpoint_ = true;
    isAutoRotating = false;
    // Locked for the whole flight, as orbit would otherwise overwrite the pose that the flight
    // sets.
    cameraState = CameraState::Locked;
    currentAutoRotateSpeed = velocityX = velocityY = 0;

    Camera& lens = *node().get<Camera>();
    tween(lens).stop().field(&Camera::fieldOfView, setup._FieldOfView, setup._Duration);
    tween(lens).field(&Camera::shift, setup.shift, setup._Duration);
    tween(*this).stop().field(&Camera_Controller::distance, setup._Distance, setup._Duration);
    const auto travel = [this, from = node().position(), to = setup._Position, fromAngles = toEuler(node().rotation()),
                         toAngles = setup._Rotation](float progress) {
        const Vec3 turn = toAngles - fromAngles;
        // Each angle takes its shorter way: a turn from 350 to 10 degrees goes on by 20 to 370,
        // not back by 340.
        const Vec3 shortest{signedAngle(turn.x), signedAngle(turn.y), signedAngle(turn.z)};
        node().setPose(
            {alongArc(from, to, target->worldPosition(), progress), fromEuler(fromAngles + shortest * progress)});
    };
    tween(*this).count(0, 1, setup._Duration, travel).onDone([this, setup] { arrive(setup); });
}

void Camera_Controller::arrive(const MainCamSetup& setup) {
    node().setPosition(setup._Position);
    rotationYAxis = setup._Rotation.y;
    // The tilt needs its sign for the clamp in orbit. A tilt of 355 would be cut to 38, but as -5
    // it goes to -1, the nearer limit.
    rotationXAxis = signedAngle(setup._Rotation.x);
    if (!setup._CanCotroll) return;
    cameraState = CameraState::Free;
    isAutoRotating = true;
}

void Camera_Controller::onLateFrame() {
    if (cameraState == CameraState::Locked) {
        // A drag cut off by a lock does not resume afterwards; it takes a new press on the drag
        // area.
        isDragging = false;
        return;
    }
    readInput();
    orbit();
    autoRotate();
}

bool Camera_Controller::isOnDragArea(Vec2 pixel) const {
    const Node* hit = ui().topAt(pixel);
    return hit && hit->tag() == dragAreaTag;
}

void Camera_Controller::readInput() {
    std::vector<Pointer> touches = input().pointers();
    std::erase_if(touches, [](const Pointer& pointer) { return !pointer.isTouch(); });
    // No touches, or three and more, fall through to the mouse, and without a mouse pointer the
    // drag ends.
    if (touches.size() == 1) return drag(touches[0], Vec2(1));
    if (touches.size() == 2) return pinch(touches[0], touches[1]);

    const auto mouse = std::ranges::find(input().pointers(), mousePointer, &Pointer::id);
    if (mouse != input().pointers().end())
        drag(*mouse, {mouseUnits * distance, mouseUnits});  // It turns faster from further away, and tilts alike.
    else
        isDragging = false;
    // Over a list, the wheel belongs to the list.
    const std::optional<Vec2> cursor = input().mouse();
    if (input().wheel() != 0 && (!cursor || isOnDragArea(*cursor)))
        distance = limited(distance - metresPerNotch * input().wheel());
}

void Camera_Controller::drag(const Pointer& pointer, Vec2 strength) {
    // Only the start is tested, so a drag may leave the area and still count.
    if (pointer.began && isOnDragArea(pointer.position)) {
        isDragging = true;
        timeSinceDraggingEnded = 0s;
        currentAutoRotateSpeed = 0;
    }
    if (pointer.ended) isDragging = false;
    if (!isDragging) return;
    // Movement adds to the velocity rather than the angle. A finger moving 10 pixels across adds
    // 1.15 * 10 * 0.02 = 0.23 degrees a frame.
    velocityX += xSpeed * pointer.movement.x * strength.x * dragGain;
    velocityY += ySpeed * pointer.movement.y * strength.y * dragGain;
}

void Camera_Controller::pinch(const Pointer& first, const Pointer& second) {
    const float apart = glm::distance(first.position, second.position);
    if (second.began) touchStartDistance = apart;
    // Without this, fingers at rest would go on changing the distance, because the whole change in
    // their gap is added to the present distance on each call. Fingers 400 pixels apart that are
    // now 300 apart add 0.1 m.
    if (second.began || (first.movement == Vec2(0) && second.movement == Vec2(0))) return;
    const float wanted = limited(distance + (touchStartDistance - apart) * metresPerPinch);
    tween(*this).field(&Camera_Controller::distance, wanted, 0.3s);
}

void Camera_Controller::orbit() {
    rotationYAxis += velocityX;
    rotationXAxis = glm::clamp(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    const Quat rotation = fromEuler({rotationXAxis, rotationYAxis, 0});
    node().setPose({target->worldPosition() - rotation * axis::forward * distance, rotation});

    // At 60 frames a second and a rate of 7, about 0.88 of the velocity is kept each frame. The
    // clamp keeps a frame longer than 1/7 s from reversing the swing.
    const float kept = 1 - clamp01(world().frameTime() * smoothTime);
    velocityX *= kept;
    velocityY *= kept;
}

void Camera_Controller::autoRotate() {
    if (isDragging || !isAutoRotating) return;
    const float seconds = world().frameTime();
    // Counts only while no drag is on, and a new drag resets it, so it measures the time since
    // release.
    timeSinceDraggingEnded += Seconds(seconds);
    if (timeSinceDraggingEnded < autoRotateDelay) return;
    // With the defaults the turn takes 50 s to reach its full 5 degrees a second, and a new drag
    // starts it again from zero.
    currentAutoRotateSpeed = std::min(currentAutoRotateSpeed + autoRotateAcceleration * seconds, maxAutoRotateSpeed);
    rotationYAxis += currentAutoRotateSpeed * seconds;
}

}  // namespace qv
