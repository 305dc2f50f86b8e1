/*
 * Checks the question asked on closing the main window while a run is unsaved, and how each answer
 * decides whether the window closes. Answers are scripted: the fake message boxes return the
 * queued save answer and record every box shown, and the fake file dialogs return a chosen path or
 * a cancel. A case only closes the window when the answer is discard or a save that actually
 * writes. UnsavedData stays set whenever nothing was written.
 */
#include <QFile>

#include "tests/ui/common/SampleRun.h"
#include "tests/ui/main/MainWindowFixture.h"

namespace quillon {
namespace {

using Answer = MessageBoxes::SaveAnswer;

class CloseWithUnsavedRunTest : public MainWindowTest {
 protected:
  // Each test opens run12.csv from the temporary folder; the window is shown so close() goes
  // through its close handling.
  void SetUp() override {
    run.Save(PathOf("run12.csv"));
    window.show();
  }

  // The one question that closing an unsaved run asks.
  FakeMessageBoxes::Box Question() const {
    return {FakeMessageBoxes::Kind::SaveDiscardCancel, ApplicationTitle(),
            "Save the run before closing?"};
  }

  SampleRun run;
};

TEST_F(CloseWithUnsavedRunTest, ASavedRunClosesWithoutAQuestion) {
  Open(PathOf("run12.csv"));
  dialogs.Choose(PathOf("saved.csv"));
  // Saving clears the unsaved mark, so the later close has nothing to ask about.
  Button("cmdSave").click();
  // A visit to the Notes page without an edit changes nothing.
  SelectTab("Notes");
  SelectTab("RunLog");
  SelectTab("Notes");

  EXPECT_TRUE(window.close());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CloseWithUnsavedRunTest, TheAnswerDecidesWhetherTheWindowCloses) {
  const struct {
    const char* name;
    Answer answer;
    const char* savedName;  // the Save dialog's answer; nullptr cancels it
    bool closes;
  } cases[] = {
      {"cancel", Answer::kCancel, nullptr, false},
      {"discard", Answer::kDiscard, nullptr, true},
      {"save, dialog cancelled", Answer::kSave, nullptr, false},
      {"save, not written", Answer::kSave, "no such folder/run.csv", false},
      {"save", Answer::kSave, "saved.csv", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reopens the run, which sets the unsaved mark again.
    Open(PathOf("run12.csv"));
    window.show();
    // Clears the boxes recorded by earlier cases, so boxes[0] is this case's question.
    boxes.boxes.clear();
    boxes.saveAnswers = {c.answer};
    if (c.savedName != nullptr) {
      dialogs.Choose(PathOf(c.savedName));
    } else {
      dialogs.Cancel();
    }

    EXPECT_EQ(window.close(), c.closes);
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(boxes.boxes[0], Question());
    EXPECT_EQ(window.isVisible(), !c.closes);
    // Only a save that wrote clears the mark. Discard closes the window but leaves it set:
    // kDiscard is not kSave, so the expectation is true.
    EXPECT_EQ(state.UnsavedData, c.answer != Answer::kSave || !c.closes);
    // In the cancel and discard cases the queued dialog answer is never used, and would otherwise
    // be consumed by the next case.
    dialogs.answers.clear();  // a dialog the answer never reached
  }
  EXPECT_TRUE(QFile::exists(QString::fromStdString(PathOf("saved.csv"))));
  // The failed save left no folder behind.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("no such folder"))));
}

// Edits still on the Notes page are unsaved work too, and Save writes them.
TEST_F(CloseWithUnsavedRunTest, EditsStillOnTheNotesPageAreAskedAboutAndSaved) {
  Open(PathOf("run12.csv"));
  dialogs.Choose(PathOf("saved.csv"));
  Button("cmdSave").click();
  SelectTab("Notes");
  Box("txtCar").setText("red coupe");
  boxes.saveAnswers = {Answer::kSave};
  dialogs.Choose(PathOf("saved.csv"));

  EXPECT_TRUE(window.close());
  EXPECT_EQ(boxes.boxes, std::vector<FakeMessageBoxes::Box>{Question()});
  RunNotes read;
  RunTable readTable;
  // Clears the table before reading into it.
  ClearArrays(readTable, boxes);
  ReadFile(PathOf("saved.csv"), read, readTable, boxes);
  EXPECT_EQ(read.Car, "red coupe");
  EXPECT_EQ(readTable.RowCount, 2);
}

}  // namespace
}  // namespace quillon
