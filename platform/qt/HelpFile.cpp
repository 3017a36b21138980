/*
 * Reads help text into topics in one pass over the lines. The parser keeps the current topic and
 * whether its last block is still open, and each line either starts something or extends that
 * block. The first fault drops all topics read so far and returns the reason, so a caller needs to
 * check only Ok() before using the result. Links are not checked against the topics here, since a
 * target may come later in the file.
 */
#include "platform/qt/HelpFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {
constexpr const char* kHeader = "VANTREL-HELP 1";
}  // namespace

bool ParseHelpContext(const QString& text, int& context) {
  bool ok = false;
  // Parsed as 64 bits so that a number too large for an int is refused, not wrapped: 2147483647
  // passes, 2147483648 does not. Zero is refused because elsewhere it means no context; on failure
  // the caller's variable is left alone.
  const qlonglong v = text.toLongLong(&ok);
  if (!ok || v <= 0 || v > 0x7fffffff) return false;
  context = static_cast<int>(v);
  return true;
}

// The pointer leads into this document's map and is good only while the document and that topic
// last.
const HelpTopic* HelpDocument::Find(int context) const {
  const auto it = topics.find(context);
  return it == topics.end() ? nullptr : &it->second;
}

HelpDocument HelpDocument::Parse(const QByteArray& data) {
  HelpDocument doc;
  auto fail = [&doc](const QString& why, int line) {
    doc.topics.clear();
    doc.firstContext = 0;
    doc.error = why;
    doc.errorLine = line;
    return doc;
  };
  if (data.size() > MaxFileSize)
    return fail(QCoreApplication::translate("HelpFile", "the file is larger than 1 MB"), 0);
  if (data.contains('\0')) return fail(QCoreApplication::translate("HelpFile", "it is not a help file"), 0);

  QString text = QString::fromUtf8(data);
  // A byte order mark left in front would make the header comparison fail.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  const QStringList lines = text.split(QLatin1Char('\n'));

  bool headerSeen = false;
  // Points into the map, whose elements stay where they are when later topics are inserted.
  HelpTopic* topic = nullptr;
  bool blockOpen = false;  // the last block may take continuation lines

  for (int i = 0; i < lines.size(); ++i) {
    const int lineNo = i + 1;
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();

    // Skipped before the blank-line test, so a comment inside a paragraph does not end it.
    if (trimmed.startsWith(QLatin1Char('#'))) continue;
    if (trimmed.isEmpty()) {
      blockOpen = false;
      continue;
    }
    if (!headerSeen) {
      if (trimmed != QLatin1String(kHeader))
        return fail(QCoreApplication::translate("HelpFile", "it is not a help file"), lineNo);
      headerSeen = true;
      continue;
    }

    if (trimmed.startsWith(QLatin1String("@topic"))) {
      const QString rest = trimmed.mid(6);
      // Refuses longer words such as "@topics", where "s" follows directly.
      if (!rest.isEmpty() && !rest.at(0).isSpace())
        return fail(QCoreApplication::translate("HelpFile", "unknown command"), lineNo);
      const QString args = rest.trimmed();
      // In "1002 Contents" the space is at 4: the number is the four characters before it, the
      // title everything after.
      const int space = args.indexOf(QLatin1Char(' '));
      int context = 0;
      if (space < 0 || !ParseHelpContext(args.left(space), context))
        return fail(QCoreApplication::translate("HelpFile", "a topic needs a context number and a title"),
                    lineNo);
      const QString title = args.mid(space + 1).trimmed();
      if (title.isEmpty())
        return fail(QCoreApplication::translate("HelpFile", "a topic needs a context number and a title"),
                    lineNo);
      // Without this the lookup below would reopen the earlier topic and mix the two.
      if (doc.topics.count(context))
        return fail(QCoreApplication::translate("HelpFile", "context %1 is given twice").arg(context),
                    lineNo);
      if (static_cast<int>(doc.topics.size()) >= MaxTopics)
        return fail(QCoreApplication::translate("HelpFile", "too many topics"), lineNo);
      topic = &doc.topics[context];
      topic->context = context;
      topic->title = title;
      // The first in file order, which the map, sorted by number, could not tell later.
      if (doc.firstContext == 0) doc.firstContext = context;
      blockOpen = false;
      continue;
    }
    if (!topic) return fail(QCoreApplication::translate("HelpFile", "text before the first topic"), lineNo);

    if (trimmed.startsWith(QLatin1String("@see"))) {
      const QString rest = trimmed.mid(4);
      int context = 0;
      if (rest.isEmpty() || !rest.at(0).isSpace() || !ParseHelpContext(rest.trimmed(), context))
        return fail(QCoreApplication::translate("HelpFile", "a link needs a context number"), lineNo);
      topic->blocks.push_back({HelpBlock::Kind::See, QString(), context});
      blockOpen = false;
    } else if (trimmed.startsWith(QLatin1String("@picture "))) {
      // Only a picture the program carries: a plain name, no path.
      const QString name = trimmed.mid(9).trimmed();
      // The pattern leaves no room for slashes, quotes or markup; RenderHelpTopic relies on that
      // and inserts the name unescaped.
      static const QRegularExpression kName(QStringLiteral("^[a-z0-9-]{1,64}\\.png$"));
      if (!kName.match(name).hasMatch())
        return fail(QCoreApplication::translate("HelpFile", "a picture needs a plain name.png"), lineNo);
      topic->blocks.push_back({HelpBlock::Kind::Picture, name, 0});
      blockOpen = false;
    } else if (trimmed.startsWith(QLatin1Char('@'))) {
      return fail(QCoreApplication::translate("HelpFile", "unknown command"), lineNo);
    } else if (trimmed.startsWith(QLatin1String("=="))) {
      topic->blocks.push_back({HelpBlock::Kind::Heading, trimmed.mid(2).trimmed(), 0});
      blockOpen = false;
    } else if (trimmed.startsWith(QLatin1String("- "))) {
      topic->blocks.push_back({HelpBlock::Kind::Item, trimmed.mid(2).trimmed(), 0});
      blockOpen = true;
    } else if (blockOpen && !topic->blocks.empty()) {
      // Lines are joined by one space: "- cut" followed by "the panel" becomes the item "cut the
      // panel".
      topic->blocks.back().text += QLatin1Char(' ') + trimmed;
    } else {
      topic->blocks.push_back({HelpBlock::Kind::Paragraph, trimmed, 0});
      blockOpen = true;
    }
  }
  if (!headerSeen) return fail(QCoreApplication::translate("HelpFile", "it is not a help file"), 0);
  if (doc.topics.empty()) return fail(QCoreApplication::translate("HelpFile", "it holds no topics"), 0);
  return doc;
}

HelpDocument HelpDocument::Load(const QString& path) {
  QFile file(path);
  // A directory fails the isFile test but does exist, so it is reported as one that cannot be
  // opened.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    HelpDocument doc;
    doc.error = file.exists() ? QCoreApplication::translate("HelpFile", "it cannot be opened")
                              : QCoreApplication::translate("HelpFile", "not found");
    return doc;
  }
  // Read one byte past the limit so that an oversized file is refused, not cut.
  return Parse(file.read(MaxFileSize + 1));
}
