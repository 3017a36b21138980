// The powers of ten that reading and formatting scale by.
#pragma once

#include "calc/Extended.h"

// value x 10^n for a non-negative value; divides for negative n. Exponents of 5120
// and more give infinity, of -5120 and less give 0, without a fault.
Extended ScaleByPowerOfTen(Extended value, int n);

// The stored powers of ten: each entry is the Extended nearest to the exact power.
namespace powers {
inline constexpr int kUnitCount = 32;    // 10^0 .. 10^31
inline constexpr int kTenCount = 15;     // 10^32 .. 10^480, step 32
inline constexpr int kHundredCount = 9;  // 10^512 .. 10^4608, step 512
extern const Extended kUnits[kUnitCount];
extern const Extended kTens[kTenCount];
extern const Extended kHundreds[kHundredCount];
}  // namespace powers
