/*
 * Checks that NotesDifference lists the set-up and time-slip notes that differ between two runs,
 * in page order, comparing them without surrounding blanks.
 */
#include "analysis/NotesDifference.h"

#include <gtest/gtest.h>

#include "core/RunNotes.h"

namespace quillon {
namespace {

// A note only one run has shows with an empty side, e.g. "Tires: slicks -> ".
std::vector<std::string> Lines(const std::vector<NoteChange>& changes) {
  std::vector<std::string> lines;
  for (const NoteChange& change : changes)
    lines.push_back(change.label + ": " + change.current + " -> " + change.compare);
  return lines;
}

TEST(NotesDifferenceTest, SetUpAndTimeSlipNotesThatDifferInPageOrder) {
  RunNotes race2, race3;
  race2.Date = "06-12-2004";
  race3.Date = "06-13-2004";
  race2.Line1 = "cool air";
  race2.DynoFile = "a.dyn";
  race2.Calibration = "race 2";
  race3.Calibration = "race 3";
  race2.QtrTime = "13.04";
  race3.QtrTime = "12.91";
  race2.Qtr8thMPH = "84.9";
  race3.Qtr8thMPH = "84.9 ";  // blanks around a note are no difference
  race2.Tires = "slicks";     // a note only one run has
  race3.TargetBoost =
      "\xB0"
      "21";  // Latin-1 bytes are kept as they are
  race2.QtrMPH = "104.8";
  race3.QtrMPH = "105.2";
  // Date, Line1 and DynoFile also differ but are not expected, and "84.9" matches "84.9 " with its
  // blank.
  EXPECT_EQ(Lines(NotesDifference(race2, race3)),
            (std::vector<std::string>{"Tires: slicks -> ", "Calibration: race 2 -> race 3",
                                      "Target Boost:  -> \xB0"
                                      "21",
                                      "1/4: 13.04 -> 12.91", "1/4 MPH: 104.8 -> 105.2"}));
  // A run compared with itself gives no change.
  EXPECT_TRUE(NotesDifference(race2, race2).empty());
}

}  // namespace
}  // namespace quillon
