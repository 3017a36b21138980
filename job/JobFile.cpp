#include "job/JobFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <utility>
#include <vector>

#include "calc/FieldRules.h"
#include "calc/Say.h"
#include "job/AtomicFile.h"
#include "job/JobText.h"

namespace {

using Json = nlohmann::json;

// The messages are formed in the language of the installed translator, each
// sentence one text with its values in the places the language puts them.

std::string OpenMessage(const std::string& path, const std::string& reason) {
  return say::Fill(VANTREL_TR("JobFile", "Cannot open job \"%1\": %2"), {path, reason});
}

// The limit is divided as whole numbers, so a limit that is not a full number of MiB would be
// shown rounded down.
std::string TooLarge() {
  return say::Fill(VANTREL_TR("JobFile", "the file is larger than %1 MiB."),
                   {std::to_string(kMaxJobFileBytes / (1024 * 1024))});
}

std::string SaveMessage(const std::string& path, const std::string& reason) {
  return say::Fill(VANTREL_TR("JobFile", "Cannot save job \"%1\": %2"), {path, reason});
}

// A reason with the place of a byte in the file: `pattern` holds %1 for the
// line and %2 for the column.
std::string AtPlace(std::string_view pattern, std::string_view bytes, std::size_t index) {
  // `index` counts bytes from 0.
  const jobtext::TextPlace place = jobtext::PlaceOf(bytes, index);
  return say::Fill(pattern, {place.line, place.column});
}

std::string TooManyJoints() {
  return say::Fill(VANTREL_TR("JobFile", "it holds more than %1 joints."),
                   {jobtext::WithThousands(kMaxJobJoints)});
}

std::string UnitProblem() {
  return VANTREL_TR("JobFile", "\"unit\" must be \"mm\", \"cm\", \"m\" or \"in\".");
}

std::string LengthsProblem() {
  // Names the same three words that RootValue accepts and LengthsName writes; a new format has to
  // be added in all three places and in KnownLengths.
  return VANTREL_TR("JobFile", "\"lengths\" must be \"decimal\", \"inch16\" or \"inch32\".");
}

// ---- Checks shared by reading and saving --------------------------------

struct TextRule {
  const char* what;  // `the name`, or a key (`A`, said as `"A"`)
  std::size_t maxLength;
  bool multiLine;  // TAB and line breaks allowed
  bool words;      // `what` is words, said in the messages' language; a key stays as it is
};

// Only the characters from U+0020 to U+007E: valid UTF-8 without a control
// character, one character a byte. One pass without branches.
bool PlainAscii(std::string_view text) {
  bool plain = true;
  for (const char ch : text)
    plain &= static_cast<unsigned char>(static_cast<unsigned char>(ch) - 0x20) < 0x5f;
  return plain;
}

// The first problem of one text, "" when none.
std::string TextProblem(std::string_view text, const TextRule& rule) {
  // Most texts are short printable ASCII: valid UTF-8, no control character,
  // no more characters than bytes. Told in one pass; the rest are judged below.
  if (text.size() <= rule.maxLength && PlainAscii(text)) return {};
  auto said = [&](std::string_view pattern, std::string_view value = {}) {
    return say::Fill(
        pattern, {rule.words ? say::Tr("JobFile", rule.what) : "\"" + std::string(rule.what) + "\"", value});
  };
  if (!jobtext::ValidUtf8(text)) return said(VANTREL_TR("JobFile", "%1 is not UTF-8 text."));
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!jobtext::IsControl(u)) continue;
    if (rule.multiLine && (c == '\t' || c == '\n' || c == '\r')) continue;
    return said(VANTREL_TR("JobFile", "%1 holds a control character (%2)."), jobtext::ControlName(u));
  }
  if (jobtext::CodePoints(text) > rule.maxLength)
    return said(VANTREL_TR("JobFile", "%1 is longer than %2 characters."),
                jobtext::WithThousands(rule.maxLength));
  return {};
}

constexpr TextRule kTitleRule{VANTREL_TR_NOOP("JobFile", "the title"), kMaxJobTitleLength, false, true};
constexpr TextRule kNameRule{VANTREL_TR_NOOP("JobFile", "the name"), kMaxJointNameLength, false, true};
constexpr TextRule kNoteRule{VANTREL_TR_NOOP("JobFile", "the note"), kMaxJointNoteLength, true, true};

// The rule of each of a joint's texts, in the order of kJointKeys.
TextRule KeyRule(std::size_t i) {
  const JointKey& key = kJointKeys[i];
  if (key.text == &JobJoint::name) return kNameRule;
  if (key.text == &JobJoint::note) return kNoteRule;
  return TextRule{key.key, key.maxLength, false, false};
}

std::string JointKindProblem() {
  return VANTREL_TR("JobFile", "\"joint\" must be \"miter\", \"butt1\" or \"butt2\".");
}

}  // namespace

std::string JointProblem(const JobJoint& joint) {
  std::string problem;
  for (std::size_t i = 0; i < kJointKeys.size() && problem.empty(); ++i) {
    const std::string& text = joint.*kJointKeys[i].text;
    if (kJointKeys[i].text == &JobJoint::joint) {
      JointKind kind;
      if (!text.empty() && !JointKindFromName(text, kind)) problem = JointKindProblem();
      continue;
    }
    // Short printable ASCII breaks no rule (TextProblem's first test, without
    // making its rule and an empty message for every text).
    if (text.size() <= kJointKeys[i].maxLength && PlainAscii(text)) continue;
    problem = TextProblem(text, KeyRule(i));
  }
  return problem;
}

namespace {

// `joint 3 ("Hip NE"): PROBLEM`, the name shown as far as it can be.
std::string JointMessage(std::size_t number, const std::string& name, const std::string& problem) {
  // The number counts from 1. It stands alone when there is no name to show.
  if (name.empty())
    return say::Fill(VANTREL_TR("JobFile", "joint %1: %2"), {std::to_string(number), problem});
  return say::Fill(VANTREL_TR("JobFile", "joint %1 (\"%2\"): %3"),
                   {std::to_string(number), jobtext::Shown(name), problem});
}

// `joint 3 must be an object.`
std::string NotAnObject(std::size_t number) {
  return say::Fill(VANTREL_TR("JobFile", "joint %1 must be an object."), {std::to_string(number)});
}

// An enum variable can hold a value outside its names; JobProblem uses this to stop such a job.
bool KnownLengths(LengthFormat format) {
  return format == LengthFormat::Decimal || format == LengthFormat::Inch16 || format == LengthFormat::Inch32;
}

// Whatever is not one of the inch formats comes out as "decimal", so KnownLengths has to be asked
// before a job is saved.
const char* LengthsName(LengthFormat format) {
  switch (format) {
    case LengthFormat::Inch16:
      return "inch16";
    case LengthFormat::Inch32:
      return "inch32";
    case LengthFormat::Decimal:
      break;
  }
  return "decimal";
}

// ---- Reading --------------------------------------------------------------

// Builds the job from the parser's events as they come: no tree of the whole
// file is made. The values of unknown keys are written out as compact JSON
// text on the way. The first problem of the job's shape is noted and the
// reading goes on, so that a damaged file, a file of another kind or of a newer
// version is told as that.
class JobBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit JobBuilder(std::string_view bytes, const JobJointSink* sink = nullptr)
      : bytes_(bytes), sink_(sink) {}

  bool null() override { return Scalar(Kind::Other, "null"); }
  bool boolean(bool value) override { return Scalar(Kind::Other, value ? "true" : "false"); }
  // The parser sends whole numbers with a minus sign here and the others to number_unsigned, so a
  // version of -1 arrives as Other and is wrong.
  bool number_integer(number_integer_t value) override { return Scalar(Kind::Other, std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    unsigned_ = value;
    return Scalar(Kind::Unsigned, std::to_string(value));
  }
  // Takes the number's text and not its double, so an unknown key's 1.50 is kept as 1.50.
  bool number_float(number_float_t, const string_t& text) override { return Scalar(Kind::Other, text); }
  bool string(string_t& value) override {
    // Points at the parser's own string for the length of this event only. Code that reads
    // `string_` must first have seen Kind::String.
    string_ = &value;
    const bool ok = Scalar(Kind::String, {});
    string_ = nullptr;
    return ok;
  }
  // JSON text has no binary values; the interface asks for the method.
  bool binary(binary_t&) override { return Scalar(Kind::Other, "null"); }

  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Frame& top = frames_.back();
    if (top.role == Role::Capture) {
      if (!top.first) capture_ += ',';
      top.first = false;
      jobtext::AppendQuoted(capture_, name);
      capture_ += ':';
      return true;
    }
    // The root or a joint: each key once.
    const int known = KnownKeyIndex(top.role, name);
    const bool again =
        known >= 0 ? (top.knownSeen & (1u << known)) != 0 : !top.unknownSeen.insert(name).second;
    if (known >= 0) top.knownSeen |= 1u << known;
    if (again)
      Problem(say::Fill(VANTREL_TR("JobFile", "the key \"%1\" is given twice."), {jobtext::Shown(name)}));
    top.key.assign(name);  // a copy: the parser keeps its buffer for the next token
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    if (bytes_.data() == nullptr) {
      // Read in pieces: the caller reads the file again whole for the words.
      damage_ = "damaged";
      return false;
    }
    // The parser counts from 1; past the last byte means the file ends early.
    const std::size_t at = position > 0 ? position - 1 : 0;
    if (error.id == 406)
      damage_ =
          AtPlace(VANTREL_TR("JobFile", "a number in it is too large (line %1, column %2)."), bytes_, at);
    else if (position > bytes_.size())
      damage_ = VANTREL_TR("JobFile", "the file ends before the job does (it may be cut short).");
    else
      damage_ = AtPlace(VANTREL_TR("JobFile", "it is not valid JSON (line %1, column %2)."), bytes_, at);
    return false;
  }

  // The message after the parse, or "" when the job is whole.
  std::string Verdict() {
    if (!damage_.empty()) return damage_;
    if (!formatRight_)
      return say::Fill(VANTREL_TR("JobFile", "it is not a Vantrel job (\"format\" must be \"%1\")."),
                       {kJobFileFormat});
    if (versionState_ == VersionState::Missing) return VANTREL_TR("JobFile", "\"version\" is missing.");
    if (versionState_ == VersionState::Wrong)
      return VANTREL_TR("JobFile", "\"version\" must be a whole number from 1 on.");
    if (version_ > static_cast<std::uint64_t>(kJobFileVersion))
      return say::Fill(
          VANTREL_TR(
              "JobFile",
              "it was written by a newer Vantrel (job version %1); this Vantrel reads job version %2."),
          {std::to_string(version_), std::to_string(kJobFileVersion)});
    if (!problem_.empty()) {
      if (problemJoint_ == 0) return problem_;
      return JointMessage(problemJoint_, ProblemJointName(), problem_);
    }
    return {};
  }

  // The kept keys in the order they are written: by the known key they
  // follow, in the file's order among those that follow the same one. So a
  // job read from its own file is the job that was written.
  Job TakeJob() {
    // The job is moved out at the end, so this is the builder's last use.
    SortKept(job_.kept, kRootKeys);
    for (JobJoint& joint : job_.joints) SortKept(joint.kept, kJointKeys);
    return std::move(job_);
  }

 private:
  // Root is the outermost object, Joints its array and Joint one object in that array. Capture is
  // any level of a value that is copied as text or read over.
  enum class Role { Root, Joints, Joint, Capture };
  // Unsigned stands apart only for the version; other numbers, true, false and null are wrong for
  // the known keys alike.
  enum class Kind { String, Unsigned, Other };
  enum class VersionState { Missing, Wrong, Right };
  // Where a captured value goes when it is whole.
  enum class KeepIn { Nowhere, Job, Joint };

  struct Frame {
    Role role = Role::Capture;
    bool object = false;
    bool first = true;       // Capture: no element written yet
    std::string key;         // Root, Joint: the key of the value that comes next
    std::string lastKnown;   // Root, Joint: the known key read last
    unsigned knownSeen = 0;  // Root, Joint: the known keys read, by their index
    std::unordered_set<std::string> unknownSeen;
  };

  static constexpr std::array<const char*, 6> kRootKeys = {"format",  "version", "title",
                                                           "lengths", "joints",  "unit"};
  static int KnownKeyIndex(Role role, std::string_view key) {
    if (role == Role::Root) {
      for (std::size_t i = 0; i < kRootKeys.size(); ++i)
        if (key == kRootKeys[i]) return static_cast<int>(i);
    } else {
      for (std::size_t i = 0; i < kJointKeys.size(); ++i)
        if (key == kJointKeys[i].key) return static_cast<int>(i);
    }
    return -1;
  }

  static const char* KeyName(const char* key) { return key; }
  static const char* KeyName(const JointKey& key) { return key.key; }

  template <class Key, std::size_t N>
  static void SortKept(std::vector<KeptKey>& kept, const std::array<Key, N>& known) {
    if (kept.size() < 2) return;
    auto rank = [&](const KeptKey& k) {
      if (k.after.empty()) return std::size_t{0};
      for (std::size_t i = 0; i < N; ++i)
        if (k.after == KeyName(known[i])) return i + 1;
      return N + 1;
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const KeptKey& x, const KeptKey& y) { return rank(x) < rank(y); });
  }

  // Notes the first problem of the job's shape, with the joint it is in (0: none).
  void ProblemAt(std::size_t joint, std::string text) {
    // Later problems are often only results of the first, and just one is told.
    if (!problem_.empty()) return;
    problem_ = std::move(text);
    problemJoint_ = joint;
  }

  void Problem(std::string text) { ProblemAt(InJoint() ? count_ : 0, std::move(text)); }

  // The joint being read: the last one kept, or when the joints are handed on,
  // the one that is not yet.
  JobJoint& Current() { return sink_ ? current_ : job_.joints.back(); }

  // The name of the joint with the problem, as the whole file gave it.
  const std::string& ProblemJointName() const {
    if (!sink_) return job_.joints[problemJoint_ - 1].name;
    return problemJoint_ == count_ ? current_.name : problemName_;
  }

  bool InJoint() const {
    // Goes from the innermost frame outwards, past captured levels, until a frame tells where the
    // value belongs.
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
      if (it->role == Role::Joint) return true;
      if (it->role != Role::Capture) return false;
    }
    return false;
  }

  std::string ScalarText(Kind kind, std::string text) const {
    // Other kinds come with their JSON text ready; a string still needs its quotes and escapes.
    if (kind != Kind::String) return text;
    std::string quoted;
    jobtext::AppendQuoted(quoted, *string_);
    return quoted;
  }

  // Starts keeping (or skipping) a value whose first event this is.
  void BeginCapture(KeepIn keepIn, std::string key, std::string after) {
    // There is one set of capture fields, as nested levels of a value all add to the same text. A
    // new capture starts only when none is open.
    keepIn_ = keepIn;
    captureKey_ = std::move(key);
    captureAfter_ = std::move(after);
    capture_.clear();
  }

  void EndCapture() {
    KeptKey kept{std::move(captureKey_), std::move(capture_), std::move(captureAfter_)};
    if (keepIn_ == KeepIn::Job) job_.kept.push_back(std::move(kept));
    if (keepIn_ == KeepIn::Joint && count_ > 0) Current().kept.push_back(std::move(kept));
    capture_.clear();
    keepIn_ = KeepIn::Nowhere;
  }

  bool Scalar(Kind kind, std::string text) {
    if (frames_.empty()) {
      formatRight_ = false;  // a job is an object
      return true;
    }
    Frame& top = frames_.back();
    switch (top.role) {
      case Role::Capture:
        if (!top.object && !top.first) capture_ += ',';
        top.first = false;
        capture_ += ScalarText(kind, std::move(text));
        return true;
      case Role::Joints:
        if (AddJoint()) Problem(NotAnObject(count_));
        return true;
      case Role::Root:
        RootValue(top, kind, std::move(text));
        return true;
      case Role::Joint:
        JointValue(top, kind, std::move(text));
        return true;
    }
    return true;
  }

  void RootValue(Frame& top, Kind kind, std::string text) {
    const std::string& key = top.key;
    if (key == "format") {
      formatRight_ = kind == Kind::String && *string_ == kJobFileFormat;
    } else if (key == "version") {
      versionState_ = kind == Kind::Unsigned && unsigned_ >= 1 ? VersionState::Right : VersionState::Wrong;
      version_ = unsigned_;
    } else if (key == "title") {
      if (kind != Kind::String) return Problem(VANTREL_TR("JobFile", "\"title\" must be text."));
      job_.title = *string_;
      if (std::string problem = TextProblem(job_.title, kTitleRule); !problem.empty()) Problem(problem);
    } else if (key == "lengths") {
      const std::string value = kind == Kind::String ? *string_ : std::string();
      if (value == "decimal")
        job_.lengths = LengthFormat::Decimal;
      else if (value == "inch16")
        job_.lengths = LengthFormat::Inch16;
      else if (value == "inch32")
        job_.lengths = LengthFormat::Inch32;
      else
        Problem(LengthsProblem());
    } else if (key == "unit") {
      const auto unit =
          LengthUnitFromName(kind == Kind::String ? std::string_view(*string_) : std::string_view());
      if (unit)
        job_.unit = *unit;
      else
        Problem(UnitProblem());
    } else if (key == "joints") {
      return Problem(VANTREL_TR("JobFile", "\"joints\" must be an array."));
    } else {
      job_.kept.push_back({key, ScalarText(kind, std::move(text)), top.lastKnown});
      return;
    }
    top.lastKnown = key;
  }

  std::string* JointText(JobJoint& joint, const std::string& key) {
    for (const JointKey& k : kJointKeys)
      if (key == k.key) return &(joint.*k.text);
    return nullptr;
  }

  void JointValue(Frame& top, Kind kind, std::string text) {
    JobJoint& joint = Current();
    if (std::string* field = JointText(joint, top.key)) {
      top.lastKnown = top.key;
      if (kind != Kind::String)
        return Problem(say::Fill(VANTREL_TR("JobFile", "\"%1\" must be text."), {top.key}));
      field->assign(*string_);  // a copy: the parser keeps its buffer for the next token
      return;
    }
    joint.kept.push_back({top.key, ScalarText(kind, std::move(text)), top.lastKnown});
  }

  // Counts a joint; false (and a problem noted) when there are too many.
  bool AddJoint() {
    if (count_ >= kMaxJobJoints) {
      if (problem_.empty()) Problem(TooManyJoints());
      return false;
    }
    ++count_;
    if (!sink_) {
      job_.joints.emplace_back();
      return true;
    }
    if (problemJoint_ == count_ - 1 && count_ > 1) problemName_ = current_.name;
    current_ = JobJoint{};
    return true;
  }

  bool Open(bool object) {
    if (frames_.size() >= kMaxJobFileNesting) {
      damage_ = say::Fill(VANTREL_TR("JobFile", "it nests values deeper than %1 levels."),
                          {std::to_string(kMaxJobFileNesting)});
      return false;
    }
    if (frames_.empty()) {
      if (!object) {
        formatRight_ = false;
        return Push(Role::Capture, object);
      }
      return Push(Role::Root, true);
    }
    Frame& top = frames_.back();
    switch (top.role) {
      case Role::Capture:
        if (!top.object && !top.first) capture_ += ',';
        top.first = false;
        capture_ += object ? '{' : '[';
        return Push(Role::Capture, object);
      case Role::Joints:
        if (!AddJoint()) return Skip(object);
        if (!object) {
          Problem(NotAnObject(count_));
          return Skip(object);
        }
        return Push(Role::Joint, true);
      case Role::Root: {
        const std::string key = top.key;
        if (key == "joints" && !object) {
          top.lastKnown = key;
          return Push(Role::Joints, false);
        }
        if (key == "format" || key == "version" || key == "title" || key == "lengths" || key == "unit" ||
            key == "joints") {
          top.lastKnown = key;
          Scalar(Kind::Other, {});  // the same verdict as any other wrong type
          return Skip(object);
        }
        BeginCapture(KeepIn::Job, key, top.lastKnown);
        capture_ += object ? '{' : '[';
        return Push(Role::Capture, object);
      }
      case Role::Joint: {
        if (JointText(Current(), top.key)) {
          Scalar(Kind::Other, {});
          return Skip(object);
        }
        BeginCapture(KeepIn::Joint, top.key, top.lastKnown);
        capture_ += object ? '{' : '[';
        return Push(Role::Capture, object);
      }
    }
    return true;
  }

  // Reads over a value that is not wanted (of a wrong type).
  bool Skip(bool object) {
    // The value's text is still gathered, but with Nowhere set Close throws it away.
    BeginCapture(KeepIn::Nowhere, {}, {});
    return Push(Role::Capture, object);
  }

  bool Push(Role role, bool object) {
    Frame frame;
    frame.role = role;
    frame.object = object;
    frames_.push_back(std::move(frame));
    return true;
  }

  bool Close() {
    // Taken off the stack first, so that back() below is the parent; the frame itself is still
    // needed for its role and the keys seen.
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    switch (frame.role) {
      case Role::Capture:
        capture_ += frame.object ? '}' : ']';
        // The value is whole only when its parent is no capture. For `"x": {"y": [1]}` the end of
        // the array changes nothing yet; the end of the object stores the text under x.
        if (!frames_.empty() && frames_.back().role != Role::Capture) {
          if (keepIn_ == KeepIn::Nowhere)
            capture_.clear();
          else
            EndCapture();
        }
        break;
      case Role::Joint:
        EndJoint(frame);
        break;
      case Role::Root:
        // Bit 4 is "joints" in kRootKeys. Verdict sees to a missing format or version, while a
        // missing title or lengths leaves the job's default.
        if (!(frame.knownSeen & (1u << 4))) Problem(VANTREL_TR("JobFile", "\"joints\" is missing."));
        break;
      case Role::Joints:
        break;
    }
    return true;
  }

  void EndJoint(const Frame& frame) {
    for (std::size_t i = 0; i < kJointKeys.size(); ++i) {
      if (kJointKeys[i].needed && !(frame.knownSeen & (1u << i)))
        return ProblemAt(count_, say::Fill(VANTREL_TR("JobFile", "\"%1\" is missing."), {kJointKeys[i].key}));
    }
    if (!problem_.empty()) return;
    if (std::string problem = JointProblem(Current()); !problem.empty())
      return ProblemAt(count_, std::move(problem));
    // Handed on only while the file is whole so far: a refused file's joints
    // are of no use to anyone.
    if (sink_ && damage_.empty()) {
      SortKept(current_.kept, kJointKeys);
      (*sink_)(job_, (rootKnownSeen() & (1u << 3)) != 0, std::move(current_));
    }
  }

  unsigned rootKnownSeen() const { return frames_.empty() ? 0 : frames_.front().knownSeen; }

  std::string_view bytes_;
  const JobJointSink* sink_ = nullptr;  // when set, the joints are handed on, not kept
  std::vector<Frame> frames_;
  Job job_;
  std::size_t count_ = 0;    // the joints begun so far
  JobJoint current_;         // with sink_: the joint being read
  std::string problemName_;  // with sink_: the name of the problem's joint, once past it

  // The value of the event being handled.
  std::string* string_ = nullptr;
  std::uint64_t unsigned_ = 0;

  // The unknown value being kept (or skipped) as text.
  std::string capture_;
  std::string captureKey_;
  std::string captureAfter_;
  KeepIn keepIn_ = KeepIn::Nowhere;

  bool formatRight_ = false;
  VersionState versionState_ = VersionState::Missing;
  std::uint64_t version_ = 0;
  // Damage goes with an end of the parse; `problem_` lets it run on.
  std::string damage_;
  std::string problem_;
  std::size_t problemJoint_ = 0;
};

}  // namespace

namespace {

JobReadResult ReadJobBytes(std::string_view bytes, const std::string& path, const JobJointSink* sink) {
  JobReadResult result;
  auto refuse = [&](const std::string& reason) {
    result.message = OpenMessage(path, reason);
    return result;
  };
  if (bytes.size() > kMaxJobFileBytes) return refuse(TooLarge());
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return refuse(VANTREL_TR("JobFile", "the file is empty."));
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
    return refuse(
        AtPlace(VANTREL_TR("JobFile", "it holds a NUL byte (line %1, column %2): it is not a job file."),
                bytes, nul));
  if (const std::size_t bad = jobtext::FirstInvalidUtf8(bytes); bad != std::string_view::npos)
    return refuse(AtPlace(VANTREL_TR("JobFile", "it is not UTF-8 text (line %1, column %2)."), bytes, bad));

  JobBuilder builder(bytes, sink);
  Json::sax_parse(bytes.begin(), bytes.end(), &builder);
  if (std::string verdict = builder.Verdict(); !verdict.empty()) return refuse(verdict);
  result.ok = true;
  result.job = builder.TakeJob();
  return result;
}

JobReadResult ReadJobPath(const std::string& path, const JobJointSink* sink) {
  JobReadResult result;
  auto refuse = [&](const std::string& reason) {
    result.message = OpenMessage(path, reason);
    return result;
  };
  // Not held up by a pipe or a device: only a regular file is read.
  const jobtext::RegularFileRead read = jobtext::ReadRegularFile(path, kMaxJobFileBytes);
  if (read.problem != jobtext::RegularFileRead::Problem::None)
    return refuse(jobtext::ReasonFor(read, VANTREL_TR("JobFile", "it is a folder, not a job file."),
                                     VANTREL_TR("JobFile", "it is not a regular file."), TooLarge()));
  const std::string& bytes = read.bytes;
  result = ReadJobBytes(bytes, path, sink);
  if (result.ok) result.state = read.state;
  return result;
}

}  // namespace

JobReadResult ReadJobText(std::string_view bytes, const std::string& path) {
  return ReadJobBytes(bytes, path, nullptr);
}

JobReadResult ReadJobFile(const std::string& path) { return ReadJobPath(path, nullptr); }

namespace {

// A regular file read in pieces as the parser asks for its bytes, at most
// kMaxJobFileBytes of it: the memory it takes does not grow with the file.
class PieceReader {
 public:
  explicit PieceReader(int fd) : fd_(fd), piece_(std::make_unique<char[]>(kPiece)) {}
  // Whether there is a byte at the cursor, reading the next piece when needed.
  bool More() { return at_ < size_ || Fill(); }
  char Byte() const { return piece_[at_]; }
  void Step() { ++at_; }
  // The file was read to its end within the limit.
  bool Whole() const { return !failed_; }

 private:
  static constexpr std::size_t kPiece = 65536;
  bool Fill() {
    if (ended_) return false;
    for (;;) {
      const ssize_t n = read(fd_, piece_.get(), kPiece);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0 && total_ + static_cast<std::size_t>(n) <= kMaxJobFileBytes) {
        total_ += static_cast<std::size_t>(n);
        at_ = 0;
        size_ = static_cast<std::size_t>(n);
        return true;
      }
      failed_ = n != 0;  // an error, or past the limit
      ended_ = true;
      at_ = size_ = 0;
      return false;
    }
  }
  int fd_;
  std::unique_ptr<char[]> piece_;
  std::size_t at_ = 0, size_ = 0, total_ = 0;
  bool ended_ = false, failed_ = false;
};

// The parser's view of a PieceReader; the iterator without a reader is the end.
struct PieceIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;
  PieceReader* reader = nullptr;
  char operator*() const { return reader->Byte(); }
  PieceIterator& operator++() {
    reader->Step();
    return *this;
  }
  bool AtEnd() const { return reader == nullptr || !reader->More(); }
  bool operator==(const PieceIterator& other) const { return AtEnd() == other.AtEnd(); }
  bool operator!=(const PieceIterator& other) const { return !(*this == other); }
};

}  // namespace

JobReadResult ReadJobFileJoints(const std::string& path, const JobJointSink& sink) {
  // The whole reading is the one that words a refusal: a file the reading in
  // pieces does not take is read again that way, its joints not handed on.
  auto whole = [&] {
    JobReadResult refused = ReadJobPath(path, nullptr);
    if (refused.ok) refused.job.joints.clear();  // changed under us: taken as it is now
    return refused;
  };
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return whole();
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) > kMaxJobFileBytes)
    return whole();
  JobReadResult result;
  result.state = FileStateOf(fd);
  PieceReader reader(fd);
  JobBuilder builder(std::string_view(), &sink);
  Json::sax_parse(PieceIterator{&reader}, PieceIterator{}, &builder);
  if (!reader.Whole() || !builder.Verdict().empty()) {
    JobReadResult refused = whole();
    if (!refused.ok) return refused;
    // Read whole the file is good (it changed, or was past the limit only
    // while it grew): its joints were not all handed on, so it is refused as
    // unreadable rather than half given.
    result.message = OpenMessage(path, std::string(std::strerror(EIO)) + ".");
    return result;
  }
  result.ok = true;
  result.job = builder.TakeJob();
  return result;
}

// ---- Writing --------------------------------------------------------------

namespace {

constexpr std::string_view kIndent = "  ";

// The job's members stand at level 1, a joint's braces at 2 and its members at 3, which is six
// blanks.
void Indent(std::string& out, int level) {
  out.append(kIndent.size() * static_cast<std::size_t>(level), ' ');
}

// One member of an object: indentation, key, value. `first` is cleared.
void Member(std::string& out, bool& first, int level, std::string_view key) {
  // The comma goes before a member and not after it, so the last one needs no special care.
  // `first` belongs to one object and starts as true for each.
  out += first ? "\n" : ",\n";
  first = false;
  Indent(out, level);
  jobtext::AppendQuoted(out, key);
  out += ": ";
}

void TextMember(std::string& out, bool& first, int level, std::string_view key, std::string_view value) {
  Member(out, first, level, key);
  jobtext::AppendQuoted(out, value);
}

// Writes the kept keys that came after the known key `after`, in the list's order; "" means those
// before all known keys. It must be called once for each known key, right after that key is
// written.
void KeptMembers(std::string& out, bool& first, int level, const std::vector<KeptKey>& kept,
                 std::string_view after) {
  for (const KeptKey& k : kept) {
    if (k.after != after) continue;
    Member(out, first, level, k.key);
    jobtext::AppendPretty(out, k.value, level, kIndent);
  }
}

// Kept keys whose place names no known key: at the end, so none is lost.
const char* NameOf(const char* key) { return key; }
const char* NameOf(const JointKey& key) { return key.key; }

template <class Key, std::size_t N>
void StrayKeptMembers(std::string& out, bool& first, int level, const std::vector<KeptKey>& kept,
                      const std::array<Key, N>& known) {
  for (const KeptKey& k : kept) {
    if (k.after.empty()) continue;
    bool placed = false;
    for (const Key& name : known) placed = placed || k.after == NameOf(name);
    if (placed) continue;
    Member(out, first, level, k.key);
    jobtext::AppendPretty(out, k.value, level, kIndent);
  }
}

// A version 2 key that is not given is not written: a job without them is
// the version 1 file it always was.
bool Written(const JointKey& key, const JobJoint& joint) {
  return !key.version2 || !(joint.*key.text).empty();
}

void AppendJoint(std::string& out, const JobJoint& joint) {
  if (joint.kept.empty()) {
    // The same bytes as below, in fewer steps: most joints have no kept keys.
    static const std::array<std::string, kJointKeys.size()> kStarts = [] {
      std::array<std::string, kJointKeys.size()> starts;
      for (std::size_t i = 0; i < kJointKeys.size(); ++i)
        starts[i] = std::string(i == 0 ? "    {\n      \"" : ",\n      \"") + kJointKeys[i].key + "\": ";
      return starts;
    }();
    for (std::size_t i = 0; i < kJointKeys.size(); ++i) {
      if (!Written(kJointKeys[i], joint)) continue;
      out.append(kStarts[i]);
      jobtext::AppendQuoted(out, joint.*kJointKeys[i].text);
    }
    out.append("\n    }");
    return;
  }
  Indent(out, 2);
  out += '{';
  bool first = true;
  KeptMembers(out, first, 3, joint.kept, "");
  for (const JointKey& key : kJointKeys) {
    if (Written(key, joint)) TextMember(out, first, 3, key.key, joint.*key.text);
    KeptMembers(out, first, 3, joint.kept, key.key);
  }
  StrayKeptMembers(out, first, 3, joint.kept, kJointKeys);
  out += '\n';
  Indent(out, 2);
  out += '}';
}

}  // namespace

std::string JobToText(const Job& job) {
  static constexpr std::array<const char*, 6> kKeys = {"format",  "version", "title",
                                                       "lengths", "joints",  "unit"};
  std::string out;
  // Laid out in one buffer, sized from the texts first: it grows once at most
  // (only escapes take more than their bytes).
  std::size_t size = 256 + job.title.size();
  for (const KeptKey& k : job.kept) size += 16 + k.key.size() + k.value.size() * 2;
  for (const JobJoint& joint : job.joints) {
    size += 128;  // the keys, quotes and indentation of a joint
    for (const JointKey& key : kJointKeys) size += (joint.*key.text).size();
    for (const KeptKey& k : joint.kept) size += 24 + k.key.size() + k.value.size() * 2;
  }
  out.reserve(size);
  out += '{';
  bool first = true;
  KeptMembers(out, first, 1, job.kept, "");
  TextMember(out, first, 1, "format", kJobFileFormat);
  KeptMembers(out, first, 1, job.kept, "format");
  Member(out, first, 1, "version");
  const bool version2 =
      std::any_of(job.joints.begin(), job.joints.end(), [](const JobJoint& j) { return j.UsesJointKeys(); });
  out += version2 ? '2' : '1';
  KeptMembers(out, first, 1, job.kept, "version");
  TextMember(out, first, 1, "title", job.title);
  KeptMembers(out, first, 1, job.kept, "title");
  TextMember(out, first, 1, "lengths", LengthsName(job.lengths));
  KeptMembers(out, first, 1, job.kept, "lengths");
  // Only when set: a job without a unit keeps today's bytes.
  if (job.unit != LengthUnit::None) TextMember(out, first, 1, "unit", LengthUnitName(job.unit));
  KeptMembers(out, first, 1, job.kept, "unit");
  Member(out, first, 1, "joints");
  if (job.joints.empty()) {
    out += "[]";
  } else {
    out += "[\n";
    for (std::size_t i = 0; i < job.joints.size(); ++i) {
      if (i > 0) out += ",\n";
      AppendJoint(out, job.joints[i]);
    }
    out += '\n';
    Indent(out, 1);
    out += ']';
  }
  KeptMembers(out, first, 1, job.kept, "joints");
  StrayKeptMembers(out, first, 1, job.kept, kKeys);
  out += "\n}\n";
  return out;
}

std::string JobProblem(const Job& job) {
  if (std::string problem = TextProblem(job.title, kTitleRule); !problem.empty()) return problem;
  if (!KnownLengths(job.lengths)) return LengthsProblem();
  if (job.unit != LengthUnit::None && LengthUnitName(job.unit).empty()) return UnitProblem();
  if (job.joints.size() > kMaxJobJoints) return TooManyJoints();
  for (std::size_t i = 0; i < job.joints.size(); ++i) {
    if (std::string problem = JointProblem(job.joints[i]); !problem.empty())
      return JointMessage(i + 1, job.joints[i].name, problem);
  }
  return {};
}

JobSaveResult SaveJobFile(const std::string& path, const Job& job) {
  JobSaveResult result;
  if (std::string problem = JobProblem(job); !problem.empty()) {
    result.message = SaveMessage(path, problem);
    return result;
  }
  const FileWriteResult written = WriteFileAtomically(path, JobToText(job));
  if (!written.ok) {
    result.message = SaveMessage(path, written.error + ".");
    return result;
  }
  result.ok = true;
  result.state = written.state;
  return result;
}
