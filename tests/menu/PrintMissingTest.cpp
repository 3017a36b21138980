// Without the print module beside the program, both Print commands (the main
// window's and the cut sheet's) say that printing is not available and why,
// in the central error box.
#include <QPushButton>

#include "WindowFixture.h"
#include "ui/CutSheet.h"

namespace {

class PrintMissingTest : public ShownWindowFixture {};

TEST_F(PrintMissingTest, BothPrintCommandsSayWhyPrintingIsNotAvailable) {
  MessageBoxWatch boxes;
  Child<QAction>(w, "Print1")->trigger();
  ASSERT_TRUE(WaitFor([&] { return boxes.seen.size() == 1; }));

  OnNextModal([&](QWidget* modal) {
    auto* sheet = qobject_cast<TCutSheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    sheet->PrintButton->click();  // the box runs inside; the watch closes it
    sheet->reject();
  });
  Child<QAction>(w, "CutSheet1")->trigger();
  ASSERT_TRUE(WaitFor([&] { return boxes.seen.size() == 2; }));

  for (const SeenBox& box : boxes.seen) {
    EXPECT_TRUE(box.text.startsWith("Printing is not available: cannot load vantrel-print.so (/"))
        << box.text.toStdString();
    EXPECT_TRUE(
        box.text.endsWith("/vantrel-print.so: cannot open shared object file: No such file or directory)."))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, "Tervalo Vantrel");
  }
}

}  // namespace
