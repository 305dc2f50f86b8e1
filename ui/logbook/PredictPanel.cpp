/*
 * A non-modal dial-in panel that reworks its prediction from the weather boxes and the runs shown.
 * Every change to a box or to the barometer's kind reruns Update, which hands the typed text to
 * CheckWeather and shows each problem beside its box. It then names the missing figures, or
 * predicts from the rows shownRuns_ gives at that moment. "From newest run" fills the boxes from a
 * shown run and notes which one; the racer's own edit clears that note. kBoxes drives the boxes,
 * their labels and the hint text, and boxes_[k] always matches kBoxes[k].
 */
#include "ui/logbook/PredictPanel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "analysis/PredictDialIn.h"
#include "analysis/SummariseRun.h"
#include "analysis/WeatherNotes.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Windows1252.h"
#include "ui/common/ControlName.h"

namespace quillon {
namespace {

// One weather box: the RunNotes field its text goes into and the RunSummary field it is filled
// from.
struct BoxDef {
  std::string RunNotes::*field;
  std::string RunSummary::*taken;  // what "From newest run" puts in
  const char* name;
  const char* label;
  const char* what;  // as the hint names it
};

// Order matters: the constructor, the Tab order and cmdFromNewest_Click reach these by index, with
// the elevation last.
const BoxDef kBoxes[] = {
    {&RunNotes::AirTemp, &RunSummary::airTemp, "txtAirTemp",
     "Air &temp (°F):", "the air temperature"},
    {&RunNotes::Humidity, &RunSummary::humidity, "txtHumidity", "&Humidity (%):", "the humidity"},
    {&RunNotes::Baro, &RunSummary::baro, "txtBaro", "&Baro (inHg):", "the barometer"},
    {&RunNotes::Elevation, &RunSummary::elevation, "txtElevation",
     "&Elevation (ft):", "the elevation"},
};

// An empty red label that wraps, beside a box; Update puts the reason for a problem in it.
QLabel* WhyLabel(QWidget* parent, const char* name) {
  auto* why = new QLabel(parent);
  Name(*why, name);
  why->setStyleSheet(QStringLiteral("color: #b00000;"));
  why->setWordWrap(true);
  return why;
}

// Replaces a box's text as typing would, so that Ctrl+Z brings back what the racer had there.
void Replace(QLineEdit& box, const QString& text) {
  // A box that already holds the text is left alone, so filling adds no undo step for it.
  if (box.text() == text) return;
  // Selecting all and inserting replaces the text as one edit; setText would clear the box's undo
  // history.
  box.selectAll();
  box.insert(text);
}

}  // namespace

PredictPanel::PredictPanel(ShownRuns shownRuns, QWidget* parent)
    : QDialog(parent),
      shownRuns_(std::move(shownRuns)),
      cboBaroIs(new QComboBox(this)),
      lblBaroIsWhy(WhyLabel(this, "lblBaroIsWhy")),
      cmdFromNewest(new QPushButton(QStringLiteral("From &newest run"), this)),
      lblFromNewest(new QLabel(this)),
      lblPrediction(new QLabel(this)) {
  Name(*this, "frmPredict");
  Name(*cboBaroIs, "cboBaroIs");
  Name(*cmdFromNewest, "cmdFromNewest");
  Name(*lblFromNewest, "lblFromNewest");
  Name(*lblPrediction, "lblPrediction");
  setWindowTitle(QStringLiteral("Predict Dial-In"));
  setModal(false);

  auto* form = new QFormLayout;
  // The caption's & key moves focus to the input through its buddy, and the reason label takes the
  // spare width of the row.
  const auto addRow = [&](const char* label, QWidget* input, QLabel* why) {
    auto* row = new QHBoxLayout;
    row->addWidget(input);
    row->addWidget(why, 1);
    auto* caption = new QLabel(QString::fromUtf8(label), this);
    caption->setBuddy(input);
    form->addRow(caption, row);
  };
  for (const BoxDef& def : kBoxes) {
    auto* box = new QLineEdit(this);
    Name(*box, def.name);
    box->setMaximumWidth(90);
    // The label is named after its box: "txtAirTemp" becomes "lblAirTempWhy".
    QLabel* why = WhyLabel(this, (std::string(def.name).replace(0, 3, "lbl") + "Why").c_str());
    boxes_.push_back({def.field, box, why});
    // textChanged also fires when cmdFromNewest_Click fills a box, so the prediction follows.
    // textEdited fires only when the racer types, and only then is the note about where the
    // weather came from cleared.
    connect(box, &QLineEdit::textChanged, this, &PredictPanel::Update);
    connect(box, &QLineEdit::textEdited, lblFromNewest, &QLabel::clear);
  }
  // In the order the weather line of a run log has them, the elevation after the barometer's kind.
  for (size_t k = 0; k < 3; ++k) addRow(kBoxes[k].label, boxes_[k].box, boxes_[k].why);
  // Station is item 0 and Corrected item 1; cmdFromNewest_Click picks by these indexes.
  cboBaroIs->addItem(QString::fromLatin1(kBaroStation));
  cboBaroIs->addItem(QString::fromLatin1(kBaroCorrected));
  cboBaroIs->setToolTip(QStringLiteral(
      "Station: read at the track. Corrected: to sea level, as a weather service gives it; "
      "it needs the track's elevation."));
  addRow("Baro &is:", cboBaroIs, lblBaroIsWhy);
  addRow(kBoxes[3].label, boxes_[3].box, boxes_[3].why);
  // As with the boxes, a change made in code updates the prediction, but only the racer's own
  // choice clears the note.
  connect(cboBaroIs, &QComboBox::currentIndexChanged, this, &PredictPanel::Update);
  connect(cboBaroIs, &QComboBox::activated, lblFromNewest, &QLabel::clear);

  lblPrediction->setWordWrap(true);
  lblPrediction->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lblPrediction->setMinimumHeight(5 * fontMetrics().lineSpacing());
  lblPrediction->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  lblPrediction->setFocusPolicy(Qt::StrongFocus);  // reached by Tab, to select and copy
  lblFromNewest->setWordWrap(true);
  auto* newest = new QHBoxLayout;
  newest->addWidget(cmdFromNewest);
  newest->addWidget(lblFromNewest, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Enter in a box neither fills the boxes nor closes the panel.
  cmdFromNewest->setAutoDefault(false);
  buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  Name(*buttons->button(QDialogButtonBox::Close), "cmdClose");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(cmdFromNewest, &QPushButton::clicked, this, &PredictPanel::cmdFromNewest_Click);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("The weather now:"), this));
  layout->addLayout(form);
  layout->addLayout(newest);
  layout->addWidget(lblPrediction, 1);
  layout->addWidget(buttons);
  resize(640, 380);

  // Tab goes down the form as it reads, the kind of barometer before the elevation.
  QWidget* order[] = {boxes_[0].box, boxes_[1].box, boxes_[2].box, cboBaroIs,
                      boxes_[3].box, cmdFromNewest, lblPrediction, buttons};
  // Each widget is chained to the next one, so Tab goes from box 0 through to the Close buttons.
  for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
}

void PredictPanel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The boxes are checked and the prediction worked out again with the rows shown now.
  Update();
}

// Raw text only: each box's text goes into its RunNotes field through the member pointer, and
// CheckWeather judges it.
RunNotes PredictPanel::TypedWeather() const {
  RunNotes notes;
  for (const WeatherBox& box : boxes_) notes.*box.field = box.box->text().toStdString();
  notes.BaroIs = cboBaroIs->currentText().toStdString();
  return notes;
}

void PredictPanel::Update() {
  const WeatherCheck check = CheckWeather(TypedWeather());
  // Every reason is cleared first, so a reason that has been put right no longer shows.
  for (const WeatherBox& box : boxes_) box.why->clear();
  lblBaroIsWhy->clear();
  for (const WeatherProblem& problem : check.problems) {
    for (const WeatherBox& box : boxes_)
      if (box.field == problem.field) box.why->setText(QString::fromStdString(problem.why));
    if (problem.field == &RunNotes::BaroIs)
      lblBaroIsWhy->setText(QString::fromStdString(problem.why));
  }
  // Any problem blocks the prediction, even one with no box to show it beside.
  if (!check.problems.empty()) {
    lblPrediction->setText(QStringLiteral("Put right what is said beside the boxes to predict."));
    return;
  }
  // No problems, but not enough weather to give the air: the missing fields are named in kBoxes'
  // words.
  if (!check.weather) {
    QStringList needed;
    for (const auto field : check.missing)
      for (const BoxDef& def : kBoxes)
        if (def.field == field) needed << QString::fromLatin1(def.what);
    // With the temperature and barometer missing, needed is ["the air temperature"] and last is
    // "the barometer", which reads "the air temperature and the barometer". With one missing, last
    // stays empty and no "and" is added.
    const QString last = needed.size() > 1 ? needed.takeLast() : QString();
    lblPrediction->setText(
        QStringLiteral("To predict, type %1 now, or take the weather from the newest run.")
            .arg(needed.join(QStringLiteral(", ")) +
                 (last.isEmpty() ? QString() : " and " + last)));
    return;
  }
  // shownRuns_ is called here, so the prediction uses the rows the logbook shows at this moment.
  const std::optional<DialInPrediction> prediction = PredictDialIn(shownRuns_(), *check.weather);
  if (!prediction) {
    lblPrediction->setText(QStringLiteral("The weather now gives no air at the track."));
    return;
  }
  QStringList lines;
  // Each line of the prediction goes on a line of its own in the label.
  for (const std::string& line : PredictionLines(*prediction))
    lines << QString::fromStdString(line);
  lblPrediction->setText(lines.join(u'\n'));
}

void PredictPanel::cmdFromNewest_Click() {
  // Null when no shown run has weather notes that give the air.
  const RunSummary* run = NewestRunWithAir(shownRuns_());
  if (run == nullptr) {
    lblFromNewest->setText(
        QStringLiteral("No run shown has weather notes that give the air; type the weather in."));
    return;
  }
  // boxes_[k] was made from kBoxes[k], so the index pairs each box with its RunSummary field.
  for (size_t k = 0; k < boxes_.size(); ++k)
    Replace(*boxes_[k].box, FromWindows1252(run->*kBoxes[k].taken));
  // Any kind other than kBaroCorrected is taken as station.
  cboBaroIs->setCurrentIndex(run->baroIs == kBaroCorrected ? 1 : 0);
  // A run with neither date nor time gives " ", which trims to empty, so no ", " is added to the
  // note.
  QString when = FromWindows1252(run->date + " " + run->time).trimmed();
  lblFromNewest->setText(
      QStringLiteral("The weather of %1%2.")
          .arg(FromPath(run->fileName), when.isEmpty() ? QString() : QStringLiteral(", ") + when));
}

}  // namespace quillon
