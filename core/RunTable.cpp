/*
 * Holds RunTable's out-of-line members and the table's free routines: checked alias access, the
 * parser's append operations, the 16-bit counter, the reset to the standard columns, and lookup by
 * alias. Out-of-range indexes throw Failure::OutOfRange, and a full count throws
 * Failure::Overflow. ClearArrays runs its reset under Guard, named "ClearArrays".
 */
#include "core/RunTable.h"

#include <limits>

#include "core/Failure.h"
#include "core/Guard.h"

namespace quillon {
namespace {

// The bound is inclusive: for the six aliases, last is 5.
void CheckIndex(int index, int last) {
  if (index < 0 || index > last) throw Failure::OutOfRange();
}

// aliasCount is how many aliases FindColumn compares. With 1, secondAlias is stored but never
// matched.
struct StandardColumn {
  const char* name;
  const char* header;
  const char* units;
  int32_t aliasCount;
  const char* secondAlias;
};

// Entries 5 and 14 are computed, so no printout line may ever match them (AliasCount 0).
constexpr std::array<StandardColumn, 19> kStandardColumns{{
    {"FRAME", "FRAME", "", 1, ""},
    {"ENGINE RPM", "RPM", "", 2, "RPM"},
    {"VEHICLE SPEED SENS", "SPEED", "MPH", 1, ""},
    {"MAP VOLTS", "MAP", "V", 1, ""},
    {"BOOST", "BOOST", "PSI", 0, ""},
    {"KNOCK ACTIVE", "KNK?", "", 1, ""},
    {"KNOCK RETARD #1", "KNK#1", "DEG", 2, "KNOCK RET CYL 1"},
    {"KNOCK RETARD #2", "KNK#2", "DEG", 2, "KNOCK RET CYL 2"},
    {"KNOCK RETARD #3", "KNK#3", "DEG", 2, "KNOCK RET CYL 3"},
    {"KNOCK RETARD #4", "KNK#4", "DEG", 2, "KNOCK RET CYL 4"},
    {"O2 VOLTS", "O2", "V", 1, ""},
    {"ELECTRONIC ADV/RET", "ADV", "DEG", 1, ""},
    {"INJ PULSE WIDTH", "INJ PW", "MS", 1, ""},
    {"INJ DUTY CYCLE", "INJ DC", "%", 0, ""},
    {"CHARGE TEMP", "CHG TMP", "DEG F", 1, ""},
    {"ENGINE COOLANT TEMP", "COOLANT", "DEG F", 2, "COOLANT TEMP"},
    {"THROT POS SENS VOLTS", "TPS V", "TPS V", 2, "THROT POS SENSOR"},
    {"MAP", "MAP", "IHG", 1, ""},
    {"VACUUM", "VAC", "IHG", 1, ""},
}};

}  // namespace

std::string& ColumnDef::Alias(int index) {
  CheckIndex(index, static_cast<int>(Aliases.size()) - 1);
  return Aliases[static_cast<size_t>(index)];
}

const std::string& ColumnDef::Alias(int index) const {
  CheckIndex(index, static_cast<int>(Aliases.size()) - 1);
  return Aliases[static_cast<size_t>(index)];
}

void RunTable::ThrowOutOfRange() { throw Failure::OutOfRange(); }

// For example, a RowCount of 100 becomes 101, and then Cells(1, 101) throws.
void RunTable::AppendRow(const std::string& frameNumber) {
  Increment(RowCount);
  Cells(kFrameColumn, RowCount) = frameNumber;
}

// The value goes into the current last row, at DataColumnCount. That counter is advanced apart
// from ColumnCount. After ClearArrays both are 19, so the first appended column is entry 20 and
// data column 20. Setting Alias(0) with an AliasCount of 1 lets FindColumn find the new column by
// its name.
void RunTable::AppendColumn(const std::string& name, const std::string& units,
                            const std::string& value) {
  Increment(ColumnCount);
  ColumnDef& entry = Columns(ColumnCount);
  entry.Name = name;
  entry.Alias(0) = name;
  entry.AliasCount = 1;
  entry.Header = name;
  entry.Units = units;
  Increment(DataColumnCount);
  Cells(DataColumnCount, RowCount) = value;
}

void Increment(int16_t& count) {
  // The check comes before the increment, so at 32767 the count stays put instead of wrapping.
  if (count == std::numeric_limits<int16_t>::max()) throw Failure::Overflow();
  ++count;
}

void ClearArrays(RunTable& table, Reporter& reporter) {
  Guard(reporter, "ClearArrays", [&] {
    // Entry 0 is reset too, although the standard columns fill only entries 1 to 19. So standard
    // entry i lands at i + 1, and FRAME is kFrameColumn.
    for (int entry = 0; entry <= RunTable::kMaxColumn; ++entry) table.Columns(entry) = ColumnDef{};
    for (size_t i = 0; i < kStandardColumns.size(); ++i) {
      const StandardColumn& standard = kStandardColumns[i];
      ColumnDef& entry = table.Columns(static_cast<int>(i) + 1);
      entry.Name = standard.name;
      entry.Header = standard.header;
      entry.Units = standard.units;
      entry.Alias(0) = standard.name;
      entry.Alias(1) = standard.secondAlias;
      entry.AliasCount = standard.aliasCount;
    }
    table.ColumnCount = static_cast<int16_t>(kStandardColumns.size());
    // Clears all 81 by 101 cells, row 0 and column 0 included.
    for (int column = 0; column <= RunTable::kMaxColumn; ++column)
      for (int row = 0; row <= RunTable::kMaxRow; ++row) table.Cells(column, row).clear();
    table.RowCount = 0;
    table.DataColumnCount = static_cast<int16_t>(kStandardColumns.size());
  });
}

// Entries whose AliasCount is 0 never match. FindColumn("MAP") gives 18, because entry 4's only
// alias is "MAP VOLTS". FindColumn("RPM") gives 2, through that entry's second alias.
int16_t FindColumn(const RunTable& table, std::string_view name) {
  for (int entry = 1; entry <= table.ColumnCount; ++entry) {
    const ColumnDef& column = table.Columns(entry);
    for (int alias = 0; alias < column.AliasCount; ++alias)
      if (column.Alias(alias) == name) return static_cast<int16_t>(entry);
  }
  return 0;
}

}  // namespace quillon
