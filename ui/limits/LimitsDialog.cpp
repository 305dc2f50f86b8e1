/*
 * Builds the limits dialog and keeps OK tied to whether every entry is usable. The seven threshold
 * boxes come from one table of names, labels and pointers to CheckLimits members, so showing,
 * reading and checking a threshold each loop over the same rows. Every box edit and table item
 * change runs Recheck, which asks Problem for the first unusable entry, shows it in red and
 * enables OK only when there is none. Limits reads boxes and rows back into a fresh CheckLimits.
 */
#include "ui/limits/LimitsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/CellValue.h"
#include "analysis/FigureText.h"
#include "ui/common/ControlName.h"

namespace quillon {
namespace {

// One threshold box: its object name, its label, and the CheckLimits member it edits as a pointer
// to member.
struct Threshold {
  const char* name;
  const char* label;  // with its mnemonic
  double CheckLimits::*value;
};

// Entry k fills boxes_[k], so this order is the form's order; its length must equal kThresholds,
// and the Tab order below lists boxes_[0] to boxes_[6] by hand.
constexpr Threshold kThresholdBoxes[] = {
    {"txtDutyCycle", "&INJ DC at or over (%)", &CheckLimits::dutyCyclePercent},
    {"txtKnock", "&Knock retard over (°)", &CheckLimits::knockRetardDegrees},
    {"txtOverBoost", "O&ver-boost: BOOST over the target by (psi)", &CheckLimits::overBoostPsi},
    {"txtLeanO2", "&Lean: O2 under (V)", &CheckLimits::leanO2Volts},
    {"txtLeanBoost", "… &while BOOST above (psi)", &CheckLimits::leanBoostPsi},
    {"txtChargeTemp", "C&HG TMP over (°F)", &CheckLimits::chargeTempF},
    {"txtCoolant", "COOLAN&T over (°F)", &CheckLimits::coolantF},
};

// Table column indexes; kRuleColumns is their count and sizes the table.
enum RuleColumn { kColumn, kSide, kLimit, kWhileColumn, kWhileAbove, kRuleColumns };

// Drops the mnemonic marks so the label reads plainly inside a problem sentence, as "&Knock retard
// over (°)" becomes "Knock retard over (°)".
QString Plain(const char* label) { return QString::fromUtf8(label).remove(QLatin1Char('&')); }

// A cell that was never set reads as empty text; spaces around the text are dropped.
QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text().trimmed() : QString();
}

// Whatever CellValue parses counts as a number, the same parse that Limits uses to read the boxes.
bool IsNumber(const QString& text) { return CellValue(text.toStdString()).has_value(); }

}  // namespace

LimitsDialog::LimitsDialog(const CheckLimits& limits, QWidget* parent)
    : QDialog(parent),
      tblRules(new QTableWidget(0, kRuleColumns, this)),
      lblProblem(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(QStringLiteral("Limits"));
  setModal(true);
  Name(*this, "frmLimits");
  auto* form = new QFormLayout;
  for (size_t k = 0; k < kThresholds; ++k) {
    boxes_[k] = new QLineEdit(this);
    Name(*boxes_[k], kThresholdBoxes[k].name);
    auto* label = new QLabel(QString::fromUtf8(kThresholdBoxes[k].label), this);
    label->setBuddy(boxes_[k]);
    form->addRow(label, boxes_[k]);
    // Each keystroke in any box rechecks the whole dialog.
    connect(boxes_[k], &QLineEdit::textChanged, this, &LimitsDialog::Recheck);
  }
  auto* cmdRestoreDefaults = new QPushButton(QStringLiteral("Restore &defaults"), this);
  Name(*cmdRestoreDefaults, "cmdRestoreDefaults");

  auto* rulesLabel = new QLabel(QStringLiteral("Your own &rules"), this);
  rulesLabel->setBuddy(tblRules);
  Name(*tblRules, "tblRules");
  tblRules->setHorizontalHeaderLabels({QStringLiteral("Column"), QStringLiteral("Above/below"),
                                       QStringLiteral("Value"), QStringLiteral("While column"),
                                       QStringLiteral("While above")});
  tblRules->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblRules->verticalHeader()->hide();
  tblRules->setTabKeyNavigation(false);  // Tab leaves the table; arrows move within it
  tblRules->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The side combo boxes are cell widgets and send no itemChanged; Problem does not look at the
  // side.
  connect(tblRules, &QTableWidget::itemChanged, this, &LimitsDialog::Recheck);
  auto* cmdAddRule = new QPushButton(QStringLiteral("&Add rule"), this);
  auto* cmdRemoveRule = new QPushButton(QStringLiteral("Re&move rule"), this);
  Name(*cmdAddRule, "cmdAddRule");
  Name(*cmdRemoveRule, "cmdRemoveRule");

  lblProblem->setWordWrap(true);
  lblProblem->setStyleSheet(QStringLiteral("color: #a00000"));
  Name(*lblProblem, "lblProblem");

  auto* ruleButtons = new QHBoxLayout;
  ruleButtons->addWidget(cmdAddRule);
  ruleButtons->addWidget(cmdRemoveRule);
  ruleButtons->addStretch(1);
  auto* thresholdButtons = new QHBoxLayout;
  thresholdButtons->addStretch(1);
  thresholdButtons->addWidget(cmdRestoreDefaults);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(thresholdButtons);
  layout->addWidget(rulesLabel);
  layout->addWidget(tblRules, 1);
  layout->addLayout(ruleButtons);
  layout->addWidget(lblProblem);
  layout->addWidget(buttons_);
  resize(620, 480);

  connect(cmdAddRule, &QPushButton::clicked, this, &LimitsDialog::cmdAddRule_Click);
  connect(cmdRemoveRule, &QPushButton::clicked, this, &LimitsDialog::cmdRemoveRule_Click);
  connect(cmdRestoreDefaults, &QPushButton::clicked, this, &LimitsDialog::cmdRestoreDefaults_Click);
  // Even with OK enabled, the press is checked against Problem once more before the dialog
  // accepts.
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
    if (Problem().isEmpty()) accept();
  });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The table and the buttons below were made first; Tab goes down the dialog as it reads.
  QWidget* order[] = {boxes_[0],
                      boxes_[1],
                      boxes_[2],
                      boxes_[3],
                      boxes_[4],
                      boxes_[5],
                      boxes_[6],
                      cmdRestoreDefaults,
                      tblRules,
                      cmdAddRule,
                      cmdRemoveRule,
                      buttons_->button(QDialogButtonBox::Ok),
                      buttons_->button(QDialogButtonBox::Cancel)};
  // Each control is chained after the one listed before it.
  for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  boxes_[0]->setFocus();

  // setText on each box already runs Recheck, but AddRule blocks the table's signals, so the final
  // Recheck is what judges the loaded rules.
  ShowThresholds(limits);
  for (const UserRule& rule : limits.userRules) AddRule(rule);
  Recheck();
}

void LimitsDialog::ShowThresholds(const CheckLimits& limits) {
  for (size_t k = 0; k < kThresholds; ++k)
    boxes_[k]->setText(QString::fromStdString(ShortestText(limits.*kThresholdBoxes[k].value)));
}

void LimitsDialog::AddRule(const UserRule& rule) {
  // Blocked so that setting each cell of the new row does not recheck a half-filled row; callers
  // run Recheck themselves.
  const QSignalBlocker quiet(tblRules);
  const int row = tblRules->rowCount();
  tblRules->insertRow(row);
  tblRules->setItem(row, kColumn, new QTableWidgetItem(QString::fromStdString(rule.column)));
  tblRules->setItem(row, kLimit, new QTableWidgetItem(QString::fromStdString(rule.limit)));
  tblRules->setItem(row, kWhileColumn,
                    new QTableWidgetItem(QString::fromStdString(rule.whileColumn)));
  tblRules->setItem(row, kWhileAbove,
                    new QTableWidgetItem(QString::fromStdString(rule.whileAbove)));
  // Index 0 is above and 1 is below, in the order added here; Limits reads the side back by that
  // index.
  auto* side = new QComboBox(tblRules);
  side->addItems({QString::fromLatin1(SideName(RuleSide::kAbove)),
                  QString::fromLatin1(SideName(RuleSide::kBelow))});
  side->setCurrentIndex(rule.side == RuleSide::kAbove ? 0 : 1);
  tblRules->setCellWidget(row, kSide, side);
}

CheckLimits LimitsDialog::Limits() const {
  CheckLimits limits;
  // A box that does not parse leaves what a default-made CheckLimits holds, which is why the
  // result only means something while Problem is empty.
  for (size_t k = 0; k < kThresholds; ++k)
    if (const auto value = CellValue(boxes_[k]->text().trimmed().toStdString()))
      limits.*kThresholdBoxes[k].value = *value;
  for (int row = 0; row < tblRules->rowCount(); ++row) {
    UserRule rule;
    rule.column = CellText(*tblRules, row, kColumn).toStdString();
    const auto* side = qobject_cast<const QComboBox*>(tblRules->cellWidget(row, kSide));
    // A row without a combo box reads as above.
    rule.side = side != nullptr && side->currentIndex() == 1 ? RuleSide::kBelow : RuleSide::kAbove;
    rule.limit = CellText(*tblRules, row, kLimit).toStdString();
    rule.whileColumn = CellText(*tblRules, row, kWhileColumn).toStdString();
    rule.whileAbove = CellText(*tblRules, row, kWhileAbove).toStdString();
    limits.userRules.push_back(std::move(rule));
  }
  return limits;
}

QString LimitsDialog::Problem() const {
  // Boxes are checked first, then rows in order, stopping at the first problem, so one sentence is
  // shown at a time.
  for (size_t k = 0; k < kThresholds; ++k)
    if (!IsNumber(boxes_[k]->text().trimmed()))
      return QStringLiteral("%1: \"%2\" is not a number. Type a number such as %3.")
          .arg(Plain(kThresholdBoxes[k].label), boxes_[k]->text(),
               QString::fromStdString(ShortestText(CheckLimits{}.*kThresholdBoxes[k].value)));
  for (int row = 0; row < tblRules->rowCount(); ++row) {
    // Rows are numbered from 1 for the racer: row 0 is Rule 1.
    const QString rule = QStringLiteral("Rule %1").arg(row + 1);
    if (CellText(*tblRules, row, kColumn).isEmpty())
      return rule + QStringLiteral(
                        " has no column. Type a column heading such as RPM, or remove "
                        "the rule.");
    if (!IsNumber(CellText(*tblRules, row, kLimit)))
      return rule + QStringLiteral(": the value \"%1\" is not a number. Type a number.")
                        .arg(CellText(*tblRules, row, kLimit));
    // With a while column the while-above value must be a number; without one it must be empty.
    // The limit must be a number either way.
    const bool hasWhile = !CellText(*tblRules, row, kWhileColumn).isEmpty();
    if (hasWhile && !IsNumber(CellText(*tblRules, row, kWhileAbove)))
      return rule + QStringLiteral(
                        ": the \"while above\" value \"%1\" is not a number. Type a "
                        "number, or clear the while column.")
                        .arg(CellText(*tblRules, row, kWhileAbove));
    if (!hasWhile && !CellText(*tblRules, row, kWhileAbove).isEmpty())
      return rule + QStringLiteral(
                        " has a \"while above\" value but no while column. Type the "
                        "column, or clear the value.");
  }
  return {};
}

void LimitsDialog::Recheck() {
  const QString problem = Problem();
  lblProblem->setText(problem);
  lblProblem->setVisible(!problem.isEmpty());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
  // The tooltips mark every bad box, not only the first one named in the sentence.
  for (size_t k = 0; k < kThresholds; ++k)
    boxes_[k]->setToolTip(IsNumber(boxes_[k]->text().trimmed()) ? QString()
                                                                : QStringLiteral("Not a number"));
}

void LimitsDialog::cmdAddRule_Click() {
  AddRule(UserRule{});
  // AddRule appends, so the new row is the last one.
  const int row = tblRules->rowCount() - 1;
  tblRules->setCurrentCell(row, kColumn);
  tblRules->setFocus();
  // AddRule blocked the table's signals, so the new empty rule's problem only shows after this
  // call.
  Recheck();
}

void LimitsDialog::cmdRemoveRule_Click() {
  const int row = tblRules->currentRow();
  // currentRow is -1 when there is no current row, and then nothing is removed.
  if (row < 0) return;
  tblRules->removeRow(row);
  Recheck();
}

// The rules stay: they were typed, and the button names only the defaults.
void LimitsDialog::cmdRestoreDefaults_Click() {
  // The defaults come from RestoreDefaults on a fresh object; setText in ShowThresholds sends
  // textChanged, so Recheck runs without being called here.
  CheckLimits defaults;
  defaults.RestoreDefaults();
  ShowThresholds(defaults);
}

}  // namespace quillon
