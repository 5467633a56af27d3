// How the older drive follows a race car round its track: the checkpoints it has passed in the lap, its laps, and how
// far it is from the next checkpoint. A checkpoint counts only after the one before it; the last one is the finish
// line, where a lap is counted.
#pragma once

#include <vector>

#include "driving/race/race_order.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"

namespace qv {

class Gameplay_LevelManager;
class PlayerName_InputUi;

/// A checkpoint's volume. Any car with a Car_RaceCalc that drives into it registers, opponents too.
class Checkpoint_Trigger : public Component {
public:
    int CheckpointID = 0;  ///< In passing order; the last one is the finish line.
    Ref<Node> CurrentCar;  ///< The last car to enter.
    /// The sign over the checkpoint, shown only while it is the player's next one. Its first label names it.
    Ref<Node> CheckpointName;
    Ref<Group> CheckpointName_Group;
    Ref<Label> CheckpointName_Label, Distance_txt;
    Ref<Node> Gate;        ///< Shown together with the sign.
    float signHeight = 0;  ///< Metres over the checkpoint at which the sign floats from far away.

    /// `visitor` is the node of the body that entered; the car may be it or above it.
    void HandleTriggerEnter(Node& visitor);
    void setSignShown(bool shown);
};

class Car_RaceCalc : public Component {
public:
    Ref<Node> CurrentCar;
    int PlayerID = 0;  ///< The spawn slot.
    Ref<Node> MainCamera;
    Ref<PlayerName_InputUi> PlayerName_Script;  ///< Opponents only.
    Ref<Gameplay_LevelManager> Gameplay_LManager;
    std::vector<bool> ListOfWayPointPass;  ///< Of the current lap, one a checkpoint.
    std::vector<Ref<Checkpoint_Trigger>> CurrentCheckpoints;
    std::string PlayerName;
    int CurrentWaypoint = 0;         ///< Checkpoints passed in the lap: the index of the next one.
    int Laps = 0;                    ///< Completed.
    float DistanceToCheckpoint = 0;  ///< Metres, in a straight line, to the next checkpoint.

    void SetArrayLength(int newLength);
    /// Shows the player's next checkpoint alone.
    void Current_CheckPointName();
    /// Counts the lap when all its checkpoints are passed, and asks to decide the race after the last one.
    void CheckLapsAndReset();
    bool isPlayer() const;
    /// What the race order compares: the distance is the one to the checkpoint to pass next.
    RaceStanding standing() const { return {Laps, CurrentWaypoint, DistanceToCheckpoint}; }

    void onStart() override;
    void onLateFrame() override;

private:
    void turnNameTag();
    void guidePlayer();
};

}  // namespace qv
