#include "ui/ResultBox.h"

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
  setToolTip(DrawnPixelSize() < PixelSizeOf(font()) ? text : QString());
  UpdateAccessibleName();
}

void TResultBox::SetSpokenName(const QString& name) {
  spokenName_ = name;
  UpdateAccessibleName();
}

void TResultBox::UpdateAccessibleName() {
  if (!spokenName_.isEmpty()) setAccessibleName(spokenName_ + QStringLiteral(": ") + text());
}

void TResultBox::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  SetTextColour(this, stale ? clStale : clBlack);
}

int TResultBox::DrawnPixelSize() const {
  QFont f = font();
  const int room = contentsRect().width();
  for (int size = PixelSizeOf(f); size > 1; --size) {
    f.setPixelSize(size);
    if (QFontMetrics(f).horizontalAdvance(text()) <= room) return size;
  }
  return 1;
}

void TResultBox::paintEvent(QPaintEvent* event) {
  const int size = DrawnPixelSize();
  if (size >= PixelSizeOf(font())) {
    QLabel::paintEvent(event);
    return;
  }
  QFont f = font();
  f.setPixelSize(size);
  QPainter p(this);
  p.setFont(f);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
