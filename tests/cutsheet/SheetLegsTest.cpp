// The cut sheet's joint kind, thicknesses, saw and legs: the choices go
// through the road and are remembered; each leg's setup in the window's words
// is the command line's setup, for a table of joints and saws, in English,
// Danish and German; the setup's picture has the board, the blade line, the
// kept piece and the tilt arrow where the setup puts them; the templates and
// the calibration from the sheet; and in all three languages nothing on the
// sheet or its printed page overlaps and every text is inside.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// Before ui/Look.h (through the window's headers): its Face() would hide the setup's Face.
#include "calc/SawSetup.h"
#include "ui/SetupPicture.h"

#include "ModalWatch.h"
#include "ToolOutput.h"
#include "WindowFixture.h"
#include "calc/JointSheet.h"
#include "job/Job.h"
#include "platform/qt/Language.h"
#include "ui/CutSheet.h"
#include "ui/Remembered.h"
#include "ui/Template.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

QString RunTool(const QString& program, const QStringList& args) {
  return ToolOutput(program, args, 20000).value_or(QStringLiteral("<%1 failed>").arg(program));
}

// Puts back what a test chose, so that the next starts from the defaults.
void ForgetChoices() {
  QSettings settings = RememberedSettings();
  for (const char* key :
       {kCutSheetJointKey, kCutSheetT1Key, kCutSheetT2Key, kCutSheetUnitKey, kCutSheetSawKey})
    settings.remove(QLatin1String(key));
  TCutSheet::LoadChoices();
}

class SheetLegsTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ForgetChoices();
    TCutSheet::LengthChoice = LengthFormat::Decimal;
    TCutSheet::SlopeChoice = SlopeFormat::Degrees;
  }
  void TearDown() override {
    ForgetChoices();
    vantrel::InstallLanguage(QLocale::c());
    WindowFixture::TearDown();
  }
  QTemporaryDir dir_;
};

JointSheet Sheet(std::array<std::string_view, kInputCount> texts) {
  JointSheet sheet = SheetFromTexts(texts);
  EXPECT_TRUE(sheet.computed) << sheet.message;
  return sheet;
}

QString CutText(const TCutSheet& sheet, const char* name) {
  for (QLabel* value : sheet.CutValues)
    if (value->objectName() == QLatin1String(name)) return value->text();
  return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void SetThickness(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  emit edit->editingFinished();
}

}  // namespace

// The kind and thicknesses go through the road; a refusal names its field and
// keeps today's figures; the choices are remembered, a job joint's are not.
TEST_F(SheetLegsTest, JointKindAndThicknessesThroughTheRoadAndRemembered) {
  {
    TCutSheet sheet(Sheet({"90", "30", "150", "150"}));
    // Mitred, boards of one thickness: each leg's bevel is today's Bevel.
    SetThickness(sheet.Thickness1, QStringLiteral("20"));
    EXPECT_EQ(CutText(sheet, "LegBevel1"), "7.97");
    EXPECT_EQ(CutText(sheet, "LegBevel2"), "7.97");
    EXPECT_EQ(CutText(sheet, "LegMiter1"), "44.44");
    EXPECT_EQ(CutText(sheet, "Rip1"), "78.69");  // 90 - B

    sheet.JointKindBox->setCurrentIndex(1);  // leg 1 butts
    SetThickness(sheet.Thickness2, QStringLiteral("1 1/4"));
    const JointSheet expected =
        SheetFromTexts({"90", "30", "150", "150"}, JointChoice{JointKind::Butt1, "20", "1 1/4", {}});
    ASSERT_TRUE(expected.computed);
    EXPECT_EQ(sheet.Sheet().kind, JointKind::Butt1);
    EXPECT_EQ(CutText(sheet, "LegBevel1"),
              QString::fromStdString(FigureText(expected, Figure::LegBevel1, LengthFormat::Decimal)));
    EXPECT_NE(CutText(sheet, "LegBevel1"), "7.97");  // not the mitre's
    // Nor a mitre's settings beside them, which would spoil the butt.
    for (const Figure saw : {Figure::Miter1, Figure::Miter2, Figure::Bevel})
      EXPECT_EQ(sheet.Values[PlaceOf(saw)]->text(), QStringLiteral("\u2013"));
    JobJoint joint;
    sheet.KeepChoiceIn(joint);
    EXPECT_EQ(joint.joint, "butt1");
    EXPECT_EQ(joint.t1, "20");
    EXPECT_EQ(joint.t2, "1 1/4");

    // A thickness that does not read: the message names the field, the figures stay today's.
    SetThickness(sheet.Thickness2, QStringLiteral("-3"));
    EXPECT_FALSE(sheet.Refusal().isEmpty());
    EXPECT_TRUE(sheet.JointMessage->isVisibleTo(&sheet));
    EXPECT_TRUE(sheet.Refusal().contains(QStringLiteral("t2")) ||
                sheet.Refusal().contains(QStringLiteral("Leg 2")))
        << sheet.Refusal().toStdString();
    EXPECT_EQ(sheet.Values[PlaceOf(Figure::Bevel)]->text(), "7.97");
    EXPECT_EQ(CutText(sheet, "LegBevel1"), QStringLiteral("\u2013"));
    EXPECT_EQ(sheet.Setups[0]->text(), sheet.Refusal());
    SetThickness(sheet.Thickness2, QStringLiteral("32"));
    EXPECT_TRUE(sheet.Refusal().isEmpty());
  }
  // The next run starts with them.
  TCutSheet::JointKindChoice = JointKind::Miter;
  TCutSheet::Thickness1Choice.clear();
  TCutSheet::LoadChoices();
  EXPECT_EQ(TCutSheet::JointKindChoice, JointKind::Butt1);
  EXPECT_EQ(TCutSheet::Thickness1Choice, "20");
  EXPECT_EQ(TCutSheet::Thickness2Choice, "32");
  JobJoint added;
  TCutSheet::KeepChosenIn(added);
  EXPECT_EQ(added.joint, "butt1");
  EXPECT_EQ(added.t1, "20");
  EXPECT_EQ(added.t2, "32");
  {
    TCutSheet sheet(Sheet({"90", "30", "150", "150"}));
    EXPECT_EQ(sheet.JointKindBox->currentIndex(), 1);
    EXPECT_EQ(sheet.Thickness2->text(), "32");
    // A job joint's own kind and thicknesses show, and are not kept as the user's.
    sheet.HoldJointChoice(JointChoice{JointKind::Butt2, "19", "", {}});
    EXPECT_EQ(sheet.Sheet().kind, JointKind::Butt2);
    SetThickness(sheet.Thickness1, QStringLiteral("25"));
    JobJoint joint;
    sheet.KeepChoiceIn(joint);
    EXPECT_EQ(joint.joint, "butt2");
    EXPECT_EQ(joint.t1, "25");
    EXPECT_EQ(joint.t2, "");
  }
  TCutSheet::LoadChoices();
  EXPECT_EQ(TCutSheet::JointKindChoice, JointKind::Butt1);
  EXPECT_EQ(TCutSheet::Thickness1Choice, "20");
}

// A butt so shallow that its bevel reaches 90: said in words, never a figure.
TEST_F(SheetLegsTest, ACutThatCannotBeMadeFlatIsSaidInWords) {
  // A nearly flat joint, butted: the through board's end lies almost in the other's face.
  bool found = false;
  for (const char* A : {"179", "178", "175", "170"}) {
    const JointSheet s =
        SheetFromTexts({A, "1", "1000", "1000"}, JointChoice{JointKind::Butt1, "50", "50", {}});
    if (!s.computed || CutsFlat(s)) continue;
    found = true;
    TCutSheet sheet(Sheet({A, "1", "1000", "1000"}));
    sheet.JointKindBox->setCurrentIndex(1);
    SetThickness(sheet.Thickness1, QStringLiteral("50"));
    const int leg = s.cuts.leg1.Flat ? 2 : 1;
    const QString bevel = CutText(sheet, leg == 1 ? "LegBevel1" : "LegBevel2");
    EXPECT_EQ(bevel, QString::fromStdString(NotFlatMessage()));
    EXPECT_TRUE(sheet.Setups[std::size_t(leg - 1)]->text().contains(QStringLiteral("cannot be made flat")))
        << sheet.Setups[std::size_t(leg - 1)]->text().toStdString();
    break;
  }
  if (!found) GTEST_SKIP() << "no joint of the table has a cut past 90";
}

namespace {

// A setup as a list of plain facts, from the window's English sentences.
QStringList FactsOfSentences(QString text) {
  text.replace(QRegularExpression(QStringLiteral("(\\d)[.,](\\d)")), QStringLiteral("\\1#\\2"));
  QStringList facts;
  const struct {
    const char* pattern;
    const char* fact;
  } rules[] = {
      {R"(Put a block of ([\d#]+)° between the (?:fence|miter gauge) and the board, its thick end on the (left|right)\.)",
       "block \\1 \\2"},
      {R"(Lay the board flat, drawn face (up|down), its (lower|upper) edge against the (?:fence|miter gauge)\.)",
       "flat \\1 \\2"},
      {R"(Stand the board on its (lower|upper) edge, (drawn|back) face against the (?:fence|miter gauge)\.)",
       "edge \\1 \\2"},
      {R"(Keep the piece on the (left|right) of the blade\.)", "keep \\1"},
      {R"(Turn the saw ([\d#]+)° to the (left|right)\.)", "turn \\2 \\1"},
      {R"(Set the miter gauge to ([\d#]+), turned to the (left|right)\.)", "turn \\2 \\1"},
      {R"(Tilt the blade ([\d#]+)° to the (left|right)\.)", "tilt \\2 \\1"},
      {R"(Tilt the shoe so that the blade leans ([\d#]+)° to the (left|right)\.)", "tilt \\2 \\1"},
      {R"(Mark the cut line on the drawn face at ([\d#]+)° from the (lower|upper) edge and cut by hand, the blade tilted ([\d#]+)°\.)",
       "mark \\1 \\2|hand \\3"},
      {R"(Mark the cut line on the drawn face at ([\d#]+)° from the (lower|upper) edge; lay the board drawn face up and start the saw at that edge\.)",
       "mark \\1 \\2"},
      {R"(The long point is on the (drawn|back) face(?:, at the (?:lower|upper) edge)?\.)", "long \\1"},
  };
  for (const auto& rule : rules) {
    const QRegularExpression re(QString::fromUtf8(rule.pattern));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
      const auto m = it.next();
      QString fact = QString::fromLatin1(rule.fact);
      for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        fact.replace(QStringLiteral("\\%1").arg(i), m.captured(i));
      facts << fact.split(QLatin1Char('|'));
    }
  }
  facts.replaceInStrings(QStringLiteral("#"), QStringLiteral("."));
  facts.sort();
  return facts;
}

// The same facts from the command line's words (the grammar of --setup and
// the table and circular saws' own words).
QStringList FactsOfWords(const QString& words) {
  QStringList facts;
  const QStringList parts = words.split(QStringLiteral("; "));
  for (int i = 0; i < parts.size(); ++i) {
    const QStringList w = parts[i].split(QLatin1Char(' '));
    if (w[0] == "block")
      facts << QStringLiteral("block %1 %2").arg(w[1], w[2]);
    else if (w[0] == "flat") {
      const QStringList face = parts[++i].split(' '), edge = parts[++i].split(' ');
      facts << QStringLiteral("flat %1 %2").arg(face[1], edge[0]);
    } else if (w[0] == "on" && w.value(1) == "edge") {
      const QStringList down = parts[++i].split(' '), fence = parts[++i].split(' ');
      facts << QStringLiteral("edge %1 %2").arg(down[0], fence[0]);
    } else if (w[0] == "keep")
      facts << QStringLiteral("keep %1").arg(w[1]);
    else if (w[0] == "turn" || w[0] == "gauge")
      facts << QStringLiteral("turn %1 %2").arg(w[1], w[2]);
    else if (w[0] == "tilt" && w.size() == 3)
      facts << QStringLiteral("tilt %1 %2").arg(w[1], w[2]);
    else if (w[0] == "tilt")
      facts << QStringLiteral("hand %1").arg(w[1]);
    else if (w[0] == "mark")
      facts << QStringLiteral("mark %1 %2").arg(w[1], w[3]);
    else if (w[0] == "long")
      facts << QStringLiteral("long %1").arg(w[2]);
  }
  facts.sort();
  return facts;
}

// The numbers of a text, as written (with either mark).
QStringList Numbers(const QString& text) {
  QStringList out;
  auto it = QRegularExpression(QStringLiteral("\\d+[.,]\\d+")).globalMatch(text);
  while (it.hasNext()) out << it.next().captured(0);
  out.sort();
  return out;
}

struct SawRow {
  const char* what;
  SawProfile saw;
};

std::vector<SawRow> Saws() {
  SawProfile bothWays;
  bothWays.tiltRight = 45;
  SawProfile turns45;
  turns45.turnLeft = turns45.turnRight = 45;
  SawProfile shallow;
  shallow.turnLeft = shallow.turnRight = 20;
  shallow.tiltLeft = 10;
  SawProfile rounded = SawProfile::MiterSaw();
  rounded.step = 0.5L;
  SawProfile gauge0 = SawProfile::TableSaw(Side::Right);
  gauge0.gaugeReads90 = false;
  return {{"miter saw", SawProfile::MiterSaw()},
          {"tilts both ways", bothWays},
          {"turns 45 only", turns45},
          {"short stops", shallow},
          {"rounded to 0.5", rounded},
          {"table saw reading 90", SawProfile::TableSaw()},
          {"table saw reading 0, tilting right", gauge0},
          {"circular saw", SawProfile::CircularSaw()},
          {"circular saw to 56", SawProfile::CircularSaw(Side::Left, 56)}};
}

struct JointRow {
  const char* what;
  std::array<std::string_view, kInputCount> texts;
  JointKind kind;
  const char* t1;
  const char* t2;
};

constexpr JointRow kJoints[] = {
    {"mitre", {"90", "30", "150", "150"}, JointKind::Miter, "", ""},
    {"square cut", {"120", "30", "150", "75"}, JointKind::Miter, "20", ""},
    {"obtuse cut", {"135", "20", "100", "60"}, JointKind::Miter, "", ""},
    {"butted fascia", {"90", "45", "100", "100"}, JointKind::Butt1, "22", "32"},
    {"leg 2 butts, unequal", {"60", "80", "50", "120"}, JointKind::Butt2, "30", "18"},
    {"hopper", {"4 sides", "100", "45°", "45°"}, JointKind::Miter, "19", ""},
    {"shallow butt", {"150", "5", "200", "200"}, JointKind::Butt1, "40", ""},
};

}  // namespace

// The window's words and the command line's are one setup: the same facts in
// English; in Danish and German the same numbers with the window's mark.
TEST_F(SheetLegsTest, WindowWordsAreTheCommandLinesSetup) {
  for (const char* locale : {"C", "da_DK", "de_DE"}) {
    SCOPED_TRACE(locale);
    vantrel::InstallLanguage(QLocale(QString::fromLatin1(locale)));
    const bool english = QLatin1String(locale) == QLatin1String("C");
    int compared = 0;
    for (const JointRow& joint : kJoints) {
      SCOPED_TRACE(joint.what);
      JointSheet base = SheetFromTexts(joint.texts);
      ASSERT_TRUE(base.computed) << base.message;
      TCutSheet::JointKindChoice = joint.kind;
      TCutSheet::Thickness1Choice = QString::fromLatin1(joint.t1);
      TCutSheet::Thickness2Choice = QString::fromLatin1(joint.t2);
      for (const SawRow& saw : Saws()) {
        SCOPED_TRACE(saw.what);
        TCutSheet::SawChoice = saw.saw;
        TCutSheet sheet(base);
        ASSERT_TRUE(sheet.Refusal().isEmpty()) << sheet.Refusal().toStdString();
        for (int leg = 1; leg <= 2; ++leg) {
          const LegCut& cut = leg == 1 ? sheet.Sheet().cuts.leg1 : sheet.Sheet().cuts.leg2;
          const SawSetup setup =
              ComputeSawSetup(cut, leg, leg == 1 ? sheet.Sheet().results.d1 : sheet.Sheet().results.d2,
                              cut.Thickness, saw.saw);
          const QString window = sheet.Setups[std::size_t(leg - 1)]->text();
          const QString words = QString::fromStdString(SetupWords(setup));
          EXPECT_FALSE(window.isEmpty());
          if (setup.way == SetupWay::NotFlat) {
            EXPECT_TRUE(words.startsWith(QStringLiteral("not flat"))) << words.toStdString();
            continue;
          }
          if (english) {
            EXPECT_EQ(FactsOfSentences(window), FactsOfWords(words)) << "leg " << leg << "\n"
                                                                     << window.toStdString() << "\n"
                                                                     << words.toStdString();
          }
          // The same settings, written with the window's mark; nothing else in the words is a number
          // but the rounding's gap.
          QStringList local = Numbers(window);
          QStringList line = Numbers(words);
          if (!english) {
            for (const QString& n : local) EXPECT_TRUE(n.contains(QLatin1Char(','))) << n.toStdString();
            local.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
          }
          for (const QString& n : line)
            EXPECT_TRUE(local.contains(n)) << n.toStdString() << " in " << window.toStdString();
          ++compared;
        }
      }
    }
    EXPECT_GT(compared, 100);
  }
}

namespace {

QImage Picture(const SawSetup& setup) {
  QImage image(300, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSetup(painter, QRectF(0, 0, 300, 300), setup, 6);
  painter.end();
  return image;
}

bool Near(QRgb pixel, QColor colour, int tolerance = 40) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <=
         tolerance;
}

// Pixels of `colour` within `radius` of `at`.
int CountNear(const QImage& image, QPointF at, double radius, QColor colour) {
  int n = 0;
  for (int y = int(at.y() - radius); y <= int(at.y() + radius); ++y)
    for (int x = int(at.x() - radius); x <= int(at.x() + radius); ++x)
      if (image.rect().contains(x, y) && Near(image.pixel(x, y), colour)) ++n;
  return n;
}

}  // namespace

// The picture, seen from above with the person below it: the blade line
// through the middle turned the way the words say (turn right: its front end
// to the right), the board across it with the kept piece shaded on the kept
// side, the arrow at the far end pointing the way the blade leans.
TEST(SetupPicture, BoardBladeKeptPieceAndArrowWhereTheSetupPutsThem) {
  struct Row {
    const char* what;
    SawKind kind;
    Side turnSide;
    double turn;
    Side keep;
    Side tiltSide;
    double tilt;
  } rows[] = {
      {"square, keep right, tilt left", SawKind::MiterSaw, Side::Right, 0, Side::Right, Side::Left, 30},
      {"turn right 30, keep left, tilt left", SawKind::MiterSaw, Side::Right, 30, Side::Left, Side::Left, 20},
      {"turn left 40, keep right, tilt right", SawKind::MiterSaw, Side::Left, 40, Side::Right, Side::Right,
       15},
      {"table saw, turn left 20, no tilt", SawKind::TableSaw, Side::Left, 20, Side::Left, Side::Left, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SawSetup s;
    s.kind = row.kind;
    s.turnSide = row.turnSide;
    s.turnFromSquare = row.turn;
    s.turn = row.kind == SawKind::TableSaw ? 90 - row.turn : row.turn;
    s.keep = row.keep;
    s.tiltSide = row.tiltSide;
    s.tilt = row.tilt;
    const QImage image = Picture(s);
    const QPointF centre(150, 150);
    // The blade's line: far end (away from the person, up) to front end (down);
    // turned right, the front end lies right of the far end.
    const double a = (row.turnSide == Side::Right ? row.turn : -row.turn) * kPi / 180;
    const QPointF along(std::sin(a), std::cos(a));
    for (double t : {-100.0, -60.0, 60.0, 100.0})
      EXPECT_GT(CountNear(image, centre + along * t, 2.5, kSetupBladeColour), 0) << "blade at " << t;
    if (row.turn != 0) {
      // Not its mirror image.
      const QPointF mirrored(-along.x(), along.y());
      EXPECT_EQ(CountNear(image, centre + mirrored * 100, 1.5, kSetupBladeColour), 0);
    }
    // The board across the middle: kept colour on the kept side, board colour on the other.
    const QPointF right(along.y(), -along.x());
    const QPointF keep = s.keep == Side::Right ? right : -right;
    EXPECT_GT(CountNear(image, centre + keep * 60, 3, kSetupKeptColour), 10);
    EXPECT_EQ(CountNear(image, centre - keep * 60, 3, kSetupKeptColour), 0);
    EXPECT_GT(CountNear(image, centre - keep * 60, 3, kSetupBoardColour), 10);
    // The fence behind the board (above it) for a miter saw, the gauge in
    // front of it (below) for a table saw: down a column near the board's left end.
    int fenceY = -1, boardY = -1;
    for (int y = 0; y < 300; ++y) {
      if (fenceY < 0 && Near(image.pixel(60, y), kSetupFenceColour, 10)) fenceY = y;
      if (boardY < 0 &&
          (Near(image.pixel(60, y), kSetupBoardColour, 10) || Near(image.pixel(60, y), kSetupKeptColour, 10)))
        boardY = y;
    }
    ASSERT_GE(fenceY, 0);
    ASSERT_GE(boardY, 0);
    if (row.kind == SawKind::TableSaw)
      EXPECT_GT(fenceY, boardY);
    else
      EXPECT_LT(fenceY, boardY);
    // The arrow near the far end, on the side the blade leans, none on the other.
    const QPointF far = centre - along * 108;
    const QPointF lean = row.tiltSide == Side::Right ? right : -right;
    if (row.tilt > 0) {
      EXPECT_GT(CountNear(image, far + lean * 50, 6, kSetupArrowColour), 5);
      EXPECT_EQ(CountNear(image, far - lean * 50, 6, kSetupArrowColour), 0);
    } else {
      EXPECT_EQ(CountNear(image, far + lean * 50, 10, kSetupArrowColour) +
                    CountNear(image, far - lean * 50, 10, kSetupArrowColour),
                0);
    }
  }
}

// Flat on the table, the edge against the fence (the gauge) is the one the
// words name: the drawn face's lower edge is drawn in the mark's colour, on
// the fence's side of the board for "lower edge on fence", away from it for
// "upper edge on fence"; the mark is filled for "face up".
TEST(SetupPicture, TheEdgeOnTheFenceAndTheFaceUp) {
  for (const SawKind kind : {SawKind::MiterSaw, SawKind::TableSaw})
    for (const Edge edge : {Edge::Lower, Edge::Upper}) {
      SCOPED_TRACE(int(kind) * 10 + int(edge));
      SawSetup s;
      s.kind = kind;
      s.fenceEdge = edge;
      s.faceUp = edge == Edge::Lower;
      const QImage image = Picture(s);
      // Down a column through the board's left part: its two long edges and the fence.
      int fenceY = -1, top = -1, bottom = -1;
      for (int y = 0; y < 300; ++y) {
        const QRgb p = image.pixel(60, y);
        if (fenceY < 0 && Near(p, kSetupFenceColour, 10)) fenceY = y;
        if (Near(p, kSetupBoardColour, 10) || Near(p, kSetupKeptColour, 10)) {
          if (top < 0) top = y;
          bottom = y;
        }
      }
      ASSERT_GE(top, 0);
      const bool fenceAbove = fenceY < top;
      EXPECT_EQ(fenceAbove, kind == SawKind::MiterSaw);
      const int fenceSide = fenceAbove ? top : bottom, otherSide = fenceAbove ? bottom : top;
      const int onFenceSide = CountNear(image, QPointF(60, fenceSide), 4, kSetupFaceColour);
      const int onOtherSide = CountNear(image, QPointF(60, otherSide), 4, kSetupFaceColour);
      if (edge == Edge::Lower) {
        EXPECT_GT(onFenceSide, 5);
        EXPECT_EQ(onOtherSide, 0);
      } else {
        EXPECT_GT(onOtherSide, 5);
        EXPECT_EQ(onFenceSide, 0);
      }
    }
  // The mark of the drawn face: filled when it is up, open when it is down.
  SawSetup up, down;
  down.faceUp = false;
  const auto filled = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 150; ++x) n += Near(image.pixel(x, y), kSetupFaceColour, 10);
    return n;
  };
  EXPECT_GT(filled(Picture(up)), filled(Picture(down)) + 100);
}

// The saw is remembered; a new kind starts from its own stops.
TEST_F(SheetLegsTest, TheSawIsChosenAndRemembered) {
  {
    TCutSheet sheet(Sheet({"120", "30", "150", "75"}));
    EXPECT_EQ(sheet.SawKindBox->currentIndex(), 0);
    EXPECT_EQ(sheet.TurnLeft->value(), 50);
    EXPECT_EQ(sheet.TiltLeft->value(), 45);
    EXPECT_EQ(sheet.TiltRight->value(), 0);
    const QString before = sheet.Setups[1]->text();
    sheet.SawKindBox->setCurrentIndex(1);  // table saw
    EXPECT_EQ(sheet.TurnLeft->value(), 60);
    EXPECT_TRUE(sheet.Gauge->isEnabled());
    EXPECT_NE(sheet.Setups[1]->text(), before);
    EXPECT_TRUE(sheet.Setups[1]->text().contains(QStringLiteral("miter gauge")))
        << sheet.Setups[1]->text().toStdString();
    sheet.TiltRight->setValue(45);
    sheet.Step->setCurrentIndex(3);  // 0.5
  }
  TCutSheet::SawChoice = SawProfile::MiterSaw();
  TCutSheet::LoadChoices();
  EXPECT_EQ(TCutSheet::SawChoice.kind, SawKind::TableSaw);
  EXPECT_EQ(double(TCutSheet::SawChoice.tiltRight), 45);
  EXPECT_EQ(double(TCutSheet::SawChoice.step), 0.5);
  TCutSheet sheet(Sheet({"120", "30", "150", "75"}));
  EXPECT_EQ(sheet.SawKindBox->currentIndex(), 1);
  EXPECT_EQ(sheet.Step->currentIndex(), 3);
}

// Print template..: refused until the unit is said, then the templates of the
// joint's real cuts; the calibration kept from what was measured.
TEST_F(SheetLegsTest, TemplatesNeedTheUnitAndCalibrationIsKept) {
  ASSERT_TRUE(dir_.isValid());
  TCutSheet::JointKindChoice = JointKind::Butt1;
  TCutSheet::Thickness1Choice = QStringLiteral("22");
  TCutSheet::Thickness2Choice = QStringLiteral("32");
  TCutSheet sheet(Sheet({"120", "30", "150", "75"}));
  const QString pdf = dir_.filePath(QStringLiteral("template.pdf"));
  sheet.OnExecute = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  SeenMessage seen;
  CloseNextMessageBox(seen);
  sheet.TemplateButton->click();
  EXPECT_TRUE(seen.seen);
  EXPECT_TRUE(seen.text.contains(QStringLiteral("unit"))) << seen.text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(pdf));

  sheet.Unit->setCurrentIndex(1);  // mm
  EXPECT_EQ(TCutSheet::UnitChoice, LengthUnit::Millimetre);
  sheet.TemplateButton->click();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // A butted, thick board: its back face printed too.
  EXPECT_TRUE(text.contains(QStringLiteral("back face"), Qt::CaseInsensitive))
      << text.left(2000).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("100 %"))) << text.left(2000).toStdString();

  // Calibration: the page prints, and what was measured gives the factors.
  const QString page = dir_.filePath(QStringLiteral("calibration.pdf"));
  bool ran = false;
  sheet.OnCalibrate = [&](TCalibrationDialog& dialog) {
    ran = true;
    dialog.OnExecute = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(page);
      return true;
    };
    dialog.PrintPageButton->click();
    SeenMessage refused;
    CloseNextMessageBox(refused);
    dialog.MeasuredX->setText(QStringLiteral("abc"));
    dialog.OkClick();
    EXPECT_TRUE(refused.seen);
    EXPECT_TRUE(refused.text.contains(QStringLiteral("Ruler X"))) << refused.text.toStdString();
    dialog.MeasuredX->setText(QStringLiteral("147"));
    dialog.MeasuredY->setText(QStringLiteral("204,0"));
    dialog.OkClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    return true;
  };
  sheet.CalibrateButton->click();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(QFileInfo::exists(page));
  const Calibration k = RememberedCalibration();
  EXPECT_NEAR(k.x, 150.0 / 147, 1e-9);
  EXPECT_NEAR(k.y, 200.0 / 204, 1e-9);
  RememberCalibration({1, 1});
}

namespace {

struct Box {
  QRectF rect;
  QString what;
};

// Words of a PDF page with their boxes (pdftotext -bbox), in points.
std::vector<Box> PdfWords(const QString& pdf, QSizeF& page) {
  const QString html =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
  const auto p = pageRe.match(html);
  page = p.hasMatch() ? QSizeF(p.captured(1).toDouble(), p.captured(2).toDouble()) : QSizeF();
  std::vector<Box> words;
  auto it = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                              "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"))
                .globalMatch(html);
  while (it.hasNext()) {
    const auto m = it.next();
    words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     m.captured(5)});
  }
  return words;
}

// The visible leaf controls of a window, in its own coordinates.
std::vector<Box> Controls(QWidget& window) {
  std::vector<Box> out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || qobject_cast<QGroupBox*>(w)) continue;
    if (!(qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w) ||
          qobject_cast<QLineEdit*>(w) || qobject_cast<QSpinBox*>(w) ||
          w->objectName().startsWith(QStringLiteral("Board")) ||
          w->objectName().startsWith(QStringLiteral("SetupPicture"))))
      continue;
    if (qobject_cast<QLineEdit*>(w->parentWidget()) || qobject_cast<QSpinBox*>(w->parentWidget()) ||
        qobject_cast<QComboBox*>(w->parentWidget()))
      continue;  // a spin box's own editor
    if (auto* label = qobject_cast<QLabel*>(w); label && label->text().isEmpty()) continue;
    out.push_back({QRectF(w->mapTo(&window, QPoint(0, 0)), QSizeF(w->size())),
                   w->objectName() + QLatin1Char('|') +
                       (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().left(30) : QString())});
  }
  return out;
}

}  // namespace

// In English, Danish and German: on screen no two controls overlap, each is
// inside the window and each label's text has its room; on the printed page
// no two words overlap and every word is inside the page.
TEST_F(SheetLegsTest, NothingOverlapsAndEveryTextIsInsideInThreeLanguages) {
  ASSERT_TRUE(dir_.isValid());
  TCutSheet::JointKindChoice = JointKind::Butt1;
  TCutSheet::Thickness1Choice = QStringLiteral("22");
  TCutSheet::Thickness2Choice = QStringLiteral("32");
  TCutSheet::UnitChoice = LengthUnit::Millimetre;
  for (const char* locale : {"C", "da_DK", "de_DE"}) {
    SCOPED_TRACE(locale);
    vantrel::InstallLanguage(QLocale(QString::fromLatin1(locale)));
    TCutSheet sheet(Sheet({"120", "30", "150", "75"}));
    sheet.show();
    QTest::qWait(30);
    if (qEnvironmentVariableIsSet("VANTREL_SHEET_SHOT"))
      sheet.grab().save(QStringLiteral("/tmp/cutsheet-%1.png").arg(QLatin1String(locale)));
    const std::vector<Box> controls = Controls(sheet);
    EXPECT_GT(controls.size(), 40u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      EXPECT_TRUE(QRectF(sheet.rect()).contains(controls[i].rect)) << controls[i].what.toStdString();
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(controls[i].rect.intersects(controls[j].rect))
            << controls[i].what.toStdString() << " and " << controls[j].what.toStdString();
    }
    for (QLabel* label : sheet.findChildren<QLabel*>())
      if (label->isVisibleTo(&sheet) && !label->wordWrap() && !label->text().isEmpty())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(QString(label->text()).remove(QLatin1Char('&'))),
                  label->contentsRect().width())
            << label->text().toStdString();

    const QString pdf = dir_.filePath(QStringLiteral("sheet-%1.pdf").arg(QLatin1String(locale)));
    sheet.OnExecute = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setResolution(600);
      return true;
    };
    sheet.PrintButton->click();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QSizeF page;
    const std::vector<Box> words = PdfWords(pdf, page);
    ASSERT_GT(words.size(), 150u);
    const QRectF paper(QPointF(0, 0), page);
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_TRUE(paper.contains(words[i].rect)) << words[i].what.toStdString();
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        // A word's box is its line's height: words of neighbouring lines may
        // touch, never cover each other.
        const QRectF both = words[i].rect.intersected(words[j].rect);
        EXPECT_FALSE(both.width() > 0.5 &&
                     both.height() > 0.25 * std::min(words[i].rect.height(), words[j].rect.height()))
            << words[i].what.toStdString() << " and " << words[j].what.toStdString();
      }
    }
    // No English codes of the figures that are words in another language:
    // none of TrueAngle, Miter1, Miter2, and no "Bevel" beside the caption of
    // the Bevel row.
    if (QLatin1String(locale) != QLatin1String("C")) {
      for (const Box& w : words) {
        for (const char* code : {"TrueAngle", "Miter1", "Miter2"}) EXPECT_NE(w.what, QLatin1String(code));
        if (w.what != vantrel::Translated("Figures", "Bevel, both legs").split(QLatin1Char(' ')).first())
          continue;
        for (const Box& other : words)
          if (std::abs(other.rect.top() - w.rect.top()) < 1 && other.rect.left() > w.rect.right())
            EXPECT_NE(other.what, QLatin1String("Bevel"));
      }
    }
  }
}
