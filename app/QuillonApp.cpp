/*
 * Builds the application's shared state, hands it to the main window, and loads the later parts on
 * first use or ahead of it. context_ refers to members declared before it and mainWindow_ is built
 * from context_, so the header's declaration order is what makes these references valid when they
 * are taken.
 */
#include "app/QuillonApp.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <memory>

#include "capture/ChooseCaptureLogPath.h"
#include "core/AppTitle.h"
#include "core/Failure.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtText.h"
#include "ui/parts/LoadLaterParts.h"

namespace quillon {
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
  context_.laterParts = [this] { return LoadedLaterParts(); };
}

std::string QuillonApp::LaterPartsPath() {
  return LaterPartsModulePath(ToPath(QCoreApplication::applicationDirPath()),
                              QUILLON_INSTALLED_BINDIR, QUILLON_INSTALLED_LATER_PARTS);
}

LaterParts* QuillonApp::LoadedLaterParts() {
  // After one try, success or failure, the same result is returned and the warning is not
  // repeated.
  if (laterPartsTried_) return laterParts_;
  laterPartsTried_ = true;
  try {
    laterParts_ = &LoadLaterParts(LaterPartsPath());
  } catch (const Failure& failure) {
    boxes_.Warning(failure.Description());
  }
  return laterParts_;
}

void QuillonApp::PreloadLaterParts() {
  if (laterPartsTried_) return;
  try {
    laterParts_ = &LoadLaterParts(LaterPartsPath());
    // Marked tried only on success, so after a failed preload LoadedLaterParts tries again and
    // warns.
    laterPartsTried_ = true;
  } catch (const Failure&) {
    // Said on first use, when the racer asks for what is missing.
  }
}

}  // namespace quillon
