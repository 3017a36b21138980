// Atoms: a name is carried in the message itself, so the receiver reads the same bytes the
// sender added; a process-local table gives the 16-bit numbers.
#include "platform/station/Station.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace vantrel::station {
namespace {

struct AtomEntry {
  std::string name;
  int references = 0;
};

std::map<Atom, AtomEntry>& Atoms() {
  static std::map<Atom, AtomEntry> atoms;
  return atoms;
}

}  // namespace

Atom GlobalAddAtom(std::string_view name) {
  if (name.empty() || name.size() > 255) return 0;
  auto& atoms = Atoms();
  // A name already in the table keeps its number and gains a reference, so every successful add
  // needs its own GlobalDeleteAtom.
  for (auto& [atom, entry] : atoms) {
    if (entry.name == name) {
      ++entry.references;
      return atom;
    }
  }
  // Takes the lowest free number. The counter is wider than Atom because a 16-bit one would wrap
  // from 0xFFFF to 0 and never end the loop.
  for (unsigned candidate = 0xC000; candidate <= 0xFFFF; ++candidate) {
    const auto atom = static_cast<Atom>(candidate);
    if (!atoms.count(atom)) {
      atoms[atom] = AtomEntry{std::string(name), 1};
      return atom;
    }
  }
  return 0;
}

// After two adds the first delete leaves the name in place and the second frees the number.
// Unknown atoms are ignored.
void GlobalDeleteAtom(Atom atom) {
  auto it = Atoms().find(atom);
  if (it != Atoms().end() && --it->second.references <= 0) Atoms().erase(it);
}

std::string GlobalAtomName(Atom atom) {
  auto it = Atoms().find(atom);
  return it == Atoms().end() ? std::string() : it->second.name;
}

int GlobalGetAtomName(const Message& message, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::size_t count = 0;
  // The low bits only tell whether an atom was sent; the sender's numbers mean nothing in this
  // process's table.
  if ((message.lParam & 0xFFFF) != 0)
    count = std::min({message.data.size(), std::size_t{255}, static_cast<std::size_t>(size - 1)});
  if (count > 0) std::memcpy(buffer, message.data.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

}  // namespace vantrel::station
