#include "platform/qt/HelpEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr const char* kHeader = "VANTREL-HELP 1";
constexpr const char* kLinkScheme = "topic";

// Context numbers are positive and fit an int; anything else is not one.
bool ParseContext(const QString& text, int& context) {
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok);
  if (!ok || v <= 0 || v > 0x7fffffff) return false;
  context = static_cast<int>(v);
  return true;
}

}  // namespace

const HelpTopic* HelpDocument::find(int context) const {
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
  if (data.size() > MaxFileSize) return fail(QStringLiteral("the file is larger than 1 MB"), 0);
  if (data.contains('\0')) return fail(QStringLiteral("it is not a help file"), 0);

  QString text = QString::fromUtf8(data);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  const QStringList lines = text.split(QLatin1Char('\n'));

  bool headerSeen = false;
  HelpTopic* topic = nullptr;
  bool blockOpen = false;  // the last block may take continuation lines

  for (int i = 0; i < lines.size(); ++i) {
    const int lineNo = i + 1;
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();

    if (trimmed.startsWith(QLatin1Char('#'))) continue;
    if (trimmed.isEmpty()) {
      blockOpen = false;
      continue;
    }
    if (!headerSeen) {
      if (trimmed != QLatin1String(kHeader)) return fail(QStringLiteral("it is not a help file"), lineNo);
      headerSeen = true;
      continue;
    }

    if (trimmed.startsWith(QLatin1String("@topic"))) {
      const QString rest = trimmed.mid(6);
      if (!rest.isEmpty() && !rest.at(0).isSpace()) return fail(QStringLiteral("unknown command"), lineNo);
      const QString args = rest.trimmed();
      const int space = args.indexOf(QLatin1Char(' '));
      int context = 0;
      if (space < 0 || !ParseContext(args.left(space), context))
        return fail(QStringLiteral("a topic needs a context number and a title"), lineNo);
      const QString title = args.mid(space + 1).trimmed();
      if (title.isEmpty()) return fail(QStringLiteral("a topic needs a context number and a title"), lineNo);
      if (doc.topics.count(context))
        return fail(QStringLiteral("context %1 is given twice").arg(context), lineNo);
      if (static_cast<int>(doc.topics.size()) >= MaxTopics)
        return fail(QStringLiteral("too many topics"), lineNo);
      topic = &doc.topics[context];
      topic->context = context;
      topic->title = title;
      if (doc.firstContext == 0) doc.firstContext = context;
      blockOpen = false;
      continue;
    }
    if (!topic) return fail(QStringLiteral("text before the first topic"), lineNo);

    if (trimmed.startsWith(QLatin1String("@see"))) {
      const QString rest = trimmed.mid(4);
      int context = 0;
      if (rest.isEmpty() || !rest.at(0).isSpace() || !ParseContext(rest.trimmed(), context))
        return fail(QStringLiteral("a link needs a context number"), lineNo);
      topic->blocks.push_back({HelpBlock::Kind::See, QString(), context});
      blockOpen = false;
    } else if (trimmed.startsWith(QLatin1Char('@'))) {
      return fail(QStringLiteral("unknown command"), lineNo);
    } else if (trimmed.startsWith(QLatin1String("=="))) {
      topic->blocks.push_back({HelpBlock::Kind::Heading, trimmed.mid(2).trimmed(), 0});
      blockOpen = false;
    } else if (trimmed.startsWith(QLatin1String("- "))) {
      topic->blocks.push_back({HelpBlock::Kind::Item, trimmed.mid(2).trimmed(), 0});
      blockOpen = true;
    } else if (blockOpen && !topic->blocks.empty()) {
      topic->blocks.back().text += QLatin1Char(' ') + trimmed;
    } else {
      topic->blocks.push_back({HelpBlock::Kind::Paragraph, trimmed, 0});
      blockOpen = true;
    }
  }
  if (!headerSeen) return fail(QStringLiteral("it is not a help file"), 0);
  if (doc.topics.empty()) return fail(QStringLiteral("it holds no topics"), 0);
  return doc;
}

HelpDocument HelpDocument::Load(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    HelpDocument doc;
    doc.error = file.exists() ? QStringLiteral("it cannot be opened") : QStringLiteral("not found");
    return doc;
  }
  // Read one byte past the limit so that an oversized file is refused, not cut.
  return Parse(file.read(MaxFileSize + 1));
}

QString HelpDocument::renderHtml(int context) const {
  const HelpTopic* topic = find(context);
  if (!topic) return QString();
  QString html;
  html += QStringLiteral("<h2>%1</h2>\n").arg(topic->title.toHtmlEscaped());
  bool inList = false;
  auto closeList = [&]() {
    if (inList) html += QStringLiteral("</ul>\n");
    inList = false;
  };
  for (const HelpBlock& b : topic->blocks) {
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
      case HelpBlock::Kind::Heading:
        html += QStringLiteral("<h3>%1</h3>\n").arg(b.text.toHtmlEscaped());
        break;
      case HelpBlock::Kind::Item:
        html += QStringLiteral("<li>%1</li>\n").arg(b.text.toHtmlEscaped());
        break;
      case HelpBlock::Kind::See:
        if (const HelpTopic* target = find(b.context))
          html += QStringLiteral("<li><a href=\"%1:%2\">%3</a></li>\n")
                      .arg(QLatin1String(kLinkScheme))
                      .arg(b.context)
                      .arg(target->title.toHtmlEscaped());
        else
          html += QStringLiteral("<li>(topic %1 is missing)</li>\n").arg(b.context);
        break;
    }
  }
  closeList();
  return html;
}

namespace {

// A text browser that loads nothing: no pictures, no style sheets, no network.
class SealedBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

QString Caption(const QString& title) {
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

class HelpWindow : public QWidget {
 public:
  HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    // The help window must not keep the program alive once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(520, 560);

    browser_ = new SealedBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    contents_ = new QPushButton(QStringLiteral("&Contents"), this);
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    QObject::connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      int context = 0;
      if (url.scheme() == QLatin1String(kLinkScheme) && ParseContext(url.path(), context))
        navigate(context, true);
    });
    QObject::connect(contents_, &QPushButton::clicked, this, [this] {
      if (doc_.firstContext) navigate(doc_.firstContext, true);
    });
    QObject::connect(back_, &QPushButton::clicked, this, [this] {
      if (history_.empty()) return;
      const int previous = history_.back();
      history_.pop_back();
      navigate(previous, false);
    });
    QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
  }

  void setDocument(const QString& path, HelpDocument doc, const QString& caption) {
    if (path != path_) {
      history_.clear();
      current_ = 0;
    }
    path_ = path;
    doc_ = std::move(doc);
    caption_ = caption;
  }
  const QString& path() const { return path_; }

  void showTopic(int context) {
    navigate(context, true);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
  }

 private:
  void navigate(int context, bool remember) {
    const HelpTopic* topic = doc_.find(context);
    if (!topic) return;
    if (remember && current_ && current_ != context) history_.push_back(current_);
    current_ = context;
    browser_->setHtml(doc_.renderHtml(context));
    setWindowTitle(QStringLiteral("%1 Help - %2").arg(caption_, topic->title));
    back_->setEnabled(!history_.empty());
    contents_->setEnabled(doc_.firstContext != 0 && doc_.firstContext != context);
  }

  SealedBrowser* browser_ = nullptr;
  QPushButton* contents_ = nullptr;
  QPushButton* back_ = nullptr;
  QString path_;
  QString caption_;
  HelpDocument doc_;
  int current_ = 0;
  std::vector<int> history_;
};

QPointer<HelpWindow>& TheWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

void Report(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, Caption(title), text, QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

QString HelpEngine::ResolveHelpFile(const QString& helpFile) {
  if (QFileInfo(helpFile).isAbsolute()) return QDir::cleanPath(helpFile);
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + helpFile);
}

bool HelpEngine::ShowContext(const QString& helpFile, int context, QWidget* owner, const QString& title) {
  const QString path = ResolveHelpFile(helpFile);
  const QString name = QFileInfo(helpFile).fileName();
  if (!QFileInfo::exists(path)) {
    Report(owner, title,
           QStringLiteral("The help file \"%1\" was not found in %2.")
               .arg(name, QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return false;
  }
  HelpDocument doc = HelpDocument::Load(path);
  if (!doc.ok()) {
    const QString where = doc.errorLine ? QStringLiteral(" (line %1)").arg(doc.errorLine) : QString();
    Report(owner, title,
           QStringLiteral("The help file \"%1\" cannot be read: %2%3.").arg(name, doc.error, where));
    return false;
  }
  if (!doc.find(context)) {
    Report(owner, title,
           QStringLiteral("The help file \"%1\" has no topic for context %2.").arg(name).arg(context));
    return false;
  }
  QPointer<HelpWindow>& window = TheWindow();
  if (!window) window = new HelpWindow;
  window->setDocument(path, std::move(doc), Caption(title));
  window->showTopic(context);
  return true;
}

void HelpEngine::Quit(const QString& helpFile) {
  QPointer<HelpWindow>& window = TheWindow();
  if (!window || window->path() != ResolveHelpFile(helpFile)) return;
  window->close();
  delete window.data();
}

QWidget* HelpEngine::Window() { return TheWindow().data(); }
