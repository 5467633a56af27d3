#include "foundation/timers/tire_refill.h"

namespace qv {

int TireRefill::catchUp(int& count, DateTime& due, DateTime notBefore) const {
    const DateTime moment = now();
    int given = 0;
    for (; count < most && (comesWhenDue ? moment >= due : moment > due); ++given) {
        ++count;
        due = std::max(due, notBefore) + period;
    }
    return given;
}

}  // namespace qv
