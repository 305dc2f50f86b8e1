#pragma once

namespace quillon {

class Clock;
class FileDialogs;
class MessageBoxes;
class RunTable;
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
};

}  // namespace quillon
