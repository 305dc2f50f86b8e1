/*
 * Tests the run table as ClearArrays resets it: a dictionary of 19 entries with no rows. They also
 * cover FindColumn's exact lookup by name or alias, the bounds on cell, column and alias access,
 * and how AppendRow counts rows. SetUp resets the table before each test, so every lookup and
 * write starts from those standard entries. Access outside the bounds is expected to throw a
 * Failure numbered kOutOfRange.
 */
#include "core/RunTable.h"

#include <gtest/gtest.h>

#include "core/Failure.h"
#include "tests/RecordingReporter.h"
#include "tests/RestrictFalseAlarm.h"

namespace quillon {
namespace {

class RunTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearArrays(table, reporter); }
  RunTable table;
  RecordingReporter reporter;
};

TEST_F(RunTableTest, FindColumnMatchesAliasesExactly) {
  const std::pair<const char*, int> cases[] = {
      {"ENGINE RPM", 2},
      {"RPM", 2},
      {"MAP", 18},
      {"MAP VOLTS", 4},
      {"KNOCK RET CYL 3", 9},
      {"COOLANT TEMP", 16},
      {"THROT POS SENSOR", 17},
      {"FRAME", 1},
      {"VACUUM", 19},
      // Computed columns are never matched; headers are not aliases; case and blanks count.
      {"BOOST", 0},
      {"INJ DUTY CYCLE", 0},
      {"VAC", 0},
      {"rpm", 0},
      {"RPM ", 0},
      {"", 0},
  };
  // FindColumn gives the entry number of a matching name or alias, or 0 when nothing matches. For
  // example, "MAP" finds 18 while "MAP VOLTS" finds 4.
  for (const auto& [name, entry] : cases) EXPECT_EQ(FindColumn(table, name), entry) << name;
}

TEST_F(RunTableTest, ResetGivesTheStandardDictionary) {
  EXPECT_EQ(table.ColumnCount, 19);
  EXPECT_EQ(table.DataColumnCount, 19);
  EXPECT_EQ(table.RowCount, 0);
  const ColumnDef& tps = table.Columns(17);
  EXPECT_EQ(tps.Name, "THROT POS SENS VOLTS");
  EXPECT_EQ(tps.Header, "TPS V");
  EXPECT_EQ(tps.Units, "TPS V");
  const ColumnDef& boost = table.Columns(5);
  EXPECT_EQ(boost.Alias(0), "BOOST");  // holds its name though it is never searched
  EXPECT_EQ(boost.AliasCount, 0);
  // Entries 4 and 18 share a header, so a header cannot single out an entry; lookups go by name
  // and alias only.
  EXPECT_EQ(table.Columns(4).Header, table.Columns(18).Header);
  EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(RunTableTest, ResetAfterAFullRunEmptiesEverything) {
  // Index 0 and the top bounds are filled too, so the reset is shown to clear every cell, not only
  // those in use.
  for (int column = 0; column <= RunTable::kMaxColumn; ++column)
    for (int row = 0; row <= RunTable::kMaxRow; ++row) {
      QUILLON_RESTRICT_FALSE_ALARM_BEGIN
      table.Cells(column, row) = "x";
      QUILLON_RESTRICT_FALSE_ALARM_END
    }
  while (table.ColumnCount < RunTable::kMaxColumn) table.AppendColumn("NEW", "U", "1");
  table.RowCount = 100;

  ClearArrays(table, reporter);

  for (int column = 0; column <= RunTable::kMaxColumn; ++column)
    for (int row = 0; row <= RunTable::kMaxRow; ++row)
      ASSERT_EQ(table.Cells(column, row), "") << column << "," << row;
  for (int entry = 20; entry <= RunTable::kMaxColumn; ++entry) {
    EXPECT_EQ(table.Columns(entry).Name, "");
    EXPECT_EQ(table.Columns(entry).Alias(0), "");
    EXPECT_EQ(table.Columns(entry).AliasCount, 0);
  }
  EXPECT_EQ(table.ColumnCount, 19);
  EXPECT_EQ(table.DataColumnCount, 19);
  EXPECT_EQ(table.RowCount, 0);
}

TEST_F(RunTableTest, AccessOutsideTheBoundsIsFailureNine) {
  // Row 100 and entry 80 are the last valid indices, and one past either throws.
  table.Cells(1, 100) = "ok";
  table.Columns(80).Header = "ok";
  auto expectOutOfRange = [](auto access) {
    try {
      access();
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), Failure::kOutOfRange);
    }
  };
  expectOutOfRange([&] { table.Cells(1, 101); });
  expectOutOfRange([&] { table.Cells(81, 1); });
  expectOutOfRange([&] { table.Cells(-1, 1); });
  expectOutOfRange([&] { table.Columns(81); });
  expectOutOfRange([&] { table.Columns(1).Alias(6); });
}

TEST_F(RunTableTest, AppendRowAdvancesTheCountBeforeTheFailingWrite) {
  // With 100 rows, AppendRow raises the count to 101 before the write to row 101 throws, so the
  // count stays one past the last stored row.
  table.RowCount = 100;
  EXPECT_THROW(table.AppendRow("-30"), Failure);
  EXPECT_EQ(table.RowCount, 101);
}

TEST_F(RunTableTest, AColumnNamedByTheEmptyTextIsFoundAfterItIsAppended) {
  // On the reset table the empty text finds nothing; once an entry with an empty name is appended
  // as 20, it matches.
  table.AppendColumn("", "", "7");
  EXPECT_EQ(FindColumn(table, ""), 20);
}

}  // namespace
}  // namespace quillon
