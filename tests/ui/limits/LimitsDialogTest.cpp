/*
 * Checks the limits dialog as EditLimits opens it. The dialog shows the stored thresholds and
 * rules, stores them with the day on OK, puts back the default thresholds while keeping the rules,
 * and refuses OK with a stated reason while any value is not a number. Cancel and Escape change
 * nothing, and the tab order and mnemonics are checked too. EditLimits runs the dialog modally and
 * returns only when the dialog closes, so each test drives the dialog from a zero-delay timer that
 * fires inside the dialog's loop.
 */
#include "ui/limits/EditLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "core/Module1.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileDialogs.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/MemorySettingsStore.h"
#include "platform/settings/LimitsSection.h"
#include "ui/limits/LimitsDialog.h"

namespace quillon {
namespace {

class LimitsDialogTest : public ::testing::Test {
 protected:
  // Opens the dialog as the Chart page does and lets act work it; act closes it. A dialog act
  // left open is cancelled, and the test fails.
  bool Edit(const std::function<void(LimitsDialog&)>& act) {
    // The zero-delay timer fires once the modal loop is running, so by then the dialog is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<LimitsDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog was left open";
        dialog->reject();
      }
    });
    // The tests read the result as whether OK stored anything: true after OK, false after Cancel
    // or Escape.
    return EditLimits(context, nullptr);
  }
  static QLineEdit& Box(LimitsDialog& dialog, const char* name) {
    return *dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  static QPushButton& Button(LimitsDialog& dialog, const char* name) {
    return *dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static QPushButton& Ok(LimitsDialog& dialog) {
    return *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  }
  static QTableWidget& Rules(LimitsDialog& dialog) {
    return *dialog.findChild<QTableWidget*>(QStringLiteral("tblRules"));
  }
  static void SetCell(QTableWidget& table, int row, int column, const char* text) {
    table.item(row, column)->setText(QString::fromLatin1(text));
  }
  // Reads the limits back from the settings store, as the next opening would.
  CheckLimits Stored() { return LimitsSection(settings).Limits().limits; }

  RunTable table;
  RunNotes notes;
  Module1 state;
  FakeMessageBoxes boxes;
  FakeFileDialogs dialogs;
  FakeClock clock;
  MemorySettingsStore settings;
  CaptureLog captureLog;
  // The context is wired to the fixture's members, and the store starts empty, so the dialog first
  // shows the default thresholds.
  AppContext context{table, notes, state, boxes, dialogs, clock, settings, captureLog, {}, {}};
};

TEST_F(LimitsDialogTest, OkStoresEveryThresholdARuleAndTheDay) {
  const bool changed = Edit([](LimitsDialog& dialog) {
    // With an empty store the boxes show the defaults, such as 85 for duty cycle and 0.8 for lean
    // O2.
    EXPECT_EQ(Box(dialog, "txtDutyCycle").text(), "85");
    EXPECT_EQ(Box(dialog, "txtLeanO2").text(), "0.8");
    const std::pair<const char*, const char*> typed[] = {
        {"txtDutyCycle", "90"},  {"txtKnock", "0.5"},     {"txtOverBoost", "2"},
        {"txtLeanO2", " 0.75 "}, {"txtLeanBoost", "6.5"}, {"txtChargeTemp", "140"},
        {"txtCoolant", "230"}};
    // The spaces around " 0.75 " are accepted, and the value is stored as 0.75.
    for (const auto& [name, text] : typed) Box(dialog, name).setText(QString::fromLatin1(text));
    Button(dialog, "cmdAddRule").click();
    QTableWidget& rules = Rules(dialog);
    ASSERT_EQ(rules.rowCount(), 1);
    SetCell(rules, 0, 0, "FUEL PSI");
    // Index 1 of the side box is the below side, which is stored as RuleSide::kBelow and shown as
    // "below".
    qobject_cast<QComboBox*>(rules.cellWidget(0, 1))->setCurrentIndex(1);
    SetCell(rules, 0, 2, "40");
    SetCell(rules, 0, 3, "BOOST");
    SetCell(rules, 0, 4, "10");
    Ok(dialog).click();
  });
  EXPECT_TRUE(changed);
  // The thresholds follow the typed boxes in order: duty cycle 90, knock 0.5, over-boost 2, lean
  // O2 0.75, lean boost 6.5, charge temperature 140, coolant 230.
  CheckLimits expected{90, 0.5, 2, 0.75, 6.5, 140, 230, {}};
  expected.userRules.push_back({"FUEL PSI", RuleSide::kBelow, "40", "BOOST", "10"});
  EXPECT_EQ(Stored(), expected);
  // The day of the change is stored as month-day-year text.
  EXPECT_EQ(LimitsSection(settings).ChangedOn(), "05-16-2004");

  // The stored rule comes back in its row; removing it leaves none.
  Edit([](LimitsDialog& dialog) {
    QTableWidget& rules = Rules(dialog);
    ASSERT_EQ(rules.rowCount(), 1);
    EXPECT_EQ(rules.item(0, 3)->text(), "BOOST");
    EXPECT_EQ(qobject_cast<QComboBox*>(rules.cellWidget(0, 1))->currentText(), "below");
    // The remove button acts on the current row, so a cell is made current first.
    rules.setCurrentCell(0, 0);
    Button(dialog, "cmdRemoveRule").click();
    Ok(dialog).click();
  });
  EXPECT_TRUE(Stored().userRules.empty());
}

TEST_F(LimitsDialogTest, RestoreDefaultsPutsBackTheThresholdsAndKeepsTheRules) {
  CheckLimits mine{95, 1, 3, 0.6, 8, 160, 240, {}};
  mine.userRules.push_back({"RPM", RuleSide::kAbove, "7200", "", ""});
  LimitsSection(settings).SetLimits(mine);
  Edit([](LimitsDialog& dialog) {
    EXPECT_EQ(Box(dialog, "txtCoolant").text(), "240");
    // Restoring defaults puts coolant back to 220 while the rule row stays in place.
    Button(dialog, "cmdRestoreDefaults").click();
    EXPECT_EQ(Box(dialog, "txtCoolant").text(), "220");
    Ok(dialog).click();
  });
  // A default-built CheckLimits holds the default thresholds, so the expected value is the
  // defaults plus the stored rule.
  CheckLimits expected;
  expected.userRules = mine.userRules;
  EXPECT_EQ(Stored(), expected);
}

TEST_F(LimitsDialogTest, AValueThatIsNoNumberSaysWhyAndHoldsOkBack) {
  struct Case {
    const char* what;
    std::function<void(LimitsDialog&)> spoil;
    const char* said;  // in the sentence below the boxes
    std::function<void(LimitsDialog&)> mend;
  };
  // Each case spoils one value, checks the sentence shown in lblProblem, and checks that OK is
  // disabled and that Return does not close the dialog. It then mends the value and checks that
  // the sentence hides. A rule just added has no column, and removing it is what mends that case.
  const Case cases[] = {
      {"a threshold", [](LimitsDialog& d) { Box(d, "txtCoolant").setText(QStringLiteral("hot")); },
       "COOLANT over (°F): \"hot\" is not a number",
       [](LimitsDialog& d) { Box(d, "txtCoolant").setText(QStringLiteral("225")); }},
      {"an empty threshold", [](LimitsDialog& d) { Box(d, "txtKnock").clear(); },
       "Knock retard over (°): \"\" is not a number",
       [](LimitsDialog& d) { Box(d, "txtKnock").setText(QStringLiteral("0")); }},
      {"a rule's value",
       [](LimitsDialog& d) {
         Button(d, "cmdAddRule").click();
         SetCell(Rules(d), 0, 0, "RPM");
         SetCell(Rules(d), 0, 2, "7k");
       },
       "Rule 1: the value \"7k\" is not a number",
       [](LimitsDialog& d) { SetCell(Rules(d), 0, 2, "7000"); }},
      {"a rule without a column", [](LimitsDialog& d) { Button(d, "cmdAddRule").click(); },
       "Rule 1 has no column", [](LimitsDialog& d) { Button(d, "cmdRemoveRule").click(); }},
  };
  for (const Case& c : cases) {
    // The store is emptied for each case, so every case starts from the defaults.
    settings.values.clear();
    const bool changed = Edit([&](LimitsDialog& dialog) {
      c.spoil(dialog);
      const auto& problem = *dialog.findChild<QLabel*>(QStringLiteral("lblProblem"));
      EXPECT_TRUE(problem.text().contains(QString::fromUtf8(c.said)))
          << c.what << ": " << problem.text().toStdString();
      EXPECT_FALSE(problem.isHidden()) << c.what;
      EXPECT_FALSE(Ok(dialog).isEnabled()) << c.what;
      // Return would press the default button, but OK is disabled, so the dialog must stay open.
      QTest::keyClick(&Box(dialog, "txtDutyCycle"), Qt::Key_Return);  // the default button
      EXPECT_TRUE(dialog.isVisible()) << c.what;
      c.mend(dialog);
      EXPECT_TRUE(problem.isHidden()) << c.what;
      Ok(dialog).click();
    });
    EXPECT_TRUE(changed) << c.what;
    // Problems are reported inside the dialog, never in message boxes.
    EXPECT_EQ(boxes.boxes.size(), 0u) << c.what;
  }
}

TEST_F(LimitsDialogTest, CancelAndEscapeChangeNothing) {
  CheckLimits mine;
  mine.coolantF = 230;
  mine.userRules.push_back({"RPM", RuleSide::kAbove, "7200", "", ""});
  LimitsSection(settings).SetLimits(mine);
  // A snapshot of every stored value, which each way of closing must leave exactly as it was.
  const auto before = settings.values;
  const std::function<void(LimitsDialog&)> closings[] = {
      [](LimitsDialog& d) {
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
      },
      [](LimitsDialog& d) { QTest::keyClick(&Box(d, "txtCoolant"), Qt::Key_Escape); },
  };
  for (const auto& close : closings) {
    const bool changed = Edit([&](LimitsDialog& dialog) {
      // Changes of every kind are made before closing, and none of them may reach the store.
      Box(dialog, "txtCoolant").setText(QStringLiteral("250"));
      Button(dialog, "cmdRestoreDefaults").click();
      Button(dialog, "cmdRemoveRule").click();
      Rules(dialog).setCurrentCell(0, 0);
      Button(dialog, "cmdRemoveRule").click();
      close(dialog);
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ(settings.values, before);
  }
}

TEST_F(LimitsDialogTest, TabGoesDownTheDialogAndMnemonicsReachEveryPart) {
  Edit([](LimitsDialog& dialog) {
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), &Box(dialog, "txtDutyCycle"));
    QStringList order;
    // 13 Tab presses record 13 focus names and bring focus round again to the first box.
    for (int k = 0; k < 13; ++k) {
      order << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // After cmdRemoveRule come two widgets with empty names, so the join ends with two spaces.
    EXPECT_EQ(order.join(' '),
              "txtDutyCycle txtKnock txtOverBoost txtLeanO2 txtLeanBoost "
              "txtChargeTemp txtCoolant cmdRestoreDefaults tblRules cmdAddRule "
              "cmdRemoveRule  ");
    EXPECT_EQ(QApplication::focusWidget(), &Box(dialog, "txtDutyCycle"));
    // Alt+R lands on the rules table and Alt+T on the coolant box.
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Rules(dialog));
    QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Box(dialog, "txtCoolant"));
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);  // a button's mnemonic clicks it shortly
    // The mnemonic's click comes a little later, so the test waits up to 2000 ms for the new row.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rules(dialog).rowCount() == 1; }, 2000));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  // Escape closed the dialog, so the added row was never stored and the store stays empty.
  EXPECT_TRUE(settings.values.empty());
}

}  // namespace
}  // namespace quillon
