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

struct SlopeKey {
  SlopeFormat format;
  const char* text;
};
constexpr SlopeKey kSlopeKeys[] = {
    {SlopeFormat::Degrees, "degrees"},
    {SlopeFormat::In12, "in12"},
    {SlopeFormat::Percent, "percent"},
};

}  // namespace

QSettings RememberedSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vantrel"),
                   QStringLiteral("vantrel"));
}

LengthFormat RememberedLengths(const char* key) {
  const QString value = RememberedSettings().value(QLatin1String(key)).toString();
  for (const LengthKey& row : kLengthKeys)
    if (value == QLatin1String(row.text)) return row.format;
  return LengthFormat::Decimal;
}

void RememberLengths(const char* key, LengthFormat lengths) {
  for (const LengthKey& row : kLengthKeys)
    if (row.format == lengths) RememberedSettings().setValue(QLatin1String(key), QLatin1String(row.text));
}

SlopeFormat RememberedSlopes(const char* key) {
  const QString value = RememberedSettings().value(QLatin1String(key)).toString();
  for (const SlopeKey& row : kSlopeKeys)
    if (value == QLatin1String(row.text)) return row.format;
  return SlopeFormat::Degrees;
}

void RememberSlopes(const char* key, SlopeFormat slopes) {
  for (const SlopeKey& row : kSlopeKeys)
    if (row.format == slopes) RememberedSettings().setValue(QLatin1String(key), QLatin1String(row.text));
}
