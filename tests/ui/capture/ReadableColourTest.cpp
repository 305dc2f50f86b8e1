// The capture window's text colour against the theme's background.
#include "ui/capture/ReadableColour.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon {
namespace {

TEST(ReadableColour, KeepsBlueWhereItReadsAndFindsTheNearestShadeThatReadsElsewhere) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(Qt::blue, Qt::blue), 1.0, 0.01);
  // The dark theme's box behind fixed blue text gave 1.3:1.
  const QColor darkGrey(0x35, 0x35, 0x35);
  EXPECT_LT(ContrastRatio(Qt::blue, darkGrey), 1.5);

  EXPECT_EQ(ReadableColour(Qt::blue, Qt::white), QColor(Qt::blue)) << "the light theme's blue";
  for (const QColor& background : {darkGrey, QColor(Qt::black), QColor(0x77, 0x77, 0x77),
                                   QColor(0x00, 0x00, 0x80), QColor(0xFF, 0xFF, 0xE0)}) {
    SCOPED_TRACE(background.name().toStdString());
    const QColor text = ReadableColour(Qt::blue, background);
    EXPECT_GE(ContrastRatio(text, background), kReadableContrast) << text.name().toStdString();
    EXPECT_GE(text.blue(), std::max(text.red(), text.green())) << "still a blue (or grey)";
  }
}

}  // namespace
}  // namespace quillon
