// Printing: the page holds the client area at its on-screen size from the
// printable area's origin, measured on the rendered PDF; cancel prints nothing;
// a printer that cannot be had or opened is reported in the central error box.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QApplication>

#include "ToolOutput.h"
#include "WindowFixture.h"
#include "ui/MulDiv.h"

namespace {

struct Rendered {
  QImage page;
  int pages = 0;
};

// The first page at `dpi` dots per inch, and the page count.
Rendered Render(const QString& pdf, int dpi, const QString& dir) {
  Rendered r;
  const auto info = ToolOutput("pdfinfo", {pdf}, 30000);
  if (!info) return r;
  for (const QString& line : info->split('\n'))
    if (line.startsWith("Pages:")) r.pages = line.mid(6).trimmed().toInt();
  const QString prefix = QDir(dir).filePath("page");
  if (!ToolOutput("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, prefix})) return r;
  QImageReader::setAllocationLimit(512);  // a 600 dpi page is larger than the default
  r.page = QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
  return r;
}

bool White(QRgb p) { return qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250; }

QRect InkBox(const QImage& img) {
  int left = img.width(), top = img.height(), right = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (White(line[x])) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool Near(QColor a, QColor b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Mean of the channel differences of two pictures of one size, 0 to 255.
double MeanDifference(const QImage& x, const QImage& y) {
  if (x.size() != y.size()) return 255;
  double sum = 0;
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i) {
      const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

class PrintTest : public ShownWindowFixture {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
      GTEST_FAIL() << "pdftoppm and pdfinfo (poppler-utils) are needed";
    ASSERT_TRUE(dir.isValid());
    ShownWindowFixture::SetUp();
  }
  // The dialog's stand-in: accepts with a PDF file at `dpi`.
  void ChoosePdf(const QString& file, int dpi) {
    w->Printer().OnExecute = [=, this](QPrinter& printer) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      printer.setResolution(dpi);
      return true;
    };
  }
  QString File(const char* name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  int dialogs = 0;
};

// On a 600 dpi page the 428 x 359 client area of a 96 dpi screen is 2675 x 2244
// dots, from the printable area's upper left point; other resolutions give the
// same physical size.
TEST_F(PrintTest, ClientAreaAtItsScreenSizeFromThePrintableOrigin) {
  ASSERT_EQ(Child<QWidget>(w, "ClientArea")->logicalDpiX(), 96);
  struct Row {
    int dpi;
    int tolerance;  // in 600 dpi dots, from rounding at the other resolution
  };
  for (const Row row : {Row{600, 1}, Row{300, 3}, Row{1200, 2}}) {
    SCOPED_TRACE(row.dpi);
    const QString pdf = File("page.pdf");
    QFile::remove(pdf);
    ChoosePdf(pdf, row.dpi);
    Child<QAction>(w, "Print1")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    const Rendered r = Render(pdf, 600, dir.path());
    ASSERT_FALSE(r.page.isNull());
    EXPECT_EQ(r.pages, 1);

    const QPoint origin = w->Printer().Printer().pageLayout().paintRectPixels(600).topLeft();
    const QRect ink = InkBox(r.page);
    EXPECT_NEAR(ink.left(), origin.x(), row.tolerance);
    EXPECT_NEAR(ink.top(), origin.y(), row.tolerance);
    EXPECT_NEAR(ink.width(), 2675, row.tolerance);
    EXPECT_NEAR(ink.height(), 2244, row.tolerance);

    // Known pixels, each in the middle of a screen pixel: the navy result panel,
    // the purple input panel, the window colour under the tip.
    auto at = [&](int x, int y) {
      return r.page.pixelColor(origin + QPoint(x * 600 / 96 + 3, y * 600 / 96 + 3));
    };
    EXPECT_TRUE(Near(at(230, 250), QColor(0, 0, 128))) << at(230, 250).name().toStdString();
    EXPECT_TRUE(Near(at(230, 100), Child<QFrame>(w, "Input")->palette().color(QPalette::Window)));
    EXPECT_TRUE(Near(at(2, 358), QColor(240, 240, 240)));
  }
}

// A value typed and not left gets its field's check before the page: the page
// shows it beside its own results. A refused value shows its message and
// prints nothing.
TEST_F(PrintTest, EditedFieldIsCheckedAndRecalculatedBeforeThePage) {
  ChoosePdf(File("before.pdf"), 600);
  Child<QAction>(w, "Print1")->trigger();
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");
  ChoosePdf(File("after.pdf"), 600);
  MessageBoxWatch boxes;
  Child<QAction>(w, "Print1")->trigger();
  EXPECT_EQ(boxes.Texts(), QStringList());
  EXPECT_EQ(QApplication::focusWidget(), Child<TEdit>(w, "Vinkel_A"));
  // Worked out apart from the program for A = 45, b = 30, a1 = a2 = 150.
  EXPECT_EQ(Results(),
            QStringList({"11.31", "22.90", "152.97", "11.31", "22.90", "152.97", "393.12", "159.12"}));

  // The page holds the picture pixel for pixel: sampled in the middle of each
  // screen pixel, the field and the results show what they show now.
  QDir(dir.path()).mkpath("b");
  QDir(dir.path()).mkpath("a");
  const QImage b = Render(File("before.pdf"), 600, dir.path() + "/b").page;
  const QImage a = Render(File("after.pdf"), 600, dir.path() + "/a").page;
  ASSERT_FALSE(a.isNull());
  ASSERT_FALSE(b.isNull());
  const QPoint origin = w->Printer().Printer().pageLayout().paintRectPixels(600).topLeft();
  auto printed = [&](const QImage& page, QWidget* part) {
    const QPoint at = part->mapTo(Child<QWidget>(w, "ClientArea"), QPoint(0, 0));
    QImage out(part->size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
      for (int x = 0; x < out.width(); ++x)
        out.setPixel(x, y,
                     page.pixel(origin + QPoint((at.x() + x) * 600 / 96 + 3, (at.y() + y) * 600 / 96 + 3)));
    return out;
  };
  auto onScreen = [](QWidget* part) { return part->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  EXPECT_LT(MeanDifference(printed(a, Child<TEdit>(w, "Vinkel_A")), onScreen(Child<TEdit>(w, "Vinkel_A"))), 8)
      << "the new text";
  EXPECT_GT(MeanDifference(printed(b, Child<TEdit>(w, "Vinkel_A")), onScreen(Child<TEdit>(w, "Vinkel_A"))),
            20)
      << "not the old one";
  EXPECT_LT(MeanDifference(printed(a, Child<QFrame>(w, "Result")), onScreen(Child<QFrame>(w, "Result"))), 8)
      << "its results";
  EXPECT_NE(printed(a, Child<QFrame>(w, "Result")), printed(b, Child<QFrame>(w, "Result")))
      << "not the old results";

  // Refused: the message, the focus back in the field, no dialog, no page.
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "0");
  dialogs = 0;
  ChoosePdf(File("refused.pdf"), 600);
  Child<QAction>(w, "Print1")->trigger();
  EXPECT_EQ(boxes.Texts(), QStringList({"You must enter a valid angle (1-179 degrees)."}));
  EXPECT_EQ(dialogs, 0);
  EXPECT_FALSE(QFile::exists(File("refused.pdf")));
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
}

// The real dialog on a machine with no printer installed: a PDF file is the
// printer. Cancelled, nothing is printed and the printer stays as it was.
TEST_F(PrintTest, RealDialogPrintsToAPdfFileOrCancels) {
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "accept" : "cancel");
    const QString pdf = File(accept ? "accepted.pdf" : "cancelled.pdf");
    QPrinter& printer = w->Printer().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(300);
    bool seen = false;
    OnNextModal(
        [&](QWidget* modal) {
          auto* dialog = qobject_cast<QPrintDialog*>(modal);
          ASSERT_NE(dialog, nullptr);
          seen = true;
          EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
          EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
          // The platform's dialog shows its page range all the same: the
          // control is off, and a range set anyway prints the one page whole.
          auto* range = dialog->findChild<QWidget*>("gbPrintRange");
          ASSERT_NE(range, nullptr);
          EXPECT_FALSE(range->isEnabled());
          if (auto* pages = dialog->findChild<QRadioButton*>("printRange")) pages->setChecked(true);
          if (auto* from = dialog->findChild<QSpinBox*>("from")) from->setValue(5);
          if (auto* to = dialog->findChild<QSpinBox*>("to")) to->setValue(5);
          if (accept)
            dialog->accept();
          else
            dialog->reject();
        },
        20000);
    Child<QAction>(w, "Print1")->trigger();
    EXPECT_TRUE(seen);
    QApplication::processEvents();
    EXPECT_EQ(QFile::exists(pdf), accept);
    EXPECT_EQ(printer.outputFileName(), pdf);
    if (!accept) {
      EXPECT_EQ(printer.resolution(), 300);
    }
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
    if (accept) {
      EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
      const Rendered r = Render(pdf, 30, dir.path());
      EXPECT_EQ(r.pages, 1);
      EXPECT_FALSE(InkBox(r.page).isEmpty()) << "the window, not an empty page";
    }
  }
}

// No printer of any kind, or one that cannot be opened: the central error box,
// and nothing printed.
TEST_F(PrintTest, PrinterFaultsShowTheCentralErrorBox) {
  struct Row {
    bool available;
    const char* file;
    int dialogs;
    const char* message;
  };
  const Row rows[] = {
      {false, "page.pdf", 0, "There is no default printer currently selected."},
      {true, "no-such-folder/page.pdf", 1, "Printer selected is not valid."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    dialogs = 0;
    w->Printer().OnPrinterAvailable = [&](const QPrinter&) { return row.available; };
    ChoosePdf(File(row.file), 600);
    MessageBoxWatch boxes;
    Child<QAction>(w, "Print1")->trigger();
    EXPECT_EQ(dialogs, row.dialogs);
    EXPECT_EQ(boxes.Texts(), QStringList({row.message}));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(QFile::exists(File(row.file)));
  }
}

// The picture goes into the page without loss: a compressed one shows halos
// around the white-on-navy texts.
TEST_F(PrintTest, PictureIsStoredWithoutLoss) {
  const QString pdf = File("lossless.pdf");
  ChoosePdf(pdf, 600);
  Child<QAction>(w, "Print1")->trigger();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the picture is in the file";
  EXPECT_FALSE(bytes.contains("/DCTDecode")) << "no JPEG";
}

// Nothing of printing is made before Print is first chosen; then the printer
// stays, with the choice of its last run, for the rest of the run.
TEST_F(PrintTest, PrinterIsMadeWhenPrintIsFirstChosenAndKept) {
  EXPECT_FALSE(w->Printer().PrinterMade());
  EXPECT_TRUE(w->findChildren<QPrintDialog*>().isEmpty());
  ChoosePdf(File("first.pdf"), 300);
  Child<QAction>(w, "Print1")->trigger();
  ASSERT_TRUE(w->Printer().PrinterMade());
  QPrinter* first = &w->Printer().Printer();
  w->Printer().OnExecute = [&](QPrinter& printer) {
    EXPECT_EQ(&printer, first);
    EXPECT_EQ(printer.resolution(), 300) << "the last run's choice";
    EXPECT_EQ(printer.outputFileName(), File("first.pdf"));
    return false;
  };
  Child<QAction>(w, "Print1")->trigger();
}

TEST(MulDiv, RoundsToTheNearestWholeNumber) {
  struct Row {
    int a, b, c, expected;
  };
  const Row rows[] = {{428, 600, 96, 2675}, {359, 600, 96, 2244}, {359, 300, 96, 1122}, {428, 96, 96, 428},
                      {5, 1, 2, 3},         {-5, 1, 2, -3},       {5, 1, -2, -3},       {7, 1, 3, 2}};
  for (const Row& r : rows) EXPECT_EQ(MulDiv(r.a, r.b, r.c), r.expected) << r.a << "*" << r.b << "/" << r.c;
}

}  // namespace
