// The accessories fitted to a car. The car itself acts on nitro, backfire, turbo and ABS; the rest it only carries.
#pragma once

namespace qv {

struct VehicleFeatures {
    bool ABS = false;
    bool useTurbo = false;
    bool useNOS = false;
    int CurrentNosID = 0;  ///< The flame's colour.
    bool useExhaustFlame = false;
    int CurrentFlameID = 0;
    bool useDodza = false;  ///< Exhaust smoke.
    int CurrentDodzaID = 0;
    bool usePenumatic = false;
    int CurrentPenuID = 0;  ///< 0 by the axle, 1 by the wheel.
    bool useMusicPlayer = false;
    bool useCarDance = false;
    bool usePoliceSiren = false;
    bool useCrabWalk = false;
    bool useCarJump = false;
    bool useHandLight = false;
    bool useGTurn = false;
    bool useLightDance = false;
    bool useHeadLight = false;
};

}  // namespace qv
