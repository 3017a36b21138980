// A help topic as the help window shows it.
#pragma once

#include <QString>

#include "platform/qt/HelpFile.h"

// The scheme of the links between topics: "topic:<context>".
inline constexpr const char* kHelpLinkScheme = "topic";
// Where a topic's pictures come from: the resources the program carries.
inline constexpr const char* kHelpPicturePrefix = "qrc:/vantrel/help/";

// The topic as HTML, empty when the document has no such topic. Every text of
// the file is escaped, so a help file cannot bring in markup, pictures, scripts
// or anything from the network; the only links are those between topics.
QString RenderHelpTopic(const HelpDocument& doc, int context);
