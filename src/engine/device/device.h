// Everything that differs from one machine to the next, and everything that reaches other programs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace qv {

class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    virtual int processorCount() const = 0;
    virtual int memoryMegabytes() const = 0;
    /// 0..1; nothing on a machine without a battery.
    virtual std::optional<float> batteryLevel() = 0;
    virtual bool hasNetwork() = 0;
    /// Nothing may be sent to another machine.
    virtual bool keepsToLoopback() const { return false; }
    /// How far the device leans to the right, -1..1; nothing without a sensor.
    virtual std::optional<float> tilt() = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    /// For files that may be lost at any time. It may not exist yet.
    virtual std::filesystem::path cacheFolder() const = 0;
    /// Where a search for the player's own songs begins.
    virtual std::filesystem::path musicFolder() const = 0;

    /// Hands an https or mailto link to the system. Any other is refused with a warning.
    bool openLink(const std::string& link);

private:
    virtual bool handOver(const std::string& link) = 0;
};

inline Device& device() {
    return Device::current();
}

std::string applicationVersion();

}  // namespace qv
