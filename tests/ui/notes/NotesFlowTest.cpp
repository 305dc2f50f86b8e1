/*
 * Drives the main window through tab changes to check how the Notes page and the RunNotes record
 * stay in step. Showing the page fills only the empty boxes, from the record or, for date and
 * time, from the fake clock. The boxes are written back to the record only when the RunLog tab is
 * selected, so a trip through Help drops edits and Clear All. The page is made on its first visit
 * and must then show a run that was opened earlier, at the window's current size.
 */
#include <QTest>

#include "tests/ui/common/SampleRun.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/notes/NoteBoxes.h"

namespace quillon {
namespace {

class NotesFlowTest : public MainWindowTest {
 protected:
  // Every box's text, in the order of the notes.
  std::vector<std::string> AllBoxes() {
    std::vector<std::string> texts;
    // kNoteBoxPlaces fixes the order, so the result compares entry by entry with an expected
    // vector of 35 texts.
    for (const NoteBoxPlace& place : kNoteBoxPlaces) texts.push_back(BoxText(place.name));
    return texts;
  }
};

TEST_F(NotesFlowTest, FirstVisitShowsTodayAndTheRecordWaitsForTheRunLogTab) {
  clock.now = QDateTime(QDate(2004, 5, 6), QTime(9, 2, 3));

  SelectTab("Notes");

  EXPECT_FALSE(Find<QWidget>("picNotes").isHidden());
  EXPECT_TRUE(Find<QWidget>("picRunLog").isHidden());
  // Every box is empty except the first two, which are filled from the clock: 2004-05-06 09:02:03
  // is shown as "05-06-2004" and "09:02:03".
  std::vector<std::string> expected(35);
  expected[0] = "05-06-2004";
  expected[1] = "09:02:03";
  EXPECT_EQ(AllBoxes(), expected);
  // Showing the page leaves the record as it was; the clock's date and time reach it only when
  // RunLog is selected.
  EXPECT_EQ(notes, RunNotes{});

  SelectTab("RunLog");
  EXPECT_EQ(notes.Date, "05-06-2004");
  EXPECT_EQ(notes.Time, "09:02:03");
}

TEST_F(NotesFlowTest, OnlyBoxesOfLengthZeroAreFilled) {
  notes.Date = "01-02-2003";
  notes.Car = "white coupe";
  notes.Engine = "V8";
  notes.Line9 = "last line";
  Box("txtCar").setText("red coupe");
  // A single blank has length one, so the page keeps it and does not fill it from the record's
  // "V8".
  Box("txtEngine").setText(" ");

  SelectTab("Notes");

  EXPECT_EQ(BoxText("txtDate"), "01-02-2003");
  EXPECT_EQ(BoxText("txtTime"), "14:02:33");  // its field is empty: the clock
  EXPECT_EQ(BoxText("txtCar"), "red coupe");
  EXPECT_EQ(BoxText("txtEngine"), " ");
  EXPECT_EQ(BoxText("txtLine9"), "last line");
}

TEST_F(NotesFlowTest, ClearAllLastsOnlyThroughTheRunLogTab) {
  notes.Car = "white coupe";
  SelectTab("Notes");
  Button("cmdClearNotes").click();
  EXPECT_EQ(AllBoxes(), std::vector<std::string>(35));

  // By way of the Help page nothing is stored: the boxes fill again.
  SelectTab("Help");
  SelectTab("Notes");
  EXPECT_EQ(BoxText("txtCar"), "white coupe");

  // By way of the Run Log page the empty boxes are stored.
  Button("cmdClearNotes").click();
  SelectTab("RunLog");
  EXPECT_EQ(notes, RunNotes{});
  // A clock set after the stored clear shows that the record now has no date or time, so the page
  // fills both again, while Car stays empty.
  clock.now = QDateTime(QDate(2005, 12, 31), QTime(23, 59, 58));
  SelectTab("Notes");
  EXPECT_EQ(BoxText("txtDate"), "12-31-2005");
  EXPECT_EQ(BoxText("txtTime"), "23:59:58");
  EXPECT_EQ(BoxText("txtCar"), "");
}

TEST_F(NotesFlowTest, ClickOnTheSelectedNotesTabFillsAgain) {
  notes.Car = "white coupe";
  window.show();
  // A real click on the tab bar is used so that the second click lands on a tab that is already
  // selected, which still fills the empty boxes again.
  QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().tabRect(TabIndex("Notes")).center());
  ASSERT_EQ(BoxText("txtCar"), "white coupe");
  Button("cmdClearNotes").click();

  QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().tabRect(TabIndex("Notes")).center());

  EXPECT_EQ(BoxText("txtCar"), "white coupe");
}

TEST_F(NotesFlowTest, EditsReachTheRecordAndTheFileOnlyThroughTheRunLogTab) {
  SelectTab("Notes");
  Box("txtCar").setText("red coupe");
  Box("txtLine3").setText("launch at 3500");

  SelectTab("Help");
  EXPECT_EQ(notes.Car, "");
  SelectTab("Notes");
  EXPECT_EQ(BoxText("txtCar"), "red coupe");

  SelectTab("RunLog");
  EXPECT_EQ(notes.Car, "red coupe");
  EXPECT_EQ(notes.Line3, "launch at 3500");

  state.UnsavedData = true;  // as a finished capture leaves it
  const std::string path = PathOf("edited.csv");
  dialogs.Choose(path);
  // dialogs.Choose sets the path that the save dialog returns, so calling the slot directly writes
  // the file there.
  window.cmdSave_Click();
  RunNotes read;
  RunTable readTable;
  RecordingReporter reporter;
  // The file is read into fresh structures, so the check depends on the file alone and not on the
  // window's record.
  ReadFile(path, read, readTable, reporter);
  EXPECT_EQ(read.Car, "red coupe");
  EXPECT_EQ(read.Line3, "launch at 3500");
}

TEST_F(NotesFlowTest, NotesReadByOpenSurviveATripThroughTheHelpPage) {
  SampleRun run;
  run.notes.Date.clear();
  run.Save(PathOf("run12.csv"));

  Open(PathOf("run12.csv"));
  SelectTab("Help");
  SelectTab("RunLog");
  // The trip through Help must not write the page's boxes over the notes that Open read.
  EXPECT_EQ(notes, run.notes);

  // The empty date read from the file is shown as today's date.
  SelectTab("Notes");
  EXPECT_EQ(BoxText("txtDate"), "05-16-2004");
  EXPECT_EQ(BoxText("txtCar"), "white coupe");
}

// The page is made on its first visit: what happened before must look as if it had always been.
TEST_F(NotesFlowTest, APageMadeLateShowsTheRunOpenedBeforeAtTheWindowsSize) {
  SampleRun run;
  run.Save(PathOf("early.csv"));
  Open(PathOf("early.csv"));
  window.resize(1000, 700);
  SelectTab("Help");
  SelectTab("RunLog");
  ASSERT_EQ(window.findChild<QWidget*>("picNotes"), nullptr);  // not made yet
  EXPECT_EQ(notes, run.notes);
  // Both the record and the current run sheet must hold the opened notes, even though no page
  // existed to show them.
  EXPECT_EQ(window.CurrentRunSheet().notes, run.notes);

  SelectTab("Notes");
  EXPECT_EQ(BoxText("txtCar"), run.notes.Car);
  EXPECT_EQ(BoxText("txtLine1"), run.notes.Line1);
  const QWidget& page = Find<QWidget>("picNotes");
  EXPECT_FALSE(page.isHidden());
  // The page made late takes the size that the existing pages have after the resize to 1000 x 700.
  EXPECT_EQ(page.width(), Find<QWidget>("picHelp").width());
  EXPECT_EQ(page.height(), Find<QWidget>("picHelp").height());
}

}  // namespace
}  // namespace quillon
