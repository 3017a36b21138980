// The template's pages: every part of the drawing on a page, the fewest pages
// of the two ways to turn the paper, the overlaps as asked, the crosses on
// both pages of their overlap, and the calibration's room.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/TemplatePages.h"

namespace {

bool Shows(const TemplateLayout& l, int page, double x, double y) {
  const TemplateTile t = TileOf(l, page);
  return x >= t.x - 1e-9 && x <= t.x + l.areaWidth + 1e-9 && y >= t.y - 1e-9 &&
         y <= t.y + l.areaHeight + 1e-9;
}

int PagesFor(double w, double h, double roomW, double roomH, double overlap) {
  auto count = [&](double length, double room) {
    int n = 1;
    while (room + (n - 1) * (room - overlap) < length) ++n;
    return n;
  };
  return count(w, roomW) * count(h, roomH);
}

TEST(TemplatePages, EveryPartShownOnTheFewestPages) {
  const TemplateFrame frame;
  for (PaperSize paper : {kA4, kLetter}) {
    for (double w : {40.0, 150.0, 189.9, 190.0, 191.0, 350.0, 1200.0}) {
      for (double h : {30.0, 72.0, 160.0, 400.0}) {
        const TemplateLayout l = LayOutTemplate(w, h, paper, frame);
        ASSERT_GT(l.Pages(), 0);
        // The paper as turned, and the drawing's room on it.
        EXPECT_EQ(l.pageWidth, l.landscape ? paper.height : paper.width);
        EXPECT_NEAR(l.areaWidth, l.pageWidth - 2 * frame.margin, 1e-9);
        EXPECT_NEAR(l.areaHeight, l.pageHeight - 2 * frame.margin - frame.heading - frame.footer, 1e-9);
        // Fewest of both ways, counted the slow way; upright on a tie.
        const double uw = paper.width - 20, uh = paper.height - 20 - frame.heading - frame.footer;
        const double tw = paper.height - 20, th = paper.width - 20 - frame.heading - frame.footer;
        const int upright = PagesFor(w, h, uw, uh, frame.overlap),
                  turned = PagesFor(w, h, tw, th, frame.overlap);
        EXPECT_EQ(l.Pages(), std::min(upright, turned)) << w << " x " << h;
        EXPECT_EQ(l.landscape, turned < upright) << w << " x " << h;
        // Every point of the drawing on some page, the far corner too.
        for (double x = 0; x <= w; x += w / 37)
          for (double y = 0; y <= h; y += h / 23) {
            bool shown = false;
            for (int p = 0; p < l.Pages() && !shown; ++p) shown = Shows(l, p, x, y);
            EXPECT_TRUE(shown) << x << ", " << y << " of " << w << " x " << h;
          }
        bool corner = false;
        for (int p = 0; p < l.Pages(); ++p) corner = corner || Shows(l, p, w, h);
        EXPECT_TRUE(corner);
        // Neighbours overlap by the overlap.
        if (l.columns > 1) {
          EXPECT_NEAR(TileOf(l, 0).x + l.areaWidth - TileOf(l, 1).x, frame.overlap, 1e-9);
        }
        if (l.rows > 1) {
          EXPECT_NEAR(TileOf(l, 0).y + l.areaHeight - TileOf(l, l.columns).y, frame.overlap, 1e-9);
        }
      }
    }
  }
}

TEST(TemplatePages, CrossesLieOnBothPagesOfTheirOverlap) {
  const TemplateLayout l = LayOutTemplate(700, 420, kA4, {});
  ASSERT_GT(l.columns, 1);
  ASSERT_GT(l.rows, 1);
  const auto crosses = AlignmentCrosses(l);
  ASSERT_FALSE(crosses.empty());
  for (const TemplateCross& c : crosses) {
    int pages = 0;
    for (int p = 0; p < l.Pages(); ++p) pages += Shows(l, p, c.x, c.y) ? 1 : 0;
    EXPECT_EQ(pages, 2) << c.x << ", " << c.y;
  }
  // Each pair of neighbours shares two crosses, enough to align by; pages that are no neighbours none.
  for (int p = 0; p + 1 < l.Pages(); ++p) {
    for (int q : {p + 1, p + l.columns}) {
      if (q >= l.Pages() || (q == p + 1 && TileOf(l, q).row != TileOf(l, p).row)) continue;
      int shared = 0;
      for (const TemplateCross& c : crosses) shared += Shows(l, p, c.x, c.y) && Shows(l, q, c.x, c.y) ? 1 : 0;
      EXPECT_EQ(shared, 2) << p << " and " << q;
    }
    for (int q = p + 1; q < l.Pages(); ++q) {
      const bool neighbours = (q == p + 1 && TileOf(l, q).row == TileOf(l, p).row) || q == p + l.columns;
      if (neighbours) continue;
      int shared = 0;
      for (const TemplateCross& c : crosses) shared += Shows(l, p, c.x, c.y) && Shows(l, q, c.x, c.y) ? 1 : 0;
      EXPECT_EQ(shared, 0) << p << " and " << q;
    }
  }
  // One page: no crosses.
  EXPECT_TRUE(AlignmentCrosses(LayOutTemplate(100, 50, kA4, {})).empty());
}

TEST(TemplatePages, CalibrationChangesTheRoomAndNothingIsLeftOut) {
  const TemplateLayout plain = LayOutTemplate(300, 100, kA4, {});
  const TemplateLayout k = LayOutTemplate(300, 100, kA4, {}, {0.98, 1.02});
  EXPECT_EQ(k.pageWidth, plain.pageWidth);
  EXPECT_NEAR(k.areaWidth, plain.pageWidth / 0.98 - 20, 1e-9);
  EXPECT_NEAR(k.areaHeight, plain.pageHeight / 1.02 - 20 - 14 - 106, 1e-9);
  // The room, calibrated, stays inside the paper's margins.
  EXPECT_LE((k.areaLeft + k.areaWidth) * 0.98, k.pageWidth);
  EXPECT_LE((k.areaTop + k.areaHeight + 106) * 1.02, k.pageHeight);
  // Sizes that make no layout.
  EXPECT_EQ(LayOutTemplate(0, 100, kA4, {}).Pages(), 0);
  EXPECT_EQ(LayOutTemplate(100, 100, kA4, {}, {0, 1}).Pages(), 0);
  TemplateFrame huge;
  huge.footer = 400;
  EXPECT_EQ(LayOutTemplate(100, 100, kA4, huge).Pages(), 0);
}

}  // namespace
