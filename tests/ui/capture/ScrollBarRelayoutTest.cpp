// The capture window's redraw saving rests on a private slot of Qt's scroll area; this fails
// loudly when a Qt update renames or removes it.
#include "ui/capture/ScrollBarRelayout.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

namespace quillon {
namespace {

TEST(StopScrollBarRelayout, CutsQtsPrivateRelayoutOfBothBars) {
  QPlainTextEdit box;
  ASSERT_GE(QAbstractScrollArea::staticMetaObject.indexOfSlot("_q_showOrHideScrollBars()"), 0)
      << "this Qt has no _q_showOrHideScrollBars slot: find another way to keep the capture "
         "window's scroll bars from being laid out on every line";
  EXPECT_TRUE(StopScrollBarRelayout(box));
  EXPECT_FALSE(StopScrollBarRelayout(box)) << "nothing left to cut the second time";
}

}  // namespace
}  // namespace quillon
