// The cut sheet, the job list and the printed job in Danish and German: the
// captions in the language and shown whole, the figures with the decimal comma;
// the CSV export of the same job keeps "." and its English heads for scripts.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "ToolOutput.h"
#include "WindowFixture.h"
#include "calc/JointSheet.h"
#include "job/Job.h"
#include "job/JobFile.h"
#include "platform/qt/Language.h"
#include "ui/CutSheet.h"
#include "ui/JobList.h"
#include "ui/JobModel.h"

namespace {

// One language and what the windows say in it.
struct LanguageRow {
  // It goes through QString::fromLatin1 into QLocale and is also the suffix of the test name. It
  // therefore has to be unique among the rows and hold nothing but ASCII letters, digits and
  // underscores, the characters gtest accepts there.
  const char* locale;
  const char* cutSheetTitle;
  const char* miter1;  // the caption of Miter1
  const char* bevel;   // the caption of Bevel, the longest
  const char* nameHead;
  const char* noteHead;
  const char* trueAngleHead;
  // Includes "[*]", Qt's placeholder for the modified mark, because windowTitle() returns the
  // title as it was set and not as the screen shows it.
  const char* listTitle;  // the job list's title for the job "Garage"
};

// Tests are named by the locale, not by the row's bytes.
void PrintTo(const LanguageRow& row, std::ostream* out) { *out << row.locale; }

// The initializers go by position and the fields are all const char*, so two swapped texts still
// compile and show up only as failed comparisons. A further row runs both parameterized tests once
// more.
const LanguageRow kLanguages[] = {
    {"de_DE", "Zuschnittblatt", "Schenkel 1: Gehrung", "Sägeblattneigung, beide Schenkel", "Name", "Notiz",
     "Wahrer Winkel", "Garage[*] - Auftragsliste"},
    {"da_DK", "Skæreseddel", "Side 1: Geringsvinkel", "Klingehældning, begge sider", "Navn", "Note",
     "Sand vinkel", "Garage[*] - Opgaveliste"},
};

// The fields' first texts: d1 and d2 are 152.97 (worked out by hand:
// 150 / cos(atan(30 / 150)) = sqrt(150^2 + 30^2) = 152.9706).
constexpr std::array<std::string_view, kInputCount> kTexts = {"90", "30", "150", "150"};

// The same figures as kTexts, so the cut sheet, the job list, the export and the printed job all
// have to arrive at 152.97 for d1.
JobJoint HipJoint() {
  JobJoint joint;
  joint.name = "Hip NE";
  joint.A = "90";
  joint.b = "30";
  joint.a1 = "150";
  joint.a2 = "150";
  return joint;
}

// The caption standing beside a figure's value.
QLabel* CaptionOf(const TCutSheet& sheet, Figure figure) {
  const QLabel* value = sheet.Values[PlaceOf(figure)];
  // A value does not know its caption, since the buddy link runs from caption to value, so all
  // labels of the sheet are searched for the one pointing back.
  for (QLabel* label : sheet.findChildren<QLabel*>())
    if (label->buddy() == value) return label;
  return nullptr;
}

class JobsLanguageTest : public WindowFixture, public ::testing::WithParamInterface<LanguageRow> {
 protected:
  // The language and the two formats are set before the base fixture runs, so that whatever it
  // builds already finds them. TearDown goes the opposite way.
  void SetUp() override {
    ASSERT_FALSE(vantrel::InstallLanguage(QLocale(QString::fromLatin1(GetParam().locale))).isEmpty());
    // The format choices are static members shared by all sheets. Setting them here keeps a choice
    // made by an earlier test from turning 152,97 into another notation.
    TCutSheet::LengthChoice = LengthFormat::Decimal;
    TCutSheet::SlopeChoice = SlopeFormat::Degrees;
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    // The installed language outlives the fixture, so it is put back to the C locale for the tests
    // that follow in the same process.
    vantrel::InstallLanguage(QLocale::c());
  }
  QTemporaryDir dir_;
};

TEST_P(JobsLanguageTest, CutSheetCaptionsWholeAndFiguresWithComma) {
  const LanguageRow& language = GetParam();
  TCutSheet sheet(SheetFromTexts(kTexts));
  sheet.show();
  // Runs the event loop briefly so that the layout has given the labels their final widths before
  // they are measured below.
  QTest::qWait(20);
  EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8(language.cutSheetTitle));
  EXPECT_EQ(CaptionOf(sheet, Figure::Miter1)->text(), QString::fromUtf8(language.miter1));
  EXPECT_EQ(CaptionOf(sheet, Figure::Bevel)->text(), QString::fromUtf8(language.bevel));
  // The row spells out only two captions. The others are compared with the catalog's text in the
  // "Figures" context, and every one is measured in its label's own font against the room inside
  // the label.
  for (const FigureRow& figure : kFigures) {
    const QLabel* caption = CaptionOf(sheet, figure.figure);
    ASSERT_NE(caption, nullptr) << figure.name;
    EXPECT_EQ(caption->text(), vantrel::Translated("Figures", figure.caption));
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width())
        << caption->text().toStdString();
  }
  EXPECT_EQ(sheet.Values[PlaceOf(Figure::d1)]->text(), QStringLiteral("152,97"));
  // The sheet formats the inputs as well: the text "90" comes out as "90,00", while the job list
  // further down keeps "90" as it was entered.
  EXPECT_EQ(sheet.Values[PlaceOf(Figure::A)]->text(), QStringLiteral("90,00"));
  EXPECT_TRUE(sheet.CopyText().contains(QStringLiteral("d1\t152,97\n"))) << sheet.CopyText().toStdString();

  // On paper a caption wider than its room is set smaller, and only then.
  QPdfWriter pdf(dir_.filePath(QStringLiteral("fit.pdf")));
  // 40 mm expressed in the writer's dots, at 25.4 mm to the inch. At 1200 dots per inch this is 40
  // * 1200 / 25.4, about 1889.8.
  const double room = 40 * pdf.logicalDpiX() / 25.4;
  QFont body = sheet.font();
  body.setPointSizeF(10);
  for (const QString& caption : {QString::fromUtf8(language.bevel), QString::fromUtf8(language.miter1)}) {
    const QFont fitted = FittedPrintFont(body, caption, room, &pdf);
    const double wide = QFontMetricsF(body, &pdf).horizontalAdvance(caption);
    EXPECT_LE(QFontMetricsF(fitted, &pdf).horizontalAdvance(caption), room) << caption.toStdString();
    // Holds in both directions: a caption that fits must keep the very same font, and one that
    // does not fit must get a different one. The widths are measured on the PDF device, as room
    // is.
    EXPECT_EQ(fitted == body, wide <= room) << caption.toStdString();
  }
}

TEST_P(JobsLanguageTest, JobListHeadsAndCellsInTheLanguage) {
  const LanguageRow& language = GetParam();
  JobList* list = JobListOf(w);
  ASSERT_NE(list, nullptr);
  list->InsertJoint(0, HipJoint());
  list->SetTitle(QStringLiteral("Garage"));
  list->show();
  QTest::qWait(20);
  const JobModel& model = *list->Model();
  const auto head = [&](int column) { return model.headerData(column, Qt::Horizontal).toString(); };
  EXPECT_EQ(head(JobModel::kNameColumn), QString::fromUtf8(language.nameHead));
  EXPECT_EQ(head(JobModel::kNoteColumn), QString::fromUtf8(language.noteHead));
  // Figure columns follow the fixed leading columns in PlaceOf order, so a figure's column is the
  // first figure column plus its place.
  const int trueAngle = JobModel::kFirstFigureColumn + int(PlaceOf(Figure::TrueAngle));
  const int d1 = JobModel::kFirstFigureColumn + int(PlaceOf(Figure::d1));
  EXPECT_EQ(head(trueAngle), QString::fromUtf8(language.trueAngleHead));
  EXPECT_EQ(head(d1), QStringLiteral("d1"));  // letters stay
  const QHeaderView* heads = list->Table()->horizontalHeader();
  for (const Figure word : {Figure::TrueAngle, Figure::Miter1, Figure::Miter2, Figure::Bevel}) {
    const int column = JobModel::kFirstFigureColumn + int(PlaceOf(word));
    // The size hint is the width a heading needs for its text, so a section at least that wide
    // shows the translated word uncut.
    EXPECT_GE(heads->sectionSize(column), heads->sectionSizeHint(column)) << head(column).toStdString();
  }
  // The heading itself may be short; the tooltip has to give the full caption, the same text the
  // cut sheet shows.
  EXPECT_EQ(model
                .headerData(JobModel::kFirstFigureColumn + int(PlaceOf(Figure::Miter1)), Qt::Horizontal,
                            Qt::ToolTipRole)
                .toString(),
            QString::fromUtf8(language.miter1));
  EXPECT_EQ(model.data(model.index(0, d1)).toString(), QStringLiteral("152,97"));
  EXPECT_EQ(model.data(model.index(0, JobModel::kFirstFigureColumn)).toString(), QStringLiteral("90"));
  EXPECT_EQ(list->windowTitle(), QString::fromUtf8(language.listTitle));

  // The export for scripts: English heads and ".".
  const QString csv = dir_.filePath(QStringLiteral("garage.csv"));
  // Supplies the path in place of a question to the user, so that ExportJob can run through
  // unattended.
  list->AskExportPath = [&] { return csv; };
  list->ExportJob();
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QString table = QString::fromUtf8(written.readAll());
  EXPECT_TRUE(table.startsWith(QStringLiteral("Name,A,b,a1,a2,B1,C1,d1,"))) << table.toStdString();
  // In a comma-separated file "152,97" would read as two cells, so the period form must be there
  // between its separators and the comma form must be absent.
  EXPECT_TRUE(table.contains(QStringLiteral(",152.97,"))) << table.toStdString();
  EXPECT_FALSE(table.contains(QStringLiteral("152,97"))) << table.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, JobsLanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.locale); });

// `vantrel --print-job` in a German session: the heading and the table in
// German with the decimal comma.
TEST(JobsLanguagePrint, PrintedJobInGerman) {
  QTemporaryDir dir;
  Job job;
  job.title = "Garage";
  job.joints.push_back(HipJoint());
  const std::string jobPath = dir.filePath(QStringLiteral("garage.vantrel")).toStdString();
  // The job goes through the real file format, because the program started below gets nothing but
  // the path.
  ASSERT_TRUE(SaveJobFile(jobPath, job).ok);
  const QString pdf = dir.filePath(QStringLiteral("garage.pdf"));

  // The session's language, for the run only.
  struct Variable {
    const char* name;
    const char* value;  // nullptr: unset
    QByteArray before;
    // Needed beside the saved value, since qgetenv returns an empty array both for an unset
    // variable and for one set to nothing.
    bool was;
  };
  // LC_ALL and LC_MESSAGES take precedence over LANG, so they are unset; otherwise a value from
  // the surrounding session could win over German.
  Variable session[] = {{"LANGUAGE", "de", {}, false},
                        {"LANG", "de_DE.UTF-8", {}, false},
                        {"LC_ALL", nullptr, {}, false},
                        {"LC_MESSAGES", nullptr, {}, false}};
  for (Variable& v : session) {
    v.was = qEnvironmentVariableIsSet(v.name);
    v.before = qgetenv(v.name);
    if (v.value)
      qputenv(v.name, v.value);
    else
      qunsetenv(v.name);
  }
  const auto printed = ToolOutput(QStringLiteral(VANTREL_PROGRAM),
                                  {QStringLiteral("--print-job"), QString::fromStdString(jobPath),
                                   QStringLiteral("--pdf"), pdf, QStringLiteral("--sheets")});
  // The environment is restored before the ASSERT below, which leaves the test at once on failure
  // and would otherwise leave the changed variables to later tests.
  for (const Variable& v : session) {
    if (v.was)
      qputenv(v.name, v.before);
    else
      qunsetenv(v.name);
  }
  ASSERT_TRUE(printed.has_value());

  // The final "-" sends the extracted text to standard output. If the tool gives no result, the
  // text is empty and the expectations below fail.
  const QString text =
      ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
          .value_or(QString());
  for (const char* expected : {"Seite 1 von 2", "Seite 2 von 2", "Verbindungen: 1", "Wahrer Winkel",
                               "Zuschnittblatt", "Verbindung: Hip NE", "Schenkel 1: Gehrung", "152,97"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("152.97"))) << text.toStdString();
}

}  // namespace
