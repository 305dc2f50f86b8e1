#include "core/RunLogFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/AppTitle.h"
#include "core/CalculateColumns.h"
#include "core/CsvFields.h"
#include "core/GetNextField.h"
#include "core/Guard.h"
#include "core/LineReader.h"
#include "core/ReplaceFile.h"
#include "core/Reporter.h"
#include "core/RunLogLayout.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"

namespace quillon {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeaderKey = "FRAME";

// ---- Writing ----

bool HasNotes(const NoteLine& line, const RunNotes& notes) {
  return std::any_of(line.pieces.begin(), line.pieces.end(), [&](const NotePiece& piece) {
    return piece.note && !(notes.*piece.note).empty();
  });
}

void AppendNoteLine(std::string& text, const NoteLine& line, const RunNotes& notes) {
  const size_t count = line.added && !HasNotes(line, notes) ? 0 : line.pieces.size();
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) text.push_back(',');
    const NotePiece& piece = line.pieces[i];
    AppendRunLogField(text, piece.note ? std::string_view(notes.*piece.note) : piece.text);
  }
  text.append(kLineEnd);
}

// Entries 1 to count joined by commas; count is held to the table's bounds, because RowCount and
// ColumnCount pass them after the parser's bounds failure and a full table must still save.
template <typename FieldOf>
void AppendTableLine(std::string& text, int count, FieldOf fieldOf) {
  const int last = std::min(count, static_cast<int>(RunTable::kMaxColumn));
  if (last == 1 && fieldOf(1).empty()) {
    text.append("\"\"");  // a lone empty cell: an empty line would be skipped, the row lost
  } else {
    for (int k = 1; k <= last; ++k) {
      if (k > 1) text.push_back(',');
      AppendRunLogField(text, fieldOf(k));
    }
  }
  text.append(kLineEnd);
}

std::string RunLogText(const RunNotes& notes, const RunTable& table) {
  std::string text;
  for (const NoteLine& line : NoteLayout()) AppendNoteLine(text, line, notes);
  AppendTableLine(
      text, table.ColumnCount, [&](int c) -> auto& { return table.Columns(c).Header; });
  AppendTableLine(
      text, table.ColumnCount, [&](int c) -> auto& { return table.Columns(c).Units; });
  const int lastRow = std::min(static_cast<int>(table.RowCount), RunTable::kMaxRow);
  for (int row = 1; row <= lastRow; ++row)
    AppendTableLine(
        text, table.DataColumnCount, [&](int column) -> auto& { return table.Cells(column, row); });
  return text;
}

// ---- Reading ----

void ReadNoteLine(const std::string& line, RunNotes& notes) {
  for (const NoteLine& key : NoteLayout()) {
    const std::vector<NotePiece>& layout = key.pieces;
    if (layout.empty() || !line.starts_with(layout.front().text)) continue;
    FieldCursor from(line);
    for (size_t i = 1; i < layout.size(); ++i) {
      if (!layout[i].note) continue;
      NextField next = GetNextField(from, layout[i - 1].text);
      if (!next.found && key.added) {
        FieldCursor afterKey(line);
        std::string skipped;
        afterKey.Next(skipped);
        next = GetNextField(afterKey, layout[i - 1].text);
        next.resumeAt = from;
      }
      notes.*layout[i].note = std::move(next.value);
      from = next.resumeAt;
    }
  }
}

// The notes part, then the header line, the units line (whatever it holds) and the data rows.
class RunLogReader {
 public:
  RunLogReader(RunNotes& notes, RunTable& table) : notes_(notes), table_(table) {}

  // Takes the next line; false once a data row finds the table full, so reading can stop.
  bool Take(const std::string& line) {
    switch (state_) {
      case State::kNotes:
        if (line.empty()) return true;
        if (!line.starts_with(kHeaderKey)) {
          ReadNoteLine(line, notes_);
          return true;
        }
        table_.ColumnCount = StoreEntries(line, &ColumnDef::Header);
        state_ = State::kUnits;
        return true;
      case State::kUnits:
        StoreEntries(line, &ColumnDef::Units);
        state_ = State::kRows;
        return true;
      case State::kRows:
        if (line.empty()) return true;
        return StoreRow(line);
    }
    return true;
  }

  bool Overfull() const { return overfull_; }

 private:
  enum class State { kNotes, kUnits, kRows };

  // Reads the fields the table can hold into place(1), place(2), ...; reading stops there,
  // however long the line. Returns how many were read.
  template <typename Place>
  int16_t StoreFields(const std::string& line, Place place) {
    FieldCursor cursor(line);
    int16_t count = 0;
    while (count < RunTable::kMaxColumn && cursor.Next(place(count + 1))) ++count;
    if (count == RunTable::kMaxColumn && cursor.Next(spare_)) overfull_ = true;
    return count;
  }

  int16_t StoreEntries(const std::string& line, std::string ColumnDef::*part) {
    return StoreFields(line,
                       [&](int entry) -> std::string& { return table_.Columns(entry).*part; });
  }

  bool StoreRow(const std::string& line) {
    if (table_.RowCount >= RunTable::kMaxRow) {
      overfull_ = true;
      return false;
    }
    const int row = ++table_.RowCount;
    const int16_t count =
        StoreFields(line, [&](int column) -> std::string& { return table_.Cells(column, row); });
    // The widest row counts, so a later row's extra cells are shown and saved like the rest.
    table_.DataColumnCount = std::max(table_.DataColumnCount, count);
    return true;
  }

  RunNotes& notes_;
  RunTable& table_;
  State state_ = State::kNotes;
  bool overfull_ = false;
  std::string spare_;  // where a field past the last column is read, to learn that there is one
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void ReportNotRead(Reporter& reporter, const std::string& path) {
  reporter.Show(ApplicationTitle(), "ReadFile:  " + path + " not found.Quillon:  File Not Found");
}

}  // namespace

bool SaveFile(const std::string& path, const RunNotes& notes, const RunTable& table,
              Reporter& reporter) {
  return Guard(reporter, "SaveFile", [&] { ReplaceFile(path, RunLogText(notes, table)); });
}

ReadResult ReadRunLog(const std::string& path, RunNotes& notes, RunTable& table,
                      Reporter& reporter) {
  table.RowCount = 0;
  table.DataColumnCount = 0;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    ReportNotRead(reporter, path);
    return ReadResult::kNotRead;
  }
  LineReader lines(file.get());
  RunLogReader reader(notes, table);
  std::string line;
  while (lines.Next(line) && reader.Take(line)) {
  }
  if (lines.Failed()) {
    ReportNotRead(reporter, path);
    return ReadResult::kNotRead;
  }
  if (reader.Overfull())
    reporter.Show(ApplicationTitle(),
                  "ReadFile:  " + path +
                      " holds more than a run log can take; only the first 100 rows and 80 "
                      "columns were read.");
  CalculateColumns(table, reporter);
  return reader.Overfull() ? ReadResult::kTruncated : ReadResult::kRead;
}

void ReadFile(const std::string& path, RunNotes& notes, RunTable& table, Reporter& reporter) {
  ReadRunLog(path, notes, table, reporter);
}

}  // namespace quillon
