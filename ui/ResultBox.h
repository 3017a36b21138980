// A result box: a fixed-size label whose text is never cut off. A text wider
// than the box is drawn in a smaller size of the same face, down to what fits,
// and the whole text is then the box's tooltip.
#pragma once

#include <QLabel>

class TResultBox : public QLabel {
  Q_OBJECT

 public:
  explicit TResultBox(QWidget* parent = nullptr);

  // Writes the caption.
  void SetCaption(const QString& text);
  // What the box is, for screen readers: its accessible name is this and the
  // caption, "Leg 1, angle B: 11.31".
  void SetSpokenName(const QString& name);
  // Grey while the results no longer belong to the field texts, black otherwise.
  void SetStale(bool stale);
  bool Stale() const { return stale_; }

  // The pixel size the caption is drawn in.
  int DrawnPixelSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateAccessibleName();

  bool stale_ = false;
  QString spokenName_;
};

// The colour of results that no longer belong to the field texts.
inline constexpr QColor clStale(128, 128, 128);
