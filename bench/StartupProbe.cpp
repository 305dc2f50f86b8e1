// Starts as the program does and ends once its first window has been drawn: "main" shows the
// program's main window, "bare" a plain Qt window of the same size holding a table. Timed from
// outside by the window benchmark.
#include <QApplication>
#include <QTableWidget>
#include <memory>
#include <string_view>

#include "app/QuillonApp.h"
#include "core/AppTitle.h"

int main(int argc, char* argv[]) {
  const bool bare = argc > 1 && std::string_view(argv[1]) == "bare";
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> bareWindow;
  std::unique_ptr<quillon::QuillonApp> program;
  if (bare) {
    bareWindow = std::make_unique<QWidget>();
    bareWindow->resize(808, 529);
    auto* table = new QTableWidget(1, 5, bareWindow.get());
    table->setGeometry(8, 56, 785, 409);
    bareWindow->show();
  } else {
    QApplication::setApplicationName(QString::fromStdString(quillon::ApplicationTitle()));
    program = std::make_unique<quillon::QuillonApp>();
    program->Show();
  }
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  return 0;
}
