/*
 * Plays a match with one game per player, each in a process of its own, held together by a table
 * in shared memory. playMatch forks a process for every seat but the last, which it plays itself.
 * After each frame a player raises its count and waits for those that lag, and meet() is the
 * barrier that orders what they write and read in the table. When a player fails, the starting
 * process notices and throws, and the end of Match stops the others.
 */
#include "play/match.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/net/transport.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/scene_names.h"
#include "lan/lobby/simple_ui.h"
#include "lan/sync/player_sync_network_data.h"
#include "play/targets.h"
#include "vehicle/controls/driving_keys.h"
#include "vehicle/vehicle.h"

namespace qv::play {

/// In memory that all the processes share.
struct MatchTable {
    // The counters are atomic because other processes poll them while they change. The place and
    // the heap growth are plain values, read only after a meeting that follows the writing.
    struct Seat {
        pid_t process = 0;
        std::atomic<long> frame{0}, meetings{0};
        Vec3 place{0};
        double heapGrowth = 0;
    };

    std::span<Seat> taken() { return std::span(seats).first(playerCount); }
    /// Only the process that started the others can tell.
    bool hasLostPlayer() {
        return std::ranges::any_of(taken(), [](const Seat& seat) {
            siginfo_t end{};
            // WNOHANG returns at once and leaves si_pid at 0 while the process runs. WNOWAIT
            // leaves an ended process to be collected later by awaitProcesses or ~Match. In any
            // other player's process the call fails, as the seats are not its children, and end
            // stays zero.
            if (seat.process != 0) waitid(P_PID, seat.process, &end, WEXITED | WNOHANG | WNOWAIT);
            return end.si_pid != 0 && end.si_status != 0;
        });
    }

    int playerCount = 0;
    std::uint16_t roomPort = 0, discoveryPort = 0;
    std::array<Seat, LanSettings::mostPlayers> seats;
};

namespace {

constexpr long mostFramesAhead = 2;
constexpr auto longestWait = 3min;  ///< Real time.
constexpr auto settingsVariable = "QUVARO_LAN";

/// Owns the table, and the processes at it.
class Match {
public:
    explicit Match(int playerCount)
        : table(*new (mmap(nullptr, sizeof(MatchTable), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                    MatchTable{playerCount}) {}

    ~Match() {
        // Processes already collected have a 0 here. What is left, after a failure, is killed and
        // collected before the table goes.
        for (const MatchTable::Seat& seat : table.taken())
            if (seat.process != 0 && kill(seat.process, SIGKILL) == 0) waitpid(seat.process, nullptr, 0);
        munmap(&table, sizeof(MatchTable));
        unsetenv(settingsVariable);
    }

    void startProcess(int seat, const std::function<void()>& play) {
        // Text still in the buffers would be copied by the fork and printed twice.
        std::fflush(nullptr);
        const pid_t process = fork();
        if (process < 0) throw Failure("player {} cannot be started", seat);
        if (process > 0) return void(table.seats[seat].process = process);
        // The player is killed when the process that started it ends, so none is left waiting for
        // a match that is over.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int status = 0;
        try {
            play();
        } catch (const std::exception& error) {
            fmt::print(stderr, "player {}: {}\n", seat, error.what());
            status = 1;
        }
        std::fflush(nullptr);
        // Leaves without running the destructors of objects copied from the parent. ~Match among
        // them would kill the players started earlier.
        _exit(status);
    }

    void awaitProcesses() {
        for (MatchTable::Seat& seat : table.taken()) {
            int status = 0;
            // The seat is cleared so that ~Match cannot signal a number which the system may have
            // given to another process since.
            if (seat.process != 0) waitpid(std::exchange(seat.process, 0), &status, 0);
            if (status != 0) throw Failure("another player has failed");
        }
    }

    MatchTable& table;
};

double heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void findFreePorts(MatchTable& table) {
    const ScriptedDevice keptToLoopback;
    // Both are open at the same time, so the two ports differ.
    const auto room = Transport::listen(0, 1s), discovery = Transport::listen(0, 1s);
    table.roomPort = room->port();
    table.discoveryPort = discovery->port();
}

}  // namespace

MatchPlayer::MatchPlayer(MatchTable& table, int seat, PlayOptions options)
    : seat(seat), playerCount(table.playerCount), roomPort(table.roomPort), game(std::move(options)), table_(table) {
    game.start();
    game.settle();
    // Connected only after the game has settled, so the frames of starting up are not counted and
    // wait for nobody.
    world().on(Phase::FrameEnd).connect(*this, [this] { keepInStep(); });
}

MatchPlayer::~MatchPlayer() {
    // No one waits any longer for a player who has left, even by an exception.
    table_.seats[seat].frame = std::numeric_limits<long>::max();
}

void MatchPlayer::keepInStep() {
    const long frame = ++table_.seats[seat].frame;
    // At frame 10 this waits until every other player has reached frame 8. A lost player would
    // never get there, so that ends the wait too.
    for (const MatchTable::Seat& other : table_.taken())
        while (other.frame < frame - mostFramesAhead && !table_.hasLostPlayer()) std::this_thread::sleep_for(200us);
}

void MatchPlayer::until(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    // Checked before the first frame, so a condition that already holds runs none.
    for (; !condition(); game.runFrame()) {
        if (table_.hasLostPlayer()) throw Failure("another player has failed");
        if (std::chrono::steady_clock::now() > deadline) throw Failure("waited in vain for {}", what);
    }
}

void MatchPlayer::meet() {
    const long meeting = ++table_.seats[seat].meetings;
    // A player may already be at a later meeting, hence "at least". Everyone must call meet()
    // equally often, or the counts no longer mean the same meeting. Frames go on during the wait,
    // so nobody is held up in keepInStep.
    const auto isHere = [=](const MatchTable::Seat& other) { return other.meetings >= meeting; };
    until("the others", [&] { return std::ranges::all_of(table_.taken(), isHere); });
}

void MatchPlayer::enter(const std::string& Car_ID) {
    const std::string settings =
        fmt::format("roomPort = {}, discoveryPort = {}, minPlayers = {}, silenceLimit = 60, autoStart = true", roomPort,
                    table_.discoveryPort, playerCount);
    // Set before the scene is loaded, and in this player's process alone.
    setenv(settingsVariable, settings.c_str(), true);
    prefs().set(keys::currentCarId, Car_ID);
    handOverMode(GameMode::Multiplayer);
    game.load(game.isLegacy() ? sceneNames::legacyDriving : sceneNames::driving);
    game.settle();

    // By taps, and one after the other, so that seats, slots and cars are in the same order. The host opens a room,
    // and each of the others finds it in the list.
    const auto isShown = [](const std::string& target) { return !visibleParts(target).empty(); };
    // Each turn ends in a meeting: seat 1 looks for the room only once seat 0 is ready in it.
    for (int turn = 0; turn < playerCount; ++turn) {
        if (turn == seat) {
            const std::string door = seat == 0 ? "create" : "room1/join";
            until("the room", [&] { return isShown(door); });
            game.press(pointToTap(door));
            until("a place in the room", [&] { return room().localPlayer() && isShown("ready"); });
            game.press(pointToTap("ready"));
            until("being ready", [&] { return room().localPlayer()->isReady.get(); });
        }
        meet();
    }
    until("the cars", [&] { return std::ssize(room().objects<PlayerSync_NetworkData>()) == playerCount; });
    meet();
}

SimpleRoomManager& MatchPlayer::room() const {
    return *SimpleUI::Instance->roomManager;
}

// Relies on the cars being in the order of the seats, which the turns in enter() bring about.
PlayerSync_NetworkData& MatchPlayer::car(int ofSeat) const {
    const auto cars = room().objects<PlayerSync_NetworkData>();
    if (ofSeat >= std::ssize(cars)) throw Failure("a player has dropped out of the match");
    return *cars[ofSeat];
}

std::vector<Vec3> MatchPlayer::comparePlaces() {
    meet();
    table_.seats[seat].place = car(seat).carController.body().pose().position;
    // The second meeting makes sure that every place is written before any is read.
    meet();
    std::vector<Vec3> places;
    for (const MatchTable::Seat& other : table_.taken()) places.push_back(other.place);
    return places;
}

// All players must call this together, and each gets the same result: the largest growth among
// them.
double MatchPlayer::mostHeapGrowth(const std::function<void()>& action) {
    meet();
    const double before = heapInUse();
    action();
    table_.seats[seat].heapGrowth = heapInUse() - before;
    meet();
    const auto seats = table_.taken();
    return std::ranges::max_element(seats, {}, &MatchTable::Seat::heapGrowth)->heapGrowth;
}

void MatchPlayer::driveAbout(Seconds duration) {
    using namespace drivingKeys;
    // The time is checked only between rounds of 2 + 2 + 4 = 8 seconds, so a minute takes eight
    // rounds, or 64 seconds.
    for (const Seconds end = world().time() + duration; world().time() < end;) {
        game.hold({throttle.front()}, 2s);
        game.hold({throttle.front(), (seat % 2 ? left : right).front()}, 2s);
        game.hold({brake.front()}, 4s);
    }
}

void playMatch(int playerCount, const PlayOptions& options, const std::function<void(MatchPlayer&)>& play) {
    // Declared before the match, so it is deleted only after the processes that use it have ended.
    const TempFolder profiles;
    Match match(playerCount);
    findFreePorts(match.table);
    const auto playSeat = [&](int seat) {
        PlayOptions own = options;
        own.game.profile = profiles.path() / std::to_string(seat);
        MatchPlayer player(match.table, seat, own);
        play(player);
        // Keeps each player in the game until all have finished playing.
        player.meet();
    };
    for (int seat = 0; seat < playerCount - 1; ++seat) match.startProcess(seat, [&] { playSeat(seat); });
    // Runs in the calling process, so of all that `play` writes to captured variables, the caller
    // sees only what this last seat wrote.
    playSeat(playerCount - 1);
    match.awaitProcesses();
}

}  // namespace qv::play
