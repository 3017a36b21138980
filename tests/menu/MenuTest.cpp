// The menu bar, its accelerators, the commands that open files, addresses, help
// and the About box, Exit, and F1.
#include <QMap>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <QApplication>
#include <QTest>

#include "WindowFixture.h"
#include "platform/qt/HelpEngine.h"
#include "ui/Accelerators.h"
#include "ui/HelpWiring.h"
#include "ui/MinAbout.h"
#include "ui/VantrelSettings.h"

namespace {

using MenuTest = ShownWindowFixture;

// The application's loop, ended by the test with 1 when nothing else ends it.
int RunLoop() {
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  limit.start(5000);
  return QApplication::exec();
}

QUrl ReadmeUrl() {
  return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath("readme.txt"));
}

TEST(Accelerators, FirstFreeLetterOrDigitInDisplayOrder) {
  struct Row {
    QStringList captions;
    QStringList expected;
  };
  const Row rows[] = {
      {{"File", "Help"}, {"&File", "&Help"}},
      {{"Print..", "-", "Exit"}, {"&Print..", "-", "&Exit"}},
      {{"Readme..", "-", "Contents..", "-", "Visit Website", "-", "About.."},
       {"&Readme..", "-", "&Contents..", "-", "&Visit Website", "-", "&About.."}},
      // taken letters are skipped, case does not matter, separators take none
      {{"Print", "paste", "-", "PA 2"}, {"&Print", "p&aste", "-", "PA &2"}},
      {{"..Go", "  go on"}, {"..&Go", "  g&o on"}},
      // nothing left: no accelerator
      {{"A", "a."}, {"&A", "a."}},
      // a literal ampersand stays one
      {{"R&D"}, {"&R&&D"}},
      {{"&"}, {"&&"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.captions.join('|').toStdString());
    EXPECT_EQ(AssignAccelerators(row.captions), row.expected);
  }
}

TEST_F(MenuTest, BarAndItemsInDisplayOrder) {
  auto names = [](const QList<QAction*>& actions) {
    QStringList r;
    for (QAction* a : actions) r << a->objectName() + "=" + (a->isSeparator() ? "-" : a->text());
    return r;
  };
  EXPECT_EQ(names(Child<QMenuBar>(w, "MainMenu")->actions()), QStringList({"File1=&File", "Help1=&Help"}));
  // The job items stand between Cut sheet.. and Exit, which keep their places
  // and letters.
  EXPECT_EQ(names(Child<QMenu>(w, "File1")->actions()),
            QStringList({"Print1=&Print..", "CutSheet1=&Cut sheet..", "JobSeparator1=-", "NewJob1=&New job",
                         "OpenJob1=&Open job..", "RecentJobs1=&Recent jobs", "SaveJob1=&Save job",
                         "SaveJobAs1=S&ave job as..", "JobSeparator2=-", "PrintJob1=Pr&int job..",
                         "ExportJob1=E&xport..", "ImportCutList1=I&mport cut list..", "JobSeparator3=-",
                         "JobList1=&Job list..", "N1=-", "Exit1=&Exit"}));
  EXPECT_EQ(names(Child<QMenu>(w, "Help1")->actions()),
            QStringList({"Readme1=&Readme..", "N3=-", "Contents1=&Contents..", "N2=-",
                         "VisitWebsite1=&Visit Website", "N4=-", "About1=&About.."}));
  // Print and Exit carry the desktop's keys, the job files theirs, shown
  // beside them; the other commands are reached through the menus.
  const QMap<QString, QString> keys = {{"Print1", "Ctrl+P"},
                                       {"Exit1", "Ctrl+Q"},
                                       {"OpenJob1", "Ctrl+O"},
                                       {"SaveJob1", "Ctrl+S"},
                                       {"SaveJobAs1", "Ctrl+Shift+S"}};
  for (QMenu* menu : {Child<QMenu>(w, "File1"), Child<QMenu>(w, "Help1")}) {
    for (QAction* a : menu->actions()) {
      EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), keys.value(a->objectName()))
          << a->objectName().toStdString();
    }
  }
  // The client area keeps its size below the bar.
  EXPECT_EQ(Child<QWidget>(w, "ClientArea")->size(), QSize(428, 359));
  EXPECT_EQ(w->height(), Child<QMenuBar>(w, "MainMenu")->height() + 359);
}

// Every command from the keyboard, Alt+menu letter then item letter, while the
// angle field holds a value that its check would refuse: Print runs that check
// first and prints nothing; no other command checks it, recalculates or moves
// the focus.
TEST_F(MenuTest, KeyboardReachesEveryCommandWithoutLeavingTheField) {
  int dialogs = 0;
  w->Printer().OnExecute = [&](QPrinter&) {
    ++dialogs;
    return false;
  };
  bool about = false;
  const QStringList results = Results();
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "0");
  MessageBoxWatch boxes;

  struct Row {
    Qt::Key menu;
    Qt::Key item;
    bool modal;
    std::function<void()> check;
  };
  const Row rows[] = {
      {Qt::Key_F, Qt::Key_P, false,
       [&] {
         EXPECT_EQ(dialogs, 0);
         EXPECT_EQ(boxes.Texts(), QStringList({"You must enter a valid angle (1-179 degrees)."}));
       }},
      {Qt::Key_H, Qt::Key_R, false, [&] { EXPECT_EQ(opened, std::vector<QUrl>{ReadmeUrl()}); }},
      {Qt::Key_H, Qt::Key_C, false, [&] { EXPECT_EQ(contexts, std::vector<int>{1002}); }},
      {Qt::Key_H, Qt::Key_V, false,
       [&] { EXPECT_EQ(opened.back(), QUrl(QString::fromLatin1(WebsiteAddress))); }},
      {Qt::Key_H, Qt::Key_A, true, [&] { EXPECT_TRUE(about); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(QKeySequence(row.menu).toString().toStdString() + "," +
                 QKeySequence(row.item).toString().toStdString());
    QTest::keyClick(QApplication::focusWidget(), row.menu, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    if (row.modal) {
      OnNextModal([&](QWidget* modal) {
        about = true;
        EXPECT_TRUE(qobject_cast<TDodOrBox*>(modal));
        modal->findChild<QPushButton*>()->click();
      });
    }
    QTest::keyClick(QApplication::activePopupWidget(), row.item);
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
    row.check();
  }
  const QStringList printRefusal = {"You must enter a valid angle (1-179 degrees)."};
  EXPECT_EQ(boxes.Texts(), printRefusal);
  EXPECT_EQ(Child<TEdit>(w, "Vinkel_A")->text(), "0");
  EXPECT_EQ(Results(), results);

  // Exit, last: the window closes without checking the field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(app_->Terminated());
  EXPECT_EQ(RunLoop(), 0);
  EXPECT_EQ(boxes.Texts(), printRefusal);
}

// Readme comes from the executable's folder whatever the current folder is.
TEST_F(MenuTest, ShellCommandsOpenTheReadmeAndTheWebsite) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  Child<QAction>(w, "Readme1")->trigger();
  Child<QAction>(w, "VisitWebsite1")->trigger();
  QDir::setCurrent(before);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], ReadmeUrl());
  EXPECT_EQ(opened[1], QUrl("https://tervalo.example/vantrel"));
  EXPECT_TRUE(contexts.empty());
}

// F1 gives the topic of the field that has the focus; the Contents command the
// contents; a focus widget without a topic gives nothing.
TEST_F(MenuTest, F1AndContentsAskForTheirTopics) {
  struct Row {
    TEdit* field;
    int context;
  };
  const Row rows[] = {{Child<TEdit>(w, "Vinkel_A"), 101},
                      {Child<TEdit>(w, "Hojde_b"), 104},
                      {Child<TEdit>(w, "Dybde_a1"), 102},
                      {Child<TEdit>(w, "Dybde_a2"), 103}};
  const QStringList results = Results();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.field->objectName().toStdString() + std::to_string(row.context));
    contexts.clear();
    row.field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == row.field; }));
    QTest::keyClick(row.field, Qt::Key_F1);
    EXPECT_EQ(contexts, std::vector<int>{row.context});
  }
  contexts.clear();
  Child<QAction>(w, "Contents1")->trigger();
  EXPECT_EQ(contexts, std::vector<int>{1002});

  // A widget of the window with no topic, not inside a field: nothing.
  auto* button = new QPushButton("x", Child<QWidget>(w, "ClientArea"));
  button->show();
  button->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == button; }));
  contexts.clear();
  QTest::keyClick(button, Qt::Key_F1);
  EXPECT_TRUE(contexts.empty());
  EXPECT_EQ(Results(), results);
}

// Through the real help engine: the topic window shows the asked topic.
TEST_F(MenuTest, HelpEngineShowsTheTopicWindow) {
  ConnectHelpEngine();
  const HelpDocument doc =
      HelpDocument::Load(QDir(QCoreApplication::applicationDirPath()).filePath("Vantrel.hlp"));
  ASSERT_TRUE(doc.Ok());
  MessageBoxWatch boxes;  // a missing file or topic would show here

  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_F1);
  ASSERT_TRUE(WaitFor([] { return HelpEngine::Window() && HelpEngine::Window()->isVisible(); }));
  EXPECT_TRUE(HelpEngine::Window()->windowTitle().endsWith(doc.Find(101)->title));

  Child<QAction>(w, "Contents1")->trigger();
  EXPECT_TRUE(HelpEngine::Window()->windowTitle().endsWith(doc.Find(1002)->title));
  EXPECT_TRUE(HelpEngine::Window()->windowTitle().startsWith("Tervalo Vantrel"));
  EXPECT_EQ(boxes.Texts(), QStringList());
}

// Each About command builds a new box; the one before is gone by then.
TEST_F(MenuTest, AboutShowsANewBoxEachTime) {
  std::vector<QPointer<TDodOrBox>> shown;
  for (int i = 0; i < 2; ++i) {
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<TDodOrBox*>(modal);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(DodOrBox, box);
      EXPECT_TRUE(box->isModal());
      // The one shown before is already freed.
      for (const auto& earlier : shown) EXPECT_TRUE(earlier.isNull());
      shown.emplace_back(box);
      box->OKButton->click();
    });
    Child<QAction>(w, "About1")->trigger();
    ASSERT_EQ(shown.size(), std::size_t(i + 1));
    QApplication::processEvents();
  }
  EXPECT_TRUE(WaitFor([&] { return shown.back().isNull(); }));
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
}

// Ctrl+P prints as Print.. does, checking the field being typed in first; the
// focus stays in the field.
TEST_F(MenuTest, CtrlPPrintsAsPrintDoes) {
  int dialogs = 0;
  w->Printer().OnExecute = [&](QPrinter&) {
    ++dialogs;
    return false;
  };
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "0");
  MessageBoxWatch boxes;
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.Texts(), QStringList({"You must enter a valid angle (1-179 degrees)."}));
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
  EXPECT_EQ(Child<TEdit>(w, "Vinkel_A")->text(), "0");
}

// Ctrl+Q ends as Exit does, from a field, without its check.
TEST_F(MenuTest, CtrlQEndsAsExitDoes) {
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "0");
  MessageBoxWatch boxes;
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(app_->Terminated());
  EXPECT_EQ(RunLoop(), 0);
  EXPECT_TRUE(boxes.seen.empty());
}

// Ctrl+Shift+C copies the inputs the results came from and the eight results,
// the text of Copy all, from any field.
TEST_F(MenuTest, CtrlShiftCCopiesAllFromAnyField) {
  const QString all =
      "A\t90,00\nb\t30,00\na1\t150,00\na2\t150,00\nB1\t11.31\nC1\t45.56\nd1\t152.97\n"
      "B2\t11.31\nC2\t45.56\nd2\t152.97\nc\t214.24\nTrueAngle\t164.06\n";
  for (TEdit* field : {Child<TEdit>(w, "Vinkel_A"), Child<TEdit>(w, "Dybde_a2")}) {
    SCOPED_TRACE(field->objectName().toStdString());
    TabTo(field);
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), all);
    EXPECT_EQ(QApplication::focusWidget(), field);
  }
}

// The Menu key and Shift+F10 open the result menu from the keyboard, as a
// right-click on a result does; its Copy takes the first result.
TEST_F(MenuTest, MenuKeyAndShiftF10OpenTheResultMenu) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                            {Qt::Key_F10, Qt::ShiftModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    QGuiApplication::clipboard()->setText("before");
    QString menuName;
    QStringList items;
    QTimer pick;
    pick.setInterval(10);
    QObject::connect(&pick, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      pick.stop();
      menuName = menu->objectName();
      for (QAction* a : menu->actions()) items << a->text();
      menu->actions()[0]->trigger();
      menu->close();
    });
    // The window active again after the menu before: the offscreen platform
    // has no window manager to hand the activation back.
    w->activateWindow();
    ASSERT_TRUE(WaitFor([&] {
      return QApplication::activeWindow() == w && QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A");
    }));
    pick.start();
    QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), key, modifiers);
    EXPECT_TRUE(WaitFor([&] { return !items.isEmpty(); }));
    EXPECT_EQ(menuName, "ResultMenu");
    EXPECT_EQ(items, QStringList({"&Copy", "C&opy all"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "11.31");
    EXPECT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  }
}

TEST_F(MenuTest, ExitClosesTheWindowAndEndsTheProgram) {
  Child<QAction>(w, "Exit1")->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(app_->Terminated());
  // The quit request waits for the loop: a loop started now ends at once.
  EXPECT_EQ(RunLoop(), 0);
}

}  // namespace
