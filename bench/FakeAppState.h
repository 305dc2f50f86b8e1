#pragma once

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/Module1.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileDialogs.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/MemorySettingsStore.h"
#include "ui/parts/LinkedParts.h"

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

  FakeAppState() { context.laterParts = LinkedParts; }
};

}  // namespace quillon
