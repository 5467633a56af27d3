// What the settings panel needs of the hubs of the two scenes.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace qv {

class ChaseCamera;
class FrameCounter;
class Minimap;
class TouchControls;
struct CarRecord;

struct RewardedItem_Input {
    Text itemName;
    Sprite itemIcon;
};

class GarageSettingsHub {
public:
    Ref<FrameCounter> FPS_Script;

    /// Null when no car has that id.
    virtual const CarRecord* FindCarDB_WithName(std::string_view _CarName) const = 0;
    virtual void AddRiwarderd_Items(RewardedItem_Input _rewardedItem) = 0;

protected:
    ~GarageSettingsHub() = default;
};

class DrivingSettingsHub {
public:
    Ref<FrameCounter> FPS_Script;
    Ref<Minimap> MiniMap_Script;
    Ref<ChaseCamera> _ChaseCamera;
    Ref<TouchControls> _MobileButton;

    virtual void SetTraffic_Active(bool active) = 0;
    virtual void SetTraffic_Density(int Value) = 0;
    virtual void Set_GearType(bool AutoMode) = 0;

protected:
    ~DrivingSettingsHub() = default;
};

}  // namespace qv
