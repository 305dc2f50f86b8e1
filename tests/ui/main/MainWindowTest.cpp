/*
 * Tests the main window built by the fixture: its start-up state and size, tab switching by click
 * and by Ctrl with a digit, Open and Save through the fake file dialogs, walking the grid with the
 * keyboard, and how controls follow a resize. Runs are written to the temporary folder with
 * SampleRun. What Save wrote is read back with ReadFile after ClearArrays. Each test checks both
 * the widgets and the shared Module1 fields OpenedPath, SavedPath and UnsavedData.
 */
#include <QCoreApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "core/Guard.h"
#include "tests/GridHeadingsShown.h"
#include "tests/ui/common/SampleRun.h"
#include "tests/ui/main/MainWindowFixture.h"

namespace quillon {
namespace {

// The 19 headings a run log shows in the grid; MAP appears twice, in the 4th and 18th places.
const QStringList kStandardHeadings{
    "FRAME", "RPM", "SPEED",  "MAP",    "BOOST",   "KNK?",    "KNK#1", "KNK#2", "KNK#3", "KNK#4",
    "O2",    "ADV", "INJ PW", "INJ DC", "CHG TMP", "COOLANT", "TPS V", "MAP",   "VAC"};

TEST_F(MainWindowTest, StartsOnTheRunLogPageWithSaveDisabled) {
  const QString title = QString::fromStdString(ApplicationTitle());
  EXPECT_EQ(window.windowTitle(), title);
  EXPECT_EQ(QCoreApplication::applicationName(), title);
  // 12120 x 7935 twips, centred in the free area of the screen and shrunk to fit it: the test
  // screen is 800 wide.
  const QRect area = window.screen()->availableGeometry();
  // 12120 / 15 = 808 and 7935 / 15 = 529 pixels, cut to the free area where that is smaller.
  const QSize size = QSize(808, 529).boundedTo(area.size());
  EXPECT_EQ(window.size(), size);
  // The window is centred in the free area; on an 800-wide area the width becomes 800, so the left
  // edge is area.left().
  EXPECT_EQ(window.pos(), QPoint(area.left() + (area.width() - size.width()) / 2,
                                 area.top() + (area.height() - size.height()) / 2));
  // The frame, title bar included, must fit inside the free area too.
  EXPECT_TRUE(area.contains(window.frameGeometry()));

  EXPECT_FALSE(Find<QWidget>("picRunLog").isHidden());
  EXPECT_TRUE(Find<QWidget>("picNotes").isHidden());
  EXPECT_TRUE(Find<QWidget>("picHelp").isHidden());
  EXPECT_TRUE(Find<QWidget>("picChart").isHidden());
  EXPECT_FALSE(Button("cmdSave").isEnabled());
  EXPECT_TRUE(Button("cmdCapture").isEnabled());
  EXPECT_TRUE(Button("cmdOpen").isEnabled());

  ASSERT_EQ(Tabs().count(), 4);
  EXPECT_EQ(Tabs().currentIndex(), 0);
  const char* expected[4][3] = {{"Run Log", "RunLog", "Capture/Open/Save Run Logs"},
                                {"Chart", "Chart", "The run as curves"},
                                {"Notes", "Notes", "Manage Run Notes"},
                                {"Help", "Help", "Quillon Help"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Tabs().tabText(i), QLatin1String(expected[i][0]));
    EXPECT_EQ(Tabs().tabData(i).toString(), QLatin1String(expected[i][1]));
    EXPECT_EQ(Tabs().tabToolTip(i), QLatin1String(expected[i][2]));
  }

  // The grid's design shape: one empty row of five blank columns.
  const auto& grid = Find<QtGridView>("ubGrid1");
  EXPECT_EQ(grid.rowCount(), 1);
  // Before any run is opened, the grid shows five blank headings.
  EXPECT_EQ(GridHeadingsShown(grid), QStringList(5, QString()));

  const auto& timer = Find<QTimer>("CaptureCompleteTimer");
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(timer.interval(), 500);

  // Nothing is reset or copied at start.
  EXPECT_EQ(table.ColumnCount, 0);
  EXPECT_EQ(notes, RunNotes{});
  EXPECT_TRUE(boxes.boxes.empty());

  // Save is not reachable yet; even a direct call does nothing.
  window.cmdSave_Click();
  EXPECT_TRUE(dialogs.saveRequests.empty());
}

TEST_F(MainWindowTest, EachTabShowsOnlyItsPage) {
  // Every page is left once for each of the other three.
  const struct {
    const char* key;
    const char* page;
  } visits[] = {{"Help", "picHelp"},   {"Notes", "picNotes"},   {"RunLog", "picRunLog"},
                {"Help", "picHelp"},   {"RunLog", "picRunLog"}, {"Notes", "picNotes"},
                {"Help", "picHelp"},   {"Chart", "picChart"},   {"RunLog", "picRunLog"},
                {"Chart", "picChart"}, {"Notes", "picNotes"},   {"Chart", "picChart"},
                {"Help", "picHelp"}};
  // Each visit checks all four pages, so a page left visible by an earlier tab would fail here.
  for (const auto& visit : visits) {
    SelectTab(visit.key);
    for (const char* page : {"picRunLog", "picNotes", "picHelp", "picChart"}) {
      EXPECT_EQ(Find<QWidget>(page).isHidden(), std::string(page) != visit.page)
          << page << " after " << visit.key;
    }
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

// Ctrl and the tab's number choose it from anywhere in the window, as a click on it does.
TEST_F(MainWindowTest, CtrlAndATabsNumberSelectsIt) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const struct {
    Qt::Key key;
    const char* page;
  } presses[] = {{Qt::Key_2, "picChart"},
                 {Qt::Key_3, "picNotes"},
                 {Qt::Key_4, "picHelp"},
                 {Qt::Key_4, "picHelp"},
                 {Qt::Key_1, "picRunLog"}};
  for (const auto& press : presses) {
    // The keys go to the grid, so the shortcut must work with focus away from the tab strip.
    // Ctrl+4 pressed twice stays on Help.
    QTest::keyClick(&Find<QWidget>("ubGrid1"), press.key, Qt::ControlModifier);
    EXPECT_FALSE(Find<QWidget>(press.page).isHidden()) << press.page;
  }
  EXPECT_EQ(Tabs().currentIndex(), 0);
}

TEST_F(MainWindowTest, OpenShowsTheRunAndKeepsItsNotesInTheBoxes) {
  const SampleRun run;
  // The file has a .txt name; Save later proposes the same name with .csv.
  const std::string path = PathOf("run12.txt");
  run.Save(path);

  Open(path);

  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  EXPECT_EQ(dialogs.openRequests[0].title, "Input File to Open...");
  EXPECT_EQ(dialogs.openRequests[0].filter, "Text Files (*.csv)|*.csv|All Files (*.*)|*.*");
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(state.OpenedPath, path);
  EXPECT_TRUE(state.UnsavedData);
  EXPECT_TRUE(Button("cmdSave").isEnabled());
  EXPECT_EQ(window.windowTitle(), Caption(path));
  EXPECT_EQ(notes, run.notes);

  const auto& grid = Find<QtGridView>("ubGrid1");
  EXPECT_EQ(GridHeadingsShown(grid), kStandardHeadings);
  ASSERT_EQ(grid.rowCount(), 2);
  // Grid row 0, column 0 is the first frame, -30. Column 18 is the last of the 19 columns, VAC.
  EXPECT_EQ(grid.Text(0, 0), "-30");
  EXPECT_EQ(grid.Text(1, 1), "3000");
  EXPECT_EQ(grid.Text(1, 18), "0.0");

  // The boxes hold the notes just read, empty fields giving empty boxes.
  EXPECT_EQ(BoxText("txtCar"), "white coupe");
  EXPECT_EQ(BoxText("txtLine1"), "cool evening air");
  EXPECT_EQ(BoxText("txtEngine"), "");
}

// Keyboard users walk the grid's cells with Tab and Shift+Tab, row after row.
TEST_F(MainWindowTest, TabWalksTheGridCells) {
  const SampleRun run;
  const std::string path = PathOf("run12.txt");
  run.Save(path);
  Open(path);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto& grid = Find<QtGridView>("ubGrid1");
  grid.setFocus();
  // Starts on column 17, one before the last, so the first Tab reaches 18 and the second wraps.
  grid.setCurrentIndex(grid.model()->index(0, 17));

  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row, column;
  } steps[] = {
      {Qt::Key_Tab, Qt::NoModifier, 0, 18},
      {Qt::Key_Tab, Qt::NoModifier, 1, 0},  // on to the next row
      {Qt::Key_Tab, Qt::NoModifier, 1, 1},
      {Qt::Key_Backtab, Qt::ShiftModifier, 1, 0},
      {Qt::Key_Backtab, Qt::ShiftModifier, 0, 18},
  };
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
    ASSERT_EQ(QApplication::focusWidget(), &grid) << step.row << "," << step.column;
    EXPECT_EQ(grid.currentIndex().row(), step.row);
    EXPECT_EQ(grid.currentIndex().column(), step.column);
  }

  // No trap: Tab past the last cell, Shift+Tab before the first and Ctrl+Tab from anywhere go
  // on to the window's other controls.
  const struct {
    int row, column;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } ways[] = {
      {1, 18, Qt::Key_Tab, Qt::NoModifier},
      {0, 0, Qt::Key_Backtab, Qt::ShiftModifier},
      {1, 5, Qt::Key_Tab, Qt::ControlModifier},
      {1, 5, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
  };
  // Each exit starts with the grid focused on the cell named, so the grid itself sets the edge
  // case.
  for (const auto& way : ways) {
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(way.row, way.column));
    QTest::keyClick(&grid, way.key, way.modifiers);
    EXPECT_NE(QApplication::focusWidget(), &grid) << way.row << "," << way.column;
    EXPECT_NE(QApplication::focusWidget(), nullptr);
  }
}

TEST_F(MainWindowTest, OpenCancelledChangesNothing) {
  dialogs.Cancel();
  Button("cmdOpen").click();

  EXPECT_EQ(dialogs.openRequests.size(), 1u);
  EXPECT_TRUE(state.OpenedPath.empty());
  EXPECT_FALSE(state.UnsavedData);
  EXPECT_FALSE(Button("cmdSave").isEnabled());
  EXPECT_EQ(table.ColumnCount, 0);
  EXPECT_EQ(Find<QtGridView>("ubGrid1").rowCount(), 1);
}

TEST_F(MainWindowTest, OpenOfAMissingFileShowsAnEmptyRunThatCanBeSaved) {
  notes.Car = "white coupe";
  const std::string path = PathOf("missing.csv");

  Open(path);

  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, ApplicationTitle());
  // The whole message, file path included, is expected as one string.
  EXPECT_EQ(boxes.boxes[0].text, "ReadFile:  " + path + " not found.Quillon:  File Not Found");
  EXPECT_EQ(window.windowTitle(), Caption(path));
  const auto& grid = Find<QtGridView>("ubGrid1");
  EXPECT_EQ(GridHeadingsShown(grid), kStandardHeadings);
  EXPECT_EQ(grid.rowCount(), 0);
  EXPECT_TRUE(Button("cmdSave").isEnabled());
  EXPECT_TRUE(state.UnsavedData);
  // Notes set before the failed open are kept and shown in the boxes.
  EXPECT_EQ(BoxText("txtCar"), "white coupe");

  // Saving writes the current notes and an empty table.
  const std::string saved = PathOf("empty.csv");
  dialogs.Choose(saved);
  Button("cmdSave").click();
  RunTable readTable;
  RunNotes readNotes;
  RecordingReporter reporter;
  ClearArrays(readTable, reporter);
  // The saved file reads back with no error reported.
  ReadFile(saved, readNotes, readTable, reporter);
  EXPECT_TRUE(reporter.boxes.empty());
  EXPECT_EQ(readNotes.Car, "white coupe");
  EXPECT_EQ(readTable.RowCount, 0);
}

TEST_F(MainWindowTest, SaveWritesTheRunOnceAndProposesTheOpenedNameAsCsv) {
  const SampleRun run;
  run.Save(PathOf("run12.txt"));
  Open(PathOf("run12.txt"));
  const QString openedCaption = window.windowTitle();

  // Cancelling keeps the data unsaved, so Save can be tried again.
  dialogs.Cancel();
  Button("cmdSave").click();
  EXPECT_TRUE(state.UnsavedData);
  EXPECT_TRUE(state.SavedPath.empty());
  EXPECT_EQ(window.windowTitle(), openedCaption);

  const std::string path = PathOf("out.csv");
  dialogs.Choose(path);
  Button("cmdSave").click();

  ASSERT_EQ(dialogs.saveRequests.size(), 2u);
  const FileDialogRequest& request = dialogs.saveRequests[1];
  EXPECT_EQ(request.title, "Data File to Save...");
  EXPECT_EQ(request.filter, "Text Files (*.csv)|*.csv|All Files (*.*)|*.*");
  // run12.txt is proposed as run12.csv in the same folder.
  EXPECT_EQ(request.proposedName, PathOf("run12.csv"));
  EXPECT_TRUE(request.promptOverwrite);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(state.SavedPath, path);
  EXPECT_FALSE(state.UnsavedData);
  EXPECT_EQ(window.windowTitle(), Caption(path));

  RunTable readTable;
  RunNotes readNotes;
  RecordingReporter reporter;
  ClearArrays(readTable, reporter);
  ReadFile(path, readNotes, readTable, reporter);
  EXPECT_EQ(readNotes, run.notes);
  EXPECT_EQ(readTable.RowCount, 2);
  // Table rows count from 1, so table row 2 is grid row 1, where 3000 showed.
  EXPECT_EQ(readTable.Cells(RunTable::kRpmColumn, 2), "3000");

  // Nothing new to save: no dialog.
  Button("cmdSave").click();
  EXPECT_EQ(dialogs.saveRequests.size(), 2u);

  // Notes edited after the save are new work: Save once looked enabled and did nothing.
  SelectTab("Notes");
  Box("txtCar").setText("red coupe");
  SelectTab("RunLog");
  // Returning to the Run Log page after a notes edit marks the data unsaved and enables Save.
  EXPECT_TRUE(state.UnsavedData);
  EXPECT_TRUE(Button("cmdSave").isEnabled());
  dialogs.Choose(path);
  Button("cmdSave").click();
  EXPECT_EQ(dialogs.saveRequests.size(), 3u);
  EXPECT_FALSE(state.UnsavedData);
  ReadFile(path, readNotes, readTable, reporter);
  EXPECT_EQ(readNotes.Car, "red coupe");
}

TEST_F(MainWindowTest, FailedSaveIsNotTakenForSaved) {
  // Nothing was opened, so no name is proposed in the save dialog.
  state.UnsavedData = true;  // as after a capture: nothing opened, so no name is proposed
  const QString caption = window.windowTitle();

  dialogs.Choose(PathOf("no-such-folder/out.csv"));
  window.cmdSave_Click();

  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, "");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, kErrorTitle);
  // rfind at position 0 tests that the text starts with the prefix.
  EXPECT_EQ(boxes.boxes[0].text.rfind("SaveFile, error: ", 0), 0u) << boxes.boxes[0].text;
  EXPECT_TRUE(state.UnsavedData);
  EXPECT_EQ(window.windowTitle(), caption);
}

TEST_F(MainWindowTest, ControlsFollowTheWindowOnlyAboveTheThresholds) {
  window.show();
  auto& strip = Find<QWidget>("TabStrip1");
  auto& grid = Find<QWidget>("ubGrid1");
  auto& list = Find<QWidget>("lstHelp");
  auto& notesPage = Find<QWidget>("picNotes");
  auto& helpPage = Find<QWidget>("picHelp");

  // Client size in pixels (15 twips each), then the sizes that follow it.
  struct Case {
    QSize client, strip, grid, list, notesPage;
  };
  // Sizes follow the client with fixed margins, e.g. 1000 x 700 gives a strip of 990 x 684 and a
  // grid of 971 x 580. Below a threshold a dimension keeps its value from the previous case: in
  // the third case the widths stay 390 and 371 while the heights follow 300, giving 284 and 180.
  const Case cases[] = {
      {{1000, 700}, {990, 684}, {971, 580}, {971, 612}, {981, 636}},
      // 2190 twips high is below 2201: heights stay.
      {{400, 146}, {390, 684}, {371, 580}, {371, 612}, {381, 636}},
      // 90 twips wide is below 101: widths stay.
      {{6, 300}, {390, 284}, {371, 180}, {371, 212}, {381, 236}},
      {{809, 1000}, {799, 984}, {780, 880}, {780, 912}, {790, 936}},
  };
  for (const Case& c : cases) {
    // Cases run in order because a dimension below a threshold keeps the size from the case
    // before.
    window.resize(c.client);
    // Lets the resize events be delivered before the sizes are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(window.size(), c.client);
    EXPECT_EQ(strip.size(), c.strip) << c.client.width() << "x" << c.client.height();
    EXPECT_EQ(grid.size(), c.grid) << c.client.width() << "x" << c.client.height();
    EXPECT_EQ(list.size(), c.list) << c.client.width() << "x" << c.client.height();
    EXPECT_EQ(notesPage.size(), c.notesPage) << c.client.width() << "x" << c.client.height();
    // The Chart page is kept the same size as the Run Log page.
    EXPECT_EQ(Find<QWidget>("picChart").size(), Find<QWidget>("picRunLog").size());
    // The help list once reached 100 twips past its page, its border and arrow cut off.
    EXPECT_TRUE(QRect(QPoint(), helpPage.size()).contains(list.geometry()))
        << c.client.width() << "x" << c.client.height();
  }
  // Resizing only changes sizes; the grid still sits at 0, 48.
  EXPECT_EQ(grid.pos(), QPoint(0, 48));  // positions never change
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace quillon
