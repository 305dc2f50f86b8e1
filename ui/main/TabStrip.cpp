#include "ui/main/TabStrip.h"

#include <QFrame>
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
  tabs_->setTabToolTip(index, toolTip);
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
