// The machine that the game really runs on.
#pragma once

#include <chrono>
#include <memory>

#include "engine/device/device.h"

struct ifaddrs;

namespace qv {

class SystemDevice final : public Device {
public:
    SystemDevice();
    ~SystemDevice() override;

    /// Where saves go unless the player names a folder.
    static std::filesystem::path defaultProfile();
    /// Whether one of the interfaces, as the system lists them, is connected to a network.
    static bool reachesANetwork(const ifaddrs* interfaces);

    int processorCount() const override;
    int memoryMegabytes() const override;
    std::optional<float> batteryLevel() override;
    bool hasNetwork() override;
    std::optional<float> tilt() override;
    void copyToClipboard(const std::string& text) override;
    std::filesystem::path cacheFolder() const override;
    std::filesystem::path musicFolder() const override;

private:
    class TiltSensor;

    bool handOver(const std::string& link) override;
    void refreshStatus();

    std::unique_ptr<TiltSensor> sensor_;
    std::optional<float> battery_;
    bool online_ = false;
    std::chrono::steady_clock::time_point nextRefresh_;
};

}  // namespace qv
