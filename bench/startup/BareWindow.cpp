// The baseline for the start-up figures: a plain Qt Widgets program with a
// window of the same size and the same kinds of widgets as the main window
// (menu bar, two panels, four line edits, a dozen labels), and nothing else.
//   bare_window          shows the window and runs until closed
//   bare_window --quit   shows the window with the quit already queued
#include <cstring>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv) {
  const bool quitAtOnce = argc > 1 && std::strcmp(argv[1], "--quit") == 0;
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Print.."));
  file->addAction(QStringLiteral("E&xit"));
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Readme.."));
  help->addAction(QStringLiteral("&About.."));
  auto* client = new QWidget;
  client->setFixedSize(428, 359);
  window.setCentralWidget(client);
  auto* inputs = new QFrame(client);
  inputs->setGeometry(232, 8, 188, 150);
  inputs->setAutoFillBackground(true);
  auto* results = new QFrame(client);
  results->setGeometry(232, 166, 188, 185);
  results->setAutoFillBackground(true);
  for (int i = 0; i < 4; ++i) {
    (new QLabel(QStringLiteral("Field %1").arg(i), inputs))->setGeometry(8, 8 + 34 * i, 100, 16);
    (new QLineEdit(QStringLiteral("150,00"), inputs))->setGeometry(110, 6 + 34 * i, 70, 21);
  }
  for (int i = 0; i < 8; ++i)
    (new QLabel(QStringLiteral("%1.00").arg(i), results))->setGeometry(110, 8 + 22 * i, 50, 16);
  window.show();
  if (quitAtOnce) QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
