// The run log reader over any file, then a save and a second read: the second read must give
// back everything the first one took in that a run log can hold (the notes, the headings and
// units of the saved columns, the counts and the saved cells).
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietReporter.h"
#include "fuzz/WorkFolder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// A line break cannot stand inside a field of a run log; a writer may put a blank there.
std::string Held(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

void CompareRuns(const RunNotes& first, const RunTable& before, const RunNotes& second,
                 const RunTable& after) {
  for (size_t i = 0; i < RunNotes::kFields.size(); ++i) {
    const auto field = RunNotes::kFields[i];
    if (Held(first.*field) != second.*field) FuzzFail("note " + std::to_string(i + 1));
  }
  for (size_t i = 0; i < RunNotes::kWeatherFields.size(); ++i) {
    const auto field = RunNotes::kWeatherFields[i];
    if (Held(first.*field) != second.*field) FuzzFail("weather note " + std::to_string(i + 1));
  }
  FuzzCheck(before.ColumnCount == after.ColumnCount, "ColumnCount");
  const int columns = std::min<int>(before.ColumnCount, RunTable::kMaxColumn);
  for (int c = 1; c <= columns; ++c) {
    if (Held(before.Columns(c).Header) != after.Columns(c).Header)
      FuzzFail("heading of column " + std::to_string(c));
    if (Held(before.Columns(c).Units) != after.Columns(c).Units)
      FuzzFail("units of column " + std::to_string(c));
  }
  FuzzCheck(before.RowCount == after.RowCount, "RowCount");
  FuzzCheck(before.DataColumnCount == after.DataColumnCount, "DataColumnCount");
  const int rows = std::min<int>(before.RowCount, RunTable::kMaxRow);
  const int cells = std::min<int>(before.DataColumnCount, RunTable::kMaxColumn);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cells; ++c)
      if (Held(before.Cells(c, r)) != after.Cells(c, r))
        FuzzFail("cell " + std::to_string(c) + " of row " + std::to_string(r));
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillon;
  const std::string input = (WorkFolder() / "input.csv").string();
  const std::string saved = (WorkFolder() / "saved.csv").string();
  std::ofstream(input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // Large tables; reset for every input as Open does.
  static RunTable first, second;
  QuietReporter reporter;
  RunNotes firstNotes, secondNotes;
  ClearArrays(first, reporter);
  if (ReadRunLog(input, firstNotes, first, reporter) == ReadResult::kNotRead) std::abort();
  FuzzCheck(SaveFile(saved, firstNotes, first, reporter), "save");
  ClearArrays(second, reporter);
  FuzzCheck(ReadRunLog(saved, secondNotes, second, reporter) == ReadResult::kRead,
            "the saved run log reads whole");
  CompareRuns(firstNotes, first, secondNotes, second);
  return 0;
}
