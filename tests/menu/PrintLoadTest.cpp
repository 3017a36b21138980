// Qt's print support, its CUPS plugin and libcups are loaded when Print is
// first chosen, not when the window is made and shown: this program does not
// link them itself, so its own mappings tell.
#include <QFile>

#include "WindowFixture.h"

namespace {

bool Mapped(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read /proc/self/maps";
  return maps.readAll().contains(name);
}

class PrintLoadTest : public ShownWindowFixture {};

TEST_F(PrintLoadTest, PrintLibrariesAreLoadedWhenPrintIsFirstChosen) {
  ASSERT_TRUE(Mapped("libQt6Widgets")) << "the maps are read";
  for (const char* name : {"libQt6PrintSupport", "libcups", "/vantrel-print.so"})
    EXPECT_FALSE(Mapped(name)) << name << " loaded with the window";

  int asked = 0;
  w->Printer().OnExecute = [&](QPrinter&) {
    ++asked;
    return false;
  };
  Child<QAction>(w, "Print1")->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Mapped("libQt6PrintSupport"));
  EXPECT_TRUE(Mapped("/vantrel-print.so"));
}

}  // namespace
