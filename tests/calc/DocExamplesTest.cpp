// What the user's documents say may be typed, held to the reading: every
// example in the help file, the readme, README.md and the manual page is read
// through its field's ReadField and must give the value the text states, or be
// refused where the text says so. The documents are the ones the build makes
// (with their fixed values filled in), as they are installed.
//
// The forms the documents keep their examples in:
//   help file   a list item "TEXT → VALUE", optionally followed by " (a note)";
//               the field is the topic's own in a field's topic, elsewhere the
//               heading above it names it ("every field", "length", "angle")
//   readme.txt  a table under the line "You type  In  Reads as", its columns
//   man page    apart by two blanks or more, up to the first blank line (the
//               manual page's after its roff escapes are undone)
//   README.md   a table whose header is "| You type | In | Reads as |", the
//               text in backquotes
// VALUE is a plain decimal ("150.75"), "refused", or for a slope in a depth
// field "slope B°": the angle B it gives (the joint 90, 100, TEXT, 100, B1 as
// the window shows it); "In" is "every field", "lengths" (the height and both
// depths), "angle", "depths" (both depths) or "height".
// The Danish and German help files write the same examples in their own words
// ("afvist", "abgelehnt"; "hældning B°", "Neigung B°"; their headings) and the
// values with the decimal comma the windows show.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VantrelIdentity.h"
#include "calc/FieldReading.h"
#include "calc/FieldRules.h"
#include "calc/JointSheet.h"
#include "calc/Slope.h"

namespace {

struct Example {
  std::string place;  // document and line, for the failure message
  std::string text;
  std::vector<InputField> fields;
  std::optional<long double> value;  // none: refused, or a slope
  std::string slope;                 // a slope's B, as shown
};

struct Parsed {
  std::vector<Example> examples;
  std::vector<std::string> problems;  // lines that look like examples but are not in the form
};

std::string ReadWhole(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot open " << path;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The words a document writes its examples in.
enum class Named { Every, Lengths, Angle, Depths, Height };
struct Language {
  const char* code;     // "" for English
  char mark;            // the values' decimal mark
  const char* refused;  // the value of a refused text
  const char* slope;    // before a slope's B
  // Words of a heading that name fields, in the order they are looked for.
  std::vector<std::pair<std::string, Named>> names;
  const char* fieldLengths;  // the sentence on how much a field takes: angle, length
};
const Language kEnglish{"",
                        '.',
                        "refused",
                        "slope",
                        {{"every field", Named::Every},
                         {"length", Named::Lengths},
                         {"angle", Named::Angle},
                         {"depth", Named::Depths},
                         {"slope", Named::Depths},
                         {"height", Named::Height}},
                        R"(angle field takes (\d+) characters, each length field (\d+))"};
const Language kDanish{"da",
                       ',',
                       "afvist",
                       "hældning",
                       {{"alle felter", Named::Every},
                        {"længde", Named::Lengths},
                        {"vinkel", Named::Angle},
                        {"vinkl", Named::Angle},
                        {"dybde", Named::Depths},
                        {"hældning", Named::Depths},
                        {"højde", Named::Height}},
                       R"(Vinkelfeltet rummer (\d+) tegn, hvert længdefelt (\d+))"};
const Language kGerman{"de",
                       ',',
                       "abgelehnt",
                       "Neigung",
                       {{"jedem feld", Named::Every},
                        {"längen", Named::Lengths},
                        {"winkel", Named::Angle},
                        {"tiefe", Named::Depths},
                        {"neigung", Named::Depths},
                        {"höhe", Named::Height}},
                       R"(Winkelfeld fasst (\d+) Zeichen, jedes Längenfeld (\d+))"};

// The fields a heading or a table's "In" names; empty when it names none.
std::vector<InputField> FieldsNamedBy(const std::string& words, const Language& language = kEnglish) {
  const std::string w = Lower(words);
  for (const auto& [name, named] : language.names) {
    if (!Contains(w, name.c_str())) continue;
    switch (named) {
      case Named::Every:
        return {kInputFields.begin(), kInputFields.end()};
      case Named::Lengths:
        return {InputField::Height, InputField::Depth1, InputField::Depth2};
      case Named::Angle:
        return {InputField::Angle};
      case Named::Depths:
        return {InputField::Depth1, InputField::Depth2};
      case Named::Height:
        return {InputField::Height};
    }
  }
  return {};
}

// The language's word for refused, or a plain decimal number with its decimal
// mark, read by the C library apart from the program's own reading; a slope's B
// comes back with ".", as the core writes it.
bool TakeValue(const std::string& cell, std::optional<long double>& value, std::string* slope = nullptr,
               const Language& language = kEnglish) {
  const std::string mark = language.mark == '.' ? "\\." : std::string(1, language.mark);
  const auto plain = [&](std::string text) {
    std::replace(text.begin(), text.end(), language.mark, '.');
    return text;
  };
  std::smatch m;
  if (slope &&
      std::regex_match(cell, m, std::regex(std::string(language.slope) + " ([0-9]+" + mark + "[0-9]{2})°"))) {
    value.reset();
    *slope = plain(m[1]);
    return true;
  }
  if (cell == language.refused) {
    value.reset();
    return true;
  }
  if (!std::regex_match(cell, std::regex("-?[0-9]+(" + mark + "[0-9]+)?"))) return false;
  value = std::strtold(plain(cell).c_str(), nullptr);
  return true;
}

// A table's rows: the cells of each line apart by two blanks or more.
void ReadTable(const std::vector<std::string>& lines, const std::string& document, Parsed& out) {
  const std::regex header(R"(\s*You type\s{2,}In\s{2,}Reads as\s*)");
  const std::regex apart(R"(\s{2,})");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!std::regex_match(lines[i], header)) continue;
    for (std::size_t j = i + 1; j < lines.size() && !Trim(lines[j]).empty(); ++j) {
      const std::string row = Trim(lines[j]);
      if (row.find_first_not_of("- ") == std::string::npos) continue;  // the rule under the header
      std::vector<std::string> cells(std::sregex_token_iterator(row.begin(), row.end(), apart, -1),
                                     std::sregex_token_iterator());
      const std::string place = document + ":" + std::to_string(j + 1);
      Example e{place, cells.empty() ? "" : cells[0], {}, std::nullopt};
      if (cells.size() != 3 || (e.fields = FieldsNamedBy(cells[1])).empty() ||
          !TakeValue(cells[2], e.value, &e.slope)) {
        out.problems.push_back(place + ": not a row of TEXT, IN, VALUE: " + row);
        continue;
      }
      out.examples.push_back(e);
    }
  }
}

// The help file: topics, headings, list items with their continuation lines.
Parsed ParseHelp(const std::string& file, const Language& language = kEnglish) {
  Parsed out;
  const std::vector<std::string> lines = Lines(file);
  const std::regex item(R"((.*\S) → ()" + std::string(language.slope) + R"( \S+|\S+)( \(.*\))?)");
  const std::regex topicLine(R"(@topic (\d+) .*)");
  int topic = 0;
  std::string heading;
  struct Block {
    std::string text;
    bool item = false;
    std::size_t line = 0;
  };
  std::vector<Block> blocks;  // of the current topic, with the heading each stands under
  std::vector<std::string> headings;
  std::vector<int> topics;
  bool open = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    std::smatch m;
    if (line.empty() || line[0] == '#') {
      open = false;
    } else if (std::regex_match(line, m, topicLine)) {
      topic = std::stoi(m[1]);
      heading.clear();
      open = false;
    } else if (line.rfind("==", 0) == 0) {
      heading = Trim(line.substr(2));
      open = false;
    } else if (line[0] == '@') {
      open = false;
    } else if (line.rfind("- ", 0) == 0) {
      blocks.push_back({line.substr(2), true, i + 1});
      headings.push_back(heading);
      topics.push_back(topic);
      open = true;
    } else if (open) {
      blocks.back().text += " " + line;
    } else {
      blocks.push_back({line, false, i + 1});
      headings.push_back(heading);
      topics.push_back(topic);
      open = true;
    }
  }
  const std::pair<int, InputField> fieldTopics[] = {{vantrel::HelpAngleA, InputField::Angle},
                                                    {vantrel::HelpHeightB, InputField::Height},
                                                    {vantrel::HelpDepthA1, InputField::Depth1},
                                                    {vantrel::HelpDepthA2, InputField::Depth2}};
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const Block& b = blocks[k];
    if (!Contains(b.text, "→")) continue;
    const std::string place = "help line " + std::to_string(b.line);
    std::smatch m;
    Example e{place, {}, {}, std::nullopt};
    if (!b.item || !std::regex_match(b.text, m, item) || !TakeValue(m[2], e.value, &e.slope, language)) {
      out.problems.push_back(place + ": not an item TEXT → VALUE: " + b.text);
      continue;
    }
    e.text = m[1];
    for (const auto& [context, field] : fieldTopics)
      if (topics[k] == context) e.fields = {field};
    if (e.fields.empty()) e.fields = FieldsNamedBy(headings[k], language);
    if (e.fields.empty()) {
      out.problems.push_back(place + ": the heading above names no field: " + headings[k]);
      continue;
    }
    out.examples.push_back(e);
  }
  return out;
}

Parsed ParseReadme(const std::string& file) {
  Parsed out;
  ReadTable(Lines(file), "readme.txt", out);
  return out;
}

// The manual page's text with the escapes it uses undone.
std::string Unroff(std::string s) {
  const std::pair<const char*, const char*> escapes[] = {
      {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\(de", "°"}, {"\\-", "-"}, {"\\&", ""},
      {"\\fB", ""},   {"\\fI", ""},    {"\\fP", ""},   {"\\fR", ""}, {"\\e", "\\"}};
  for (const auto& [from, to] : escapes)
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += std::strlen(to))
      s.replace(at, std::strlen(from), to);
  return s;
}

// A request line (".fi", ".RE") ends a table as a blank line does; the rows'
// escapes are undone after that, so a row may start with "\&.".
Parsed ParseManual(const std::string& file) {
  Parsed out;
  std::vector<std::string> lines = Lines(file);
  for (std::string& line : lines) line = line.rfind('.', 0) == 0 ? std::string() : Unroff(line);
  ReadTable(lines, "vantrel.1", out);
  return out;
}

Parsed ParseMarkdown(const std::string& file) {
  Parsed out;
  const std::vector<std::string> lines = Lines(file);
  const std::regex header(R"(\|\s*You type\s*\|\s*In\s*\|\s*Reads as\s*\|)");
  const std::regex row(R"(\|\s*`([^`]+)`\s*\|\s*([^|]*?)\s*\|\s*([^|]*?)\s*\|)");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!std::regex_match(lines[i], header)) continue;
    for (std::size_t j = i + 2; j < lines.size() && !Trim(lines[j]).empty(); ++j) {
      const std::string place = "README.md:" + std::to_string(j + 1);
      std::smatch m;
      Example e{place, {}, {}, std::nullopt};
      if (!std::regex_match(lines[j], m, row) || (e.fields = FieldsNamedBy(m[2])).empty() ||
          !TakeValue(m[3], e.value, &e.slope)) {
        out.problems.push_back(place + ": not a row | `TEXT` | IN | VALUE |: " + lines[j]);
        continue;
      }
      e.text = m[1];
      out.examples.push_back(e);
    }
  }
  return out;
}

// Characters, not bytes: the degree sign is one character in a field.
int Characters(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

const char* Name(InputField field) { return FieldCaption(field); }

// Each example read in each of its fields as the text states.
void HoldToTheReading(const Parsed& doc) {
  for (const std::string& problem : doc.problems) ADD_FAILURE() << problem;
  bool refused = false;
  bool angle = false;
  bool length = false;
  bool slope = false;
  for (const Example& e : doc.examples) {
    refused = refused || (!e.value && e.slope.empty());
    slope = slope || !e.slope.empty();
    for (InputField field : e.fields) {
      SCOPED_TRACE(e.place + ": " + e.text + " in " + Name(field));
      (field == InputField::Angle ? angle : length) = true;
      EXPECT_LE(Characters(e.text), FieldMaxLength(field)) << "longer than the field takes";
      const FieldReading reading = ReadField(field, e.text);
      if (!e.slope.empty()) {
        ASSERT_TRUE(TakesSlope(field)) << "a slope outside the depths";
        EXPECT_FALSE(reading.read) << "the text says a slope; read as " << double(reading.value);
        std::array<std::string_view, kInputCount> texts = {"90", "100", "100", "100"};
        texts[PlaceOf(field == InputField::Depth1 ? Figure::a1 : Figure::a2)] = e.text;
        const JointSheet sheet = SheetFromTexts(texts);
        EXPECT_TRUE(sheet.computed) << sheet.message;
        EXPECT_EQ(
            FigureText(sheet, field == InputField::Depth1 ? Figure::B1 : Figure::B2, LengthFormat::Decimal),
            e.slope);
        continue;
      }
      if (!e.value) {
        EXPECT_FALSE(reading.read) << "the text says refused; read as " << double(reading.value);
        if (TakesSlope(field)) EXPECT_EQ(ReadSlope(e.text).form, SlopeForm::None) << "read as a slope";
        continue;
      }
      if (!reading.read) {
        ADD_FAILURE() << "the text says " << double(*e.value) << "; refused";
        continue;
      }
      const long double expected = *e.value;
      EXPECT_LE(std::fabs(reading.value - expected), 1e-15L * std::fmax(1.0L, std::fabs(expected)))
          << "the text says " << double(expected) << "; read as " << double(reading.value);
    }
  }
  // A document that lost its examples holds nothing to the program.
  EXPECT_TRUE(angle) << "no example for the angle";
  EXPECT_TRUE(length) << "no example for the lengths";
  EXPECT_TRUE(refused) << "no example of a refused text";
  EXPECT_TRUE(slope) << "no example of a slope";
}

// "The angle field takes 12 characters, each length field 24" as the fields are.
void HoldTheFieldLengths(const std::string& text, const char* document, const Language& language = kEnglish) {
  std::string flat = text;
  for (char& c : flat)
    if (c == '\n') c = ' ';
  flat = std::regex_replace(flat, std::regex(" +"), " ");
  const std::regex sentence(language.fieldLengths);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(flat, m, sentence)) << document << " does not say how much a field takes";
  EXPECT_EQ(std::stoi(m[1]), kAngleFieldLength) << document;
  EXPECT_EQ(std::stoi(m[2]), kLengthFieldLength) << document;
}

// The reading the program had before texts were read whole; none of its story may come back.
void NoneOfTheOldReading(const std::string& text, const char* document) {
  const std::string flat = Lower(text);
  for (const char* old : {"comma ends", "reads as far as", "longest number", "is read as 150."})
    EXPECT_FALSE(Contains(flat, old)) << document << " still says \"" << old << "\"";
}

TEST(DocExamples, HelpFileExamplesReadAsTheySay) {
  const std::string help = ReadWhole(VANTREL_BUILT_HELP_FILE);
  HoldToTheReading(ParseHelp(help));
  HoldTheFieldLengths(help, "the help file");
  NoneOfTheOldReading(help, "the help file");
}

// The help in each language beside the English one, as the build makes it.
TEST(DocExamples, TranslatedHelpFilesExamplesReadAsTheySay) {
  for (const Language* language : {&kDanish, &kGerman}) {
    SCOPED_TRACE(language->code);
    std::string path = VANTREL_BUILT_HELP_FILE;
    path.insert(path.rfind(".hlp"), std::string(".") + language->code);
    const std::string help = ReadWhole(path.c_str());
    HoldToTheReading(ParseHelp(help, *language));
    HoldTheFieldLengths(help, path.c_str(), *language);
  }
}

TEST(DocExamples, ReadmeExamplesReadAsTheySay) {
  const std::string readme = ReadWhole(VANTREL_BUILT_README_FILE);
  HoldToTheReading(ParseReadme(readme));
  HoldTheFieldLengths(readme, "readme.txt");
  NoneOfTheOldReading(readme, "readme.txt");
}

TEST(DocExamples, ManualPageExamplesReadAsTheySay) {
  const std::string file = ReadWhole(VANTREL_BUILT_MANUAL_PAGE);
  const std::string manual = Unroff(file);
  HoldToTheReading(ParseManual(file));
  HoldTheFieldLengths(manual, "the manual page");
  NoneOfTheOldReading(manual, "the manual page");
}

TEST(DocExamples, ReadmeMdExamplesReadAsTheySay) {
  const std::string markdown = ReadWhole(VANTREL_SOURCE_README_MD);
  HoldToTheReading(ParseMarkdown(markdown));
  HoldTheFieldLengths(markdown, "README.md");
  NoneOfTheOldReading(markdown, "README.md");
}

// The batch's line limit as README.md and the manual page give it: the fields' own limits.
TEST(DocExamples, BatchLineLimitIsTheFieldsLimits) {
  const std::regex limit(R"((\d+) characters of field text \((\d+) for A, (\d+) for each length\))");
  const std::pair<std::string, const char*> documents[] = {
      {ReadWhole(VANTREL_SOURCE_README_MD), "README.md"},
      {Unroff(ReadWhole(VANTREL_BUILT_MANUAL_PAGE)), "the manual page"}};
  for (const auto& [text, document] : documents) {
    const std::string flat = std::regex_replace(text, std::regex("\\s+"), " ");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(flat, m, limit)) << document;
    EXPECT_EQ(std::stoi(m[2]), kAngleFieldLength) << document;
    EXPECT_EQ(std::stoi(m[3]), kLengthFieldLength) << document;
    EXPECT_EQ(std::stoi(m[1]), kAngleFieldLength + 3 * kLengthFieldLength) << document;
  }
}

// The parsers find what is written wrong: a false value, a row out of form, an
// example under a heading that names no field.
TEST(DocExamples, TheCheckCatchesADocumentThatDrifted) {
  const Parsed help = ParseHelp(
      "VANTREL-HELP 1\n@topic 111 What may be typed\n== In every field\n- 150,75 → 150\n"
      "- 12x → 12\n- 6 1/2 → six and a half\n== Other\n- 5' → 60\n");
  ASSERT_EQ(help.examples.size(), 2u);
  EXPECT_EQ(help.examples[0].text, "150,75");
  EXPECT_EQ(help.examples[0].fields.size(), 4u);
  const FieldReading read = ReadField(InputField::Depth1, help.examples[0].text);
  EXPECT_TRUE(read.read && read.value != *help.examples[0].value) << "150,75 is not 150";
  EXPECT_FALSE(ReadField(InputField::Angle, help.examples[1].text).read) << "12x is refused, not 12";
  EXPECT_EQ(help.problems.size(), 2u);  // the value in words, the heading without a field

  // In a language's words: its word for refused, its decimal mark; the English word is out of form there.
  const Parsed german = ParseHelp(
      "VANTREL-HELP 1\n@topic 111 Was Sie eingeben können\n== In jedem Feld\n- 12,5 → 12,5\n"
      "- 12x → abgelehnt\n- 5' → refused\n== Eine Neigung statt einer Tiefe\n- 8:12 → Neigung 33,69°\n",
      kGerman);
  ASSERT_EQ(german.examples.size(), 3u);
  EXPECT_EQ(double(*german.examples[0].value), 12.5);
  EXPECT_FALSE(german.examples[1].value.has_value());
  EXPECT_EQ(german.examples[2].slope, "33.69");
  EXPECT_EQ(german.examples[2].fields.size(), 2u);
  EXPECT_EQ(german.problems.size(), 1u);  // "refused" in a German file

  const Parsed table = ParseReadme(
      "  You type   In           Reads as\n  150,75     every field  150\n"
      "  5' 6\"      lengths\n\n  1,5 after the table  every field  1\n");
  ASSERT_EQ(table.examples.size(), 1u);
  EXPECT_EQ(table.examples[0].text, "150,75");
  EXPECT_EQ(double(*table.examples[0].value), 150.0);
  EXPECT_EQ(table.problems.size(), 1u);
}

}  // namespace
