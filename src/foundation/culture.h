// The one culture in which the game writes and reads numbers and dates, whatever the machine's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace qv {

/// Rounded to a whole number, with commas between the thousands: "31,500".
std::string groupedText(double number);
/// A finite number with a decimal point, and nothing after it.
std::optional<double> parseNumber(std::string_view text);

/// Local time to the whole second, as short date and long time: "12/31/2026 23:59:59".
std::string dateTimeText(DateTime moment);
/// Local hours and minutes: "23:59".
std::string timeOfDayText(DateTime moment);
std::optional<DateTime> parseDateTime(const std::string& text);

/// A length of time in whole units. A negative one is all zeros.
struct TimeLeft {
    explicit TimeLeft(Seconds length);

    /// Hours, minutes and seconds, without the days: "02:03:04".
    std::string clockText() const;
    /// "2D 05:30" from a day on, and the clock's text below that.
    std::string countdownText() const;

    long days = 0;
    int hours = 0, minutes = 0, seconds = 0;
};

}  // namespace qv
