#include <QLabel>

#include "MainWindowFixture.h"
#include "NoteBoxLayout.h"
#include "Twips.h"

namespace quillon {
namespace {

// The label whose right end is at x and which stands on the row starting at top, if any.
const QLabel* LabelEndingAt(const QWidget& page, int x, int top) {
  for (const QLabel* label : page.findChildren<QLabel*>()) {
    const QRect place = label->geometry();
    if (place.x() + place.width() == x && place.y() == top) return label;
  }
  return nullptr;
}

TEST_F(MainWindowTest, EachNoteLabelEndsJustLeftOfItsBox) {
  const auto& page = Find<QWidget>("picNotes");
  std::map<std::string, std::string> labels;
  for (const NoteBoxPlace& place : kNoteBoxPlaces) {
    const QRect box = Box(place.name).geometry();
    EXPECT_EQ(box, TwipsRect(place.left, place.top, place.width, 285)) << place.name;
    const QLabel* label = LabelEndingAt(page, box.x() - Twips(105), box.y());
    if (place.label == nullptr) {
      EXPECT_EQ(label, nullptr) << place.name;
      continue;
    }
    ASSERT_NE(label, nullptr) << place.name;
    EXPECT_TRUE(label->alignment() & Qt::AlignRight) << place.name;
    labels[place.name] = label->text().toStdString();
  }
  // The labels that are easiest to get wrong.
  EXPECT_EQ(labels["txtQtr60ft"], "60' ");
  EXPECT_EQ(labels["txtBaseFuelPressure"], "BaseFP:");
  EXPECT_EQ(labels["txtQtr8thMPH"], "MPH");
  EXPECT_EQ(labels["txtQtrMPH"], "MPH");
  EXPECT_EQ(labels["txtQtrTime"], "1/4");
  EXPECT_EQ(labels.size(), 26u);
}

TEST_F(MainWindowTest, NotesHeadingsAndClearAllStandInTheirPlaces) {
  const auto& page = Find<QWidget>("picNotes");
  // Each heading is right-aligned in its area, so only its right end and row are fixed.
  for (const auto& [text, left] : {std::pair{"Timeslip:", 1080}, std::pair{"Notes:", 3360}}) {
    const QLabel* heading = LabelEndingAt(page, Twips(left + 1335), Twips(4155));
    ASSERT_NE(heading, nullptr) << text;
    EXPECT_EQ(heading->text(), QLatin1String(text));
    EXPECT_EQ(heading->height(), Twips(375));
    EXPECT_TRUE(heading->font().bold());
  }
  const auto& clear = Button("cmdClearNotes");
  EXPECT_EQ(clear.text(), "Clear All");
  EXPECT_EQ(clear.geometry(), TwipsRect(6480, 120, 2055, 615));
  EXPECT_TRUE(clear.font().bold());
}

}  // namespace
}  // namespace quillon
