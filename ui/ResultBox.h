// A result box: a fixed-size label. A text wider than the box is drawn in a
// smaller size of the same face, but never below the smallest size the main
// window writes its texts in; what still does not fit shows its leading digits
// and an ellipsis. The box's text stays whole: the tooltip, Copy and screen
// readers have all of it.
#pragma once

#include <QFont>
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

  // What the box draws: the text, whole or cut short with an ellipsis, and the
  // font it is drawn in.
  struct Shown {
    QString text;
    QFont font;
  };
  Shown Displayed() const;
  // The pixel size the caption is drawn in.
  int DrawnPixelSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateAccessibleName();

  bool stale_ = false;
  QString spokenName_;
};

// The smallest size a result is drawn in: the tip line and the field texts,
// the smallest texts of the main window, are written at 11 pixels.
inline constexpr int kLegiblePixels = 11;

// The colour of results that no longer belong to the field texts: dark enough
// to read on the white box (5.1:1), light enough to tell from black at a glance.
inline constexpr QColor clStale(110, 110, 110);
