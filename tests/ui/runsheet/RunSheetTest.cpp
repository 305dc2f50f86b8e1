#include "ui/runsheet/RunSheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "platform/settings/LimitsSection.h"
#include "tests/RecordingReporter.h"
#include "tests/core/TempFolder.h"
#include "tests/ui/main/MainWindowFixture.h"

namespace quillon {
namespace {

const std::string kSample = std::string(QUILLON_SAMPLES) + "/run-log.csv";

TEST(RunSheetTest, SheetTextTakesTheNotesFileNameAndPeaks) {
  RunSheet sheet;
  sheet.notes.Car = "red 87 coupe";
  sheet.notes.Time = "19:45:10";
  sheet.notes.Qtr60ft = "1.84";
  sheet.notes.Line2 = "lifted early";
  sheet.notes.Line9 = "caf\xe9 \x80";  // Windows-1252, as the Notes page shows it
  sheet.fileName = "run.csv";
  sheet.peaks.rpm = 6099;
  RunSheetText text = SheetText(sheet);
  EXPECT_EQ(text.title, "red 87 coupe   19:45:10   run.csv");  // no empty date between
  EXPECT_EQ(text.slip[2], std::pair(QString("60'"), QString("1.84")));
  EXPECT_EQ(text.lines,
            (std::vector<QString>{"lifted early", QString::fromUtf8("caf\u00e9 \u20ac")}));
  EXPECT_EQ(text.peaks[1], std::pair(QString("Peak RPM"), QString("6099")));
  EXPECT_EQ(text.peaks[0], std::pair(QString("Peak BOOST"), QString("-")));

  sheet.fileName.clear();
  EXPECT_EQ(SheetText(sheet).title, "red 87 coupe   19:45:10   (not saved)");
}

RunNotes WorkedWeather() {
  RunNotes notes;
  notes.AirTemp = "85";
  notes.Humidity = "50";
  notes.Baro = "29.00";
  notes.BaroIs = "station";
  notes.Track = "Maple Grove";
  notes.Elevation = "600";
  notes.Lane = "left";
  notes.TrackTemp = "110";
  notes.QtrTime = "11.500";
  notes.QtrMPH = "118.00";
  return notes;
}

using Pairs = std::vector<std::pair<QString, QString>>;

// Only the notes that hold text, with their units; the air in the Notes page's words, or why
// there is none.
TEST(RunSheetTest, SheetTextTakesTheWeatherAndTheAirItGives) {
  RunSheet sheet;
  sheet.notes = WorkedWeather();
  RunSheetText text = SheetText(sheet);
  EXPECT_EQ(text.weather, (Pairs{{"Air temp", QString::fromUtf8("85 °F")},
                                 {"Humidity", "50 %"},
                                 {"Baro", "29.00 inHg, station"},
                                 {"Track", "Maple Grove"},
                                 {"Elevation", "600 ft"},
                                 {"Lane", "left"},
                                 {"Track temp", QString::fromUtf8("110 °F")}}));
  EXPECT_EQ(text.air,
            (std::vector<QString>{"Density altitude (NWS): 2,996 ft", "CF (SAE J1349): 1.0439",
                                  "1/4 corrected (SAE J1349): 11.336 s @ 119.70 mph"}));

  const struct {
    const char* airTemp;
    const char* baroIs;
    Pairs weather;
    std::vector<QString> air;
  } cases[] = {
      {"", "", {}, {}},
      {" ", "", {}, {}},  // a blank is no note
      // The air needs more than one note: nothing to say about it yet.
      {"85", "", {{"Air temp", QString::fromUtf8("85 °F")}}, {}},
      // A bad note keeps the air from being worked out: its sentence says why. The text is as
      // typed.
      {"hot",
       "",
       {{"Air temp", "hot"}},
       {QString::fromUtf8("The air temperature is a number in °F.")}},
      {"",
       "corrected",
       {{"Baro", "corrected"}},
       {"A corrected barometer needs the track's elevation to give the air at the track."}},
  };
  for (const auto& c : cases) {
    sheet.notes = RunNotes{};
    sheet.notes.AirTemp = c.airTemp;
    sheet.notes.BaroIs = c.baroIs;
    text = SheetText(sheet);
    EXPECT_EQ(text.weather, c.weather) << c.airTemp << c.baroIs;
    EXPECT_EQ(text.air, c.air) << c.airTemp << c.baroIs;
  }
}

// The Checks box: the findings worst first, as many as fit with a line for the rest, or the one
// sentence that names the limits nothing broke.
TEST(RunSheetTest, SheetTextListsTheFindingsOrNamesTheLimits) {
  const auto numbered = [](int count) {
    std::vector<std::string> findings;
    for (int i = 1; i <= count; ++i) findings.push_back("finding " + std::to_string(i));
    return findings;
  };
  const auto texts = [](std::initializer_list<const char*> lines) {
    std::vector<QString> list;
    for (const char* line : lines) list.push_back(QString::fromUtf8(line));
    return list;
  };
  const struct {
    std::vector<std::string> findings;
    std::string changedOn;
    std::vector<QString> checks;
  } cases[] = {
      {{}, "", texts({"No findings with the default limits"})},
      {{}, "03-14-2026", texts({"No findings with the limits of 03-14-2026"})},
      {{"KNK#1 2.5\u00b0 retard at frame 1: knock on cylinder 1", "O2 0.08 V: lean"},
       "03-14-2026",
       texts({"KNK#1 2.5\u00b0 retard at frame 1: knock on cylinder 1", "O2 0.08 V: lean"})},
      {numbered(6), "",
       texts({"finding 1", "finding 2", "finding 3", "finding 4", "finding 5", "finding 6"})},
      {numbered(7), "",
       texts({"finding 1", "finding 2", "finding 3", "finding 4", "finding 5",
              "and 2 more findings"})},
  };
  for (const auto& c : cases) {
    RunSheet sheet;
    sheet.findings = c.findings;
    sheet.limitsChangedOn = c.changedOn;
    EXPECT_EQ(SheetText(sheet).checks, c.checks) << c.findings.size() << " " << c.changedOn;
  }
}

// The chart panes take the page between the notes and the peaks, on any paper.
TEST(RunSheetTest, TheChartPanesFillTheMiddleOfThePage) {
  // All the weather, with no free-text line (the weather reaches lowest) and with all nine; no
  // findings (one line in the Checks box) and the most the box lists.
  for (const bool lines : {false, true})
    for (const size_t findings : {size_t{0}, size_t{20}})
      for (const QSize paper : {QSize(2480, 3508), QSize(2550, 3300)}) {  // A4, Letter at 300 dpi
        RunSheet sheet;
        sheet.notes = WorkedWeather();
        sheet.findings.assign(findings, "a finding");
        if (lines) {
          for (const auto field : {&RunNotes::Line1, &RunNotes::Line2, &RunNotes::Line3,
                                   &RunNotes::Line4, &RunNotes::Line5, &RunNotes::Line6,
                                   &RunNotes::Line7, &RunNotes::Line8, &RunNotes::Line9})
            sheet.notes.*field = "a line of notes";
        }
        std::vector<QRectF> targets;
        sheet.panes = [&](QPainter& painter, const QRectF& target) {
          targets.push_back(painter.transform().mapRect(target));
        };
        QImage page(paper, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        PaintRunSheet(painter, QRectF(QPointF(0, 0), paper), sheet);
        painter.end();
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_NEAR(targets[0].width(), paper.width(), 1);
        EXPECT_GT(targets[0].height(), paper.height() * (findings == 0 ? 0.4 : 0.3));
        EXPECT_LT(targets[0].bottom(), paper.height() * 0.95);
        // Nothing of the text above reaches into the panes' place.
        const QRect panes = targets[0].toAlignedRect().intersected(page.rect());
        for (int y = panes.top(); y <= panes.bottom(); ++y)
          for (int x = panes.left(); x <= panes.right(); ++x)
            ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
      }
}

// The sheet's checks use the stored limits and name the day they were set.
TEST_F(MainWindowTest, TheRunSheetCarriesTheFindingsWithTheStoredLimits) {
  Open(kSample);
  RunSheet sheet = window.CurrentRunSheet();
  ASSERT_EQ(sheet.findings.size(), 4u);  // knock on three cylinders, lean under boost
  EXPECT_TRUE(sheet.findings[0].starts_with("KNK#3 3.0\u00b0 retard at frame 0"))
      << sheet.findings[0];
  EXPECT_EQ(sheet.limitsChangedOn, "");

  CheckLimits loose;
  loose.knockRetardDegrees = 5;
  loose.leanO2Volts = 0;
  LimitsSection(settings).SetLimits(loose);
  LimitsSection(settings).SetChangedOn("03-14-2026");
  sheet = window.CurrentRunSheet();
  EXPECT_TRUE(sheet.findings.empty());
  EXPECT_EQ(SheetText(sheet).checks,
            std::vector<QString>{QStringLiteral("No findings with the limits of 03-14-2026")});
}

TEST_F(MainWindowTest, TheRunSheetShowsNotesTypedSinceTheLastTabSwitch) {
  Open(kSample);
  SelectTab("Notes");
  Box("txtCar").setText("blue wagon");
  Box("txtLine3").setText("typed, not yet stored");
  const RunSheet sheet = window.CurrentRunSheet();
  EXPECT_EQ(sheet.notes.Car, "blue wagon");
  EXPECT_EQ(sheet.notes.Line3, "typed, not yet stored");
  EXPECT_EQ(sheet.notes.QtrTime, "13.04");
  EXPECT_EQ(notes.Car, "red 87 coupe");  // the record itself waits for the tab switch
  EXPECT_EQ(sheet.fileName, "run-log.csv");
  EXPECT_EQ(sheet.peaks.rpm, 6099);
}

// The Chart page makes its controls only when first needed; a run sheet printed before it was
// ever opened still carries the run's curves, as they are drawn once it has been.
TEST_F(MainWindowTest, TheRunSheetDrawsTheCurvesWhetherTheChartPageWasOpenedOrNot) {
  const auto panes = [](const frmMain& shown) {
    QImage image(1000, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    shown.CurrentRunSheet().panes(painter, QRectF(image.rect()));
    return image;
  };
  frmMain empty{context};
  const QImage noRun = panes(empty);

  Open(kSample);
  const QImage neverOpened = panes(window);
  EXPECT_NE(neverOpened, noRun);
  window.show();
  SelectTab("Chart");
  QApplication::processEvents();
  EXPECT_EQ(neverOpened, panes(window));
}

TEST_F(MainWindowTest, SaveAsPdfWritesOnePageBesideTheRun) {
  const std::string run = PathOf("run12.csv");
  WriteBytes(run, ReadBytes(kSample));
  Open(run);
  const std::string pdf = PathOf("sheet.pdf");
  dialogs.Choose(pdf);
  window.cmdSavePdf_Click();
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, PathOf("run12.pdf"));
  EXPECT_TRUE(dialogs.saveRequests[0].promptOverwrite);
  const std::string bytes = ReadBytes(pdf);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("/Count 1"), std::string::npos);
  EXPECT_TRUE(boxes.boxes.empty());

  dialogs.Choose(PathOf("no such folder/sheet.pdf"));
  window.cmdSavePdf_Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text.rfind("cmdSavePdf_Click, error: ", 0), 0u) << boxes.boxes[0].text;
}

}  // namespace
}  // namespace quillon
