/*
 * Keeps the chart page's controls, scene and cursor in step with the run table and the compared
 * run. RunChanged only marks the page stale. Rebuild then runs at once if the page is visible,
 * otherwise from showEvent or from UpToDateScene before a drawing. It builds the controls once,
 * hands the scene a fresh chart, keeps the cursor on the new model and reruns the checks that
 * shade the panes and fill the side panel. Hovers and clicks on the panes and findings chosen in
 * the side panel all reach SetCursorFrame, which moves the pane cursor and the readout together.
 */
#include "ui/chart/ChartPage.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/Checks.h"
#include "app/AppContext.h"
#include "core/Guard.h"
#include "core/Module1.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/QtText.h"
#include "platform/settings/ChartSection.h"
#include "platform/settings/LimitsSection.h"
#include "ui/chart/ColumnList.h"
#include "ui/chart/PaneStack.h"
#include "ui/chart/SidePanel.h"
#include "ui/common/ControlName.h"
#include "ui/limits/EditLimits.h"

namespace quillon {
namespace {

// The last part of the path without its folder, for the label above the panes and the name the
// scene shows for the compared run.
QString FileName(const std::string& path) { return QFileInfo(FromPath(path)).fileName(); }

}  // namespace

ChartPage::ChartPage(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

// The pane stack reads the scene until it is gone: it goes first, not with the other children
// after the scene.
ChartPage::~ChartPage() { delete panes_; }

void ChartPage::BuildControls() {
  // cmdCompare is set only below, so once it exists every control does; setVisible and Rebuild
  // both call this, and any later call does nothing.
  if (cmdCompare != nullptr) return;
  cmdCompare = new QPushButton(QStringLiteral("Compare…"), this);
  cmdClearCompare = new QPushButton(QStringLiteral("Clear compare"), this);
  auto* cmdSavePicture = new QPushButton(QStringLiteral("Save picture…"), this);
  lblRuns = new QLabel(this);
  side_ = new SidePanel(this);  // before the panes: Tab reaches it first
  panes_ = new PaneStack(scene_, this);
  Name(*cmdCompare, "cmdCompare");
  Name(*cmdClearCompare, "cmdClearCompare");
  Name(*cmdSavePicture, "cmdSavePicture");
  Name(*lblRuns, "lblRuns");

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdCompare, cmdClearCompare, cmdSavePicture})
    buttons->addWidget(button);
  buttons->addWidget(lblRuns, 1);

  auto* body = new QHBoxLayout;
  body->addWidget(panes_, 1);
  body->addWidget(side_);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addLayout(buttons);
  page->addLayout(body, 1);

  connect(cmdCompare, &QPushButton::clicked, this, &ChartPage::cmdCompare_Click);
  connect(cmdClearCompare, &QPushButton::clicked, this, &ChartPage::cmdClearCompare_Click);
  connect(cmdSavePicture, &QPushButton::clicked, this, &ChartPage::cmdSavePicture_Click);
  connect(&side_->Columns(), &ColumnList::Ticked, this, &ChartPage::ColumnTicked);
  // A hover only moves the cursor and readout; a click or a chosen finding also selects the grid
  // row, through MoveToFrame.
  connect(panes_, &PaneStack::FrameHovered, this, [this](double frame) { SetCursorFrame(frame); });
  connect(panes_, &PaneStack::FrameClicked, this, &ChartPage::MoveToFrame);
  connect(side_, &SidePanel::FindingChosen, this, &ChartPage::MoveToFrame);
  connect(&side_->LimitsButton(), &QPushButton::clicked, this, &ChartPage::cmdLimits_Click);
}

// As a click on the panes: the cursor goes there and the grid's row follows.
void ChartPage::MoveToFrame(double frame) {
  SetCursorFrame(frame);
  // Only a row above 0 is emitted, since the signal counts rows from 1.
  if (const int row = RowAtFrame(scene_.Model().currentPlaces, frame); row > 0)
    emit RowClicked(row);
}

const RunTable* ChartPage::Compared() const {
  // The compared table takes part only while the compared run is shown; otherwise every chart and
  // readout call gets nullptr and draws the current run alone.
  return context_.compareRun.Shown() ? &context_.compareRun.table : nullptr;
}

void ChartPage::RunChanged() {
  stale_ = true;
  // A hidden page only keeps the flag, and showEvent or UpToDateScene does the work later.
  if (isVisible()) Rebuild();
}

// Made before the page is shown, so that they are shown with it.
void ChartPage::setVisible(bool visible) {
  // Building before QWidget::setVisible means the children already exist when the page shows and
  // appear with it.
  if (visible) BuildControls();
  QWidget::setVisible(visible);
}

void ChartPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) Rebuild();
}

void ChartPage::Rebuild() {
  BuildControls();
  stale_ = false;
  const CompareRun& compare = context_.compareRun;
  const ColumnChoice choice = ChartSection(context_.settings).Columns();
  scene_.ShowRun(BuildChart(context_.runTable, Compared(), choice),
                 compare.Shown() ? std::optional(FileName(compare.path)) : std::nullopt);
  const ChartModel& model = scene_.Model();
  // The old cursor is moved by NearestFrame onto the new model; an empty model drops it, so the
  // readout shows none.
  if (cursorFrame_ && !model.Empty()) cursorFrame_ = NearestFrame(model, *cursorFrame_);
  if (model.Empty()) cursorFrame_.reset();
  side_->Columns().Show(model.columns, choice);
  // RunChecks refills the panes with cursorFrame_, so the cursor must be settled above first.
  RunChecks();
  side_->ShowNotesDifference(context_.runNotes, compare.Shown() ? &compare.notes : nullptr);

  cmdClearCompare->setEnabled(compare.Shown());
  lblRuns->setText(compare.Shown() ? QStringLiteral("Dashed: ") + FileName(compare.path)
                                   : QString());
  side_->Readout().ShowCompareColumns(compare.Shown());
  UpdateReadout();
}

const ChartScene& ChartPage::UpToDateScene() {
  if (stale_) Rebuild();
  return scene_;
}

void ChartPage::RunChecks() {
  const StoredLimits stored = LimitsSection(context_.settings).Limits();
  CheckReport report;
  // With an empty model the report stays default, so the shading and the check list are cleared
  // rather than kept from the last run.
  if (!scene_.Model().Empty())
    report = CheckRun(context_.runTable, context_.runNotes, stored.limits);
  scene_.SetShading(FindingBands(report.findings, scene_.Model().currentPlaces));
  panes_->Refill(cursorFrame_);
  side_->ShowChecks(report, stored.problems);
}

void ChartPage::cmdLimits_Click() {
  if (EditLimits(context_, this)) RunChecks();
}

void ChartPage::ColumnTicked(size_t index, bool shown) {
  const std::vector<ChartColumn>& columns = scene_.Model().columns;
  // An index at or past the model's column count is ignored, so a tick for a column the model no
  // longer has changes nothing.
  if (index >= columns.size()) return;
  const ColumnChoice choice = ChartSection(context_.settings).Tick(columns, index, shown);
  // Unlike Rebuild, only the chart's columns change: the checks, shading and cursor stay as they
  // were.
  scene_.ChangeColumns(BuildChart(context_.runTable, Compared(), choice));
  panes_->Refill(cursorFrame_);
  UpdateReadout();
}

void ChartPage::SetCursorFrame(std::optional<double> frame) {
  // Equal frames, both empty included, return here, so hovering over the same frame does not
  // redraw the panes or readout.
  if (frame == cursorFrame_) return;
  cursorFrame_ = frame;
  panes_->SetCursorFrame(frame);
  UpdateReadout();
}

void ChartPage::ShowFrame(std::optional<double> frame) {
  // Before the first build side_ and panes_ are still null, so SetCursorFrame cannot run.
  if (stale_)
    cursorFrame_ = frame;  // placed when the page is rebuilt
  else
    SetCursorFrame(frame);
}

void ChartPage::UpdateReadout() {
  side_->Readout().Show(scene_.Model(), context_.runTable, Compared(), cursorFrame_);
}

bool ChartPage::CompareWith(const std::string& path) {
  // The reader shows its own failure boxes; on false nothing is marked stale.
  if (!ReadCompareRun(path, context_.compareRun, context_.boxes)) return false;
  RunChanged();
  return true;
}

void ChartPage::cmdCompare_Click() {
  FileDialogRequest request;
  request.title = "Input File to Compare...";
  request.filter = kRunLogFilter;
  const FileChoice choice = context_.fileDialogs.Open(request);
  // An empty path is taken as a cancelled dialog.
  if (choice.path.empty()) return;
  CompareWith(choice.path);
}

void ChartPage::cmdClearCompare_Click() {
  // The compared run is replaced by a default one, and RunChanged redraws the page from it.
  context_.compareRun = CompareRun{};
  RunChanged();
}

void ChartPage::cmdSavePicture_Click() {
  const FileChoice choice =
      context_.fileDialogs.Save(PictureSaveRequest(context_.module1.OpenedPath));
  if (choice.cancelled || choice.path.empty()) return;
  // Guard reports any failure from writing the picture instead of letting it leave the click
  // handler.
  Guard(context_.boxes, "cmdSavePicture_Click",
        [&] { SaveChartPicture(choice.path, PanesPicture()); });
}

void ChartPage::RenderPanes(QPainter& painter, const QRectF& target) {
  UpToDateScene().Draw(painter, target);
}

PictureRenderer ChartPage::PanesPicture() {
  // The lambda holds this, so it must not outlive the page; it calls UpToDateScene when it draws,
  // so a pending rebuild happens first.
  return [this](QPainter& painter, const QRectF& target) { UpToDateScene().Draw(painter, target); };
}

}  // namespace quillon
