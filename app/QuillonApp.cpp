#include "app/QuillonApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <memory>

#include "capture/ChooseCaptureLogPath.h"
#include "core/AppTitle.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtText.h"

namespace quillon {
namespace {}  // namespace

QuillonApp::QuillonApp()
    : boxes_(ApplicationTitle()),
      context_{runTable_,
               runNotes_,
               module1_,
               boxes_,
               fileDialogs_,
               clock_,
               settings_,
               captureLog_,
               ChooseCaptureLogPath(
                   ToPath(QCoreApplication::applicationDirPath()),
                   ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
                   QUILLON_INSTALLED_BINDIR),
               [this] { return std::make_unique<QtSerialPort>(settings_); }} {
  context_.serialDevices = &serialDevices_;
}

}  // namespace quillon
