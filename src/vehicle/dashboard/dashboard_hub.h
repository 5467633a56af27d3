// What the dashboard asks of the scene that it is in.
#pragma once

namespace qv {

class DashboardHub {
public:
    /// Asked before the engine button starts or stops the engine. The hub tells the player of a refusal.
    virtual bool CanCarEngineOn() = 0;
    /// Cars are not repaired in local-network play.
    virtual bool isNetworkPlay() const { return false; }
    /// The fog lights were asked for while all other lights are off.
    virtual void onFogLightsRefused() {}

protected:
    ~DashboardHub() = default;
};

}  // namespace qv
