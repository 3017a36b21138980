// Field texts to numbers and numbers to the two-decimal texts of the result boxes.
// Reading takes "." or "," as the decimal mark; writing always uses ".".
#pragma once

#include <string>
#include <string_view>

#include "calc/Extended.h"
#include "calc/PowersOfTen.h"

// Field text to number. Never refuses a text: the longest prefix that reads as a
// number gives the value (0 when none does). Throws FloatFault (Overflow) when the
// exponent carries the value beyond the Extended range.
Extended ReadFieldNumber(std::string_view text);

// The two-decimal text of a finite value ("45.00"), or for magnitudes of 2^120 and
// more the scientific form with its leading blank (" 1.5E+0040").
std::string FormatResult(Extended value);

// The same text written to `text`, which holds kMaxResultText characters; gives
// its length. No terminating zero.
inline constexpr std::size_t kMaxResultText = 48;
std::size_t FormatResultTo(Extended value, char* text);
