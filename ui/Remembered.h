// What the windows remember between runs: the user's choices, kept with
// QSettings in the user's config folder (~/.config/vantrel/vantrel.ini).
#pragma once

#include <QSettings>

#include "calc/CutSheet.h"
#include "calc/Slope.h"

// The keys.
inline constexpr const char* kCutSheetLengthsKey = "cutsheet/lengths";
inline constexpr const char* kCutSheetSlopesKey = "cutsheet/slopes";
inline constexpr const char* kJobLengthsKey = "jobs/lengths";
inline constexpr const char* kRecentJobsKey = "jobs/recent";

// The settings file of the program.
QSettings RememberedSettings();

// A lengths choice kept under `key`; decimal when none was kept (or it is not
// one this version knows).
LengthFormat RememberedLengths(const char* key);
void RememberLengths(const char* key, LengthFormat lengths);

// A slopes choice kept under `key`; degrees when none was kept.
SlopeFormat RememberedSlopes(const char* key);
void RememberSlopes(const char* key, SlopeFormat slopes);
