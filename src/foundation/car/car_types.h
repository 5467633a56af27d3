// The classes of cars, and the four stats that can be upgraded.
#pragma once

#include <array>
#include <string_view>

namespace qv {

/// From the cheapest to the fastest.
enum class CarsClassType { A, B, C, D, E };

enum class CardsUpgradeType { Engine, Gearbox, Brake, Weight };

inline constexpr std::array allUpgradeTypes{CardsUpgradeType::Engine, CardsUpgradeType::Gearbox,
                                            CardsUpgradeType::Brake, CardsUpgradeType::Weight};

/// As it stands in saved keys; empty for a number that is no stat.
constexpr std::string_view nameOf(CardsUpgradeType stat) {
    constexpr std::array<std::string_view, 4> names{"Engine", "Gearbox", "Brake", "Weight"};
    return static_cast<unsigned>(stat) < names.size() ? names[static_cast<unsigned>(stat)] : "";
}

/// The upgrade percentages of one copy of a car.
struct UpgradeDarsad {
    float Engine = 0, Gearbox = 0, Brake = 0, Weight = 0;

    bool operator==(const UpgradeDarsad&) const = default;
};

}  // namespace qv
