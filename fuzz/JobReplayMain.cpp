// Runs the job fuzz target without libFuzzer: seeded random changes to small
// job files (bytes flipped, cut, doubled, and pieces of JSON put in), so the
// checks run in every test run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::atol(argv[1]) : 100000;
  static const char* const kSeeds[] = {
      R"({"format": "vantrel-job", "version": 1, "title": "Garage roof", "lengths": "inch16", "joints": [)"
      R"({"name": "Hip NE", "A": "90", "b": "30", "a1": "12' 6\"", "a2": "150", "note": "two\nlines"}]})",
      R"({"x": [1, {"y": null}], "format": "vantrel-job", "version": 1, "joints": [{"id": 7, "name": "L",)"
      R"( "A": "135", "b": "20", "a1": "90", "a2": "90", "z": {"k": [true, false, -1.5e3]}}], "h": {}})",
      "{\"format\":\"vantrel-job\",\"version\":1,\"joints\":[]}",
  };
  static const std::string kPieces[] = {
      "{",
      "}",
      "[",
      "]",
      ",",
      ":",
      "\"",
      "\\",
      "\\u0000",
      "\\ud800",
      "\\t",
      "\t",
      "\n",
      "\x7F",
      "\xC3\xA9",
      "\xC0\xAF",
      "\xED\xA0\x80",
      "\xF0\x9F\xAA\x9A",
      "1e400",
      "2",
      "-0",
      "null",
      "\"name\"",
      "\"A\"",
      "\"note\"",
      "\"version\"",
      "\"format\"",
      "\"joints\"",
      "\"lengths\"",
      "\"inch32\"",
      "\"title\"",
      "\"vantrel-job\"",
      std::string(70, '['),
  };
  std::mt19937_64 rng(0x10b5);
  std::string text;
  for (long i = 0; i < runs; ++i) {
    text = kSeeds[rng() % 3];
    // Mostly one change, so that many files stay JSON and reach the job's own checks.
    for (int changes = rng() % 4 == 0 ? 2 + static_cast<int>(rng() % 3) : 1; changes > 0; --changes) {
      const std::size_t at = text.empty() ? 0 : rng() % text.size();
      switch (rng() % 7) {
        case 0:
          if (!text.empty()) text[at] = static_cast<char>(rng());
          break;
        case 1:
          text.resize(at);
          break;
        case 2:
          text.erase(at, 1 + rng() % 8);
          break;
        case 3:
          text.insert(at, kPieces[rng() % (sizeof kPieces / sizeof *kPieces)]);
          break;
        case 4:
          text.insert(at, text.substr(at, rng() % 40));
          break;
        default: {
          // A string's contents replaced by a piece.
          const std::size_t open = text.find('"', at);
          const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
          if (close != std::string::npos)
            text.replace(open + 1, close - open - 1, kPieces[rng() % (sizeof kPieces / sizeof *kPieces)]);
        }
      }
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  std::printf("%ld changed job files read\n", runs);
  return 0;
}
