#include <QApplication>

#include "AppTitle.h"
#include "QuillonApp.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(quillon::ApplicationTitle()));
  quillon::QuillonApp quillon;
  quillon.Show();
  return QApplication::exec();
}
