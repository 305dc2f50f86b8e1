#include "ui/notes/NotesPage.h"

#include <array>
#include <string_view>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/BaroRead.h"
#include "core/Guard.h"
#include "core/RunNotes.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/SansSerifFont.h"
#include "ui/common/Twips.h"
#include "ui/notes/NoteBoxes.h"
#include "ui/notes/NoteValidator.h"
#include "ui/notes/WeatherGroup.h"

namespace quillon {
namespace {

constexpr double kLabelPoints = 9.75;
constexpr double kBoxPoints = 8.25;  // the boxes are 285 twips high: room for this size only
constexpr double kHeadingPoints = 13.5;
constexpr int kLabelGap = 105;     // between a label's right end and its box
constexpr int kLabelWidth = 1440;  // room for the longest label, "Transmission:"
// The headings keep their right edge; the extra room on the left is for a face wider than the
// one the page was drawn with, which would otherwise cut off "Timeslip:".
constexpr int kHeadingSlack = 600;

// What a screen reader announces for each box: its label without the colon, except where the
// label is too terse to stand alone ("MPH" twice in the time slip) or there is none.
constexpr std::pair<const char*, const char*> kSpokenNames[] = {
    {"txtQtrDial", "Timeslip dial"},        {"txtQtrReactionTime", "Timeslip reaction time"},
    {"txtQtr60ft", "Timeslip 60 foot"},     {"txtQtr330ft", "Timeslip 330 foot"},
    {"txtQtr8th", "Timeslip 1/8 mile"},     {"txtQtr8thMPH", "Timeslip 1/8 mile MPH"},
    {"txtQtr1000ft", "Timeslip 1000 foot"}, {"txtQtrTime", "Timeslip 1/4 mile"},
    {"txtQtrMPH", "Timeslip 1/4 mile MPH"},
};

QString SpokenName(const NoteBoxPlace& place, size_t index) {
  for (const auto& [box, name] : kSpokenNames) {
    if (std::string_view(box) == place.name) return QString::fromLatin1(name);
  }
  if (place.label == nullptr) {
    constexpr size_t kFreeLines = 9;  // the last boxes, under "Notes:"
    return QStringLiteral("Notes line %1").arg(index + kFreeLines + 1 - kNoteBoxPlaces.size());
  }
  QString label = QString::fromLatin1(place.label).trimmed();
  if (label.endsWith(u':')) label.chop(1);
  return label;
}

QLabel* AddLabel(QWidget& page, const QString& text, const QRect& place, const QFont& font) {
  auto* label = new QLabel(text, &page);
  label->setFont(font);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setGeometry(place);
  return label;
}

}  // namespace

NotesPage::NotesPage(MessageBoxes& boxes, QWidget* parent) : QWidget(parent), messageBoxes_(boxes) {
  setObjectName(QStringLiteral("picNotes"));

  // Labels first, so that a label reaching under a neighbouring box never covers it.
  const QFont labelFont = SansSerifFont(kLabelPoints);
  std::array<QLabel*, kNoteBoxPlaces.size()> labels{};
  for (size_t i = 0; i < kNoteBoxPlaces.size(); ++i) {
    const NoteBoxPlace& place = kNoteBoxPlaces[i];
    if (place.label == nullptr) continue;
    const int right = place.left - kLabelGap;
    const int left = std::max(0, right - kLabelWidth);
    labels[i] = AddLabel(*this, QString::fromLatin1(place.label),
                         TwipsRect(left, place.top, right - left, kNoteBoxHeight), labelFont);
  }
  const QFont headingFont = SansSerifFont(kHeadingPoints, true);
  AddLabel(*this, QStringLiteral("Timeslip:"),
           TwipsRect(1080 - kHeadingSlack, 4155, 1335 + kHeadingSlack, 375), headingFont);
  AddLabel(*this, QStringLiteral("Notes:"),
           TwipsRect(3360 - kHeadingSlack, 4155, 1335 + kHeadingSlack, 375), headingFont);

  const QFont boxFont = SansSerifFont(kBoxPoints);
  auto* validator = new NoteValidator(this);
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const NoteBoxPlace& place = kNoteBoxPlaces[i];
    boxes_[i] = new QLineEdit(this);
    boxes_[i]->setFont(boxFont);
    boxes_[i]->setObjectName(QString::fromLatin1(place.name));
    boxes_[i]->setGeometry(TwipsRect(place.left, place.top, place.width, kNoteBoxHeight));
    boxes_[i]->setAccessibleName(SpokenName(place, i));
    if (labels[i] != nullptr) labels[i]->setBuddy(boxes_[i]);
    boxes_[i]->setValidator(validator);
    connect(boxes_[i], &QLineEdit::inputRejected, this, [this] { messageBoxes_.Beep(); });
  }

  // In the room right of the set-up's second column, above the free-text lines; its controls
  // follow the boxes above in the tab order.
  weather_ = new WeatherGroup(messageBoxes_, validator, this);
  weather_->setFont(boxFont);
  weather_->setGeometry(TwipsRect(7755, 1440, 4035, 3120));
  connect(weather_, &WeatherGroup::Edited, this, &NotesPage::ShowWeatherCheck);
  // The corrected 1/4 follows the time slip.
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (RunNotes::kFields[i] == &RunNotes::QtrTime || RunNotes::kFields[i] == &RunNotes::QtrMPH)
      connect(boxes_[i], &QLineEdit::textChanged, this, &NotesPage::ShowWeatherCheck);
  }
  ShowWeatherCheck();

  auto* cmdClearNotes = new QPushButton(QStringLiteral("Clear All"), this);
  cmdClearNotes->setObjectName(QStringLiteral("cmdClearNotes"));
  cmdClearNotes->setFont(headingFont);
  cmdClearNotes->setGeometry(TwipsRect(6480, 120, 2055, 615));
  connect(cmdClearNotes, &QPushButton::clicked, this, &NotesPage::cmdClearNotes_Click);
}

bool NotesPage::StoreNotes(RunNotes& notes) const {
  const bool changed = quillon::StoreNotes(boxes_, notes);
  return weather_->StoreNotes(notes) || changed;
}

void NotesPage::FillNotes(const RunNotes& notes, const QDateTime& now) {
  quillon::FillNotes(boxes_, notes, now);
  weather_->FillNotes(notes);
  ShowWeatherCheck();
}

void NotesPage::ShowNotes(const RunNotes& notes) {
  quillon::ShowNotes(boxes_, notes);
  weather_->ShowNotes(notes);
  ShowWeatherCheck();
}

void NotesPage::RunChanged(const RunTable& table) { weather_->SetBaroRead(BaroRead(table)); }

void NotesPage::cmdClearNotes_Click() {
  Guard(messageBoxes_, "cmdClearNotes_Click", [&] {
    ClearNoteBoxes(boxes_);
    weather_->ClearNotes();
    ShowWeatherCheck();
  });
}

void NotesPage::ShowWeatherCheck() {
  RunNotes notes;
  StoreNotes(notes);
  weather_->ShowCheck(notes);
}

}  // namespace quillon
