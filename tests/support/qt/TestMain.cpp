// The main of every widget test: the offscreen platform unless the run names
// another, the user's settings and state folders in a scratch folder of the
// run (no test reads or writes the real ones: remembered choices, recent jobs,
// a recovery copy, the desktop's recent files), then one QApplication for all
// the tests of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir scratch;
  if (!scratch.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_STATE_HOME", scratch.filePath(QStringLiteral("state")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toLocal8Bit());
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
