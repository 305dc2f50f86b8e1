#include "QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "BoxText.h"

namespace quillon {
namespace {

QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const std::string& title,
                                const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, BoxText(title), BoxText(text), buttons, QApplication::activeWindow());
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
  return Ask(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

void QtMessageBoxes::Beep() { QApplication::beep(); }

}  // namespace quillon
