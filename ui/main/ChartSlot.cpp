#include "ui/main/ChartSlot.h"

#include <QVBoxLayout>

#include "analysis/ChartColumns.h"
#include "app/AppContext.h"
#include "ui/parts/LaterParts.h"

namespace quillon {

ChartSlot::ChartSlot(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

ChartSlot::~ChartSlot() = default;

void ChartSlot::OnRowClicked(std::function<void(int row)> clicked) {
  rowClicked_ = std::move(clicked);
  if (tab_) tab_->OnRowClicked(rowClicked_);
}

ChartTab* ChartSlot::Tab() {
  if (tab_) return tab_.get();
  LaterParts* parts = context_.LaterPartsNow();
  if (parts == nullptr) return nullptr;
  tab_ = parts->MakeChartTab(context_, *this);
  layout()->addWidget(&tab_->Widget());
  // Shown with the slot, and made ready to be shown before it is.
  tab_->Widget().show();
  if (rowClicked_) tab_->OnRowClicked(rowClicked_);
  if (pendingFrame_) tab_->ShowFrame(*pendingFrame_);
  pendingFrame_.reset();
  return tab_.get();
}

void ChartSlot::setVisible(bool visible) {
  if (visible) Tab();
  QWidget::setVisible(visible);
}

// A page not made yet is built from the run table when it is.
void ChartSlot::RunChanged() {
  if (tab_) tab_->RunChanged();
}

bool ChartSlot::CompareWith(const std::string& path) {
  ChartTab* tab = Tab();
  return tab && tab->CompareWith(path);
}

void ChartSlot::ShowRow(int row) {
  // From the table itself: the grid may already show a run the page has not been rebuilt for.
  const RowPlaces places = PlaceRows(context_.runTable);
  if (row < 1 || static_cast<size_t>(row) > places.frames.size()) return;
  const std::optional<double> frame = places.frames[static_cast<size_t>(row - 1)];
  if (tab_)
    tab_->ShowFrame(frame);
  else
    pendingFrame_ = frame;
}

std::function<void(QPainter&, const QRectF&)> ChartSlot::PanesPicture() {
  ChartTab* tab = Tab();
  return tab ? tab->PanesPicture() : nullptr;
}

}  // namespace quillon
