// `vantrel --print-template FILE [--joint NAME] [--unit=U] [--calibrate=X,Y]
// --pdf OUT.pdf` and `vantrel --print-calibration (--pdf OUT.pdf |
// --measured=X,Y)`: made with no display at all, as --print-job is. The front
// reads the arguments and calls in here.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <QApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include "VantrelIdentity.h"
#include "job/JobFile.h"
#include "platform/qt/Language.h"
#include "platform/qt/QtRuntimeDir.h"
#include "ui/PdfOutput.h"
#include "ui/Template.h"

namespace {

// The application, drawn offscreen whatever the session has.
struct Offscreen {
  // Both arguments are evaluated before the QApplication constructor runs, so the call to Prepared
  // has set the platform by the time Qt picks one. The translations are installed afterwards, once
  // there is an application to hold them.
  Offscreen() : qt(Prepared(argc), argv) { vantrel::InstallLanguage(); }
  // Hands back the same reference it was given, because QApplication keeps a reference to argc and
  // not a copy.
  static int& Prepared(int& count) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ProvideRuntimeDirectory();
    return count;
  }
  // The order of these members matters: they are initialised from top to bottom and destroyed in
  // reverse, so the count and the argument array exist before qt and outlive it.
  int argc = 1;
  char name[8] = "vantrel";
  char* argv[2] = {name, nullptr};
  QApplication qt;
};

// The job and its unit are checked before the application is started, so a bad job ends with a
// message and status 1 and no PDF is begun.
int PrintTemplateToPdf(const char* jobPath, const char* joint, const char* unit, double calX, double calY,
                       const char* pdfPath) {
  const JobReadResult read = ReadJobFile(jobPath);
  if (!read.ok) {
    std::fprintf(stderr, "vantrel: %s\n", read.message.c_str());
    return 1;
  }
  TemplateOptions options;
  // An empty name makes PrintTemplates take every joint of the job.
  options.joint = joint ? joint : "";
  options.unit = read.job.unit;
  if (unit) {
    // A name that does not read becomes None. That contradicts a job with a unit and is refused
    // just below; for a job without one it reaches the next check.
    const LengthUnit given = LengthUnitFromName(unit).value_or(LengthUnit::None);
    if (options.unit != LengthUnit::None && options.unit != given) {
      std::fprintf(stderr, "vantrel: the job \"%s\" says its lengths are in %s, not in %s\n", jobPath,
                   LengthUnitName(options.unit).data(), unit);
      return 1;
    }
    options.unit = given;
  }
  if (options.unit == LengthUnit::None) {
    std::fprintf(stderr,
                 "vantrel: the job \"%s\" does not say the unit of its lengths, which a full-size "
                 "template needs: give it with --unit=mm|cm|m|in (or set \"unit\" in the job)\n",
                 jobPath);
    return 1;
  }
  Offscreen app;
  options.paper = LocalPaperSize();
  // Factors given on the command line count only when both are above 0; otherwise the pair kept by
  // an earlier --measured run is used, so 1.02 with 0 falls back entirely.
  options.calibration = calX > 0 && calY > 0 ? Calibration{calX, calY} : RememberedCalibration();
  QStringList skipped;
  const int status = WritePdfDocument(pdfPath, QString::fromStdString(read.job.title), jobPath,
                                      [&](QPdfWriter& writer, QString& error) {
                                        return PrintTemplates(read.job, writer, options, &error, &skipped);
                                      });
  // Printed whatever the status, since the reasons also explain a run in which nothing could be
  // drawn.
  for (const QString& why : skipped) std::fprintf(stderr, "vantrel: left out %s\n", qPrintable(why));
  return status;
}

// A null pdfPath selects the second use: no page is made, and the measured lengths become the
// remembered factors.
int PrintCalibration(const char* pdfPath, double measuredX, double measuredY) {
  Offscreen app;
  if (!pdfPath) {
    const Calibration k = CalibrationFromMeasured(measuredX, measuredY);
    // CalibrationFromMeasured zeroes both factors when either length is out of range, so testing X
    // covers Y too.
    if (k.x == 0) {
      std::fprintf(stderr,
                   "vantrel: --measured takes the two rulers' lengths as measured, in millimetres: X near "
                   "%g and Y near %g\n",
                   kCalibrationRulerX, kCalibrationRulerY);
      return 1;
    }
    RememberCalibration(k);
    std::printf("calibration\tX\t%.4f\tY\t%.4f\n", k.x, k.y);
    return 0;
  }
  return WritePdfDocument(pdfPath, QCoreApplication::translate("Template", "Printer calibration"), pdfPath,
                          [&](QPdfWriter& writer, QString& error) {
                            return PrintCalibrationPage(writer, LocalPaperSize(), &error);
                          });
}

}  // namespace

// Exported with C linkage so that it can be found by its plain name. Standard exceptions are
// turned into a message and status 1 here and do not cross that boundary.
extern "C" __attribute__((visibility("default"))) int VantrelPrintTemplateMain(
    const char* jobPath, const char* joint, const char* unit, double calX, double calY, const char* pdfPath) {
  try {
    return PrintTemplateToPdf(jobPath, joint, unit, calX, calY, pdfPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel: cannot print \"%s\": %s\n", jobPath, e.what());
    return 1;
  }
}

extern "C" __attribute__((visibility("default"))) int VantrelPrintCalibrationMain(const char* pdfPath,
                                                                                  double measuredX,
                                                                                  double measuredY) {
  try {
    return PrintCalibration(pdfPath, measuredX, measuredY);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel: cannot print the calibration page: %s\n", e.what());
    return 1;
  }
}
