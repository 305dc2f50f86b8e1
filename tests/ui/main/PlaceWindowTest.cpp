/*
 * Checks that PlaceWindow centres the framed window in a screen's available area and shrinks its
 * client area to fit, for a table of screens from roomy to smaller than the frame itself.
 */
#include <gtest/gtest.h>

#include "ui/main/PlaceWindow.h"

namespace quillon {
namespace {

TEST(PlaceWindowTest, CentresInTheFreeAreaAndShrinksToFitIt) {
  const QSize design(808, 529);
  const QMargins frame(4, 30, 4, 4);  // a title bar and thin borders
  const struct {
    const char* screen;
    QRect available;
    QMargins frame;
    // The position is the framed window's top-left; in the roomy case the outer 816 x 563 gives
    // (1280 − 816) / 2 = 232 and (1024 − 563) / 2 = 230, with the half pixel dropped.
    WindowPlace place;
  } cases[] = {
      {"roomy", {0, 0, 1280, 1024}, frame, {{232, 230}, design}},
      {"roomy, frame not known yet", {0, 0, 1280, 1024}, {}, {{236, 247}, design}},
      {"panel on top, second screen", {1920, 40, 1280, 984}, frame, {{2152, 250}, design}},
      // 1366 x 768 at 200 %: 683 x 384 less a 28 high panel.
      {"small and scaled", {0, 28, 683, 356}, frame, {{0, 28}, {675, 322}}},
      {"narrow only", {0, 0, 640, 1024}, frame, {{0, 230}, {632, 529}}},
      {"exactly the design size", {0, 0, 816, 563}, frame, {{0, 0}, design}},
      {"smaller than the frame", {0, 0, 6, 20}, frame, {{0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    const WindowPlace place = PlaceWindow(design, c.frame, c.available);
    EXPECT_EQ(place.position, c.place.position) << c.screen;
    EXPECT_EQ(place.client, c.place.client) << c.screen;
    const QRect outer(place.position, place.client.grownBy(c.frame));
    // An empty client still grows by the 8 x 34 frame, which cannot fit a 6 x 20 area, so the
    // containment check applies only when there is a client.
    if (!place.client.isEmpty()) {
      EXPECT_TRUE(c.available.contains(outer)) << c.screen;
    }
  }
}

}  // namespace
}  // namespace quillon
