/*
 * Builds the logbook window and drives it. A folder is scanned through LogbookScan, and the runs
 * go into LogbookModel behind LogbookFilter. Every change of the rows shown updates the footer
 * totals, the best marks, the dial record, the progression chart, the prediction panel if open,
 * and the status line. The grid shows the filter, so each index it gives is mapped to the source
 * model before a run is looked up. Bursts of filter signals are folded into one update by a
 * zero-delay timer and a pending flag.
 */
#include "ui/logbook/LogbookWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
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
#include "platform/settings/LimitsSection.h"
#include "platform/settings/LogbookSection.h"
#include "ui/limits/EditLimits.h"
#include "ui/logbook/ColumnMenu.h"
#include "ui/logbook/LogbookFilter.h"
#include "ui/logbook/LogbookFooter.h"
#include "ui/logbook/LogbookModel.h"
#include "ui/logbook/PredictPanel.h"
#include "ui/logbook/ProgressionChart.h"
#include "ui/logbook/StandardBox.h"

namespace quillon {
namespace {

template <typename Control>
Control* Named(Control* control, const char* name) {
  // Returns the same control, so it can be named inside the constructor's initialiser list.
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

QLabel* Caption(const char* text, QWidget* buddy, QWidget* parent) {
  auto* caption = new QLabel(QString::fromLatin1(text), parent);
  // The buddy lets the caption's & key move focus to that control.
  caption->setBuddy(buddy);
  return caption;
}

}  // namespace

// The filter is built on the model, and the footer and column menu on the grid, so each needs the
// one it takes already built.
LogbookWindow::LogbookWindow(AppContext& context, LogbookActions actions, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(context),
      actions_(std::move(actions)),
      model_(new LogbookModel(this)),
      filter_(new LogbookFilter(*model_, this)),
      txtFolder(Named(new QLineEdit(this), "txtFolder")),
      cmdChoose(Named(new QPushButton(QStringLiteral("C&hoose…"), this), "cmdChoose")),
      cmdScan(Named(new QPushButton(QStringLiteral("&Scan"), this), "cmdScan")),
      txtFilter(Named(new QLineEdit(this), "txtFilter")),
      cboStandard(new StandardBox(context.settings, this)),
      cmdColumns(Named(new QPushButton(QStringLiteral("Co&lumns…"), this), "cmdColumns")),
      grdRuns(Named(new QTableView(this), "grdRuns")),
      grdTotals(new LogbookFooter(*grdRuns, this)),
      mnuColumns(new ColumnMenu(*grdRuns, *grdTotals, context.settings, this)),
      lblDialRecord(Named(new QLabel(this), "lblDialRecord")),
      chkCorrected(Named(new QCheckBox(QStringLiteral("C&orrected"), this), "chkCorrected")),
      chtProgress(Named(new ProgressionChart(this), "chtProgress")),
      lblStatus(Named(new QLabel(this), "lblStatus")),
      prgScan(Named(new QProgressBar(this), "prgScan")),
      cmdCancel(Named(new QPushButton(QStringLiteral("Ca&ncel"), this), "cmdCancel")),
      cmdPredict(Named(new QPushButton(QStringLiteral("&Predict…"), this), "cmdPredict")),
      cmdLimits(Named(new QPushButton(QStringLiteral("Limi&ts…"), this), "cmdLimits")),
      cmdCompare(Named(new QPushButton(QStringLiteral("Co&mpare"), this), "cmdCompare")),
      cmdExport(Named(new QPushButton(QStringLiteral("&Export…"), this), "cmdExport")) {
  setObjectName(QStringLiteral("frmLogbook"));
  setWindowTitle(QStringLiteral("Logbook"));
  resize(1180, 760);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(Caption("&Folder:", txtFolder, this));
  folderRow->addWidget(txtFolder, 1);
  folderRow->addWidget(cmdChoose);
  folderRow->addWidget(cmdScan);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(Caption("F&ilter:", txtFilter, this));
  txtFilter->setPlaceholderText(QStringLiteral("Car, calibration, notes, file name or finding"));
  txtFilter->setClearButtonEnabled(true);
  filterRow->addWidget(txtFilter, 1);
  filterRow->addSpacing(12);
  filterRow->addWidget(Caption("&Correct to:", cboStandard, this));
  filterRow->addWidget(cboStandard);
  filterRow->addWidget(cmdColumns);
  auto* recordRow = new QHBoxLayout;
  recordRow->addWidget(lblDialRecord, 1);
  recordRow->addWidget(chkCorrected);
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(lblStatus, 1);
  bottomRow->addWidget(prgScan);
  bottomRow->addWidget(cmdCancel);
  bottomRow->addWidget(cmdLimits);
  bottomRow->addWidget(cmdPredict);
  bottomRow->addWidget(cmdCompare);
  bottomRow->addWidget(cmdExport);

  // The model starts on the standard the box shows, before any rows or headings are read.
  model_->SetStandard(cboStandard->Standard());
  cmdColumns->setToolTip(
      QStringLiteral("Show or hide columns (also a right-click on the headings)"));
  chkCorrected->setToolTip(
      QStringLiteral("Plot the 1/4 ET and MPH corrected to the standard chosen; 60' as slipped"));
  cmdPredict->setToolTip(
      QStringLiteral("The dial-in for the weather now, from the runs shown and their weather"));

  // The grid reads the filter, never the model directly, so its row numbers are proxy rows.
  grdRuns->setModel(filter_);
  grdRuns->setSortingEnabled(true);
  // The grid starts sorted ascending by date.
  grdRuns->sortByColumn(kLogDate, Qt::AscendingOrder);
  grdRuns->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdRuns->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grdRuns->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdRuns->verticalHeader()->hide();
  // Rows are the font height plus 6 pixels, shared with the footer so the two tables' rows line
  // up.
  grdRuns->verticalHeader()->setDefaultSectionSize(grdRuns->fontMetrics().height() + 6);
  grdRuns->setWordWrap(false);
  grdTotals->SetRowHeight(grdRuns->verticalHeader()->defaultSectionSize());

  mnuColumns->Apply();
  lblDialRecord->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chtProgress->setMinimumHeight(190);
  chtProgress->setMaximumHeight(230);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addLayout(filterRow);
  layout->addWidget(grdRuns, 1);
  layout->setSpacing(4);
  layout->addWidget(grdTotals);
  layout->addLayout(recordRow);
  layout->addWidget(chtProgress);
  layout->addLayout(bottomRow);

  // The progress bar and Cancel appear only while a scan runs.
  prgScan->hide();
  cmdCancel->hide();
  // The selection handler enables Compare once exactly two rows are chosen.
  cmdCompare->setEnabled(false);
  cmdCompare->setToolTip(
      QStringLiteral("Select two runs: the first is opened, the second laid over it on the chart"));

  connect(cmdChoose, &QPushButton::clicked, this, &LogbookWindow::cmdChoose_Click);
  connect(cmdScan, &QPushButton::clicked, this, [this] { Scan(ToPath(txtFolder->text())); });
  connect(txtFolder, &QLineEdit::returnPressed, this, [this] { Scan(ToPath(txtFolder->text())); });
  // Each keystroke refilters; SetText skips the pass when the folded text is unchanged.
  connect(txtFilter, &QLineEdit::textChanged, filter_, &LogbookFilter::SetText);
  connect(cmdCancel, &QPushButton::clicked, &scan_, &LogbookScan::Cancel);
  connect(cmdCompare, &QPushButton::clicked, this, &LogbookWindow::cmdCompare_Click);
  connect(cmdExport, &QPushButton::clicked, this, &LogbookWindow::cmdExport_Click);
  connect(cmdPredict, &QPushButton::clicked, this, &LogbookWindow::cmdPredict_Click);
  // The Checks column follows the limits: the folder is read again with the new ones.
  connect(cmdLimits, &QPushButton::clicked, this, [this] {
    if (EditLimits(context_, this)) Scan(ToPath(txtFolder->text()));
  });
  connect(cboStandard, &StandardBox::Chosen, this, [this](CorrectionStandard standard) {
    model_->SetStandard(standard);
    // Corrected values, totals and best marks all change with the standard.
    UpdateShownRows();
  });
  connect(cmdColumns, &QPushButton::clicked, this,
          [this] { mnuColumns->popup(cmdColumns->mapToGlobal(cmdColumns->rect().bottomLeft())); });
  connect(chkCorrected, &QCheckBox::toggled, this, [this] { UpdateChart(filter_->ShownRuns()); });
  connect(grdRuns, &QTableView::doubleClicked, this, &LogbookWindow::OpenRow);
  // Compare needs both the action and exactly two selected rows.
  connect(grdRuns->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    cmdCompare->setEnabled(actions_.compare &&
                           grdRuns->selectionModel()->selectedRows().size() == 2);
  });
  connect(&scan_, &LogbookScan::Progress, this, [this](int done, int total) {
    // A range of 0 to 0, as sent while the folder is walked, makes Qt's bar show a busy indicator.
    prgScan->setRange(0, total);
    prgScan->setValue(done);
  });
  connect(&scan_, &LogbookScan::Finished, this, &LogbookWindow::Scanned);
  // Sorting reports layoutChanged, filtering inserts and removes rows, and SetRuns resets; all of
  // these lead to one queued update.
  connect(filter_, &QAbstractItemModel::layoutChanged, this, &LogbookWindow::ShownRowsChanged);
  connect(filter_, &QAbstractItemModel::modelReset, this, &LogbookWindow::ShownRowsChanged);
  connect(filter_, &QAbstractItemModel::rowsInserted, this, &LogbookWindow::ShownRowsChanged);
  connect(filter_, &QAbstractItemModel::rowsRemoved, this, &LogbookWindow::ShownRowsChanged);

  // The window opens without scanning, so the status reads 0 of 0 until a scan ends.
  txtFolder->setText(FromPath(StartFolder()));
  UpdateStatus();
}

std::string LogbookWindow::StartFolder() const {
  const std::string stored = LogbookSection(context_.settings).Folder();
  // The folder saved last comes first, then the folder of LastRunLogPath, then the home folder.
  if (!stored.empty()) return stored;
  const std::string last = FolderOf(context_.module1.LastRunLogPath);
  if (!last.empty()) return last;
  return ToPath(QDir::homePath());
}

void LogbookWindow::Scan(const std::string& folder) {
  txtFolder->setText(FromPath(folder));
  // The folder is stored as the start folder for next time before the scan begins.
  LogbookSection(context_.settings).SetFolder(folder);
  // A new scan clears the cancelled note from the next status line.
  cancelled_ = false;
  prgScan->setRange(0, 0);
  prgScan->show();
  cmdCancel->show();
  lblStatus->setText(QStringLiteral("Reading ") + FromPath(folder) + QStringLiteral("…"));
  // The limits as they are now, read once for every file of the scan.
  scan_.Start(folder, LimitsSection(context_.settings).Limits().limits);
}

void LogbookWindow::Scanned() {
  // The result is moved out, so a second TakeResult would give no runs.
  LogbookScan::Result result = scan_.TakeResult();
  prgScan->hide();
  cmdCancel->hide();
  skipped_ = result.skipped;
  cancelled_ = result.cancelled;
  // SetRuns resets the model, which queues a deferred update through ShownRowsChanged. The direct
  // UpdateShownRows below clears the pending flag, so the queued update does nothing.
  model_->SetRuns(std::move(result.runs));
  // Columns are fitted first, so the footer's FollowColumns, reached from UpdateShownRows, can
  // still widen a column its totals need.
  FitColumns();
  UpdateShownRows();
  emit ScanFinished();
}

void LogbookWindow::cmdChoose_Click() {
  FileDialogRequest request;
  request.title = "Logbook Folder";
  request.proposedName = ToPath(txtFolder->text());
  const FileChoice choice = context_.fileDialogs.ChooseFolder(request);
  // No folder chosen means no scan.
  if (!choice.path.empty()) Scan(choice.path);
}

void LogbookWindow::OpenRow(const QModelIndex& index) {
  if (!index.isValid() || !actions_.open) return;
  // The double-clicked proxy index is mapped to its source row to find the run's path.
  actions_.open(model_->Run(filter_->mapToSource(index).row()).path);
}

void LogbookWindow::cmdCompare_Click() {
  QModelIndexList rows = grdRuns->selectionModel()->selectedRows();
  if (rows.size() != 2 || !actions_.compare) return;
  // The rows are sorted by shown row, so the upper of the two on screen is opened and the lower is
  // laid over it, whatever order they were selected in.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  actions_.compare(model_->Run(filter_->mapToSource(rows[0]).row()).path,
                   model_->Run(filter_->mapToSource(rows[1]).row()).path);
}

void LogbookWindow::cmdExport_Click() {
  FileDialogRequest request;
  request.title = "Export Logbook...";
  request.filter = kRunLogFilter;
  // Proposes logbook.csv in the scanned folder.
  request.proposedName = ToPath(QDir(txtFolder->text()).filePath(QStringLiteral("logbook.csv")));
  request.promptOverwrite = true;
  const FileChoice choice = context_.fileDialogs.Save(request);
  if (choice.cancelled || choice.path.empty()) return;
  // The logbook never writes to a run it lists, also when told to.
  if (model_->Lists(choice.path)) {
    context_.boxes.Show(ApplicationTitle(), "Export:  " + choice.path +
                                                " is a run log of this logbook; it was not "
                                                "replaced. Choose another name.");
    return;
  }
  // Writes only the shown rows, in shown order, with the current standard.
  Guard(context_.boxes, "cmdExport_Click",
        [&] { ReplaceFile(choice.path, LogbookCsv(filter_->ShownRuns(), model_->Standard())); });
}

// Sorting and filtering come in bursts; the totals and the chart follow once per burst.
void LogbookWindow::ShownRowsChanged() {
  // A burst that already has an update queued needs no second one.
  if (updatePending_) return;
  updatePending_ = true;
  // A zero delay runs after the events of the current burst have been handled.
  QTimer::singleShot(0, this, [this] {
    // An update made directly in the meantime has already cleared the flag.
    if (updatePending_) UpdateShownRows();
  });
}

void LogbookWindow::UpdateShownRows() {
  updatePending_ = false;  // a burst that this update already follows needs no second one
  const std::vector<const RunSummary*> shown = filter_->ShownRuns();
  // A file that is no run log has none of the columns before its name: its reason spans them,
  // so that the row does not read as a blank line.
  grdRuns->clearSpans();
  // Spans are tied to view rows, so they are rebuilt after each sort or filter. For example, a
  // rejected file shown in row 5 spans kLogFile columns of row 5, starting at Date.
  for (size_t row = 0; row < shown.size(); ++row)
    if (!shown[row]->isRunLog) grdRuns->setSpan(static_cast<int>(row), kLogDate, 1, kLogFile);
  // The totals and the best marks come from the same stats, covering only the rows shown.
  const auto stats = ShownRowStats(shown, model_->Standard());
  grdTotals->Show(stats, model_->Standard());
  std::array<std::optional<double>, kLogColumnCount> best{};
  // Unmarked columns stay empty, so only marked columns get bold cells.
  for (int column = 0; column < kLogColumnCount; ++column)
    if (LogbookFilter::Marked(column))
      best[static_cast<size_t>(column)] = stats[static_cast<size_t>(column)].best;
  filter_->MarkBest(best);
  lblDialRecord->setText(QString::fromStdString(DialRecordText(DialRecordOfShownRows(shown))));
  UpdateChart(shown);
  // A panel that is not open is not updated here.
  if (predict_ != nullptr && predict_->isVisible()) predict_->Update();
  UpdateStatus();
}

void LogbookWindow::UpdateStatus() {
  int notRunLogs = 0;
  // This counts over every scanned row, not only those shown, e.g. "12 of 40 files shown; not run
  // logs: 3; skipped: 1".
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
  constexpr int kChecksCharacters = 48;
  grdRuns->horizontalHeader()->setResizeContentsPrecision(kSampledRows);
  grdRuns->resizeColumnsToContents();
  const QFontMetrics metrics = grdRuns->fontMetrics();
  // The margin is twice the style's focus frame margin plus 8 pixels of room around the text.
  const int margin = 2 * grdRuns->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
  for (const int column : {kLogCar, kLogCalibration, kLogFile}) {
    const int width = metrics.horizontalAdvance(model_->LongestText(column)) + margin;
    // Only ever widens a text column beyond what Qt measured.
    if (width > grdRuns->columnWidth(column)) grdRuns->setColumnWidth(column, width);
  }
  // A finding is a long sentence: its cell is cut to leave the file name in sight, the whole of
  // it and the findings after it in its tool tip.
  const int checksWidth = metrics.averageCharWidth() * kChecksCharacters;
  // Only narrows: a Checks column already narrower than the cap keeps its fitted width.
  if (grdRuns->columnWidth(kLogChecks) > checksWidth)
    grdRuns->setColumnWidth(kLogChecks, checksWidth);
}

void LogbookWindow::UpdateChart(const std::vector<const RunSummary*>& shown) {
  // No standard means the chart plots slipped figures.
  chtProgress->SetRuns(shown, chkCorrected->isChecked()
                                  ? std::optional<CorrectionStandard>(model_->Standard())
                                  : std::nullopt);
}

void LogbookWindow::cmdPredict_Click() {
  // The panel is created on first use and kept; it asks for the shown runs through this function
  // each time rather than holding a copy.
  if (predict_ == nullptr)
    predict_ = new PredictPanel([this] { return filter_->ShownRuns(); }, this);
  predict_->show();
  predict_->raise();
  predict_->activateWindow();
}

}  // namespace quillon
