// With an English or C locale the windows are drawn exactly as they were before
// they could speak other languages: the main window with its results, the cut
// sheet, the job list with a joint and the About box, pixel for pixel at 1x,
// against pictures taken of the English windows.
//
// VANTREL_WRITE_REFERENCE=1 writes the pictures instead (only after a change to
// the English look that is meant).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTableView>
#include <QTest>

#include "WindowFixture.h"
#include "calc/JointSheet.h"
#include "job/Job.h"
#include "platform/qt/Language.h"
#include "ui/CutSheet.h"
#include "ui/JobList.h"
#include "ui/MinAbout.h"

namespace {

const QString kData = QStringLiteral(VANTREL_LANGUAGE_TEST_DATA);

void SameAsReference(QWidget& widget, const QString& name) {
  const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString path = kData + QLatin1Char('/') + name + QStringLiteral(".png");
  if (qEnvironmentVariableIsSet("VANTREL_WRITE_REFERENCE")) {
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    return;
  }
  const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(reference.isNull()) << path.toStdString();
  ASSERT_EQ(shot.size(), reference.size()) << name.toStdString();
  int differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) != reference.pixel(x, y)) {
        if (differing++ == 0) first = QPoint(x, y);
      }
  EXPECT_EQ(differing, 0) << name.toStdString() << ": first at " << first.x() << "," << first.y();
}

class EnglishPixelsTest : public ShownWindowFixture {
 protected:
  void SetUp() override {
    vantrel::InstallLanguage(QLocale::c());
    QApplication::setCursorFlashTime(0);  // a caret that never blinks draws the same each time
    TCutSheet::LengthChoice = LengthFormat::Decimal;
    TCutSheet::SlopeChoice = SlopeFormat::Degrees;
    ShownWindowFixture::SetUp();
  }
};

TEST_F(EnglishPixelsTest, WindowsAsBefore) {
  {
    SCOPED_TRACE("main window");
    TypeAndTab(Child<TEdit>(w, "Vinkel_A"), QStringLiteral("120"));
    SameAsReference(*w, QStringLiteral("main-en"));
  }
  {
    SCOPED_TRACE("cut sheet");
    const std::array<std::string_view, kInputCount> texts = {"120", "30", "150", "75"};
    TCutSheet sheet(SheetFromTexts(texts));
    sheet.show();
    QTest::qWait(50);
    SameAsReference(sheet, QStringLiteral("cutsheet-en"));
  }
  {
    SCOPED_TRACE("job list");
    JobList* list = JobListOf(w);
    ASSERT_NE(list, nullptr);
    JobJoint joint;
    joint.name = "Hip NE";
    joint.A = "120";
    joint.b = "30";
    joint.a1 = "150";
    joint.a2 = "75";
    list->InsertJoint(0, joint);
    list->SetTitle(QStringLiteral("Garage"));
    list->resize(760, 360);
    list->show();
    QTest::qWait(50);
    SameAsReference(*list, QStringLiteral("joblist-en"));
    list->hide();
  }
  {
    SCOPED_TRACE("About box");
    TDodOrBox box;
    box.show();
    QTest::qWait(50);
    SameAsReference(box, QStringLiteral("about-en"));
  }
}

}  // namespace
