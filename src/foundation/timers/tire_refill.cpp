/*
 * Pays out overdue tyres in the caller's own variables and words the tyre labels.
 */
#include "foundation/timers/tire_refill.h"

#include <fmt/format.h>

namespace qv {

int TireRefill::catchUp(int& count, DateTime& due, DateTime notBefore) const {
    const DateTime moment = now();
    int given = 0;
    // With a period of 300 s, `due` at 10:00 and the time now 10:12, three tyres come and `due`
    // ends at 10:15, unless the store fills up first.
    for (; count < most && (comesWhenDue ? moment >= due : moment > due); ++given) {
        ++count;
        due = std::max(due, notBefore) + period;
    }
    return given;
}

void showTireText(const Ref<Label>& label, Text text) {
    if (label) label->setText(std::move(text));
}

std::string tireCountText(int count, int of) {
    return fmt::format("{} / {}", count, of);
}

}  // namespace qv
