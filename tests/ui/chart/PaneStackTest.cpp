/*
 * Checks PaneStack, which keeps one PaneView for each pane of the ChartScene it is built on. When
 * the number of panes changes it reuses the views it already has. A zoom from any pane moves every
 * pane and the scene's shown range, and it turns mouse positions into the nearest frame of the
 * run. The fixture always shows a run in the scene first and then refills the stack, and the tests
 * rely on that order.
 */
#include "ui/chart/PaneStack.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLabel>
#include <QSignalSpy>
#include <QValueAxis>

#include "tests/analysis/SmallTable.h"
#include "ui/chart/ChartScene.h"
#include "ui/chart/PaneView.h"

namespace quillon {
namespace {

class PaneStackTest : public ::testing::Test {
 protected:
  // ShowRun must come before Refill so that the stack reads the new run's panes.
  void Show(const RunTable& table) {
    scene.ShowRun(BuildChart(table, nullptr, {}), std::nullopt);
    stack.Refill(std::nullopt);
  }
  // The tests treat the order of the stack's child views as the order of the panes.
  QList<PaneView*> Views() { return stack.findChildren<PaneView*>(); }
  // Reads the range of the view's first horizontal axis, which is taken to be a QValueAxis.
  static FrameRange Axis(PaneView& view) {
    const auto* axis = qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Horizontal).front());
    return {axis->min(), axis->max()};
  }

  // RPM, BOOST, O2 and SPEED: a default pane each.
  const RunTable four =
      SmallTable({"FRAME", "RPM", "BOOST", "O2", "SPEED"}, {"", "", "PSI", "V", "MPH"},
                 {{"-2", "3000", "5", "0.8", "40"},
                  {"-1", "3400", "9", "0.9", "44"},
                  {"1", "4200", "17", "0.9", "52"}});
  const RunTable one = SmallTable({"FRAME", "RPM"}, {}, {{"0", "3000"}, {"3", "3300"}});
  const RunTable none = SmallTable({"FRAME", "RPM"}, {}, {});
  ChartScene scene;
  // Declared after scene, so members are initialised in that order and the scene exists when the
  // stack is built on it.
  PaneStack stack{scene};
};

// Making a chart and its view costs far more than refilling one.
TEST_F(PaneStackTest, AViewIsMadeOnlyWhenThePanesNeedOneMore) {
  Show(four);
  const QList<PaneView*> first = Views();
  ASSERT_EQ(first.size(), 4);
  Show(one);
  // Going from four panes to one leaves only the first view among the stack's children, and going
  // back to four keeps that same first view.
  EXPECT_EQ(Views(), first.mid(0, 1));
  Show(four);
  ASSERT_EQ(Views().size(), 4);
  EXPECT_EQ(Views()[0], first[0]);

  // No run: the frame axis alone, under the hint.
  Show(none);
  EXPECT_EQ(Views(), first.mid(0, 1));
  // With no rows the lone view has no series, and the hint label shows until a run with rows
  // replaces it.
  EXPECT_TRUE(Views()[0]->chart()->series().isEmpty());
  EXPECT_FALSE(stack.findChild<QLabel*>(QStringLiteral("lblChartHint"))->isHidden());
  Show(one);
  EXPECT_TRUE(stack.findChild<QLabel*>(QStringLiteral("lblChartHint"))->isHidden());
}

TEST_F(PaneStackTest, ZoomMovesEveryPaneAndThePictureAndAResetShowsTheWholeRun) {
  Show(four);
  // A zoom from the third view moves every view's axis and the scene's shown range to -1.5 to 0.5.
  emit Views()[2]->ZoomTo(-1.5, 0.5);
  for (PaneView* view : Views()) {
    EXPECT_EQ(Axis(*view).first, -1.5);
    EXPECT_EQ(Axis(*view).last, 0.5);
  }
  EXPECT_EQ(scene.ShownRange().first, -1.5);  // what a picture or a run sheet draws
  EXPECT_EQ(scene.ShownRange().last, 0.5);

  // An empty range and a reversed range are both ignored, so the earlier zoom stays.
  for (const FrameRange nothing : {FrameRange{1, 1}, FrameRange{1, -1}}) {
    stack.ZoomTo(nothing);
    EXPECT_EQ(scene.ShownRange().first, -1.5);
    EXPECT_EQ(Axis(*Views()[0]).last, 0.5);
  }

  // A reset goes back to the four-row run's frames, -2 to 1.
  emit Views()[0]->ZoomReset();
  for (PaneView* view : Views()) {
    EXPECT_EQ(Axis(*view).first, -2);
    EXPECT_EQ(Axis(*view).last, 1);
  }
  EXPECT_EQ(scene.ShownRange().first, -2);
}

TEST_F(PaneStackTest, TheMouseGivesTheNearestFrameOfTheRunAndNothingWithoutOne) {
  QSignalSpy hovered(&stack, &PaneStack::FrameHovered);
  QSignalSpy clicked(&stack, &PaneStack::FrameClicked);
  Show(four);
  emit Views()[1]->Hovered(-0.2);  // between -1 and 1, nearer -1 than 1
  // 0.2 lies between -1 and 1 but nearer 1, so the click gives frame 1.
  emit Views()[3]->Clicked(0.2);
  ASSERT_EQ(hovered.size(), 1);
  EXPECT_EQ(hovered[0][0].toDouble(), -1);
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(clicked[0][0].toDouble(), 1);

  // A run without rows has no frame to give, so neither signal fires again and the counts stay at
  // one.
  Show(none);
  emit Views()[0]->Hovered(0.4);
  emit Views()[0]->Clicked(0.4);
  EXPECT_EQ(hovered.size(), 1);
  EXPECT_EQ(clicked.size(), 1);
}

}  // namespace
}  // namespace quillon
