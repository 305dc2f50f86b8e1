/*
 * Checks how note dates and times are read, and how RunMoment joins them into days since 1 January
 * 1970 with the time of day as the fraction, so runs sort by date then time.
 */
#include "analysis/RunDate.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace quillon {
namespace {

TEST(RunDateTest, NotesDatesAndTimesReadOrAreNone) {
  const struct {
    const char* text;
    bool isDate;
    int year, month, day;
  } dates[] = {
      {"06-12-2004", true, 2004, 6, 12},
      {" 6/2/2004 ", true, 2004, 6, 2},
      {"02-29-2024", true, 2024, 2, 29},
      {"02-29-2023", false, 0, 0, 0},  // no such day
      {"13-01-2004", false, 0, 0, 0},
      {"06-12-04", false, 0, 0, 0},  // a two-digit year is no year
      {"2004-06-12", false, 0, 0, 0},
      {"06-12-2004x", false, 0, 0, 0},
      {"June 12", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const auto& c : dates) {
    const std::optional<NoteDate> date = ParseNoteDate(c.text);
    // ASSERT ends the test at the first date read wrongly; the fields are compared only for dates
    // that read.
    ASSERT_EQ(date.has_value(), c.isDate) << c.text;
    if (date) {
      EXPECT_EQ((std::array{date->year, date->month, date->day}),
                (std::array{c.year, c.month, c.day}))
          << c.text;
    }
  }

  const struct {
    const char* text;
    std::optional<int> seconds;
  } times[] = {
      {"19:45:10", 19 * 3600 + 45 * 60 + 10},
      {"7:05", 7 * 3600 + 5 * 60},
      {"24:00:00", std::nullopt},
      {"12:60", std::nullopt},
      {"12", std::nullopt},
      {"12:30:15:01", std::nullopt},
      {"noon", std::nullopt},
  };
  for (const auto& c : times) {
    const std::optional<NoteTime> time = ParseNoteTime(c.text);
    ASSERT_EQ(time.has_value(), c.seconds.has_value()) << c.text;
    if (time) {
      EXPECT_EQ(time->hour * 3600 + time->minute * 60 + time->second, *c.seconds) << c.text;
    }
  }
}

TEST(RunDateTest, TheMomentOrdersRunsByDateThenTime) {
  // One day after 01-01-1970 gives 1.0; 12:00:00 on that first day gives 0.5.
  EXPECT_EQ(RunMoment("01-02-1970", ""), 1.0);  // a time that does not read is midnight
  EXPECT_EQ(RunMoment("01-01-1970", "12:00:00"), 0.5);
  EXPECT_LT(*RunMoment("12-31-2003", "23:59:59"), *RunMoment("01-01-2004", "00:00:00"));
  EXPECT_LT(*RunMoment("06-12-2004", "09:00"), *RunMoment("06-12-2004", "19:45:10"));
  // Without a date there is no moment, whatever the time.
  EXPECT_EQ(RunMoment("", "19:45:10"), std::nullopt);
}

}  // namespace
}  // namespace quillon
