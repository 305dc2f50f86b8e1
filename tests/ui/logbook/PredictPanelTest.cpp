/*
 * Checks the prediction panel against the run summaries it is handed and the weather typed into
 * its boxes. The panel reads runs through a lambda that returns pointers into the fixture's runs
 * vector on each call. A test can therefore replace or shrink runs and call Update to refit. Each
 * test drives the panel with simulated keystrokes and button clicks, then reads the prediction
 * label and the reason label beside each box.
 */
#include "ui/logbook/PredictPanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

// Builds a run-log summary with only its date, density altitude and quarter-mile figure set; every
// other field keeps its RunSummary default, so no 1/8 figure or weather is filled in.
RunSummary Pass(const char* date, std::optional<double> air, const char* quarter) {
  RunSummary run;
  run.isRunLog = true;
  run.date = date;
  run.densityAltitudeFt = air;
  run.quarter = quarter;
  return run;
}

class PredictPanelTest : public ::testing::Test {
 protected:
  // The pointers point into runs and go stale once runs is reassigned or resized, so the panel has
  // to ask again after each change.
  std::vector<const RunSummary*> Shown() const {
    std::vector<const RunSummary*> shown;
    for (const RunSummary& run : runs) shown.push_back(&run);
    return shown;
  }
  QLineEdit& Box(const char* name) { return *panel.findChild<QLineEdit*>(name); }
  QString Why(const char* name) { return panel.findChild<QLabel*>(name)->text(); }
  QString Prediction() { return panel.findChild<QLabel*>("lblPrediction")->text(); }
  // Clearing first and then sending key clicks makes the panel see typing, as from a racer, rather
  // than a setText call.
  void Type(const char* name, const char* text) {
    Box(name).clear();
    QTest::keyClicks(&Box(name), QString::fromLatin1(text));
  }

  std::vector<RunSummary> runs;
  // Declared after runs so that runs already exists when the lambda can first be called; the
  // lambda captures this and reads runs afresh each time.
  PredictPanel panel{[this] { return Shown(); }, nullptr};
};

TEST_F(PredictPanelTest, FitsTheRunsShownAgainstTheWeatherTyped) {
  runs = {Pass("06-01-2004", 1000, "11.40"), Pass("06-02-2004", 2000, "11.52"),
          Pass("06-03-2004", 3000, "11.63"), Pass("06-04-2004", 1500, "11.47")};
  panel.show();
  // With no weather typed yet, the panel asks for all three readings.
  EXPECT_EQ(Prediction(),
            "To predict, type the air temperature, the humidity and the barometer now, or take "
            "the weather from the newest run.");
  Type("txtAirTemp", "85");
  Type("txtHumidity", "50");
  // Two of the three readings are in, so only the missing barometer is asked for.
  EXPECT_TRUE(Prediction().startsWith("To predict, type the barometer now"));
  Type("txtBaro", "29.00");
  const QStringList lines = Prediction().split(u'\n');
  ASSERT_EQ(lines.size(), 4);
  // 85 °F, 50 % humidity and 29.00 inHg work out to 2,996 ft, as the first line gives it.
  EXPECT_EQ(lines[0], "Air now: 2,996 ft density altitude (NWS).");
  EXPECT_TRUE(lines[1].startsWith("1/4: ")) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains("(fitted over 4 runs: +0.113 s per 1,000 ft, spread "))
      << lines[1].toStdString();
  // Pass sets no 1/8 figure, so no run can feed that line.
  EXPECT_EQ(lines[2], "1/8: no run with this figure and its weather.");

  // Fewer runs: the newest moved by the rule of thumb, and it says so.
  runs.resize(2);
  // Only the 1,000 ft and 2,000 ft runs remain, and Update re-reads them through the lambda.
  panel.Update();
  EXPECT_TRUE(Prediction().contains(
      "(2 runs, too few or all in the same air to fit: the newest run moved by 1 % per 1,000 ft)"))
      << Prediction().toStdString();
}

TEST_F(PredictPanelTest, SaysBesideEachBoxWhatCannotBeUsed) {
  runs = {Pass("06-01-2004", 1000, "11.40")};
  panel.show();
  Type("txtAirTemp", "hot");
  Type("txtHumidity", "150");
  Type("txtBaro", "29.92");
  // A corrected barometer without an elevation is flagged beside the elevation box, not beside the
  // barometer box.
  panel.findChild<QComboBox*>("cboBaroIs")->setCurrentText("corrected");
  EXPECT_EQ(Why("lblAirTempWhy").toStdString(), "The air temperature is a number in °F.");
  EXPECT_EQ(Why("lblHumidityWhy"), "The humidity must be between 0 and 100 %.");
  // 29.92 is itself a usable reading; the complaint belongs to the missing elevation.
  EXPECT_EQ(Why("lblBaroWhy"), "");
  EXPECT_EQ(Why("lblElevationWhy"),
            "A corrected barometer needs the track's elevation to give the air at the track.");
  EXPECT_EQ(Prediction(), "Put right what is said beside the boxes to predict.");

  Type("txtAirTemp", "85");
  Type("txtHumidity", "50");
  // Once the elevation is typed, every box is usable and the prediction appears.
  Type("txtElevation", "600");
  EXPECT_EQ(Why("lblAirTempWhy"), "");
  EXPECT_EQ(Why("lblElevationWhy"), "");
  EXPECT_TRUE(Prediction().startsWith("Air now: ")) << Prediction().toStdString();
  EXPECT_TRUE(Prediction().contains("1/4: ")) << Prediction().toStdString();
}

TEST_F(PredictPanelTest, FromNewestRunFillsTheBoxesAsTypingWould) {
  RunSummary older = Pass("06-01-2004", 1000, "11.40");
  older.airTemp = "60";
  older.humidity = "30";
  older.baro = "29.80";
  RunSummary newest = Pass("07-01-2004", 2000, "11.52");
  newest.fileName = "race.csv";
  newest.time = "20:15:00";
  newest.airTemp = "88";
  newest.humidity = "61";
  newest.baro = "30.02";
  newest.baroIs = "corrected";
  newest.elevation = "890";
  RunSummary undatedWithoutAir = Pass("", std::nullopt, "10.00");
  // The newest run is both listed first and has the latest date, and the undated run lacks both
  // air and weather.
  runs = {newest, older, undatedWithoutAir};
  panel.show();
  // A value typed first gives undo something to bring back after the fill.
  Type("txtAirTemp", "71");
  panel.findChild<QPushButton*>("cmdFromNewest")->click();
  EXPECT_EQ(Box("txtAirTemp").text(), "88");
  EXPECT_EQ(Box("txtHumidity").text(), "61");
  EXPECT_EQ(Box("txtBaro").text(), "30.02");
  EXPECT_EQ(Box("txtElevation").text(), "890");
  EXPECT_EQ(panel.findChild<QComboBox*>("cboBaroIs")->currentText(), "corrected");
  EXPECT_EQ(panel.findChild<QLabel*>("lblFromNewest")->text(),
            "The weather of race.csv, 07-01-2004 20:15:00.");
  EXPECT_TRUE(Prediction().startsWith("Air now: ")) << Prediction().toStdString();
  // What the racer had typed comes back with Ctrl+Z.
  Box("txtAirTemp").undo();
  EXPECT_EQ(Box("txtAirTemp").text(), "71");
  // Typing again: the boxes no longer hold that run's weather.
  QTest::keyClicks(&Box("txtAirTemp"), QStringLiteral("2"));
  EXPECT_EQ(panel.findChild<QLabel*>("lblFromNewest")->text(), "");
}

TEST_F(PredictPanelTest, TabFollowsTheFormAndEscapeClosesIt) {
  QStringList order;
  // Collects named, tab-focusable widgets along the focus chain until there are nine; the ninth is
  // txtAirTemp again, which shows the chain wraps round.
  for (QWidget* at = &Box("txtAirTemp"); order.size() < 9; at = at->nextInFocusChain())
    if ((at->focusPolicy() & Qt::TabFocus) != 0 && !at->objectName().isEmpty())
      order << at->objectName();
  EXPECT_EQ(order, (QStringList{"txtAirTemp", "txtHumidity", "txtBaro", "cboBaroIs", "txtElevation",
                                "cmdFromNewest", "lblPrediction", "cmdClose", "txtAirTemp"}));
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  // Escape sent to a line edit still closes the whole panel.
  QTest::keyClick(&Box("txtBaro"), Qt::Key_Escape);
  EXPECT_FALSE(panel.isVisible());
}

}  // namespace
}  // namespace quillon
