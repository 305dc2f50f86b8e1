#pragma once

#include "AppContext.h"
#include "CaptureLog.h"
#include "FakeClock.h"
#include "FakeFileDialogs.h"
#include "FakeMessageBoxes.h"
#include "MemorySettingsStore.h"
#include "Module1.h"
#include "RunNotes.h"
#include "RunTable.h"

namespace quillon {

// The application's state with the platform faked, as the program's object holds it, for the
// benchmarks that build real windows.
struct FakeAppState {
  RunTable table;
  RunNotes notes;
  Module1 module1;
  FakeMessageBoxes boxes;
  FakeFileDialogs dialogs;
  FakeClock clock;
  MemorySettingsStore settings;
  CaptureLog captureLog;
  AppContext context{table, notes, module1, boxes, dialogs, clock, settings, captureLog, {}, {}};
};

}  // namespace quillon
