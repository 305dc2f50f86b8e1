#pragma once

#include <QGroupBox>
#include <array>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;

namespace quillon {

class MessageBoxes;
class WordCombo;
struct RunNotes;

// The Notes page's Weather group: a box for each weather note with its unit, why a note cannot
// be worked with, the air worked out from the notes, and the car's own barometer (BARO READ)
// offered for the Baro box. Like the other note boxes, its boxes are the racer's working copy
// of the notes.
class WeatherGroup : public QGroupBox {
  Q_OBJECT

 public:
  WeatherGroup(MessageBoxes& boxes, QValidator* validator, QWidget* parent);

  // As StoreNotes, FillNotes, ShowNotes and ClearNoteBoxes (NoteBoxes.h) for the weather fields:
  // exact copies both ways, Fill touching only empty boxes.
  bool StoreNotes(RunNotes& notes) const;
  void FillNotes(const RunNotes& notes);
  void ShowNotes(const RunNotes& notes);
  void ClearNotes();

  // Marks each box whose note cannot be worked with and says why under the boxes, else shows
  // the air worked out from notes: the weather as the boxes hold it, with the time slip.
  void ShowCheck(const RunNotes& notes);

  // The car's barometer in the run shown, as printed; the button offering it shows only then.
  void SetBaroRead(std::optional<std::string> reading);
  // The reading into the Baro box, marked a station reading; asks before replacing a note.
  void cmdBaroRead_Click();

 signals:
  // The racer changed a weather note.
  void Edited();

 private:
  // A weather note's control: a box or a list of words.
  struct Control {
    std::string RunNotes::*field;
    QLineEdit* box = nullptr;
    WordCombo* words = nullptr;
    QWidget* widget() const;
  };
  QString TextOf(const Control& control) const;
  void SetText(const Control& control, const QString& text);

  MessageBoxes& messageBoxes_;
  std::optional<std::string> baroRead_;
  QLineEdit* txtAirTemp = nullptr;
  QLineEdit* txtHumidity = nullptr;
  QLineEdit* txtBaro = nullptr;
  QPushButton* cmdBaroRead = nullptr;
  WordCombo* cboBaroIs = nullptr;
  QLineEdit* txtElevation = nullptr;
  QLineEdit* txtTrack = nullptr;
  WordCombo* cboLane = nullptr;
  QLineEdit* txtTrackTemp = nullptr;
  QLabel* lblWeatherProblem = nullptr;
  QLabel* lblAir = nullptr;
  std::array<Control, 8> controls_;  // in the order of RunNotes::kWeatherFields
};

}  // namespace quillon
