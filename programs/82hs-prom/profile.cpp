#include "fuse_prom_family/profile.hpp"
#include "shell/program_profile.hpp"
#include "fuse_prom/port_profile.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_82hs_prom {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = right_window_form(10, " TYPE SELECT : ", 45);
  type.format = row_format(RowLabel::Decimal, 1, ' ', ". ");
  type.format.before = std::string(1, ' ');
  type.line_capacity = 3;  // two characters
  return selection_menus(one_column_maker_form(), type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuse_prom_family::prom_profile("82hs-prom", "A. Auto(B&P&V)", "124C6D7T", true);
  p.nibble_swap = shell::NibbleSwapForm::SwapData;
  shell::allocation_lines(p, {"64K Bytes"});
  p.port = fuse_prom::prom82hs_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.screen.banner = shell::adaptor_banner(shell::nec_at_four(shell::pw610({})), shell::kTypeAdaptorLine);
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -82HS           \n");
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::status_rows(2, {{0, 40, "* Mfr.: {maker}"},
                                              {0, 60, "* BLANK BIT: 1"},
                                              {1, 40, "* PRIFIX: {prefix}"},
                                              {2, 40, "* TYPE: "},
                                              {2, 48, "{type}"}});
  p.zone_panel = shell::panel_p4(false, shell::ZoneField::End);
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::_82hs_prom
