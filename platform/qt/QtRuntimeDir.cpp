/*
 * Fills in XDG_RUNTIME_DIR from RuntimeDirectory; an empty value counts as unset, which is why
 * setenv is told to overwrite.
 */
#include "platform/qt/QtRuntimeDir.h"

#include <cstdlib>
#include <string>

#include "platform/station/RuntimeDir.h"

void ProvideRuntimeDirectory() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if (given && *given) return;
  const std::string private_dir = vantrel::station::RuntimeDirectory();
  if (!private_dir.empty()) ::setenv("XDG_RUNTIME_DIR", private_dir.c_str(), 1);
}
