#include "ui/main/TabStrip.h"

#include <QFrame>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>

namespace quillon {

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent), panel_(new QFrame(this)), tabs_(new QTabBar(this)) {
  panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  connect(tabs_, &QTabBar::currentChanged, this, &TabStrip::Click);
  // A click on the tab already selected changes nothing in the bar but still counts.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0 && index == tabs_->currentIndex()) emit Click();
  });
}

void TabStrip::AddTab(const QString& caption, const QString& key, const QString& toolTip) {
  const QSignalBlocker quiet(tabs_);  // adding the first tab selects it; that is no click
  const int index = tabs_->addTab(caption);
  tabs_->setTabData(index, key);
  // Ctrl+1 for the first tab and so on, anywhere in the window: as a click on the tab.
  const QKeySequence keys(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_1 + index)));
  tabs_->setTabToolTip(index, toolTip);
  auto* shortcut = new QShortcut(keys, this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this, index] {
    if (tabs_->currentIndex() == index) {
      emit Click();
    } else {
      tabs_->setCurrentIndex(index);
    }
  });
}

QString TabStrip::SelectedKey() const { return tabs_->tabData(tabs_->currentIndex()).toString(); }

void TabStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int tabsHeight = tabs_->sizeHint().height();
  tabs_->setGeometry(0, 0, width(), tabsHeight);
  // The frame's top edge runs just under the tabs, as on a tab widget.
  panel_->setGeometry(0, tabsHeight - 1, width(), std::max(0, height() - tabsHeight + 1));
}

}  // namespace quillon
