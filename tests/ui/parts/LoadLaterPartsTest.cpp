// The program's way to the Chart page, the logbook and the run sheet: the module built beside
// it, loaded as the program loads it.
#include "ui/parts/LoadLaterParts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <fstream>
#include <string>

#include "core/Failure.h"
#include "core/RunLogFile.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/parts/LaterParts.h"
#include "ui/parts/LinkedParts.h"

namespace quillon {
namespace {

TEST(LaterPartsModulePath, TheInstalledModuleOnlyForTheInstalledProgram) {
  const std::string installed = "/usr/lib/x86_64-linux-gnu/torvane-quillon/quillon-parts.so";
  EXPECT_EQ(LaterPartsModulePath("/usr/bin", "/usr/bin", installed), installed);
  EXPECT_EQ(LaterPartsModulePath("/home/racer/build/app", "/usr/bin", installed),
            "/home/racer/build/app/quillon-parts.so");
  // The folders /usr/local/bin and /usr/bin share only their start, which is not enough, so the
  // module beside the program is chosen.
  EXPECT_EQ(LaterPartsModulePath("/usr/local/bin", "/usr/bin", installed),
            "/usr/local/bin/quillon-parts.so");
  // An empty installed folder matches no program folder, so the module beside the program is used.
  EXPECT_EQ(LaterPartsModulePath("/opt/q", "", installed), "/opt/q/quillon-parts.so");
}

using LoadLaterPartsTest = MainWindowTest;

TEST_F(LoadLaterPartsTest, TheBuiltModuleMakesAChartPageThatDrawsTheRun) {
  // The table and boxes are reset and the sample run log is read first, so the chart tab has a run
  // to draw.
  ClearArrays(table, boxes);
  ASSERT_NE(ReadRunLog(QUILLON_SAMPLES "/run-log.csv", notes, table, boxes), ReadResult::kNotRead);

  LaterParts& parts = LoadLaterParts(QUILLON_LATER_PARTS_MODULE);
  EXPECT_NE(&parts, LinkedParts()) << "the module's own, not the parts this test links";
  EXPECT_EQ(&parts, &LoadLaterParts(QUILLON_LATER_PARTS_MODULE)) << "loaded once";
  QWidget parent;
  // The tab's widget must be given the parent passed in, which the next line checks.
  const std::unique_ptr<ChartTab> tab = parts.MakeChartTab(context, parent);
  EXPECT_EQ(tab->Widget().parentWidget(), &parent);

  // The panes are drawn onto a white 400 by 300 image; counting non-white pixels afterwards shows
  // whether anything was drawn.
  QImage picture(400, 300, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  tab->PanesPicture()(painter, QRectF(0, 0, 400, 300));
  painter.end();
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != qRgb(255, 255, 255);
  // More than 1000 of the 120,000 pixels must differ from white.
  EXPECT_GT(drawn, 1000) << "the panes of the run are drawn";
  // Loading the module and drawing the run must raise no message box.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

// Two failures are tried: a path inside a folder that does not exist, and a file that exists but
// holds text rather than a shared library.
TEST(LoadLaterParts, AModuleThatCannotBeLoadedIsAFailureInASentence) {
  const std::string notAModule = testing::TempDir() + "/quillon-parts-not-a-module.so";
  // The temporary stream writes and closes the file within this statement, so the file is there
  // before the loop tries to load it.
  std::ofstream(notAModule) << "not a shared library\n";
  for (const std::string& path :
       {std::string("/quillon-no-such-folder/quillon-parts.so"), notAModule}) {
    try {
      LoadLaterParts(path);
      // Reaching here means LoadLaterParts returned instead of throwing Failure.
      ADD_FAILURE() << path << " loaded";
    } catch (const Failure& failure) {
      const std::string text = failure.Description();
      // The sentence must name the exact path tried and ask for the program to be installed again.
      EXPECT_NE(text.find("could not be loaded from " + path), std::string::npos) << text;
      EXPECT_NE(text.find("Install the program again"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace quillon
