/*
 * Answers the engine's questions about the real machine through SDL, the environment and the
 * system's list of network interfaces. Battery and network share one cached snapshot, which
 * refreshStatus renews at most once a second. The tilt sensor is started by the first call that
 * asks for it and lives as long as the device. Most failures become an empty value, false or a
 * warning in the log, but a machine without any usable home for saves or cache raises a
 * FatalError.
 */
#include "engine/device/system_device.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace qv {
namespace {

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    // A relative path in the variable is ignored, as the XDG rules ask. With XDG_DATA_HOME=/data
    // the result is /data/quvaro3; without it and with HOME=/home/me it is
    // /home/me/.local/share/quvaro3.
    if (const char* chosen = std::getenv(variable); chosen && *chosen == '/')
        return std::filesystem::path(chosen) / "quvaro3";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw FatalError("Neither {} nor HOME is set.", variable);
    return std::filesystem::path(home) / belowHome / "quvaro3";
}

bool isConnected() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Owns the list from here on, so it is freed on return. It must come after the check, since a
    // failed call leaves no list to free.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    return SystemDevice::reachesANetwork(first);
}

/// An address that only the machine itself, or only its own cable, can be reached at is not a network.
bool isRoutable(const sockaddr* address) {
    // An interface without an address is listed with a null pointer.
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        // A machine that found no server to give it an address takes one of 169.254.0.0/16 itself.
        const std::uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return ip >> 16 != 0xa9fe && ip >> 24 != 127;
    }
    // The list also holds entries of other families, such as the link-layer ones on Linux, which
    // say nothing about being reachable.
    if (address->sa_family != AF_INET6) return false;
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip);
}

}  // namespace

bool SystemDevice::reachesANetwork(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // IFF_UP only says that the interface is switched on; IFF_RUNNING adds that its link
        // works, which an unplugged cable fails.
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && isRoutable(entry->ifa_addr))
            return true;
    }
    return false;
}

class SystemDevice::TiltSensor {
public:
    // Takes the first accelerometer that opens. One that fails to open leaves sensor_ null, so the
    // search goes on to the next.
    TiltSensor() : started_(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; started_ && !sensor_ && i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    }
    ~TiltSensor() {
        // The sensor must be closed while its subsystem still runs.
        if (sensor_) SDL_SensorClose(sensor_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

    // The result is a share of gravity along the x axis: -4.9 m/s² there reads as about 0.5, and a
    // shake stronger than gravity is cut to 1 or -1.
    std::optional<float> read() const {
        float acceleration[3];
        if (!sensor_ || SDL_SensorGetData(sensor_, acceleration, 3) != 0) return std::nullopt;
        // The sensor feels the push against gravity, which points away from the side that is lowered.
        return std::clamp(-acceleration[0] / SDL_STANDARD_GRAVITY, -1.f, 1.f);
    }

private:
    bool started_;
    SDL_Sensor* sensor_ = nullptr;
};

SystemDevice::SystemDevice() = default;

// Defined here because destroying sensor_ needs the whole TiltSensor class, which the header only
// declares.
SystemDevice::~SystemDevice() = default;

std::filesystem::path SystemDevice::defaultProfile() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path SystemDevice::cacheFolder() const {
    return userFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path SystemDevice::musicFolder() const {
    const char* variable = std::getenv("HOME");
    const std::filesystem::path home = variable && *variable ? variable : "/";
    std::error_code ignored;
    // The error code keeps a missing or unreadable folder from throwing; the answer is then the
    // home folder.
    return std::filesystem::is_directory(home / "Music", ignored) ? home / "Music" : home;
}

int SystemDevice::processorCount() const {
    return SDL_GetCPUCount();
}

int SystemDevice::memoryMegabytes() const {
    return SDL_GetSystemRAM();
}

std::optional<float> SystemDevice::batteryLevel() {
    refreshStatus();
    return battery_;
}

bool SystemDevice::hasNetwork() {
    refreshStatus();
    return online_;
}

// The status bar asks every frame, and the system is slow to answer.
void SystemDevice::refreshStatus() {
    const auto now = std::chrono::steady_clock::now();
    // nextRefresh_ starts at the clock's epoch, so the first call gets through and fills both
    // values.
    if (now < nextRefresh_) return;
    nextRefresh_ = now + std::chrono::seconds(1);

    // Stays -1 if the system knows no charge, which leaves battery_ empty; 57 becomes 0.57.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    battery_ = percent >= 0 ? std::optional(percent / 100.f) : std::nullopt;
    online_ = isConnected();
}

std::optional<float> SystemDevice::tilt() {
    // Where no accelerometer is found the object is kept all the same, so later calls return empty
    // without searching again.
    if (!sensor_) sensor_ = std::make_unique<TiltSensor>();
    return sensor_->read();
}

void SystemDevice::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) logWarning("The clipboard cannot be set: {}", SDL_GetError());
}

bool SystemDevice::handOver(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    logWarning("The link {} cannot be opened: {}", link, SDL_GetError());
    return false;
}

}  // namespace qv
