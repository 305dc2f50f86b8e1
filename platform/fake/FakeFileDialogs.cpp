/*
 * Each dialog records its request in its own list, then takes the front answer from one script
 * shared by all three kinds, in the order scripted. An empty script answers cancelled with no
 * path.
 */
#include "platform/fake/FakeFileDialogs.h"

namespace quillon {

FileChoice FakeFileDialogs::Open(const FileDialogRequest& request) {
  openRequests.push_back(request);
  return Next();
}

FileChoice FakeFileDialogs::Save(const FileDialogRequest& request) {
  saveRequests.push_back(request);
  return Next();
}

FileChoice FakeFileDialogs::Next() {
  if (answers.empty()) return {true, {}};
  FileChoice choice = answers.front();
  answers.pop_front();
  return choice;
}

}  // namespace quillon
