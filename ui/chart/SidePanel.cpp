#include "ui/chart/SidePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "analysis/AirDifference.h"
#include "analysis/Finding.h"
#include "analysis/NotesDifference.h"
#include "platform/qt/QtText.h"
#include "ui/chart/ColumnList.h"

namespace quillon {
namespace {
constexpr int kWidth = 290;
constexpr int kFrameRole = Qt::UserRole;
}  // namespace

// The lists and the table are made first, so that Tab reaches them in the order shown.
SidePanel::SidePanel(QWidget* parent)
    : QWidget(parent),
      columns_(new ColumnList(this)),
      readout_(*this),
      checks_(new QListWidget(this)),
      cmdLimits_(new QPushButton(QStringLiteral("&Limits…"), this)),
      notesDifference_(new QListWidget(this)) {
  checks_->setObjectName(QStringLiteral("lstChecks"));
  cmdLimits_->setObjectName(QStringLiteral("cmdLimits"));
  checks_->setWordWrap(true);
  checks_->setAlternatingRowColors(true);  // a wrapped finding stays apart from the next
  checks_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  checks_->setResizeMode(QListView::Adjust);
  auto* checksLabel = new QLabel(QStringLiteral("Chec&ks"), this);
  checksLabel->setBuddy(checks_);
  auto* checksHeading = new QHBoxLayout;
  checksHeading->addWidget(checksLabel, 1);
  checksHeading->addWidget(cmdLimits_);
  connect(checks_, &QListWidget::itemClicked, this, &SidePanel::ChooseFinding);
  connect(checks_, &QListWidget::itemActivated, this, &SidePanel::ChooseFinding);
  notesDifference_->setObjectName(QStringLiteral("lstNotesDifference"));
  // A long line (the air of both runs) wraps rather than hiding its end past the panel's width.
  notesDifference_->setWordWrap(true);
  notesDifference_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  notesDifference_->setResizeMode(QListView::Adjust);
  auto* side = new QVBoxLayout(this);
  side->setContentsMargins(0, 0, 0, 0);
  side->addWidget(new QLabel(QStringLiteral("Columns"), this));
  side->addWidget(columns_, 3);
  side->addWidget(&readout_.Heading());
  side->addWidget(&readout_.Table(), 3);
  side->addLayout(checksHeading);
  side->addWidget(checks_, 3);
  side->addWidget(new QLabel(QStringLiteral("Notes that differ"), this));
  side->addWidget(notesDifference_, 2);
  setFixedWidth(kWidth);
}

void SidePanel::ShowChecks(const CheckReport& report,
                           const std::vector<std::string>& limitProblems) {
  checks_->clear();
  for (const Finding& finding : report.findings) {
    auto* item = new QListWidgetItem(QString::fromStdString(finding.text), checks_);
    item->setData(kFrameRole, finding.worstFrame);
  }
  if (report.findings.empty()) checks_->addItem(QStringLiteral("No findings"));
  const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
  for (const auto* sentences : {&report.skipped, &limitProblems})
    for (const std::string& sentence : *sentences) {
      auto* item = new QListWidgetItem(QString::fromStdString(sentence), checks_);
      item->setForeground(grey);
    }
}

void SidePanel::ChooseFinding(const QListWidgetItem* item) {
  if (item == nullptr) return;
  const QVariant frame = item->data(kFrameRole);
  if (frame.isValid()) emit FindingChosen(frame.toDouble());
}

void SidePanel::ShowNotesDifference(const RunNotes& current, const RunNotes* compare) {
  notesDifference_->clear();
  if (compare == nullptr) return;
  const auto shown = [](const std::string& text) {
    return text.empty() ? QStringLiteral("(blank)") : Latin1(text);
  };
  for (const NoteChange& change : NotesDifference(current, *compare))
    notesDifference_->addItem(Latin1(change.label) + QStringLiteral(": ") + shown(change.current) +
                              QStringLiteral(" → ") + shown(change.compare));
  // The air goes last: it explains the time slip notes above it.
  if (const auto air = DensityAltitudeDifference(current, *compare))
    notesDifference_->addItem(QString::fromStdString(*air));
}

}  // namespace quillon
