// A leg's slope in a depth field, as roofers give it, and a slope written the
// same ways. A depth text may be a slope in place of a depth:
//   degrees    S, blanks allowed, then the degree sign or "deg" (any case): 35°  22,5°  35 deg
//   rise:run   R ":" N, blanks allowed around the colon:               8:12  7,5:12  45 : 100
//   percent    P, blanks allowed, then "%":                              70%  66,7 %
// S, R, N and P are decimals with "." or "," as the mark, without sign or
// exponent; the whole text (outer blanks skipped) is one form or no slope.
// The depth comes from the height, one checked Extended step after another:
//   degrees    b / Tangent(DegreesToRadians(S))
//   rise:run   (b x N) / R
//   percent    (b x 100) / P
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/Extended.h"
#include "calc/Say.h"

enum class SlopeForm : unsigned char { None, Degrees, RiseRun, Percent };

struct Slope {
  SlopeForm form = SlopeForm::None;  // None: the text is no slope
  Extended first = 0;                // S, R or P
  Extended second = 0;               // N of rise:run
};

// Never throws. A text that is no slope form, or whose numbers leave the
// Extended range, gives SlopeForm::None.
Slope ReadSlope(std::string_view text) noexcept;

// The slope field's own check: degrees above 0 and below 90; R, N and P above 0.
bool SlopeInRange(const Slope& slope);

// %1 is the field's caption.
inline constexpr const char* kSlopeMessage = VANTREL_TR_NOOP(
    "Slope", "You must enter a valid slope in %1 (0-90 degrees, or rise:run or percent above 0).");

// The depth a slope in range gives for the height b. Throws FloatFault.
Extended DepthOfSlope(Extended b, const Slope& slope);

// How the slopes B1 and B2 are written.
enum class SlopeFormat : unsigned char {
  Degrees,  // the angle B: "35.00"
  In12,     // rise in 12: FormatResult((12 x b) / a) and ":12": "2.40:12"
  Percent,  // FormatResult((100 x b) / a) and "%": "20.00%"
};

// The text of a leg's slope for its height b, depth a and angle B in degrees,
// written to `text`, which holds kMaxSlopeText characters; gives its length.
// For the b and a of a joint that computed: neither step can fault there.
inline constexpr std::size_t kMaxSlopeText = 52;
std::size_t FormatSlopeTo(Extended b, Extended a, Extended degrees, SlopeFormat format, char* text);
std::string FormatSlope(Extended b, Extended a, Extended degrees, SlopeFormat format);
