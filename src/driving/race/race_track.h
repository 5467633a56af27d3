// A track as the rules of a race see it: its grid, its checkpoints and the line that opponents follow.
#pragma once

#include "engine/ui/label.h"
#include "foundation/levels/riwards.h"

namespace qv {

class Route;

class RaceCheckpoint_Trigger : public Component {
public:
    int CheckPointIndex = 0;
    Ref<Node> CheckpointTrigger;  ///< The volume, which is never drawn.
    Ref<Label> CheckpointDistance_Txt;
    bool IsCheckpointEnabled = false;
    std::vector<Ref<Node>> ListOf_CheckPointItems;  ///< Shown only while it is the player's next checkpoint.

    /// Ignores whatever is not a racing car or a part of one.
    void HandleTriggerEnter(Node& Collision);
    void CheckpointItems_Check();
};

/// Beside a checkpoint's Trigger.
class TriggerCollider : public Component {
public:
    Ref<RaceCheckpoint_Trigger> _TriggerScript;

private:
    void onCreate() override;
};

/// Every circuit has one, on a hidden node. Only the one that is about to be raced is built; the others stay empty.
class GPlay_RaceSetup : public Component {
public:
    std::string circuit;  ///< Its id.

    // The race that is run on it
    int _ChapterID = 0, _ChapterLevelID = 0, _ChapterLevelRaceID = 0;
    std::string Racing_RaceID;
    SLevelRiwardType _RaceRiwardType = SLevelRiwardType::Coin;
    std::string _RaceRiwardValue;

    std::shared_ptr<const Route> WaypointsContainer;
    std::vector<Pose> StartPositions;  ///< The front place first.
    std::vector<Ref<RaceCheckpoint_Trigger>> Checkpoints;

private:
    void onCreate() override;
};

}  // namespace qv
