#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <iostream>

#include "app/AfterFirstPaint.h"
#include "app/CommandLine.h"
#include "app/QuillonApp.h"
#include "core/AppTitle.h"

namespace {

constexpr int kPreloadDelayMs = 250;

// The desktop entry's icon, drawn at each size the theme installs.
QIcon ApplicationIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 256})
    icon.addFile(QStringLiteral(":/icons/%1x%1/com.torvane.quillon.png").arg(size));
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The command line is read before a window exists, so --help works without a display.
  const quillon::CommandLine commandLine = quillon::ParseCommandLine({argv + 1, argv + argc});
  switch (commandLine.action) {
    case quillon::CommandLine::Action::kHelp:
    case quillon::CommandLine::Action::kVersion:
      std::cout << commandLine.text << (commandLine.text.ends_with('\n') ? "" : "\n");
      return 0;
    case quillon::CommandLine::Action::kUsageError:
      std::cerr << commandLine.text << '\n';
      return quillon::kUsageErrorStatus;
    case quillon::CommandLine::Action::kRun:
      break;
  }

  // A file-size limit then makes a save fail and be reported, instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(quillon::ApplicationTitle()));
  quillon::QuillonApp quillon;
  quillon.Show();
  // Handing the window system the icon's four sizes means decoding them, which would hold the
  // first frame back by about 2 ms; the icon follows as soon as the window has drawn. The chart,
  // logbook and print libraries take longer still to load: they follow a moment later, once that
  // frame is surely on the screen, so that the first look at the Chart page need not wait.
  quillon::AfterFirstPaint(quillon.MainWindow(), [&quillon] {
    QApplication::setWindowIcon(ApplicationIcon());
    QTimer::singleShot(kPreloadDelayMs, &quillon.MainWindow(),
                       [&quillon] { quillon.PreloadLaterParts(); });
  });
  if (!commandLine.runLog.empty()) quillon.OpenRunLog(commandLine.runLog);
  return QApplication::exec();
}
