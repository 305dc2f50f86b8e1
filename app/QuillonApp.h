#pragma once

#include <string>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/Module1.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/Clock.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtSerialDevices.h"
#include "platform/qt/QtSettingsStore.h"
#include "ui/main/frmMain.h"

namespace quillon {

// The application object: owns the run table, the notes, the shared state and the platform for
// the whole run, and hands them to the windows. Create it after the QApplication.
class QuillonApp {
 public:
  QuillonApp();
  void Show() { mainWindow_.show(); }
  QWidget& MainWindow() { return mainWindow_; }
  // Loads the later parts ahead of their first use, so that the first look at the Chart page
  // does not wait for them; a module that cannot be loaded is left for that first use to report.
  void PreloadLaterParts();
  // The run log named on the command line, opened as the Open command would.
  void OpenRunLog(const std::string& path) { mainWindow_.OpenRunLog(path); }

 private:
  // Loaded on the first call; a module that cannot be loaded is reported once.
  LaterParts* LoadedLaterParts();
  static std::string LaterPartsPath();

  RunTable runTable_;
  RunNotes runNotes_;
  Module1 module1_;
  QtMessageBoxes boxes_;
  QtFileDialogs fileDialogs_;
  SystemClock clock_;
  QtSettingsStore settings_;
  CaptureLog captureLog_;
  QtSerialDevices serialDevices_;
  LaterParts* laterParts_ = nullptr;
  bool laterPartsTried_ = false;
  AppContext context_;
  frmMain mainWindow_{context_};
};

}  // namespace quillon
