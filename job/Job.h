// A job: a title, the lengths choice, and the named joints of one piece of
// work, each with its four texts exactly as typed. Plain values: the window and
// the command line copy, compare and edit them freely.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CutSheet.h"
#include "calc/FieldRules.h"
#include "calc/JointSheet.h"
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
  // The joint's kind ("miter", "butt1", "butt2"; empty: not given, a mitre)
  // and the thickness texts as typed (empty: not given).
  std::string joint = {};
  std::string t1 = {};
  std::string t2 = {};

  // In the order the fields are read: A, b, a1, a2.
  std::array<std::string_view, 4> Texts() const { return {A, b, a1, a2}; }
  // Any of the joint's kind and thicknesses given: the job is then written as version 2.
  bool UsesJointKeys() const { return !joint.empty() || !t1.empty() || !t2.empty(); }
  // The kind and thicknesses for the road (a kind that is no known name stands as a mitre).
  JointChoice Choice() const {
    JointChoice choice;
    JointKindFromName(joint, choice.kind);
    choice.t1 = t1;
    choice.t2 = t2;
    return choice;
  }
  bool operator==(const JobJoint&) const = default;
};

// A joint's keys in a job file, once: the order they are written in, the
// text each holds, whether a joint must have it, and how long its text may be.
struct JointKey {
  const char* key;
  std::string JobJoint::*text;
  bool needed;            // missing: the joint is refused
  bool version2;          // written only when given, and then as job version 2
  std::size_t maxLength;  // in characters
};
inline constexpr std::size_t kMaxJointNameLength = 200;
inline constexpr std::size_t kMaxJointNoteLength = 2'000;
inline constexpr std::array<JointKey, 9> kJointKeys = {{
    {"name", &JobJoint::name, true, false, kMaxJointNameLength},
    {"A", &JobJoint::A, true, false, static_cast<std::size_t>(FieldMaxLength(InputField::Angle))},
    {"b", &JobJoint::b, true, false, static_cast<std::size_t>(FieldMaxLength(InputField::Height))},
    {"a1", &JobJoint::a1, true, false, static_cast<std::size_t>(FieldMaxLength(InputField::Depth1))},
    {"a2", &JobJoint::a2, true, false, static_cast<std::size_t>(FieldMaxLength(InputField::Depth2))},
    {"joint", &JobJoint::joint, false, true, 5},
    {"t1", &JobJoint::t1, false, true, static_cast<std::size_t>(FieldMaxLength(InputField::Thickness1))},
    {"t2", &JobJoint::t2, false, true, static_cast<std::size_t>(FieldMaxLength(InputField::Thickness2))},
    {"note", &JobJoint::note, false, false, kMaxJointNoteLength},
}};
// Where the four field texts stand in kJointKeys: A, b, a1, a2.
inline constexpr std::size_t kFirstFieldKey = 1;

struct Job {
  std::string title;  // one line
  LengthFormat lengths = LengthFormat::Decimal;
  LengthUnit unit = LengthUnit::None;  // the file's "unit", written only when set
  std::vector<JobJoint> joints;
  std::vector<KeptKey> kept;
  bool operator==(const Job&) const = default;
};
