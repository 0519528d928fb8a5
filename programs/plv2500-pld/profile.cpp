#include "atv_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/program_profile.hpp"
#include "atv/port_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plv2500_pld {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  return lines_by_prefix(adaptor_banner(slashed(pw610(tesmark_fifth())), {}), [](const std::string& prefix) {
    if (prefix == "PWA") return std::string("ADAPTOR:PWA-PLCC-2500/-PL");
    return prefix.empty() ? std::string("ADAPTOR: -{name}") : "ADAPTOR:" + prefix + "-{name}";
  });
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atv_family::plv2500_profile();
  shell::allocation_lines(p, {"70K bytes"}, 20);
  p.dos_shell = console::DosShellOptions{
      .key_after_any_failure = true,
      .redetect_after_child = true,
      .command = console::CommandRun::None};
  p.port = atv::plv2500_port();
  p.screen.banner = banner();
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::one_column_maker_form(), shell::hex_key_type_form_at_10()));
  p.zone_panel = shell::panel_l(true);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::plv2500_pld
