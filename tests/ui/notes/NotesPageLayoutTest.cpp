#include <QAccessible>
#include <QLabel>
#include <set>

#include "tests/ui/main/MainWindowFixture.h"
#include "ui/common/Twips.h"
#include "ui/notes/NoteBoxes.h"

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

// A screen reader announces each box by the name Qt's accessibility layer gives it.
TEST_F(MainWindowTest, EachNoteBoxHasItsOwnSpokenNameAndItsLabelPointsAtIt) {
  const auto& page = Find<QWidget>("picNotes");
  std::set<QString> names;
  for (const NoteBoxPlace& place : kNoteBoxPlaces) {
    QLineEdit& box = Box(place.name);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(spoken, nullptr) << place.name;
    const QString name = spoken->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << place.name;
    EXPECT_TRUE(names.insert(name).second) << place.name << " shares " << name.toStdString();
    if (place.label == nullptr) continue;
    const QLabel* label = LabelEndingAt(page, box.x() - Twips(105), box.y());
    ASSERT_NE(label, nullptr) << place.name;
    EXPECT_EQ(label->buddy(), &box) << place.name;  // a click on the label, Alt+key, the tree
  }
  const struct {
    const char* box;
    const char* name;
  } cases[] = {
      {"txtDate", "Date"},
      {"txtBaseFuelPressure", "BaseFP"},
      {"txtQtr60ft", "Timeslip 60 foot"},
      {"txtQtr8thMPH", "Timeslip 1/8 mile MPH"},
      {"txtQtrMPH", "Timeslip 1/4 mile MPH"},
      {"txtLine1", "Notes line 1"},
      {"txtLine9", "Notes line 9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Box(c.box))->text(QAccessible::Name),
              QLatin1String(c.name));
  }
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
