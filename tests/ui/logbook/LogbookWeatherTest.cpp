/*
 * Writes seven run logs whose slips carry a dial-in, a 1/4 time and MPH, and for five of them
 * weather notes, then checks what LogbookWindow derives from these: density altitude, the
 * correction factor, the corrected columns, the footer's spread and dial-in record, the column
 * menu and the predict panel. SetUp writes the files into a TempFolder before each test.
 * OpenLogbook then scans that folder, waits for ScanFinished and runs the event loop so the totals
 * catch up with the rows. CellOf finds a row by its file name, so the checks hold whatever the
 * sort order. Stored reads the window's Logbook settings and gives "(none)" when a key is absent.
 */
#include <gtest/gtest.h>

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include "analysis/LogbookColumns.h"
#include "core/RunLogFile.h"
#include "tests/RecordingReporter.h"
#include "tests/core/TempFolder.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/logbook/LogbookFilter.h"
#include "ui/logbook/LogbookWindow.h"
#include "ui/logbook/PredictPanel.h"

namespace quillon {
namespace {

// One time slip as text, copied into RunNotes unchanged.
struct Pass {
  const char* file;
  const char* date;
  const char* car;
  const char* dial;
  const char* quarter;
  const char* mph;
  const char* airTemp;  // empty: no weather notes
  const char* humidity;
  const char* baro;
};

// The worked case (85 °F, station 29.00 inHg, 50 % -> SAE CF 1.0439, STD CF 1.0788), five blue
// passes whose 1/4 times spread by 0.027 s, the newest of them without weather, and a green car
// without any.
const Pass kPasses[] = {
    {"worked.csv", "06-10-2004", "worked", "11.50", "11.500", "118.00", "85", "50", "29.00"},
    {"blue1.csv", "06-01-2004", "blue", "11.42", "11.40", "117.1", "62", "45", "29.48"},
    {"blue2.csv", "06-02-2004", "blue", "11.42", "11.43", "116.8", "75", "55", "29.20"},
    {"blue3.csv", "06-03-2004", "blue", "11.40", "11.38", "116.5", "85", "50", "29.00"},
    {"blue4.csv", "06-04-2004", "blue", "11.40", "11.45", "116.9", "70", "40", "29.30"},
    {"blue5.csv", "06-05-2004", "blue", "11.40", "11.41", "117.0", "", "", ""},
    {"green.csv", "06-06-2004", "green", "12.00", "12.10", "108.0", "", "", ""},
};

class LogbookWeatherTest : public MainWindowTest {
 protected:
  void SetUp() override {
    for (const Pass& pass : kPasses) WriteRun(pass);
  }

  // A single frame at 6000 rpm is written, so the pass lives in the slip fields. The baro kind is
  // "station" only when there is an air temperature, so a pass without weather has no baro kind
  // either.
  void WriteRun(const Pass& pass) {
    RecordingReporter reporter;
    RunTable run;
    RunNotes slip;
    ClearArrays(run, reporter);
    run.RowCount = 1;
    run.Cells(RunTable::kFrameColumn, 1) = "1";
    run.Cells(RunTable::kRpmColumn, 1) = "6000";
    slip.Date = pass.date;
    slip.Time = "20:00:00";
    slip.Car = pass.car;
    slip.QtrDial = pass.dial;
    slip.QtrTime = pass.quarter;
    slip.QtrMPH = pass.mph;
    slip.AirTemp = pass.airTemp;
    slip.Humidity = pass.humidity;
    slip.Baro = pass.baro;
    if (*pass.airTemp != '\0') slip.BaroIs = "station";
    // A failed ASSERT here only leaves this helper; the test is still marked failed.
    ASSERT_TRUE(SaveFile(runs / pass.file, slip, run, reporter));
  }

  // A logbook window on the runs, once it has read them and the totals have followed.
  std::unique_ptr<LogbookWindow> OpenLogbook() {
    // LogbookActions{} gives the window no open or compare callbacks.
    auto logbook = std::make_unique<LogbookWindow>(context, LogbookActions{});
    QSignalSpy finished(logbook.get(), &LogbookWindow::ScanFinished);
    logbook->Scan(runs.Path().native());
    // The check is EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(finished.wait(10000));
    QCoreApplication::processEvents();
    return logbook;
  }

  static void Filter(LogbookWindow& logbook, const char* text) {
    logbook.findChild<QLineEdit*>("txtFilter")->setText(QString::fromLatin1(text));
    QCoreApplication::processEvents();
  }
  // The text of column in the row of file.
  static QString CellOf(LogbookWindow& logbook, const char* file, int column) {
    // The row is found by the text of its file name. It throws when no row shown has that file,
    // for instance after a filter has hidden it.
    const LogbookFilter& filter = logbook.Filter();
    for (int row = 0; row < filter.rowCount(); ++row)
      if (filter.index(row, kLogFile).data().toString() == QLatin1String(file))
        return filter.index(row, column).data().toString();
    throw std::runtime_error(std::string("no row of ") + file);
  }
  static QString Footer(LogbookWindow& logbook, int row, int column) {
    // In the footer, row 0 is the mean, row 1 the best value and row 2 the standard deviation; the
    // tests below read them that way.
    const QAbstractItemModel& totals = *logbook.findChild<QTableView*>("grdTotals")->model();
    return totals.index(row, column).data().toString();
  }
  static QTableView& Grid(LogbookWindow& logbook, const char* name = "grdRuns") {
    return *logbook.findChild<QTableView*>(name);
  }
  static QStringList SeriesNames(LogbookWindow& logbook) {
    QStringList names;
    for (const QAbstractSeries* series :
         logbook.findChild<QChartView*>("chtProgress")->chart()->series())
      names << series->name();
    return names;
  }
  std::string Stored(const char* key) {
    return settings.GetSetting(ApplicationTitle(), "Logbook", key, "(none)");
  }

  TempFolder runs;
};

TEST_F(LogbookWeatherTest, TheStandardChosenWorksTheCorrectedColumnsTotalsChartAndExport) {
  auto logbook = OpenLogbook();
  const LogbookFilter& filter = logbook->Filter();
  EXPECT_EQ(CellOf(*logbook, "worked.csv", kLogDensityAltitude), "2996");
  EXPECT_EQ(CellOf(*logbook, "worked.csv", kLogCorrectionFactor), "1.0439");
  EXPECT_EQ(CellOf(*logbook, "worked.csv", kLogQuarterCorrected), "11.336");
  EXPECT_EQ(filter.headerData(kLogCorrectionFactor, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "Correction factor, SAE J1349");
  EXPECT_EQ(filter.headerData(kLogDensityAltitude, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "Density altitude, NWS method");
  logbook->findChild<QCheckBox*>("chkCorrected")->setChecked(true);
  EXPECT_EQ(SeriesNames(*logbook),
            (QStringList{"1/4 corr (SAE J1349)", "60'", "1/4 MPH corr (SAE J1349)"}));

  // Sorted by the corrected 1/4, whose keys the switch must renew.
  Grid(*logbook).sortByColumn(kLogQuarterCorrected, Qt::AscendingOrder);
  // This is the best corrected 1/4 under SAE, kept to show that the switch to STD renews the
  // footer.
  const QString bestSae = Footer(*logbook, 1, kLogQuarterCorrected);

  // Choosing a standard in the combo box works every corrected column again and stores the choice
  // under CorrectTo.
  logbook->findChild<QComboBox*>("cboStandard")->setCurrentText("STD (J607)");
  QCoreApplication::processEvents();
  EXPECT_EQ(CellOf(*logbook, "worked.csv", kLogCorrectionFactor), "1.0788");
  EXPECT_EQ(CellOf(*logbook, "worked.csv", kLogQuarterCorrected), "11.213");
  EXPECT_EQ(CellOf(*logbook, "worked.csv", kLogDensityAltitude), "2996");  // no standard of its own
  EXPECT_EQ(CellOf(*logbook, "blue1.csv", kLogQuarter), "11.40");          // as slipped
  EXPECT_EQ(filter.headerData(kLogCorrectionFactor, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "Correction factor, STD (J607)");
  // The best value changes, and the grid's first row still matches it, so the sort keys were
  // renewed along with the values.
  EXPECT_NE(Footer(*logbook, 1, kLogQuarterCorrected), bestSae);
  EXPECT_EQ(Footer(*logbook, 1, kLogQuarterCorrected),
            filter.index(0, kLogQuarterCorrected).data().toString());  // still sorted: best first
  EXPECT_TRUE(
      filter.data(filter.index(0, kLogQuarterCorrected), Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(SeriesNames(*logbook)[0], "1/4 corr (STD (J607))");
  EXPECT_EQ(Stored("CorrectTo"), "STD (J607)");

  const std::string out = PathOf("logbook.csv");
  // Export's save dialog is answered with this path.
  dialogs.Choose(out);
  logbook->cmdExport_Click();
  const std::string csv = ReadBytes(out);
  // The export has density altitude, the STD factor and the corrected 1/4 side by side, and the
  // SAE factor nowhere.
  EXPECT_NE(csv.find(",2996,1.0788,11.213,"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("1.0439"), std::string::npos);

  // A new window corrects to the standard stored.
  auto again = OpenLogbook();
  EXPECT_EQ(again->findChild<QComboBox*>("cboStandard")->currentText(), "STD (J607)");
  EXPECT_EQ(CellOf(*again, "worked.csv", kLogCorrectionFactor), "1.0788");
}

TEST_F(LogbookWeatherTest, ColumnsHiddenThroughTheHeadingMenuStayHiddenInANewWindow) {
  auto logbook = OpenLogbook();
  QTableView& grid = Grid(*logbook);
  QTableView& footer = Grid(*logbook, "grdTotals");
  // At first every column but the corrected 1/4 MPH and 1/8.
  for (int column = 0; column < kLogColumnCount; ++column) {
    // The corrected 1/4 MPH and the corrected 1/8 are hidden by default, and the footer hides the
    // same columns as the grid.
    const bool hidden = column == kLogQuarterMphCorrected || column == kLog8thCorrected;
    EXPECT_EQ(grid.isColumnHidden(column), hidden) << column;
    EXPECT_EQ(footer.isColumnHidden(column), hidden) << column;
  }

  QHeaderView& header = *grid.horizontalHeader();
  // The header's context-menu signal is emitted 2 px inside the Car heading, which opens
  // mnuColumns without a mouse.
  emit header.customContextMenuRequested(QPoint(header.sectionPosition(kLogCar) + 2, 2));
  auto* menu = logbook->findChild<QMenu*>("mnuColumns");
  ASSERT_TRUE(menu != nullptr && menu->isVisible());
  const QList<QAction*> items = menu->actions();
  // There is one action for each column, and action i stands for column i.
  ASSERT_EQ(items.size(), kLogColumnCount);
  EXPECT_EQ(items[kLogCorrectionFactor]->text(), "CF");
  EXPECT_TRUE(items[kLogCorrectionFactor]->isChecked());
  EXPECT_FALSE(items[kLog8thCorrected]->isChecked());
  EXPECT_FALSE(items[kLogDate]->isEnabled());  // the Date column stays
  items[kLogCorrectionFactor]->trigger();
  EXPECT_TRUE(grid.isColumnHidden(kLogCorrectionFactor));
  EXPECT_TRUE(footer.isColumnHidden(kLogCorrectionFactor));
  // Only changes from the default columns are stored, each as "-" or "+" and the heading text,
  // joined by a tab.
  EXPECT_EQ(Stored("Columns"), "-CF");
  menu->hide();

  // The keyboard's way: the Columns… button opens the same menu.
  logbook->findChild<QPushButton*>("cmdColumns")->click();
  ASSERT_TRUE(menu->isVisible());
  items[kLog8thCorrected]->trigger();
  EXPECT_FALSE(grid.isColumnHidden(kLog8thCorrected));
  EXPECT_FALSE(footer.isColumnHidden(kLog8thCorrected));
  // A column shown again gets a width greater than zero, and the footer column gets the same
  // width.
  EXPECT_GT(grid.columnWidth(kLog8thCorrected), 0);
  EXPECT_EQ(footer.columnWidth(kLog8thCorrected), grid.columnWidth(kLog8thCorrected));
  EXPECT_EQ(Stored("Columns"), "+1/8 corr\t-CF");
  menu->hide();

  // The first window is destroyed before the second opens, so only the stored settings carry the
  // hidden columns across.
  logbook.reset();
  auto again = OpenLogbook();
  EXPECT_TRUE(Grid(*again).isColumnHidden(kLogCorrectionFactor));
  EXPECT_TRUE(Grid(*again, "grdTotals").isColumnHidden(kLogCorrectionFactor));
  EXPECT_FALSE(Grid(*again).isColumnHidden(kLog8thCorrected));
  EXPECT_TRUE(Grid(*again).isColumnHidden(kLogQuarterMphCorrected));
  EXPECT_FALSE(Grid(*again).isColumnHidden(kLogQuarter));
  // Shown columns keep the two tables' widths in step when one is resized.
  Grid(*again).setColumnWidth(kLogQuarter, 97);
  EXPECT_EQ(Grid(*again, "grdTotals").columnWidth(kLogQuarter), 97);
}

TEST_F(LogbookWeatherTest, TheFooterGivesTheSpreadAndDialRecordOfTheRowsShown) {
  auto logbook = OpenLogbook();
  auto& record = *logbook->findChild<QLabel*>("lblDialRecord");
  // Row 2 is labelled in the Date column.
  EXPECT_EQ(Footer(*logbook, 2, kLogDate), "Std dev");
  // Breakouts are blue1 (11.40 against 11.42) and blue3 (11.38 against 11.40).
  EXPECT_EQ(record.text().toStdString(),
            "Breakouts: 2 of 7 (1/4 under the dial-in)  ·  Dial error: +0.019 s mean (1/4 minus "
            "dial-in)");  // (−0.02 + 0.01 − 0.02 + 0.05 + 0.01 + 0 + 0.10) / 7

  Filter(*logbook, "blue");
  // The mean is (11.40 + 11.43 + 11.38 + 11.45 + 11.41) / 5 = 11.414.
  EXPECT_EQ(Footer(*logbook, 0, kLogQuarter), "11.414");
  // This is the sample deviation: the squared deviations sum to 0.00292, divided by 4 that is
  // 0.00073, and its root is 0.027. Dividing by 5 would give 0.024.
  EXPECT_EQ(Footer(*logbook, 2, kLogQuarter), "0.027");
  EXPECT_EQ(Footer(*logbook, 2, kLogPeakRpm), "");  // no spread for what is no time slip figure
  // Four of them have air; corrected, they spread as the air did (11.463, 11.359, 11.218, 11.444).
  EXPECT_EQ(Footer(*logbook, 2, kLogQuarterCorrected), "0.112");
  // Over the blue passes, (−0.02 + 0.01 − 0.02 + 0.05 + 0.01) / 5 = +0.006, and the breakouts are
  // again blue1 and blue3.
  EXPECT_EQ(record.text().toStdString(),
            "Breakouts: 2 of 5 (1/4 under the dial-in)  ·  Dial error: +0.006 s mean (1/4 minus "
            "dial-in)");

  Filter(*logbook, "green");
  EXPECT_EQ(Footer(*logbook, 2, kLogQuarter), "");  // one run has no spread
  // The green pass ran 12.10 on a 12.00 dial-in.
  EXPECT_EQ(record.text().toStdString(),
            "Breakouts: 0 of 1 (1/4 under the dial-in)  ·  Dial error: +0.100 s mean (1/4 minus "
            "dial-in)");
  // With no rows shown, the record gives a sentence instead of figures.
  Filter(*logbook, "nothing like it");
  EXPECT_EQ(record.text().toStdString(),
            "Breakouts and dial error: no run shown has both a dial-in and a 1/4 time.");
}

TEST_F(LogbookWeatherTest, PredictFillsFromTheNewestRunAndFollowsTheFilter) {
  auto logbook = OpenLogbook();
  logbook->findChild<QPushButton*>("cmdPredict")->click();
  auto* panel = logbook->findChild<PredictPanel*>("frmPredict");
  ASSERT_TRUE(panel != nullptr && panel->isVisible());
  auto& prediction = *panel->findChild<QLabel*>("lblPrediction");
  auto box = [&](const char* name) { return panel->findChild<QLineEdit*>(name)->text(); };

  // The newest pass by date is worked.csv (06-10-2004), and it has weather, so its notes fill the
  // boxes.
  panel->findChild<QPushButton*>("cmdFromNewest")->click();
  // The newest run with weather: blue5 and green are newer but have none.
  EXPECT_EQ(box("txtAirTemp"), "85");
  EXPECT_EQ(box("txtHumidity"), "50");
  EXPECT_EQ(box("txtBaro"), "29.00");
  EXPECT_EQ(panel->findChild<QComboBox*>("cboBaroIs")->currentText(), "station");
  EXPECT_EQ(panel->findChild<QLabel*>("lblFromNewest")->text(),
            "The weather of worked.csv, 06-10-2004 20:00:00.");
  // This is the same 2996 ft as the worked pass's density altitude column, formatted with a
  // thousands separator.
  EXPECT_TRUE(prediction.text().contains("Air now: 2,996 ft density altitude (NWS)."));
  // Without a filter, five passes have both a 1/4 time and weather: worked and blue1 to blue4.
  EXPECT_TRUE(prediction.text().contains("fitted over 5 runs")) << prediction.text().toStdString();

  // The prediction is redone from the rows the filter leaves, here a single pass.
  Filter(*logbook, "worked");
  EXPECT_TRUE(prediction.text().contains("1/4: 11.500 s (1 run, too few or all in the same air"))
      << prediction.text().toStdString();
  // The green pass has a 1/4 time but no weather, so nothing can be fitted.
  Filter(*logbook, "green");
  EXPECT_TRUE(prediction.text().contains("1/4: no run with this figure and its weather."));

  // From the newest run of the rows shown; with none, the boxes keep what they hold.
  panel->findChild<QPushButton*>("cmdFromNewest")->click();
  // No row shown has weather, so the 85 filled in earlier stays.
  EXPECT_EQ(box("txtAirTemp"), "85");
  EXPECT_EQ(panel->findChild<QLabel*>("lblFromNewest")->text(),
            "No run shown has weather notes that give the air; type the weather in.");
}

}  // namespace
}  // namespace quillon
