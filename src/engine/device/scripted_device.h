// A device for scripts and tests: the same on every machine, and nothing leaves it.
#pragma once

#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/device/device.h"

namespace qv {

// Answers the questions of the Device interface from public fields, which a script or test can
// change at any moment, so the next call already gives the new value. An empty battery or lean
// stands for a machine that lacks that part. The clipboard is a plain string here, and an opened
// link ends up in the log.
class ScriptedDevice final : public Device {
public:
    int processors = 8;
    int megabytes = 4096;
    std::optional<float> battery = 0.8f;
    bool online = true;
    std::optional<float> lean;
    std::string clipboard;
    std::filesystem::path music;

    int processorCount() const override { return processors; }
    int memoryMegabytes() const override { return megabytes; }
    std::optional<float> batteryLevel() override { return battery; }
    bool hasNetwork() override { return online; }
    // This makes networkInterfaces list loopback alone and mayReach refuse other addresses.
    bool keepsToLoopback() const override { return true; }
    std::optional<float> tilt() override { return lean; }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    // The folder is made when first asked for and kept after that, which is why cache_ must be
    // mutable.
    std::filesystem::path cacheFolder() const override { return (cache_ ? *cache_ : cache_.emplace()).path(); }
    std::filesystem::path musicFolder() const override { return music; }

private:
    bool handOver(const std::string& link) override {
        logInfo("Link opened: {}", link);
        return true;
    }

    mutable std::optional<TempFolder> cache_;
};

}  // namespace qv
