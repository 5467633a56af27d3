// What a player has done to a car in the garage, as it travels: paint and parts, accessory cards, and upgrades.
#pragma once

#include "engine/net/wire.h"
#include "foundation/car/car_types.h"

namespace qv {

class CarDB_Input;

/// One of the four parts of a number plate.
struct PlateText {
    static constexpr std::size_t longest = 24;  ///< Bytes.

    std::optional<std::string> text;

    static auto wireFields(auto& self) { return std::tie(self.text); }
    bool isValid() const { return !text || text->size() <= longest; }
    bool operator==(const PlateText&) const = default;
};

/// Ids are places in the car's own lists of parts.
struct Customization {
    Color bodyColor{1};
    float bodyReflection = 0.5f;
    int rim = 0;
    float frontSuspension = 0, rearSuspension = 0;
    int spoiler = 0, horn = 0;
    Color rimColor{1};
    float rimReflection = 0.5f;
    float frontCamber = 0, rearCamber = 0;
    int plate = 0;
    PlateText plate2Num, plateCityChar, plate3Num, plateCityNum;  ///< All empty for the factory's number.
    Color windowColor{1};
    int frontLight = 0, rearLight = 0;

    static auto wireFields(auto& self) {
        return std::tie(self.bodyColor, self.bodyReflection, self.rim, self.frontSuspension, self.rearSuspension,
                        self.spoiler, self.horn, self.rimColor, self.rimReflection, self.frontCamber, self.rearCamber,
                        self.plate, self.plate2Num, self.plateCityChar, self.plate3Num, self.plateCityNum,
                        self.windowColor, self.frontLight, self.rearLight);
    }
    /// Whether the car has every one of these parts.
    bool fits(const CarDB_Input& car) const;
};

struct AccessoryCards {
    static constexpr std::size_t most = 32, longestId = 32;

    std::vector<std::string> ids;

    static auto wireFields(auto& self) { return std::tie(self.ids); }
    bool isValid() const;
    bool operator==(const AccessoryCards&) const = default;
};

struct SharedUpgrades : UpgradeDarsad {
    static auto wireFields(auto& self) { return std::tie(self.Engine, self.Gearbox, self.Brake, self.Weight); }
};

struct SharedLook {
    Customization customization;
    AccessoryCards cards;
    SharedUpgrades upgrades;

    /// That of the copy which the car is. What a damaged save holds that a host would refuse is left out.
    static SharedLook savedFor(const CarDB_Input& car);
};

}  // namespace qv
