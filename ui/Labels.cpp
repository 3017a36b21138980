/*
 * Applies a label table row to a QLabel, whether newly made under its parent or passed in by the
 * caller.
 */
#include "ui/Labels.h"

QLabel* MakeLabel(QWidget* parent, const LabelRow& row, LabelSizing sizing) {
  auto* label = new QLabel(parent);
  ShapeLabel(label, row, sizing);
  return label;
}

void ShapeLabel(QLabel* label, const LabelRow& row, LabelSizing sizing) {
  label->setText(QString::fromUtf8(row.text));
  label->setObjectName(QLatin1String(row.name));
  label->setFont(row.font);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(row.alignment);
  label->setWordWrap(row.wrap);
  label->setMargin(0);
  label->setIndent(0);
  if (row.textColour.isValid()) SetTextColour(label, row.textColour);
  if (row.filled) {
    if (row.fill.isValid())
      Fill(label, row.fill);
    else
      label->setAutoFillBackground(true);
  }
  // A size is empty when either side is zero or less, so a 249 x 0 row also gets only its position
  // here.
  if (row.geometry.size().isEmpty()) {
    label->move(row.geometry.topLeft());
    if (sizing == LabelSizing::Now) label->adjustSize();
  } else {
    label->setGeometry(row.geometry);
  }
}
