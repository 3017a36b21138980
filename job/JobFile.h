// Job files: reading, checking and writing `.vantrel` files.
//
// A job file is UTF-8 JSON:
//   {"format": "vantrel-job", "version": 1, "title": "Garage roof", "lengths": "decimal",
//    "joints": [{"name": "Hip NE", "A": "90", "b": "30", "a1": "12' 6\"", "a2": "150", "note": ""}]}
// "title", "lengths" and "note" may be missing (empty title, decimal, no note).
// From version 2 a joint may hold "joint" ("miter", "butt1", "butt2"), "t1"
// and "t2" after "a2" (kJointKeys), each written only when given. Keys
// this version does not know are kept and written back in their place.
//
// Written bytes (docs/job-file.md has the whole description): two spaces of
// indentation per level, one key or array element per line, `"key": value`, the
// known keys in the order above (all of them, "title", "lengths" and "note" too),
// each kept key after the known key it followed when read, strings as UTF-8 with
// only `"`, `\` and the characters below U+0020 escaped (\b \f \n \r \t, else
// \u00xx), an empty list as `[]`, LF line ends and one LF after the closing brace.
// A file in that form reads and writes back byte for byte.
//
// Nothing here throws: every failure comes back as one message that names the
// file and, where it can, the joint, in the language of the installed
// translator (English without one).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "job/AtomicFile.h"
#include "job/Job.h"

inline constexpr const char* kJobFileFormat = "vantrel-job";
// The newest version this reads (it reads every one up to it). A job whose
// joints use none of the version 2 keys ("joint", "t1", "t2") is written as
// version 1, byte for byte as before them.
inline constexpr int kJobFileVersion = 2;
inline constexpr const char* kJobFileExtension = ".vantrel";

// What a job file may hold. Lengths are counted in characters (code points);
// the four texts obey the fields' own lengths (FieldMaxLength).
inline constexpr std::size_t kMaxJobFileBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxJobJoints = 100'000;
inline constexpr std::size_t kMaxJobTitleLength = 200;
// Objects and arrays inside each other, the file's outer object counting as one.
inline constexpr std::size_t kMaxJobFileNesting = 64;

struct JobReadResult {
  bool ok = false;
  Job job;              // the whole job when ok, else empty
  std::string message;  // when not ok: `Cannot open job "PATH": ...`
  FileState state;      // when ok: the file's as it was opened, for FileChangedSince
};

struct JobSaveResult {
  bool ok = false;
  std::string message;  // when not ok: `Cannot save job "PATH": ...`
  FileState state;      // when ok: the file's as saved, for FileChangedSince
};

// Reads the job file at `path`: the file must be a regular file of at most
// kMaxJobFileBytes.
JobReadResult ReadJobFile(const std::string& path);

// The same reading, each joint handed to a sink as it is read instead of
// kept: what a run that only writes the joints' figures needs. The sink gets,
// in the file's order, each joint that passed its checks while the file was
// whole so far, with the job as read up to it (no joints; `lengthsRead`: its
// "lengths" key came before). The result is ReadJobFile's, its job without
// joints; when it is not ok, the joints handed on were of a refused file and
// are to be dropped.
using JobJointSink = std::function<void(const Job& job, bool lengthsRead, JobJoint&& joint)>;
JobReadResult ReadJobFileJoints(const std::string& path, const JobJointSink& sink);

// Reads the bytes of a job file; `path` only names it in the message.
JobReadResult ReadJobText(std::string_view bytes, const std::string& path);

// The bytes of the job's file, as described above. Writes the texts as they
// are; JobProblem tells whether they make a file that reads back.
std::string JobToText(const Job& job);

// Why the job cannot be written as a file that reads back (a name with a line
// break, a text longer than its field, too many joints, ...), in the words of
// the reading's messages without the file: `joint 3 ("Hip NE"): "A" is longer
// than 12 characters.`; empty when it can.
std::string JobProblem(const Job& job);

// The first reason one joint cannot be written as a file that reads back (a
// text with a control character, not UTF-8 or longer than its field allows):
// `"A" is longer than 12 characters.`; empty when it can.
std::string JointProblem(const JobJoint& joint);

// Writes the job to `path` whole or not at all: a temporary file in the same
// folder, synced, renamed over the old file (whose permission bits, and owner
// as far as allowed, the new one keeps; a new file gets 0666 less the umask).
// Saving through a symbolic link replaces the file it points to. A failure
// leaves the old file as it was and says why.
JobSaveResult SaveJobFile(const std::string& path, const Job& job);
