/*
 * Formats and parses numbers and times by fixed patterns; both parsers accept a text only as a
 * whole and otherwise return nothing.
 */
#include "foundation/culture.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>

namespace qv {

std::string groupedText(double number) {
    const double whole = std::round(number);
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // gets commas at 4 and then at 1, and 123 gets none.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
    return whole < 0 ? "-" + digits : digits;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars also takes "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string dateTimeText(DateTime moment) {
    const auto seconds = static_cast<std::time_t>(std::floor(moment.time_since_epoch().count()));
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::string timeOfDayText(DateTime moment) {
    const std::string whole = dateTimeText(moment);
    return whole.substr(whole.find(' ') + 1, 5);
}

std::optional<DateTime> parseDateTime(const std::string& text) {
    std::tm local{};
    if (strptime(text.c_str(), "%m/%d/%Y %H:%M:%S", &local) != text.c_str() + text.size()) return std::nullopt;
    // Kept because mktime rewrites `local`: 02/30 comes back as a day in March.
    const int day = local.tm_mday;
    // Lets mktime work out whether summer time holds at that moment.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (local.tm_mday != day) return std::nullopt;  // A day that the month does not have.
    return DateTime(Seconds(seconds));
}

// 192600 seconds become 2 days, 5 hours and 30 minutes; a fraction of a second is dropped.
TimeLeft::TimeLeft(Seconds length) {
    const long total = std::max(0L, static_cast<long>(length.count()));
    days = total / 86400;
    hours = static_cast<int>(total / 3600 % 24);
    minutes = static_cast<int>(total / 60 % 60);
    seconds = static_cast<int>(total % 60);
}

std::string TimeLeft::countdownText() const {
    return days > 0 ? fmt::format("{}D {:02}:{:02}", days, hours, minutes) : clockText();
}

std::string TimeLeft::clockText() const {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace qv
