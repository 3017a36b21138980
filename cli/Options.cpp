/*
 * Holds the help text and turns the program's arguments into a CommandLine. One pass offers each
 * argument to a chain of tests that store values and note which options were seen; checks on
 * combinations follow, and the last step picks the mode. An error anywhere is a mode of Usage with
 * a message, and the first one ends the work, so it is the one reported. The order of the tests
 * matters: after --calc whatever no earlier test takes becomes a field text, so an option meant to
 * work there has to be tested before that point.
 */
#include "cli/Options.h"

#include <string>
#include <string_view>
#include <utility>

#include "calc/FieldReading.h"
#include "calc/Figures.h"

// Adjacent literals join into one string, so a line keeps its own \n or runs into the next. The
// option names, values and defaults are typed here by hand: a change in the tests below does not
// reach this text by itself.
const char* const kUsageText =
    "Usage: vantrel [--minimized] [JOB]\n"
    "       vantrel --calc [--saw] [--lengths=FORMAT] [--slopes=FORMAT] A b a1 a2\n"
    "       vantrel --calc [--saw] [--lengths=FORMAT] [--slopes=FORMAT] [--header]\n"
    "              < FILE\n"
    "       vantrel --calc [--saw] [--lengths=FORMAT] [--slopes=FORMAT] [--header]\n"
    "              --job JOB\n"
    "       vantrel --calc --job JOB --csv [--cuts]\n"
    "       vantrel --calc --cuts [--joint=KIND] [--t1=TEXT] [--t2=TEXT] [A b a1 a2]\n"
    "       vantrel --calc --job JOB --xlsx OUT.xlsx\n"
    "       vantrel --print-job JOB --pdf OUT.pdf [--sheets]\n"
    "       vantrel --print-template JOB [--joint NAME] [--unit=UNIT]\n"
    "              [--calibrate=X,Y] --pdf OUT.pdf\n"
    "       vantrel --print-calibration --pdf OUT.pdf | --measured=X,Y\n"
    "       vantrel --help | --version\n"
    "\n"
    "Cutting data for a joint of two sloping legs: angle A between the legs in\n"
    "degrees, common height b, and the horizontal depths a1 and a2 of the legs.\n"
    "Without options the window opens; given a job file (JOB, a .vantrel file),\n"
    "the window opens it. With a copy running, that copy opens it and comes to\n"
    "the front.\n"
    "\n"
    "  --calc A b a1 a2  print the eight results, one per line: NAME<TAB>TEXT,\n"
    "                    NAME in the order B1 C1 d1 B2 C2 d2 c TrueAngle\n"
    "  --calc            batch: every line of standard input gives one line of\n"
    "                    output: the eight results separated by tabs,\n"
    "                    error<TAB>MESSAGE, or an empty line for a blank one.\n"
    "                    A line with a tab holds its four texts between tabs;\n"
    "                    other lines separate them by blanks. A line may hold\n"
    "                    84 characters of field text (12 for A, 24 for each\n"
    "                    length) besides the blanks and tabs around them\n"
    "  --calc --job JOB  one line for each joint of the job JOB: its name, a tab,\n"
    "                    then the figures as batch mode writes them, or\n"
    "                    NAME<TAB>error<TAB>MESSAGE; lengths as the job says\n"
    "                    unless --lengths is given. --job=JOB works too\n"
    "  --csv             with --calc --job: the job's cut list as CSV instead:\n"
    "                    a header row, then every figure of every joint in the\n"
    "                    job's lengths (no --saw, --lengths or --header)\n"
    "  --xlsx OUT.xlsx   with --calc --job: the job's cut list as a spreadsheet\n"
    "                    file: the figures as numbers, the texts as typed\n"
    "                    (written whole or not at all; - for standard output)\n"
    "  --saw             add Miter1, Miter2 and Bevel: the miter gauge for each\n"
    "                    leg and the blade tilt, in degrees, for a mitred joint\n"
    "  --cuts            add each leg's own cut for the kind of joint and the\n"
    "                    thicknesses: Miter1 Bevel1 Miter2 Bevel2, then the rip\n"
    "                    bevels Rip1 Rip2 that set each leg's edges level, in\n"
    "                    degrees; a leg's cut that no saw can make flat (a bevel\n"
    "                    of 90 or more) is written as: not flat. Then each leg\n"
    "                    N's marking lengths, in the lengths format: MarkNLower\n"
    "                    MarkNUpper along the drawn face's edges from the square\n"
    "                    line through the long point to the cut, MarkNBackLower\n"
    "                    MarkNBackUpper the same on the back face (written as\n"
    "                    no thickness, or not flat, where unknown), SetbackN a\n"
    "                    butting board's face cut back from the connection line\n"
    "  --joint=KIND      the kind of joint: miter (the default: both boards cut\n"
    "                    in one plane), butt1 (leg 1 butts against leg 2, which\n"
    "                    runs through) or butt2 (leg 2 butts)\n"
    "  --t1=TEXT --t2=TEXT\n"
    "                    the thicknesses of leg 1 and leg 2, read like a depth;\n"
    "                    one given stands for both. With --calc (one joint or\n"
    "                    every batch line); a job's joints hold their own.\n"
    "                    --saw gives a mitre of equal boards only: with butt1,\n"
    "                    butt2 or unequal thicknesses use --cuts\n"
    "  --lengths=FORMAT  write d1, d2 and c as decimal (the default), inch16\n"
    "                    (feet, inches and sixteenths: 12' 6-3/16\") or inch32\n"
    "  --slopes=FORMAT   write B1 and B2 as degrees (the default), in12 (rise in\n"
    "                    12: 2.40:12) or percent (20.00%)\n"
    "  --header          batch and --job: a first line with the column names\n"
    "                    (with --job it starts with Name)\n"
    "  --print-job JOB --pdf OUT.pdf [--sheets]\n"
    "                    print the job's cut list (and with --sheets a cut sheet\n"
    "                    for each joint) to the PDF file OUT.pdf, without a display\n"
    "                    (--pdf - writes it to standard output)\n"
    "  --print-template JOB [--joint NAME] [--unit=UNIT] --pdf OUT.pdf\n"
    "                    full-size templates of each leg's end (or NAME's only),\n"
    "                    without a display; UNIT (mm, cm, m or in) for a job that\n"
    "                    does not give its own; --calibrate=X,Y printer factors\n"
    "  --print-calibration --pdf OUT.pdf | --measured=X,Y\n"
    "                    print the two calibration rulers, or keep the factors\n"
    "                    from what they measured (millimetres)\n"
    "  --minimized       start with the window minimised\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "  --                the arguments after it are field texts or the job file,\n"
    "                    even one that starts with \"-\"\n"
    "An option that takes a value takes it after \"=\" or as the next argument:\n"
    "--lengths=inch16 or --lengths inch16.\n"
    "\n"
    "  --setup           with --calc: add Setup1 and Setup2 after the other\n"
    "                    figures: how each leg lies on a compound miter saw and\n"
    "                    what its scales read, one line of the words below\n"
    "  --turn-stops=L,R  with --setup: how far the saw turns left and right,\n"
    "                    degrees (default 50,50)\n"
    "  --tilt-stops=L,R  with --setup: how far the blade tilts left and right,\n"
    "                    0 where it does not tilt that way (default 45,0)\n"
    "Setup words, as seen standing in front of the saw with the fence behind the\n"
    "blade; N is degrees with two decimals (0.00 may stand with either side):\n"
    "  flat; face up|down; lower|upper edge on fence\n"
    "                    the board flat on the table, its drawn face (whose edges\n"
    "                    the inputs measure) up or down, that edge on the fence\n"
    "  on edge; lower|upper edge down; drawn|back face on fence\n"
    "                    the board standing on that edge, that face on the\n"
    "                    fence: turn and tilt trade places\n"
    "  block N left|right; ...\n"
    "                    a block of N degrees between the fence and the board,\n"
    "                    its thick end on that side: a turn that way reads N less\n"
    "  keep left|right   the piece to keep lies on that side of the blade\n"
    "  turn left|right N turn the table N from square, the handle to that side\n"
    "  tilt left|right N lean the top of the blade N from square to that side\n"
    "  long point drawn|back face\n"
    "                    the face whose cut edge is the longer\n"
    "  by hand; mark N from lower|upper edge; tilt N; long point ...\n"
    "                    past every setting of the saw: mark the cut line on the\n"
    "                    drawn face N from that edge, cut by hand tilted N\n"
    "No setting lies past the stops: the first way that works is taken, in this\n"
    "order: flat as it lies, the other side kept or turned over, on edge, with a\n"
    "block, by hand.\n"
    "\n"
    "What may be typed for a value, in the window and here alike. A text is read\n"
    "whole: blanks around it are skipped, and the rest must be one of these forms;\n"
    "anything else is refused with a message that names the field.\n"
    "  decimals with \".\" or \",\"    12.5  12,5  150,75  90,00  1,5e2  .5\n"
    "  fractions                   1/2  6 1/2  6-1/2\n"
    "  inches (lengths)            6\"  6 1/2 in  6.5\"\n"
    "  feet and inches (lengths)   5'  2.5'  1 1/2'  5' 6\"  5ft 6in  5'-6 1/2\"\n"
    "  degrees (the angle only)    22°  22,5°  22°30'  22° 30' 36\"\n"
    "  slopes (a1 and a2 only)     35°  22,5°  35 deg  8:12  7,5:12  70%  66,7 %\n"
    "  equal sides (A only)        6 sides  6sides (A = 180 - 360 / 6 = 120; 3 to\n"
    "                              360; a batch line with blanks takes 6sides)\n"
    "A slope in a depth field gives the depth from the height: b / tan(S) for S\n"
    "degrees (0-90), b x N / R for R:N, b x 100 / P for P percent.\n"
    "Lengths carry no unit: 150mm and 1.2m are refused. Use one unit for all three\n"
    "lengths and type numbers only, or type feet and inches (worked in inches).\n"
    "The angle field takes 12 characters, each length field 24.\n"
    "\n"
    "Exit status: 0 when every figure was computed, a job was printed, --help or\n"
    "--version was shown, or the window was closed; 1 when a value was refused, a\n"
    "calculation failed, a job file could not be read or the output could not be\n"
    "written, or when an installer holds the lock, the running copy does not\n"
    "answer or does not take the job, or the window met an error while it started;\n"
    "2 for a usage error, or when no display can be opened or the window cannot be\n"
    "loaded.\n";

namespace {

bool IsSawOption(std::string_view arg) { return arg == "--saw"; }
bool IsHeaderOption(std::string_view arg) { return arg == "--header"; }
// substr from 0 on a shorter argument gives what there is, so no length test is needed. The "="
// belongs to the match: a bare --lengths fits only after ParseCommandLine has joined it with its
// value.
bool IsLengthsOption(std::string_view arg) { return arg.substr(0, 10) == "--lengths="; }
bool IsSlopesOption(std::string_view arg) { return arg.substr(0, 9) == "--slopes="; }
// --joint=KIND, --t1=TEXT, --t2=TEXT; false when `arg` is none of them.
bool TakeJointOption(std::string_view arg, CommandLine& commandLine) {
  OutputOptions& output = commandLine.output;
  if (arg.substr(0, 8) == "--joint=") {
    // A name that is not known still counts as this option: Usage mode is set and the function
    // goes on to return true, so the caller does not go on to treat the argument as a field text
    // or an unknown option.
    if (!JointKindFromName(arg.substr(8), output.kind)) {
      commandLine.mode = CommandLine::Mode::Usage;
      commandLine.error = "--joint takes miter, butt1 or butt2, not '" + std::string(arg.substr(8)) + "'";
    }
  } else if (arg.substr(0, 5) == "--t1=") {
    // Stored as typed and not read here. In this file only UnequalThicknesses reads it, and only
    // when --saw is given.
    output.t1 = arg.substr(5);
  } else if (arg.substr(0, 5) == "--t2=") {
    output.t2 = arg.substr(5);
  } else {
    return false;
  }
  // Set by any of the three options, so --t1 alone also marks the output as one with a joint
  // given.
  output.joint = true;
  return true;
}

// Two thickness texts that read as different numbers; a text that does not
// read is left to the road, which names its field.
bool UnequalThicknesses(const OutputOptions& output) {
  const FieldReading t1 = ReadField(InputField::Thickness1, output.t1);
  const FieldReading t2 = ReadField(InputField::Thickness2, output.t2);
  // Compares the values read, not the texts. A 0 on either side does not count as unequal, so 18
  // and 20 give true, while 18 and 0 give false.
  return t1.read && t2.read && t1.value != 0 && t2.value != 0 && t1.value != t2.value;
}

// --saw, --header, --lengths=FORMAT and --slopes=FORMAT; false when `arg` is none of them.
bool TakeOutputOption(std::string_view arg, CommandLine& commandLine) {
  if (IsSawOption(arg)) {
    commandLine.output.saw = true;
  } else if (arg == "--cuts") {
    commandLine.output.cuts = true;
  } else if (IsHeaderOption(arg)) {
    commandLine.output.header = true;
  } else if (IsLengthsOption(arg)) {
    // The rest after the 10 characters of "--lengths=". The formats are matched exactly, case
    // included, so "Inch16" is refused, and so is the empty text left when --lengths is the last
    // argument.
    const std::string_view format = arg.substr(10);
    if (format == "decimal") {
      commandLine.output.lengths = LengthFormat::Decimal;
    } else if (format == "inch16") {
      commandLine.output.lengths = LengthFormat::Inch16;
    } else if (format == "inch32") {
      commandLine.output.lengths = LengthFormat::Inch32;
    } else {
      // The stored format stays as it was; Usage mode ends the caller's loop after this argument,
      // and the true returned below keeps the argument from being tried as something else.
      commandLine.mode = CommandLine::Mode::Usage;
      commandLine.error = "--lengths takes decimal, inch16 or inch32, not '" + std::string(format) + "'";
    }
  } else if (IsSlopesOption(arg)) {
    const std::string_view format = arg.substr(9);
    if (format == "degrees") {
      commandLine.output.slopes = SlopeFormat::Degrees;
    } else if (format == "in12") {
      commandLine.output.slopes = SlopeFormat::In12;
    } else if (format == "percent") {
      commandLine.output.slopes = SlopeFormat::Percent;
    } else {
      commandLine.mode = CommandLine::Mode::Usage;
      commandLine.error = "--slopes takes degrees, in12 or percent, not '" + std::string(format) + "'";
    }
  } else {
    return false;
  }
  return true;
}

// --turn-stops=L,R and --tilt-stops=L,R: two decimals of degrees from 0 to
// below 90; false for anything else.
bool ReadStops(std::string_view text, Extended& left, Extended& right) {
  // Reads one plain number, digits with at most one point. Signs, blanks and exponents are refused
  // as characters, so no negative value can arise. `value` is written only on success.
  auto readOne = [](std::string_view t, Extended& value) {
    // The cap of 12 characters also keeps v below 10 to the 12th, so the range can wait until the
    // whole text is read.
    if (t.empty() || t.size() > 12) return false;
    // scale is both flag and place value: 0 until the point is seen, then 1, and a tenth of itself
    // for each digit after. For "22.5", v goes 2, 22, then scale becomes 0.1 and v 22.5.
    Extended v = 0, scale = 0;
    bool digits = false;
    for (const char c : t) {
      // A second point finds scale no longer 0, falls through to the last branch and is refused.
      if (c == '.' && scale == 0) {
        scale = 1;
      } else if (c >= '0' && c <= '9') {
        digits = true;
        if (scale == 0) {
          v = v * 10 + (c - '0');
        } else {
          scale /= 10;
          v += scale * (c - '0');
        }
      } else {
        return false;
      }
    }
    // digits refuses a lone ".", which would otherwise read as 0. The bound itself is out: "89.9"
    // is taken, "90" and "90.0" are not. "5." and ".5" both pass.
    if (!digits || !(v < 90)) return false;
    value = v;
    return true;
  };
  // The first comma parts the two numbers, so a decimal comma cannot be used: "22,5" is 22 left
  // and 5 right. In "45,5,0" the right text is "5,0", which readOne refuses for its comma.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  // Left is stored before right is read, so "30,x" changes left and still gives false. Callers
  // must treat false as the end of the parse, as TakeSetupOption does by setting Usage mode.
  return readOne(text.substr(0, comma), left) && readOne(text.substr(comma + 1), right);
}

// --setup, --turn-stops=L,R and --tilt-stops=L,R; false when `arg` is none of them.
bool TakeSetupOption(std::string_view arg, CommandLine& commandLine, bool& stopsSeen) {
  // The stops go straight into the profile, each option writing only its own pair, so giving
  // --turn-stops alone leaves the tilt values as they were.
  SawProfile& saw = commandLine.output.setupSaw;
  if (arg == "--setup") {
    commandLine.output.setup = true;
  } else if (arg.substr(0, 13) == "--turn-stops=") {
    // Noted before the text is read. The profile's numbers cannot show whether they were typed,
    // and ParseCommandLine needs to know that to refuse stops without --setup.
    stopsSeen = true;
    if (!ReadStops(arg.substr(13), saw.turnLeft, saw.turnRight)) {
      commandLine.mode = CommandLine::Mode::Usage;
      commandLine.error = "--turn-stops takes two numbers of degrees L,R, each from 0 to below 90, not '" +
                          std::string(arg.substr(13)) + "'";
    }
  } else if (arg.substr(0, 13) == "--tilt-stops=") {
    stopsSeen = true;
    if (!ReadStops(arg.substr(13), saw.tiltLeft, saw.tiltRight)) {
      commandLine.mode = CommandLine::Mode::Usage;
      commandLine.error = "--tilt-stops takes two numbers of degrees L,R, each from 0 to below 90, not '" +
                          std::string(arg.substr(13)) + "'";
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Works in two stages: the loop records what was given, then the checks judge the combinations.
// The split lets most options come in any order, as --csv may stand before --job. Without --calc
// and without an error, mode is left as CommandLine sets it at the start.
CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine commandLine;
  // Records an error without leaving the function: in the loop the condition then ends the pass,
  // and after it the caller has to return or fall to the end.
  auto usage = [&commandLine](std::string error) {
    commandLine.mode = CommandLine::Mode::Usage;
    commandLine.error = std::move(error);
  };
  // These flags record that an option was typed, not its value. A typed default such as
  // --slopes=degrees stores the same value as no option at all, yet it must still be refused where
  // it does not belong.
  bool outputOptionSeen = false;
  bool jointOptionSeen = false;
  bool slopesSeen = false;
  bool calc = false;
  bool jobOption = false;  // --job FILE, as against a window's FILE argument
  bool stopsSeen = false;  // --turn-stops= or --tilt-stops=
  // Options until `--`; `--lengths inch16` is read as `--lengths=inch16`.
  bool options = true;
  // Lives outside the loop body's `if` because `arg` becomes a view into it and is used until the
  // end of the pass.
  std::string joined;
  // Starts at 1 because argv[0] is the program's name. Usage mode stops the loop, so a later
  // argument cannot replace the first message.
  for (int i = 1; i < argc && commandLine.mode != CommandLine::Mode::Usage; ++i) {
    std::string_view arg = argv[i];
    // Only the first "--" is a marker; a second one is an ordinary argument. Everything after it
    // skips the option tests, so `-- --calc` names a job file called --calc.
    if (options && arg == "--") {
      options = false;
      continue;
    }
    if (!options) {
      // Field texts after --calc, else the window's job, even when they start with "-".
      if (calc)
        commandLine.texts.emplace_back(arg);
      else if (commandLine.jobFile.empty())
        commandLine.jobFile = arg;
      else
        usage("unexpected argument '" + std::string(arg) + "'");
      continue;
    }
    if (arg == "--lengths" || arg == "--slopes" || arg == "--joint" || arg == "--t1" || arg == "--t2" ||
        arg == "--turn-stops" || arg == "--tilt-stops") {
      // The next argument is taken as the value whatever it looks like, and ++i skips it in the
      // loop: `--lengths --calc` becomes "--lengths=--calc" and is refused as a format. With
      // nothing left the value is empty.
      joined = std::string(arg) + "=" + (i + 1 < argc ? argv[++i] : "");
      arg = joined;
    }
    if (arg == "--xlsx" || arg.starts_with("--xlsx=")) {
      // "--xlsx" alone is 6 characters and takes the next argument; anything longer has "=" at
      // index 6, so the name starts at 7. "--xlsx=" gives an empty name and the message below,
      // without looking at the next argument.
      const std::string_view file = arg.size() > 6 ? arg.substr(7) : i + 1 < argc ? argv[++i] : "";
      if (!commandLine.xlsxFile.empty())
        usage("--xlsx is given once");
      else if (file.empty())
        usage("--xlsx takes the file to write: --xlsx OUT.xlsx");
      else
        commandLine.xlsxFile = file;
      continue;
    }
    // Has to come before the field texts are gathered, or --help after --calc would become one of
    // them. It returns at once, so combinations are not judged; an error in an earlier argument
    // still wins, as it has ended the loop.
    if (calc && (arg == "--help" || arg == "-h")) {
      commandLine.mode = CommandLine::Mode::Help;
      return commandLine;
    }
    // The option tests stand ahead of the field text branch, so these options work on either side
    // of --calc, even between two field texts. They come after the joining above because they know
    // only the form with "=".
    if (TakeOutputOption(arg, commandLine)) {
      outputOptionSeen = true;
      slopesSeen |= IsSlopesOption(arg);
      // Keeps a typed --lengths=decimal apart from the default, which the stored format alone
      // cannot do.
      if (IsLengthsOption(arg)) commandLine.lengthsGiven = true;
      continue;
    }
    if (TakeSetupOption(arg, commandLine, stopsSeen)) continue;
    if (TakeJointOption(arg, commandLine)) {
      jointOptionSeen = true;
      continue;
    }
    if (arg == "--csv") {
      commandLine.csv = true;
      continue;
    }
    if (arg == "--job" || arg.substr(0, 6) == "--job=") {
      std::string_view file;
      // "--job" is 5 characters, so a longer argument has its "=" at index 5 and the name from 6.
      // "--job=" gives an empty name and is refused below.
      if (arg.size() > 5)
        file = arg.substr(6);
      else if (i + 1 < argc)
        file = argv[++i];
      // jobFile is shared with the lone file argument. jobOption tells which of the two filled it,
      // and so which message fits.
      if (!commandLine.jobFile.empty()) {
        usage(jobOption ? "--job is given once" : "a job file goes either as --job FILE or alone");
      } else if (file.empty()) {
        usage("--job takes a job file: --job FILE");
      } else {
        commandLine.jobFile = file;
        jobOption = true;
      }
      continue;
    }
    // Only what the tests above did not take gets here. That includes --version, --minimized and a
    // second --calc: `--calc --version` gives one field text and ends in the message about four
    // texts.
    if (calc) {
      // After --calc every other argument is a field text, even one that
      // starts with "-".
      commandLine.texts.emplace_back(arg);
      continue;
    }
    if (arg == "--calc") {
      calc = true;
    } else if (arg == "--help" || arg == "-h") {
      commandLine.mode = CommandLine::Mode::Help;
      return commandLine;
    } else if (arg == "--version") {
      commandLine.mode = CommandLine::Mode::Version;
      return commandLine;
    } else if (arg == "--minimized") {
      // Reached only ahead of --calc, as the branch above takes everything after it.
      commandLine.minimized = true;
    } else if (!arg.empty() && arg[0] != '-' && commandLine.jobFile.empty()) {
      // Takes the first argument that is neither empty nor starts with "-". A second one finds
      // jobFile filled and is unexpected, and so is an empty argument; a lone "-" is reported as
      // an unknown option.
      commandLine.jobFile = arg;  // the job the window opens
    } else {
      usage((!arg.empty() && arg[0] == '-') ? "unknown option '" + std::string(arg) + "'"
                                            : "unexpected argument '" + std::string(arg) + "'");
    }
  }
  // The checks from here on each return after their message, so where several rules are broken the
  // first in this order is the one told.
  if (commandLine.mode == CommandLine::Mode::Usage) return commandLine;
  if (stopsSeen && !commandLine.output.setup) {
    usage("--turn-stops and --tilt-stops go with --setup");
    return commandLine;
  }
  if (commandLine.output.setup && (!calc || commandLine.csv)) {
    usage("--setup goes with --calc, and not with --csv");
    return commandLine;
  }
  // jobOption rather than a filled jobFile is asked for, because a file given alone belongs to the
  // window and does not serve --calc.
  if (commandLine.csv && !(calc && jobOption)) {
    usage("--csv goes with --calc --job FILE");
    return commandLine;
  }
  const OutputOptions& output = commandLine.output;
  // Tests the options one by one instead of outputOptionSeen, which --cuts sets too: --cuts may go
  // with --csv.
  if (commandLine.csv && (output.saw || output.header || commandLine.lengthsGiven || slopesSeen)) {
    usage("--csv writes every figure in the job's own lengths: no --saw, --lengths or --header");
    return commandLine;
  }
  // Here outputOptionSeen is right, as it refuses --cuts along with --saw, --header, --lengths and
  // --slopes.
  if (!commandLine.xlsxFile.empty() && (!(calc && jobOption) || commandLine.csv || outputOptionSeen)) {
    usage("--xlsx goes with --calc --job FILE alone (every figure in the job's own lengths)");
    return commandLine;
  }
  if (output.cuts && !calc) {
    usage("--cuts goes with --calc");
    return commandLine;
  }
  if (jointOptionSeen && !calc) {
    usage("--joint, --t1 and --t2 go with --calc");
    return commandLine;
  }
  if (jointOptionSeen && jobOption) {
    usage("--joint, --t1 and --t2 do not go with --job: each joint of the job holds its own");
    return commandLine;
  }
  // Both write figures named Miter and Bevel, --saw with one Bevel for the joint and --cuts with
  // one for each leg, so only one of them may be chosen.
  if (output.saw && output.cuts) {
    usage("--saw and --cuts go one at a time: --cuts gives each leg its own Miter and Bevel");
    return commandLine;
  }
  // Comes after the --job check, so the kind and thicknesses tested here are those of the command
  // line. `--saw --t1=18 --t2=20` is refused, `--saw --t1=18` alone is not refused for unequal
  // boards if the empty t2 does not read or reads as 0.
  if (output.saw && (output.kind != JointKind::Miter || UnequalThicknesses(output))) {
    usage("--saw gives the settings of a mitre between boards of one thickness: use --cuts for this joint");
    return commandLine;
  }
  if (!calc) {
    // --cuts has returned above, so only --saw, --header, --lengths or --slopes can have set the
    // flag here. --slopes is named first when it was given with others.
    if (outputOptionSeen) {
      usage(slopesSeen ? "--slopes goes with --calc" : "--saw, --lengths and --header go with --calc");
    } else if (jobOption) {
      usage("--job goes with --calc; to open a job in the window, give the file alone");
    }
    return commandLine;
  }
  // Catches `JOB --calc`, and also a field text put too early: in `90 --calc 10 5 5` the 90 was
  // taken as the window's file.
  if (!commandLine.jobFile.empty() && !jobOption) {
    // A file before --calc: the window's job, which --calc does not open.
    usage("--calc reads a job with --job FILE");
  } else if (jobOption) {
    if (!commandLine.texts.empty()) {
      usage("--job takes no field texts: the job holds them");
    } else {
      commandLine.mode = CommandLine::Mode::Job;
    }
  } else if (commandLine.texts.empty()) {
    // No field texts and no job means that lines come from standard input. This must be tested
    // before the count, which would refuse 0 texts.
    commandLine.mode = CommandLine::Mode::Batch;
  } else if (commandLine.texts.size() != kInputCount) {
    usage("--calc takes four field texts (A b a1 a2), or none to read lines from standard input");
  } else if (commandLine.output.header) {
    // Reached only with the right number of texts, so a wrong count is reported ahead of --header.
    // Batch and --job have left through the branches above and keep their header.
    usage("--header goes with batch mode (--calc without field texts)");
  } else {
    commandLine.mode = CommandLine::Mode::Calc;
  }
  return commandLine;
}
