/*
 * Checks FindingBands and BandsOfColumns. FindingBands turns findings, each a column and the rows
 * from 1 that were flagged, into frame bands per column, using the frame each row holds. Each band
 * reaches half a frame past its first and last frames, and rows whose frames are neighbours in the
 * run join into one band. BandsOfColumns joins the bands of the chosen columns and merges any that
 * overlap.
 */
#include "ui/chart/FindingBands.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// Lists each row's frame, starting at row 1, with the second field of RowPlaces set to false.
RowPlaces Places(std::vector<std::optional<double>> frames) { return {std::move(frames), false}; }

// Builds a finding on one column that flags the given rows.
Finding On(int column, std::vector<int> rows) {
  Finding finding;
  finding.column = column;
  finding.rows = std::move(rows);
  return finding;
}

// Flattens bands to pairs so that EXPECT_EQ can compare a whole list at once.
std::vector<std::pair<double, double>> Pairs(const std::vector<FrameRange>& bands) {
  std::vector<std::pair<double, double>> pairs;
  for (const FrameRange& band : bands) pairs.emplace_back(band.first, band.last);
  return pairs;
}

TEST(FindingBandsTest, NeighbouringFramesOfTheRunMakeOneBand) {
  struct Case {
    const char* what;
    std::vector<std::optional<double>> frames;  // by row, from 1
    std::vector<int> rows;
    std::vector<std::pair<double, double>> bands;
  };
  // Worked numbers: rows 1 to 3 hold frames 1 to 3 and give 0.5 to 3.5, while row 5 stands apart
  // and gives 4.5 to 5.5. Frames 0 and 2 have no frame between them in the run, so they are
  // neighbours and give -0.5 to 2.5. Rows 9 and 0 fall outside a two-row table, which leaves row 2
  // alone: 1.5 to 2.5.
  const Case cases[] = {
      {"two stretches", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 5}, {{0.5, 3.5}, {4.5, 5.5}}},
      {"frames counted in twos are still neighbours", {0, 2, 4}, {1, 2}, {{-0.5, 2.5}}},
      {"rows out of frame order", {3, 1, 2}, {3, 2}, {{0.5, 2.5}}},
      // As the checks count stretches: a row without a frame is not checked, so it parts nothing.
      {"a row without a frame is passed over", {1, std::nullopt, 3, 4}, {1, 3}, {{0.5, 3.5}}},
      {"rows past the table are left out", {1, 2}, {2, 9, 0}, {{1.5, 2.5}}},
      {"a lone frame", {-1, 0, 1}, {2}, {{-0.5, 0.5}}},
  };
  for (const Case& c : cases) {
    // Every case flags a single column, 4, so exactly one entry for that column must come back.
    const auto shaded = FindingBands({On(4, c.rows)}, Places(c.frames));
    ASSERT_EQ(shaded.size(), 1u) << c.what;
    EXPECT_EQ(shaded[0].column, 4) << c.what;
    EXPECT_EQ(Pairs(shaded[0].bands), c.bands) << c.what;
  }
}

TEST(FindingBandsTest, FindingsOnOneColumnShareItsBandsAndPanesJoinOverlaps) {
  const RowPlaces places = Places({1, 2, 3, 4, 5, 6, 7, 8});
  // Both findings on column 4 fold into its one entry: rows 1, 2, 3 and 7 give 0.5 to 3.5 and 6.5
  // to 7.5. That entry comes first, because column 4 is the first column in the findings.
  const auto shaded = FindingBands({On(4, {1, 2}), On(7, {2, 3, 4}), On(4, {2, 3, 7})}, places);
  ASSERT_EQ(shaded.size(), 2u);
  EXPECT_EQ(Pairs(shaded[0].bands),
            (std::vector<std::pair<double, double>>{{0.5, 3.5}, {6.5, 7.5}}));
  // Column 7's band, 1.5 to 4.5, overlaps column 4's band 0.5 to 3.5, so the two join into 0.5 to
  // 4.5. The band 6.5 to 7.5 stays apart.
  EXPECT_EQ(Pairs(BandsOfColumns(shaded, {7, 4})),
            (std::vector<std::pair<double, double>>{{0.5, 4.5}, {6.5, 7.5}}));
  // A column with no findings gives no bands, and so does an empty list of findings.
  EXPECT_TRUE(BandsOfColumns(shaded, {5}).empty());
  EXPECT_TRUE(FindingBands({}, places).empty());
}

}  // namespace
}  // namespace quillon
