/*
 * Scales by powers of ten taken from three tables. An exponent splits into a units, a tens and a
 * hundreds part, so any magnitude below 5120 takes at most three Extended steps.
 */
#include "calc/PowersOfTen.h"

#include <cmath>

using ext::Div;
using ext::Mul;

namespace powers {

// Decimal literals are converted to the nearest long double by the compiler.
const Extended kUnits[kUnitCount] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                     1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                     1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                     1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
const Extended kTens[kTenCount] = {1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L, 1e256L,
                                   1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
const Extended kHundreds[kHundredCount] = {1e512L,  1e1024L, 1e1536L, 1e2048L, 1e2560L,
                                           1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace powers

Extended ScaleByPowerOfTen(Extended value, int n) {
  if (value == 0 || n == 0) return value;
  // These two limits also bound the table index: 5119 / 512 is 9, the last entry of kHundreds.
  if (n >= 5120) return value < 0 ? -HUGE_VALL : HUGE_VALL;
  if (n <= -5120) return value < 0 ? -0.0L : 0.0L;
  const bool divide = n < 0;
  const int e = divide ? -n : n;
  auto apply = [divide](Extended v, Extended p) { return divide ? Div(v, p) : Mul(v, p); };
  // For n = 1000, e % 32 is 8, (e / 32) % 16 is 15 and e / 512 is 1, so 10^8, 10^480 and 10^512
  // are applied.
  Extended v = apply(value, powers::kUnits[e % 32]);
  if ((e / 32) % 16 != 0) v = apply(v, powers::kTens[(e / 32) % 16 - 1]);
  if (e / 512 != 0) v = apply(v, powers::kHundreds[e / 512 - 1]);
  return v;
}
