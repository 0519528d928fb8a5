#include "eprom_gang_family/profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::eprom16_40pin {

namespace {

shell::StatusZoneLayout status_zone() {
  using namespace shell;
  StatusZoneLayout z = status_layout_b();
  z.lines[3].text = "(WORD WIDE)";
  return z;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom16-40pin", {{{15, "C. Compare"}, {16, "Z. Target zone"}, {17, "8. Swapping LOW-HI byte in buffer"}},
                        "123456789TMBDPARVCZQ", "14C6D723MT"});
  p.screen.banner = shell::fixed_banner("ADAPTOR: -{name}  {version}\n");
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::full_width_maker_form(), shell::noted_full_width_type_form(),
                                          shell::MakerApply::TypeZero, true));
  p.selection.status = status_zone();
  return p;
}

}  // namespace programs::eprom16_40pin
