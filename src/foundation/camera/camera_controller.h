// The garage's camera. It circles the car: a drag turns and tilts it, a pinch or the wheel brings it closer, and left
// alone it begins to turn by itself. Menus send it to viewpoints, and lock it there.
#pragma once

#include "engine/core/node.h"

namespace qv {

struct Pointer;

enum class CameraState { Free = 0, Locked = 1 };

/// A viewpoint.
struct MainCamSetup {
    Vec3 _Position{0};
    Vec3 _Rotation{0};       ///< Euler angles in degrees.
    float _Distance = 6.5f;  ///< Metres from the target, for the orbit that follows.
    Seconds _Duration = 0.8s;
    bool _CanCotroll = true;  ///< The camera is free once it is there.
    float _FieldOfView = 40;  ///< Degrees.
    Vec2 shift{0};            ///< See Camera::shift: makes room for a menu beside the car.

    /// A viewpoint that lies on the orbit round `target`, so that the camera goes on from it without a jump.
    static MainCamSetup onOrbit(Vec3 target, float tilt, float turn, float distance, float fieldOfView);
};

/// A viewpoint at a marker of the scene. Nothing in the game reads it.
struct CustomCamSetup {
    Ref<Node> _CamObject;
    Seconds _Duration = 0.8s;
    bool _CanCotroll = true;
    float _FieldOfView = 40;  ///< Degrees.
};

/// On a top-level node that has a Camera.
class Camera_Controller : public Component {
public:
    MainCamSetup DefaultCamSetup;
    Ref<Node> target;
    CameraState cameraState = CameraState::Free;

    float distance = 6.5f, distanceMin = 4, distanceMax = 7.5f;  ///< Metres.
    float xSpeed = 1.15f, ySpeed = 1.2f;                         ///< How strongly a drag turns and tilts.
    float yMinLimit = -1, yMaxLimit = 38;                        ///< Degrees of tilt.
    float smoothTime = 7;                                        ///< The rate, per second, at which a swing dies away.

    bool isAutoRotating = true;
    Seconds autoRotateDelay = 1s;
    float autoRotateAcceleration = 0.1f;  ///< Degrees a second, each second.
    float maxAutoRotateSpeed = 5;         ///< Degrees a second.

    std::string dragAreaTag = "TouchArea";  ///< A drag counts only if it starts on an element with this tag.
    Ref<Node> dragArea;

    void SetCameraPosition(Vec3 _NewPosition, Vec3 _NewRotation, float _NewDistance, Seconds _Duration,
                           bool _CanCotroll, float _FieldOfView);
    void SetCameraWithSetup(const MainCamSetup& setup);
    /// To a marker's place and heading, where it is free.
    void SetCameraPosition_WithObj(const Node& PosTransform, Vec2 shift = Vec2(0));
    void ResetCamera() { SetCameraWithSetup(DefaultCamSetup); }
    void CanUseCamera(bool State) { dragArea->setShown(State); }

    void onStart() override;
    void onLateFrame() override;

private:
    void arrive(const MainCamSetup& setup);
    bool isOnDragArea(Vec2 pixel) const;
    void readInput();
    /// `strength` scales the movement across and up.
    void drag(const Pointer& pointer, Vec2 strength);
    void pinch(const Pointer& first, const Pointer& second);
    float limited(float wanted) const { return glm::clamp(wanted, distanceMin, distanceMax); }
    void orbit();
    void autoRotate();

    bool isDragging = false;
    float velocityX = 0, velocityY = 0;          ///< Degrees a frame.
    float rotationYAxis = 0, rotationXAxis = 0;  ///< Degrees of turn and of tilt.
    float touchStartDistance = 0;                ///< Pixels.
    Seconds timeSinceDraggingEnded{0};
    float currentAutoRotateSpeed = 0;
    bool hasViewpoint_ = false;
};

}  // namespace qv
