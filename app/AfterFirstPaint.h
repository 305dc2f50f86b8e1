#pragma once

#include <functional>

class QWidget;

namespace quillon {

// Runs action once, right after window has first been painted (on the event loop, so the frame
// reaches the screen first). For work the first frame need not wait for.
void AfterFirstPaint(QWidget& window, std::function<void()> action);

}  // namespace quillon
