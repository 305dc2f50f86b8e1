#pragma once

#include <functional>
#include <memory>
#include <string>

#include "analysis/CompareRun.h"

namespace quillon {

class Clock;
class FileDialogs;
class LaterParts;
class MessageBoxes;
class RunTable;
class SerialDevices;
class SerialPort;
class SettingsStore;
struct CaptureLog;
struct Module1;
struct RunNotes;

// What the windows share, owned by the application object and handed to each window.
// Tests build one from fresh state and fakes, so every test starts clean.
struct AppContext {
  RunTable& runTable;
  RunNotes& runNotes;
  Module1& module1;
  MessageBoxes& boxes;
  FileDialogs& fileDialogs;
  Clock& clock;

  // The capture side: the stored port settings, the raw capture log's state (it outlives the
  // capture window), where that log is written, and how the capture window makes its port.
  SettingsStore& settings;
  CaptureLog& captureLog;
  std::string captureLogPath;
  std::function<std::unique_ptr<SerialPort>()> makeSerialPort;

  // The run the chart page lays over the current one; held here, with the rest of the
  // application's state, so that it outlives the page.
  CompareRun compareRun{};

  // The serial devices present now, offered in the port settings dialog (none when null).
  SerialDevices* serialDevices = nullptr;

  // The Chart page, the logbook and the run sheet: loaded by the program on first use, linked
  // in by the tests. None when they cannot be loaded (the loader has said why).
  std::function<LaterParts*()> laterParts{};
  LaterParts* LaterPartsNow() const { return laterParts ? laterParts() : nullptr; }
};

}  // namespace quillon
