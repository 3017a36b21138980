/*
 * Stores a lengths choice as a word in the user's settings file and reads it back, both ways
 * through one table.
 */
#include "ui/Remembered.h"

#include <iterator>

namespace {

// How the settings file writes each choice.
struct LengthKey {
  LengthFormat format;
  const char* text;
};
constexpr LengthKey kLengthKeys[] = {
    {LengthFormat::Decimal, "decimal"},
    {LengthFormat::Inch16, "inch16"},
    {LengthFormat::Inch32, "inch32"},
};

}  // namespace

QSettings RememberedSettings() {
  // QSettings cannot be copied, so it must be built in the return statement itself.
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vantrel"),
                   QStringLiteral("vantrel"));
}

LengthFormat RememberedLengths(const char* key) {
  const QString value = RememberedSettings().value(QLatin1String(key)).toString();
  for (const LengthKey& row : kLengthKeys)
    if (value == QLatin1String(row.text)) return row.format;
  // An absent key or an unlisted word, even "Inch16" with a capital, matches no row and ends here.
  return LengthFormat::Decimal;
}

void RememberLengths(const char* key, LengthFormat lengths) {
  // A format with no row writes nothing and leaves the earlier choice stored.
  for (const LengthKey& row : kLengthKeys)
    if (row.format == lengths) RememberedSettings().setValue(QLatin1String(key), QLatin1String(row.text));
}
