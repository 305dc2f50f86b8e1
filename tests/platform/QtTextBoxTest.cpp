#include "platform/qt/QtTextBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "capture/CaptureLog.h"
#include "capture/ReceivedText.h"
#include "core/Module1.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "platform/fake/FakeTextBox.h"

namespace quillon {
namespace {

std::string Fixture() {
  std::ifstream in(std::filesystem::path(QUILLON_TEST_DATA) / "capture-printout.txt",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The assembly writing to a box, with the raw capture log switched off (a replay writes none).
struct Assembled {
  explicit Assembled(TextBox& box) : assembly{box, module1, log, table, reporter} {
    log.ReplayingCaptureLog = true;
  }
  Module1 module1;
  CaptureLog log;
  RunTable table;
  RecordingReporter reporter;
  Assembly assembly;
};

TEST(QtTextBox, ShowsWhatTheInMemoryBoxShowsBlockByBlock) {
  std::string printout;
  for (int i = 0; i < 40; ++i) printout += Fixture();  // past the 16000-character bound
  std::vector<std::string> blocks;
  for (size_t at = 0; at < printout.size(); at += 64) blocks.push_back(printout.substr(at, 64));
  // Backspaces inside a block and at the start of one (deleting the box's last character).
  blocks.push_back("\r\nAB\bC\r\nFRAME 9");
  blocks.push_back("\b\bX\r\n");

  QPlainTextEdit edit;
  QtTextBox widgetBox(edit);
  FakeTextBox memoryBox;
  Assembled onWidget(widgetBox);
  Assembled inMemory(memoryBox);
  for (size_t i = 0; i < blocks.size(); ++i) {
    AppendReceivedText(onWidget.assembly, blocks[i]);
    AppendReceivedText(inMemory.assembly, blocks[i]);
    ASSERT_EQ(widgetBox.TextLength(), memoryBox.TextLength()) << "after block " << i;
    ASSERT_EQ(widgetBox.SelStart(), memoryBox.SelStart()) << "after block " << i;
  }
  const std::string text = widgetBox.Text();
  EXPECT_EQ(text, memoryBox.Text());
  EXPECT_LE(text.size(), 16000u + 64u);
  EXPECT_EQ(text.substr(text.size() - 13), "AC\r\nFRAME X\r\n");
  QCoreApplication::processEvents();  // the widget's caret follows in the event loop
  EXPECT_EQ(edit.textCursor().position(), edit.document()->characterCount() - 1)
      << "the caret ends at the end";
}

// At 256000 baud hundreds of blocks arrive a second: the widget takes them once a display frame,
// and a key or a click first puts in what waits, so it lands where the user sees the caret.
TEST(QtTextBox, TextAddedAtTheEndReachesTheWidgetWithinAFrameOrBeforeAKey) {
  QPlainTextEdit edit;
  QtTextBox box(edit);
  box.SetText("AB");
  box.SetSelStart(2);
  box.SetSelText("C\r\n");
  box.SetSelText("D");
  EXPECT_EQ(box.Text(), "ABC\r\nD");
  EXPECT_EQ(box.TextLength(), 6);
  EXPECT_EQ(box.SelStart(), 6);
  EXPECT_EQ(edit.toPlainText(), "AB") << "waits for the frame";
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit.toPlainText() == "ABC\nD"; }, 1000));

  box.SetSelText("E");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QCoreApplication::sendEvent(&edit, &press);
  EXPECT_EQ(edit.toPlainText(), "ABC\nDE");
  QCoreApplication::processEvents();
  EXPECT_EQ(edit.textCursor().position(), 4) << "the caret stays where the key put it";

  // Placing the caret elsewhere puts the waiting text in first.
  box.SetSelStart(box.TextLength());
  box.SetSelText("F");
  box.SetSelStart(1);
  box.SetSelText("x");
  EXPECT_EQ(box.Text(), "AxBC\r\nDEF");
  EXPECT_EQ(edit.toPlainText(), "AxBC\nDEF");
}

TEST(QtTextBox, LineBreaksCountAsCrLfAndLatin1Survives) {
  QTextEdit edit;  // the other widget the adapter takes
  QtTextBox box(edit);
  std::string high;
  for (int b = 0x80; b < 0x100; ++b) high += static_cast<char>(b);
  box.SetText("AB\r\nCD\r\n" + high);
  EXPECT_EQ(box.Text(), "AB\r\nCD\r\n" + high);
  EXPECT_EQ(box.TextLength(), static_cast<int32_t>(8 + high.size()));

  box.SetSelStart(4);
  box.SetSelLength(2);
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(box.SelLength(), 2);
  box.SetSelText("xy\r\nz");
  EXPECT_EQ(box.Text(), "AB\r\nxy\r\nz\r\n" + high);
  EXPECT_EQ(box.SelStart(), 9) << "caret after the inserted text";
}

// The widget cannot hold half a line break: a backspace that starts a block right after one
// takes the whole break, joining the lines, where the in-memory box would keep a lone CR.
TEST(QtTextBox, SelectionInsideALineBreakTakesAllOfIt) {
  QPlainTextEdit edit;
  QtTextBox box(edit);
  box.SetText("AB\r\n");
  box.SetSelStart(3);
  box.SetSelLength(1);
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelLength(), 2);
  box.SetSelText("C");
  EXPECT_EQ(box.Text(), "ABC");
}

// The box trims its front in place; it must drop what the in-memory box drops, a line break
// never by half, also when part of the text still waits for the next frame.
TEST(QtTextBox, DroppingTheFrontKeepsWhatTheInMemoryBoxKeeps) {
  const std::string inWidget = "AB\r\nCD\r\n";
  const std::string waiting = "EF\r\nG";
  for (const int32_t count : {0, 1, 3, 4, 8, 9, 11, 12, 14, 15}) {
    QPlainTextEdit edit;
    QtTextBox widgetBox(edit);
    FakeTextBox memoryBox;
    for (TextBox* box : {static_cast<TextBox*>(&widgetBox), static_cast<TextBox*>(&memoryBox)}) {
      box->SetText(inWidget);
      box->SetSelStart(box->TextLength());
      box->SetSelText(waiting);
      box->DropFront(count);
    }
    EXPECT_EQ(widgetBox.Text(), memoryBox.Text()) << "dropping " << count;
    EXPECT_EQ(widgetBox.TextLength(), memoryBox.TextLength()) << "dropping " << count;
  }
}

// Text that goes in for a frame takes the caret with it at once, so the box scrolls before it
// is drawn, not a pass of the event loop later.
TEST(QtTextBox, WaitingTextGoesInWithTheCaret) {
  QPlainTextEdit edit;
  QtTextBox box(edit);
  box.SetText("X");
  QCoreApplication::processEvents();  // the widget's caret at the start
  box.SetSelStart(1);
  box.SetSelText("AB\r\nC");
  box.Flush();
  EXPECT_EQ(edit.toPlainText(), "XAB\nC");
  EXPECT_EQ(edit.textCursor().position(), 5);
}

}  // namespace
}  // namespace quillon
