/*
 * Reads the Notes page's date and time texts into numbers and combines them into one day count for
 * ordering runs. Numbers splits on the separators and refuses any piece that is empty, too long or
 * not fully numeric. ParseNoteDate and ParseNoteTime then check the count of pieces and their
 * ranges, and RunMoment needs only the date to give a result.
 */
#include "analysis/RunDate.h"

#include <charconv>
#include <chrono>
#include <vector>

#include "core/TextTrim.h"

namespace quillon {
namespace {

// Splits at any of the separators into whole numbers of 1 to maxDigits digits each.
std::optional<std::vector<int>> Numbers(std::string_view text, std::string_view separators,
                                        size_t maxDigits) {
  std::vector<int> numbers;
  text = Trim(text);
  while (true) {
    const size_t end = text.find_first_of(separators);
    const std::string_view piece = text.substr(0, end);
    // An empty piece catches doubled, leading or trailing separators, as in "4--2024" or "12:30:".
    if (piece.empty() || piece.size() > maxDigits) return std::nullopt;
    int value = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars must consume the whole piece, so "1a" is refused instead of being read as 1.
    if (error != std::errc{} || last != piece.data() + piece.size()) return std::nullopt;
    numbers.push_back(value);
    if (end == std::string_view::npos) return numbers;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::optional<NoteDate> ParseNoteDate(std::string_view text) {
  const auto numbers = Numbers(text, "-/", 4);
  if (!numbers || numbers->size() != 3) return std::nullopt;
  // The pieces come in month, day, year order: "4/7/2024" gives year 2024, month 4, day 7.
  const NoteDate date{(*numbers)[2], (*numbers)[0], (*numbers)[1]};
  if (date.year < 1000) return std::nullopt;  // four digits: "04" is no year
  const std::chrono::year_month_day day{std::chrono::year(date.year),
                                        std::chrono::month(static_cast<unsigned>(date.month)),
                                        std::chrono::day(static_cast<unsigned>(date.day))};
  // ok() refuses days the calendar lacks, such as 2-30-2024 or 2-29-2023.
  if (!day.ok()) return std::nullopt;
  return date;
}

std::optional<NoteTime> ParseNoteTime(std::string_view text) {
  const auto numbers = Numbers(text, ":", 2);
  if (!numbers || numbers->size() < 2 || numbers->size() > 3) return std::nullopt;
  const NoteTime time{(*numbers)[0], (*numbers)[1], numbers->size() == 3 ? (*numbers)[2] : 0};
  if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
  return time;
}

std::optional<double> RunMoment(std::string_view dateText, std::string_view timeText) {
  const std::optional<NoteDate> date = ParseNoteDate(dateText);
  if (!date) return std::nullopt;
  const std::chrono::sys_days day = std::chrono::year_month_day{
      std::chrono::year(date->year), std::chrono::month(static_cast<unsigned>(date->month)),
      std::chrono::day(static_cast<unsigned>(date->day))};
  // A time that does not read counts as midnight instead of making the whole moment none.
  const NoteTime time = ParseNoteTime(timeText).value_or(NoteTime{});
  const double seconds = time.hour * 3600.0 + time.minute * 60.0 + time.second;
  // For example, 1-2-1970 at 12:00 is day 1 plus 43200/86400, giving 1.5.
  return static_cast<double>(day.time_since_epoch().count()) + seconds / 86400.0;
}

}  // namespace quillon
