// The cut sheet: on the real main window, File > Cut sheet.. with the figures
// it shows for the fields and the check of the field being edited; alone, built
// from a joint sheet without a main window, its rows, Copy, the lengths choice,
// the keyboard, F1, and the printed page read back from a PDF.
//
// The expected figures are known values: the saw settings and results below
// come from an independent vector construction of each joint (the planes of the
// two boards, the joint line, the angle between the faces across it).

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "ModalWatch.h"
#include "ToolOutput.h"
#include "WindowFixture.h"
#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "ui/CutSheet.h"
#include "ui/Remembered.h"
#include "platform/qt/Application.h"
#include "platform/qt/HelpEngine.h"

namespace {

// Figures in the sheet's order: A b a1 a2 B1 C1 d1 B2 C2 d2 c TrueAngle Miter1 Miter2 Bevel.
const QStringList kNames = {"A",  "b",  "a1", "a2",        "B1",     "C1",     "d1",   "B2",
                            "C2", "d2", "c",  "TrueAngle", "Miter1", "Miter2", "Bevel"};

struct JointRow {
  const char* what;
  QStringList fields;   // the four field texts
  QStringList figures;  // the fifteen figure texts
};

const JointRow kDefaults = {"the defaults",
                            {"90,00", "30,00", "150,00", "150,00"},
                            {"90.00", "30.00", "150.00", "150.00", "11.31", "45.56", "152.97", "11.31",
                             "45.56", "152.97", "214.24", "164.06", "44.44", "44.44", "7.97"}};

// How both fixtures read a sheet.
struct SheetReading {
  static QStringList Figures(const TCutSheet& sheet) {
    QStringList texts;
    for (QLabel* value : sheet.Values) texts << value->text();
    return texts;
  }

  static QLabel* FigureLabel(const TCutSheet& sheet, const char* name) {
    return sheet.Values[kNames.indexOf(QLatin1String(name))];
  }
  static QString Figure(const TCutSheet& sheet, const char* name) { return FigureLabel(sheet, name)->text(); }
};

// Runs `act` on the sheet once it shows modally; closes it afterwards if `act`
// left it open. `open` shows it.
void WithModalSheet(const std::function<void()>& open, const std::function<void(TCutSheet&)>& act) {
  bool shown = false;
  OnNextModal([&](QWidget* modal) {
    auto* sheet = qobject_cast<TCutSheet*>(modal);
    if (!sheet) {
      ADD_FAILURE() << "the modal window is not the cut sheet: " << modal->metaObject()->className();
      modal->close();
      return;
    }
    shown = true;
    act(*sheet);
    if (sheet->isVisible()) sheet->reject();
  });
  open();
  EXPECT_TRUE(shown);
}

QString RunTool(const QString& program, const QStringList& args) {
  return ToolOutput(program, args, 20000).value_or(QStringLiteral("<%1 failed>").arg(program));
}

}  // namespace

class CutSheetTest : public ShownWindowFixture, public SheetReading {
 protected:
  void SetUp() override {
    TCutSheet::LengthChoice = LengthFormat::Decimal;
    TCutSheet::SlopeChoice = SlopeFormat::Degrees;
    ShownWindowFixture::SetUp();
  }

  void SetFields(const QStringList& texts) {
    const auto fields = WindowFields(w);
    for (int i = 0; i < 4; ++i) fields[i]->setText(texts[i]);
  }

  // Chooses File > Cut sheet.. and runs `act` on the sheet once it shows; the
  // sheet is closed afterwards if `act` left it open.
  void WithSheet(const std::function<void(TCutSheet&)>& act) {
    WithModalSheet([&] { Child<QAction>(w, "CutSheet1")->trigger(); }, act);
  }
};

// The dialog alone: built from the joint sheet of four texts, with no main
// window, under an application object whose help requests are recorded.
class CutSheetAloneTest : public ::testing::Test, public SheetReading {
 protected:
  void SetUp() override {
    TCutSheet::LengthChoice = LengthFormat::Decimal;
    TCutSheet::SlopeChoice = SlopeFormat::Degrees;
    app_ = std::make_unique<TApplication>();
    app_->Title = QStringLiteral("Tervalo Vantrel");
    app_->OnHelpContext = [this](int context) { contexts.push_back(context); };
  }
  void TearDown() override { app_.reset(); }

  void SetFields(const QStringList& texts) { texts_ = texts; }

  // The sheet of the texts, shown modally as the window shows it.
  void OpenSheet() {
    std::array<std::string, kInputCount> texts;
    std::array<std::string_view, kInputCount> views;
    for (std::size_t i = 0; i < kInputCount; ++i) views[i] = texts[i] = texts_[int(i)].toStdString();
    const JointSheet joint = SheetFromTexts(views);
    ASSERT_TRUE(joint.computed) << joint.message;
    TCutSheet sheet(joint);
    sheet.exec();
  }

  // Opens the sheet and runs `act` on it once it shows.
  void WithSheet(const std::function<void(TCutSheet&)>& act) {
    WithModalSheet([&] { OpenSheet(); }, act);
  }

  std::unique_ptr<TApplication> app_;
  std::vector<int> contexts;  // help topics asked for
  QStringList texts_ = kDefaults.fields;
};

TEST_F(CutSheetTest, MenuItemSitsUnderPrintWithItsOwnAccelerator) {
  const QList<QAction*> items = Child<QMenu>(w, "File1")->actions();
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "&Print..");
  EXPECT_EQ(items[1], Child<QAction>(w, "CutSheet1"));
  EXPECT_EQ(Child<QAction>(w, "CutSheet1")->text(), "&Cut sheet..");
  EXPECT_EQ(items.last()->text(), "&Exit");
}

TEST_F(CutSheetTest, ShowsTheValuesResultsAndSawSettingsOfTheFields) {
  const JointRow rows[] = {
      kDefaults,
      {"an obtuse cut on leg 1: its miter turns the other way",
       {"135", "20", "100", "60"},
       {"135.00", "20.00", "100.00", "60.00", "11.31", "98.45", "101.98", "18.43", "37.84", "63.25", "103.10",
        "166.93", "-8.45", "52.16", "6.53"}},
      {"a nearly upright box corner",
       {"90", "1000", "1", "1"},
       {"90.00", "1000.00", "1.00", "1.00", "89.94", "89.94", "1000.00", "89.94", "89.94", "1000.00",
        "1000.00", "90.00", "0.06", "0.06", "45.00"}},
  };
  for (const JointRow& row : rows) {
    SCOPED_TRACE(row.what);
    SetFields(row.fields);
    WithSheet([&](TCutSheet& sheet) {
      EXPECT_EQ(Figures(sheet), row.figures);
      EXPECT_EQ(sheet.windowTitle(), "Cut sheet");
    });
    // The window shows the same results as the sheet.
    EXPECT_EQ(Results(), row.figures.mid(4, 8));
  }
}

TEST_F(CutSheetTest, ChecksTheFieldBeingEditedAndRecalculatesFirst) {
  SetFields({"90", "20", "100", "60"});
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "135");  // typed, not left
  WithSheet([&](TCutSheet& sheet) {
    EXPECT_EQ(Figure(sheet, "A"), "135.00");
    EXPECT_EQ(Figure(sheet, "Miter1"), "-8.45");
  });
  EXPECT_EQ(Results(),
            QStringList({"11.31", "98.45", "101.98", "18.43", "37.84", "63.25", "103.10", "166.93"}));
}

TEST_F(CutSheetTest, ARefusalShowsItsMessageAndOpensNothing) {
  struct Row {
    const char* what;
    QStringList fields;
    QString typed;  // into the angle field, which keeps the focus
    QString message;
    bool selected;  // the focus comes back with the text selected, as after leaving the field
  } rows[] = {
      {"the field's own check",
       {"90", "30", "150", "150"},
       "0.5",
       "You must enter a valid angle (1-179 degrees).",
       true},
      {"the four together",
       {"90", "2000", "1", "150"},
       "90",
       "You must enter valid data in all four fields.",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetFields(row.fields);
    TypeInto(Child<TEdit>(w, "Vinkel_A"), row.typed);
    MarkResults();
    int sheets = 0;
    QTimer sheetWatch;
    sheetWatch.setInterval(10);
    QObject::connect(&sheetWatch, &QTimer::timeout, [&] {
      if (auto* sheet = qobject_cast<TCutSheet*>(QApplication::activeModalWidget())) {
        ++sheets;
        sheet->reject();
      }
    });
    sheetWatch.start();
    MessageBoxWatch boxes;
    Child<QAction>(w, "CutSheet1")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.Texts(), QStringList({row.message}));
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(Results(), Marked());
    if (row.selected)
      EXPECT_TRUE(FocusBackWithSelection(Child<TEdit>(w, "Vinkel_A")));
    else
      EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
  }
}

// The rows hold the figure table: each value named by its figure, in the
// table's order, beside the table's caption.
TEST_F(CutSheetAloneTest, RowsFollowTheFigureTable) {
  WithSheet([&](TCutSheet& sheet) {
    QStringList names, captions;
    for (QLabel* value : sheet.Values) {
      names << value->objectName();
      QStringList beside;
      for (QLabel* label : sheet.findChildren<QLabel*>())
        if (label->buddy() == value) beside << label->text();
      captions << beside.join('|');
    }
    QStringList tableNames, tableCaptions;
    for (const FigureRow& row : kFigures) {
      tableNames << QLatin1String(row.name);
      tableCaptions << QLatin1String(row.caption);
    }
    EXPECT_EQ(names, kNames);
    EXPECT_EQ(names, tableNames);
    EXPECT_EQ(captions, tableCaptions);
  });
}

TEST_F(CutSheetAloneTest, CopyPutsNameTabTextLinesOnTheClipboard) {
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  SetFields(kDefaults.fields);
  WithSheet([&](TCutSheet& sheet) { sheet.CopyButton->click(); });
  EXPECT_EQ(
      QGuiApplication::clipboard()->text(),
      "A\t90.00\nb\t30.00\na1\t150.00\na2\t150.00\n"
      "B1\t11.31\nC1\t45.56\nd1\t152.97\nB2\t11.31\nC2\t45.56\nd2\t152.97\nc\t214.24\nTrueAngle\t164.06\n"
      "Miter1\t44.44\nMiter2\t44.44\nBevel\t7.97\n");
}

// A miter just below zero (leg 1 square to the connection line) shows as 0.00.
TEST_F(CutSheetAloneTest, SawSettingShowingZeroHasNoSign) {
  SetFields({"120", "30", "150", "74.999"});
  WithSheet([&](TCutSheet& sheet) {
    EXPECT_EQ(Figure(sheet, "Miter1"), "0.00");
    sheet.CopyButton->click();
  });
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\nMiter1\t0.00\n"));
}

TEST_F(CutSheetAloneTest, LengthsInFeetAndInchesLastUntilTheProgramEnds) {
  SetFields(kDefaults.fields);
  WithSheet([&](TCutSheet& sheet) {
    EXPECT_EQ(sheet.Lengths->currentText(), "Decimal");
    sheet.Lengths->setFocus();
    QTest::keyClick(sheet.Lengths, Qt::Key_Down);  // feet-inches to 1/16
    EXPECT_EQ(sheet.Lengths->currentText(), "Feet-inches to 1/16");
    // Lengths change; angles keep their two decimals.
    EXPECT_EQ(Figures(sheet),
              QStringList({"90.00", "2' 6\"", "12' 6\"", "12' 6\"", "11.31", "45.56", "12' 9\"", "11.31",
                           "45.56", "12' 9\"", "17' 10-1/4\"", "164.06", "44.44", "44.44", "7.97"}));
  });
  // The next opening keeps the choice.
  WithSheet([&](TCutSheet& sheet) {
    EXPECT_EQ(sheet.Lengths->currentText(), "Feet-inches to 1/16");
    EXPECT_EQ(Figure(sheet, "d1"), "12' 9\"");
    sheet.CopyButton->click();
    QTest::keyClick(sheet.Lengths, Qt::Key_Down);  // to 1/32
    EXPECT_EQ(Figure(sheet, "d1"), "12' 8-31/32\"");
    EXPECT_EQ(Figure(sheet, "c"), "17' 10-1/4\"");
  });
  EXPECT_EQ(QGuiApplication::clipboard()->text().split('\n').filter(QRegularExpression("^(d1|c)\t")),
            QStringList({"d1\t12' 9\"", "c\t17' 10-1/4\""}));
  WithSheet([&](TCutSheet& sheet) { EXPECT_EQ(sheet.Lengths->currentText(), "Feet-inches to 1/32"); });
}

// Slopes typed in the depths are shown as typed with the depth they gave; B1
// and B2 in the slope choice, which lasts as the lengths choice does.
// 35 degrees over 30: 42.8444402 deep, rise in 12 8.40249, percent 70.02075;
// 8:12 is 45 deep over 30, 8 in 12, 66.67 percent (mpmath).
TEST_F(CutSheetAloneTest, SlopesAsTypedAndInTheChosenForm) {
  SetFields({"90", "30", QString::fromUtf8(" 35° "), "8 : 12"});
  WithSheet([&](TCutSheet& sheet) {
    EXPECT_EQ(sheet.Slopes->currentText(), "Degrees");
    EXPECT_EQ(Figure(sheet, "a1"), QString::fromUtf8("35° \u2192 42.84"));
    EXPECT_EQ(Figure(sheet, "a2"), QString::fromUtf8("8 : 12 \u2192 45.00"));
    EXPECT_EQ(Figure(sheet, "B1"), "35.00");
    EXPECT_EQ(Figure(sheet, "B2"), "33.69");
    const QString C1 = Figure(sheet, "C1");
    sheet.Slopes->setFocus();
    QTest::keyClick(sheet.Slopes, Qt::Key_Down);
    EXPECT_EQ(sheet.Slopes->currentText(), "Rise in 12");
    EXPECT_EQ(Figure(sheet, "B1"), "8.40:12");
    EXPECT_EQ(Figure(sheet, "B2"), "8.00:12");
    EXPECT_EQ(Figure(sheet, "C1"), C1);  // other angles stay in degrees
    QTest::keyClick(sheet.Slopes, Qt::Key_Down);
    EXPECT_EQ(Figure(sheet, "B1"), "70.02%");
    EXPECT_EQ(Figure(sheet, "B2"), "66.67%");
    QTest::keyClick(sheet.Lengths, Qt::Key_Down);  // feet-inches: the depth follows, the slope stays as typed
    EXPECT_EQ(Figure(sheet, "a2"), QString::fromUtf8("8 : 12 \u2192 3' 9\""));
    sheet.CopyButton->click();
  });
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QString::fromUtf8("\nB1\t70.02%\n")));
  WithSheet([&](TCutSheet& sheet) { EXPECT_EQ(sheet.Slopes->currentText(), "Percent"); });
}

TEST_F(CutSheetAloneTest, WorksFromTheKeyboardAndNamesEveryFigure) {
  SetFields(kDefaults.fields);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  OnNextModal([&](QWidget* modal) {
    auto* sheet = qobject_cast<TCutSheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == sheet->Lengths; }));
    // Tab order: Lengths, Slopes, the joint's and the saw's controls, the
    // template buttons, then Copy, Print, Close.
    for (QWidget* next : {static_cast<QWidget*>(sheet->Slopes), static_cast<QWidget*>(sheet->JointKindBox),
                          static_cast<QWidget*>(sheet->Thickness1), static_cast<QWidget*>(sheet->Thickness2),
                          static_cast<QWidget*>(sheet->SawKindBox), static_cast<QWidget*>(sheet->TurnLeft),
                          static_cast<QWidget*>(sheet->TurnRight), static_cast<QWidget*>(sheet->TiltLeft),
                          static_cast<QWidget*>(sheet->TiltRight), static_cast<QWidget*>(sheet->Step),
                          static_cast<QWidget*>(sheet->Unit), static_cast<QWidget*>(sheet->TemplateButton),
                          static_cast<QWidget*>(sheet->CalibrateButton),
                          static_cast<QWidget*>(sheet->CopyButton), static_cast<QWidget*>(sheet->PrintButton),
                          static_cast<QWidget*>(sheet->CloseButton), static_cast<QWidget*>(sheet->Lengths)}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Mnemonics by the menu's rule: Lengths, Copy, Print, Close.
    EXPECT_EQ(sheet->CopyButton->text(), "&Copy");
    EXPECT_EQ(sheet->PrintButton->text(), "&Print..");
    EXPECT_EQ(sheet->CloseButton->text(), "Cl&ose");
    QTest::keyClick(sheet, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([] { return QGuiApplication::clipboard()->text().startsWith("A\t90.00\n"); }));

    const struct {
      const char* name;
      const char* accessible;
    } names[] = {{"A", "Angle A (degrees): 90.00"},
                 {"C1", "Leg 1: Angle C: 45.56"},
                 {"TrueAngle", "True connectionangle: 164.06"},
                 {"Miter2", "Leg 2: Miter: 44.44"},
                 {"Bevel", "Bevel, both legs: 7.97"}};
    for (const auto& n : names)
      EXPECT_EQ(FigureLabel(*sheet, n.name)->accessibleName(), n.accessible) << n.name;
    QStringList all;
    for (QLabel* value : sheet->Values) all << value->accessibleName();
    all.removeDuplicates();
    EXPECT_EQ(all.size(), kNames.size());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  OpenSheet();
  EXPECT_TRUE(WaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

TEST_F(CutSheetAloneTest, F1OpensTheCutSheetTopic) {
  WithSheet([&](TCutSheet& sheet) {
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == sheet.Lengths; }));
    QTest::keyClick(sheet.Lengths, Qt::Key_F1);
  });
  EXPECT_EQ(contexts, std::vector<int>({113}));
}

// With the real help engine: the help comes up in front of the sheet and is used
// while the sheet stays open.
TEST_F(CutSheetTest, F1GivesAHelpWindowUsableWhileTheSheetIsOpen) {
  app_->OnHelpContext = [](int context) {
    HelpEngine::ShowContext(QStringLiteral(VANTREL_HELP_PATH), context, Application->MainForm(),
                            Application->Title);
  };
  WithSheet([&](TCutSheet& sheet) {
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == sheet.Lengths; }));
    QTest::keyClick(sheet.Lengths, Qt::Key_F1);
    QWidget* help = HelpEngine::Window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == help; }));
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), sheet.windowHandle());  // kept above the sheet
    // A click on its Contents button, as the window system delivers it, is taken.
    QPushButton* contents = nullptr;
    for (QPushButton* b : help->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("&Contents")) contents = b;
    ASSERT_NE(contents, nullptr);
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                      contents->mapTo(help, contents->rect().center()));
    EXPECT_TRUE(help->windowTitle().endsWith(QStringLiteral("Contents")))
        << help->windowTitle().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), &sheet);
  });
  // The sheet closed, the help stays open on its own.
  QWidget* help = HelpEngine::Window();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->parentWidget(), nullptr);
  delete help;
}

// The page as printed through the Print button, read back from the PDF.
class CutSheetPrintTest : public CutSheetAloneTest {
 protected:
  // Prints the sheet of the fields to a PDF on paper of the size given.
  void PrintToPdf(const QString& file, QPageSize::PageSizeId paper) {
    WithSheet([&](TCutSheet& sheet) {
      sheet.OnExecute = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(paper));
        printer.setResolution(600);
        return true;
      };
      sheet.PrintButton->click();
    });
  }

  QTemporaryDir dir_;
};

TEST_F(CutSheetPrintTest, PrintsATextPageWithTheFiguresAndTheDrawingAtItsTrueSize) {
  ASSERT_TRUE(dir_.isValid());
  const struct {
    QPageSize::PageSizeId paper;
    const char* size;  // as pdfinfo names it
  } rows[] = {{QPageSize::A4, "(A4)"}, {QPageSize::Letter, "(letter)"}};
  SetFields({"135", "20", "100", "60"});
  for (const auto& row : rows) {
    SCOPED_TRACE(row.size);
    const QString pdf = dir_.filePath(QStringLiteral("sheet-%1.pdf").arg(int(row.paper)));
    PrintToPdf(pdf, row.paper);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(row.size)) << info.toStdString();

    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    const QString lines[] = {
        "Tervalo Vantrel - Cut sheet",
        "Date: " + QDate::currentDate().toString(Qt::ISODate),
        "Input data",
        R"(Angle A \(degrees\)\s+A\s+135\.00)",
        R"(Height b\s+b\s+20\.00)",
        R"(Leg 1: Depth a\s+a1\s+100\.00)",
        R"(Leg 2: Depth a\s+a2\s+60\.00)",
        R"(Leg 1: Angle C\s+C1\s+98\.45)",
        R"(Leg 2: Materialwidth d\s+d2\s+63\.25)",
        R"(Connectionlength c\s+c\s+103\.10)",
        R"(True connectionangle\s+TrueAngle\s+166\.93)",
        "Saw settings for a mitred joint",
        R"(Leg 1: Miter\s+Miter1\s+-8\.45)",
        R"(Leg 2: Miter\s+Miter2\s+52\.16)",
        R"(Bevel, both legs\s+Bevel\s+6\.53)",
        "a negative miter turns the saw",
    };
    for (const QString& line : lines)
      EXPECT_TRUE(text.contains(QRegularExpression(line))) << line.toStdString() << "\n"
                                                           << text.toStdString();

    // The drawing: one picture of 225 x 333 pixels, placed at 96 per inch, so
    // it is as large on paper as on the screen.
    const QStringList images = RunTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(images.size(), 1) << images.join('\n').toStdString();
    const QStringList cols = images[0].simplified().split(' ');
    ASSERT_GE(cols.size(), 14);
    EXPECT_EQ(cols[3], "225");  // width
    EXPECT_EQ(cols[4], "333");  // height
    EXPECT_EQ(cols[12], "96");  // x-ppi
    EXPECT_EQ(cols[13], "96");  // y-ppi
  }
}

TEST_F(CutSheetPrintTest, LengthsArePrintedInTheChosenForm) {
  ASSERT_TRUE(dir_.isValid());
  TCutSheet::LengthChoice = LengthFormat::Inch16;
  SetFields(kDefaults.fields);
  const QString pdf = dir_.filePath(QStringLiteral("inches.pdf"));
  PrintToPdf(pdf, QPageSize::A4);
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  for (const char* line : {R"(Lengths: Feet-inches to 1/16)", R"(Leg 1: Materialwidth d\s+d1\s+12' 9")",
                           R"(Connectionlength c\s+c\s+17' 10-1/4")", R"(Leg 1: Angle C\s+C1\s+45\.56)"})
    EXPECT_TRUE(text.contains(QRegularExpression(line))) << line << "\n" << text.toStdString();
}

// The Slopes choice made in the dialog is the one on the page, B1 and B2
// written in it under the line that names it; and the next run starts with it.
TEST_F(CutSheetPrintTest, SlopesArePrintedInTheChosenFormAndRemembered) {
  ASSERT_TRUE(dir_.isValid());
  // Rise over 12 of run: 12 * 30 / 150 and 12 * 30 / 100.
  SetFields({"90", "30", "150", "100"});
  const QString pdf = dir_.filePath(QStringLiteral("rise.pdf"));
  WithSheet([&](TCutSheet& sheet) {
    sheet.Slopes->setCurrentIndex(1);
    ASSERT_EQ(sheet.Slopes->currentText(), "Rise in 12");
    sheet.OnExecute = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    sheet.PrintButton->click();
  });
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
  for (const char* line : {R"(Slopes: Rise in 12)", R"(\bB1\s+2\.40:12)", R"(\bB2\s+3\.60:12)"})
    EXPECT_TRUE(text.contains(QRegularExpression(line))) << line << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QRegularExpression(R"(\bB1\s+11\.31)"))) << text.toStdString();

  // The next run: the choice comes back from the settings.
  TCutSheet::SlopeChoice = SlopeFormat::Degrees;
  TCutSheet::LoadChoices();
  EXPECT_EQ(TCutSheet::SlopeChoice, SlopeFormat::In12);
  WithSheet([&](TCutSheet& sheet) { EXPECT_EQ(sheet.Slopes->currentIndex(), 1); });
  RememberSlopes(kCutSheetSlopesKey, SlopeFormat::Degrees);
}

TEST_F(CutSheetPrintTest, CancellingThePrintDialogPrintsNothing) {
  ASSERT_TRUE(dir_.isValid());
  const QString pdf = dir_.filePath(QStringLiteral("cancelled.pdf"));
  WithSheet([&](TCutSheet& sheet) {
    sheet.OnExecute = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return false;
    };
    sheet.PrintButton->click();
    EXPECT_TRUE(sheet.isVisible());
  });
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The help topic F1 opens, in the shipped help file.
TEST(CutSheetHelp, TheTopicHasTheWorkedExampleAndTheContentsLinkToIt) {
  const HelpDocument doc = HelpDocument::Load(QStringLiteral(VANTREL_HELP_PATH));
  ASSERT_TRUE(doc.error.isEmpty()) << doc.error.toStdString() << " line " << doc.errorLine;
  ASSERT_EQ(doc.topics.count(kCutSheetHelpContext), 1u);
  QString words;
  for (const HelpBlock& b : doc.topics.at(kCutSheetHelpContext).blocks) {
    words += b.text + ' ';
    if (b.kind == HelpBlock::Kind::See) EXPECT_EQ(doc.topics.count(b.context), 1u) << b.context;
  }
  for (const char* part : {"90, height 30 and both depths 150", "44.44", "7.97", "negative miter",
                           "miter saw", "table saw", "Copy", "Print"})
    EXPECT_TRUE(words.contains(QLatin1String(part))) << part;

  bool linked = false;
  for (const HelpBlock& b : doc.topics.at(1002).blocks)
    linked = linked || (b.kind == HelpBlock::Kind::See && b.context == kCutSheetHelpContext);
  EXPECT_TRUE(linked);
}
