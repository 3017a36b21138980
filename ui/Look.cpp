/*
 * Builds fonts with a fallback family and recolours widgets through their own palettes.
 */
#include "ui/Look.h"

#include <QPalette>
#include <QWidget>

QFont Face(const char* family, int pixels, int style) {
  QFont font;
  font.setFamilies({QString::fromLatin1(family), QStringLiteral("Liberation Sans")});
  font.setPixelSize(pixels);
  font.setBold(style & Bold);
  font.setItalic(style & Italic);
  font.setUnderline(style & Underline);
  return font;
}

void Fill(QWidget* widget, const QColor& colour) {
  // Changing a copy of the current palette keeps the colours set earlier, such as the text's.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // Without this a plain child widget would not paint its Window colour.
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}
