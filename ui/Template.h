// Full-size templates: each leg's end at 1:1 over as many pages as it needs,
// to lay on the board and mark the cut from; and the printer's calibration
// page. Only templates are drawn with the calibration; every other page is
// printed as it is.
#pragma once

#include <string>

#include <QColor>
#include <QString>

#include "calc/LengthUnit.h"
#include "calc/TemplatePages.h"
#include "job/Job.h"

class QPagedPaintDevice;

// The colours a reader of the page finds the alignment marks by.
inline constexpr QColor kTemplateSquareColour(0, 96, 160);
inline constexpr QColor kTemplateCrossColour(153, 0, 153);

// The two rulers of the calibration page, in millimetres.
inline constexpr double kCalibrationRulerX = 150;
inline constexpr double kCalibrationRulerY = 200;

struct TemplateOptions {
  std::string joint;                   // the joint's name; "" for every joint of the job
  LengthUnit unit = LengthUnit::None;  // the unit of the job's lengths: must be known
  Calibration calibration;
  PaperSize paper = kA4;
  // How marking lengths are written; PrintTemplates takes the job's own
  // feet-inch choice for a job in inches, decimals otherwise.
  LengthFormat lengths = LengthFormat::Decimal;
};

// Prints the templates of the job's joints (or the one named): for each leg
// its drawn face, and with a thickness its back face, each at 1:1 on paper of
// `options.paper`, upright or turned, whichever takes fewer pages. A joint
// that does not compute is left out with its message in `skipped`. False,
// with `error`, when the unit is not known, the named joint is not in the
// job, nothing computes or the device cannot be painted on.
bool PrintTemplates(const Job& job, QPagedPaintDevice& device, const TemplateOptions& options, QString* error,
                    QStringList* skipped = nullptr);

// The calibration page: a ruler across the paper (X) and one along it (Y),
// printed without any calibration, with the words to measure them.
bool PrintCalibrationPage(QPagedPaintDevice& device, PaperSize paper, QString* error);

// The factors from what the rulers measured (millimetres): true length over
// measured. Nothing (0, 0) for a measure that is not between half and twice
// the ruler.
Calibration CalibrationFromMeasured(double measuredX, double measuredY);

// The factors the user gave last (ui/Remembered), 1 and 1 when none.
Calibration RememberedCalibration();
void RememberCalibration(const Calibration& calibration);

// A4, or Letter where the locale measures in inches.
PaperSize LocalPaperSize();
