/*
 * Runs a scan in two stages off the event loop: first a walk of the folder, then every listed file
 * summarised in place on the thread pool. Each stage has its own watcher, whose finished signal
 * leads to Listed and then Read. Read drops unread and vanished rows, sorts the rest and hands
 * them to Finish. A shared stop flag and the watchers' cancel carry Cancel to the workers; Stop,
 * called by Start and the destructor, waits for them and drops the old watchers.
 */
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
    // Each watcher is disconnected before the wait, so a stage that finishes anyway calls neither
    // Listed nor Read. The wait ensures no worker is still writing rows_ when it is cleared.
    watcher->disconnect(this);
    watcher->cancel();
    watcher->waitForFinished();
    watcher->deleteLater();
  }
  listing_ = nullptr;
  reading_ = nullptr;
  rows_.clear();
  running_ = false;
}

void LogbookScan::Start(const std::string& folder, const CheckLimits& limits) {
  Stop();
  limits_ = limits;
  running_ = true;
  skipped_ = 0;
  // A fresh flag for each scan, held by the worker's own copy, so setting the old one cannot stop
  // the new scan.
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
  // If the flag was set during the walk, nothing is read and the scan ends as cancelled.
  if (stop_->load()) {
    Finish({{}, skipped_, true});
    return;
  }
  emit Progress(0, static_cast<int>(listing.files.size()));
  rows_.clear();
  rows_.resize(listing.files.size());
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].path = std::move(listing.files[i]);
  reading_ = new QFutureWatcher<void>(this);
  connect(reading_, &QFutureWatcherBase::finished, this, &LogbookScan::Read);
  connect(reading_, &QFutureWatcherBase::progressValueChanged, this,
          [this](int done) { emit Progress(done, reading_->progressMaximum()); });
  reading_->setFuture(QtConcurrent::map(rows_, [this](RunSummary& row) {
    // The path is taken out first, because the summary overwrites the whole row.
    const std::string path = std::move(row.path);
    row = SummariseRun(path, limits_);
  }));
}

void LogbookScan::Read() {
  Result result;
  result.cancelled = reading_->isCanceled();
  result.skipped = skipped_;
  reading_->deleteLater();
  reading_ = nullptr;
  // A row not read before Cancel still holds its path alone and says nothing of its file.
  const auto read = [](const RunSummary& row) { return !row.fileName.empty(); };
  std::erase_if(rows_, [&](const RunSummary& row) {
    if (!read(row)) return true;
    if (row.gone) ++result.skipped;  // its folder went away during the scan
    return row.gone;
  });
  result.runs = std::move(rows_);
  rows_ = {};
  std::sort(result.runs.begin(), result.runs.end(),
            [](const RunSummary& a, const RunSummary& b) { return a.path < b.path; });
  Finish(std::move(result));
}

void LogbookScan::Finish(Result result) {
  running_ = false;
  result_ = std::move(result);
  emit Finished();
}

}  // namespace quillon
