#pragma once

#include <string>

namespace quillon {

// Run logs, and any file for those saved under another extension.
inline constexpr const char* kRunLogFilter = "Text Files (*.csv)|*.csv|All Files (*.*)|*.*";

// What the Open and Save dialogs are asked to show.
struct FileDialogRequest {
  std::string title;
  // Pairs of a description and a pattern, all joined by "|":
  // "Text Files (*.csv)|*.csv|All Files (*.*)|*.*".
  std::string filter;
  std::string proposedName;      // empty: the dialog proposes nothing; a folder: starts there
  bool promptOverwrite = false;  // the dialog asks before an existing file is replaced
};

// The dialog's answer. Paths are in the file system's own encoding (QFile::encodeName).
struct FileChoice {
  bool cancelled = false;
  std::string path;  // empty when cancelled
};

// The platform's file dialogs: QFileDialog in the program, scripted answers in tests.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual FileChoice Open(const FileDialogRequest& request) = 0;
  virtual FileChoice Save(const FileDialogRequest& request) = 0;
  // A folder that exists; the filter is not used.
  virtual FileChoice ChooseFolder(const FileDialogRequest& request) = 0;
};

}  // namespace quillon
