#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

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
  SetShellOpenRecorder({});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl("https://tervalo.example/vantrel"));
  EXPECT_EQ(opened[1], QUrl("file:///tmp/readme.txt"));
}

}  // namespace
