/*
 * Passes message texts through an optional translator held in one atomic pointer, and puts values
 * into numbered patterns.
 */
#include "calc/Say.h"

#include <atomic>

namespace say {
namespace {
std::atomic<Translator> installed{nullptr};
}  // namespace

void SetTranslator(Translator translator) { installed.store(translator); }

std::string Tr(const char* context, const char* text) {
  // Loaded once, so the test and the call use the same pointer even if another is stored between
  // them.
  const Translator translator = installed.load();
  return translator ? translator(context, text) : std::string(text);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size() + 16 * values.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      // A number without a value stays as written: "%3" with two values.
      if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
        out += *(values.begin() + (next - '1'));
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace say
