// A car's light switches, and which lamps shine because of them.
#pragma once

namespace qv {

enum class Indicators { Off = 0, Right = 1, Left = 2, All = 3 };
enum class FogLights { Off = 0, Front = 1, Front_Rear = 2 };

/// What shines at this moment.
struct Lamps {
    bool small = false;  ///< Side and tail lamps.
    bool lowBeam = false, highBeam = false;
    bool frontFog = false, rearFog = false;
    bool brake = false, reverse = false;
    bool leftIndicator = false, rightIndicator = false;
};

class Lights {
public:
    bool Small_LightsOn = false;
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    Indicators indicatorsOn = Indicators::Off;
    FogLights fogLightsOn = FogLights::Off;

    bool anyOn() const { return Small_LightsOn || lowBeamHeadLightsOn || highBeamHeadLightsOn; }
    /// Off, small lights, low beam, high beam, and round again.
    void stepHeadLights();
    /// Off, front, both, and round again. Refuses, with false, while the other lights are off.
    bool stepFogLights();
    /// Switches to `side`, or off when that is already on.
    void toggleIndicators(Indicators side) { indicatorsOn = indicatorsOn == side ? Indicators::Off : side; }

    void advance(float seconds);
    Lamps lamps(bool braking, bool reversing) const;

private:
    float blinkTime_ = 0;
};

}  // namespace qv
