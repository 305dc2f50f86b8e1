#include "ui/logbook/LogbookWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/FreshSaveName.h"
#include "analysis/LogbookCsv.h"
#include "analysis/ShownRowStats.h"
#include "app/AppContext.h"
#include "core/AppTitle.h"
#include "core/Guard.h"
#include "core/Module1.h"
#include "core/ReplaceFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/QtText.h"
#include "platform/settings/LogbookSection.h"
#include "ui/logbook/LogbookFilter.h"
#include "ui/logbook/LogbookModel.h"
#include "ui/logbook/ProgressionChart.h"

namespace quillon {
namespace {

template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

QString Mean(const ColumnStats& stats) {
  if (!stats.mean) return {};
  return QString::number(*stats.mean, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

}  // namespace

LogbookWindow::LogbookWindow(AppContext& context, LogbookActions actions, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(context),
      actions_(std::move(actions)),
      model_(new LogbookModel(this)),
      filter_(new LogbookFilter(*model_, this)),
      txtFolder(Named(new QLineEdit(this), "txtFolder")),
      cmdChoose(Named(new QPushButton(QStringLiteral("Choose…"), this), "cmdChoose")),
      cmdScan(Named(new QPushButton(QStringLiteral("Scan"), this), "cmdScan")),
      txtFilter(Named(new QLineEdit(this), "txtFilter")),
      grdRuns(Named(new QTableView(this), "grdRuns")),
      grdTotals(Named(new QTableView(this), "grdTotals")),
      totals_(new QStandardItemModel(2, kLogColumnCount, this)),
      chtProgress(Named(new ProgressionChart(this), "chtProgress")),
      lblStatus(Named(new QLabel(this), "lblStatus")),
      prgScan(Named(new QProgressBar(this), "prgScan")),
      cmdCancel(Named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel")),
      cmdCompare(Named(new QPushButton(QStringLiteral("Compare"), this), "cmdCompare")),
      cmdExport(Named(new QPushButton(QStringLiteral("Export…"), this), "cmdExport")) {
  setObjectName(QStringLiteral("frmLogbook"));
  setWindowTitle(QStringLiteral("Logbook"));
  resize(1180, 720);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel(QStringLiteral("Folder:"), this));
  folderRow->addWidget(txtFolder, 1);
  folderRow->addWidget(cmdChoose);
  folderRow->addWidget(cmdScan);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(new QLabel(QStringLiteral("Filter:"), this));
  txtFilter->setPlaceholderText(QStringLiteral("Car, calibration, notes or file name"));
  txtFilter->setClearButtonEnabled(true);
  filterRow->addWidget(txtFilter, 1);
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(lblStatus, 1);
  bottomRow->addWidget(prgScan);
  bottomRow->addWidget(cmdCancel);
  bottomRow->addWidget(cmdCompare);
  bottomRow->addWidget(cmdExport);

  grdRuns->setModel(filter_);
  grdRuns->setSortingEnabled(true);
  grdRuns->sortByColumn(kLogDate, Qt::AscendingOrder);
  grdRuns->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdRuns->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grdRuns->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdRuns->verticalHeader()->hide();
  grdRuns->verticalHeader()->setDefaultSectionSize(grdRuns->fontMetrics().height() + 6);
  grdRuns->setWordWrap(false);

  // The totals are a second table under the first, column for column, that never sorts.
  grdTotals->setModel(totals_);
  grdTotals->horizontalHeader()->hide();
  grdTotals->verticalHeader()->hide();
  grdTotals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdTotals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdTotals->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdTotals->setSelectionMode(QAbstractItemView::NoSelection);
  grdTotals->verticalHeader()->setDefaultSectionSize(
      grdRuns->verticalHeader()->defaultSectionSize());
  grdTotals->setFixedHeight(2 * grdTotals->verticalHeader()->defaultSectionSize() + 4);
  totals_->setItem(0, kLogDate, new QStandardItem(QStringLiteral("Mean")));
  totals_->setItem(1, kLogDate, new QStandardItem(QStringLiteral("Best")));
  chtProgress->setMinimumHeight(190);
  chtProgress->setMaximumHeight(230);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addLayout(filterRow);
  layout->addWidget(grdRuns, 1);
  layout->setSpacing(4);
  layout->addWidget(grdTotals);
  layout->addWidget(chtProgress);
  layout->addLayout(bottomRow);

  prgScan->hide();
  cmdCancel->hide();
  cmdCompare->setEnabled(false);
  cmdCompare->setToolTip(
      QStringLiteral("Select two runs: the first is opened, the second laid over it on the chart"));

  connect(cmdChoose, &QPushButton::clicked, this, &LogbookWindow::cmdChoose_Click);
  connect(cmdScan, &QPushButton::clicked, this, [this] { Scan(ToPath(txtFolder->text())); });
  connect(txtFolder, &QLineEdit::returnPressed, this, [this] { Scan(ToPath(txtFolder->text())); });
  connect(txtFilter, &QLineEdit::textChanged, filter_, &LogbookFilter::SetText);
  connect(cmdCancel, &QPushButton::clicked, &scan_, &LogbookScan::Cancel);
  connect(cmdCompare, &QPushButton::clicked, this, &LogbookWindow::cmdCompare_Click);
  connect(cmdExport, &QPushButton::clicked, this, &LogbookWindow::cmdExport_Click);
  connect(grdRuns, &QTableView::doubleClicked, this, &LogbookWindow::OpenRow);
  connect(grdRuns->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    cmdCompare->setEnabled(actions_.compare &&
                           grdRuns->selectionModel()->selectedRows().size() == 2);
  });
  connect(&scan_, &LogbookScan::Progress, this, [this](int done, int total) {
    prgScan->setRange(0, total);
    prgScan->setValue(done);
  });
  connect(&scan_, &LogbookScan::Finished, this, &LogbookWindow::Scanned);
  connect(filter_, &QAbstractItemModel::layoutChanged, this, &LogbookWindow::ShownRowsChanged);
  connect(filter_, &QAbstractItemModel::modelReset, this, &LogbookWindow::ShownRowsChanged);
  connect(filter_, &QAbstractItemModel::rowsInserted, this, &LogbookWindow::ShownRowsChanged);
  connect(filter_, &QAbstractItemModel::rowsRemoved, this, &LogbookWindow::ShownRowsChanged);
  connect(grdRuns->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) { grdTotals->setColumnWidth(column, width); });
  connect(grdRuns->horizontalScrollBar(), &QScrollBar::valueChanged,
          grdTotals->horizontalScrollBar(), &QScrollBar::setValue);

  txtFolder->setText(FromPath(StartFolder()));
  UpdateStatus();
}

std::string LogbookWindow::StartFolder() const {
  const std::string stored = LogbookSection(context_.settings).Folder();
  if (!stored.empty()) return stored;
  const std::string last = FolderOf(context_.module1.LastRunLogPath);
  if (!last.empty()) return last;
  return ToPath(QDir::homePath());
}

void LogbookWindow::Scan(const std::string& folder) {
  txtFolder->setText(FromPath(folder));
  LogbookSection(context_.settings).SetFolder(folder);
  cancelled_ = false;
  prgScan->setRange(0, 0);
  prgScan->show();
  cmdCancel->show();
  lblStatus->setText(QStringLiteral("Reading ") + FromPath(folder) + QStringLiteral("…"));
  scan_.Start(folder);
}

void LogbookWindow::Scanned() {
  LogbookScan::Result result = scan_.TakeResult();
  prgScan->hide();
  cmdCancel->hide();
  skipped_ = result.skipped;
  cancelled_ = result.cancelled;
  model_->SetRuns(std::move(result.runs));
  FitColumns();
  SyncFooterWidths();
  UpdateShownRows();
  emit ScanFinished();
}

void LogbookWindow::cmdChoose_Click() {
  FileDialogRequest request;
  request.title = "Logbook Folder";
  request.proposedName = ToPath(txtFolder->text());
  const FileChoice choice = context_.fileDialogs.ChooseFolder(request);
  if (!choice.path.empty()) Scan(choice.path);
}

void LogbookWindow::OpenRow(const QModelIndex& index) {
  if (!index.isValid() || !actions_.open) return;
  actions_.open(model_->Run(filter_->mapToSource(index).row()).path);
}

void LogbookWindow::cmdCompare_Click() {
  QModelIndexList rows = grdRuns->selectionModel()->selectedRows();
  if (rows.size() != 2 || !actions_.compare) return;
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  actions_.compare(model_->Run(filter_->mapToSource(rows[0]).row()).path,
                   model_->Run(filter_->mapToSource(rows[1]).row()).path);
}

void LogbookWindow::cmdExport_Click() {
  FileDialogRequest request;
  request.title = "Export Logbook...";
  request.filter = kRunLogFilter;
  request.proposedName = ToPath(QDir(txtFolder->text()).filePath(QStringLiteral("logbook.csv")));
  request.promptOverwrite = true;
  const FileChoice choice = context_.fileDialogs.Save(request);
  if (choice.cancelled || choice.path.empty()) return;
  // The logbook never writes to a run it lists, also when told to.
  const QFileInfo target(FromPath(choice.path));
  for (int row = 0; row < model_->rowCount(); ++row) {
    const RunSummary& run = model_->Run(row);
    if (FromPath(run.fileName) == target.fileName() && target.exists() &&
        QFileInfo(FromPath(run.path)).canonicalFilePath() == target.canonicalFilePath()) {
      context_.boxes.Show(ApplicationTitle(), "Export:  " + choice.path +
                                                  " is a run log of this logbook; it was not "
                                                  "replaced. Choose another name.");
      return;
    }
  }
  Guard(context_.boxes, "cmdExport_Click", [&] {
    ReplaceFile(choice.path, LogbookCsv(filter_->ShownRuns(), CorrectionStandard::kSaeJ1349));
  });
}

// Sorting and filtering come in bursts; the totals and the chart follow once per burst.
void LogbookWindow::ShownRowsChanged() {
  if (updatePending_) return;
  updatePending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (updatePending_) UpdateShownRows();
  });
}

void LogbookWindow::UpdateShownRows() {
  updatePending_ = false;  // a burst that this update already follows needs no second one
  const std::vector<const RunSummary*> shown = filter_->ShownRuns();
  // A file that is no run log has none of the columns before its name: its reason spans them,
  // so that the row does not read as a blank line.
  grdRuns->clearSpans();
  for (size_t row = 0; row < shown.size(); ++row)
    if (!shown[row]->isRunLog) grdRuns->setSpan(static_cast<int>(row), kLogDate, 1, kLogFile);
  const auto stats = ShownRowStats(shown, CorrectionStandard::kSaeJ1349);
  std::array<std::optional<double>, kLogColumnCount> best{};
  for (int column = 0; column < kLogColumnCount; ++column) {
    const ColumnStats& s = stats[static_cast<size_t>(column)];
    if (LogbookFilter::Marked(column)) best[static_cast<size_t>(column)] = s.best;
    if (column == kLogDate) continue;
    totals_->setItem(0, column, new QStandardItem(Mean(s)));
    totals_->setItem(
        1, column,
        // As the best row writes it: "1.70" stays "1.70".
        new QStandardItem(s.bestRun ? QString::fromStdString(LogbookText(
                                          *s.bestRun, column, CorrectionStandard::kSaeJ1349))
                                    : QString()));
    for (int row = 0; row < 2; ++row)
      totals_->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  filter_->MarkBest(best);
  SyncFooterWidths();
  chtProgress->SetRuns(shown);
  UpdateStatus();
}

void LogbookWindow::UpdateStatus() {
  int notRunLogs = 0;
  for (int row = 0; row < model_->rowCount(); ++row)
    if (!model_->Run(row).isRunLog) ++notRunLogs;
  QString text = QStringLiteral("%1 of %2 files shown; not run logs: %3; skipped: %4")
                     .arg(filter_->rowCount())
                     .arg(model_->rowCount())
                     .arg(notRunLogs)
                     .arg(skipped_);
  if (cancelled_) text = QStringLiteral("Scan cancelled. ") + text;
  lblStatus->setText(text);
}

// Widths from the rows on screen and the next few hundred, as Qt samples them; a text column
// also fits its longest text anywhere, so a long car name far down is not cut off.
void LogbookWindow::FitColumns() {
  constexpr int kSampledRows = 300;
  grdRuns->horizontalHeader()->setResizeContentsPrecision(kSampledRows);
  grdRuns->resizeColumnsToContents();
  const QFontMetrics metrics = grdRuns->fontMetrics();
  const int margin = 2 * grdRuns->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
  for (const int column : {kLogCar, kLogCalibration, kLogFile}) {
    const int width = metrics.horizontalAdvance(model_->LongestText(column)) + margin;
    if (width > grdRuns->columnWidth(column)) grdRuns->setColumnWidth(column, width);
  }
}

// A column is as wide as the wider of its rows and its totals, in both tables.
void LogbookWindow::SyncFooterWidths() {
  for (int column = 0; column < kLogColumnCount; ++column) {
    int width = grdRuns->columnWidth(column);
    for (int row = 0; row < totals_->rowCount(); ++row) {
      if (const QStandardItem* item = totals_->item(row, column))
        width = std::max(width, grdTotals->fontMetrics().horizontalAdvance(item->text()) + 12);
    }
    if (width != grdRuns->columnWidth(column)) grdRuns->setColumnWidth(column, width);
    grdTotals->setColumnWidth(column, width);
  }
}

}  // namespace quillon
