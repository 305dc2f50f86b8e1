#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPainter;
class QRectF;

namespace quillon {

class ChartTab;
struct AppContext;

// Where the Chart page lies on the main window. The page is made the first time it is shown
// or asked for (a compare, a run sheet's panes), from the later parts; until then the slot
// remembers where the grid put the cursor.
class ChartSlot : public QWidget {
  Q_OBJECT

 public:
  ChartSlot(AppContext& context, QWidget* parent);
  ~ChartSlot() override;

  // Called with the run table row (from 1) at a frame clicked on the panes.
  void OnRowClicked(std::function<void(int row)> clicked);
  void RunChanged();
  // Lays the run log at path over the current run; false when it was not read (or there is no
  // Chart page to lay it on).
  bool CompareWith(const std::string& path);
  // The grid's current row (from 1): the cursor goes to its frame. Rows outside the run change
  // nothing.
  void ShowRow(int row);
  // Draws the panes into a rectangle of a painter; empty when there is no Chart page.
  std::function<void(QPainter&, const QRectF&)> PanesPicture();

  // The page, made now if it was not; none when the later parts cannot be loaded.
  ChartTab* Tab();

  void setVisible(bool visible) override;

 private:
  AppContext& context_;
  std::unique_ptr<ChartTab> tab_;
  std::function<void(int)> rowClicked_;
  std::optional<std::optional<double>> pendingFrame_;  // set: a frame (or none) for the cursor
};

}  // namespace quillon
