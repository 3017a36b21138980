/*
 * Scales an int by a ratio, rounding on magnitudes.
 */
#include "ui/MulDiv.h"

int MulDiv(int a, int b, int c) {
  const long long n = static_cast<long long>(a) * b;
  const long long d = c;
  const long long absN = n < 0 ? -n : n;
  const long long absD = d < 0 ? -d : d;
  // For -7 * 1 / 2, (7 + 1) / 2 gives 4, negated below.
  const long long q = (absN + absD / 2) / absD;
  return static_cast<int>((n < 0) != (d < 0) ? -q : q);
}
