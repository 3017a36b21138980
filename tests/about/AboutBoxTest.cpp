#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "ui/MinAbout.h"
#include "ModalWatch.h"
#include "ui/VantrelSettings.h"
#include "platform/qt/Shell.h"

namespace {

// WCAG contrast between the most common colour of a picture (its background)
// and the colour that stands out most from it (its text).
double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double TextContrast(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) most = n, background = colour;
  double best = 1;
  const double lb = Luminance(background);
  for (const auto& [colour, n] : counts) {
    const double lc = Luminance(colour);
    best = std::max(best, (std::max(lb, lc) + 0.05) / (std::min(lb, lc) + 0.05));
  }
  return best;
}

void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Every test gets a recorder instead of the desktop, so nothing is launched.
class AboutBox : public ::testing::Test {
 protected:
  void SetUp() override {
    SetShellOpenRecorder([this](const QUrl& url) { opened.push_back(url); });
  }
  void TearDown() override {
    SetShellOpenRecorder({});
    FlushDeletes();
  }
  std::vector<QUrl> opened;
};

struct Part {
  const char* name;
  QRect geometry;  // empty size: sized to its text
  const char* text;
};

TEST_F(AboutBox, PartsStandWhereTheLayoutPutsThem) {
  TDodOrBox box;
  box.show();
  EXPECT_EQ(box.windowTitle(), "Tervalo Vantrel - About");
  EXPECT_EQ(box.size(), QSize(301, 196));
  EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the box is not resizable";

  const Part parts[] = {
      {"Panel1", QRect(10, 13, 281, 142), nullptr},
      {"Label3", QRect(16, 95, 249, 35), "\nVisit us on"},
      {"ProgramIcon", QRect(17, 17, 65, 35), nullptr},
      {"ProductName", QRect(100, 10, 0, 0), "Vantrel"},
      {"Version", QRect(106, 56, 0, 0), "Vers. 1.51"},
      {"Copyright", QRect(16, 72, 0, 0), nullptr},
      {"Label1", QRect(17, 49, 65, 11), nullptr},
      {"Label2", QRect(82, 110, 0, 0), "https://tervalo.example/vantrel"},
      {"OKButton", QRect(112, 164, 75, 25), "OK"},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    auto* w = box.findChild<QWidget*>(part.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), part.geometry.topLeft());
    if (!part.geometry.size().isEmpty()) {
      EXPECT_EQ(w->size(), part.geometry.size());
    }
    if (auto* label = qobject_cast<QLabel*>(w); label && part.text) {
      EXPECT_EQ(label->text(), part.text);
    }
    if (auto* button = qobject_cast<QPushButton*>(w); button && part.text) {
      EXPECT_EQ(button->text(), part.text);
    }
  }
  // Labels sized to their text hold all of it, and the rights notice stays in the panel.
  for (QLabel* label : {box.ProductName, box.Version, box.Copyright, box.Label1, box.Label2}) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    EXPECT_LE(label->geometry().right(), box.Panel1->width() - 2);
  }
  EXPECT_FALSE(box.Copyright->text().isEmpty());
  EXPECT_FALSE(box.Label1->text().isEmpty());
  EXPECT_EQ(box.Label2->text(), QString::fromLatin1(WebsiteAddress));
  EXPECT_EQ(box.Label2->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(box.Label2->font().underline());
  EXPECT_TRUE(box.OKButton->isDefault());
  // Label2 sits on Label3's second line, to the right of "Visit us on".
  const QFontMetrics l3(box.Label3->font());
  EXPECT_GT(box.Label2->x(), box.Label3->x() + l3.horizontalAdvance("Visit us on"));
}

TEST_F(AboutBox, TitleBarHasNoButtonsAndStaysOnTop) {
  TDodOrBox box;
  const Qt::WindowFlags flags = box.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  for (Qt::WindowType button :
       {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
        Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint})
    EXPECT_FALSE(flags & button) << "button flag " << button;
  // Only OK takes the focus.
  for (QWidget* w : box.findChildren<QWidget*>()) {
    if (w != box.OKButton) {
      EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
    }
  }
}

TEST_F(AboutBox, LogoIsA65By35BlackAndWhiteBitmap) {
  TDodOrBox box;
  box.show();
  const QImage logo = box.ProgramIcon->pixmap().toImage();
  ASSERT_EQ(logo.size(), QSize(65, 35));
  int black = 0, white = 0;
  for (int y = 0; y < logo.height(); ++y)
    for (int x = 0; x < logo.width(); ++x) {
      const QRgb c = logo.pixel(x, y) & 0xffffff;
      if (c == 0)
        ++black;
      else if (c == 0xffffff)
        ++white;
      else
        ADD_FAILURE() << "grey pixel at " << x << "," << y;
    }
  EXPECT_GT(black, 100);
  EXPECT_GT(white, black);
}

TEST_F(AboutBox, EnterClosesWithResultOneAndFreesTheBox) {
  QPointer<TDodOrBox> shown;
  OnNextModal([&](QWidget* modal) {
    shown = qobject_cast<TDodOrBox*>(modal);
    ASSERT_TRUE(shown);
    EXPECT_EQ(DodOrBox, shown.data()) << "DodOrBox refers to the box being shown";
    EXPECT_EQ(shown->parent(), nullptr) << "the About command's box has no owner";
    // Centred on the screen.
    const QPoint centre = shown->screen()->availableGeometry().center();
    EXPECT_LE((shown->frameGeometry().center() - centre).manhattanLength(), 2);
    QTest::keyClick(modal, Qt::Key_Return);
  });
  EXPECT_EQ(ShowAboutBox(), 1);
  ASSERT_TRUE(shown) << "freed only once control is back in the event loop";
  EXPECT_FALSE(shown->isVisible());
  FlushDeletes();
  EXPECT_TRUE(shown.isNull());
  EXPECT_EQ(DodOrBox, nullptr);
}

TEST_F(AboutBox, F1DoesNothing) {
  bool stillOpen = false;
  OnNextModal([&](QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_F1);
    QCoreApplication::processEvents();
    stillOpen = modal->isVisible() && QApplication::activeModalWidget() == modal;
    QTest::mouseClick(static_cast<TDodOrBox*>(modal)->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(ShowAboutBox(), 1);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(opened.empty());
}

// Escape closes the box as OK does: the same result, the box freed.
TEST_F(AboutBox, EscapeClosesAsOkDoes) {
  QPointer<TDodOrBox> shown;
  OnNextModal([&](QWidget* modal) {
    shown = qobject_cast<TDodOrBox*>(modal);
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(ShowAboutBox(), 1);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->isVisible());
  FlushDeletes();
  EXPECT_TRUE(shown.isNull());
  EXPECT_EQ(DodOrBox, nullptr);
  EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBox, LinkOpensTheWebSiteEachTimeAndLeavesTheBoxOpen) {
  bool stillOpen = false;
  OnNextModal([&](QWidget* modal) {
    auto* box = static_cast<TDodOrBox*>(modal);
    QTest::mouseClick(box->Label2, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(box->Label2, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(box->Label3, Qt::LeftButton, {}, QPoint(5, 5));  // not the link
    QCoreApplication::processEvents();
    stillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
    QTest::mouseClick(box->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(ShowAboutBox(), 1);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(opened.size(), 2u);
  for (const QUrl& url : opened) EXPECT_EQ(url, QUrl("https://tervalo.example/vantrel"));
}

TEST_F(AboutBox, EachCommandShowsANewBox) {
  QPointer<TDodOrBox> first, second;
  OnNextModal([&](QWidget* modal) {
    first = qobject_cast<TDodOrBox*>(modal);
    QTest::keyClick(modal, Qt::Key_Return);
  });
  ShowAboutBox();
  FlushDeletes();
  OnNextModal([&](QWidget* modal) {
    second = qobject_cast<TDodOrBox*>(modal);
    // The first box is gone while the second is up: they are two objects.
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
    EXPECT_EQ(DodOrBox, second.data());
    QTest::keyClick(modal, Qt::Key_Return);
  });
  ShowAboutBox();
  FlushDeletes();
  EXPECT_TRUE(second.isNull());
}

// Only OK, Enter and Esc close the box: a window manager's close request (its close
// button, Alt+F4) is ignored, and a minimise is undone at once, so the blocked
// main window is never left without the box that blocks it.
TEST_F(AboutBox, CloseRequestsAndMinimiseLeaveTheBoxOpen) {
  bool openAfterClose = false, openAfterMinimise = false;
  OnNextModal([&](QWidget* modal) {
    auto* box = static_cast<TDodOrBox*>(modal);
    box->close();
    QCoreApplication::processEvents();
    openAfterClose = box->isVisible() && QApplication::activeModalWidget() == box;
    box->showMinimized();
    QCoreApplication::processEvents();
    openAfterMinimise = box->isVisible() && !box->isMinimized();
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(ShowAboutBox(), 1);
  EXPECT_TRUE(openAfterClose);
  EXPECT_TRUE(openAfterMinimise);
}

// Under a dark palette the box stays readable: its texts stand out from its
// background (contrast of at least 4.5 to 1, as for body text).
TEST_F(AboutBox, ReadableUnderADarkPalette) {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(group, QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  }
  QApplication::setPalette(dark);
  {
    TDodOrBox box;
    box.show();
    QCoreApplication::processEvents();
    for (QLabel* label : {box.ProductName, box.Version, box.Copyright, box.Label3, box.Label2}) {
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_GE(TextContrast(label->grab().toImage()), 4.5);
    }
  }
  QApplication::setPalette(light);
}

// A box that is never shown (the start-up one) measures no text and loads no
// picture; the first show does both.
TEST_F(AboutBox, NothingIsMeasuredOrLoadedBeforeTheFirstShow) {
  QObject application;
  TDodOrBox box(&application);
  EXPECT_FALSE(box.Prepared());
  EXPECT_TRUE(box.ProgramIcon->pixmap().isNull());
  EXPECT_EQ(box.ProductName->text(), "Vantrel");
  box.show();
  EXPECT_TRUE(box.Prepared());
  EXPECT_EQ(box.ProgramIcon->pixmap().size(), QSize(65, 35));
  EXPECT_GE(box.ProductName->width(), QFontMetrics(box.ProductName->font()).horizontalAdvance("Vantrel"));
}

TEST_F(AboutBox, StartUpBoxStaysHiddenUntilItsOwnerFreesIt) {
  QObject application;  // a non-widget owner, as at start-up
  QWidget window;
  auto* startUp = new TDodOrBox(&application);
  auto* owned = new TDodOrBox(&window);
  DodOrBox = startUp;
  EXPECT_EQ(startUp->parentWidget(), nullptr);
  EXPECT_EQ(owned->parentWidget(), &window);
  EXPECT_TRUE(owned->isWindow());
  QCoreApplication::processEvents();
  EXPECT_FALSE(startUp->isVisible());
  delete startUp;  // the owner's clean-up
  EXPECT_EQ(DodOrBox, nullptr) << "no dangling reference to a freed box";
}

}  // namespace
