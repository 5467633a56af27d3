// Makes a car a racer: it counts the checkpoints and laps that the car has passed, and carries its driver's name.
#pragma once

#include "driving/race/race_order.h"
#include "engine/core/node.h"
#include "engine/ui/sprite.h"

namespace qv {

class GPlayLevel_Manager;
class PlayerName_InputUi;

class GRaceCar_Setup : public Component {
public:
    Ref<GPlayLevel_Manager> GPlayLevelM_Script;
    Ref<PlayerName_InputUi> RacePlayerName;  ///< Opponents only, as is the camera that the tag is shown to.
    Ref<Node> MainCamera;

    std::string RacerName;
    Sprite RacerAvatar;
    bool isPlayer = false;

    int TotalCheckPoints = 0, TotalLaps = 1;
    int currentCheckpoint = 0;           ///< The one to pass next.
    int currentLap = 0;                  ///< Laps completed.
    int nextCheckpointIndex = 0;         ///< The one after `currentCheckpoint`.
    float distanceToNextCheckpoint = 0;  ///< Metres to `nextCheckpointIndex`, in a straight line.
    int currentPosition = 0;             ///< 0 leads.
    bool hasFinished = false;

    /// What the race order compares: the distance is the one to the checkpoint after the next.
    RaceStanding standing() const { return {currentLap, currentCheckpoint, distanceToNextCheckpoint}; }

    /// Only the next checkpoint counts, and only while the race is on.
    void OnCheckpointPassed(int checkpointIndex);
    /// Takes the car from its driver, slows it, and after `duration` pins it where it is.
    Routine BrakeCar(Seconds duration);

    void UpdateLapProgressUI();
    void CheckAllCheckpointActive();
    void LoadRaceNameAndProfile();
    void UpdateDistanceToNextCheckpoint();
    void UpdateProfileUI();

    void onStart() override;
    void onFrame() override;

private:
    void completeLap();

    bool isBehindStartLine_ = true;
};

}  // namespace qv
