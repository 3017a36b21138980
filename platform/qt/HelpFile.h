// The help file: topics by context number, in a text format of our own.
//
// The format (UTF-8 text):
//
//   VANTREL-HELP 1                first line that is not blank or a comment
//   # a comment line
//   @topic 1002 Contents          starts a topic: context number and title
//   Text lines form a paragraph; a blank line ends it.
//   == A heading
//   - a list item (following lines that are not blank continue it)
//   @see 101                      a link to another topic, shown by its title
//   @picture cutlist.png          a picture the program carries (docs/, under
//                                 :/vantrel/help/), by its plain name
//
// A file is read whole or refused whole, with the reason and the line.
#pragma once

#include <map>
#include <vector>

#include <QByteArray>
#include <QString>

struct HelpBlock {
  enum class Kind { Paragraph, Heading, Item, See, Picture };
  Kind kind = Kind::Paragraph;
  QString text;     // Paragraph, Heading, Item; Picture: the picture's file name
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

  bool Ok() const { return error.isEmpty(); }
  const HelpTopic* Find(int context) const;

  // The largest help file accepted; a help text is a few kilobytes.
  static constexpr qint64 MaxFileSize = 1024 * 1024;
  static constexpr int MaxTopics = 2000;

  static HelpDocument Parse(const QByteArray& data);
  // Reads and parses a file; a missing or unreadable file gives an error.
  static HelpDocument Load(const QString& path);
};

// A context number as the file and the topic links write it: positive, within an int.
bool ParseHelpContext(const QString& text, int& context);
