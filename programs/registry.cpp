#include "programs/registry.hpp"

#include <vector>

#include "programs/binding.hpp"

namespace programs {
namespace {

struct Registry {
  Registry() {
    for (const ProgramEntry& e : program_entries()) {
      shell::ProgramProfile p = e.profile();
      if (std::unique_ptr<Family> family = e.family()) p.selection.type_setup = family->type_setup();
      profiles.push_back(std::move(p));
    }
    for (const shell::ProgramProfile& p : profiles) pointers.push_back(&p);
  }
  std::vector<shell::ProgramProfile> profiles;
  std::vector<const shell::ProgramProfile*> pointers;
};

const Registry& registry() {
  static const Registry built;  // immutable once built
  return built;
}

}  // namespace

std::span<const shell::ProgramProfile* const> all_profiles() { return registry().pointers; }

const shell::ProgramProfile* profile_for(std::string_view deliverable) {
  for (const shell::ProgramProfile* p : all_profiles())
    if (p->name == deliverable) return p;
  return nullptr;
}

std::unique_ptr<Family> family_for(std::string_view deliverable) {
  for (const ProgramEntry& e : program_entries())
    if (e.name == deliverable) return e.family();
  return nullptr;
}

void bind(shell::Program& program) { bind(program, family_for(program.profile().name)); }

}  // namespace programs
