/*
 * Fixture for the main window tests: it builds a frmMain on fresh state, with fake message boxes,
 * file dialogs, clock and settings, and a temporary folder for run logs. The members are
 * constructed in declaration order. context is built from the members above it, and window from
 * context. Helpers look controls up by object name and tabs by their data key, and Open chooses a
 * path in the fake dialog before clicking the Open button.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <string>
#include <string_view>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/AppTitle.h"
#include "core/Module1.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileDialogs.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/MemorySettingsStore.h"
#include "ui/main/frmMain.h"
#include "ui/parts/LinkedParts.h"

namespace quillon {

// A main window on fresh state, with scripted dialogs, recorded boxes and a set clock, and a
// temporary folder for run logs.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { context.laterParts = LinkedParts; }

  // The Notes page and its boxes are made when first needed; asking for them makes them.
  template <typename Control>
  Control& Find(const char* name) {
    // The Notes page does not exist until Notes() is called, so a lookup for it would otherwise
    // find nothing.
    if (std::string_view(name) == "picNotes") window.Notes();
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    // Throwing turns a misspelled or not-yet-made control into a test failure instead of a null
    // dereference.
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *control;
  }
  QLineEdit& Box(const char* name) {
    window.Notes();
    return Find<QLineEdit>(name);
  }
  std::string BoxText(const char* name) { return Box(name).text().toStdString(); }
  QPushButton& Button(const char* name) { return Find<QPushButton>(name); }
  QTabBar& Tabs() { return *window.findChild<QTabBar*>(); }

  int TabIndex(const char* key) {
    for (int i = 0; i < Tabs().count(); ++i)
      if (Tabs().tabData(i).toString() == QLatin1String(key)) return i;
    throw std::runtime_error(std::string("no tab ") + key);
  }
  void SelectTab(const char* key) { Tabs().setCurrentIndex(TabIndex(key)); }

  std::string PathOf(const char* name) const {
    // Gives a path inside the temporary folder in the local file-name encoding, ready for the file
    // routines that take std::string.
    return QFile::encodeName(folder.filePath(QString::fromLatin1(name))).toStdString();
  }
  QString Caption(const std::string& path) const {
    return QString::fromStdString(ApplicationTitle() + " - " + path);
  }

  void Open(const std::string& path) {
    dialogs.Choose(path);
    Button("cmdOpen").click();
  }

  RunTable table;
  RunNotes notes;
  Module1 state;
  FakeMessageBoxes boxes;
  FakeFileDialogs dialogs;
  FakeClock clock;
  MemorySettingsStore settings;
  CaptureLog captureLog;
  // Every member passed here is declared above, so each one is constructed before context uses it.
  AppContext context{table, notes, state, boxes, dialogs, clock, settings, captureLog, {}, {}};
  frmMain window{context};
  QTemporaryDir folder;
};

}  // namespace quillon
