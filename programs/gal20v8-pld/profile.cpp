#include <memory>

#include "gal16v8/types.hpp"
#include "programs/registry.hpp"
#include "shell/banner.hpp"
#include "shell/device_selection.hpp"
#include "shell/type_setup.hpp"

namespace programs {

// The frame of gal16v8-pld with the GAL20V8 adaptor and types; the device module takes
// the gal20v8-pld preset.
shell::ProgramProfile gal20v8_pld() {
  shell::ProgramProfile p = gal16v8_pld();
  p.name = "gal20v8-pld";
  p.screen.banner = shell::banner_for(p.name).value_or(shell::fixed_banner("ADAPTOR: -GAL20V8  V3.37\n"));
  p.selection = shell::selection_profile(p.name, []() -> std::unique_ptr<shell::TypeSetup> {
    return std::make_unique<shell::NamesOnlySetup<gal16v8::V8TypeRow>>(*gal16v8::type_tables("gal20v8-pld"));
  });
  return p;
}

}  // namespace programs
