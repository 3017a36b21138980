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

#include <optional>
#include <string>
#include <string_view>

#include "calc/Extended.h"
#include "calc/FieldRules.h"

struct FieldReading {
  bool read = false;   // false: not one of the field's forms, or its reading faulted
  Extended value = 0;  // when read: finite
  // Not read because the text, one of the forms, holds an ambiguous number
  // (AmbiguousNumber); only with a thousands separator in the marks.
  bool ambiguous = false;
};

// How a text is read. The default is the command line's documented reading,
// where "." and "," are both decimal marks and nothing is ambiguous (scripts
// rely on it). A person's text from the window is read with the window
// language's marks (WindowReading), where an ambiguous number is refused; there
// also typographic primes and quotes (’ ′ for ', ” ″ for ") and the fractions
// ½ ¼ ¾ ⅛ ⅜ ⅝ ⅞ (as 1/2 ...; "6½" is 6 1/2) are read, and the mixed forms
// a person may mistype are refused: a degree with a decimal or fraction
// before minutes (22.5°30'), and 12 or more inches after feet (5' 13").
struct TextReading {
  char thousands = 0;   // the language's thousands separator, '.' or ','; 0: none
  char decimal = '.';   // its decimal mark, with which the readings are offered
  bool person = false;  // typographic marks read, mixed forms refused
};
// The window's reading for a language whose decimal mark is `decimal` ('.' or
// ','): the other mark is its thousands separator.
constexpr TextReading WindowReading(char decimal) { return {decimal == ',' ? '.' : ',', decimal, true}; }

// Never throws. A text whose reading meets a fault (1/0, 0/0) or leaves the
// Extended range (1e5000, 1e9999) is not read. With a thousands separator in
// `marks`, a text that holds an ambiguous number is not read either (ambiguous).
FieldReading ReadField(InputField field, std::string_view text, const TextReading& marks = {}) noexcept;

// The two readings of a text with an ambiguous number: a number whose only mark
// is the thousands separator, between one to three digits (not beginning with
// 0) and exactly three digits: "1.500" in Danish or German, "1,200" in English.
// Each such number in the text (outer blanks skipped) written both ways, with
// the window's marks: "1500" and "1,5". None without a thousands separator.
struct AmbiguousReadings {
  std::string thousands;  // the separator taken as one: "1500"
  std::string decimal;    // taken as the decimal mark: "1,5"
};
std::optional<AmbiguousReadings> AmbiguousNumber(std::string_view text, const TextReading& marks);

// %1: is "%2" %3 or %4? Type the number without a thousands separator.
// with the field's caption, the text without its outer blanks and both readings.
std::string AmbiguousMessage(InputField field, std::string_view text, const TextReading& marks);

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
  bool read = false;    // the text is this form
  long long count = 0;  // N, when read (held at 10^7 and above for longer digit runs)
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
