#include "eprom_gang_family/profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::eprom_32pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom-32pin", {{{15, "C. Compare         S. Speed,algo"}, {16, "Z. Target zone"}}, "12345679TMBDPARVCSZQ",
                      "14C6TD237M", true});
  p.screen.banner = shell::fixed_banner("ADAPTOR: -EP32/EP32B-PLCC  V3.47\n");
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::full_width_maker_form(), shell::noted_full_width_type_form(),
                                          shell::MakerApply::TypeZero, true));
  p.selection.status = shell::status_layout_b();
  return p;
}

}  // namespace programs::eprom_32pin
