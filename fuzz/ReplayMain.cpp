// Runs the fuzz target without libFuzzer: seeded random texts built from the
// characters that matter to the reading, the batch and the options, so the
// checks run in every test run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::atol(argv[1]) : 200000;
  std::mt19937_64 rng(0x5eed);
  static const char kAlphabet[] =
      "0123456789012345678901234567890123456789.,eE+- \t$x\n9/'\"/ '\r-1/2\xEF\xBB\xBF";
  static const char* const kWords[] = {"--calc",      "--saw",  "--header",    "--lengths=inch16",
                                       "--lengths=x", "--help", "--minimized", "6 1/2",
                                       "5'6\"",       "1/0"};
  // Units and the degree sign, and the bytes of a degree sign apart.
  static const char* const kPieces[] = {"\xC2\xB0", "in", "ft",  "IN",  "fT",   "\xB0",
                                        "\xC2",     "5'", "30'", "60'", "15\"", "60\""};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2), length(0, 24), word(0, 9);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1), chance(0, 7);
  std::string text;
  for (long i = 0; i < runs; ++i) {
    text.clear();
    for (std::size_t n = length(rng); n > 0; --n) {
      if (chance(rng) == 0) {
        text += kPieces[piece(rng)];
      } else {
        text += kAlphabet[pick(rng)];
      }
    }
    if (i % 7 == 0) text = "1e" + std::to_string(rng() % 10000) + " 30 150 " + text;
    if (i % 11 == 0) text = std::string(kWords[word(rng)]) + " " + kWords[word(rng)] + " " + text;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  std::printf("%ld texts read, formatted, batched and parsed\n", runs);
  return 0;
}
