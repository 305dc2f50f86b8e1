/*
 * GoogleTest UI tests for the main window's chart page, run on the MainWindowTest fixture, whose
 * window, run table, notes, state, settings, context and stubbed dialogs and message boxes they
 * read and drive. Most tests open a run log, switch to the Chart tab, then inspect the page's
 * widgets: the chart panes, the column list, the readout table, the checks list and the
 * notes-difference list. Mouse input is built in frame units and mapped to pane pixels, so the
 * tests do not depend on window size. Any button that asks for a file follows a dialogs.Choose
 * call naming the path to answer with.
 */
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <fstream>
#include <iterator>

#include "analysis/Checks.h"
#include "platform/settings/LimitsSection.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/chart/ChartPage.h"
#include "ui/chart/PaneView.h"
#include "ui/limits/LimitsDialog.h"
#include "ui/main/ChartSlot.h"
#include "ui/parts/LaterParts.h"

namespace quillon {
namespace {

// Built by literal concatenation, so QUILLON_SAMPLES must expand to a string literal naming the
// samples folder.
constexpr const char* kSample = QUILLON_SAMPLES "/run-log.csv";

std::string ReadAll(const std::string& path) {
  // Binary mode keeps the CRLF line ends that the Replace patterns below match.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Changes only the first match, and records a fatal failure naming the pattern when it is absent.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// Shows the window and drains events before each test, so widgets are visible and laid out before
// any geometry is read.
class ChartPageTest : public MainWindowTest {
 protected:
  ChartPageTest() {
    window.show();
    QApplication::processEvents();
  }

  // The sample as the next race: another calibration, a quicker quarter mile, frame 0 faster.
  std::string NextRace() {
    // The compare tests rely on these three edits: the two notes edits are what the
    // notes-difference list must report, and the RPM edit gives the readout a known difference.
    std::string text = ReadAll(kSample);
    Replace(text, "race 2", "race 3");
    Replace(text, "1/4:,13.04", "1/4:,12.91");
    // The pattern matches the line whose FRAME is 0, so an RPM of 4500 there becomes 94500.
    Replace(text, "\r\n0,", "\r\n0,9");  // RPM of frame 0 gains a leading 9
    const std::string path = PathOf("race3.csv");
    // Binary again, so the edited text keeps its CRLF line ends when written back.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  void ShowChart() {
    SelectTab("Chart");
    // Events are drained so the slot can build and lay out the page before the test reads it.
    QApplication::processEvents();
  }

  // The page in the main window's chart slot, made if it was not yet.
  static ChartPage& PageOf(frmMain& window) {
    // The dynamic_cast on a reference throws std::bad_cast if the slot holds some other widget.
    return dynamic_cast<ChartPage&>(window.findChild<ChartSlot*>("picChart")->Tab()->Widget());
  }
  ChartPage& Page() { return PageOf(window); }
  // Tests index panes in the order findChildren returns them; pane 0 is the RPM pane.
  QList<QChartView*> Panes() { return Page().findChildren<QChartView*>(); }
  QStringList ListTexts(const char* name) {
    QStringList texts;
    const auto& list = Find<QListWidget>(name);
    for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
    return texts;
  }
  QString ReadoutCell(int row, int column) {
    const QTableWidgetItem* item = Find<QTableWidget>("tblReadout").item(row, column);
    // An unset cell reads as an empty string, so tests can expect "" for a missing value.
    return item ? item->text() : QString();
  }

  // Maps a frame on the first horizontal axis to a pixel at mid-height of the plot area, linearly
  // between the axis min and max. For axis -30..29 and a plot area 590 wide starting at 50, frame
  // 0 lands at 50 + 30/59·590 = 350. The point then goes chart → scene → view and is sent
  // synchronously to the viewport.
  void Mouse(QChartView& pane, QEvent::Type type, double frame, Qt::MouseButton button) {
    const QRectF area = pane.chart()->plotArea();
    const auto* axis = pane.chart()->axes(Qt::Horizontal).front();
    const double min = qobject_cast<const QValueAxis*>(axis)->min();
    const double max = qobject_cast<const QValueAxis*>(axis)->max();
    const QPointF at(area.left() + (frame - min) / (max - min) * area.width(), area.center().y());
    const QPoint point = pane.mapFromScene(pane.chart()->mapToScene(at));
    QMouseEvent event(type, point, pane.viewport()->mapToGlobal(point), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(pane.viewport(), &event);
  }

  // What a racer can see of the current run, to show that comparing leaves it alone.
  struct Seen {
    QString caption;
    bool unsaved;
    RunNotes notes;
    std::string car;
    std::vector<std::string> cells;
    int gridRows;
    bool operator==(const Seen&) const = default;
  };
  Seen Current() {
    std::vector<std::string> cells;
    // Rows and columns are 1-based up to and including the counts, and Cells takes the column
    // first.
    for (int row = 1; row <= table.RowCount; ++row)
      for (int column = 1; column <= table.DataColumnCount; ++column)
        cells.push_back(table.Cells(column, row));
    return {window.windowTitle(),
            state.UnsavedData,
            notes,
            BoxText("txtCar"),
            cells,
            Find<QtGridView>("ubGrid1").rowCount()};
  }
};

TEST_F(ChartPageTest, ChartTabShowsThePageAndRunsNoNoteStep) {
  // Typed but never stored, so non-empty notes afterwards would mean the tab switch ran
  // StoreNotes.
  Box("txtCar").setText("typed, not stored");
  ShowChart();
  EXPECT_FALSE(Find<QWidget>("picChart").isHidden());
  EXPECT_EQ(notes, RunNotes{});                        // StoreNotes did not run
  EXPECT_EQ(Find<QListWidget>("lstHelp").count(), 0);  // nor FillHelp
  EXPECT_EQ(BoxText("txtDate"), "");                   // nor FillNotes

  // No run yet: one empty pane and the hint.
  EXPECT_FALSE(Find<QLabel>("lblChartHint").isHidden());
  EXPECT_EQ(Find<QLabel>("lblChartHint").text(), "Capture or open a run to see it here");
  ASSERT_EQ(Panes().size(), 1);
  EXPECT_TRUE(Panes()[0]->chart()->series().isEmpty());
  EXPECT_EQ(Find<QListWidget>("lstChartColumns").count(), 0);
  EXPECT_FALSE(Button("cmdClearCompare").isEnabled());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ChartPageTest, FollowsOpenAndAFinishedCapture) {
  ShowChart();
  Open(kSample);
  EXPECT_TRUE(Find<QLabel>("lblChartHint").isHidden());
  ASSERT_EQ(Panes().size(), 6);
  EXPECT_EQ(Panes()[1]->chart()->axes(Qt::Vertical).size(), 2u);  // PSI left, IHG right
  const QStringList columns = ListTexts("lstChartColumns");
  EXPECT_EQ(columns.size(), 19);  // FRAME is the axis; VAC holds no number in the sample
  EXPECT_TRUE(columns.contains("BATTERY VOLTS (V)"));

  // A capture that ends with no rows (Capture resets the table): empty panes and the hint again.
  SelectTab("RunLog");
  // Clearing the arrays, setting CaptureComplete and calling the timer handler directly stands in
  // for a capture that ended empty, with no timer running.
  ClearArrays(table, boxes);
  state.CaptureComplete = true;
  window.CaptureCompleteTimer_Timer();
  ShowChart();
  EXPECT_FALSE(Find<QLabel>("lblChartHint").isHidden());
  EXPECT_EQ(Panes().size(), 1);
  EXPECT_EQ(Find<QListWidget>("lstChartColumns").count(), 0);
}

// Everything a pane draws, as text: axes, curves with their points and legend entries.
std::vector<std::string> Drawn(QChartView& pane) {
  QChart& chart = *pane.chart();
  std::vector<std::string> drawn;
  for (const QAbstractAxis* axis : chart.axes()) {
    // Assumes every axis is a QValueAxis; any other kind would make this null.
    const auto* values = qobject_cast<const QValueAxis*>(axis);
    drawn.push_back(QStringLiteral("axis %1 %2 %3..%4 ticks %5")
                        .arg(int(axis->alignment()))
                        .arg(axis->titleText())
                        .arg(values->min())
                        .arg(values->max())
                        .arg(values->tickCount())
                        .toStdString());
  }
  for (QAbstractSeries* series : chart.series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    QString text = QStringLiteral("curve %1 style %2 dot %3 on")
                       .arg(line->name())
                       .arg(int(line->pen().style()))
                       .arg(line->pointsVisible());
    for (const QAbstractAxis* axis : line->attachedAxes())
      text += QString::number(int(axis->alignment()));
    for (const QPointF& point : line->points())
      text += QStringLiteral(" %1:%2").arg(point.x()).arg(point.y());
    for (const QLegendMarker* marker : chart.legend()->markers(series))
      text += marker->isVisible() ? QStringLiteral(" [legend]") : QString();
    drawn.push_back(text.toStdString());
  }
  return drawn;
}

TEST_F(ChartPageTest, PanesReusedForAnotherRunKeepNothingOfTheLastOne) {
  ShowChart();
  Open(kSample);
  QApplication::processEvents();
  ASSERT_EQ(Panes().size(), 6);
  std::vector<std::vector<std::string>> sample;
  for (QChartView* pane : Panes()) sample.push_back(Drawn(*pane));

  // Fewer panes, fewer curves, one unit per pane, a gap in RPM and a lone O2 value.
  const std::string small = PathOf("small.csv");
  // RPM has no unit and O2 has V. RPM is empty at frame 2, and O2 has a value only there.
  std::ofstream(small, std::ios::binary)
      << "FRAME,RPM,O2\r\n,,V\r\n1,3000,\r\n2,,0.5\r\n3,3200,\r\n4,3300,\r\n";
  Open(small);
  QApplication::processEvents();
  ASSERT_EQ(Panes().size(), 2);
  const std::vector<std::string> rpm = Drawn(*Panes()[0]);
  const std::vector<std::string> o2 = Drawn(*Panes()[1]);
  ASSERT_EQ(rpm.size(), 4);  // frame axis, value axis, two pieces
  EXPECT_NE(rpm[1].find("RPM"), std::string::npos) << rpm[1];
  // The gap at frame 2 splits RPM into two pieces. The lone point 1:3000 is drawn as a dot, since
  // one point makes no line, and only the first piece carries the legend entry.
  EXPECT_TRUE(rpm[2].ends_with("dot 1 on641 1:3000 [legend]")) << rpm[2];
  EXPECT_TRUE(rpm[3].ends_with("dot 0 on641 3:3200 4:3300")) << rpm[3];
  ASSERT_EQ(o2.size(), 3);
  EXPECT_NE(o2[1].find(" V "), std::string::npos) << o2[1];
  EXPECT_TRUE(o2[2].ends_with("dot 1 on641 2:0.5 [legend]")) << o2[2];

  // Back to the sample: every pane draws what it drew the first time.
  Open(kSample);
  QApplication::processEvents();
  ASSERT_EQ(Panes().size(), 6);
  for (size_t k = 0; k < sample.size(); ++k)
    EXPECT_EQ(Drawn(*Panes()[static_cast<qsizetype>(k)]), sample[k]) << "pane " << k;
}

TEST_F(ChartPageTest, CompareLaysASecondRunOverAndLeavesTheCurrentOneAlone) {
  Open(kSample);
  const std::string next = NextRace();
  ShowChart();
  const Seen before = Current();

  dialogs.Choose(next);
  Button("cmdCompare").click();
  // The first request came from opening the sample, so index 1 is the compare request.
  ASSERT_EQ(dialogs.openRequests.size(), 2u);
  EXPECT_EQ(dialogs.openRequests[1].title, "Input File to Compare...");
  EXPECT_EQ(dialogs.openRequests[1].filter, "Text Files (*.csv)|*.csv|All Files (*.*)|*.*");
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(context.compareRun.path, next);
  // Only the notes are compared here; the edited RPM value is data, so it does not show in this
  // list.
  EXPECT_EQ(ListTexts("lstNotesDifference"),
            (QStringList{QString::fromUtf8("Calibration: race 2 → race 3"),
                         QString::fromUtf8("1/4: 13.04 → 12.91")}));

  // Each column's compared curve: same colour, dashed.
  const QList<QAbstractSeries*> rpm = Panes()[0]->chart()->series();
  ASSERT_EQ(rpm.size(), 2);
  const QPen solid = qobject_cast<QLineSeries*>(rpm[0])->pen();
  const QPen dashed = qobject_cast<QLineSeries*>(rpm[1])->pen();
  EXPECT_EQ(solid.color(), dashed.color());
  EXPECT_EQ(solid.style(), Qt::SolidLine);
  EXPECT_EQ(dashed.style(), Qt::DashLine);

  // The readout at frame 0 shows both values and the difference.
  Mouse(*Panes()[0], QEvent::MouseMove, 0.2, Qt::NoButton);
  ASSERT_TRUE(Page().CursorFrame());
  EXPECT_EQ(*Page().CursorFrame(), 0);
  const int rpmRow = 0;
  EXPECT_EQ(ReadoutCell(rpmRow, 0), "RPM");
  // Sample rows begin at frame -30, so row 31 is frame 0; column 2 is RPM. The readout columns are
  // name, current value, compared value and signed difference.
  const QString rpmThere = QString::fromStdString(table.Cells(2, 31));  // frame 0 is row 31
  EXPECT_EQ(ReadoutCell(rpmRow, 1), rpmThere);
  EXPECT_EQ(ReadoutCell(rpmRow, 2), "9" + rpmThere);
  // With a current RPM of 4500, the compared value is 94500 and the difference reads "+90000".
  EXPECT_EQ(ReadoutCell(rpmRow, 3),
            "+" + QString::number(("9" + rpmThere).toInt() - rpmThere.toInt()));

  // A file that cannot be read: the reader's box, and the chart stays with the run it had.
  const int seriesBefore = static_cast<int>(Panes()[0]->chart()->series().size());
  dialogs.Choose(PathOf("missing.csv"));
  Button("cmdCompare").click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("missing.csv not found"), std::string::npos);
  EXPECT_EQ(context.compareRun.path, next);
  EXPECT_EQ(Panes()[0]->chart()->series().size(), seriesBefore);
  EXPECT_EQ(ListTexts("lstNotesDifference").size(), 2);
  EXPECT_EQ(Current(), before);

  Button("cmdClearCompare").click();
  // Clearing removes the dashed curve, empties the difference list and disables the button again.
  EXPECT_FALSE(context.compareRun.Shown());
  EXPECT_EQ(Panes()[0]->chart()->series().size(), 1);
  EXPECT_TRUE(ListTexts("lstNotesDifference").isEmpty());
  EXPECT_FALSE(Button("cmdClearCompare").isEnabled());
  EXPECT_EQ(Current(), before);
}

// The air of the two runs follows the notes that differ, as far as their weather notes give it.
TEST_F(ChartPageTest, CompareShowsTheDensityAltitudeOfBothRunsAfterTheNotes) {
  Open(kSample);  // without weather notes
  const std::string next = NextRace();
  std::string text = ReadAll(next);
  // The sample's blank line after the 1/4MPH line becomes a weather notes line: 85 degrees, 50 %
  // humidity, 29.00 station barometer.
  Replace(text, "1/4MPH:,104.8,,,|,\r\n\r\n",
          "1/4MPH:,104.8,,,|,\r\nWeather:,85,,Humidity:,50,,Baro:,29.00,,BaroIs:,station\r\n");
  std::ofstream(next, std::ios::binary) << text;
  ShowChart();
  dialogs.Choose(next);
  Button("cmdCompare").click();
  EXPECT_EQ(ListTexts("lstNotesDifference"),
            (QStringList{QString::fromUtf8("Calibration: race 2 → race 3"),
                         QString::fromUtf8("1/4: 13.04 → 12.91"),
                         "Density altitude (NWS): no weather vs 2,996 ft"}));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ChartPageTest, CompareWithShowsTheChartPageOnlyWhenTheRunWasRead) {
  Open(kSample);
  // A missing file shows one box and leaves the chart page hidden; the later successful compare
  // shows it and adds no box.
  window.CompareWith(PathOf("missing.csv"));
  EXPECT_TRUE(Find<QWidget>("picChart").isHidden());
  EXPECT_EQ(boxes.boxes.size(), 1u);
  window.CompareWith(kSample);
  EXPECT_FALSE(Find<QWidget>("picChart").isHidden());
  EXPECT_EQ(context.compareRun.path, kSample);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(ChartPageTest, CursorAndGridRowFollowEachOtherWithoutRebuildingCurves) {
  Open(kSample);
  ShowChart();
  const QList<QAbstractSeries*> series = Panes()[0]->chart()->series();
  const QList<QPointF> points = qobject_cast<QLineSeries*>(series[0])->points();

  // Both mapping and rounding are checked away from zero: -20.3 gives frame -20.
  Mouse(*Panes()[2], QEvent::MouseMove, -20.3, Qt::NoButton);
  ASSERT_TRUE(Page().CursorFrame());
  EXPECT_EQ(*Page().CursorFrame(), -20);
  Mouse(*Panes()[2], QEvent::MouseButtonPress, 5, Qt::LeftButton);
  Mouse(*Panes()[2], QEvent::MouseButtonRelease, 5, Qt::LeftButton);
  auto& grid = Find<QtGridView>("ubGrid1");
  // Row indices are 0-based from frame -30, so frame 5 is row 35.
  EXPECT_EQ(grid.currentIndex().row(), 35);  // frame 5 is the 36th row
  EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);

  // Grid row 3 is frame -30 + 3 = -27.
  grid.setCurrentIndex(grid.model()->index(3, 2));
  EXPECT_EQ(*Page().CursorFrame(), -27);
  // The same series objects with the same points show that moving the cursor redrew nothing.
  EXPECT_EQ(Panes()[0]->chart()->series(), series);
  EXPECT_EQ(qobject_cast<QLineSeries*>(series[0])->points(), points);
}

TEST_F(ChartPageTest, PanesLineUpOnTheFrameAxis) {
  // Value labels of different widths and a second axis on the right in some panes only.
  Open(kSample);
  ShowChart();
  QApplication::processEvents();
  ASSERT_EQ(Panes().size(), 6);
  const QRectF first = Panes()[0]->chart()->plotArea();
  for (QChartView* pane : Panes()) {
    const QRectF area = pane->chart()->plotArea();
    // Panes differ in label widths and in right axes, so a 1-pixel tolerance asks only that their
    // frame axes line up.
    EXPECT_NEAR(area.left(), first.left(), 1);
    EXPECT_NEAR(area.right(), first.right(), 1);
  }
}

TEST_F(ChartPageTest, DraggingZoomsEveryPaneTogether) {
  Open(kSample);
  ShowChart();
  Mouse(*Panes()[1], QEvent::MouseButtonPress, -10, Qt::LeftButton);
  Mouse(*Panes()[1], QEvent::MouseMove, 10, Qt::LeftButton);
  Mouse(*Panes()[1], QEvent::MouseButtonRelease, 10, Qt::LeftButton);
  for (QChartView* pane : Panes()) {
    const auto* axis = qobject_cast<QValueAxis*>(pane->chart()->axes(Qt::Horizontal).front());
    // The tolerance allows for whole-pixel mouse positions.
    EXPECT_NEAR(axis->min(), -10, 0.2);  // within a pixel
    EXPECT_NEAR(axis->max(), 10, 0.2);
  }
  // A right press restores the full frame range of the sample, -30..29, in every pane.
  Mouse(*Panes()[3], QEvent::MouseButtonPress, 0, Qt::RightButton);
  for (QChartView* pane : Panes()) {
    const auto* axis = qobject_cast<QValueAxis*>(pane->chart()->axes(Qt::Horizontal).front());
    EXPECT_EQ(axis->min(), -30);
    EXPECT_EQ(axis->max(), 29);
  }
}

TEST_F(ChartPageTest, TickedColumnsAreKeptInTheSettings) {
  Open(kSample);
  ShowChart();
  auto& list = Find<QListWidget>("lstChartColumns");
  const auto item = [&](const char* label) {
    return list.findItems(QString::fromLatin1(label), Qt::MatchExactly).value(0);
  };
  ASSERT_TRUE(item("CHG TMP (DEG F)") && item("O2 (V)"));
  EXPECT_EQ(item("CHG TMP (DEG F)")->checkState(), Qt::Unchecked);
  EXPECT_EQ(item("O2 (V)")->checkState(), Qt::Checked);
  item("CHG TMP (DEG F)")->setCheckState(Qt::Checked);
  item("O2 (V)")->setCheckState(Qt::Unchecked);
  // Ticking one column and unticking another leaves six panes.
  EXPECT_EQ(Panes().size(), 6);  // one pane more, one less
  EXPECT_EQ(settings.GetSetting(ApplicationTitle(), "Chart", "Columns", "?"),
            "+CHG TMP (DEG F)\t-O2 (V)");

  // Another window on the same settings shows the same choice.
  frmMain other{context};
  other.show();
  other.OpenRunLog(kSample);
  // The slot is shown directly rather than through the tab, which is enough for it to build its
  // page.
  other.findChild<ChartSlot*>("picChart")->show();
  ChartPage* page = &PageOf(other);
  QApplication::processEvents();
  auto* otherList = page->findChild<QListWidget*>("lstChartColumns");
  EXPECT_EQ(otherList->findItems("CHG TMP (DEG F)", Qt::MatchExactly)[0]->checkState(),
            Qt::Checked);
  EXPECT_EQ(otherList->findItems("O2 (V)", Qt::MatchExactly)[0]->checkState(), Qt::Unchecked);
}

TEST_F(ChartPageTest, SavesThePanesAsPngOrPdfAtPrintResolution) {
  Open(kSample);
  window.CompareWith(NextRace());
  // The upper-case ".PDF" checks that the format is picked from the extension regardless of case.
  for (const char* name : {"chart.png", "chart.PDF"}) {
    dialogs.Choose(PathOf(name));
    Button("cmdSavePicture").click();
  }
  ASSERT_EQ(dialogs.saveRequests.size(), 2u);
  EXPECT_EQ(dialogs.saveRequests[0].filter, "PNG Picture (*.png)|*.png|PDF Document (*.pdf)|*.pdf");
  // The proposed name is the open run's path with its extension changed to .png.
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, QUILLON_SAMPLES "/run-log.png");
  EXPECT_TRUE(dialogs.saveRequests[0].promptOverwrite);
  EXPECT_TRUE(boxes.boxes.empty());

  const QImage picture(QString::fromStdString(PathOf("chart.png")));
  // 3300 × 2550 pixels at 11811 dots per metre is 300 dpi, a page 11 by 8.5 inches.
  EXPECT_EQ(picture.size(), QSize(3300, 2550));
  EXPECT_EQ(picture.dotsPerMeterX(), 11811);
  // Not a blank page: the curves left many pixels that are neither white nor grey.
  int coloured = 0;
  // Every fifth pixel each way is sampled. A pixel counts when its highest and lowest channels
  // differ by more than 60: white and grey have equal channels, while pure red spreads 255.
  for (int y = 0; y < picture.height(); y += 5)
    for (int x = 0; x < picture.width(); x += 5) {
      const QColor c = picture.pixelColor(x, y);
      coloured +=
          std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
    }
  EXPECT_GT(coloured, 500);
  EXPECT_EQ(ReadAll(PathOf("chart.PDF")).substr(0, 5), "%PDF-");

  // A folder that is not there: the error box, no file.
  dialogs.Choose(PathOf("no/such/folder.png"));
  Button("cmdSavePicture").click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // rfind from position 0 checks that the text starts with the handler's error prefix.
  EXPECT_EQ(boxes.boxes[0].text.rfind("cmdSavePicture_Click, error: ", 0), 0u)
      << boxes.boxes[0].text;
}

TEST_F(ChartPageTest, OddRunsDrawWhatTheyCanAndTouchNothing) {
  // Text frames, repeated and unordered frames, a column of text only, a compared run with
  // other columns and frames.
  const std::string odd = PathOf("odd.csv");
  // Frame X is not a number, frame 1 appears twice, frames are out of order, BOOST is empty in one
  // row, and NOTE holds only text, so NOTE is left out of the column list.
  std::ofstream(odd, std::ios::binary) << "FRAME,RPM,BOOST,NOTE\r\n,,PSI,\r\n3,3000,5,x\r\nX,3100,"
                                          "6,y\r\n1,2800,,z\r\n1,2900,4,w\r\n";
  const std::string other = PathOf("other.csv");
  // The compared run shares only RPM, adds EGT, and has frame 10, which the current run lacks.
  std::ofstream(other, std::ios::binary)
      << "FRAME,EGT,RPM\r\n,F,\r\n10,1400,5000\r\nA,1500,5100\r\n";
  Open(odd);
  ShowChart();
  const Seen before = Current();
  window.CompareWith(other);
  QApplication::processEvents();
  EXPECT_EQ(Current(), before);
  EXPECT_FALSE(Panes().isEmpty());
  EXPECT_EQ(ListTexts("lstChartColumns"), (QStringList{"RPM", "BOOST (PSI)"}));
  Mouse(*Panes()[0], QEvent::MouseMove, 9.7, Qt::NoButton);
  ASSERT_TRUE(Page().CursorFrame());
  // Frame 10 exists only in the compared run, so the current value is empty and the compared RPM
  // is 5000.
  EXPECT_EQ(*Page().CursorFrame(), 10);
  EXPECT_EQ(ReadoutCell(0, 1), "");
  EXPECT_EQ(ReadoutCell(0, 2), "5000");
  dialogs.Choose(PathOf("odd.png"));
  Button("cmdSavePicture").click();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(PathOf("odd.png"))));
}

// The shaded bands of each pane, by the headings it shows.
std::vector<std::pair<QStringList, std::vector<FrameRange>>> Shading(ChartPage& page) {
  std::vector<std::pair<QStringList, std::vector<FrameRange>>> panes;
  for (PaneView* view : page.findChildren<PaneView*>()) {
    QStringList names;
    for (const QAbstractSeries* series : view->chart()->series())
      if (!names.contains(series->name())) names << series->name();
    panes.emplace_back(names, view->ShadedBands());
  }
  return panes;
}

// Matches by prefix, so "KNK#" finds any knock heading.
bool Shows(const QStringList& names, const char* heading) {
  return std::any_of(names.begin(), names.end(),
                     [&](const QString& name) { return name.startsWith(QLatin1String(heading)); });
}

TEST_F(ChartPageTest, ChecksListTheFindingsWorstFirstThenWhatTheyCouldNotUse) {
  Open(kSample);
  ShowChart();
  // The expected list is built from the checker itself: findings in report order, then the skipped
  // sentences.
  const CheckReport report = CheckRun(table, notes, CheckLimits{});
  ASSERT_GE(report.findings.size(), 4u);
  QStringList expected;
  for (const Finding& finding : report.findings) expected << QString::fromStdString(finding.text);
  for (const std::string& sentence : report.skipped) expected << QString::fromStdString(sentence);
  const QStringList shown = ListTexts("lstChecks");
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(shown[0].startsWith(QStringLiteral("KNK#3 3.0° retard at frame 0")))
      << shown[0].toStdString();

  // Limits nothing in the sample breaks, and a rule that does not read: no findings, and the
  // rule's sentence greyed under them.
  CheckLimits generous{100, 10, 20, 0, 50, 300, 300, {}};
  generous.userRules.push_back({"RPM", RuleSide::kAbove, "lots", "", ""});
  LimitsSection(settings).SetLimits(generous);
  // The run is opened again so it is checked with the stored limits.
  Open(kSample);
  QApplication::processEvents();
  const auto& list = Find<QListWidget>("lstChecks");
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text(), "No findings");
  EXPECT_TRUE(list.item(1)->text().contains(QStringLiteral("lots")))
      << list.item(1)->text().toStdString();
  // The skipped sentence must differ in colour from the findings.
  EXPECT_NE(list.item(1)->foreground().color(), list.item(0)->foreground().color());
  for (const auto& [names, bands] : Shading(Page()))
    EXPECT_TRUE(bands.empty()) << names.join(',').toStdString();
}

TEST_F(ChartPageTest, ChoosingAFindingPutsTheCursorAndTheGridRowOnItsWorstFrame) {
  Open(kSample);
  ShowChart();
  auto& list = Find<QListWidget>("lstChecks");
  auto& grid = Find<QtGridView>("ubGrid1");
  const CheckReport report = CheckRun(table, notes, CheckLimits{});
  // These worst frames come from the checker, so the row checks below follow 0-based rows from
  // frame -30: frame 0 is row 30 and frame 25 is row 55.
  ASSERT_EQ(report.findings[0].worstFrame, 0);
  ASSERT_EQ(report.findings[3].worstFrame, 25);

  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(0)).center());
  ASSERT_TRUE(Page().CursorFrame());
  EXPECT_EQ(*Page().CursorFrame(), 0);
  EXPECT_EQ(grid.currentIndex().row(), 30);  // frame 0 is the 31st row

  list.setCurrentRow(3);
  // Return on the current item chooses a finding the same way a click does.
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(*Page().CursorFrame(), 25);
  EXPECT_EQ(grid.currentIndex().row(), 55);
}

TEST_F(ChartPageTest, TheFramesOfAFindingAreShadedInThePanesOfItsColumnOnly) {
  Open(kSample);
  ShowChart();
  const auto check = [&](bool leanShaded) {
    int knockPanes = 0, o2Panes = 0;
    for (const auto& [names, bands] : Shading(Page())) {
      const std::string what = names.join(',').toStdString();
      if (Shows(names, "KNK#")) {
        ++knockPanes;
        ASSERT_EQ(bands.size(), 1u) << what;
        // Bands run half a frame past each end, so -1.5..1.5 covers frames -1, 0 and 1.
        EXPECT_EQ(bands[0].first, -1.5) << what;
        EXPECT_EQ(bands[0].last, 1.5) << what;
      } else if (Shows(names, "O2") && leanShaded) {
        ++o2Panes;
        ASSERT_EQ(bands.size(), 2u) << what;  // 12 frames in 2 stretches from -30 to 25
        EXPECT_EQ(bands.front().first, -30.5) << what;
        EXPECT_EQ(bands.back().last, 25.5) << what;
      } else {
        EXPECT_TRUE(bands.empty()) << what;
      }
    }
    EXPECT_GE(knockPanes, 1);
    EXPECT_EQ(o2Panes, leanShaded ? 1 : 0);
  };
  check(true);

  // After the Limits… dialog the run is checked again: no O2 is under 0 V.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<LimitsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtLeanO2"))->setText(QStringLiteral("0"));
    dialog->accept();
  });
  Button("cmdLimits").click();
  for (const QString& text : ListTexts("lstChecks"))
    EXPECT_FALSE(text.startsWith(QStringLiteral("O2"))) << text.toStdString();
  check(false);
  // The accepted value is also written to the limits section of the settings.
  EXPECT_EQ(LimitsSection(settings).Limits().limits.leanO2Volts, 0);
}

}  // namespace
}  // namespace quillon
