/*
 * Checks Guard, which runs a routine and, when it throws a Failure, stops it there, shows one
 * "QuillonError" box naming the routine and the failure, and returns false; a routine that returns
 * normally gives true and no box.
 */
#include "core/Guard.h"

#include <gtest/gtest.h>

#include "tests/RecordingReporter.h"

namespace quillon {
namespace {

TEST(GuardTest, FailureEndsTheRoutineAndShowsOneErrorBox) {
  RecordingReporter reporter;
  bool reachedEnd = false;
  int written = 0;
  const bool ok = Guard(reporter, "SaveFile", [&] {
    written = 1;
    throw Failure::OutOfRange();
    reachedEnd = true;
  });
  EXPECT_FALSE(ok);
  EXPECT_FALSE(reachedEnd);
  EXPECT_EQ(written, 1);  // state written before the failure stays
  ASSERT_EQ(reporter.boxes.size(), 1u);
  EXPECT_EQ(reporter.boxes[0].title, "QuillonError");
  EXPECT_EQ(reporter.boxes[0].text, "SaveFile, error: 9 Occurred.  Subscript out of range");
}

TEST(GuardTest, SuccessShowsNothing) {
  RecordingReporter reporter;
  EXPECT_TRUE(Guard(reporter, "FillGrid", [] {}));
  EXPECT_TRUE(reporter.boxes.empty());
}

}  // namespace
}  // namespace quillon
