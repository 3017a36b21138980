// A window of another program, to take the focus from the one under test.
// Usage: other_window TITLE
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("other window"));
  window.resize(200, 100);
  window.show();
  return app.exec();
}
