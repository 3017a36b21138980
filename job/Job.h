// A job: a title, the lengths choice, and the named joints of one piece of
// work, each with its four texts exactly as typed. Plain values: the window and
// the command line copy, compare and edit them freely.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CutSheet.h"
#include "calc/LengthUnit.h"

// A key of a job file that this version does not know, kept so that saving the
// job again gives it back: its name, its value as compact JSON text, and the
// known key it came after in its object ("" when it came before all of them).
struct KeptKey {
  std::string key;
  std::string value;
  std::string after;
  bool operator==(const KeptKey&) const = default;
};

struct JobJoint {
  std::string name;  // one line: no control characters
  std::string A;     // the four field texts as typed
  std::string b;
  std::string a1;
  std::string a2;
  std::string note;  // may hold line breaks and tabs
  std::vector<KeptKey> kept;

  // In the order the fields are read: A, b, a1, a2.
  std::array<std::string_view, 4> Texts() const { return {A, b, a1, a2}; }
  bool operator==(const JobJoint&) const = default;
};

struct Job {
  std::string title;  // one line
  LengthFormat lengths = LengthFormat::Decimal;
  LengthUnit unit = LengthUnit::None;  // the file's "unit", written only when set
  std::vector<JobJoint> joints;
  std::vector<KeptKey> kept;
  bool operator==(const Job&) const = default;
};
