// Runs the fuzz target without libFuzzer: seeded random texts built from the
// characters that matter to the reading, so the check runs in every test run.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::atol(argv[1]) : 200000;
  std::mt19937_64 rng(0x5eed);
  static const char kAlphabet[] = "0123456789012345678901234567890123456789.,eE+- \t$x\n9";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2), length(0, 24);
  std::string text;
  for (long i = 0; i < runs; ++i) {
    text.clear();
    for (std::size_t n = length(rng); n > 0; --n) text += kAlphabet[pick(rng)];
    if (i % 7 == 0) text = "1e" + std::to_string(rng() % 10000) + " 30 150 " + text;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  std::printf("%ld texts read and formatted\n", runs);
  return 0;
}
