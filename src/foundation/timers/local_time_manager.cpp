#include "foundation/timers/local_time_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/culture.h"

namespace qv {
namespace {

// A moment is saved as a signed 64-bit number. Its low 62 bits count ticks from the start of the year 1 in UTC, and its
// top bit says that it was taken as a local time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t localBit = INT64_MIN, tickBits = INT64_MAX >> 1;
constexpr Ticks year1To1970 = 62'135'596'800s;

}  // namespace

void LocalTimeManager::SaveData() const {
    const Ticks ticks = std::chrono::round<Ticks>(now().time_since_epoch()) + year1To1970;
    prefs().set(PrefKey<std::string>{SaveLocation}, std::to_string(ticks.count() | localBit));
    logInfo("Saving This Date To Player Prefs: {}", dateTimeText(now()));
}

double LocalTimeManager::CheckDate() const {
    const std::string text = prefs().get(PrefKey<std::string>{SaveLocation});
    std::int64_t binary = 1;
    std::from_chars(text.data(), text.data() + text.size(), binary);
    const DateTime saved(Ticks(binary & tickBits) - year1To1970);
    const double seconds = (now() - saved).count();
    logInfo("Old Time: {}", dateTimeText(saved));
    logInfo("Diffrence: {}", seconds);
    return seconds;
}

}  // namespace qv
