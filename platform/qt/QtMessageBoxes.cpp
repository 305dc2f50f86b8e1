/*
 * Shows message boxes as modal QMessageBox dialogs over the active window, with title and text
 * first passed through BoxText. Ask builds, runs and answers a box, and Show, Warning and
 * AskOkCancel all go through it; Warning takes its title from the application title given at
 * construction. AskSaveDiscardCancel builds its own box, because it relabels the buttons and reads
 * which one was clicked.
 */
#include "platform/qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/BoxText.h"

namespace quillon {
namespace {

QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const std::string& title,
                                const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, BoxText(title), BoxText(text), buttons, QApplication::activeWindow());
  // For a box of standard buttons, exec gives back the StandardButton that was chosen.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QtMessageBoxes::QtMessageBoxes(std::string applicationTitle)
    : applicationTitle_(std::move(applicationTitle)) {}

void QtMessageBoxes::Show(const std::string& title, const std::string& text) {
  Ask(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::Warning(const std::string& text) {
  Ask(QMessageBox::Warning, applicationTitle_, text, QMessageBox::Ok);
}

bool QtMessageBoxes::AskOkCancel(const std::string& title, const std::string& text) {
  // Only Ok counts as yes; any other answer, such as Cancel, gives false.
  return Ask(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

MessageBoxes::SaveAnswer QtMessageBoxes::AskSaveDiscardCancel(const std::string& title,
                                                              const std::string& text) {
  QMessageBox box(QMessageBox::Question, BoxText(title), BoxText(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  QApplication::activeWindow());
  // The same three words on every desktop (some themes call Discard "Close without Saving").
  box.button(QMessageBox::Save)->setText(QStringLiteral("Save"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Discard"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
  // Enter picks Save, and Escape picks Cancel.
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  // Anything but Save or Discard gives Cancel, including a box closed without a click.
  if (box.clickedButton() == box.button(QMessageBox::Save)) return SaveAnswer::kSave;
  if (box.clickedButton() == box.button(QMessageBox::Discard)) return SaveAnswer::kDiscard;
  return SaveAnswer::kCancel;
}

void QtMessageBoxes::Beep() { QApplication::beep(); }

}  // namespace quillon
