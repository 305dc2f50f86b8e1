#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "tests/RecordingReporter.h"
#include "tests/ui/common/SampleRun.h"
#include "tests/ui/main/MainWindowFixture.h"

namespace quillon {
namespace {

// A note box takes one line of text that the run log's code page (Windows-1252) can hold.
class NoteTextTest : public MainWindowTest {
 protected:
  void SetUp() override {
    window.show();
    SelectTab("Notes");
  }

  // Each character as a key press carrying it, as a keyboard or input method sends it.
  static void Type(QLineEdit& box, const QString& text) {
    for (const QChar character : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(&box, &press);
    }
  }

  static void Paste(QLineEdit& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box.paste();
  }

  std::string SaveAs(const char* name) {
    const std::string path = PathOf(name);
    dialogs.Choose(path);
    Button("cmdSave").click();
    return path;
  }
};

// A pasted line break was saved raw: on Open a later piece starting "FRAME" became the header.
TEST_F(NoteTextTest, APastedLineBreakBecomesABlank) {
  Paste(Box("txtLine1"), QStringLiteral("launched at 3500\r\nFRAME,RPM\nlifted\r"));
  EXPECT_EQ(BoxText("txtLine1"), "launched at 3500 FRAME,RPM lifted ");
  Paste(Box("txtCar"), QStringLiteral("white\ncoupe"));
  EXPECT_EQ(BoxText("txtCar"), "white coupe");
  EXPECT_EQ(boxes.beeps, 0);

  SelectTab("RunLog");
  const SampleRun run;
  table = run.table;
  state.UnsavedData = true;  // as a finished capture leaves it
  const std::string path = SaveAs("pasted.csv");
  notes = RunNotes{};
  ClearArrays(table, boxes);
  ReadFile(path, notes, table, boxes);
  EXPECT_EQ(notes.Line1, "launched at 3500 FRAME,RPM lifted ");
  EXPECT_EQ(notes.Car, "white coupe");
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.Columns(2).Header, "RPM");
}

// "€" and "–" were saved as "?" without a word.
TEST_F(NoteTextTest, CodePageCharactersAreKeptAndOthersRefusedWithABeep) {
  QLineEdit& box = Box("txtLine2");
  Type(box, QString::fromUtf8("5\u20ac \u2013 \u201cdry\u201d caf\u00e9"));
  EXPECT_EQ(boxes.beeps, 0);
  Type(box, QString::fromUtf8("\u2192"));  // an arrow: no byte for it
  Paste(box, QString::fromUtf8("ok \u2192 no"));
  Paste(box, QString::fromUtf8("\xf0\x9f\x8f\x81"));  // a flag, two surrogates
  EXPECT_EQ(boxes.beeps, 3);
  EXPECT_EQ(box.text(), QString::fromUtf8("5\u20ac \u2013 \u201cdry\u201d caf\u00e9"));

  SelectTab("RunLog");
  EXPECT_EQ(notes.Line2,
            "5\x80 \x96 \x93"
            "dry\x94 caf\xe9");
}

// Bytes the code page leaves undefined come from files written elsewhere; they must survive.
TEST_F(NoteTextTest, EveryByteReadFromAFileSurvivesAReSave) {
  SampleRun run;
  std::string bytes;
  for (int b = 0x20; b < 0x100; ++b)
    if (b != ',') bytes.push_back(static_cast<char>(b));
  run.notes.Line4 = bytes;
  run.notes.Car = "\x81\x8d\x8f\x90\x9d";
  run.Save(PathOf("elsewhere.csv"));
  SelectTab("RunLog");
  Open(PathOf("elsewhere.csv"));

  SelectTab("Notes");
  EXPECT_EQ(Box("txtLine4").text().left(1), QStringLiteral(" "));
  EXPECT_TRUE(Box("txtLine4").text().contains(QString::fromUtf8("\u20ac\u0081\u201a")));
  Type(Box("txtCar"), QStringLiteral("!"));  // still takes typing
  EXPECT_EQ(boxes.beeps, 0);
  SelectTab("RunLog");
  EXPECT_EQ(notes.Line4, bytes);
  EXPECT_EQ(notes.Car, "\x81\x8d\x8f\x90\x9d!");
}

}  // namespace
}  // namespace quillon
