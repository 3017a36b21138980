// The formatting of a result done the slow, plain way, on a string of
// digits: the reference the fast digit arithmetic of FormatResult is held
// against, in the tests and in the benchmark's plain batch.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "calc/NumberText.h"

inline std::string FormatByDigitString(Extended v) {
  std::string text = v < 0 ? "-" : "";
  Extended s = fabsl(v);
  int k = 0;
  while (s >= 10) {
    int e2;
    frexpl(s, &e2);
    const int t = ((e2 - 1) * 19728) / 65536;
    if (t == 0) break;
    s = ScaleByPowerOfTen(s, -t);
    k += t;
  }
  const Extended g = rintl(s * 1e17L);
  char buffer[32];
  std::string digits;
  int integerDigits;
  if (g >= 1e18L) {
    std::snprintf(buffer, sizeof buffer, "1%018llu", static_cast<unsigned long long>(g - 1e18L));
    integerDigits = k + 2;
  } else {
    std::snprintf(buffer, sizeof buffer, "%018llu", static_cast<unsigned long long>(g));
    integerDigits = k + 1;
  }
  digits = buffer;
  const int extra = g >= 1e18L ? 1 : 0;
  auto roundTo = [&digits](std::size_t keep) {
    const bool up = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep, '0');
    if (!up) return false;
    for (std::size_t p = keep; p-- > 0;) {
      if (digits[p] != '9') {
        ++digits[p];
        return false;
      }
      digits[p] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
  };
  if (k > 35) {
    const int exponent = k + extra + (roundTo(2) ? 1 : 0);
    std::snprintf(buffer, sizeof buffer, "%c%c.%cE+%04d", v < 0 ? '-' : ' ', digits[0], digits[1], exponent);
    return buffer;
  }
  if (roundTo(static_cast<std::size_t>(integerDigits) + 2)) ++integerDigits;
  return text + digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
         digits.substr(static_cast<std::size_t>(integerDigits), 2);
}
