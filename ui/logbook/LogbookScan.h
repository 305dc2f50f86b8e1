#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "analysis/ListRunLogs.h"
#include "analysis/SummariseRun.h"

namespace quillon {

// Reads a folder of run logs off the event loop: the walk first, then the files on the thread
// pool. Progress and the end are signalled on the event loop; the window stays responsive.
class LogbookScan : public QObject {
  Q_OBJECT

 public:
  struct Result {
    std::vector<RunSummary> runs;  // sorted by path; files gone before they were read left out
    int skipped = 0;               // entries not looked at, and files gone meanwhile
    bool cancelled = false;        // what was read before Cancel is in runs
  };

  explicit LogbookScan(QObject* parent = nullptr);
  ~LogbookScan() override;

  // Cancels a scan under way (its end is not signalled) and starts on folder.
  void Start(const std::string& folder);
  void Cancel();

 signals:
  // total 0 while the folder is still being walked.
  void Progress(int done, int total);
  void Finished(const quillon::LogbookScan::Result& result);

 private:
  void Listed();
  void Read();
  void Stop();

  // Fresh watchers for each scan, so that a stopped scan's late signals reach nobody.
  QFutureWatcher<RunLogListing>* listing_ = nullptr;
  QFutureWatcher<RunSummary>* reading_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stop_;
  int skipped_ = 0;
  bool running_ = false;
};

}  // namespace quillon
