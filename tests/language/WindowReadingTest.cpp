// The main window reads a person's numbers with its language's marks: a number
// whose only mark is the thousands separator before three digits is refused by
// its field's name with both readings; every other text reads as before. The
// angle takes "N sides" in the window's word for sides too, and a paste is
// trimmed before its length is checked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "Child.h"
#include "WindowFixture.h"
#include "platform/qt/Language.h"

namespace {

enum class Expect {
  Same,       // reads as `other` does: the same results
  Ambiguous,  // refused with both readings
  Refused,    // refused, naming the field
};

struct Row {
  const char* field;  // the control's name
  const char* text;
  Expect expect;
  const char* other = nullptr;      // Same: the text it reads as
  const char* thousands = nullptr;  // Ambiguous: the separator taken as one
  const char* decimal = nullptr;    // Ambiguous: taken as the decimal mark
};

struct Language {
  const char* name;
  const char* locale;
  const char* code;
  const char* sidesWord;  // the catalog's word, given by a translator of the test
  std::vector<Row> rows;
};

const Language kLanguages[] = {
    {"English",
     "en_US",
     "",
     nullptr,
     {
         {"Hojde_b", "1,200", Expect::Ambiguous, nullptr, "1200", "1.2"},
         {"Dybde_a1", " 2,400 ", Expect::Ambiguous, nullptr, "2400", "2.4"},
         {"Dybde_a2", "+1,500", Expect::Ambiguous, nullptr, "1500", "1.5"},
         {"Hojde_b", "1.200", Expect::Same, "1.2"},
         {"Hojde_b", "1,20", Expect::Same, "1.2"},
         {"Hojde_b", "1,2000", Expect::Same, "1.2"},
         {"Hojde_b", "12,5", Expect::Same, "12.5"},
         {"Hojde_b", "1200", Expect::Same, "1200.0"},
         {"Hojde_b", "30\u00bd", Expect::Same, "30.5"},
         {"Dybde_a1", "12\u2019 6\u201d", Expect::Same, "150"},
         {"Dybde_a1", "12\u2032 6\u2033", Expect::Same, "150"},
         {"Dybde_a1", "5' 13\"", Expect::Refused},
         {"Vinkel_A", "22.5\u00b030'", Expect::Refused},
         {"Vinkel_A", "6 sides", Expect::Same, "120"},
     }},
    {"Danish",
     "da_DK",
     "da",
     "sider",
     {
         {"Hojde_b", "1.500", Expect::Ambiguous, nullptr, "1500", "1,5"},
         {"Dybde_a2", " 2.400", Expect::Ambiguous, nullptr, "2400", "2,4"},
         {"Hojde_b", "1,500", Expect::Same, "1,5"},
         {"Hojde_b", "1.5", Expect::Same, "1,5"},
         {"Hojde_b", "1.5000", Expect::Same, "1,5"},
         {"Hojde_b", "30\u00bd", Expect::Same, "30,5"},
         {"Dybde_a1", "12\u2019 6\u201d", Expect::Same, "150"},
         {"Dybde_a1", "5' 13\"", Expect::Refused},
         {"Vinkel_A", "6 sider", Expect::Same, "120"},
         {"Vinkel_A", "8 SIDER", Expect::Same, "135"},
         {"Vinkel_A", "6 sides", Expect::Same, "120"},
     }},
    {"German",
     "de_DE",
     "de",
     "Seiten",
     {
         {"Hojde_b", "1.500", Expect::Ambiguous, nullptr, "1500", "1,5"},
         {"Vinkel_A", "1.100", Expect::Ambiguous, nullptr, "1100", "1,1"},
         {"Hojde_b", "1,500", Expect::Same, "1,5"},
         {"Hojde_b", "2.25", Expect::Same, "2,25"},
         {"Hojde_b", "30\u00bc", Expect::Same, "30,25"},
         {"Vinkel_A", "22.5\u00b030'", Expect::Refused},
         {"Vinkel_A", "6 Seiten", Expect::Same, "120"},
         {"Vinkel_A", "6 sides", Expect::Same, "120"},
     }},
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

// The language's word for sides, as its catalog will give it.
class SidesTranslator : public QTranslator {
 public:
  explicit SidesTranslator(QString word) : word_(std::move(word)) {}
  QString translate(const char* context, const char* source, const char*, int) const override {
    return QLatin1String(context) == QLatin1String("FieldReading") &&
                   QLatin1String(source) == QLatin1String("sides")
               ? word_
               : QString();
  }
  bool isEmpty() const override { return false; }

 private:
  QString word_;
};

class WindowReadingTest : public WindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    ASSERT_EQ(vantrel::InstallLanguage(QLocale(QString::fromLatin1(GetParam().locale))),
              QString::fromLatin1(GetParam().code));
    if (GetParam().sidesWord) {
      sides_ = std::make_unique<SidesTranslator>(QString::fromLatin1(GetParam().sidesWord));
      QCoreApplication::installTranslator(sides_.get());
    }
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    if (sides_) QCoreApplication::removeTranslator(sides_.get());
    vantrel::InstallLanguage(QLocale::c());
  }

  // Types `text` over the field's text and presses Enter: the check of
  // leaving the field and the recalculation. The message boxes it opened.
  std::vector<SeenBox> Enter(TEdit* field, const QString& text) {
    MessageBoxWatch boxes;
    EXPECT_EQ(QApplication::focusWidget(), field);
    bool ascii = true;
    for (const QChar c : text) ascii &= c.unicode() < 0x80;
    if (ascii) {
      TypeInto(field, text);
    } else {  // as an input method puts in what the keys cannot
      field->selectAll();
      field->insert(text);
    }
    QTest::keyClick(field, Qt::Key_Return);
    WaitFor([&] { return !boxes.seen.empty(); }, 300);
    return boxes.seen;
  }

  std::unique_ptr<SidesTranslator> sides_;
};

// Both readings offered, by the field's name and with the text as typed.
void ExpectBothReadings(const SeenBox& box, const TEdit* field, const QString& text, const Row& row) {
  EXPECT_TRUE(box.text.contains(field->Caption)) << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(text.trimmed())) << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QString::fromLatin1(row.thousands))) << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QString::fromLatin1(row.decimal))) << box.text.toStdString();
}

TEST_P(WindowReadingTest, EachTextReadWithTheWindowsMarks) {
  ShowAndActivate();
  for (const Row& row : GetParam().rows) {
    SCOPED_TRACE(std::string(row.field) + " \"" + row.text + "\"");
    auto* field = Child<TEdit>(w, row.field);
    const QString text = QString::fromUtf8(row.text);
    if (QApplication::focusWidget() != field) TabTo(field);
    const QString before = field->text();
    if (row.expect == Expect::Same) {
      ASSERT_TRUE(Enter(field, QString::fromUtf8(row.other)).empty());
      const QStringList expected = Results();
      MarkResults();
      EXPECT_TRUE(Enter(field, text).empty());
      EXPECT_EQ(Results(), expected);
    } else {
      MarkResults();
      const std::vector<SeenBox> boxes = Enter(field, text);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_TRUE(boxes[0].text.contains(field->Caption)) << boxes[0].text.toStdString();
      if (row.expect == Expect::Ambiguous) ExpectBothReadings(boxes[0], field, text, row);
      // Nothing computed from it; the focus back in the field with its text.
      EXPECT_EQ(Results(), Marked());
      EXPECT_TRUE(FocusBackWithSelection(field));
      EXPECT_EQ(field->text(), text);
    }
    // Back to the window's text for the next row.
    ASSERT_TRUE(Enter(field, before).empty());
  }
}

// The road that Print, the cut sheet and a job's texts take reads the same way:
// a text left standing in a field, or shown from a job, is refused with both
// readings and opens neither the print dialog nor the cut sheet.
TEST_P(WindowReadingTest, PrintCutSheetAndShownTextsReadWithTheWindowsMarks) {
  ShowAndActivate();
  const Row* ambiguous = nullptr;
  for (const Row& row : GetParam().rows)
    if (row.expect == Expect::Ambiguous && std::string_view(row.field) == "Hojde_b") ambiguous = &row;
  ASSERT_NE(ambiguous, nullptr);
  auto* height = Child<TEdit>(w, "Hojde_b");
  const QString text = QString::fromLatin1(ambiguous->text);

  // Any other modal window that opens is closed and counted as a fault.
  QStringList others;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || qobject_cast<QMessageBox*>(modal)) return;
    others << QString::fromLatin1(modal->metaObject()->className());
    modal->close();
  });
  closer.start();

  for (const char* action : {"Print1", "CutSheet1"}) {
    SCOPED_TRACE(action);
    TabTo(height);
    TypeInto(height, text);  // not left
    MarkResults();
    MessageBoxWatch boxes;
    Child<QAction>(w, action)->trigger();
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    ExpectBothReadings(boxes.seen[0], height, text, *ambiguous);
    EXPECT_EQ(Results(), Marked());
    ASSERT_TRUE(FocusBackWithSelection(height));
  }

  {
    MarkResults();
    MessageBoxWatch boxes;
    const std::string angle = "90", depth = "150";
    const std::string typed(ambiguous->text);
    w->ShowTexts({angle, typed, depth, depth});
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    ExpectBothReadings(boxes.seen[0], height, text, *ambiguous);
    EXPECT_EQ(Results(), Marked());
  }
  EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char(' ')).toStdString();
}

// A paste with blanks and a line end around it is measured without them and
// goes in without them.
TEST_P(WindowReadingTest, PasteTrimmedBeforeItsLengthIsChecked) {
  ShowAndActivate();
  auto* depth = Child<TEdit>(w, "Dybde_a1");
  TabTo(depth);
  const QString number = QStringLiteral("2400");
  const QString padded = QString(depth->maxLength(), QLatin1Char(' ')) + number + QStringLiteral(" \n");
  ASSERT_GT(padded.size(), depth->maxLength());
  QGuiApplication::clipboard()->setText(padded);
  MessageBoxWatch boxes;
  depth->selectAll();
  QTest::keyClick(depth, Qt::Key_V, Qt::ControlModifier);
  QTest::qWait(50);
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(depth->text(), number);

  // Still too long without its blanks: refused whole, counted without them.
  const QString tooLong = QStringLiteral("  ") + QString(depth->maxLength() + 1, QLatin1Char('1'));
  QGuiApplication::clipboard()->setText(tooLong);
  depth->selectAll();
  QTest::keyClick(depth, Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.seen[0].text, depth->TooLongMessage(tooLong.trimmed()));
  EXPECT_EQ(depth->text(), number);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowReadingTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
