/*
 * Turns the TOML tables under cars/ into range-checked numbers and a list of car ids.
 * VehicleTuning::read stacks three tables in TuningLayers, asks the stack for one field after
 * another, and at the end has each table refuse what was not read. Handling::read does the same
 * with a single table and no layers beneath it. loadCarIds reads only the list and does not open
 * the cars' own files.
 */
#include "vehicle/tuning.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

/// Base, class and car: the last that has a field decides it.
struct TuningLayers {
    std::array<Data, 3> tables;

    // Looks in every table and keeps the last hit, so the tables must stay in order from general
    // to particular. With mass 1200 in the base, 1400 in the class and none in the car, it gives
    // 1400.
    Data operator[](std::string_view field) const {
        // A field that no table has comes back as the car's own missing entry.
        Data found = tables.back()[field];
        for (const Data& table : tables)
            if (table[field].exists()) found = table[field];
        return found;
    }
};

VehicleDimensions readDimensions(const TuningLayers& layers) {
    const VehicleDimensions size{.length = layers["length"].number(2, 14),
                                 .width = layers["width"].number(1, 3),
                                 .height = layers["height"].number(1, 4),
                                 .wheelbase = layers["wheelbase"].number(1.5f, 9),
                                 .track = layers["track"].number(1, 3),
                                 .wheelRadius = layers["wheelRadius"].number(0.2f, 0.7f),
                                 .wheelWidth = layers["wheelWidth"].number(0.1f, 0.5f),
                                 .clearance = layers["clearance"].number(0.08f, 0.5f),
                                 .frontOverhang = layers["frontOverhang"].number(0.3f, 3)};
    // The tail must not lie ahead of the rear axle. With a wheelbase of 2.6 and a front overhang
    // of 0.8 the nose is at 2.1: a length of 4 puts the tail at -1.9, behind the axle at -1.3, but
    // a length of 3 puts it at -0.9 and fails.
    if (size.tailZ() > -size.wheelbase / 2) layers["length"].fail("must cover the front overhang and the wheelbase");
    return size;
}

}  // namespace

std::string_view nameOf(DriveType drive) {
    // The names stand in the order of DriveType, whose value is the index. The view points at a
    // literal, so it outlives the array.
    return std::array{"FWD", "RWD", "AWD", "BIASED"}[static_cast<int>(drive)];
}

VehicleTuning VehicleTuning::load(const std::string& carId) {
    return read(Data::load("cars/base.toml"), Data::load("cars/" + carId + ".toml")["tuning"]);
}

VehicleTuning VehicleTuning::read(const Data& baseFile, const Data& carTuning) {
    // Read from the car alone, because the class picks the middle layer and must be known before
    // the layers exist.
    const int carClass = carTuning["class"].choice<int>({"A", "B", "C", "D", "E"});
    const TuningLayers layers{{baseFile["tuning"], baseFile["class"][carTuning["class"].text()], carTuning}};
    const VehicleTuning tuning{.carClass = carClass,
                               .size = readDimensions(layers),
                               .mass = layers["mass"].number(300, 20000),
                               .frontWeight = layers["frontWeight"].number(0.35f, 0.65f),
                               .drive = layers["drive"].choice<DriveType>({"FWD", "RWD", "AWD", "BIASED"}),
                               .torque = layers["torque"].number(50, 5000),
                               .topSpeed = layers["topSpeed"].number(60, 500),
                               .brakeTorque = layers["brakeTorque"].number(500, 60000),
                               .gears = layers["gears"].integer(2, 9),
                               .idleRpm = layers["idleRpm"].number(400, 1500),
                               .maxRpm = layers["maxRpm"].number(3000, 12000),
                               .shiftTime = layers["shiftTime"].number(0, 1),
                               .fuelTankCapacity = layers["fuelTankCapacity"].number(1, 500),
                               .fuelUse = layers["fuelUse"].number(0, 5),
                               .grip = layers["grip"].number(0.5f, 1.8f),
                               .looseGrip = layers["looseGrip"].number(0, 1),
                               .peakSlipAngle = layers["peakSlipAngle"].number(6, 20),
                               .downforce = layers["downforce"].number(0, 1),
                               .springRate = layers["springRate"].number(1, 2.2f),
                               .damping = layers["damping"].number(0.2f, 0.8f),
                               .antiRoll = layers["antiRoll"].number(0, 1),
                               .transferHeight = layers["transferHeight"].number(0, 0.4f),
                               .steerLock = layers["steerLock"].number(15, 50),
                               .linearSteerHelp = layers["linearSteerHelp"].number(0, 1),
                               .angularSteerHelp = layers["angularSteerHelp"].number(0, 1)};
    // Has to come after the last field is read, so a new field belongs above this line.
    for (const Data& table : layers.tables) table.refuseUnread();
    return tuning;
}

Handling Handling::read(const Data& preset) {
    const Handling handling{.rearGrip = preset["rearGrip"].number(0.5f, 1.5f),
                            .slidingGrip = preset["slidingGrip"].number(0.3f, 1),
                            .gripSharing = preset["gripSharing"].number(0, 1),
                            .slideAngle = preset["slideAngle"].number(0, 50),
                            .slideSpeed = preset["slideSpeed"].number(0, 200)};
    preset.refuseUnread();
    return handling;
}

std::vector<std::string> loadCarIds() {
    std::vector<std::string> ids;
    for (const Data& item : Data::load("cars/list.toml")["cars"].items(1, 100)) {
        // If "car1" could stand beside "car", number 2 of the first and number 12 of the second
        // would both be saved as "car12".
        const std::string id = item.text();
        // Saved keys join an id and a number with nothing between them.
        if (id.empty() || std::isdigit(static_cast<unsigned char>(id.back()))) item.fail("must not end in a digit");
        if (std::ranges::count(ids, id)) item.fail("is listed twice");
        ids.push_back(id);
    }
    return ids;
}

}  // namespace qv
