#include "bench/matches.h"

#include "lan/rooms/simple_room_manager.h"
#include "lan/sync/player_sync_network_data.h"
#include "play/match.h"
#include "vehicle/vehicle.h"

namespace qv::bench {
namespace {

using play::MatchPlayer;

/// Of the guest in a room of two, with all headers and acknowledgements.
double upload(const play::PlayOptions&) {
    double rate = 0;
    play::playMatch(2, {}, [&](MatchPlayer& me) {
        me.enter("Gonjeshk");
        const Transport& line = *me.room().transport();
        const std::uint64_t sentBefore = line.bytesSent();
        const Seconds start = world().time();
        me.driveAbout(1min);
        rate = (line.bytesSent() - sentBefore) / 1e3 / (world().time() - start).count();
    });
    return rate;
}

/// In ten minutes of a full room, for the player whose heap grows most.
double memoryGrowth(const play::PlayOptions&) {
    double most = 0;
    play::playMatch(LanSettings::mostPlayers, {}, [&](MatchPlayer& me) {
        me.enter("Gonjeshk");
        me.car(me.seat).carController.engine.useFuel = false;
        me.driveAbout(1min);
        most = me.mostHeapGrowth([&] { me.driveAbout(10min); });
    });
    return most / 1e6;
}

}  // namespace

std::vector<Benchmark> matchBenchmarks() {
    return {{"lan.upload", "kB/s", upload}, {"lan.memory_growth", "MB", memoryGrowth}};
}

}  // namespace qv::bench
