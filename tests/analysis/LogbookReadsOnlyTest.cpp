/*
 * Checks that listing and summarising a folder of files writes nothing there. An inotify queue
 * watches the folder and its subfolder while ListRunLogs and SummariseRun go through them, and any
 * event it reports fails the test.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/ListRunLogs.h"
#include "analysis/SummariseRun.h"
#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Every change the kernel sees in the watched folders: a file opened for writing and closed, a
// new or removed entry (a temporary file included), changed contents or attributes.
class ChangeWatch {
 public:
  // Non-blocking, so Changes stops once the queue is empty; a failed init leaves fd_ negative,
  // which Ok reports.
  ChangeWatch() : fd_(inotify_init1(IN_NONBLOCK)) {}
  ~ChangeWatch() { close(fd_); }
  void Watch(const std::string& folder) {
    // A watch covers one folder and not its subfolders, so each folder is added on its own.
    inotify_add_watch(fd_, folder.c_str(),
                      IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB |
                          IN_MOVED_FROM | IN_MOVED_TO);
  }
  std::vector<std::string> Changes() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[4096];
    ssize_t size = 0;
    while ((size = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* at = buffer; at < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        names.push_back(event->len > 0 ? event->name : "(the folder)");
        // Each record is the event header followed by len name bytes; an event on the watched
        // folder itself has len zero.
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }
  bool Ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

TEST(LogbookReadsOnlyTest, ScanningAFolderWritesToNothingInIt) {
  TempFolder folder;
  fs::create_directory(folder / "sub");
  WriteBytes(folder / "sub/run.csv", ReadBytes(std::string(QUILLON_SAMPLES) + "/run-log.csv"));
  WriteBytes(folder / "broken.csv", std::string("FRAME,RPM\r\n\0\0\xff", 14));
  WriteBytes(folder / "empty.csv", "");
  WriteBytes(folder / "notes.csv", "Car:,red\r\n");
  // Set up after the files are written, so only the scan's own changes are seen.
  ChangeWatch watch;
  ASSERT_TRUE(watch.Ok());
  watch.Watch(folder.Path().native());
  watch.Watch(folder / "sub");

  int runLogs = 0;
  for (const std::string& path : ListRunLogs(folder.Path().native()).files)
    runLogs += SummariseRun(path, CheckLimits{}).isRunLog ? 1 : 0;

  EXPECT_EQ(runLogs, 2);
  EXPECT_EQ(watch.Changes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillon
