#include "ui/chart/ChartPage.h"

#include <QChart>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <memory>

#include "analysis/FrameReadout.h"
#include "analysis/NotesDifference.h"
#include "app/AppContext.h"
#include "core/Guard.h"
#include "core/Module1.h"
#include "core/RunLogFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/QtText.h"
#include "platform/settings/ChartSection.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/PaneView.h"

namespace quillon {
namespace {

constexpr const char* kPictureFilter = "PNG Picture (*.png)|*.png|PDF Document (*.pdf)|*.pdf";
constexpr int kMinimumPaneHeight = 130;
constexpr int kSideWidth = 290;

QString FileName(const std::string& path) { return QFileInfo(FromPath(path)).fileName(); }

void Name(QObject& control, const char* name) { control.setObjectName(QString::fromLatin1(name)); }

}  // namespace

ChartPage::ChartPage(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

void ChartPage::BuildControls() {
  if (cmdCompare_ != nullptr) return;
  cmdCompare_ = new QPushButton(QStringLiteral("Compare…"), this);
  cmdClearCompare_ = new QPushButton(QStringLiteral("Clear compare"), this);
  cmdSavePicture_ = new QPushButton(QStringLiteral("Save picture…"), this);
  lblRuns_ = new QLabel(this);
  paneArea_ = new QWidget;
  paneLayout_ = new QVBoxLayout(paneArea_);
  lblHint_ = new QLabel(QStringLiteral("Capture or open a run to see it here"), paneArea_);
  lstColumns_ = new QListWidget(this);
  tblReadout_ = new QTableWidget(0, 4, this);
  lstNotesDifference_ = new QListWidget(this);
  Name(*cmdCompare_, "cmdCompare");
  Name(*cmdClearCompare_, "cmdClearCompare");
  Name(*cmdSavePicture_, "cmdSavePicture");
  Name(*lblRuns_, "lblRuns");
  Name(*lblHint_, "lblChartHint");
  Name(*lstColumns_, "lstChartColumns");
  Name(*tblReadout_, "tblReadout");
  Name(*lstNotesDifference_, "lstNotesDifference");

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdCompare_, cmdClearCompare_, cmdSavePicture_})
    buttons->addWidget(button);
  buttons->addWidget(lblRuns_, 1);

  paneLayout_->setContentsMargins(0, 0, 0, 0);
  paneLayout_->setSpacing(0);
  lblHint_->setAlignment(Qt::AlignCenter);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setWidget(paneArea_);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  tblReadout_->setHorizontalHeaderLabels({QStringLiteral("Column"), QStringLiteral("This run"),
                                          QStringLiteral("Compare"), QStringLiteral("Difference")});
  tblReadout_->verticalHeader()->hide();
  tblReadout_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblReadout_->setSelectionMode(QAbstractItemView::NoSelection);
  tblReadout_->verticalHeader()->setDefaultSectionSize(tblReadout_->fontMetrics().height() + 4);
  tblReadout_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  auto* side = new QVBoxLayout;
  auto* columnsHeading = new QLabel(QStringLiteral("Columns"), this);
  auto* readoutHeading = new QLabel(this);
  Name(*readoutHeading, "lblReadout");
  auto* notesHeading = new QLabel(QStringLiteral("Notes that differ"), this);
  side->addWidget(columnsHeading);
  side->addWidget(lstColumns_, 3);
  side->addWidget(readoutHeading);
  side->addWidget(tblReadout_, 4);
  side->addWidget(notesHeading);
  side->addWidget(lstNotesDifference_, 2);
  auto* sideBox = new QWidget(this);
  sideBox->setLayout(side);
  sideBox->setFixedWidth(kSideWidth);
  side->setContentsMargins(0, 0, 0, 0);

  auto* body = new QHBoxLayout;
  body->addWidget(scroll, 1);
  body->addWidget(sideBox);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addLayout(buttons);
  page->addLayout(body, 1);

  connect(cmdCompare_, &QPushButton::clicked, this, &ChartPage::cmdCompare_Click);
  connect(cmdClearCompare_, &QPushButton::clicked, this, &ChartPage::cmdClearCompare_Click);
  connect(cmdSavePicture_, &QPushButton::clicked, this, &ChartPage::cmdSavePicture_Click);
  connect(lstColumns_, &QListWidget::itemChanged, this, &ChartPage::ColumnTicked);
}

const RunTable* ChartPage::Compared() const {
  return context_.compareRun.Shown() ? &context_.compareRun.table : nullptr;
}

void ChartPage::RunChanged() {
  stale_ = true;
  if (isVisible()) Rebuild();
}

// Made before the page is shown, so that they are shown with it.
void ChartPage::setVisible(bool visible) {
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
  const ColumnChoice choice = ChoiceFromText(ChartSection(context_.settings).Columns());
  model_ = BuildChart(context_.runTable, Compared(), choice);
  shownRange_ = WholeRun();
  if (cursorFrame_ && !model_.Empty()) cursorFrame_ = NearestFrame(model_, *cursorFrame_);
  if (model_.Empty()) cursorFrame_.reset();
  BuildColumnList();
  BuildPanes();
  ShowNotesDifference();

  const CompareRun& compare = context_.compareRun;
  cmdClearCompare_->setEnabled(compare.Shown());
  QString runs;
  if (compare.Shown()) runs = QStringLiteral("Dashed: ") + FileName(compare.path);
  lblRuns_->setText(runs);
  tblReadout_->setColumnHidden(2, !compare.Shown());
  tblReadout_->setColumnHidden(3, !compare.Shown());
  UpdateReadout();
}

FrameRange ChartPage::WholeRun() const {
  if (model_.Empty()) return {0, 1};
  FrameRange range{model_.frames.front(), model_.frames.back()};
  if (range.first == range.last) {
    range.first -= 1;
    range.last += 1;
  }
  return range;
}

void ChartPage::BuildColumnList() {
  const QSignalBlocker quiet(lstColumns_);
  lstColumns_->clear();
  const ColumnChoice choice = ChoiceFromText(ChartSection(context_.settings).Columns());
  for (size_t k = 0; k < model_.columns.size(); ++k) {
    auto* item = new QListWidgetItem(Latin1(model_.columns[k].label), lstColumns_);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(IsShown(model_.columns, k, choice) ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, static_cast<qulonglong>(k));
  }
}

void ChartPage::ColumnTicked(QListWidgetItem* item) {
  const auto index = static_cast<size_t>(item->data(Qt::UserRole).toULongLong());
  if (index >= model_.columns.size()) return;
  ChartSection settings(context_.settings);
  const ColumnChoice before = ChoiceFromText(settings.Columns());
  const ColumnChoice after =
      Toggle(model_.columns, index, item->checkState() == Qt::Checked, before);
  settings.SetColumns(ChoiceText(after));
  model_ = BuildChart(context_.runTable, Compared(), after);
  BuildPanes();
  UpdateReadout();
}

// The panes the page has are refilled; a view is made only when the choice needs one more and
// removed when it needs one less, since making a chart and its view costs far more than drawing.
void ChartPage::BuildPanes() {
  static const std::vector<ChartPane> kFrameAxisOnly(1);  // the frame axis alone, under the hint
  const std::vector<ChartPane>& panes = model_.panes.empty() ? kFrameAxisOnly : model_.panes;
  paneArea_->setUpdatesEnabled(false);
  const bool fewer = panes_.size() > panes.size();
  while (panes_.size() > panes.size()) {
    delete panes_.back();  // never rebuilt from inside a pane's own event
    panes_.pop_back();
  }
  const QString frameTitle =
      model_.currentPlaces.byRowNumber ? QStringLiteral("Row") : QStringLiteral("FRAME");
  for (size_t k = 0; k < panes.size(); ++k) {
    if (k < panes_.size()) {
      FillPaneChart(*panes_[k]->chart(), panes[k], shownRange_, frameTitle);
      panes_[k]->SetCursorFrame(cursorFrame_);
      continue;
    }
    auto* view = new PaneView(BuildPaneChart(panes[k], shownRange_, frameTitle), paneArea_);
    view->setMinimumHeight(kMinimumPaneHeight);
    view->SetCursorFrame(cursorFrame_);
    connect(view, &PaneView::Hovered, this, [this](double frame) {
      if (!model_.Empty()) SetCursorFrame(NearestFrame(model_, frame));
    });
    connect(view, &PaneView::Clicked, this, [this](double frame) {
      if (model_.Empty()) return;
      SetCursorFrame(NearestFrame(model_, frame));
      if (const int row = RowAtFrame(model_.currentPlaces, *cursorFrame_); row > 0)
        emit RowClicked(row);
    });
    connect(view, &PaneView::ZoomTo, this, [this](double first, double last) {
      ZoomTo({first, last});
    });
    connect(view, &PaneView::ZoomReset, this, [this] { ZoomTo(WholeRun()); });
    paneLayout_->addWidget(view, 1);
    panes_.push_back(view);
    connect(view->chart(), &QChart::plotAreaChanged, this, &ChartPage::AlignPanesLater);
  }
  lblHint_->setVisible(model_.Empty());
  lblHint_->raise();
  lblHint_->setGeometry(0, 0, paneArea_->width(), kMinimumPaneHeight / 2);
  paneArea_->setUpdatesEnabled(true);
  // The panes left may keep margins widened for a removed one while their plot areas stay put.
  if (fewer) AlignPanesLater();
}

// Every pane reports its plot area; one alignment after they all have is enough.
void ChartPage::AlignPanesLater() {
  if (alignQueued_) return;
  alignQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    alignQueued_ = false;
    AlignPanes();
  });
}

void ChartPage::AlignPanes() {
  std::vector<QChart*> charts;
  for (PaneView* pane : panes_) charts.push_back(pane->chart());
  AlignPlotAreas(charts);
}

void ChartPage::ZoomTo(FrameRange range) {
  if (!(range.last > range.first)) return;
  shownRange_ = range;
  for (PaneView* pane : panes_) {
    const auto axes = pane->chart()->axes(Qt::Horizontal);
    if (auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front()))
      SetFrameTicks(*axis, range);
  }
}

void ChartPage::ShowNotesDifference() {
  lstNotesDifference_->clear();
  if (!context_.compareRun.Shown()) return;
  for (const NoteChange& change : NotesDifference(context_.runNotes, context_.compareRun.notes)) {
    auto shown = [](const std::string& text) {
      return text.empty() ? QStringLiteral("(blank)") : Latin1(text);
    };
    lstNotesDifference_->addItem(Latin1(change.label) + QStringLiteral(": ") +
                                 shown(change.current) + QStringLiteral(" → ") +
                                 shown(change.compare));
  }
}

void ChartPage::SetCursorFrame(std::optional<double> frame) {
  if (frame == cursorFrame_) return;
  cursorFrame_ = frame;
  for (PaneView* pane : panes_) pane->SetCursorFrame(frame);
  UpdateReadout();
}

PictureRenderer ChartPage::PanesPicture() {
  return [this](QPainter& painter, const QRectF& target) { RenderPanes(painter, target); };
}

void ChartPage::ShowFrame(std::optional<double> frame) {
  if (stale_)
    cursorFrame_ = frame;  // placed when the page is rebuilt
  else
    SetCursorFrame(frame);
}

void ChartPage::UpdateReadout() {
  auto* heading = findChild<QLabel*>(QStringLiteral("lblReadout"));
  const QString axis =
      model_.currentPlaces.byRowNumber ? QStringLiteral("Row") : QStringLiteral("Frame");
  if (heading)
    heading->setText(cursorFrame_ ? axis + QStringLiteral(" ") + QString::number(*cursorFrame_)
                                  : axis + QStringLiteral(": move the mouse over the panes"));
  std::vector<ReadoutLine> lines;
  if (cursorFrame_) lines = ReadoutAt(model_, context_.runTable, Compared(), *cursorFrame_);
  tblReadout_->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const ReadoutLine& line = lines[static_cast<size_t>(row)];
    const std::string* texts[] = {&line.label, &line.current, &line.compare, &line.difference};
    for (int column = 0; column < 4; ++column) {
      QTableWidgetItem* item = tblReadout_->item(row, column);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tblReadout_->setItem(row, column, item);
      }
      item->setText(Latin1(*texts[column]));
    }
  }
}

bool ChartPage::CompareWith(const std::string& path) {
  // Read into a run of its own: a failed read changes neither run nor the page.
  auto loaded = std::make_unique<CompareRun>();
  loaded->path = path;
  ClearArrays(loaded->table, context_.boxes);
  if (ReadRunLog(path, loaded->notes, loaded->table, context_.boxes) == ReadResult::kNotRead)
    return false;
  context_.compareRun = std::move(*loaded);
  RunChanged();
  return true;
}

void ChartPage::cmdCompare_Click() {
  FileDialogRequest request;
  request.title = "Input File to Compare...";
  request.filter = kRunLogFilter;
  const FileChoice choice = context_.fileDialogs.Open(request);
  if (choice.path.empty()) return;
  CompareWith(choice.path);
}

void ChartPage::cmdClearCompare_Click() {
  context_.compareRun = CompareRun{};
  RunChanged();
}

void ChartPage::cmdSavePicture_Click() {
  FileDialogRequest request;
  request.title = "Picture File to Save...";
  request.filter = kPictureFilter;
  request.promptOverwrite = true;
  const std::string& opened = context_.module1.OpenedPath;
  if (!opened.empty()) request.proposedName = PictureName(opened);
  const FileChoice choice = context_.fileDialogs.Save(request);
  if (choice.cancelled || choice.path.empty()) return;
  Guard(context_.boxes, "cmdSavePicture_Click", [&] {
    SaveChartPicture(choice.path, [this](QPainter& painter, const QRectF& target) {
      RenderPanes(painter, target);
    });
  });
}

void ChartPage::RenderPanes(QPainter& painter, const QRectF& target) {
  if (stale_) Rebuild();
  if (target.width() <= 0 || target.height() <= 0) return;
  // Laid out at a screen-like width, then scaled, so text keeps its size against the curves.
  constexpr double kLogicalWidth = 1000;
  const double scale = target.width() / kLogicalWidth;
  const double logicalHeight = target.height() / scale;
  double top = 0;
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  if (context_.compareRun.Shown()) {
    constexpr double kKeyHeight = 24;
    QFont font = painter.font();
    font.setPixelSize(13);  // in the layout's units, so the same on a screen and on paper
    painter.setFont(font);
    painter.drawText(QRectF(4, 0, kLogicalWidth - 8, kKeyHeight), Qt::AlignVCenter,
                     QStringLiteral("Solid: this run") + QStringLiteral("    Dashed: ") +
                         FileName(context_.compareRun.path));
    top = kKeyHeight;
  }
  std::vector<ChartPane> panes = model_.panes;
  if (panes.empty()) panes.emplace_back();
  const double paneHeight = (logicalHeight - top) / static_cast<double>(panes.size());
  const QString frameTitle =
      model_.currentPlaces.byRowNumber ? QStringLiteral("Row") : QStringLiteral("FRAME");
  QGraphicsScene scene;
  std::vector<QChart*> charts;
  const double panesTop = top;
  for (const ChartPane& pane : panes) {
    QChart* chart = BuildPaneChart(pane, shownRange_, frameTitle);
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, top, kLogicalWidth, paneHeight));
    charts.push_back(chart);
    top += paneHeight;
  }
  AlignPlotAreas(charts);
  const QRectF drawn(0, panesTop, kLogicalWidth, top - panesTop);
  scene.render(&painter, drawn, drawn);
  painter.restore();
}

}  // namespace quillon
