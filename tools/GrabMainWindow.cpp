// quillon-grab-main RUN_LOG OUT.png [RunLog|Notes|Help]
// Builds the main window, opens RUN_LOG through its Open command (so the real read path runs),
// shows the chosen page and saves a picture of the window. Used for the documentation's
// screenshot.
#include <QApplication>
#include <QPixmap>
#include <QTabBar>
#include <cstdio>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/AppTitle.h"
#include "core/Module1.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtText.h"
#include "ui/main/frmMain.h"
#include "ui/parts/LinkedParts.h"

namespace {

// The Open dialog of this tool answers with the file named on its command line.
class GivenFile : public quillon::FileDialogs {
 public:
  explicit GivenFile(std::string path) : path_(std::move(path)) {}
  quillon::FileChoice Open(const quillon::FileDialogRequest&) override { return {false, path_}; }
  quillon::FileChoice Save(const quillon::FileDialogRequest&) override { return {true, {}}; }
  quillon::FileChoice ChooseFolder(const quillon::FileDialogRequest&) override {
    return {true, {}};
  }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: quillon-grab-main RUN_LOG OUT.png [RunLog|Notes|Help]\n");
    return 2;
  }
  const QString page = arguments.size() > 3 ? arguments[3] : QStringLiteral("RunLog");

  quillon::RunTable table;
  quillon::RunNotes notes;
  quillon::Module1 state;
  quillon::QtMessageBoxes boxes(quillon::ApplicationTitle());
  GivenFile dialogs(quillon::ToPath(arguments[1]));
  quillon::SystemClock clock;
  quillon::QtSettingsStore settings;
  quillon::CaptureLog captureLog;
  quillon::AppContext context{table, notes,    state,      boxes, dialogs,
                              clock, settings, captureLog, {},    {}};
  context.laterParts = quillon::LinkedParts;
  quillon::frmMain window(context);
  window.show();
  window.cmdOpen_Click();

  auto* tabs = window.findChild<QTabBar*>();
  for (int i = 0; i < tabs->count(); ++i) {
    if (tabs->tabData(i).toString() == page) tabs->setCurrentIndex(i);
  }
  QApplication::processEvents();
  if (!window.grab().save(arguments[2])) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
    return 1;
  }
  return 0;
}
