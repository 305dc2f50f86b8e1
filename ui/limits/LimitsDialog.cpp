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

struct Threshold {
  const char* name;
  const char* label;  // with its mnemonic
  double CheckLimits::*value;
};

constexpr Threshold kThresholdBoxes[] = {
    {"txtDutyCycle", "&INJ DC at or over (%)", &CheckLimits::dutyCyclePercent},
    {"txtKnock", "&Knock retard over (°)", &CheckLimits::knockRetardDegrees},
    {"txtOverBoost", "O&ver-boost: BOOST over the target by (psi)", &CheckLimits::overBoostPsi},
    {"txtLeanO2", "&Lean: O2 under (V)", &CheckLimits::leanO2Volts},
    {"txtLeanBoost", "… &while BOOST above (psi)", &CheckLimits::leanBoostPsi},
    {"txtChargeTemp", "C&HG TMP over (°F)", &CheckLimits::chargeTempF},
    {"txtCoolant", "COOLAN&T over (°F)", &CheckLimits::coolantF},
};

enum RuleColumn { kColumn, kSide, kLimit, kWhileColumn, kWhileAbove, kRuleColumns };

QString Plain(const char* label) { return QString::fromUtf8(label).remove(QLatin1Char('&')); }

QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text().trimmed() : QString();
}

bool IsNumber(const QString& text) { return CellValue(text.toStdString()).has_value(); }

}  // namespace

LimitsDialog::LimitsDialog(const CheckLimits& limits, QWidget* parent)
    : QDialog(parent),
      rules_(new QTableWidget(0, kRuleColumns, this)),
      problem_(new QLabel(this)),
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
    connect(boxes_[k], &QLineEdit::textChanged, this, &LimitsDialog::Recheck);
  }
  auto* cmdRestoreDefaults = new QPushButton(QStringLiteral("Restore &defaults"), this);
  Name(*cmdRestoreDefaults, "cmdRestoreDefaults");

  auto* rulesLabel = new QLabel(QStringLiteral("Your own &rules"), this);
  rulesLabel->setBuddy(rules_);
  Name(*rules_, "tblRules");
  rules_->setHorizontalHeaderLabels({QStringLiteral("Column"), QStringLiteral("Above/below"),
                                     QStringLiteral("Value"), QStringLiteral("While column"),
                                     QStringLiteral("While above")});
  rules_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  rules_->verticalHeader()->hide();
  rules_->setTabKeyNavigation(false);  // Tab leaves the table; arrows move within it
  rules_->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(rules_, &QTableWidget::itemChanged, this, &LimitsDialog::Recheck);
  auto* cmdAddRule = new QPushButton(QStringLiteral("&Add rule"), this);
  auto* cmdRemoveRule = new QPushButton(QStringLiteral("Re&move rule"), this);
  Name(*cmdAddRule, "cmdAddRule");
  Name(*cmdRemoveRule, "cmdRemoveRule");

  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #a00000"));
  Name(*problem_, "lblProblem");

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
  layout->addWidget(rules_, 1);
  layout->addLayout(ruleButtons);
  layout->addWidget(problem_);
  layout->addWidget(buttons_);
  resize(620, 480);

  connect(cmdAddRule, &QPushButton::clicked, this, &LimitsDialog::cmdAddRule_Click);
  connect(cmdRemoveRule, &QPushButton::clicked, this, &LimitsDialog::cmdRemoveRule_Click);
  connect(cmdRestoreDefaults, &QPushButton::clicked, this, &LimitsDialog::cmdRestoreDefaults_Click);
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
    if (Problem().isEmpty()) accept();
  });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  ShowThresholds(limits);
  for (const UserRule& rule : limits.userRules) AddRule(rule);
  Recheck();
}

void LimitsDialog::ShowThresholds(const CheckLimits& limits) {
  for (size_t k = 0; k < kThresholds; ++k)
    boxes_[k]->setText(QString::fromStdString(ShortestText(limits.*kThresholdBoxes[k].value)));
}

void LimitsDialog::AddRule(const UserRule& rule) {
  const QSignalBlocker quiet(rules_);
  const int row = rules_->rowCount();
  rules_->insertRow(row);
  rules_->setItem(row, kColumn, new QTableWidgetItem(QString::fromStdString(rule.column)));
  rules_->setItem(row, kLimit, new QTableWidgetItem(QString::fromStdString(rule.limit)));
  rules_->setItem(row, kWhileColumn,
                  new QTableWidgetItem(QString::fromStdString(rule.whileColumn)));
  rules_->setItem(row, kWhileAbove, new QTableWidgetItem(QString::fromStdString(rule.whileAbove)));
  auto* side = new QComboBox(rules_);
  side->addItems({QString::fromLatin1(SideName(RuleSide::kAbove)),
                  QString::fromLatin1(SideName(RuleSide::kBelow))});
  side->setCurrentIndex(rule.side == RuleSide::kAbove ? 0 : 1);
  rules_->setCellWidget(row, kSide, side);
}

CheckLimits LimitsDialog::Limits() const {
  CheckLimits limits;
  for (size_t k = 0; k < kThresholds; ++k)
    if (const auto value = CellValue(boxes_[k]->text().trimmed().toStdString()))
      limits.*kThresholdBoxes[k].value = *value;
  for (int row = 0; row < rules_->rowCount(); ++row) {
    UserRule rule;
    rule.column = CellText(*rules_, row, kColumn).toStdString();
    const auto* side = qobject_cast<const QComboBox*>(rules_->cellWidget(row, kSide));
    rule.side = side != nullptr && side->currentIndex() == 1 ? RuleSide::kBelow : RuleSide::kAbove;
    rule.limit = CellText(*rules_, row, kLimit).toStdString();
    rule.whileColumn = CellText(*rules_, row, kWhileColumn).toStdString();
    rule.whileAbove = CellText(*rules_, row, kWhileAbove).toStdString();
    limits.userRules.push_back(std::move(rule));
  }
  return limits;
}

QString LimitsDialog::Problem() const {
  for (size_t k = 0; k < kThresholds; ++k)
    if (!IsNumber(boxes_[k]->text().trimmed()))
      return QStringLiteral("%1: \"%2\" is not a number. Type a number such as %3.")
          .arg(Plain(kThresholdBoxes[k].label), boxes_[k]->text(),
               QString::fromStdString(ShortestText(CheckLimits{}.*kThresholdBoxes[k].value)));
  for (int row = 0; row < rules_->rowCount(); ++row) {
    const QString rule = QStringLiteral("Rule %1").arg(row + 1);
    if (CellText(*rules_, row, kColumn).isEmpty())
      return rule + QStringLiteral(
                        " has no column. Type a column heading such as RPM, or remove "
                        "the rule.");
    if (!IsNumber(CellText(*rules_, row, kLimit)))
      return rule + QStringLiteral(": the value \"%1\" is not a number. Type a number.")
                        .arg(CellText(*rules_, row, kLimit));
    const bool hasWhile = !CellText(*rules_, row, kWhileColumn).isEmpty();
    if (hasWhile && !IsNumber(CellText(*rules_, row, kWhileAbove)))
      return rule + QStringLiteral(
                        ": the \"while above\" value \"%1\" is not a number. Type a "
                        "number, or clear the while column.")
                        .arg(CellText(*rules_, row, kWhileAbove));
    if (!hasWhile && !CellText(*rules_, row, kWhileAbove).isEmpty())
      return rule + QStringLiteral(
                        " has a \"while above\" value but no while column. Type the "
                        "column, or clear the value.");
  }
  return {};
}

void LimitsDialog::Recheck() {
  const QString problem = Problem();
  problem_->setText(problem);
  problem_->setVisible(!problem.isEmpty());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
  for (size_t k = 0; k < kThresholds; ++k)
    boxes_[k]->setToolTip(IsNumber(boxes_[k]->text().trimmed()) ? QString()
                                                                : QStringLiteral("Not a number"));
}

void LimitsDialog::cmdAddRule_Click() {
  AddRule(UserRule{});
  const int row = rules_->rowCount() - 1;
  rules_->setCurrentCell(row, kColumn);
  rules_->setFocus();
  Recheck();
}

void LimitsDialog::cmdRemoveRule_Click() {
  const int row = rules_->currentRow();
  if (row < 0) return;
  rules_->removeRow(row);
  Recheck();
}

// The rules stay: they were typed, and the button names only the defaults.
void LimitsDialog::cmdRestoreDefaults_Click() {
  CheckLimits defaults;
  defaults.RestoreDefaults();
  ShowThresholds(defaults);
}

}  // namespace quillon
