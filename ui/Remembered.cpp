#include "ui/Remembered.h"

#include <cstddef>

#include "ui/Choices.h"

namespace {

// A choice kept under `key`, the list's first when none was kept (or it is not
// one this version knows).
template <typename Format, std::size_t N>
Format Remembered(const char* key, const ChoiceRow<Format> (&rows)[N]) {
  const QString value = RememberedSettings().value(QLatin1String(key)).toString();
  for (const ChoiceRow<Format>& row : rows)
    if (value == QLatin1String(row.key)) return row.format;
  return rows[0].format;
}

template <typename Format, std::size_t N>
void Remember(const char* key, const ChoiceRow<Format> (&rows)[N], Format format) {
  RememberedSettings().setValue(QLatin1String(key), QLatin1String(rows[ChoiceIndex(rows, format)].key));
}

}  // namespace

QSettings RememberedSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vantrel"),
                   QStringLiteral("vantrel"));
}

LengthFormat RememberedLengths(const char* key) { return Remembered(key, kLengthChoices); }
void RememberLengths(const char* key, LengthFormat lengths) { Remember(key, kLengthChoices, lengths); }
SlopeFormat RememberedSlopes(const char* key) { return Remembered(key, kSlopeChoices); }
void RememberSlopes(const char* key, SlopeFormat slopes) { Remember(key, kSlopeChoices, slopes); }
