// The program's help engine: topics by context number from a help file of our
// own text format, shown in one reusable, non-modal help window.
//
// The help file format (UTF-8 text):
//
//   VANTREL-HELP 1                first line that is not blank or a comment
//   # a comment line
//   @topic 1002 Contents          starts a topic: context number and title
//   Text lines form a paragraph; a blank line ends it.
//   == A heading
//   - a list item (following lines that are not blank continue it)
//   @see 101                      a link to another topic, shown by its title
//
// Everything is shown as plain text: the file cannot bring in markup, pictures,
// scripts or anything from the network.
#pragma once

#include <map>
#include <vector>

#include <QByteArray>
#include <QString>

class QWidget;

struct HelpBlock {
  enum class Kind { Paragraph, Heading, Item, See };
  Kind kind = Kind::Paragraph;
  QString text;     // Paragraph, Heading, Item
  int context = 0;  // See
};

struct HelpTopic {
  int context = 0;
  QString title;
  std::vector<HelpBlock> blocks;
};

struct HelpDocument {
  std::map<int, HelpTopic> topics;
  int firstContext = 0;  // the file's first topic: where the Contents button goes
  QString error;         // empty when the file was read whole
  int errorLine = 0;     // 1-based line of the fault, 0 when not tied to a line

  bool ok() const { return error.isEmpty(); }
  const HelpTopic* find(int context) const;

  // The largest help file accepted; a help text is a few kilobytes.
  static constexpr qint64 MaxFileSize = 1024 * 1024;
  static constexpr int MaxTopics = 2000;

  static HelpDocument Parse(const QByteArray& data);
  // Reads and parses a file; a missing or unreadable file gives an error.
  static HelpDocument Load(const QString& path);
  // The topic as escaped HTML; links have the form "topic:<context>".
  QString renderHtml(int context) const;
};

class HelpEngine {
 public:
  // Shows the topic `context` of `helpFile` in the help window, opening or reusing
  // it. A bare or relative file name is looked for beside the program's executable.
  // A missing file, an unreadable file or a missing topic is reported in a message
  // box with `title` as caption (the application's display name when empty), with
  // `owner` as its parent. Returns whether the topic is shown.
  static bool ShowContext(const QString& helpFile, int context, QWidget* owner,
                          const QString& title = QString());

  // The help file is no longer needed: closes and frees the help window when it
  // shows that file.
  static void Quit(const QString& helpFile);

  // Where ShowContext looks for the file.
  static QString ResolveHelpFile(const QString& helpFile);

  // The help window while it exists, else nullptr (for tests and for raising it).
  static QWidget* Window();
};
