#pragma once

#include <deque>
#include <vector>

#include "platform/FileDialogs.h"

namespace quillon {

// Answers each dialog from a script and records what it was asked to show. A dialog shown
// with nothing scripted is cancelled.
class FakeFileDialogs : public FileDialogs {
 public:
  FileChoice Open(const FileDialogRequest& request) override;
  FileChoice Save(const FileDialogRequest& request) override;
  FileChoice ChooseFolder(const FileDialogRequest& request) override {
    folderRequests.push_back(request);
    return Next();
  }

  // Script helpers.
  void Choose(std::string path) { answers.push_back({false, std::move(path)}); }
  void Cancel() { answers.push_back({true, {}}); }

  std::deque<FileChoice> answers;
  std::vector<FileDialogRequest> openRequests;
  std::vector<FileDialogRequest> saveRequests;
  std::vector<FileDialogRequest> folderRequests;

 private:
  FileChoice Next();
};

}  // namespace quillon
