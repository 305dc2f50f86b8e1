#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class Reporter;

struct ColumnDef {
  std::string Name;
  std::string Header;
  std::string Units;
  std::array<std::string, 6> Aliases;
  int32_t AliasCount = 0;

  // Checked alias access: an index outside 0..5 throws Failure 9.
  std::string& Alias(int index);
  const std::string& Alias(int index) const;
};

// One recorded run: the column dictionary and the cells, allocated once at full size.
// Every access outside the bounds throws Failure 9, which ends the calling routine.
class RunTable {
 public:
  static constexpr int kMaxColumn = 80;
  static constexpr int kMaxRow = 100;

  // Standard column numbers that other routines rely on.
  static constexpr int kFrameColumn = 1;
  static constexpr int kRpmColumn = 2;
  static constexpr int kBoostColumn = 5;
  static constexpr int kPulseWidthColumn = 13;
  static constexpr int kDutyCycleColumn = 14;
  static constexpr int kMapColumn = 18;
  static constexpr int kVacuumColumn = 19;

  // Inline: a run log read goes through these for every cell.
  ColumnDef& Columns(int entry) { return columns_[Checked(entry, kMaxColumn)]; }
  const ColumnDef& Columns(int entry) const { return columns_[Checked(entry, kMaxColumn)]; }
  std::string& Cells(int column, int row) { return cells_[CellIndex(column, row)]; }
  const std::string& Cells(int column, int row) const { return cells_[CellIndex(column, row)]; }

  // Parser operations: the count is advanced first, then the first text is written, so a
  // bounds failure leaves the count advanced.
  void AppendRow(const std::string& frameNumber);
  void AppendColumn(const std::string& name, const std::string& units, const std::string& value);

  int16_t RowCount = 0;
  int16_t ColumnCount = 0;
  int16_t DataColumnCount = 0;

 private:
  [[noreturn]] static void ThrowOutOfRange();
  static size_t Checked(int index, int last) {
    if (index < 0 || index > last) [[unlikely]]
      ThrowOutOfRange();
    return static_cast<size_t>(index);
  }
  static size_t CellIndex(int column, int row) {
    return Checked(column, kMaxColumn) * (kMaxRow + 1) + Checked(row, kMaxRow);
  }

  std::array<ColumnDef, kMaxColumn + 1> columns_{};
  std::vector<std::string> cells_ = std::vector<std::string>((kMaxColumn + 1) * (kMaxRow + 1));
};

// Adds one to a 16-bit count; throws Failure 6 past 32767.
void Increment(int16_t& count);

// Resets the table to the 19 standard columns. Guarded under "ClearArrays".
void ClearArrays(RunTable& table, Reporter& reporter);

// Entry number whose first AliasCount aliases hold exactly name, lowest first; 0 when none.
int16_t FindColumn(const RunTable& table, std::string_view name);

}  // namespace quillon
