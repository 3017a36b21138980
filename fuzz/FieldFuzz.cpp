// Any text through the field reading and the result formatting: no crash, no
// NaN, and every finite reading formats to a plain two-decimal text or the
// scientific form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/FieldRules.h"
#include "calc/NumberText.h"
#include "cli/CalcCli.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

bool PlainOrScientific(const std::string& t) {
  if (t.size() == 10 && t[4] == 'E') return (t[0] == ' ' || t[0] == '-') && t[2] == '.' && t[5] == '+';
  const auto point = t.find('.');
  if (point == std::string::npos || point + 3 != t.size()) return false;
  for (std::size_t i = (t[0] == '-') ? 1 : 0; i < t.size(); ++i)
    if (i != point && (t[i] < '0' || t[i] > '9')) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Extended v = ReadFieldNumber(text);
    Require(!std::isnan(v));
    if (std::isfinite(v)) Require(PlainOrScientific(FormatResult(v)));
  } catch (const FloatFault& f) {
    Require(f.kind() == FloatFault::Kind::Overflow);
  }
  // The same bytes as a batch line: always one answer, never a throw.
  bool failed = false;
  const std::string line = CalcBatchLine(text.substr(0, text.find('\n')), failed);
  Require(!line.empty());
  Require(failed == (line.rfind("error\t", 0) == 0));
  if (!failed) Require(line.find("NAN") == std::string::npos && line.find("INF") == std::string::npos);
  return 0;
}
