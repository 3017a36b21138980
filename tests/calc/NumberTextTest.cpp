#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calc/NumberText.h"
#include "tests/support/calc/DigitString.h"

namespace {

struct ReadCase {
  const char* text;
  Extended expected;
};

TEST(ReadFieldNumber, ReadsTextsAsTheFieldsDo) {
  const ReadCase cases[] = {
      {"90,00", 90},
      {"150,50", 150.5L},
      {"", 0},
      {"  12.5", 12.5L},
      {"12x", 12},
      {"-7.5", -7.5L},
      {"+4", 4},
      {"abc", 0},
      {"-", 0},
      {"1.5E-1", 0.15L},
      {"1E2", 100},
      {".5", 0.5L},
      {"5.", 5},
      {"\t5", 0},
      {"$10", 0},
      {"1E4932", 1e4932L},
      {"0E6000", 0},
      {"1E-5000", 0},
      {".", 0},
      {"E5", 0},
      // The longest complete text at the start decides.
      {"-7,5", -7.5L},
      {"12.5x", 12.5L},
      {"1.2.3", 1.2L},
      {"1e5x", 100000},
      {"3e", 3},
      {"3e+", 3},
      {"2.5e-", 2.5L},
      {"1e-2,5", 0.01L},
      {"-.5", -0.5L},
      {"  +", 0},
      {"0.000001", 1e-6L},
      // Digit runs up to 2^64 are exact, read in whole numbers or not.
      {"18446744073709551615", 18446744073709551615.0L},
      {"922337203685477580.7", 922337203685477580.7L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadFieldNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ReadFieldNumber, ReadsNumbersAsCarpentersWriteThem) {
  const ReadCase cases[] = {
      // A comma as the decimal mark.
      {"12,5", 12.5L},
      {"1,5e2", 150},
      {",5", 0.5L},
      {"150,75", 150.75L},
      {"1.500,5", 1.5L},
      // Fractions: W N/D, W-N/D, N/D; the sign applies to the whole value.
      {"1/2", 0.5L},
      {"3/16", 0.1875L},
      {"1/3", 1.0L / 3},
      {"6 1/2", 6.5L},
      {"6   1/2", 6.5L},
      {"6-1/2", 6.5L},
      {"-6 1/2", -6.5L},
      {"  +6-3/4", 6.75L},
      // Inches with a closing mark.
      {"6\"", 6},
      {"6 1/2\"", 6.5L},
      {"6-1/2\"", 6.5L},
      {"6.5\"", 6.5L},
      // Feet and inches.
      {"5'", 60},
      {"5'6", 66},
      {"5' 6\"", 66},
      {"5'-6 1/2\"", 66.5L},
      {"12' 6.5\"", 150.5L},
      {"5'6,25", 66.25L},
      {"5' 1/2\"", 60.5L},
      {"5' - 6-1/4\"", 66.25L},
      {"-5'6", -66},
      {"0'0", 0},
      // No form completes: the longest complete start.
      {"6 1/", 6},
      {"6 1", 6},
      {"6-", 6},
      {"1/", 1},
      {"1/x", 1},
      {"/2", 0},
      {"1/2/3", 0.5L},
      {"6 1/2x", 6.5L},
      {"6.5 1/2", 6.5L},
      {"5.5'", 5.5L},
      {"1e2 1/2", 100},
      {"5'6.5e2", 66.5L},
      {"5'x", 60},
      {"5''", 60},
      {"6 -1/2", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadFieldNumber(c.text), c.expected) << '"' << c.text << '"';
  }
  // A digit run that no complete text takes in is never used, however long.
  EXPECT_EQ(ReadFieldNumber("5 " + std::string(6000, '9')), 5);
}

TEST(ReadFieldNumber, FractionsAndFeetFaultAsCheckedSteps) {
  struct FaultCase {
    std::string text;
    FloatFault::Kind kind;
  };
  using K = FloatFault::Kind;
  const FaultCase cases[] = {
      {"1/0", K::DivisionByZero},
      {"-1/0", K::DivisionByZero},
      {"6 1/0", K::DivisionByZero},
      {"5'1/0\"", K::DivisionByZero},
      {"1/0x", K::DivisionByZero},
      {"0/0", K::InvalidOperation},
      {"5' 0-0/0", K::InvalidOperation},
      {std::string(5000, '9') + "'", K::Overflow},
      {"1/" + std::string(5000, '9'), K::Overflow},
      {"1 " + std::string(5000, '9') + "/2", K::Overflow},
  };
  for (const auto& c : cases) {
    try {
      const Extended v = ReadFieldNumber(c.text);
      ADD_FAILURE() << c.text.substr(0, 12) << " read as " << static_cast<double>(v);
    } catch (const FloatFault& f) {
      EXPECT_EQ(f.kind(), c.kind) << c.text.substr(0, 12);
    }
  }
}

TEST(ReadFieldNumber, HugeExponentGivesInfinityWithoutFault) {
  EXPECT_TRUE(std::isinf(ReadFieldNumber("1E5120")));
  EXPECT_TRUE(std::isinf(ReadFieldNumber("1E9999")));
  EXPECT_GT(ReadFieldNumber("1E9999"), 0);
  EXPECT_TRUE(std::isinf(ReadFieldNumber("1E99999999999999999999999999")));
  EXPECT_EQ(ReadFieldNumber("1E-99999999999999999999999999"), 0);
}

TEST(ReadFieldNumber, OverflowIsAFault) {
  for (const char* text : {"2E4932", "1E5000", "-2E4932", "9E4932"}) {
    try {
      ReadFieldNumber(text);
      ADD_FAILURE() << text << " read without a fault";
    } catch (const FloatFault& f) {
      EXPECT_EQ(f.kind(), FloatFault::Kind::Overflow) << text;
      EXPECT_STREQ(f.what(), "Floating point overflow");
    }
  }
  // So many digits that the accumulator itself leaves the range.
  EXPECT_THROW(ReadFieldNumber(std::string(5000, '9')), FloatFault);
}

TEST(ScaleByPowerOfTen, MultipliesAndDividesThroughTheTables) {
  EXPECT_EQ(ScaleByPowerOfTen(0, 9000), 0);
  EXPECT_EQ(ScaleByPowerOfTen(7, 0), 7);
  EXPECT_EQ(ScaleByPowerOfTen(3, 2), 300);
  EXPECT_EQ(ScaleByPowerOfTen(1, 100), 1e100L);  // 10^4 x 10^96
  EXPECT_EQ(ScaleByPowerOfTen(1, 512), 1e512L);
  EXPECT_EQ(ScaleByPowerOfTen(1, -4000), 1e-4000L);
  EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1, 5120)));
  EXPECT_EQ(ScaleByPowerOfTen(1, -5120), 0);
  EXPECT_THROW(ScaleByPowerOfTen(1e4000L, 1000), FloatFault);
}

// The exact power 10^n = 5^n x 2^n: the table entry must be 5^n rounded to 64
// significant bits (ties to even), scaled by 2^n.
class BigNatural {
 public:
  explicit BigNatural(std::uint32_t v) : words_{v} {}
  void MultiplyBy(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (auto& w : words_) {
      const std::uint64_t p = std::uint64_t{w} * m + carry;
      w = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    if (carry) words_.push_back(static_cast<std::uint32_t>(carry));
  }
  int BitLength() const {
    int top = 31;
    while (!(words_.back() >> top)) --top;
    return static_cast<int>(words_.size() - 1) * 32 + top + 1;
  }
  bool Bit(int i) const { return i >= 0 && (words_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1; }
  bool AnyBitBelow(int i) const {
    for (int j = 0; j < i; ++j)
      if (Bit(j)) return true;
    return false;
  }

 private:
  std::vector<std::uint32_t> words_;
};

Extended NearestPowerOfTen(int n) {
  BigNatural five(1);
  for (int i = 0; i < n; ++i) five.MultiplyBy(5);
  const int bits = five.BitLength();
  const int drop = bits > 64 ? bits - 64 : 0;
  std::uint64_t top = 0;
  for (int i = bits - 1; i >= drop; --i) top = (top << 1) | (five.Bit(i) ? 1 : 0);
  const bool half = five.Bit(drop - 1);
  const bool sticky = five.AnyBitBelow(drop - 1);
  int exponent = drop + n;
  if (half && (sticky || (top & 1))) {
    if (++top == 0) {  // carried out of 64 bits
      top = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return ldexpl(static_cast<Extended>(top), exponent);
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtended) {
  for (int i = 0; i < powers::kUnitCount; ++i) EXPECT_EQ(powers::kUnits[i], NearestPowerOfTen(i)) << i;
  for (int i = 0; i < powers::kTenCount; ++i)
    EXPECT_EQ(powers::kTens[i], NearestPowerOfTen(32 * (i + 1))) << i;
  for (int i = 0; i < powers::kHundredCount; ++i)
    EXPECT_EQ(powers::kHundreds[i], NearestPowerOfTen(512 * (i + 1))) << i;
}

struct FormatCase {
  Extended value;
  const char* text;
};

TEST(FormatResult, TwoDecimalsAfterTheDoubleRounding) {
  const FormatCase cases[] = {
      {45, "45.00"},
      {0, "0.00"},
      {0.5L, "0.50"},
      {0.125L, "0.13"},
      {0.005L, "0.01"},
      {0.004999L, "0.00"},
      {2.675L, "2.68"},  // just below 2.675, but the eighteen digits round up first
      {9.995L, "10.00"},
      {12.345L, "12.35"},
      {179.995L, "180.00"},
      {1e16L, "10000000000000000.00"},
      {1e20L, "100000000000000000000.00"},
      {1e36L, "1000000000000000000000000000000000000.00"},
      {ldexpl(1, 120), " 1.3E+0036"},
      {1.5e40L, " 1.5E+0040"},
      {1.0599e37L, " 1.1E+0037"},
      {-2.5L, "-2.50"},
      {-1.5e40L, "-1.5E+0040"},
      {9.96e40L, " 1.0E+0041"},  // the carry out of the first digit raises the exponent
      {999.999L, "1000.00"},
      {1e-30L, "0.00"},
      {LDBL_MAX, " 1.2E+4932"},
      {15.999999L, "16.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatResult(c.value), c.text) << static_cast<double>(c.value);
}

TEST(FormatResult, AgreesWithTheDigitStringSteps) {
  std::mt19937_64 rng(42);
  std::uniform_int_distribution<int> exponent(-20, 140);
  std::uniform_int_distribution<int> thousandths(0, 1'000'000);
  for (int i = 0; i < 200000; ++i) {
    // Random significands over the whole range the results take, and values
    // sitting on or next to a half of the last kept decimal.
    const Extended random = ldexpl(static_cast<Extended>(rng() | (1ULL << 63)), exponent(rng) - 63);
    const Extended half = static_cast<Extended>(thousandths(rng)) / 1000 + 0.0005L;
    const Extended next = nextafterl(half, (i & 1) ? 0 : 1e9L);
    for (Extended v : {random, half, next, -random})
      ASSERT_EQ(FormatResult(v), FormatByDigitString(v)) << static_cast<double>(v);
  }
}

TEST(FormatResult, AgreesWithTheDigitStringStepsInEveryBinade) {
  // The smallest and the largest value of every power of two up to the top of
  // the range: where the scaling takes its largest and smallest steps.
  for (int e = -20; e < 16384; ++e) {
    for (Extended m : {1.0L, nextafterl(2.0L, 0), 1.5L}) {
      const Extended v = ldexpl(m, e);
      ASSERT_EQ(FormatResult(v), FormatByDigitString(v)) << e;
    }
  }
}

}  // namespace
