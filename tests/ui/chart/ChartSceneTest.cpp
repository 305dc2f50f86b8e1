/*
 * Checks ChartScene, which holds the chart model and draws it. Each test builds a run from a small
 * text table with BuildChart, passes it to ShowRun, then reads the scene back. The checks cover
 * the frame span of a run and what the scene shows of it, which pane receives a column's shaded
 * frames, how the zoom behaves when the columns change or a new run arrives, and what Draw paints
 * into an image. Draw must paint only inside its rectangle, restore the painter it was given, and
 * leave room above the panes for the compared run's key.
 */
#include "ui/chart/ChartScene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// Rows may hold fewer cells than there are headings, as the two-cell rows in the first test show;
// BOOST alone carries a unit.
RunTable TwoColumns(const std::vector<std::vector<std::string>>& rows) {
  return SmallTable({"FRAME", "RPM", "BOOST"}, {"", "", "PSI"}, rows);
}

TEST(ChartSceneTest, TheWholeRunSpansTheFramesOfBothRunsAndGivesALoneFrameALength) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> current, compare;
    FrameRange whole;
  };
  // Worked numbers: a lone frame 7 is given one frame either side, 6 to 8, and no rows at all give
  // 0 to 1. Frames 3, -4 and 10 give their smallest and largest values, -4 to 10. A current run of
  // 0 to 2 with a compared run of -3 to 1 spans -3 to 2.
  const Case cases[] = {
      {"no rows", {}, {}, {0, 1}},
      {"one frame", {{"7", "3000"}}, {}, {6, 8}},
      {"frames out of order", {{"3", "1"}, {"-4", "2"}, {"10", "3"}}, {}, {-4, 10}},
      {"the compared run reaches further",
       {{"0", "1"}, {"2", "2"}},
       {{"-3", "1"}, {"1", "2"}},
       {-3, 2}},
  };
  for (const Case& c : cases) {
    const RunTable current = TwoColumns(c.current), compare = TwoColumns(c.compare);
    ChartScene scene;
    // The compared table is passed only when its case has rows, and a null pointer otherwise;
    // std::nullopt gives the scene no key name.
    scene.ShowRun(BuildChart(current, c.compare.empty() ? nullptr : &compare, {}), std::nullopt);
    EXPECT_EQ(scene.WholeRun().first, c.whole.first) << c.what;
    EXPECT_EQ(scene.WholeRun().last, c.whole.last) << c.what;
    EXPECT_EQ(scene.ShownRange().first, c.whole.first) << c.what;  // a new run is shown whole
    EXPECT_EQ(scene.ShownRange().last, c.whole.last) << c.what;
  }
}

TEST(ChartSceneTest, AColumnsShadedFramesGoToThePaneThatShowsIt) {
  const RunTable run = TwoColumns({{"0", "3000", "5"}, {"1", "3500", "19"}, {"2", "4000", "21"}});
  ChartScene scene;
  scene.ShowRun(BuildChart(run, nullptr, {}), std::nullopt);
  ASSERT_EQ(scene.Panes().size(), 2u);
  // The test does not assume the pane order: it finds the BOOST pane by the heading of its first
  // curve, so the other pane is 1 - boostPane.
  const size_t boostPane = scene.Panes()[0].curves[0].column.heading == "BOOST" ? 0 : 1;
  EXPECT_TRUE(scene.PaneBands(boostPane).empty());  // nothing shaded yet

  // Shading is keyed by column number, with FRAME 1, RPM 2 and BOOST 3. The band 0.5 to 2.5 covers
  // frames 0 to 2, half a frame out at each end.
  scene.SetShading({{3, {{0.5, 2.5}}}});  // BOOST, the third column
  ASSERT_EQ(scene.PaneBands(boostPane).size(), 1u);
  EXPECT_EQ(scene.PaneBands(boostPane)[0].first, 0.5);
  EXPECT_EQ(scene.PaneBands(boostPane)[0].last, 2.5);
  EXPECT_TRUE(scene.PaneBands(1 - boostPane).empty());
  // Asking for pane 2, past the two panes, gives no bands rather than failing.
  EXPECT_TRUE(scene.PaneBands(2).empty());
}

TEST(ChartSceneTest, OtherColumnsKeepTheZoomAnotherRunDoesNot) {
  const RunTable run = TwoColumns({{"0", "3000", "5"}, {"5", "3500", "9"}, {"9", "4000", "12"}});
  ChartScene scene;
  scene.ShowRun(BuildChart(run, nullptr, {}), std::nullopt);
  scene.SetShownRange({2, 4});
  // Choosing RPM alone leaves one pane, yet the zoom of 2 to 4 set before the change survives it.
  scene.ChangeColumns(BuildChart(run, nullptr, ColumnChoice{{}, {"RPM"}}));
  EXPECT_EQ(scene.Model().panes.size(), 1u);
  EXPECT_EQ(scene.ShownRange().first, 2);
  EXPECT_EQ(scene.ShownRange().last, 4);
  // Showing a run again resets the shown range to the run's frames, 0 to 9, even though it is the
  // same table.
  scene.ShowRun(BuildChart(run, nullptr, {}), std::nullopt);
  EXPECT_EQ(scene.ShownRange().first, 0);
  EXPECT_EQ(scene.ShownRange().last, 9);
}

// Renders the scene antialiased onto a white RGB32 image of the given size, into target, so two
// scenes can be compared pixel by pixel.
QImage Drawn(const ChartScene& scene, QSize size, const QRect& target) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.Draw(painter, target);
  return image;
}

// The run sheet draws the notes above the panes and the peaks below them.
TEST(ChartSceneTest, DrawsOnlyInsideItsRectangleAndLeavesThePainterAsItWas) {
  const RunTable current =
      TwoColumns({{"-1", "3000", "5"}, {"0", "3500", "9"}, {"1", "4000", "12"}});
  const RunTable compare = TwoColumns({{"-1", "3100", "6"}, {"1", "3900", "11"}});
  ChartScene scene;
  // The file name given here becomes the compared run's key, which the next test finds in a strip
  // above the panes.
  scene.ShowRun(BuildChart(current, &compare, {}), QStringLiteral("race3.csv"));

  QImage image(1300, 1000, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Shifting the painter first checks two things: Draw must give back the transform it was handed,
  // and it must keep to the target as the painter maps it.
  painter.translate(7, 3);
  const QTransform transform = painter.transform();
  const QFont font = painter.font();
  const QRect target(100, 150, 1000, 600);
  scene.Draw(painter, target);
  EXPECT_EQ(painter.transform(), transform);
  EXPECT_EQ(painter.font(), font);
  painter.end();

  // The pixels land in the target moved by the same shift of 7 and 3.
  const QRect drawnIn = target.translated(7, 3);
  int inside = 0, outside = 0;
  // Every non-white pixel is counted as inside or outside the shifted target.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ++(drawnIn.contains(x, y) ? inside : outside);
  EXPECT_EQ(outside, 0);
  // More than 5000 inked pixels inside shows that the scene really drew something.
  EXPECT_GT(inside, 5000);
}

TEST(ChartSceneTest, TheComparedRunsKeyTakesAStripAboveThePanesLaidOutAsWithoutIt) {
  const RunTable current =
      TwoColumns({{"-1", "3000", "5"}, {"0", "3500", "9"}, {"1", "4000", "12"}});
  const RunTable compare = TwoColumns({{"-1", "3100", "6"}, {"1", "3900", "11"}});
  const ChartModel model = BuildChart(current, &compare, {});
  ChartScene keyed, plain;
  keyed.ShowRun(model, QStringLiteral("race3.csv"));
  plain.ShowRun(model, std::nullopt);
  constexpr int kKey = 24;  // the key's height where the layout's 1000 units are 1000 pixels
  // The keyed scene gets a target 24 pixels taller than the plain one, which starts 24 pixels
  // down. Equal pixels below that point mean the key takes exactly that strip and leaves the
  // panes' layout unchanged.
  const QImage withKey = Drawn(keyed, {1000, 624}, QRect(0, 0, 1000, 624));
  const QImage below = Drawn(plain, {1000, 624}, QRect(0, kKey, 1000, 600));
  EXPECT_EQ(withKey.copy(0, kKey, 1000, 600), below.copy(0, kKey, 1000, 600));
  QImage white(1000, kKey, QImage::Format_RGB32);
  white.fill(Qt::white);
  // The plain scene leaves the top strip untouched, so the non-white pixels in the keyed one come
  // from the key alone.
  EXPECT_EQ(below.copy(0, 0, 1000, kKey), white);
  EXPECT_NE(withKey.copy(0, 0, 1000, kKey), white);  // the key's text
}

}  // namespace
}  // namespace quillon
