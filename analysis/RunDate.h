#pragma once

#include <optional>
#include <string_view>

namespace quillon {

// A date as the Notes page writes it, mm-dd-yyyy (one-digit month and day and "/" read too).
struct NoteDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// A time of day as the Notes page writes it, hh:mm:ss (or hh:mm).
struct NoteTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Blanks at either end are ignored; anything else, or a day that the calendar lacks, is none.
std::optional<NoteDate> ParseNoteDate(std::string_view text);
std::optional<NoteTime> ParseNoteTime(std::string_view text);

// Days since 1970-01-01 plus the fraction of the day, for ordering and charting runs by when
// they were made; none without a date. A time that does not read counts as midnight.
std::optional<double> RunMoment(std::string_view date, std::string_view time);

}  // namespace quillon
