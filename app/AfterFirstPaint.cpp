/*
 * Runs an action once after a window's first paint, through an event filter parented to that
 * window.
 */
#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quillon {
namespace {

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::function<void()> action)
      : QObject(&window), action_(std::move(action)) {
    window.installEventFilter(this);
  }

  // The filter is removed at the first Paint, so the moved-out action is queued once, with the
  // window as context; false lets the paint go ahead, and deleteLater waits until this call has
  // returned.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, std::move(action_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> action) {
  new FirstPaintWatch(window, std::move(action));  // owned by the window, gone after the paint
}

}  // namespace quillon
