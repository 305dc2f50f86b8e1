#include "ui/chart/SidePanel.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "analysis/AirDifference.h"
#include "analysis/NotesDifference.h"
#include "platform/qt/QtText.h"
#include "ui/chart/ColumnList.h"

namespace quillon {
namespace {
constexpr int kWidth = 290;
}  // namespace

// The lists and the table are made first, so that Tab reaches them in the order shown.
SidePanel::SidePanel(QWidget* parent)
    : QWidget(parent),
      columns_(new ColumnList(this)),
      readout_(*this),
      notesDifference_(new QListWidget(this)) {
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
  side->addWidget(&readout_.Table(), 4);
  side->addWidget(new QLabel(QStringLiteral("Notes that differ"), this));
  side->addWidget(notesDifference_, 2);
  setFixedWidth(kWidth);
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
