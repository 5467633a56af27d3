// What local-network play asks of the hub of a driving scene, whichever generation the scene is of. The networking
// layer finds the hub by this type.
#pragma once

#include <string>
#include <vector>

#include "driving/hub/network_drive.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace qv {

class Node;

class DriveHub {
public:
    virtual bool isNetworkPlay() const = 0;
    /// The room that serves the hub's requests, or null.
    virtual void setNetwork(NetworkDrive* network) = 0;
    /// Null while the player has none.
    virtual Node* playerCar() const = 0;
    /// A toast with its sound.
    virtual void notify(const Text& message) = 0;
    /// The controls, for a player without a car, who still needs the pause button to leave.
    virtual void showDrivingControls() = 0;
    /// The player's own car of the match has appeared: the camera, the controls and the fuel turn to it.
    virtual void takeNetworkCar(Node& car) = 0;
    /// Clears the screen for the lobby, and forgets what was switched on in the car that is about to go.
    virtual void leaveMatch() = 0;
    /// By profile number.
    virtual const std::vector<Sprite>& profileAvatars() const = 0;
    /// The scene that a player who leaves local-network play goes back to.
    virtual std::string garageScene() const = 0;

protected:
    ~DriveHub() = default;
};

}  // namespace qv
