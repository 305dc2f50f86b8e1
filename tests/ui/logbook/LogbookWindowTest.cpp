/*
 * Tests LogbookWindow on a TempFolder holding three run logs in year subfolders and one PNG-headed
 * file that is no run log. They cover the rows, sorting, the filter and footer, the Checks column
 * and stored limits, opening, export, compare, the folder choice and the life of a scan. Some
 * tests open the window through the main window's cmdLogbook_Click after storing the folder;
 * others build a LogbookWindow and call Scan on it directly. A scan ends with ScanFinished, so
 * each test waits on a QSignalSpy and then runs the event loop before it reads the filter model or
 * the totals table. The helpers find the window's widgets by object name.
 */
#include "ui/logbook/LogbookWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "analysis/LogbookColumns.h"
#include "core/RunLogFile.h"
#include "platform/settings/LimitsSection.h"
#include "tests/RecordingReporter.h"
#include "tests/core/TempFolder.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/logbook/LogbookFilter.h"
#include "ui/logbook/LogbookModel.h"
#include "ui/main/TabStrip.h"

namespace quillon {
namespace {

struct Slip {
  const char* file;
  const char* date;
  const char* time;
  const char* car;
  const char* sixty;
  const char* eighth;
  const char* quarter;
  const char* rpm;
  // A free-text line of the slip; only b.csv has one, and the filter test finds it there.
  const char* line1;
};

// Three runs of two cars, in subfolders, and one file that is no run log.
const Slip kSlips[] = {
    {"2004/a.csv", "05-16-2004", "14:02:33", "red coupe", "1.92", "8.61", "13.48", "5800", ""},
    {"2004/b.csv", "07-03-2004", "20:11:00", "red coupe", "1.80", "8.25", "12.93", "6100",
     "new Slicks"},
    {"2005/c.csv", "04-09-2005", "15:40:00", "white wagon", "2.05", "", "14.20", "5200", ""},
};

class LogbookWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    for (const Slip& slip : kSlips) WriteRun(slip);
    // The length 8 keeps the two zero bytes, which a C string would cut off. The file has no FRAME
    // heading, so it is listed as no run log.
    WriteBytes(runs / "2005/broken.csv", std::string("\x89PNG\r\n\0\0", 8));
  }

  // Each run gets one frame with rpm, pulse width and MAP. Its year subfolder is made first.
  void WriteRun(const Slip& slip) {
    RecordingReporter reporter;
    RunTable run;
    RunNotes slipNotes;
    ClearArrays(run, reporter);
    run.RowCount = 1;
    run.Cells(RunTable::kFrameColumn, 1) = "1";
    run.Cells(RunTable::kRpmColumn, 1) = slip.rpm;
    run.Cells(RunTable::kPulseWidthColumn, 1) = "3.5";
    run.Cells(RunTable::kMapColumn, 1) = "30.0";
    slipNotes.Date = slip.date;
    slipNotes.Time = slip.time;
    slipNotes.Car = slip.car;
    slipNotes.Qtr60ft = slip.sixty;
    slipNotes.Qtr8th = slip.eighth;
    slipNotes.QtrTime = slip.quarter;
    slipNotes.Line1 = slip.line1;
    std::filesystem::create_directories(std::filesystem::path(runs / slip.file).parent_path());
    ASSERT_TRUE(SaveFile(runs / slip.file, slipNotes, run, reporter));
  }

  // The logbook window of the main window, on the runs folder, once it has read it.
  LogbookWindow& OpenLogbook() {
    // The folder is stored before cmdLogbook_Click, so the window the main window opens scans the
    // runs folder.
    settings.SaveSetting(ApplicationTitle(), "Logbook", "Folder", runs.Path().native());
    window.cmdLogbook_Click();
    auto* logbook = window.findChild<LogbookWindow*>();
    // This throws rather than fails, since the helper must return a reference.
    if (logbook == nullptr) throw std::runtime_error("no logbook window");
    QSignalSpy finished(logbook, &LogbookWindow::ScanFinished);
    EXPECT_TRUE(finished.wait(10000));
    QCoreApplication::processEvents();  // the totals follow the rows on the event loop
    return *logbook;
  }

  static QString Cell(const QAbstractItemModel& model, int row, int column,
                      int role = Qt::DisplayRole) {
    return model.data(model.index(row, column), role).toString();
  }
  static QString Status(LogbookWindow& logbook) {
    return logbook.findChild<QLabel*>("lblStatus")->text();
  }
  static QStandardItemModel& Totals(LogbookWindow& logbook) {
    // The model is taken to be a QStandardItemModel and is dereferenced without a check.
    return *qobject_cast<QStandardItemModel*>(logbook.findChild<QTableView*>("grdTotals")->model());
  }
  // The column shown, top to bottom.
  static std::vector<std::string> Column(const LogbookFilter& filter, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < filter.rowCount(); ++row)
      texts.push_back(Cell(filter, row, column).toStdString());
    return texts;
  }

  TempFolder runs;
};

// This text is the Date cell and the tool tip of broken.csv.
constexpr const char* kNotARunLog = "Not a run log: no FRAME heading line";

TEST_F(LogbookWindowTest, ListsEveryRunWithTheReasonForAFileThatIsNone) {
  LogbookWindow& logbook = OpenLogbook();
  const LogbookFilter& filter = logbook.Filter();
  // There are three run logs and the one file that is no run log.
  ASSERT_EQ(filter.rowCount(), 4);
  // Sorted by date at start; the file without a date last.
  EXPECT_EQ(Column(filter, kLogDate),
            (std::vector<std::string>{"05-16-2004", "07-03-2004", "04-09-2005", kNotARunLog}));
  EXPECT_EQ(Column(filter, kLogFile),
            (std::vector<std::string>{"a.csv", "b.csv", "c.csv", "broken.csv"}));
  EXPECT_EQ(Cell(filter, 1, kLogPeakRpm), "6100");
  EXPECT_EQ(Cell(filter, 3, kLogCar, Qt::ToolTipRole), kNotARunLog);
  // Its reason spans the columns it has none of, and the span follows the row when it moves.
  auto& view = *logbook.findChild<QTableView*>("grdRuns");
  // The span's length is kLogFile, the index of the File column, so the reason stops short of the
  // file name. Run rows span nothing.
  EXPECT_EQ(view.columnSpan(3, kLogDate), kLogFile);
  EXPECT_EQ(view.columnSpan(0, kLogDate), 1);
  // The Date column is narrower than half the reason, so the reason is readable only because of
  // the span.
  EXPECT_LT(view.columnWidth(kLogDate), view.fontMetrics().horizontalAdvance(kNotARunLog) / 2);
  view.sortByColumn(kLogFile, Qt::AscendingOrder);
  QCoreApplication::processEvents();
  // Sorted by file name, the order is a, b, broken, c, so broken.csv moves to row 2 and its span
  // moves with it.
  EXPECT_EQ(Column(filter, kLogFile)[2], "broken.csv");
  EXPECT_EQ(view.columnSpan(2, kLogDate), kLogFile);
  EXPECT_EQ(view.columnSpan(3, kLogDate), 1);
  view.sortByColumn(kLogDate, Qt::AscendingOrder);
  QCoreApplication::processEvents();
  // Only the row that is no run log is grey. Run rows leave ForegroundRole invalid, so the view's
  // own colour applies.
  EXPECT_EQ(filter.data(filter.index(3, kLogFile), Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::gray));
  EXPECT_FALSE(filter.data(filter.index(0, kLogFile), Qt::ForegroundRole).isValid());
  EXPECT_EQ(Cell(filter, 0, kLogCar, Qt::ToolTipRole), "");
  EXPECT_EQ(Status(logbook), "4 of 4 files shown; not run logs: 1; skipped: 0");
  EXPECT_TRUE(boxes.boxes.empty());  // never a box per file
}

TEST_F(LogbookWindowTest, TheFilterNarrowsTheRowsTotalsMarksAndChart) {
  LogbookWindow& logbook = OpenLogbook();
  LogbookFilter& filter = logbook.Filter();
  auto bold = [&](int row, int column) {
    return filter.data(filter.index(row, column), Qt::FontRole).value<QFont>().bold();
  };
  // All runs: the red coupe's second run holds the best 60', 1/8 and 1/4.
  EXPECT_TRUE(bold(1, kLog60ft) && bold(1, kLog8th) && bold(1, kLogQuarter));
  EXPECT_FALSE(bold(0, kLog60ft) || bold(2, kLogQuarter) || bold(1, kLogPeakRpm));
  // On the footer, row 0 is the mean and row 1 the best.
  EXPECT_EQ(Cell(Totals(logbook), 0, kLogQuarter), "13.537");  // (13.48 + 12.93 + 14.20) / 3
  EXPECT_EQ(Cell(Totals(logbook), 1, kLogQuarter), "12.93");
  EXPECT_EQ(Cell(Totals(logbook), 1, kLog8th), "8.25");
  EXPECT_EQ(Cell(Totals(logbook), 1, kLog60ft), "1.80");  // as the slip has it, not "1.8"

  // Each text is typed into the filter and the file names shown are compared.
  const struct {
    const char* text;
    std::vector<std::string> files;
  } cases[] = {
      {"WAGON", {"c.csv"}},        // car, any letter case
      {"slicks", {"b.csv"}},       // a free-text line
      {"broken", {"broken.csv"}},  // the file name
      {"nothing like it", {}},    {"", {"a.csv", "b.csv", "c.csv", "broken.csv"}},
  };
  for (const auto& c : cases) {
    logbook.findChild<QLineEdit*>("txtFilter")->setText(QString::fromLatin1(c.text));
    QCoreApplication::processEvents();
    EXPECT_EQ(Column(filter, kLogFile), c.files) << c.text;
  }

  logbook.findChild<QLineEdit*>("txtFilter")->setText("wagon");
  QCoreApplication::processEvents();
  // The wagon's 1.92 was not the best 60' overall, but it is the best of the rows shown.
  EXPECT_TRUE(bold(0, kLog60ft));  // the best of the rows shown
  // A mean is a computed number and is printed without trailing zeros (14.2), while the best row
  // copies the slip's text.
  EXPECT_EQ(Cell(Totals(logbook), 0, kLogQuarter), "14.2");
  EXPECT_EQ(Cell(Totals(logbook), 0, kLog8th), "");
  EXPECT_EQ(Status(logbook), "1 of 4 files shown; not run logs: 1; skipped: 0");
}

// The sample run knocked and ran lean under boost: its Checks cell counts the findings and names
// the worst, its tool tip lists them all, the filter finds it by them and it sorts by the count.
TEST_F(LogbookWindowTest, ChecksColumnShowsFindsAndSortsTheFindings) {
  // QUILLON_SAMPLES comes from the build and names the folder of sample files.
  std::filesystem::copy_file(std::string(QUILLON_SAMPLES) + "/run-log.csv", runs / "2005/s.csv");
  LogbookWindow& logbook = OpenLogbook();
  LogbookFilter& filter = logbook.Filter();
  auto& view = *logbook.findChild<QTableView*>("grdRuns");
  EXPECT_FALSE(view.isColumnHidden(kLogChecks));
  EXPECT_EQ(filter.headerData(kLogChecks, Qt::Horizontal).toString(), "Checks");
  // Cut to leave the file name in sight; the whole finding is in the tool tip.
  EXPECT_LE(view.columnWidth(kLogChecks), view.fontMetrics().averageCharWidth() * 48);
  // The Checks column is sized between 20 and 48 average character widths.
  EXPECT_GT(view.columnWidth(kLogChecks), view.fontMetrics().averageCharWidth() * 20);

  view.sortByColumn(kLogChecks, Qt::AscendingOrder);
  const auto files = Column(filter, kLogFile);
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files[3], "s.csv");  // after the three clean runs, before the file that is none
  EXPECT_EQ(Cell(filter, 3, kLogChecks),
            QStringLiteral("4: KNK#3 3.0° retard at frame 0 (frames -1 to 1): heavy knock on "
                           "cylinder 3, in 3 frames, with cylinders 1 and 4 at once"));
  EXPECT_EQ(Cell(filter, 3, kLogChecks, Qt::ToolTipRole).count(u'\n'), 1);
  EXPECT_TRUE(Cell(filter, 3, kLogChecks, Qt::ToolTipRole).endsWith("lean under boost (7.4 psi)"));
  EXPECT_EQ(Cell(filter, 0, kLogChecks), "");
  view.sortByColumn(kLogChecks, Qt::DescendingOrder);
  EXPECT_EQ(Column(filter, kLogFile)[0], "s.csv");

  // "KNOCK" finds s.csv whatever the letter case.
  for (const auto& [text, shown] : {std::pair{"KNOCK", "s.csv"}, {"lean under", "s.csv"}}) {
    logbook.findChild<QLineEdit*>("txtFilter")->setText(QString::fromLatin1(text));
    QCoreApplication::processEvents();
    EXPECT_EQ(Column(filter, kLogFile), std::vector<std::string>{shown}) << text;
  }
}

// The scan checks against the limits the racer stored, read as it starts.
TEST_F(LogbookWindowTest, ChecksFollowTheStoredLimits) {
  std::filesystem::copy_file(std::string(QUILLON_SAMPLES) + "/run-log.csv", runs / "2005/s.csv");
  CheckLimits limits;
  // A 5° retard limit is stored before the window opens, so the scan reads it as it starts.
  limits.knockRetardDegrees = 5;
  LimitsSection(settings).SetLimits(limits);
  LogbookWindow& logbook = OpenLogbook();
  LogbookFilter& filter = logbook.Filter();
  logbook.findChild<QLineEdit*>("txtFilter")->setText("s.csv");
  QCoreApplication::processEvents();
  ASSERT_EQ(filter.rowCount(), 1);
  // Under a 5° limit the 3.0° retard is no finding, so the O2 finding leads and only one is left.
  EXPECT_TRUE(Cell(filter, 0, kLogChecks).startsWith("1: O2 0.08 V at frame 25"))
      << Cell(filter, 0, kLogChecks).toStdString();
  logbook.findChild<QLineEdit*>("txtFilter")->setText("knock");
  QCoreApplication::processEvents();
  // With the knock findings gone, no row matches "knock".
  EXPECT_EQ(filter.rowCount(), 0);
}

// Limits… changes the limits and reads the folder again with them; Cancel reads nothing.
TEST_F(LogbookWindowTest, LimitsChangedInTheLogbookCheckTheRunsAgain) {
  std::filesystem::copy_file(std::string(QUILLON_SAMPLES) + "/run-log.csv", runs / "2005/s.csv");
  LogbookWindow& logbook = OpenLogbook();
  LogbookFilter& filter = logbook.Filter();
  logbook.findChild<QLineEdit*>("txtFilter")->setText("s.csv");
  QCoreApplication::processEvents();
  ASSERT_EQ(filter.rowCount(), 1);
  EXPECT_TRUE(Cell(filter, 0, kLogChecks).startsWith("4: KNK#3"));

  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  // The click below blocks in the modal dialog, so the reply is queued to run from the dialog's
  // own event loop.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
  });
  logbook.findChild<QPushButton*>("cmdLimits")->click();
  // 300 ms without ScanFinished shows that Cancel started no scan.
  EXPECT_FALSE(finished.wait(300));

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtKnock"))->setText(QStringLiteral("5"));
    dialog->accept();
  });
  logbook.findChild<QPushButton*>("cmdLimits")->click();
  // Accepting the dialog stores the limits and scans again.
  ASSERT_TRUE(finished.wait(10000));
  QCoreApplication::processEvents();
  ASSERT_EQ(filter.rowCount(), 1);
  EXPECT_TRUE(Cell(filter, 0, kLogChecks).startsWith("1: O2 0.08 V at frame 25"))
      << Cell(filter, 0, kLogChecks).toStdString();
  EXPECT_EQ(LimitsSection(settings).Limits().limits.knockRetardDegrees, 5);
}

TEST_F(LogbookWindowTest, SortsNumbersByValueAndLeavesBlanksLast) {
  LogbookWindow& logbook = OpenLogbook();
  auto& view = *logbook.findChild<QTableView*>("grdRuns");
  // Neither the wagon nor the broken file has a 1/8: they stay at the end either way.
  view.sortByColumn(kLog8th, Qt::AscendingOrder);
  auto files = Column(logbook.Filter(), kLogFile);
  // Ascending by 1/8: b (8.25), then a (8.61), then the two blanks.
  EXPECT_EQ(files, (std::vector<std::string>{"b.csv", "a.csv", "broken.csv", "c.csv"}));
  view.sortByColumn(kLog8th, Qt::DescendingOrder);
  files = Column(logbook.Filter(), kLogFile);
  // Descending, the two numbers swap; only they are checked, and the blanks still follow them.
  EXPECT_EQ(std::vector(files.begin(), files.begin() + 2),
            (std::vector<std::string>{"a.csv", "b.csv"}));
  // The date sorts by the calendar, not by its text ("04-09-2005" comes after "07-03-2004").
  view.sortByColumn(kLogDate, Qt::DescendingOrder);
  EXPECT_EQ(Column(logbook.Filter(), kLogFile),
            (std::vector<std::string>{"c.csv", "b.csv", "a.csv", "broken.csv"}));
  view.sortByColumn(kLogCar, Qt::AscendingOrder);
  // Car sorts as text, so the broken file's empty car comes first, unlike the blank numbers.
  EXPECT_EQ(Column(logbook.Filter(), kLogCar),
            (std::vector<std::string>{"", "red coupe", "red coupe", "white wagon"}));
}

TEST_F(LogbookWindowTest, DoubleClickOpensTheRunAsOpenDoes) {
  LogbookWindow& logbook = OpenLogbook();
  const LogbookFilter& filter = logbook.Filter();
  // Any cell of a row opens that row's file; the row order is by date, as the first test shows.
  logbook.OpenRow(filter.index(2, kLogCar));
  // state, notes and table belong to the main window fixture, and they show what the open loaded.
  EXPECT_EQ(state.OpenedPath, runs / "2005/c.csv");
  EXPECT_EQ(window.windowTitle(), Caption(runs / "2005/c.csv"));
  EXPECT_EQ(notes.Car, "white wagon");
  EXPECT_EQ(table.Cells(RunTable::kRpmColumn, 1), "5200");

  // A file that is no run log goes through the same steps as Open.
  logbook.OpenRow(filter.index(3, kLogCar));
  EXPECT_EQ(state.OpenedPath, runs / "2005/broken.csv");
  // The file that is no run log loads no rows.
  EXPECT_EQ(table.RowCount, 0);
}

TEST_F(LogbookWindowTest, ExportWritesTheShownRowsButNeverOverARunItLists) {
  LogbookWindow& logbook = OpenLogbook();
  logbook.findChild<QLineEdit*>("txtFilter")->setText("red");
  QCoreApplication::processEvents();
  const std::string out = PathOf("logbook.csv");
  dialogs.Choose(out);
  logbook.cmdExport_Click();
  const std::string csv = ReadBytes(out);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")).substr(0, 14), "Date,Time,Car,");
  // The lines end in CRLF, so three '\n' are the heading line and the two red runs.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);  // headings and the two red runs
  EXPECT_NE(csv.find("07-03-2004,20:11:00,red coupe,"), std::string::npos) << csv;

  // The chosen path is a run that the logbook lists, so Export must not write over it.
  const std::string listed = runs / "2004/a.csv";
  const std::string before = ReadBytes(listed);
  dialogs.Choose(listed);
  logbook.cmdExport_Click();
  EXPECT_EQ(ReadBytes(listed), before);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // Refusing shows exactly one message box.
  EXPECT_NE(boxes.boxes[0].text.find("was not replaced"), std::string::npos);
}

TEST_F(LogbookWindowTest, CompareTakesTwoRowsInTheOrderShown) {
  std::vector<std::string> compared;
  LogbookActions actions;
  actions.compare = [&](const std::string& first, const std::string& second) {
    compared = {first, second};
  };
  LogbookWindow logbook(context, actions);
  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  // The rows are in date order: 0 a, 1 b, 2 c, 3 broken.
  logbook.Scan(runs.Path().native());
  ASSERT_TRUE(finished.wait(10000));
  auto& view = *logbook.findChild<QTableView*>("grdRuns");
  auto& compare = *logbook.findChild<QPushButton*>("cmdCompare");
  const LogbookFilter& filter = logbook.Filter();
  auto select = [&](int row) {
    view.selectionModel()->select(filter.index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  };
  select(2);
  // One selected row is not enough for Compare.
  EXPECT_FALSE(compare.isEnabled());
  select(0);
  ASSERT_TRUE(compare.isEnabled());
  compare.click();
  // c.csv was selected first, but the pair follows the order shown, so a.csv comes first.
  EXPECT_EQ(compared, (std::vector<std::string>{runs / "2004/a.csv", runs / "2005/c.csv"}));
  select(1);
  // A third selected row disables Compare again: it takes exactly two rows.
  EXPECT_FALSE(compare.isEnabled());
}

TEST_F(LogbookWindowTest, CompareOpensTheFirstRunAndLaysTheSecondOverItOnTheChart) {
  LogbookWindow& logbook = OpenLogbook();
  auto& view = *logbook.findChild<QTableView*>("grdRuns");
  for (int row : {2, 0})
    view.selectionModel()->select(logbook.Filter().index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  logbook.findChild<QPushButton*>("cmdCompare")->click();
  // The first of the pair in the order shown is opened, and the second is laid over it on the
  // chart.
  EXPECT_EQ(state.OpenedPath, runs / "2004/a.csv");
  EXPECT_EQ(window.findChild<TabStrip*>()->SelectedKey(), "Chart");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

TEST_F(LogbookWindowTest, TheFolderIsRememberedAndDefaultsToThatOfTheLastOpen) {
  LogbookWindow fresh(context, {});
  state.LastRunLogPath = runs / "2004/a.csv";
  // With no stored folder, the start folder is the folder of the last run opened.
  EXPECT_EQ(fresh.StartFolder(), runs / "2004");
  QSignalSpy finished(&fresh, &LogbookWindow::ScanFinished);
  fresh.Scan(runs / "2005");
  ASSERT_TRUE(finished.wait(10000));
  // 2005 holds c.csv and broken.csv.
  EXPECT_EQ(fresh.Model().rowCount(), 2);
  EXPECT_EQ(settings.GetSetting(ApplicationTitle(), "Logbook", "Folder", ""), runs / "2005");
  EXPECT_EQ(fresh.StartFolder(), runs / "2005");
}

// The folder is chosen through the program's dialogs, starting at the folder shown; a cancelled
// choice keeps the rows read.
TEST_F(LogbookWindowTest, ChooseAsksForAFolderStartingAtTheOneShown) {
  LogbookWindow logbook(context, {});
  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  logbook.Scan(runs / "2004");
  ASSERT_TRUE(finished.wait(10000));

  dialogs.Cancel();
  logbook.cmdChoose_Click();
  ASSERT_EQ(dialogs.folderRequests.size(), 1u);
  EXPECT_EQ(dialogs.folderRequests[0].title, "Logbook Folder");
  // The folder dialog starts at the folder shown.
  EXPECT_EQ(dialogs.folderRequests[0].proposedName, runs / "2004");
  // The cancelled choice leaves the 2004 rows in place.
  EXPECT_EQ(logbook.Model().rowCount(), 2);

  dialogs.Choose(runs / "2005");
  logbook.cmdChoose_Click();
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(logbook.Model().rowCount(), 2);
  EXPECT_EQ(logbook.StartFolder(), runs / "2005");
  EXPECT_EQ(dialogs.folderRequests.size(), 2u);
}

// A second scan started before the first ended replaces it: the first one's rows never arrive.
TEST_F(LogbookWindowTest, ANewScanReplacesOneUnderWay) {
  LogbookWindow logbook(context, {});
  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  logbook.Scan(runs.Path().native());
  // The second scan starts before the first can end.
  logbook.Scan(runs / "2004");
  ASSERT_TRUE(finished.wait(10000));
  // The extra 100 ms gives a late signal from the first scan time to arrive; it must not.
  QTest::qWait(100);
  EXPECT_EQ(finished.count(), 1);
  // Only the 2004 files are listed.
  EXPECT_EQ(Column(logbook.Filter(), kLogFile), (std::vector<std::string>{"a.csv", "b.csv"}));
}

// Cancel before the folder has been walked: the end comes on the event loop, so it is certain.
TEST_F(LogbookWindowTest, CancelEndsTheScanWithWhatWasRead) {
  LogbookWindow logbook(context, {});
  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  logbook.Scan(runs.Path().native());
  // Cancel is clicked before the event loop has run, so nothing has been read yet.
  logbook.findChild<QPushButton*>("cmdCancel")->click();
  ASSERT_TRUE(finished.wait(10000));
  QCoreApplication::processEvents();
  EXPECT_EQ(logbook.Model().rowCount(), 0);
  // The status starts with the cancel note and shows zero counts.
  EXPECT_EQ(Status(logbook), "Scan cancelled. 0 of 0 files shown; not run logs: 0; skipped: 0");
  EXPECT_TRUE(logbook.findChild<QPushButton*>("cmdCancel")->isHidden());

  logbook.Scan(runs.Path().native());  // and the next scan reads them all
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(logbook.Model().rowCount(), 4);
}

// A name that is no UTF-8 is shown as well as it can be and opened by its own bytes.
TEST_F(LogbookWindowTest, AFileNameInAnyEncodingOpensByItsOwnBytes) {
  TempFolder other;
  // The byte E9 is é in Latin-1 and is not UTF-8.
  const std::string latin1 = other / "caf\xe9 run.csv";
  WriteBytes(latin1, ReadBytes(runs / "2004/a.csv"));
  std::string opened;
  // The first action is the open callback; compare is left empty.
  LogbookWindow logbook(context, {[&](const std::string& path) { opened = path; }, {}});
  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  logbook.Scan(other.Path().native());
  ASSERT_TRUE(finished.wait(10000));
  ASSERT_EQ(logbook.Filter().rowCount(), 1);
  // Only the ASCII start of the name is checked, since the rest shows however it can be decoded.
  EXPECT_TRUE(Cell(logbook.Filter(), 0, kLogFile).startsWith("caf"));
  logbook.OpenRow(logbook.Filter().index(0, kLogFile));
  // The path handed on keeps the name's own bytes, E9 included.
  EXPECT_EQ(opened, latin1);
}

TEST_F(LogbookWindowTest, AMissingFolderIsOneSkippedEntry) {
  LogbookWindow logbook(context, {});
  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  // A folder that does not exist counts as one skipped entry, with no rows.
  logbook.Scan(runs / "no such folder");
  ASSERT_TRUE(finished.wait(10000));
  QCoreApplication::processEvents();
  EXPECT_EQ(Status(logbook), "0 of 0 files shown; not run logs: 0; skipped: 1");
}

}  // namespace
}  // namespace quillon
