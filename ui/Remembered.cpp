/*
 * Reads and writes the user's choices in one INI file, each function opening its own short-lived
 * QSettings on it. Choices from a list are stored as the key text of their row and looked up again
 * by that text, while joint kinds and units go through their own name functions. Reading does not
 * report errors: a value that is missing or not recognised turns into a default. A saw profile is
 * a group of several values, and its kind has to be read first because the defaults of the others
 * depend on it.
 */
#include "ui/Remembered.h"

#include "calc/SawSetup.h"
#include "ui/SawChoices.h"

#include <cstddef>

#include "calc/JointSheet.h"
#include "ui/Choices.h"

namespace {

// A choice kept under `key`, the list's first when none was kept (or it is not
// one this version knows).
template <typename Format, std::size_t N>
Format Remembered(const char* key, const ChoiceRow<Format> (&rows)[N]) {
  // A key that was never written reads as an empty string, matches no row and ends at rows[0]. The
  // first row of a table is therefore its default, and moving another row to the front changes
  // what new users get.
  const QString value = RememberedSettings().value(QLatin1String(key)).toString();
  for (const ChoiceRow<Format>& row : rows)
    if (value == QLatin1String(row.key)) return row.format;
  return rows[0].format;
}

// Stores the row's key text and not its index, so rows can be reordered or added without changing
// the meaning of files already written. Renaming a key makes the stored choice unreadable.
template <typename Format, std::size_t N>
void Remember(const char* key, const ChoiceRow<Format> (&rows)[N], Format format) {
  RememberedSettings().setValue(QLatin1String(key), QLatin1String(rows[ChoiceIndex(rows, format)].key));
}

}  // namespace

QSettings RememberedSettings() {
  // QSettings cannot be copied; the object is built directly in the caller, which is why this has
  // to stay a single return expression. Separate objects on the same file within one process see
  // each other's changes at once.
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vantrel"),
                   QStringLiteral("vantrel"));
}

LengthFormat RememberedLengths(const char* key) { return Remembered(key, kLengthChoices); }
void RememberLengths(const char* key, LengthFormat lengths) { Remember(key, kLengthChoices, lengths); }
SlopeFormat RememberedSlopes(const char* key) { return Remembered(key, kSlopeChoices); }
void RememberSlopes(const char* key, SlopeFormat slopes) { Remember(key, kSlopeChoices, slopes); }

JointKind RememberedJointKind(const char* key) {
  JointKind kind = JointKind::Miter;
  // The result is not checked: kind starts as Miter, and that is what comes back when the call
  // does not set it.
  JointKindFromName(RememberedSettings().value(QLatin1String(key)).toString().toStdString(), kind);
  return kind;
}
void RememberJointKind(const char* key, JointKind kind) {
  RememberedSettings().setValue(QLatin1String(key), QLatin1String(JointKindName(kind)));
}

QString RememberedText(const char* key) { return RememberedSettings().value(QLatin1String(key)).toString(); }
void RememberText(const char* key, const QString& text) {
  RememberedSettings().setValue(QLatin1String(key), text);
}

LengthUnit RememberedUnit(const char* key) {
  const QString name = RememberedSettings().value(QLatin1String(key)).toString();
  return LengthUnitFromName(name.toStdString()).value_or(LengthUnit::None);
}
void RememberUnit(const char* key, LengthUnit unit) {
  RememberedSettings().setValue(
      QLatin1String(key),
      QString::fromLatin1(LengthUnitName(unit).data(), qsizetype(LengthUnitName(unit).size())));
}

namespace {
// A stop kept under `name`, whole degrees from 0 to 90; `fallback` when none reads.
Extended Stop(QSettings& settings, const QString& name, Extended fallback) {
  // Out-of-range values are replaced, not clamped: a stored 120 gives the fallback and not 90, and
  // the text "45.5" fails toInt and does the same. A stored 0 is a real stop and is kept.
  bool ok = false;
  const int value = settings.value(name).toInt(&ok);
  return ok && value >= 0 && value <= 90 ? Extended(value) : fallback;
}
}  // namespace

SawProfile RememberedSaw(const char* key) {
  QSettings settings = RememberedSettings();
  settings.beginGroup(QLatin1String(key));
  SawProfile saw;
  const QString kind = settings.value(QStringLiteral("kind")).toString();
  for (const auto& row : kSawKindChoices)
    if (kind == QLatin1String(row.key)) saw.kind = row.format;
  // The kind picks the set of defaults, and any kind other than table or circular takes the miter
  // saw's.
  const SawProfile defaults = saw.kind == SawKind::TableSaw      ? SawProfile::TableSaw()
                              : saw.kind == SawKind::CircularSaw ? SawProfile::CircularSaw()
                                                                 : SawProfile::MiterSaw();
  // Overwrites the whole profile, so the stops, gauge and step read below must come after it.
  // Where their loops find no matching row, the default stays.
  saw = defaults;
  saw.turnLeft = Stop(settings, QStringLiteral("turnLeft"), defaults.turnLeft);
  saw.turnRight = Stop(settings, QStringLiteral("turnRight"), defaults.turnRight);
  saw.tiltLeft = Stop(settings, QStringLiteral("tiltLeft"), defaults.tiltLeft);
  saw.tiltRight = Stop(settings, QStringLiteral("tiltRight"), defaults.tiltRight);
  const QString gauge = settings.value(QStringLiteral("gauge")).toString();
  for (const auto& row : kGaugeChoices)
    if (gauge == QLatin1String(row.key)) saw.gaugeReads90 = row.format;
  const QString step = settings.value(QStringLiteral("step")).toString();
  // The table holds hundredths of a degree, so the row with 50 gives a step of 0.5.
  for (const auto& row : kStepChoices)
    if (step == QLatin1String(row.key)) saw.step = Extended(row.format) / 100;
  return saw;
}

void RememberSaw(const char* key, const SawProfile& saw) {
  QSettings settings = RememberedSettings();
  // The group prefixes each name, so with the key "cutsheet/saw" the first stop is kept as
  // "cutsheet/saw/turnLeft". RememberedSaw opens the same group, and the names in the two
  // functions must stay alike.
  settings.beginGroup(QLatin1String(key));
  settings.setValue(QStringLiteral("kind"),
                    QLatin1String(kSawKindChoices[ChoiceIndex(kSawKindChoices, saw.kind)].key));
  // Stops are written as whole numbers because Stop reads them back with toInt.
  settings.setValue(QStringLiteral("turnLeft"), int(static_cast<double>(saw.turnLeft)));
  settings.setValue(QStringLiteral("turnRight"), int(static_cast<double>(saw.turnRight)));
  settings.setValue(QStringLiteral("tiltLeft"), int(static_cast<double>(saw.tiltLeft)));
  settings.setValue(QStringLiteral("tiltRight"), int(static_cast<double>(saw.tiltRight)));
  settings.setValue(QStringLiteral("gauge"),
                    QLatin1String(kGaugeChoices[ChoiceIndex(kGaugeChoices, saw.gaugeReads90)].key));
  // Adding 0.5 before the cut to int rounds to the nearest hundredth, so a product that lands just
  // under 10 for a step of 0.1 still finds the row with 10.
  const int hundredths = int(static_cast<double>(saw.step) * 100 + 0.5);
  settings.setValue(QStringLiteral("step"),
                    QLatin1String(kStepChoices[ChoiceIndex(kStepChoices, hundredths)].key));
}
