#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <random>
#include <set>
#include <vector>
#include <gtest/gtest.h>

#include "ModalWatch.h"
#include "VantrelIdentity.h"
#include "platform/qt/HelpEngine.h"
#include "platform/qt/HelpRender.h"
#include "calc/CutSheet.h"
#include "calc/FieldReading.h"
#include "calc/FieldRules.h"
#include "calc/Joint.h"
#include "calc/NumberText.h"
#include "calc/JointSheet.h"

namespace {

const QString kHelp = QString::fromLatin1(vantrel::HelpFileName);
const QString kTitle = QString::fromLatin1(vantrel::ApplicationTitle);
const int kFieldTopics[] = {vantrel::HelpAngleA, vantrel::HelpDepthA1, vantrel::HelpDepthA2,
                            vantrel::HelpHeightB};

QTextBrowser* Browser() {
  QWidget* w = HelpEngine::Window();
  return w ? w->findChild<QTextBrowser*>("HelpText") : nullptr;
}

class Help : public ::testing::Test {
 protected:
  void TearDown() override {
    // Close whatever the test left, whatever file it showed.
    if (QWidget* w = HelpEngine::Window()) delete w;
  }
  QString Write(const QString& name, const QByteArray& data) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return path;
  }
  QTemporaryDir dir;
};

// The help file as the build makes it, read the way the program reads it.
// A joint's sheet with its eight result texts, as the result boxes show them.
struct SheetTexts {
  bool computed;
  std::string message;
  std::array<std::string, kResultCount> texts;
  JointResults results;
};
SheetTexts TextsOfSheet(const std::array<std::string_view, kInputCount>& texts) {
  const JointSheet sheet = SheetFromTexts(texts);
  return {sheet.computed, sheet.message, FormatResults(sheet.results), sheet.results};
}

TEST(HelpFile, HasEveryTopicTheProgramAsksFor) {
  const HelpDocument doc = HelpDocument::Load(HelpEngine::ResolveHelpFile(kHelp));
  ASSERT_TRUE(doc.Ok()) << doc.error.toStdString() << " line " << doc.errorLine;
  EXPECT_EQ(doc.firstContext, vantrel::HelpContents);
  for (int context : {vantrel::HelpContents, vantrel::HelpAngleA, vantrel::HelpDepthA1, vantrel::HelpDepthA2,
                      vantrel::HelpHeightB}) {
    SCOPED_TRACE(context);
    const HelpTopic* topic = doc.Find(context);
    ASSERT_NE(topic, nullptr);
    EXPECT_FALSE(topic->title.isEmpty());
    QString words;
    for (const HelpBlock& b : topic->blocks) words += b.text + ' ';
    EXPECT_GT(words.split(' ', Qt::SkipEmptyParts).size(), 60) << "real help, not a stub";
    // Every link leads somewhere.
    for (const HelpBlock& b : topic->blocks) {
      if (b.kind == HelpBlock::Kind::See) {
        EXPECT_NE(doc.Find(b.context), nullptr) << b.context;
      }
    }
  }
  // The contents reach each field's topic.
  std::set<int> linked;
  for (const HelpBlock& b : doc.Find(vantrel::HelpContents)->blocks)
    if (b.kind == HelpBlock::Kind::See) linked.insert(b.context);
  for (int context : kFieldTopics) EXPECT_TRUE(linked.count(context)) << context;
}

// The list item of the results topic's "Unusual results" that starts with `start`.
QString UnusualResult(const HelpDocument& doc, const QString& start) {
  const HelpTopic* topic = doc.Find(110);
  if (!topic) return {};
  bool under = false;
  for (const HelpBlock& b : topic->blocks) {
    if (b.kind == HelpBlock::Kind::Heading) under = b.text == QLatin1String("Unusual results");
    if (under && b.kind == HelpBlock::Kind::Item && b.text.startsWith(start)) return b.text;
  }
  return {};
}

// What the help says of the square cut and of the calculation's messages holds
// for the calculation: the example it gives and every a1 = 2 x a2 at 120 get
// their figures, with 90.00 for the square cut on either leg; the one message
// of the calculation comes from the value the help names, and the texts it
// names as unread are refused by their field before any calculation.
TEST(HelpFile, WhatItSaysOfTheSquareCutAndTheMessagesHolds) {
  const HelpDocument doc = HelpDocument::Load(HelpEngine::ResolveHelpFile(kHelp));
  ASSERT_TRUE(doc.Ok());
  const QString square = UnusualResult(doc, QStringLiteral("A cut angle C of exactly 90.00"));
  ASSERT_FALSE(square.isEmpty()) << "no help item on the square cut";
  EXPECT_TRUE(square.contains("a1 = 2 x a2")) << square.toStdString();
  EXPECT_TRUE(square.contains("a corner of 120")) << square.toStdString();

  auto cutsOf = [](Extended A, Extended b, Extended a1, Extended a2) -> std::string {
    try {
      const JointResults r = ComputeJoint({A, b, a1, a2});
      return "C1 " + FormatResult(r.C1) + ", C2 " + FormatResult(r.C2);
    } catch (const FloatFault& fault) {
      return fault.what();
    }
  };

  // The example, as the help writes it: "for example A, b, a1, a2".
  const QRegularExpression example(QStringLiteral("for example (\\d+), (\\d+), (\\d+), (\\d+)"));
  const QRegularExpressionMatch m = example.match(square);
  ASSERT_TRUE(m.hasMatch()) << square.toStdString();
  EXPECT_EQ(
      cutsOf(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()),
      "C1 90.00, C2 31.87");

  struct Row {
    Extended b, depth;
  };
  const Row rows[] = {{1, 1},    {1, 100},  {10, 7},         {30, 75},
                      {30, 150}, {50, 100}, {100, 0.5L + 1}, {1000, 333.25L}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "b " << double(r.b) << ", depth " << double(r.depth));
    EXPECT_EQ(cutsOf(120, r.b, 2 * r.depth, r.depth).substr(0, 8), "C1 90.00") << "a1 = 2 x a2";
    const std::string mirror = cutsOf(120, r.b, r.depth, 2 * r.depth);
    EXPECT_EQ(mirror.substr(mirror.size() - 8), "C2 90.00") << "a2 = 2 x a1";
  }

  const QString messages = UnusualResult(doc, QStringLiteral("Every set of values that Vantrel accepts"));
  ASSERT_FALSE(messages.isEmpty()) << "no help item on which values get their figures";
  const QString overflow = QStringLiteral("\"%1\" from a depth of 1E2500")
                               .arg(QString::fromLatin1(FloatFault::MessageOf(FloatFault::Kind::Overflow)));
  EXPECT_TRUE(messages.contains(overflow)) << messages.toStdString();
  const SheetTexts tooLarge = TextsOfSheet({"120", "30", "150", "1E2500"});
  EXPECT_FALSE(tooLarge.computed);
  EXPECT_EQ(tooLarge.message, WithFullStop(FloatFault::MessageOf(FloatFault::Kind::Overflow)));
  for (const char* unread : {"1/0", "1E9999"}) {
    SCOPED_TRACE(unread);
    EXPECT_TRUE(messages.contains(QStringLiteral("such as 1/0 or 1E9999, is refused")));
    const SheetTexts out = TextsOfSheet({"120", "30", "150", unread});
    EXPECT_FALSE(out.computed);
    EXPECT_EQ(out.message, CannotReadMessage(InputField::Depth2, unread));
  }
}

// The obtuse cut as the help explains it: its example, with the figures it
// states, is what the calculation gives (worked out apart by vector geometry:
// C1 98.4484, true angle 166.9348); and where the help says a cut turns obtuse
// (a2 below a1 x -cos A: half of a1 at 120, 0.71 x a1 at 135), it does.
TEST(HelpFile, TheObtuseCutExampleHolds) {
  const HelpDocument doc = HelpDocument::Load(HelpEngine::ResolveHelpFile(kHelp));
  ASSERT_TRUE(doc.Ok());
  const QString item = UnusualResult(doc, QStringLiteral("A cut angle C above 90"));
  ASSERT_FALSE(item.isEmpty()) << "no help item on the obtuse cut";
  const QRegularExpression example(QStringLiteral(
      "For example (\\d+), (\\d+), (\\d+), (\\d+) .* cut angle C of ([0-9.]+) and a true connection angle "
      "of ([0-9.]+); the cut sheet shows leg 1's miter as (-[0-9.]+)"));
  const QRegularExpressionMatch m = example.match(item);
  ASSERT_TRUE(m.hasMatch()) << item.toStdString();
  EXPECT_EQ(m.capturedTexts().mid(1).join(' '), "135 20 100 60 98.45 166.93 -8.45");
  EXPECT_TRUE(item.contains("less than half of a1")) << item.toStdString();
  EXPECT_TRUE(item.contains("at 135 when it is less than 0.71 x a1")) << item.toStdString();

  const std::string inputs[4] = {m.captured(1).toStdString(), m.captured(2).toStdString(),
                                 m.captured(3).toStdString(), m.captured(4).toStdString()};
  const SheetTexts out = TextsOfSheet({inputs[0], inputs[1], inputs[2], inputs[3]});
  ASSERT_TRUE(out.computed) << out.message;
  EXPECT_EQ(out.texts[1], m.captured(5).toStdString()) << "C1";
  EXPECT_EQ(out.texts[7], m.captured(6).toStdString()) << "TrueAngle";
  EXPECT_EQ(FormatResult(ComputeSawSettings(out.results).Miter1), m.captured(7).toStdString()) << "Miter 1";

  // Either side of where the help puts the turn (C1 from vector geometry).
  struct Turn {
    std::array<const char*, 4> fields;
    const char* C1;
  };
  const Turn turns[] = {{{"120", "30", "150", "70"}, "92.16"},
                        {{"120", "30", "150", "80"}, "87.84"},
                        {{"135", "20", "100", "70"}, "90.56"},
                        {{"135", "20", "100", "71"}, "89.77"}};
  for (const Turn& t : turns) {
    const SheetTexts o = TextsOfSheet({t.fields[0], t.fields[1], t.fields[2], t.fields[3]});
    SCOPED_TRACE(std::string(t.fields[0]) + ", a2 " + t.fields[3]);
    ASSERT_TRUE(o.computed) << o.message;
    EXPECT_EQ(o.texts[1], t.C1);
  }
}

// Damaged copies of the real file: each is read whole or refused, never more.
TEST(HelpFile, DamagedCopiesAreReadOrRefusedCleanly) {
  QFile f(HelpEngine::ResolveHelpFile(kHelp));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray original = f.readAll();
  const int lines = original.count('\n') + 1;
  std::mt19937 random(20261215);
  static const char kNoise[] = "@#-= \n\r\0\xff\xc3 0123456789topicse";
  const QByteArray noise(kNoise, sizeof kNoise - 1);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    QByteArray data = original;
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
      const qsizetype at = static_cast<qsizetype>(random() % data.size());
      switch (random() % 3) {
        case 0:
          data[at] = noise[random() % noise.size()];
          break;
        case 1:
          data.remove(at, 1 + static_cast<qsizetype>(random() % 40));
          break;
        case 2:
          data.insert(at, noise.mid(random() % noise.size(), 1 + random() % 5));
          break;
      }
    }
    const HelpDocument doc = HelpDocument::Parse(data);
    if (!doc.Ok()) {
      ++refused;
      EXPECT_TRUE(doc.topics.empty());
      EXPECT_GE(doc.errorLine, 0);
      EXPECT_LE(doc.errorLine, lines + 40 * 8);
      continue;
    }
    EXPECT_NE(doc.Find(doc.firstContext), nullptr);
    for (const auto& [context, topic] : doc.topics) EXPECT_FALSE(RenderHelpTopic(doc, context).isEmpty());
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, 3000);
}

TEST_F(Help, ShowsEachTopicInOneReusedWindow) {
  QWidget* window = nullptr;
  std::vector<int> contexts = {vantrel::HelpContents};
  contexts.insert(contexts.end(), std::begin(kFieldTopics), std::end(kFieldTopics));
  for (int context : contexts) {
    SCOPED_TRACE(context);
    // A bare name: found beside the executable, as the program's is.
    EXPECT_TRUE(HelpEngine::ShowContext(kHelp, context, nullptr, kTitle));
    ASSERT_NE(HelpEngine::Window(), nullptr);
    if (!window) window = HelpEngine::Window();
    EXPECT_EQ(HelpEngine::Window(), window) << "the help window is reused";
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    const HelpDocument doc = HelpDocument::Load(HelpEngine::ResolveHelpFile(kHelp));
    EXPECT_EQ(window->windowTitle(), kTitle + " Help - " + doc.Find(context)->title);
    EXPECT_TRUE(Browser()->toPlainText().startsWith(doc.Find(context)->title));
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Screen readers meet the help text as a document to read, its text whole.
TEST_F(Help, TheHelpTextIsADocumentForScreenReaders) {
  ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpHeightB, nullptr, kTitle));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Browser());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Document);
  EXPECT_TRUE(face->state().readOnly);
  QAccessibleTextInterface* text = face->textInterface();
  ASSERT_NE(text, nullptr);
  const QString shown = Browser()->toPlainText();
  EXPECT_EQ(text->characterCount(), shown.size());
  EXPECT_EQ(text->text(0, text->characterCount()), shown);
  const HelpDocument doc = HelpDocument::Load(HelpEngine::ResolveHelpFile(kHelp));
  const QString title = doc.Find(vantrel::HelpHeightB)->title;
  EXPECT_EQ(text->text(0, title.size()), title);
  // Another topic: the same document, read anew.
  emit Browser()->anchorClicked(QUrl(QStringLiteral("topic:%1").arg(vantrel::HelpAngleA)));
  EXPECT_EQ(text->text(0, text->characterCount()), Browser()->toPlainText());
  EXPECT_TRUE(Browser()->toPlainText().startsWith(doc.Find(vantrel::HelpAngleA)->title));
}

// The help window is a dialog to screen readers, named by its title, and Esc
// closes it wherever the focus is in it, as in a dialog; a key with Esc and a
// modifier leaves it open.
TEST_F(Help, EscClosesItAndScreenReadersMeetADialog) {
  ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpHeightB, nullptr, kTitle));
  QWidget* window = HelpEngine::Window();
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Dialog);
  EXPECT_EQ(face->text(QAccessible::Name), window->windowTitle());
  // The text inside it is still the document.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Browser())->role(), QAccessible::Document);

  QWidget* buttonFocus = window->findChildren<QPushButton*>().value(0);
  ASSERT_NE(buttonFocus, nullptr);
  for (QWidget* focus : {static_cast<QWidget*>(Browser()), buttonFocus}) {
    ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpHeightB, nullptr, kTitle));
    ASSERT_TRUE(window->isVisible());
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(window->isVisible()) << "Shift+Esc";
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << focus->metaObject()->className();
  }
}

// Every picture the help file names is carried by the program, and the help
// window loads it, and nothing from outside the program.
TEST_F(Help, ShowsThePicturesTheProgramCarries) {
  const HelpDocument doc = HelpDocument::Load(HelpEngine::ResolveHelpFile(kHelp));
  int pictures = 0;
  for (const auto& [context, topic] : doc.topics) {
    for (const HelpBlock& block : topic.blocks) {
      if (block.kind != HelpBlock::Kind::Picture) continue;
      ++pictures;
      SCOPED_TRACE(block.text.toStdString());
      ASSERT_TRUE(HelpEngine::ShowContext(kHelp, context, nullptr, kTitle));
      EXPECT_TRUE(RenderHelpTopic(doc, context)
                      .contains(QStringLiteral("<img src=\"qrc:/vantrel/help/") + block.text +
                                QStringLiteral("\">")));
      const QVariant image = Browser()->loadResource(QTextDocument::ImageResource,
                                                     QUrl(QStringLiteral("qrc:/vantrel/help/") + block.text));
      ASSERT_TRUE(image.canConvert<QImage>());
      EXPECT_GT(image.value<QImage>().width(), 300);
    }
  }
  EXPECT_GT(pictures, 0) << "the cut list topic shows a printed page";
  EXPECT_FALSE(Browser()
                   ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname")))
                   .isValid());
}

TEST_F(Help, LinksAndTheBackButtonMoveBetweenTopics) {
  ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpContents, nullptr, kTitle));
  emit Browser()->anchorClicked(QUrl(QStringLiteral("topic:%1").arg(vantrel::HelpHeightB)));
  EXPECT_TRUE(HelpEngine::Window()->windowTitle().endsWith("Height b"));
  emit Browser()->anchorClicked(QUrl("https://elsewhere.example/"));  // ignored
  EXPECT_TRUE(HelpEngine::Window()->windowTitle().endsWith("Height b"));
  for (QPushButton* b : HelpEngine::Window()->findChildren<QPushButton*>())
    if (b->text() == "&Back") b->click();
  EXPECT_TRUE(HelpEngine::Window()->windowTitle().endsWith("Contents"));
}

TEST_F(Help, MissingFileAndMissingTopicAreReportedInAMessageBox) {
  struct Case {
    QString file;
    int context;
    QString says;
  };
  const Case cases[] = {
      {"NoSuch.hlp", vantrel::HelpContents, "The help file \"NoSuch.hlp\" was not found in "},
      {kHelp, 105, "The help file \"" + kHelp + "\" has no topic for context 105."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says.toStdString());
    SeenMessage seen;
    CloseNextMessageBox(seen);
    EXPECT_FALSE(HelpEngine::ShowContext(c.file, c.context, nullptr, kTitle));
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.title, kTitle);
    EXPECT_TRUE(seen.text.startsWith(c.says)) << seen.text.toStdString();
    EXPECT_TRUE(HelpEngine::Window() == nullptr || !HelpEngine::Window()->isVisible());
  }
}

TEST_F(Help, MalformedFilesAreReportedNotShown) {
  struct Case {
    const char* name;
    QByteArray data;
    const char* says;
  };
  const Case cases[] = {
      {"empty", "", "it is not a help file"},
      {"binary",
       QByteArray("\x7f"
                  "ELF\x02\x01\x01\0\0\0",
                  10),
       "it is not a help file"},
      {"wrong header", "HELP 2\n@topic 1 A\ntext\n", "it is not a help file (line 1)"},
      {"text first", "VANTREL-HELP 1\nstray text\n@topic 1 A\n", "text before the first topic (line 2)"},
      {"bad context", "VANTREL-HELP 1\n@topic one A\n",
       "a topic needs a context number and a title (line 2)"},
      {"no title", "VANTREL-HELP 1\n@topic 5\n", "a topic needs a context number and a title (line 2)"},
      {"huge context", "VANTREL-HELP 1\n@topic 99999999999 A\n",
       "a topic needs a context number and a title (line 2)"},
      {"twice", "VANTREL-HELP 1\n@topic 1 A\nx\n@topic 1 B\n", "context 1 is given twice (line 4)"},
      {"bad link", "VANTREL-HELP 1\n@topic 1 A\n@see\n", "a link needs a context number (line 3)"},
      {"unknown command", "VANTREL-HELP 1\n@topic 1 A\n@run rm -rf /\n", "unknown command (line 3)"},
      {"picture with a path", "VANTREL-HELP 1\n@topic 1 A\n@picture ../../etc/x.png\n",
       "a picture needs a plain name.png (line 3)"},
      {"no topics", "VANTREL-HELP 1\n# only a comment\n", "it holds no topics"},
      {"too big", "VANTREL-HELP 1\n@topic 1 A\n" + QByteArray(HelpDocument::MaxFileSize, 'x'),
       "the file is larger than 1 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(QStringLiteral("bad.hlp"), c.data);
    SeenMessage seen;
    CloseNextMessageBox(seen);
    EXPECT_FALSE(HelpEngine::ShowContext(path, 1, nullptr, kTitle));
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, QStringLiteral("The help file \"bad.hlp\" cannot be read: ") + c.says + ".");
  }
}

TEST_F(Help, TopicTextIsShownAsTextNeverAsMarkup) {
  const QString path = Write(QStringLiteral("markup.hlp"),
                             "VANTREL-HELP 1\r\n"
                             "@topic 7 <b>Bold</b> & co\r\n"
                             "<img src=\"http://127.0.0.1:9/x.png\"> <a href=\"file:///etc/passwd\">x</a>\r\n"
                             "- <script>alert(1)</script>\r\n"
                             "@see 8\r\n");
  ASSERT_TRUE(HelpEngine::ShowContext(path, 7, nullptr, kTitle));
  const QString text = Browser()->toPlainText();
  EXPECT_TRUE(text.startsWith("<b>Bold</b> & co")) << text.toStdString();
  EXPECT_TRUE(text.contains("<img src=\"http://127.0.0.1:9/x.png\"> <a href=\"file:///etc/passwd\">x</a>"));
  EXPECT_TRUE(text.contains("<script>alert(1)</script>"));
  EXPECT_TRUE(text.contains("(topic 8 is missing)"));
  // Nothing in the page is a link, a picture or a script.
  const HelpDocument doc = HelpDocument::Load(path);
  const QString rendered = RenderHelpTopic(doc, 7);
  EXPECT_FALSE(rendered.contains("<img"));
  EXPECT_FALSE(rendered.contains("<a "));
  EXPECT_FALSE(rendered.contains("<script"));
}

// A topic as the comparison below sees it: the order of its headings, paragraphs
// and items, and where its links and pictures go.
QStringList Skeleton(const HelpTopic& topic) {
  QStringList out;
  for (const HelpBlock& b : topic.blocks) {
    switch (b.kind) {
      case HelpBlock::Kind::Paragraph:
        out << "paragraph";
        break;
      case HelpBlock::Kind::Heading:
        out << "heading";
        break;
      case HelpBlock::Kind::Item:
        out << "item";
        break;
      case HelpBlock::Kind::See:
        out << QStringLiteral("see %1").arg(b.context);
        break;
      case HelpBlock::Kind::Picture:
        out << "picture " + b.text;
        break;
    }
  }
  return out;
}

// Each language's help as the build makes it: every topic of the English help under
// the same context number, laid out the same, with the same links and pictures,
// and in words of its own.
TEST(HelpFile, EachLanguageHasEveryTopicLaidOutAsTheEnglishOne) {
  const HelpDocument english = HelpDocument::Load(HelpEngine::ResolveHelpFile(kHelp));
  ASSERT_TRUE(english.Ok());
  for (const char* code : {"da", "de"}) {
    SCOPED_TRACE(code);
    const QString file = HelpEngine::LanguageHelpFile(kHelp, QString::fromLatin1(code));
    const HelpDocument doc = HelpDocument::Load(HelpEngine::ResolveHelpFile(file));
    ASSERT_TRUE(doc.Ok()) << doc.error.toStdString() << " line " << doc.errorLine;
    EXPECT_EQ(doc.firstContext, english.firstContext);
    EXPECT_EQ(doc.topics.size(), english.topics.size());
    for (const auto& [context, topic] : english.topics) {
      SCOPED_TRACE(context);
      const HelpTopic* local = doc.Find(context);
      ASSERT_NE(local, nullptr);
      EXPECT_EQ(Skeleton(*local), Skeleton(topic));
      EXPECT_NE(local->title, topic.title);
      EXPECT_NE(local->blocks.front().text, topic.blocks.front().text);
    }
  }
}

// The language's file beside the English one: its code before the suffix.
TEST(HelpFile, ALanguagesFileIsNamedAfterTheEnglishOne) {
  struct Case {
    QString file;
    QString code;
    QString named;
  };
  const Case cases[] = {
      {"Vantrel.hlp", "de", "Vantrel.de.hlp"},
      {"/usr/libexec/vantrel/Vantrel.hlp", "da", "/usr/libexec/vantrel/Vantrel.da.hlp"},
      {"/opt/v.1/Help", "de", "/opt/v.1/Help.de"},
      {"Vantrel.hlp", "", "Vantrel.hlp"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpEngine::LanguageHelpFile(c.file, c.code), c.named);
}

// A language takes each topic from its own file and the English topic where its file
// has none; a missing or unreadable language file leaves the English help whole.
TEST_F(Help, ALanguageFallsBackToEnglishForATopicItLacks) {
  const QString english = Write(QStringLiteral("Fixture.hlp"),
                                "VANTREL-HELP 1\n@topic 1 Contents\nWelcome.\n@see 2\n@see 3\n"
                                "@topic 2 Two\nSecond.\n@topic 3 Three\nThird.\n");
  Write(QStringLiteral("Fixture.de.hlp"),
        "VANTREL-HELP 1\n@topic 2 Zwei\nZweites.\n@topic 1 Inhalt\nWillkommen.\n@see 2\n@see 3\n");
  Write(QStringLiteral("Fixture.fr.hlp"), "HELP 2\n@topic 3 Trois\nTroisième.\n");
  struct Case {
    const char* code;
    QStringList titles;  // of topics 1, 2, 3
  };
  const QStringList inEnglish = {"Contents", "Two", "Three"};
  const Case cases[] = {
      {"", inEnglish},
      {"de", {"Inhalt", "Zwei", "Three"}},
      {"da", inEnglish},  // no file
      {"fr", inEnglish},  // not a help file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const HelpDocument doc = HelpEngine::LoadInLanguage(english, QString::fromLatin1(c.code));
    ASSERT_TRUE(doc.Ok()) << doc.error.toStdString();
    EXPECT_EQ(doc.firstContext, 1) << "Contents stays the English file's first topic";
    QStringList titles;
    for (int context : {1, 2, 3}) titles << (doc.Find(context) ? doc.Find(context)->title : QString());
    EXPECT_EQ(titles, c.titles);
  }
  // The English file's own faults still show, whatever the language has.
  const QString broken = Write(QStringLiteral("Broken.hlp"), "no help here\n");
  Write(QStringLiteral("Broken.de.hlp"), "VANTREL-HELP 1\n@topic 1 Inhalt\nWillkommen.\n");
  EXPECT_EQ(HelpEngine::LoadInLanguage(broken, QStringLiteral("de")).error,
            QStringLiteral("it is not a help file"));
}

TEST_F(Help, QuitClosesTheWindowOfThatFileOnly) {
  ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpAngleA, nullptr, kTitle));
  HelpEngine::Quit(QStringLiteral("Other.hlp"));
  ASSERT_NE(HelpEngine::Window(), nullptr);
  EXPECT_TRUE(HelpEngine::Window()->isVisible());
  HelpEngine::Quit(kHelp);
  EXPECT_EQ(HelpEngine::Window(), nullptr);
  HelpEngine::Quit(kHelp);  // nothing left to close
  // Closed by the user, it comes back for the next request.
  ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpHeightB, nullptr, kTitle));
  HelpEngine::Window()->close();
  ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpDepthA1, nullptr, kTitle));
  EXPECT_TRUE(HelpEngine::Window()->isVisible());
}

QPushButton* Button(QWidget* window, const QString& text) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Help asked for from a dialog (F1 in the cut sheet) while the dialog runs its own
// loop: the help window is the active window, a window of the dialog's own (so the
// window manager keeps it above the dialog), and takes clicks and keys as they come
// from the window system, which a modal dialog would hold back from any other window.
// The dialog gone, closed or destroyed, the help window stays on its own.
TEST_F(Help, HelpAskedFromAModalDialogComesUpInFrontAndTakesInput) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "the dialog destroyed" : "the dialog closed");
    auto* dialog = new QDialog;
    dialog->setWindowTitle(QStringLiteral("Cut sheet"));
    dialog->resize(300, 200);
    bool checked = false;
    QTimer::singleShot(0, dialog, [&] {
      ASSERT_EQ(QApplication::activeModalWidget(), dialog);
      ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpAngleA, dialog, kTitle));
      QWidget* help = HelpEngine::Window();
      ASSERT_NE(help, nullptr);
      EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == help; }));
      EXPECT_TRUE(help->isVisible());
      ASSERT_NE(help->windowHandle(), nullptr);
      EXPECT_EQ(help->windowHandle()->transientParent(), dialog->windowHandle());
      // A click on Contents and Alt+B (Back), through the window system.
      QPushButton* contents = Button(help, QStringLiteral("&Contents"));
      ASSERT_NE(contents, nullptr);
      QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                        contents->mapTo(help, contents->rect().center()));
      EXPECT_TRUE(help->windowTitle().endsWith("Contents")) << help->windowTitle().toStdString();
      QTest::keyClick(help->windowHandle(), Qt::Key_B, Qt::AltModifier);
      // A mnemonic clicks its button a moment later.
      EXPECT_TRUE(WaitFor([&] { return help->windowTitle().endsWith("Angle A (degrees)"); }))
          << help->windowTitle().toStdString();
      // The dialog is not blocked by it either.
      EXPECT_EQ(QApplication::activeModalWidget(), dialog);
      checked = true;
      dialog->accept();
    });
    dialog->exec();
    EXPECT_TRUE(checked);
    if (destroyed) {
      delete dialog;
    } else {
      dialog->deleteLater();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget* help = HelpEngine::Window();
    ASSERT_NE(help, nullptr) << "the help window went with the dialog";
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_TRUE(help->windowTitle().endsWith("Angle A (degrees)"));
    // Asked for again without a dialog, it is the same window, on its own.
    ASSERT_TRUE(HelpEngine::ShowContext(kHelp, vantrel::HelpHeightB, nullptr, kTitle));
    EXPECT_EQ(HelpEngine::Window(), help);
    EXPECT_EQ(help->parentWidget(), nullptr);
  }
}

}  // namespace
