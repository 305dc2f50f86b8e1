/*
 * Checks the help page's 79-line instruction text and that the Help tab's list holds one copy of
 * it however often the page is filled.
 */
#include <QListWidget>

#include "core/HelpText.h"
#include "tests/ui/main/MainWindowFixture.h"

namespace quillon {
namespace {

TEST(HelpTextTest, HoldsTheSeventyNineInstructionLines) {
  ASSERT_EQ(kHelpLines.size(), 79u);
  std::vector<int> empty;
  for (size_t i = 0; i < kHelpLines.size(); ++i) {
    // Blank positions are recorded 1-based, to match the list below.
    if (kHelpLines[i].empty()) empty.push_back(static_cast<int>(i) + 1);
  }
  EXPECT_EQ(empty, (std::vector<int>{2, 15, 17, 25, 28, 33, 35, 38, 55, 67, 70, 73, 79}));
  EXPECT_EQ(kHelpLines[0], "How to use the Quillon:");
  // The 21st and 30th lines hold the same text.
  EXPECT_EQ(kHelpLines[20], kHelpLines[29]);
  // Blanks that are easy to lose in a copy.
  EXPECT_EQ(kHelpLines[10],
            "      after.  For a drag run, hit the button AFTER you have staged, and ");
  EXPECT_EQ(kHelpLines[11],
            "      BEFORE you hit the return road.  I always hit the button after I ");
  EXPECT_EQ(kHelpLines[35].substr(0, 12), "    NOTE:  I");
  EXPECT_EQ(kHelpLines[36].substr(0, 16), "           from ");
  EXPECT_EQ(kHelpLines[77], "4.  Save the notes and new run log to a new file");
}

TEST_F(MainWindowTest, HelpListHoldsTheTextOnceWhateverTheVisits) {
  auto& list = Find<QListWidget>("lstHelp");
  for (const char* key : {"Help", "Notes", "Help", "RunLog", "Help"}) SelectTab(key);
  // Even a fill while the page is already shown leaves one copy.
  window.TabStrip1_Click();

  EXPECT_FALSE(Find<QWidget>("picHelp").isHidden());
  EXPECT_TRUE(Find<QWidget>("picNotes").isHidden());
  ASSERT_EQ(list.count(), 79);
  for (int i = 0; i < list.count(); ++i) {
    // Each list row must match its help line exactly, leading blanks included.
    EXPECT_EQ(list.item(i)->text().toStdString(), kHelpLines[static_cast<size_t>(i)]) << i + 1;
  }
}

}  // namespace
}  // namespace quillon
