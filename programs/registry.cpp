#include "programs/registry.hpp"

#include <array>

namespace programs {
namespace {

struct Registry {
  std::array<shell::ProgramProfile, 4> profiles{tms370_mcu(), gal16v8_pld(), eprom_32pin(), gal20v8_pld()};
  std::array<const shell::ProgramProfile*, 4> pointers{&profiles[0], &profiles[1], &profiles[2], &profiles[3]};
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

}  // namespace programs
