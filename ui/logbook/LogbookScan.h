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

  // Cancels a scan under way (its end is not signalled) and starts on folder, checking each
  // pass against limits.
  void Start(const std::string& folder, const CheckLimits& limits);
  void Cancel();

  // What the scan that signalled Finished read; moved out, so that ten thousand rows are never
  // held twice.
  Result TakeResult() { return std::move(result_); }

 signals:
  // total 0 while the folder is still being walked.
  void Progress(int done, int total);
  void Finished();

 private:
  void Listed();
  void Read();
  void Stop();
  void Finish(Result result);

  // Fresh watchers for each scan, so that a stopped scan's late signals reach nobody.
  QFutureWatcher<RunLogListing>* listing_ = nullptr;
  QFutureWatcher<void>* reading_ = nullptr;
  // A row per file, holding only its path until the thread pool reads the file into it; the
  // rows become the result where they stand, so that ten thousand are never held twice.
  std::vector<RunSummary> rows_;  // untouched while reading_ runs
  Result result_;
  CheckLimits limits_;  // of the scan under way, read by the pool
  std::shared_ptr<std::atomic<bool>> stop_;
  int skipped_ = 0;
  bool running_ = false;
};

}  // namespace quillon
