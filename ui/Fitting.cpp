#include "ui/Fitting.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>

namespace {

// Below this a caption is no longer read at a glance; no caption of the
// catalogs needs to go so far.
constexpr int kSmallestPixels = 7;

int PixelSizeOf(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

int WidestLine(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

QFont FittedFont(const QFont& font, const QString& text, int room) {
  if (WidestLine(font, text) <= room) return font;
  QFont smaller = font;
  for (int size = PixelSizeOf(font) - 1; size >= kSmallestPixels; --size) {
    smaller.setPixelSize(size);
    if (WidestLine(smaller, text) <= room) return smaller;
  }
  return smaller;
}

void FitLabelText(QLabel* label, int room) {
  // The face the label was given first is the one to fit from, each time.
  const char* const kOwnFace = "vantrelOwnFace";
  QVariant own = label->property(kOwnFace);
  if (!own.isValid()) {
    own = label->font();
    label->setProperty(kOwnFace, own);
  }
  const QFont face = own.value<QFont>();
  const int width = room >= 0 ? room : label->contentsRect().width();
  const QFont fitted = FittedFont(face, label->text(), width);
  if (fitted != label->font()) label->setFont(fitted);
}
