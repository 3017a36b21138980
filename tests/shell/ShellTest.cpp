/*
 * Checks how a string becomes a URL and reaches the desktop, in three stages. ShellUrlFor is first
 * called alone on a table of strings; ShellOpen then runs with a recorder standing in for the
 * desktop; last it starts a shell script as a real child process, found through a PATH cut down to
 * a temporary folder. The recorder and PATH outlive a single test, so the code that changes them
 * also puts them back.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "ModalWatch.h"
#include "QtPrinters.h"

#include "platform/qt/Shell.h"

namespace {

struct UrlCase {
  const char* given;
  QUrl expected;  // empty: nothing is opened
};

TEST(Shell, OnlyWebAddressesAndLocalFilesReachTheDesktop) {
  const QString cwd = QDir::currentPath();
  const UrlCase cases[] = {
      {"https://tervalo.example/vantrel", QUrl("https://tervalo.example/vantrel")},
      {"HTTPS://tervalo.example/vantrel?v=1.5.1#top", QUrl("https://tervalo.example/vantrel?v=1.5.1#top")},
      {"https://tervalo.example/a b", QUrl()},  // not a valid address
      {"/usr/lib/vantrel/readme.txt", QUrl("file:///usr/lib/vantrel/readme.txt")},
      {"/opt/my folder/readme #1.txt", QUrl::fromLocalFile("/opt/my folder/readme #1.txt")},
      {"readme.txt", QUrl::fromLocalFile(cwd + "/readme.txt")},
      // Other schemes are plain file names, never handlers of their own.
      {"javascript:alert(1)", QUrl::fromLocalFile(cwd + "/javascript:alert(1)")},
      {"ftp://host/x", QUrl::fromLocalFile(cwd + "/ftp:/host/x")},
      {"https://", QUrl()},
      {"", QUrl()},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.given);
    const QUrl url = ShellUrlFor(QString::fromUtf8(c.given));
    EXPECT_EQ(url, c.expected);
    // This holds whatever the table expects, so a wrongly written row cannot let another scheme
    // through. An empty URL has no scheme to check.
    if (!url.isEmpty()) {
      const QString scheme = url.scheme().toLower();
      EXPECT_TRUE(scheme == "file" || scheme == "http" || scheme == "https");
    }
  }
}

TEST(Shell, RecorderTakesTheRequestsInsteadOfTheDesktop) {
  std::vector<QUrl> opened;
  SetShellOpenRecorder([&](const QUrl& url) { opened.push_back(url); });
  ShellOpen("https://tervalo.example/vantrel");
  ShellOpen("/tmp/readme.txt");
  ShellOpen("");  // nothing to open
  // The recorder refers to the local vector, so it must be cleared before the test returns; the
  // ASSERT below may return early and therefore comes after.
  SetShellOpenRecorder({});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl("https://tervalo.example/vantrel"));
  EXPECT_EQ(opened[1], QUrl("file:///tmp/readme.txt"));
}

// The desktop's opener as each case has it: none on the PATH, or an xdg-open that
// keeps what it was given and ends with the status given.
class ShellOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = qgetenv("PATH");
    // The folder is still empty here, so no opener is found until InstallOpener writes one.
    qputenv("PATH", bin_.path().toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    SetShellOpenRecorder({});
  }
  // Runs even when an ASSERT ends the test body early, so later tests get the full PATH back.
  void TearDown() override { qputenv("PATH", path_); }

  void InstallOpener(int status) {
    QFile script(bin_.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // printf '%s' adds no newline, so the kept text can be compared exactly. InstallOpener(3)
    // gives a script that writes its first argument to the given file and ends with "exit 3".
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" >'%1'\nexit %2\n")
                     .arg(Given(), QString::number(status))
                     .toLocal8Bit());
    // Closing writes out the buffered text before the script is run.
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  QString Given() const { return bin_.filePath(QStringLiteral("given")); }

  QTemporaryDir bin_;
  QByteArray path_;
};

TEST_F(ShellOpener, WhatCannotBeOpenedIsSaidInABoxNamingIt) {
  const QString readme = bin_.filePath(QStringLiteral("readme.txt"));
  // An empty file is enough: it must exist for its row to get as far as the opener.
  QFile(readme).open(QIODevice::WriteOnly);
  const QString missing = bin_.filePath(QStringLiteral("gone.txt"));
  const QString site = QStringLiteral("https://tervalo.example/vantrel");
  struct Row {
    const char* name;
    int opener;  // the opener's exit status; -1: no opener on the PATH
    QString target;
    QString says;  // empty: opened, no box
  };
  const Row rows[] = {
      {"no opener and no browser", -1, site,
       "Vantrel could not open \"https://tervalo.example/vantrel\": no program to open it is installed."},
      {"the opener finds no handler", 3, site,
       "Vantrel could not open \"https://tervalo.example/vantrel\": no program to open it is installed."},
      {"the opener finds no handler for the readme", 3, readme,
       "Vantrel could not open \"" + readme + "\": no program to open it is installed."},
      {"the opener fails", 4, site,
       "Vantrel could not open \"https://tervalo.example/vantrel\": the desktop's opener failed (xdg-open "
       "ended with status 4)."},
      {"a file that is not there", 0, missing,
       "Vantrel could not open \"" + missing + "\": the file does not exist."},
      {"opened", 0, site, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows share one folder. The argument kept by the status 4 row would otherwise make the
    // missing file's row fail, as that one expects no given file.
    QFile::remove(Given());
    QFile::remove(bin_.filePath(QStringLiteral("xdg-open")));
    if (row.opener >= 0) InstallOpener(row.opener);
    // Made anew for each row, so seen starts empty, and before ShellOpen, so that a box shown
    // during the call is closed too.
    MessageBoxWatch boxes;
    ShellOpen(row.target);
    if (row.says.isEmpty()) {
      ASSERT_TRUE(WaitFor([&] { return QFile::exists(Given()); }));
      WaitFor([] { return false; }, 300);  // time for a box that must not come
      EXPECT_TRUE(boxes.seen.empty()) << boxes.Texts().join('\n').toStdString();
    } else {
      ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }, 5000));
      EXPECT_EQ(boxes.Texts(), QStringList{row.says});
      EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
    }
    // The opener is given the address or file as the desktop takes it, and only
    // when there is something to open.
    QFile given(Given());
    if (row.opener >= 0 && row.target != missing) {
      ASSERT_TRUE(given.open(QIODevice::ReadOnly));
      EXPECT_EQ(QString::fromUtf8(given.readAll()), ShellUrlFor(row.target).toString(QUrl::FullyEncoded));
    } else {
      EXPECT_FALSE(given.exists());
    }
  }
}

}  // namespace
