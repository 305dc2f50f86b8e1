#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "tests/ui/common/SampleRun.h"
#include "tests/ui/main/MainWindowFixture.h"

namespace quillon {
namespace {

const std::string kSample = std::string(QUILLON_SAMPLES) + "/run-log.csv";  // BARO READ 29.4

const char* const kWeatherBoxes[] = {"txtAirTemp", "txtHumidity",  "txtBaro",
                                     "txtTrack",   "txtElevation", "txtTrackTemp"};

class NotesWeatherTest : public MainWindowTest {
 protected:
  QComboBox& Combo(const char* name) {
    window.Notes();
    return Find<QComboBox>(name);
  }
  QLabel& Label(const char* name) {
    window.Notes();
    return Find<QLabel>(name);
  }
  // As typed over whatever the box held: the page checks the notes as they are typed.
  void Type(const char* name, const char* text) {
    QLineEdit& box = Box(name);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, QString::fromUtf8(text));
  }
  void Choose(const char* combo, const char* word) {
    QComboBox& words = Combo(combo);
    words.setCurrentIndex(words.findText(QString::fromLatin1(word)));
  }
  // What a control shows as the reason its note cannot be used; empty when it can. The same
  // sentence as tooltip and, for a screen reader, as its description.
  std::string WhyOf(const char* name) {
    window.Notes();
    const QWidget& control = Find<QWidget>(name);
    EXPECT_EQ(control.toolTip(), control.accessibleDescription()) << name;
    EXPECT_EQ(control.styleSheet().contains(QStringLiteral("border")), !control.toolTip().isEmpty())
        << name;
    return Plain(control.toolTip());
  }
  // The line under the group, or the readout; empty while hidden.
  std::string Shown(const char* label) {
    const QLabel& line = Label(label);
    return line.isHidden() ? std::string() : Plain(line.text());
  }
  // Numbers keep their units on the same line with a no-break space; the words are the same.
  static std::string Plain(QString text) { return text.replace(QChar::Nbsp, u' ').toStdString(); }

  void TypeWorkedCase() {
    notes.AirTemp = "85";
    notes.Humidity = "50";
    notes.Baro = "29.00";
    notes.BaroIs = "station";
    notes.QtrTime = "11.500";
    notes.QtrMPH = "118.00";
  }
};

TEST_F(NotesWeatherTest, WeatherNotesGoBothWaysAsExactCopiesAndClearAllEmptiesThem) {
  const SampleRun run;  // a date and time, which the page would otherwise fill in
  notes = run.notes;
  notes.AirTemp = "85";
  notes.Humidity = "50";
  notes.Baro = "29.00";
  notes.BaroIs = "corrected";
  notes.Track = "Caf\xe9 \x80 Dragway";  // Windows-1252, as the other notes
  notes.Elevation = " 600";
  notes.Lane = "left";
  notes.TrackTemp = "110";
  const RunNotes read = notes;

  SelectTab("Notes");
  EXPECT_EQ(Box("txtTrack").text(), QString::fromUtf8("Caf\u00e9 \u20ac Dragway"));
  EXPECT_EQ(BoxText("txtElevation"), " 600");
  EXPECT_EQ(Combo("cboBaroIs").currentText(), "corrected");
  EXPECT_EQ(Combo("cboLane").currentText(), "left");
  SelectTab("RunLog");
  EXPECT_EQ(notes, read);
  EXPECT_FALSE(state.UnsavedData);  // nothing changed

  // A note typed since is kept when the page fills its empty boxes again.
  SelectTab("Notes");
  Type("txtHumidity", "55");
  Choose("cboLane", "right");
  SelectTab("Help");
  SelectTab("Notes");
  EXPECT_EQ(BoxText("txtHumidity"), "55");
  SelectTab("RunLog");
  EXPECT_EQ(notes.Humidity, "55");
  EXPECT_EQ(notes.Lane, "right");
  EXPECT_TRUE(state.UnsavedData);

  SelectTab("Notes");
  Button("cmdClearNotes").click();
  for (const char* box : kWeatherBoxes) EXPECT_EQ(BoxText(box), "") << box;
  EXPECT_EQ(Combo("cboBaroIs").currentText(), "");
  EXPECT_EQ(Combo("cboLane").currentText(), "");
  EXPECT_EQ(Combo("cboBaroIs").count(), 3);  // the empty word is the list's own
  SelectTab("RunLog");
  for (const auto field : RunNotes::kWeatherFields) EXPECT_EQ(notes.*field, "");
}

TEST_F(NotesWeatherTest, ARunOpenedShowsItsWeather) {
  SelectTab("Notes");
  Type("txtAirTemp", "70");
  SampleRun run;
  run.notes.AirTemp = "85";
  run.notes.BaroIs = "station";
  run.Save(PathOf("weather.csv"));

  Open(PathOf("weather.csv"));
  EXPECT_EQ(BoxText("txtAirTemp"), "85");  // the open run's, not what was typed before
  EXPECT_EQ(Combo("cboBaroIs").currentText(), "station");
  EXPECT_EQ(BoxText("txtHumidity"), "");
  EXPECT_EQ(Shown("lblAir"), "Type the humidity and barometer to work out the air.");
}

// The page says what is wrong as it is typed, never in a box, and works nothing out from it;
// the notes keep what was typed.
TEST_F(NotesWeatherTest, ABadNoteShowsWhyAndTheReadoutComesBackOnceItIsFixed) {
  const std::string air =
      "Density altitude (NWS): 2,996 ft\nCF (SAE J1349): 1.0439\n"
      "1/4 corrected (SAE J1349): 11.336 s @ 119.70 mph";
  TypeWorkedCase();
  SelectTab("Notes");
  ASSERT_EQ(Shown("lblAir"), air);
  EXPECT_EQ(Shown("lblWeatherProblem"), "");

  const struct {
    const char* box;
    const char* typed;
    const char* why;
  } cases[] = {
      {"txtAirTemp", "141", "The air temperature must be between −40 and 140 °F."},
      {"txtAirTemp", "-41", "The air temperature must be between −40 and 140 °F."},
      {"txtHumidity", "101", "The humidity must be between 0 and 100 %."},
      {"txtBaro", "19.9", "The barometer must be between 20 and 32 inHg."},
      {"txtBaro", "29,92", "The barometer is a number in inHg."},
      {"txtHumidity", "dry", "The humidity is a number in %."},
  };
  for (const auto& c : cases) {
    const std::string good = BoxText(c.box);
    Type(c.box, c.typed);
    EXPECT_EQ(WhyOf(c.box), c.why) << c.typed;
    EXPECT_EQ(Shown("lblWeatherProblem"), c.why) << c.typed;
    EXPECT_EQ(Shown("lblAir"), "") << c.typed;
    for (const char* other : kWeatherBoxes) {
      if (std::string_view(other) != c.box) {
        EXPECT_EQ(WhyOf(other), "") << c.typed << other;
      }
    }
    EXPECT_EQ(boxes.boxes.size(), 0u);

    Type(c.box, good.c_str());
    EXPECT_EQ(WhyOf(c.box), "") << c.typed;
    EXPECT_EQ(Shown("lblWeatherProblem"), "") << c.typed;
    EXPECT_EQ(Shown("lblAir"), air) << c.typed;
  }

  // The word chosen in the list can make another box wrong: the elevation it now needs.
  Choose("cboBaroIs", "corrected");
  EXPECT_EQ(WhyOf("txtElevation"),
            "A corrected barometer needs the track's elevation to give the air at the track.");
  EXPECT_EQ(Shown("lblAir"), "");
  Type("txtElevation", "600");
  EXPECT_EQ(WhyOf("txtElevation"), "");
  EXPECT_TRUE(Shown("lblAir").starts_with("Density altitude (NWS): 3,728 ft\n")) << Shown("lblAir");

  // Two bad notes: each box its own reason, the line the first and a count.
  Type("txtHumidity", "101");
  Type("txtTrackTemp", "hot");
  EXPECT_EQ(WhyOf("txtTrackTemp"), "The track temperature is a number in °F.");
  EXPECT_EQ(Shown("lblWeatherProblem"),
            "The humidity must be between 0 and 100 %. 1 more box is marked.");

  SelectTab("RunLog");
  EXPECT_EQ(notes.Humidity, "101");
  EXPECT_EQ(notes.TrackTemp, "hot");
}

TEST_F(NotesWeatherTest, TheReadoutSaysWhatToTypeAndFollowsTheTimeSlip) {
  SelectTab("Notes");
  EXPECT_EQ(Shown("lblAir"),
            "Type the air temperature, humidity and barometer to work out the air.");
  Type("txtAirTemp", "85");
  Type("txtBaro", "29.00");
  EXPECT_EQ(Shown("lblAir"), "Type the humidity to work out the air.");
  Type("txtHumidity", "50");
  EXPECT_EQ(Shown("lblAir"), "Density altitude (NWS): 2,996 ft\nCF (SAE J1349): 1.0439");
  Box("txtQtrTime").setText("11.500");
  EXPECT_EQ(Shown("lblAir"),
            "Density altitude (NWS): 2,996 ft\nCF (SAE J1349): 1.0439\n"
            "1/4 corrected (SAE J1349): 11.336 s");
}

// A word the lists do not hold, read from a file, is shown as read and saved back unchanged.
TEST_F(NotesWeatherTest, AnUnknownWordSurvivesShowAndStore) {
  notes = SampleRun().notes;
  notes.BaroIs = "sea level";
  notes.Lane = "centre \x96 2";
  SelectTab("Notes");
  EXPECT_EQ(Combo("cboBaroIs").currentText(), "sea level");
  EXPECT_EQ(Combo("cboLane").currentText(), QString::fromUtf8("centre \u2013 2"));
  EXPECT_EQ(WhyOf("cboBaroIs"), "Say whether the barometer is a station or a corrected reading.");
  EXPECT_EQ(WhyOf("cboLane"), "The lane is left, right or empty.");
  SelectTab("RunLog");
  EXPECT_EQ(notes.BaroIs, "sea level");
  EXPECT_EQ(notes.Lane, "centre \x96 2");
  EXPECT_FALSE(state.UnsavedData);

  // The racer may pick a listed word and go back to the one read, until another run is shown.
  SelectTab("Notes");
  Choose("cboBaroIs", "station");
  EXPECT_EQ(WhyOf("cboBaroIs"), "");
  Choose("cboBaroIs", "sea level");
  SampleRun run;
  run.notes.BaroIs = "station";
  run.Save(PathOf("station.csv"));
  Open(PathOf("station.csv"));
  EXPECT_EQ(Combo("cboBaroIs").currentText(), "station");
  EXPECT_EQ(Combo("cboBaroIs").findText("sea level"), -1);
  EXPECT_EQ(Combo("cboBaroIs").count(), 3);
}

TEST_F(NotesWeatherTest, BaroReadIsOfferedWithItsColumnAndAsksBeforeReplacingANote) {
  SampleRun noColumn;
  noColumn.Save(PathOf("no-baro.csv"));
  Open(kSample);  // before the page is made: it learns of the run when it is
  SelectTab("Notes");
  QPushButton& use = Button("cmdBaroRead");
  ASSERT_FALSE(use.isHidden());
  EXPECT_EQ(use.text(), "Use BARO &READ (29.4)");

  use.click();
  EXPECT_EQ(BoxText("txtBaro"), "29.4");
  EXPECT_EQ(Combo("cboBaroIs").currentText(), "station");
  EXPECT_TRUE(boxes.boxes.empty());
  use.click();  // the same reading: nothing to replace
  EXPECT_TRUE(boxes.boxes.empty());

  Type("txtBaro", "29.92");
  boxes.okAnswers = {false};
  use.click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, FakeMessageBoxes::Kind::OkCancel);
  EXPECT_EQ(boxes.boxes[0].title, "Use BARO READ");
  EXPECT_EQ(boxes.boxes[0].text,
            "Replace the barometer you typed, \"29.92 station\", with the car's BARO READ of 29.4 "
            "inHg, read at the track (station)?");
  EXPECT_EQ(BoxText("txtBaro"), "29.92");

  // The word alone is a note too.
  Type("txtBaro", "29.4");
  Choose("cboBaroIs", "corrected");
  Type("txtElevation", "600");
  boxes.okAnswers = {true};
  use.click();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_NE(boxes.boxes[1].text.find("\"29.4 corrected\""), std::string::npos);
  EXPECT_EQ(Combo("cboBaroIs").currentText(), "station");
  SelectTab("RunLog");
  EXPECT_EQ(notes.Baro, "29.4");
  EXPECT_EQ(notes.BaroIs, "station");

  Open(PathOf("no-baro.csv"));
  EXPECT_TRUE(use.isHidden());
}

}  // namespace
}  // namespace quillon
