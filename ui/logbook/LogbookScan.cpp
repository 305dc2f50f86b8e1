#include "ui/logbook/LogbookScan.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace quillon {

LogbookScan::LogbookScan(QObject* parent) : QObject(parent) {}

LogbookScan::~LogbookScan() { Stop(); }

void LogbookScan::Stop() {
  if (stop_) stop_->store(true);
  for (QFutureWatcherBase* watcher :
       {static_cast<QFutureWatcherBase*>(listing_), static_cast<QFutureWatcherBase*>(reading_)}) {
    if (watcher == nullptr) continue;
    watcher->disconnect(this);
    watcher->cancel();
    watcher->waitForFinished();
    watcher->deleteLater();
  }
  listing_ = nullptr;
  reading_ = nullptr;
  running_ = false;
}

void LogbookScan::Start(const std::string& folder) {
  Stop();
  running_ = true;
  skipped_ = 0;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  emit Progress(0, 0);
  listing_ = new QFutureWatcher<RunLogListing>(this);
  connect(listing_, &QFutureWatcherBase::finished, this, &LogbookScan::Listed);
  listing_->setFuture(QtConcurrent::run(
      [folder, stop = stop_] { return ListRunLogs(folder, [&stop] { return stop->load(); }); }));
}

void LogbookScan::Cancel() {
  if (!running_) return;
  stop_->store(true);
  if (reading_ != nullptr) reading_->cancel();
}

void LogbookScan::Listed() {
  RunLogListing listing = listing_->result();
  skipped_ = listing.skipped;
  if (stop_->load()) {
    running_ = false;
    emit Finished({{}, skipped_, true});
    return;
  }
  emit Progress(0, static_cast<int>(listing.files.size()));
  reading_ = new QFutureWatcher<RunSummary>(this);
  connect(reading_, &QFutureWatcherBase::finished, this, &LogbookScan::Read);
  connect(reading_, &QFutureWatcherBase::progressValueChanged, this,
          [this](int done) { emit Progress(done, reading_->progressMaximum()); });
  reading_->setFuture(QtConcurrent::mapped(std::move(listing.files), &SummariseRun));
}

void LogbookScan::Read() {
  running_ = false;
  Result result;
  result.cancelled = reading_->isCanceled();
  result.skipped = skipped_;
  const QFuture<RunSummary> future = reading_->future();
  const int count = future.resultCount();
  result.runs.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!future.isResultReadyAt(i)) continue;
    RunSummary run = future.resultAt(i);
    if (run.gone) {
      ++result.skipped;  // its folder went away during the scan
      continue;
    }
    result.runs.push_back(std::move(run));
  }
  std::sort(result.runs.begin(), result.runs.end(),
            [](const RunSummary& a, const RunSummary& b) { return a.path < b.path; });
  emit Finished(result);
}

}  // namespace quillon
