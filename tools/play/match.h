// A local-network match between real processes on loopback, for tests and measurements. The players keep within a few
// frames of each other, so a match on the virtual clock goes the same way however busy the machine is.
//
//     playMatch(3, {}, [](MatchPlayer& me) {
//         me.enter("Gonjeshk");
//         me.driveAbout(10s);
//     });
#pragma once

#include "play/playtest.h"

namespace qv {
class PlayerSync_NetworkData;
class SimpleRoomManager;
}  // namespace qv

namespace qv::play {

struct MatchTable;

/// One process of a match. It begins in the garage.
class MatchPlayer : public Tracked {
public:
    MatchPlayer(MatchTable& table, int seat, PlayOptions options);
    ~MatchPlayer();

    const int seat;  ///< 0 hosts.
    const int playerCount;
    std::uint16_t roomPort;  ///< A guest may change it before `enter`, to join through a relay.
    Playtest game;

    /// Takes copy 0 of that car into the room by taps, and returns once everybody has all the cars.
    void enter(const std::string& Car_ID);
    SimpleRoomManager& room() const;
    PlayerSync_NetworkData& car(int ofSeat) const;

    /// Runs the game until the condition holds. A Failure names `what` if it never does.
    void until(std::string_view what, const std::function<bool()>& condition);
    /// Runs the game until all players have got here.
    void meet();
    /// Meets the others, and gives where each of them has its own car.
    std::vector<Vec3> comparePlaces();
    /// Does that, meets the others, and gives the most bytes by which it has grown the heap of any of them.
    double mostHeapGrowth(const std::function<void()>& action);
    /// Forward and back, in curves, for that long or a few seconds more.
    void driveAbout(Seconds duration);

private:
    void keepInStep();

    MatchTable& table_;
};

/// Runs `play` for each seat: the last in this process, and the others in processes of their own. What any of them
/// throws ends the match in a Failure.
void playMatch(int playerCount, const PlayOptions& options, const std::function<void(MatchPlayer&)>& play);

}  // namespace qv::play
