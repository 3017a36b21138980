// A translator for the core's tests: the texts of a small table in a made-up
// language, every other text in English, as the windows' catalogs behave.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "calc/Say.h"

namespace saytest {

using Texts = std::map<std::pair<std::string, std::string>, std::string>;

inline Texts& Installed() {
  static Texts texts;
  return texts;
}

inline std::string Look(const char* context, const char* text) {
  const auto it = Installed().find({context, text});
  return it == Installed().end() ? std::string(text) : it->second;
}

// Installed while it lives; English again after.
class MapTranslator {
 public:
  explicit MapTranslator(Texts texts) {
    Installed() = std::move(texts);
    say::SetTranslator(&Look);
  }
  ~MapTranslator() {
    say::SetTranslator(nullptr);
    Installed().clear();
  }
  MapTranslator(const MapTranslator&) = delete;
  MapTranslator& operator=(const MapTranslator&) = delete;
};

}  // namespace saytest
