#include <gtest/gtest.h>

#include "tests/ui/common/SampleRun.h"
#include "tests/ui/main/MainWindowFixture.h"

namespace quillon {
namespace {

class SaveNameFlowTest : public MainWindowTest {
 protected:
  // What a finished capture hands back to the main window.
  void FinishCapture() {
    state.CaptureComplete = true;
    window.CaptureCompleteTimer_Timer();
  }
  std::string ProposedOnSave() {
    dialogs.Cancel();
    Button("cmdSave").click();
    return dialogs.saveRequests.back().proposedName;
  }
};

// The trap this mends: after Open, a capture was proposed the opened run's name, and one Enter
// at the overwrite prompt replaced that run.
TEST_F(SaveNameFlowTest, ACaptureAfterOpenIsProposedAFreshNameBesideTheOpenedRun) {
  const SampleRun run;  // 05-16-2004 14:02:33, white coupe
  const std::string opened = PathOf("2004-05-16 1402 white coupe.csv");
  run.Save(opened);
  Open(opened);
  EXPECT_EQ(ProposedOnSave(), opened);  // the opened run itself: as before

  FinishCapture();  // the notes carried over still name the opened run's date and car
  EXPECT_EQ(ProposedOnSave(), PathOf("2004-05-16 1402 white coupe 2.csv"));

  SelectTab("Notes");
  Box("txtDate").setText("12-13-2026");
  Box("txtTime").setText("");
  Box("txtCar").setText("red 87 coupe");
  SelectTab("RunLog");
  clock.now = QDateTime(QDate(2026, 12, 13), QTime(14, 30, 5));
  EXPECT_EQ(ProposedOnSave(), PathOf("2026-12-13 1430 red 87 coupe.csv"));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SaveNameFlowTest, ANewRunGoesToTheFolderOfTheLastSave) {
  const SampleRun run;
  run.Save(PathOf("opened.csv"));
  Open(PathOf("opened.csv"));
  QTemporaryDir elsewhere;
  const std::string saved =
      QFile::encodeName(elsewhere.filePath(QStringLiteral("kept.csv"))).toStdString();
  dialogs.Choose(saved);
  Button("cmdSave").click();
  ASSERT_EQ(state.SavedPath, saved);

  FinishCapture();
  const std::string proposed = ProposedOnSave();
  EXPECT_EQ(proposed,
            QFile::encodeName(elsewhere.filePath(QStringLiteral("2004-05-16 1402 white coupe.csv")))
                .toStdString());
}

TEST_F(SaveNameFlowTest, ACaptureBeforeAnyOpenOrSaveIsProposedTheNameAlone) {
  clock.now = QDateTime(QDate(2026, 12, 13), QTime(9, 5));
  FinishCapture();
  EXPECT_EQ(ProposedOnSave(), "2026-12-13 0905.csv");
}

}  // namespace
}  // namespace quillon
