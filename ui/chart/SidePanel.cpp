/*
 * Builds the fixed-width column beside the panes and refills its two lists on request. The widgets
 * are created in Tab order and stacked with stretch 3, 3, 3 and 2 for columns, readout table,
 * checks and notes. ShowChecks stores each finding's worst frame on its item, so ChooseFinding can
 * send it as FindingChosen. Both Show methods clear their list first, so each call replaces the
 * last.
 */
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
// Only finding items carry a value in this role; the placeholder and the greyed lines carry none,
// so choosing them sends nothing.
constexpr int kFrameRole = Qt::UserRole;
}  // namespace

// The lists and the table are made first, so that Tab reaches them in the order shown.
SidePanel::SidePanel(QWidget* parent)
    : QWidget(parent),
      columns_(new ColumnList(this)),
      readout_(*this),
      lstChecks(new QListWidget(this)),
      cmdLimits(new QPushButton(QStringLiteral("&Limits…"), this)),
      notesDifference_(new QListWidget(this)) {
  lstChecks->setObjectName(QStringLiteral("lstChecks"));
  cmdLimits->setObjectName(QStringLiteral("cmdLimits"));
  lstChecks->setWordWrap(true);
  lstChecks->setAlternatingRowColors(true);  // a wrapped finding stays apart from the next
  lstChecks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Adjust lays the items out again on each resize, so wrapped lines rewrap to the new width.
  lstChecks->setResizeMode(QListView::Adjust);
  auto* checksLabel = new QLabel(QStringLiteral("Chec&ks"), this);
  checksLabel->setBuddy(lstChecks);
  auto* checksHeading = new QHBoxLayout;
  checksHeading->addWidget(checksLabel, 1);
  checksHeading->addWidget(cmdLimits);
  // A mouse click and activation from the keyboard both lead to the same check for a stored frame.
  connect(lstChecks, &QListWidget::itemClicked, this, &SidePanel::ChooseFinding);
  connect(lstChecks, &QListWidget::itemActivated, this, &SidePanel::ChooseFinding);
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
  side->addWidget(lstChecks, 3);
  side->addWidget(new QLabel(QStringLiteral("Notes that differ"), this));
  side->addWidget(notesDifference_, 2);
  // The panel neither grows nor shrinks with the window.
  setFixedWidth(kWidth);
}

void SidePanel::ShowChecks(const CheckReport& report,
                           const std::vector<std::string>& limitProblems) {
  lstChecks->clear();
  for (const Finding& finding : report.findings) {
    auto* item = new QListWidgetItem(QString::fromStdString(finding.text), lstChecks);
    item->setData(kFrameRole, finding.worstFrame);
  }
  if (report.findings.empty()) lstChecks->addItem(QStringLiteral("No findings"));
  // The palette's disabled text colour sets apart the lines that are not findings.
  const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
  // Skipped checks come first, then the limit problems, both below the findings or the
  // placeholder.
  for (const auto* sentences : {&report.skipped, &limitProblems})
    for (const std::string& sentence : *sentences) {
      auto* item = new QListWidgetItem(QString::fromStdString(sentence), lstChecks);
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
  // With no compared run the list stays empty.
  if (compare == nullptr) return;
  const auto shown = [](const std::string& text) {
    // An empty note shows as (blank), so a change from or to nothing is still readable.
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
