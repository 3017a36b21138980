#include "ui/ResultBox.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "ui/Look.h"

namespace {
int PixelSizeOf(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}
}  // namespace

TResultBox::TResultBox(QWidget* parent) : QLabel(parent) {}

void TResultBox::SetCaption(const QString& text) {
  setText(text);
  const Shown shown = Displayed();
  setToolTip(shown.text != text || PixelSizeOf(shown.font) < PixelSizeOf(font()) ? text : QString());
  UpdateAccessibleName();
}

void TResultBox::SetSpokenName(const QString& name) {
  spokenName_ = name;
  UpdateAccessibleName();
}

// Each new name is a name-change event: screen readers hear the results that
// changed, and only those, so the name is set only when it differs.
void TResultBox::UpdateAccessibleName() {
  if (spokenName_.isEmpty()) return;
  const QString name = spokenName_ + QStringLiteral(": ") + text();
  if (name != accessibleName()) setAccessibleName(name);
}

void TResultBox::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  SetTextColour(this, stale ? clStale : clBlack);
  // The grey is said in words too.
  setAccessibleDescription(stale ? tr("Out of date: the fields have changed since this result was "
                                      "computed. Press Enter or Tab to recalculate.")
                                 : QString());
}

TResultBox::Shown TResultBox::Displayed() const {
  QFont f = font();
  const int room = contentsRect().width();
  const int natural = PixelSizeOf(f);
  const int smallest = std::min(natural, kLegiblePixels);
  for (int size = natural; size >= smallest; --size) {
    f.setPixelSize(size);
    if (QFontMetrics(f).horizontalAdvance(text()) <= room) return {text(), f};
  }
  // Too long even at the smallest size: the leading digits that fit beside
  // the ellipsis, so what shows is never mistaken for a whole value.
  const QFontMetrics metrics(f);
  const QString ellipsis(QChar(0x2026));
  QString lead = text();
  while (!lead.isEmpty() && metrics.horizontalAdvance(lead + ellipsis) > room) lead.chop(1);
  return {lead + ellipsis, f};
}

int TResultBox::DrawnPixelSize() const { return PixelSizeOf(Displayed().font); }

void TResultBox::paintEvent(QPaintEvent* event) {
  const Shown shown = Displayed();
  if (shown.text == text() && PixelSizeOf(shown.font) >= PixelSizeOf(font())) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.setFont(shown.font);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown.text);
}
