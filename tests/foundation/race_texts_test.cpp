/*
 * Checks the race clock's text and the English endings of places.
 */
#include "foundation/race_texts.h"

#include <gtest/gtest.h>

namespace qv {

TEST(RaceTexts, TheClockNeverRoundsUpAndShowsHoursFromTheFirstOn) {
    // Below an hour the parts are minutes, seconds and hundredths; from 3600 on they are hours,
    // minutes and seconds, so 3725.5 gives 01:02:05. Negative times show as zero.
    const std::pair<float, std::string> cases[] = {
        {-0.01f, "00:00:00"},  {0, "00:00:00"},    {59.999f, "00:59:99"}, {75.25f, "01:15:25"},
        {3599.5f, "59:59:50"}, {3600, "01:00:00"}, {3725.5f, "01:02:05"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerShowToST(seconds), text);
}

TEST(RaceTexts, PlacesEndAsInEnglish) {
    // 11, 13 and 111 take "th" despite their last digit, so the last two digits decide.
    const std::pair<int, std::string> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},   {11, "th"},
                                                 {13, "th"}, {21, "st"}, {23, "rd"}, {102, "nd"}, {111, "th"}};
    for (const auto& [place, ending] : cases) EXPECT_EQ(CarPositionType(place), ending) << place;
}

}  // namespace qv
