// What the windows remember between runs: the user's choices, kept with
// QSettings in the user's config folder (~/.config/vantrel/vantrel.ini).
#pragma once

#include <QSettings>

#include "calc/CutSheet.h"
#include "calc/JointCuts.h"
#include "calc/LengthUnit.h"
#include "calc/Slope.h"

struct SawProfile;

// The keys.
inline constexpr const char* kCutSheetLengthsKey = "cutsheet/lengths";
inline constexpr const char* kCutSheetSlopesKey = "cutsheet/slopes";
inline constexpr const char* kCutSheetJointKey = "cutsheet/joint";
inline constexpr const char* kCutSheetT1Key = "cutsheet/t1";
inline constexpr const char* kCutSheetT2Key = "cutsheet/t2";
inline constexpr const char* kCutSheetUnitKey = "cutsheet/unit";
inline constexpr const char* kCutSheetSawKey = "cutsheet/saw";  // a group: kind, stops, gauge, step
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

// The cut sheet's joint kind (a mitre when none was kept) and a thickness
// text as typed (empty when none).
JointKind RememberedJointKind(const char* key);
void RememberJointKind(const char* key, JointKind kind);
QString RememberedText(const char* key);
void RememberText(const char* key, const QString& text);

// The unit of the sheet's lengths; None when none was kept.
LengthUnit RememberedUnit(const char* key);
void RememberUnit(const char* key, LengthUnit unit);

// The saw profile kept under the group `key`: its kind, its stops (whole
// degrees from 0 to 90), what the gauge reads and the rounding step; the
// compound miter saw's defaults for what was not kept or does not read.
SawProfile RememberedSaw(const char* key);
void RememberSaw(const char* key, const SawProfile& saw);
