// A field text read whole: the text is one of the forms its field takes, and
// its value, or it is not read at all. Never a part of a text: "2.5x" is not
// 2.5 and "2.5'" is 30, not 2.5.
//
// Leading and trailing blanks (code 32) are skipped; what is left must be
// exactly one form. Empty or blank text is 0.
//
// Numbers (no sign of their own):
//   decimal   digits, an optional mark ("." or ","), digits; either group may
//             be empty, not both:                          12  12,5  .5  12.
//   fraction  N/D, W N/D (blanks between), W-N/D (one hyphen)
// Forms, with an optional "+" or "-" first, directly before the number, for
// the whole value:
//   every field   a number; a decimal may carry an exponent (E or e, an
//                 optional sign, digits) when it is the whole value: 1,5e2
//   lengths       inches: a number then '"' or "in":        6"  6 1/2 in
//                 feet: a number then "'" or "ft", optionally followed (after
//                 blanks, one hyphen, blanks) by inches: a number, then
//                 optionally '"' or "in":            5'  2.5'  5'-6 1/2"  5ft 6in
//   angle         degrees: a number then the degree sign, optionally minutes
//                 (digits then "'", below 60), then optionally seconds (a
//                 number then '"', below 60):          22°  22° 30'  22°30'15"
// Blanks may stand between a number and the mark after it, and between the
// parts of feet and inches or of degrees. "in" and "ft" are read in any case.
// The degree sign is read in UTF-8 (C2 B0), as the window and a UTF-8 terminal
// hand it over; a lone byte B0 (Latin-1) is not read.
//
// Values, each step one checked Extended step: a decimal's digits accumulated,
// then scaled by its power of ten; a fraction W + (N / D); feet F x 12, then
// + I for decimal inches, or + W, then + (N / D) for fraction inches; degrees
// (D + (M / 60)) + (S / 3600).
#pragma once

#include <string>
#include <string_view>

#include "calc/Extended.h"
#include "calc/FieldRules.h"

struct FieldReading {
  bool read = false;   // false: not one of the field's forms, or its reading faulted
  Extended value = 0;  // when read: finite
};

// Never throws. A text whose reading meets a fault (1/0, 0/0) or leaves the
// Extended range (1e5000, 1e9999) is not read.
FieldReading ReadField(InputField field, std::string_view text) noexcept;

// The field's caption as the window shows it, in English (the windows translate
// it in the context "FieldReading"): "Angle A (degrees)", "Height b",
// "Leg 1: Depth a", "Leg 2: Depth a".
const char* FieldCaption(InputField field);

// You must enter a number in FIELD (Vantrel cannot read "TEXT"). with TEXT the
// text without its outer blanks, in the language of the installed translator.
std::string CannotReadMessage(InputField field, std::string_view text);

// A number of equal sides in the angle field, for work of N equal sides (a
// hopper, a planter, a gazebo): digits, blanks allowed, then the word
// "sides" or `word` (the window language's word, SidesWord()), ASCII letters
// in any case: "6 sides", "8sides", "6 sider". The angle between the legs is
// then A = 180 - 360 / N: 4 sides 90, 6 sides 120, 8 sides 135.
inline constexpr std::string_view kSidesWord = "sides";
struct Sides {
  bool read = false;     // the text is this form
  long long count = 0;   // N, when read (held at 10^7 and above for longer digit runs)
};
// Never throws.
Sides ReadSides(std::string_view text, std::string_view word = {}) noexcept;
// kMinSides to kMaxSides.
bool SidesInRange(const Sides& sides);
// 180 - (360 / N), two checked steps; for a count in range.
Extended AngleOfSides(const Sides& sides);
// The word for sides in the language of the installed translator ("sides"
// without one): the window passes it to the road.
std::string SidesWord();
// "You must enter 3 to 360 sides in Angle A (degrees).", in the language of
// the installed translator.
std::string SidesMessage();
