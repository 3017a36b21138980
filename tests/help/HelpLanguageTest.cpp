// The help in the language the windows speak: F1 in a field of the main window
// opens that field's topic from the language's help file, and a topic that file
// lacks comes from the English help.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "VantrelIdentity.h"
#include "WindowFixture.h"
#include "platform/qt/HelpEngine.h"
#include "platform/qt/Language.h"
#include "ui/HelpWiring.h"

namespace {

QTextBrowser* Browser() {
  QWidget* w = HelpEngine::Window();
  return w ? w->findChild<QTextBrowser*>("HelpText") : nullptr;
}

struct Language {
  const char* locale;
  const char* code;
  const char* angleTitle;     // topic 101's title
  const char* angleSentence;  // and words of its first paragraph
};
const Language kLanguages[] = {
    {"de_DE", "de", "Winkel A (Grad)", "Winkel A ist der Eckwinkel von oben gesehen"},
    {"da_DK", "da", "Vinkel A (grader)", "Vinkel A er hjørnets vinkel set oppefra"},
};

void PrintTo(const Language& language, std::ostream* os) { *os << language.code; }

class HelpInLanguage : public WindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    installed = vantrel::InstallLanguage(QLocale(QString::fromLatin1(GetParam().locale)));
    WindowFixture::SetUp();
    ConnectHelpEngine();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    vantrel::InstallLanguage(QLocale::c());
  }
  QString installed;
};

TEST_P(HelpInLanguage, F1InTheAngleFieldOpensItsTopicInTheLanguage) {
  ASSERT_EQ(installed, QString::fromLatin1(GetParam().code))
      << "the language's catalog is not in the program";
  ShowAndActivate();
  MessageBoxWatch boxes;  // a missing file or topic would show here
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_F1);
  ASSERT_TRUE(WaitFor([] { return HelpEngine::Window() && HelpEngine::Window()->isVisible(); }));
  EXPECT_TRUE(HelpEngine::Window()->windowTitle().endsWith(QString::fromUtf8(GetParam().angleTitle)))
      << HelpEngine::Window()->windowTitle().toStdString();
  ASSERT_NE(Browser(), nullptr);
  EXPECT_TRUE(Browser()->toPlainText().contains(QString::fromUtf8(GetParam().angleSentence)))
      << Browser()->toPlainText().left(300).toStdString();
  EXPECT_EQ(boxes.Texts(), QStringList());
}

// The engine takes the language installed: the language's topic where its file has
// one, the English topic where it has none.
TEST_P(HelpInLanguage, ATopicTheLanguageLacksComesInEnglish) {
  ASSERT_EQ(installed, QString::fromLatin1(GetParam().code))
      << "the language's catalog is not in the program";
  QTemporaryDir dir;
  const auto write = [&](const QString& name, const QByteArray& data) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return f.fileName();
  };
  const QString english = write(QStringLiteral("Fixture.hlp"),
                                "VANTREL-HELP 1\n@topic 1 Contents\nWelcome.\n@topic 2 Two\nSecond.\n");
  write(HelpEngine::LanguageHelpFile(QStringLiteral("Fixture.hlp"), installed),
        "VANTREL-HELP 1\n@topic 1 Translated contents\nWelcome, translated.\n");
  struct Case {
    int context;
    const char* title;
    const char* text;
  };
  const Case cases[] = {{1, "Translated contents", "Welcome, translated."}, {2, "Two", "Second."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    ASSERT_TRUE(HelpEngine::ShowContext(english, c.context, nullptr, QStringLiteral("Title")));
    EXPECT_TRUE(HelpEngine::Window()->windowTitle().endsWith(QStringLiteral(" - ") + c.title))
        << HelpEngine::Window()->windowTitle().toStdString();
    EXPECT_TRUE(Browser()->toPlainText().contains(c.text)) << Browser()->toPlainText().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.code);
                         });

}  // namespace
