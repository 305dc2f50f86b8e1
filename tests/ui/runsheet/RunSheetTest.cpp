#include "ui/runsheet/RunSheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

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

// The chart panes take the page between the notes and the peaks, on any paper.
TEST(RunSheetTest, TheChartPanesFillTheMiddleOfThePage) {
  // All the weather, with no free-text line (the weather reaches lowest) and with all nine.
  for (const bool lines : {false, true})
    for (const QSize paper : {QSize(2480, 3508), QSize(2550, 3300)}) {  // A4, Letter at 300 dpi
      RunSheet sheet;
      sheet.notes = WorkedWeather();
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
      EXPECT_GT(targets[0].height(), paper.height() * 0.4);
      EXPECT_LT(targets[0].bottom(), paper.height() * 0.95);
      // Nothing of the text above reaches into the panes' place.
      const QRect panes = targets[0].toAlignedRect().intersected(page.rect());
      for (int y = panes.top(); y <= panes.bottom(); ++y)
        for (int x = panes.left(); x <= panes.right(); ++x)
          ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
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
