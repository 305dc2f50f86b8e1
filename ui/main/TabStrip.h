#pragma once

#include <QWidget>

class QFrame;
class QTabBar;

namespace quillon {

// A tab strip with keyed tabs: the tabs along the top, a framed client area below them on
// which the window lays its pages. The strip only selects; the window shows and hides pages.
class TabStrip : public QWidget {
  Q_OBJECT

 public:
  explicit TabStrip(QWidget* parent);

  // The tab's number in the strip (1 for the first) with Ctrl selects it from the keyboard.
  void AddTab(const QString& caption, const QString& key, const QString& toolTip);
  QString SelectedKey() const;
  QTabBar& Tabs() { return *tabs_; }

 signals:
  // A tab was clicked or chosen from the keyboard, including a click on the selected tab.
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QFrame* panel_;
  QTabBar* tabs_;
};

}  // namespace quillon
