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
  sheet.notes.Line9 = "caf\xe9";
  sheet.fileName = "run.csv";
  sheet.peaks.rpm = 6099;
  RunSheetText text = SheetText(sheet);
  EXPECT_EQ(text.title, "red 87 coupe   19:45:10   run.csv");  // no empty date between
  EXPECT_EQ(text.slip[2], std::pair(QString("60'"), QString("1.84")));
  EXPECT_EQ(text.lines, (std::vector<QString>{"lifted early", QString::fromUtf8("caf\u00e9")}));
  EXPECT_EQ(text.peaks[1], std::pair(QString("Peak RPM"), QString("6099")));
  EXPECT_EQ(text.peaks[0], std::pair(QString("Peak BOOST"), QString("-")));

  sheet.fileName.clear();
  EXPECT_EQ(SheetText(sheet).title, "red 87 coupe   19:45:10   (not saved)");
}

// The chart panes take the page between the notes and the peaks, on any paper.
TEST(RunSheetTest, TheChartPanesFillTheMiddleOfThePage) {
  for (const QSize paper : {QSize(2480, 3508), QSize(2550, 3300)}) {  // A4, Letter at 300 dpi
    RunSheet sheet;
    std::vector<QRectF> targets;
    sheet.panes = [&](QPainter& painter, const QRectF& target) {
      targets.push_back(painter.transform().mapRect(target));
    };
    QImage page(paper, QImage::Format_RGB32);
    QPainter painter(&page);
    PaintRunSheet(painter, QRectF(QPointF(0, 0), paper), sheet);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_NEAR(targets[0].width(), paper.width(), 1);
    EXPECT_GT(targets[0].height(), paper.height() * 0.4);
    EXPECT_LT(targets[0].bottom(), paper.height() * 0.95);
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
