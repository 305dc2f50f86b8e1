#include "QuillonApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <memory>

#include "AppTitle.h"
#include "ChooseCaptureLogPath.h"
#include "QtSerialPort.h"

namespace quillon {
namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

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
                   LocalPath(QCoreApplication::applicationDirPath()),
                   LocalPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
                   QUILLON_INSTALLED_BINDIR),
               [this] { return std::make_unique<QtSerialPort>(settings_); }} {
  context_.serialDevices = &serialDevices_;
}

}  // namespace quillon
