/*
 * Checks a link before the platform's own handOver gets it.
 */
#include "engine/device/device.h"

#include <algorithm>

#include "engine/core/log.h"

namespace qv {

bool Device::openLink(const std::string& link) {
    const bool known = link.starts_with("https://") || link.starts_with("mailto:");
    // Read as unsigned, so that the bytes of accented letters don't count as negative and get
    // refused like spaces.
    if (known && std::ranges::none_of(link, [](unsigned char c) { return c <= ' '; })) return handOver(link);
    logWarning("Not a link that the game opens: {}", link);
    return false;
}

std::string applicationVersion() {
    return QUVARO_VERSION;
}

}  // namespace qv
