#include <QAccessible>
#include <QGroupBox>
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

// The Weather group takes the free room right of the set-up and above the free-text lines: the
// page around it stays as it was, and every text in it shows whole, also when it shows the most:
// the BARO READ button, a bad note's reason and the air with the corrected 1/4.
TEST_F(MainWindowTest, TheWeatherGroupTakesTheFreeRoomAndShowsItsTextsWhole) {
  Open(std::string(QUILLON_SAMPLES) + "/run-log.csv");  // with BARO READ
  notes.AirTemp = "85";
  notes.Humidity = "50";
  notes.Baro = "29.00";
  notes.Lane = "centre";
  notes.QtrTime = "11.500";
  notes.QtrMPH = "118.00";
  window.resize(TwipsRect(0, 0, 12120, 7935).size());  // the window's own size
  window.show();
  SelectTab("Notes");
  const auto& page = Find<QWidget>("picNotes");
  const auto& group = Find<QGroupBox>("fraWeather");
  EXPECT_EQ(group.title(), "Weather");
  EXPECT_LT(group.geometry().right(), page.width());
  for (const QWidget* other : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != &group) {
      EXPECT_FALSE(group.geometry().intersects(other->geometry()))
          << other->objectName().toStdString();
    }
  }
  for (const char* shown : {"cmdBaroRead", "lblWeatherProblem", "lblAir"})
    ASSERT_FALSE(Find<QWidget>(shown).isHidden()) << shown;
  for (const QWidget* inside : group.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (inside->isHidden()) continue;
    EXPECT_TRUE(group.contentsRect().contains(inside->geometry()))
        << inside->objectName().toStdString();
    const auto* label = qobject_cast<const QLabel*>(inside);
    if (label == nullptr) continue;
    EXPECT_GE(label->height(), label->heightForWidth(label->width()))
        << label->text().toStdString();
    if (!label->wordWrap()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
  }
}

// Each weather note has a label whose Alt key reaches it, a name of its own, and a place in the
// tab order after the boxes above and before Clear All.
TEST_F(MainWindowTest, EachWeatherNoteHasAKeyboardPathAndASpokenName) {
  Find<QWidget>("picNotes");
  const auto& group = Find<QGroupBox>("fraWeather");
  std::set<QChar> keys;
  for (const QLabel* label : group.findChildren<QLabel*>()) {
    if (label->buddy() == nullptr) continue;
    const qsizetype amp = label->text().indexOf(u'&');
    ASSERT_GE(amp, 0) << label->text().toStdString();
    EXPECT_TRUE(keys.insert(label->text().at(amp + 1).toLower()).second)
        << label->text().toStdString();
  }
  EXPECT_EQ(keys.size(), 8u);
  EXPECT_EQ(keys.count(u'r'), 0u);  // Alt+R is the BARO READ button's

  const char* const order[] = {"txtLine9",     "txtAirTemp", "txtHumidity",  "txtBaro",
                               "txtElevation", "cboBaroIs",  "txtTrackTemp", "cmdBaroRead",
                               "txtTrack",     "cboLane",    "cmdClearNotes"};
  std::set<QString> names;
  QWidget* at = &Find<QWidget>(order[0]);
  for (size_t i = 1; i < std::size(order); ++i) {
    do at = at->nextInFocusChain();
    while (!(at->focusPolicy() & Qt::TabFocus));
    EXPECT_EQ(at->objectName(), QLatin1String(order[i]));
    const QString name = QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name);
    EXPECT_TRUE(names.insert(name).second) << order[i] << " shares " << name.toStdString();
  }
}

}  // namespace
}  // namespace quillon
