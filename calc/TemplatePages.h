// A full-size template split over pages: which way the paper is turned, how
// many pages across and down, what part of the drawing each page shows, and
// where the crosses stand that align one page on the next. Millimetres
// throughout, measured on the paper as it comes out of a true printer; the
// drawing's origin is its top left, x to the right and y down.
#pragma once

#include <vector>

struct PaperSize {
  double width = 210;  // upright
  double height = 297;
};

inline constexpr PaperSize kA4{210, 297};
inline constexpr PaperSize kLetter{215.9, 279.4};

// What every page keeps for itself, besides the drawing.
struct TemplateFrame {
  double margin = 10;   // all round: what printers cannot reach
  double heading = 14;  // the top band: the joint, the leg, the face
  double footer = 106;  // the bottom band: the test square, the map, the words
  double overlap = 12;  // drawn on both of two neighbouring pages
};

// The printer's stretch, given back to it: every length on a template is
// drawn `x` (across the paper) and `y` (along it) times its true length.
struct Calibration {
  double x = 1;
  double y = 1;
};

struct TemplateLayout {
  bool landscape = false;
  double pageWidth = 0;  // the paper as turned
  double pageHeight = 0;
  // The drawing's window on each page, from the paper's top left.
  double areaLeft = 0;
  double areaTop = 0;
  double areaWidth = 0;
  double areaHeight = 0;
  double overlap = 0;
  int columns = 1;
  int rows = 1;
  double drawingWidth = 0;
  double drawingHeight = 0;
  int Pages() const { return columns * rows; }
};

// The part of the drawing one page shows: its top left in the drawing.
struct TemplateTile {
  int column = 0;
  int row = 0;
  double x = 0;
  double y = 0;
};

// The pages for a drawing of `width` x `height`: upright or turned, whichever
// takes fewer pages (upright when both take as many). The calibration makes
// the room on the paper that much smaller or larger in the drawing's true
// millimetres. Every size must be above 0 and the room must be wider and
// taller than the overlap; else the layout has 0 columns.
TemplateLayout LayOutTemplate(double width, double height, PaperSize paper, const TemplateFrame& frame,
                              const Calibration& calibration = {});

// Page `page` (0 first), row by row.
TemplateTile TileOf(const TemplateLayout& layout, int page);

// Where the alignment crosses stand, in the drawing: two in the overlap that
// each two neighbouring pages share, and on just those two pages. Each pair of
// pages has its crosses at places along the overlap of its own, so a page laid
// on a wrong page's crosses does not fit them.
struct TemplateCross {
  double x = 0;
  double y = 0;
};
std::vector<TemplateCross> AlignmentCrosses(const TemplateLayout& layout);
