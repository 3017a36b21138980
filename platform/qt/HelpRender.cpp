/*
 * Builds a topic's HTML block by block in file order, opening and closing lists as the kinds of
 * block change.
 */
#include "platform/qt/HelpRender.h"

#include <QCoreApplication>

QString RenderHelpTopic(const HelpDocument& doc, int context) {
  const HelpTopic* topic = doc.Find(context);
  if (!topic) return QString();
  QString html;
  html += QStringLiteral("<h2>%1</h2>\n").arg(topic->title.toHtmlEscaped());
  bool inList = false;
  auto closeList = [&]() {
    if (inList) html += QStringLiteral("</ul>\n");
    inList = false;
  };
  for (const HelpBlock& b : topic->blocks) {
    // Items and links share one list: an item, a link and a paragraph give a single list of two
    // entries, closed before the paragraph.
    const bool listy = b.kind == HelpBlock::Kind::Item || b.kind == HelpBlock::Kind::See;
    if (!listy) closeList();
    if (listy && !inList) {
      html += QStringLiteral("<ul>\n");
      inList = true;
    }
    switch (b.kind) {
      case HelpBlock::Kind::Paragraph:
        html += QStringLiteral("<p>%1</p>\n").arg(b.text.toHtmlEscaped());
        break;
      case HelpBlock::Kind::Picture:
        html += QStringLiteral("<p><img src=\"%1%2\"></p>\n").arg(QLatin1String(kHelpPicturePrefix), b.text);
        break;
      case HelpBlock::Kind::Heading:
        html += QStringLiteral("<h3>%1</h3>\n").arg(b.text.toHtmlEscaped());
        break;
      case HelpBlock::Kind::Item:
        html += QStringLiteral("<li>%1</li>\n").arg(b.text.toHtmlEscaped());
        break;
      case HelpBlock::Kind::See:
        // The title is filled in last, so a "%1" within it is not taken for a placeholder. A link
        // whose target is absent becomes plain text naming the number.
        if (const HelpTopic* target = doc.Find(b.context))
          html += QStringLiteral("<li><a href=\"%1:%2\">%3</a></li>\n")
                      .arg(QLatin1String(kHelpLinkScheme))
                      .arg(b.context)
                      .arg(target->title.toHtmlEscaped());
        else
          html += QStringLiteral("<li>%1</li>\n")
                      .arg(QCoreApplication::translate("HelpRender", "(topic %1 is missing)").arg(b.context));
        break;
    }
  }
  // A topic may end on an item or a link, with its list still open.
  closeList();
  return html;
}
