// The whole game, booted into a drive.
#pragma once

#include <map>

#include "driving/hub/gplay_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "foundation/toast/notification_m.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "vehicle/vehicle.h"

namespace qv::test {

using Keys = std::map<std::string, PrefValue>;

inline const CarCopy copy{"Gonjeshk", 0};  ///< Its tank holds 40 litres.

/// Free drive, unless `changes` say otherwise.
struct HubDrive {
    // The game starts first so that its saved keys can be changed, and the scene is loaded last
    // because it takes up the keys as it loads.
    explicit HubDrive(Keys changes = {}, const std::vector<const char*>& cards = {}, play::PlayOptions options = {})
        : game(std::move(options)) {
        game.start();
        game.settle();
        // merge() adds only keys that are not there yet, so the caller's win: with GameMode 3 in
        // `changes`, the 1 here is dropped.
        changes.merge(Keys{{"GameMode", 1}, {"MyCurrentCar_Id", "Gonjeshk"}, {"L_MaxStation", 8}});
        for (const auto& [key, value] : changes) prefs().setRaw(key, value);
        for (int station = 0; station < std::ssize(cards); ++station) {
            // The position in `cards` is the station number, and a station needs both its flag and
            // its card.
            prefs().set(keys::stationFilled(copy, station), Flag::Yes);
            prefs().set(keys::installedCard(copy, station), cards[station]);
        }
        game.load(sceneNames::driving);
        game.settle();
        game.runFor(0.5s);
    }

    GPlay_Manager& hub() const { return *world().find<GPlay_Manager>(); }
    Vehicle& car() const { return *hub().PlayerCar->get<Vehicle>(); }
    CarDB_Input& carDb() const { return *hub().PlayerCar->get<CarDB_Input>(); }
    /// And waits for what that moves.
    void tap(const std::string& target, Seconds held = 0s) {
        game.press(play::pointToTap(target), held);
        game.runFor(0.5s);
    }
    /// Takes the toast off the screen.
    Shaped takeToast() const {
        // The hub lets go of the toast before it is destroyed, while the local reference keeps the
        // node alive for reading its title.
        const Ref<Node> toast = std::exchange(hub().NotifM_Script->Current_Notification, nullptr);
        if (!toast) return {};
        toast->destroy();
        return Shaped(toast->get<Notification_Input>()->Title_Txt->text());
    }

    // Declared before the game, so it captures from the boot on and outlives it.
    CapturedLog log;
    play::Playtest game;
};

}  // namespace qv::test
