// The files of data/, as the game reads them at its start. The first byte picks the reader, and the rest is the file;
// for a reader of several files, they follow each other with a line `#=` between them. A file that is malformed in any
// way must end in FatalError, which names the file, the line and the field: never in another exception, a crash or
// undefined behaviour.
#include "art/cars/car_shape.h"
#include "art/circuits/circuit_plan.h"
#include "art/city/city_plan.h"
#include "art/parking/parking_plan.h"
#include "engine/core/data.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/cards/card_catalogue.h"
#include "foundation/levels/level_catalogue.h"
#include "foundation/online/online_services.h"
#include "fuzzing.h"
#include "garage/profile/challenge_menu.h"
#include "garage/profile/tire_shop.h"
#include "garage/shop/shop_catalogue.h"
#include "lan/lan_settings.h"
#include "legacy/menu/level_manager.h"
#include "vehicle/tuning.h"

namespace qv::fuzz {
namespace {

/// A mid-sized car, for the shapes.
constexpr VehicleDimensions someCar{.length = 4.3f,
                                    .width = 1.8f,
                                    .height = 1.45f,
                                    .wheelbase = 2.6f,
                                    .track = 1.55f,
                                    .wheelRadius = 0.32f,
                                    .wheelWidth = 0.22f,
                                    .clearance = 0.15f,
                                    .frontOverhang = 0.85f};

/// The models of the shop, by id alone.
std::span<const CarRecord> cars() {
    static const std::vector<CarRecord> all = [] {
        std::vector<CarRecord> records;
        for (const Data& id : Data::load("cars/list.toml")["cars"].items()) records.push_back({.Car_ID = id.text()});
        return records;
    }();
    return all;
}

/// The files of one input.
class Files {
public:
    explicit Files(std::string_view text) {
        constexpr std::string_view between = "\n#=\n";
        for (std::size_t end; (end = text.find(between)) != text.npos; text.remove_prefix(end + between.size()))
            texts_.push_back(text.substr(0, end));
        texts_.push_back(text);
    }
    std::string text(std::size_t place) const { return std::string(place < texts_.size() ? texts_[place] : ""); }
    /// Each file is parsed only when its reader asks for it, as the game loads them one by one.
    Data operator[](std::size_t place) const {
        return Data::parse(place < texts_.size() ? texts_[place] : "", fmt::format("fuzzed{}.toml", place + 1));
    }

private:
    std::vector<std::string_view> texts_;
};

using Reader = void (*)(const Files& files);
constexpr Reader readers[] = {
    [](const Files& files) { CardCatalogue::read(files[0], files[1]); },
    [](const Files& files) { LevelCatalogue::read(files[0], files[1], files[2]); },
    [](const Files& files) { OnlineServices{files[0]}; },
    [](const Files& files) { city::CityPlan::read(files[0]); },
    [](const Files& files) { parking::ParkingPlan::read(files[0]); },
    [](const Files& files) { readCircuitPlan(files[0]); },
    [](const Files& files) { VehicleTuning::read(files[0], files[1]["tuning"]); },
    [](const Files& files) { Handling::read(files[0]); },
    [](const Files& files) { readCarShape(files[0], someCar); },
    [](const Files& files) { readChallenges(files[0]); },
    [](const Files& files) { readTireOffers(files[0]); },
    [](const Files& files) { readBundles(files[0], cars()); },
    [](const Files& files) { LegacyLevels::read(files[0]); },
    // The settings of the local network, which the environment can override.
    [](const Files& files) {
        setenv("QUVARO_LAN", files.text(0).c_str(), 1);
        LanSettings::load();
    },
};

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::fuzz;
    silenceTheLog();
    Input bytes(data, size);
    const int way = pick(bytes, std::size(readers));
    if (way < 0) return 0;
    try {
        readers[way](Files(asText(bytes)));
    } catch (const qv::FatalError&) {
    }
    return 0;
}
