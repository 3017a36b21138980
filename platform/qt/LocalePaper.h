// The locale's paper (LC_PAPER) as Qt names it: the page every print starts
// on, the window's and `--print-job`'s alike. Inline, so that the print module
// takes it without the rest of the platform (it links vantrel_desktop).
#pragma once

#include <QPageSize>

#include "platform/desktop/Paper.h"

namespace vantrel {

inline QPageSize LocalePageSize() {
  return QPageSize(desktop::LocalePaper() == desktop::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace vantrel
