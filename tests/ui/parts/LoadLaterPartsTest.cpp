// The program's way to the Chart page, the logbook and the run sheet: the module built beside
// it, loaded as the program loads it. This binary links none of those parts itself.
#include "ui/parts/LoadLaterParts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <fstream>
#include <string>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/Failure.h"
#include "core/Module1.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileDialogs.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/MemorySettingsStore.h"
#include "ui/parts/LaterParts.h"

namespace quillon {
namespace {

TEST(LaterPartsModulePath, TheInstalledModuleOnlyForTheInstalledProgram) {
  const struct {
    const char* programDir;
    const char* installedBindir;
    const char* path;
  } cases[] = {
      {"/usr/bin", "/usr/bin", "/usr/lib/x86_64-linux-gnu/torvane-quillon/quillon-parts.so"},
      {"/home/racer/quillon/build/app", "/usr/bin",
       "/home/racer/quillon/build/app/quillon-parts.so"},
      {"/usr/local/bin", "/usr/bin", "/usr/local/bin/quillon-parts.so"},
      {"/opt/q", "", "/opt/q/quillon-parts.so"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LaterPartsModulePath(c.programDir, c.installedBindir,
                                   "/usr/lib/x86_64-linux-gnu/torvane-quillon/quillon-parts.so"),
              c.path)
        << c.programDir;
}

TEST(LoadLaterParts, TheBuiltModuleMakesAChartPageThatDrawsTheRun) {
  RunTable table;
  RunNotes notes;
  Module1 state;
  FakeMessageBoxes boxes;
  FakeFileDialogs dialogs;
  FakeClock clock;
  MemorySettingsStore settings;
  CaptureLog captureLog;
  AppContext context{table, notes, state, boxes, dialogs, clock, settings, captureLog, {}, {}};
  ClearArrays(table, boxes);
  ASSERT_NE(ReadRunLog(QUILLON_SAMPLES "/run-log.csv", notes, table, boxes), ReadResult::kNotRead);

  LaterParts& parts = LoadLaterParts(QUILLON_LATER_PARTS_MODULE);
  EXPECT_EQ(&parts, &LoadLaterParts(QUILLON_LATER_PARTS_MODULE)) << "loaded once";
  QWidget parent;
  const std::unique_ptr<ChartTab> tab = parts.MakeChartTab(context, parent);
  EXPECT_EQ(tab->Widget().parentWidget(), &parent);

  QImage picture(400, 300, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  tab->PanesPicture()(painter, QRectF(0, 0, 400, 300));
  painter.end();
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(drawn, 1000) << "the panes of the run are drawn";
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

TEST(LoadLaterParts, AModuleThatCannotBeLoadedIsAFailureInASentence) {
  const std::string notAModule = testing::TempDir() + "/quillon-parts-not-a-module.so";
  std::ofstream(notAModule) << "not a shared library\n";
  for (const std::string& path :
       {std::string("/quillon-no-such-folder/quillon-parts.so"), notAModule}) {
    try {
      LoadLaterParts(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const Failure& failure) {
      const std::string text = failure.Description();
      EXPECT_NE(text.find("could not be loaded from " + path), std::string::npos) << text;
      EXPECT_NE(text.find("Install the program again"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace quillon
