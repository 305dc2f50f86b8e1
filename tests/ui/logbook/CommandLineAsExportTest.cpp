// quillon-logbook prints what the logbook window's Export writes after a scan, for the same
// filter: the same rows in the same order with the same texts.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>

#include "tests/core/TempFolder.h"
#include "tests/tools/LogbookRuns.h"
#include "tests/tools/RunLogbook.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/logbook/LogbookWindow.h"

namespace quillon {
namespace {

class CommandLineAsExportTest : public MainWindowTest {
 protected:
  std::string Export(LogbookWindow& logbook, const char* filter) {
    logbook.findChild<QLineEdit*>("txtFilter")->setText(QString::fromUtf8(filter));
    QCoreApplication::processEvents();
    const std::string out = PathOf("logbook.csv");
    dialogs.Choose(out);
    logbook.cmdExport_Click();
    return ReadBytes(out);
  }

  LogbookRuns runs;
};

TEST_F(CommandLineAsExportTest, PrintsWhatExportWritesForEachFilter) {
  LogbookWindow logbook(context, {});
  QSignalSpy finished(&logbook, &LogbookWindow::ScanFinished);
  logbook.Scan(runs.Path());
  ASSERT_TRUE(finished.wait(10000));
  QCoreApplication::processEvents();
  for (const char* filter : {"", "RED", " caf\xC3\xA9 ", "\xC3\x89", "broken", "2004", "nothing"}) {
    const std::string exported = Export(logbook, filter);
    EXPECT_EQ(RunLogbook({"--filter", filter, runs.Path()}).out, exported) << filter;
    EXPECT_NE(exported, "") << filter;
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace quillon
