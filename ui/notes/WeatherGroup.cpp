#include "ui/notes/WeatherGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "analysis/AirReadout.h"
#include "analysis/WeatherNotes.h"
#include "core/Guard.h"
#include "core/RunNotes.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/Windows1252.h"
#include "ui/common/ControlName.h"
#include "ui/common/Twips.h"
#include "ui/notes/NoteBoxes.h"
#include "ui/notes/WordCombo.h"

namespace quillon {
namespace {

// A frame of its own marks a box whose note cannot be worked with; its tooltip says why. Named
// by the control's name, so that the tooltip keeps its own frame.
QString BadFrame(const QWidget& control) {
  return QStringLiteral("#%1 { border: 2px solid #c00000; }").arg(control.objectName());
}

// Where each control stands in the group's grid: label, box, unit; two notes to a row where
// they fit, the barometer's two on the left and the button that fills them under them.
enum Row { kAirRow, kBaroRow, kBaroIsRow, kBaroReadRow, kTrackRow, kProblemRow, kAirReadoutRow };
constexpr int kLeft = 0, kRight = 3, kAllColumns = 6;
constexpr int kNarrowestBox = 28;    // pixels: room for "110", the labels need the rest
constexpr int kNarrowestWords = 54;  // room for "right"
// The note boxes' height on the page, so that six rows and the readout fit in the room there.
constexpr int kRowHeight = Twips(kNoteBoxHeight);

void Label(QGridLayout& grid, const char* text, QWidget* buddy, int row, int column) {
  auto* label = new QLabel(QString::fromUtf8(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // next to its box, as on the page
  label->setBuddy(buddy);
  grid.addWidget(label, row, column);
}

QLineEdit* AddBox(QGridLayout& grid, QValidator* validator, const char* name, const char* label,
                  const char* spoken, const char* unit, int row, int column, int span = 1) {
  auto* box = new QLineEdit;
  Name(*box, name);
  box->setMinimumWidth(kNarrowestBox);
  box->setFixedHeight(kRowHeight);
  box->setAccessibleName(QString::fromUtf8(spoken));
  box->setValidator(validator);
  Label(grid, label, box, row, column);
  grid.addWidget(box, row, column + 1, 1, span);
  if (unit != nullptr) grid.addWidget(new QLabel(QString::fromUtf8(unit)), row, column + 2);
  return box;
}

WordCombo* AddWords(QGridLayout& grid, const QStringList& words, const char* name,
                    const char* label, const char* spoken, int row, int column) {
  auto* combo = new WordCombo(words, nullptr);
  // As wide as the grid gives it, not as its longest word asks: the row has no more room.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(1);
  combo->setMinimumWidth(kNarrowestWords);
  combo->setFixedHeight(kRowHeight);
  Name(*combo, name);
  combo->setAccessibleName(QString::fromUtf8(spoken));
  Label(grid, label, combo, row, column);
  grid.addWidget(combo, row, column + 1, 1, 2);
  return combo;
}

QLabel* AddLine(QGridLayout& grid, const char* name, int row) {
  auto* line = new QLabel;
  Name(*line, name);
  line->setWordWrap(true);
  line->setTextFormat(Qt::PlainText);
  line->hide();
  grid.addWidget(line, row, 0, 1, kAllColumns);
  return line;
}

// "100 %" never breaks between the number and its unit.
QString KeepUnitsWithNumbers(const std::string& sentence) {
  static const QRegularExpression kNumberUnit(QStringLiteral("(\\d) (°F|%|inHg|ft)(?!\\w)"));
  return QString::fromStdString(sentence).replace(kNumberUnit, QStringLiteral("\\1\u00a0\\2"));
}

// A readout line whose figures never break over two lines: a line too long for the group wraps
// after its label ("1/4 corrected (SAE J1349):") instead of between a number and its unit.
QString KeepFiguresWhole(const std::string& line) {
  QString text = QString::fromStdString(line);
  const qsizetype label = text.indexOf(QStringLiteral(": "));
  for (qsizetype i = label < 0 ? text.size() : label + 2; i < text.size(); ++i)
    if (text[i] == u' ') text[i] = QChar::Nbsp;
  return text;
}

}  // namespace

QWidget* WeatherGroup::Control::widget() const {
  return box != nullptr ? static_cast<QWidget*>(box) : words;
}

WeatherGroup::WeatherGroup(MessageBoxes& boxes, QValidator* validator, QWidget* parent)
    : QGroupBox(QStringLiteral("Weather"), parent), messageBoxes_(boxes) {
  Name(*this, "fraWeather");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  // Made in the order Tab walks them: across each row, then down.
  txtAirTemp = AddBox(*grid, validator, "txtAirTemp", "Air &temp:", "Air temperature (°F)", "°F",
                      kAirRow, kLeft);
  txtHumidity =
      AddBox(*grid, validator, "txtHumidity", "&Humidity:", "Humidity (%)", "%", kAirRow, kRight);
  txtBaro =
      AddBox(*grid, validator, "txtBaro", "&Baro:", "Barometer (inHg)", "inHg", kBaroRow, kLeft);
  txtElevation = AddBox(*grid, validator, "txtElevation", "&Elevation:", "Elevation (ft)", "ft",
                        kBaroRow, kRight);
  cboBaroIs = AddWords(
      *grid, {QString(), QString::fromLatin1(kBaroStation), QString::fromLatin1(kBaroCorrected)},
      "cboBaroIs", "Baro &is:", "Barometer is station or corrected", kBaroIsRow, kLeft);
  txtTrackTemp = AddBox(*grid, validator, "txtTrackTemp", "Track te&mp:", "Track temperature (°F)",
                        "°F", kBaroIsRow, kRight);
  cmdBaroRead = new QPushButton(this);
  Name(*cmdBaroRead, "cmdBaroRead");
  cmdBaroRead->hide();
  grid->addWidget(cmdBaroRead, kBaroReadRow, 1, 1, kAllColumns - 1, Qt::AlignLeft);
  txtTrack = AddBox(*grid, validator, "txtTrack", "Trac&k:", "Track", nullptr, kTrackRow, kLeft, 2);
  cboLane = AddWords(*grid, {QString(), QStringLiteral("left"), QStringLiteral("right")}, "cboLane",
                     "&Lane:", "Lane", kTrackRow, kRight);
  lblWeatherProblem = AddLine(*grid, "lblWeatherProblem", kProblemRow);
  lblWeatherProblem->setStyleSheet(QStringLiteral("color: #c00000;"));
  lblAir = AddLine(*grid, "lblAir", kAirReadoutRow);
  // The left boxes are wider: the barometer's word and the track's name are the longest notes.
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(kRight + 1, 2);
  grid->setRowStretch(kAirReadoutRow + 1, 1);

  controls_ = {{{&RunNotes::AirTemp, txtAirTemp},
                {&RunNotes::Humidity, txtHumidity},
                {&RunNotes::Baro, txtBaro},
                {&RunNotes::BaroIs, nullptr, cboBaroIs},
                {&RunNotes::Track, txtTrack},
                {&RunNotes::Elevation, txtElevation},
                {&RunNotes::Lane, nullptr, cboLane},
                {&RunNotes::TrackTemp, txtTrackTemp}}};
  for (const Control& control : controls_) {
    if (control.box != nullptr) {
      connect(control.box, &QLineEdit::textEdited, this, &WeatherGroup::Edited);
      connect(control.box, &QLineEdit::inputRejected, this, [this] { messageBoxes_.Beep(); });
    } else {
      connect(control.words, &QComboBox::currentIndexChanged, this, &WeatherGroup::Edited);
    }
  }
  connect(cmdBaroRead, &QPushButton::clicked, this, &WeatherGroup::cmdBaroRead_Click);
}

QString WeatherGroup::TextOf(const Control& control) const {
  return control.box != nullptr ? control.box->text() : control.words->Word();
}

void WeatherGroup::SetText(const Control& control, const QString& text) {
  if (control.box != nullptr) {
    control.box->setText(text);
  } else {
    control.words->SetWord(text);
  }
}

bool WeatherGroup::StoreNotes(RunNotes& notes) const {
  bool changed = false;
  for (const Control& control : controls_) {
    std::string text = ToWindows1252(TextOf(control));
    std::string& field = notes.*control.field;
    if (field == text) continue;
    field = std::move(text);
    changed = true;
  }
  return changed;
}

void WeatherGroup::FillNotes(const RunNotes& notes) {
  for (const Control& control : controls_)
    if (TextOf(control).isEmpty()) SetText(control, FromWindows1252(notes.*control.field));
}

void WeatherGroup::ShowNotes(const RunNotes& notes) {
  for (const Control& control : controls_) SetText(control, FromWindows1252(notes.*control.field));
}

void WeatherGroup::ClearNotes() {
  for (const Control& control : controls_) SetText(control, QString());
}

void WeatherGroup::ShowCheck(const RunNotes& notes) {
  const WeatherCheck check = CheckWeather(notes);
  for (const Control& control : controls_) {
    QString why;
    for (const WeatherProblem& problem : check.problems)
      if (problem.field == control.field) why = KeepUnitsWithNumbers(problem.why);
    QWidget& widget = *control.widget();
    const QString frame = why.isEmpty() ? QString() : BadFrame(widget);
    if (widget.styleSheet() != frame) widget.setStyleSheet(frame);
    widget.setToolTip(why);
    widget.setAccessibleDescription(why);
  }
  lblWeatherProblem->setText(KeepUnitsWithNumbers(WeatherMessage(check)));
  lblWeatherProblem->setHidden(lblWeatherProblem->text().isEmpty());
  QStringList lines;
  for (const std::string& line : AirReadout(notes, check, CorrectionStandard::kSaeJ1349))
    lines << KeepFiguresWhole(line);
  lblAir->setText(lines.join(u'\n'));
  lblAir->setHidden(lines.isEmpty());
}

void WeatherGroup::SetBaroRead(std::optional<std::string> reading) {
  baroRead_ = std::move(reading);
  cmdBaroRead->setHidden(!baroRead_);
  if (baroRead_)
    cmdBaroRead->setText(QStringLiteral("Use BARO &READ (%1)").arg(FromWindows1252(*baroRead_)));
}

void WeatherGroup::cmdBaroRead_Click() {
  Guard(messageBoxes_, "cmdBaroRead_Click", [&] {
    if (!baroRead_) return;
    const QString reading = FromWindows1252(*baroRead_);
    const QString baro = txtBaro->text();
    const QString baroIs = cboBaroIs->Word();
    const QString station = QString::fromLatin1(kBaroStation);
    if ((!baro.isEmpty() && baro != reading) || (!baroIs.isEmpty() && baroIs != station)) {
      QStringList typed;
      for (const QString& part : {baro, baroIs})
        if (!part.isEmpty()) typed << part;
      const QString question =
          QStringLiteral(
              "Replace the barometer you typed, \"%1\", with the car's BARO READ of %2 inHg, "
              "read at the track (station)?")
              .arg(typed.join(u' '), reading);
      if (!messageBoxes_.AskOkCancel("Use BARO READ", question.toStdString())) return;
    }
    txtBaro->setText(reading);
    cboBaroIs->SetWord(station);
    emit Edited();
  });
}

}  // namespace quillon
