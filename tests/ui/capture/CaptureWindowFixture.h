#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/AppTitle.h"
#include "core/Module1.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileDialogs.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/FakeSerialPort.h"
#include "platform/fake/MemorySettingsStore.h"
#include "platform/qt/QtTextBox.h"
#include "ui/capture/frmTerminal.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace quillon {

// One printout frame as the scanner sends it, CR LF line ends.
inline std::string Frame(const std::string& number, const std::string& rpm) {
  return "FRAME " + number + "\r\nENGINE RPM            " + rpm + " RPM\r\n";
}

// Message boxes that can let the event loop deliver something while one is open, as a real
// modal box does.
class ScriptedBoxes : public FakeMessageBoxes {
 public:
  std::function<void()> whileOpen;  // runs inside the next box, once

  void Show(const std::string& title, const std::string& text) override {
    FakeMessageBoxes::Show(title, text);
    RunWhileOpen();
  }
  void Warning(const std::string& text) override {
    FakeMessageBoxes::Warning(text);
    RunWhileOpen();
  }
  bool AskOkCancel(const std::string& title, const std::string& text) override {
    const bool ok = FakeMessageBoxes::AskOkCancel(title, text);
    RunWhileOpen();
    return ok;
  }
  void Clear() {
    boxes.clear();
    beeps = 0;
  }

 private:
  void RunWhileOpen() {
    if (!whileOpen) return;
    const std::function<void()> once = std::move(whileOpen);
    whileOpen = nullptr;
    once();
  }
};

// A capture window on fresh state with a fake port (made when the window loads), in-memory
// settings, recorded boxes, a set clock and the raw capture log in a temporary folder.
class CaptureWindowTest : public ::testing::Test {
 public:
  CaptureWindowTest() { ClearArrays(table, boxes); }

  frmTerminal& OpenWindow() {
    window = std::make_unique<frmTerminal>(context);
    window->show();
    return *window;
  }

  template <typename Control>
  Control& Find(QWidget& parent, const char* name) {
    auto* control = parent.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *control;
  }

  void ClickLamp() {
    const char* front = window->GreenLampInFront() ? "imgConnected" : "imgNotConnected";
    QTest::mouseClick(&Find<QLabel>(*window, front), Qt::LeftButton);
  }

  void Store(const std::string& key, const std::string& value) {
    settings.SaveSetting(ApplicationTitle(), "Properties", key, value);
  }
  std::string Stored(const std::string& key) {
    return settings.GetSetting(ApplicationTitle(), "Properties", key, "(none)");
  }

  // The widget's text once the text waiting for the next display frame is in (line breaks as
  // CR LF).
  std::string Shown() const {
    window->TextBox().Flush();
    return QtTextBox(window->TextBoxWidget()).Text();
  }

  std::string RawLog() const {
    std::ifstream file(LogPath(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  void WriteRawLog(const std::string& bytes) const {
    std::ofstream(LogPath(), std::ios::binary) << bytes;
  }
  std::string LogPath() const {
    return QFile::encodeName(folder.filePath(QStringLiteral("QuillonV2.dat"))).toStdString();
  }

  QTemporaryDir folder;
  RunTable table;
  RunNotes notes;
  Module1 state;
  ScriptedBoxes boxes;
  FakeFileDialogs dialogs;
  FakeClock clock;
  MemorySettingsStore settings;
  CaptureLog captureLog;
  std::set<int16_t> missingPorts;  // devices not there when the window makes its port
  FakeSerialPort* port = nullptr;  // owned by the window
  AppContext context{
      table, notes, state, boxes, dialogs, clock, settings, captureLog, LogPath(), [this] {
        auto made = std::make_unique<FakeSerialPort>();
        made->missingPorts = missingPorts;
        port = made.get();
        return made;
      }};
  std::unique_ptr<frmTerminal> window;
};

}  // namespace quillon
