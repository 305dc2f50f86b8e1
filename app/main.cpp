#include <QApplication>
#include <csignal>

#include "AppTitle.h"
#include "QuillonApp.h"

int main(int argc, char* argv[]) {
  // A file-size limit then makes a save fail and be reported, instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(quillon::ApplicationTitle()));
  quillon::QuillonApp quillon;
  quillon.Show();
  return QApplication::exec();
}
