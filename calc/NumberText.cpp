#include "calc/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

using ext::Add;
using ext::Div;
using ext::Mul;

namespace powers {

// Decimal literals are converted to the nearest long double by the compiler.
const Extended kUnits[kUnitCount] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
const Extended kTens[kTenCount] = {1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                   1e192L, 1e224L, 1e256L, 1e288L, 1e320L,
                                   1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
const Extended kHundreds[kHundredCount] = {1e512L,  1e1024L, 1e1536L, 1e2048L, 1e2560L,
                                           1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace powers

Extended ScaleByPowerOfTen(Extended value, int n) {
  if (value == 0 || n == 0) return value;
  if (n >= 5120) return value < 0 ? -HUGE_VALL : HUGE_VALL;
  if (n <= -5120) return value < 0 ? -0.0L : 0.0L;
  const bool divide = n < 0;
  const int e = divide ? -n : n;
  auto apply = [divide](Extended v, Extended p) { return divide ? Div(v, p) : Mul(v, p); };
  Extended v = apply(value, powers::kUnits[e % 32]);
  if ((e / 32) % 16 != 0) v = apply(v, powers::kTens[(e / 32) % 16 - 1]);
  if (e / 512 != 0) v = apply(v, powers::kHundreds[e / 512 - 1]);
  return v;
}

Extended ReadFieldNumber(std::string_view text) {
  // The reading takes the longest prefix that is a number and gives what that
  // prefix gives as a complete text; an exponent mark without digits is ignored.
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  auto isDigit = [&](std::size_t at) { return at < end && text[at] >= '0' && text[at] <= '9'; };
  Extended m = 0;
  std::int64_t fraction = 0;
  while (isDigit(i)) m = Add(Mul(m, 10), text[i++] - '0');
  if (i < end && text[i] == '.') {
    ++i;
    while (isDigit(i)) {
      m = Add(Mul(m, 10), text[i++] - '0');
      ++fraction;
    }
  }
  std::int64_t exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < end && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    // Beyond a few thousand every exponent scales the same way; saturate so that
    // any number of digits is harmless.
    constexpr std::int64_t kExponentCap = 1'000'000'000;
    while (isDigit(j)) {
      exponent = std::min<std::int64_t>(exponent * 10 + (text[j++] - '0'), kExponentCap);
    }
    if (negativeExponent) exponent = -exponent;
  }
  std::int64_t scale = exponent - fraction;
  if (scale > 5120) scale = 5120;
  if (scale < -5120) scale = -5120;
  const Extended v = ScaleByPowerOfTen(m, static_cast<int>(scale));
  return negative ? -v : v;
}

namespace {

// The power of two of a normal positive value, 2^E <= s < 2^(E+1), read from
// the exponent field of the 80-bit format.
int BinaryExponent(Extended s) {
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&s) + 8, sizeof signAndExponent);
  return (signAndExponent & 0x7fff) - 16383;
}

// Writes v as exactly 18 decimal digits, leading zeros included, two at a time.
void WriteEighteenDigits(std::uint64_t v, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (int i = 16; i >= 0; i -= 2) {
    const auto pair = static_cast<std::size_t>(v % 100) * 2;
    v /= 100;
    out[i] = kPairs[pair];
    out[i + 1] = kPairs[pair + 1];
  }
}

}  // namespace

std::string FormatResult(Extended value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  const bool negative = value < 0;
  Extended s = negative ? -value : value;
  int k = 0;
  if (s >= 10) {
    for (;;) {
      const int t = (BinaryExponent(s) * 19728) / 65536;  // estimated decimal exponent
      if (t == 0) break;
      s = ScaleByPowerOfTen(s, -t);
      k += t;
    }
  }

  // Eighteen digits, or nineteen with a leading "1"; the first rounding, to even.
  const auto whole = static_cast<std::uint64_t>(__builtin_llrintl(Mul(s, 1e17L)));
  constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
  // Room for the digits of the largest magnitude (k up to 35, plus a carry).
  char digits[48];
  int length, integerDigits;
  const bool extraOne = whole >= kTen18;
  if (extraOne) {
    digits[0] = '1';
    WriteEighteenDigits(whole - kTen18, digits + 1);
    length = 19;
    integerDigits = k + 2;
  } else {
    WriteEighteenDigits(whole, digits);
    length = 18;
    integerDigits = k + 1;
  }

  // Keeps the first `keep` digits, rounding on the next one, halves away from
  // zero; when the digits run short, zeros fill in and nothing is rounded.
  // Gives true when the carry ran out of the front (a "1" is put there).
  auto roundTo = [&digits, &length](int keep) {
    const bool up = length > keep && digits[keep] >= '5';
    for (int i = length; i < keep; ++i) digits[i] = '0';
    length = keep;
    if (!up) return false;
    for (int p = keep - 1; p >= 0; --p) {
      if (digits[p] != '9') {
        ++digits[p];
        return false;
      }
      digits[p] = '0';
    }
    for (int p = length; p > 0; --p) digits[p] = digits[p - 1];
    digits[0] = '1';
    ++length;
    return true;
  };

  if (k > 35) {
    int exponent = extraOne ? k + 1 : k;
    if (roundTo(2)) ++exponent;  // "99" became "100": one digit more in front
    char sci[24];
    std::snprintf(sci, sizeof sci, "%c%c.%cE+%04d", negative ? '-' : ' ', digits[0], digits[1], exponent);
    return sci;
  }

  if (roundTo(integerDigits + 2)) ++integerDigits;
  std::string text;
  text.reserve(static_cast<std::size_t>(integerDigits) + 4);
  if (negative) text += '-';
  text.append(digits, static_cast<std::size_t>(integerDigits));
  text += '.';
  text.append(digits + integerDigits, 2);
  return text;
}
