// The repair menu of a drive: a damaged car is mended for coins or for an advert.
#pragma once

#include "engine/ui/group.h"
#include "engine/ui/label.h"

namespace qv {

class GPlay_Manager;

enum class RepairCommand { Open = 0, Close = 1, Pay = 3, Advert = 4, Repair = 5, SetUp = 6 };

/// Owned by the hub, for as long as the scene lasts.
class CarRepair {
public:
    explicit CarRepair(GPlay_Manager& hub) : hub_(hub) {}

    int CarRepairPrice = 0;  ///< Coins.
    Ref<Group> RepairCarBtn_WarIcon;
    Ref<Label> CarRepairEncBtn;  ///< The price on the pay button.

    void CarRepairMenu_Manager(RepairCommand ID);

private:
    void setUp();
    void open();
    void close();
    bool needsRepair();
    void repair();

    GPlay_Manager& hub_;
};

}  // namespace qv
