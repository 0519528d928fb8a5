#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::x2212_novram {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  return lines_by_prefix(adaptor_banner(pw610(tesmark_fifth()), {}), [](const std::string& prefix) {
    return prefix.empty() ? std::string("ADAPTOR: -X2212 {version}\n") : "ADAPTOR: " + prefix + "-X2212";
  });
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("x2212-novram");
  shell::compare_zone_menu(p.menu, "2. Load BIN or HEX file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"64K bytes"});
  p.screen.banner = banner();
  shell::use_menus(p.selection, shell::selection_menus(shell::one_column_maker_form(), shell::noted_hex_type_form()));
  p.selection.status = shell::vpp_status_layout();
  return p;
}

}  // namespace programs::x2212_novram
