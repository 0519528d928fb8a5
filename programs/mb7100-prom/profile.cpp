#include "fuse_prom_family/profile.hpp"
#include "shell/program_profile.hpp"
#include "fuse_prom/port_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mb7100_prom {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b = adaptor_banner({}, kTypeAdaptorLine);
  b.editions = only_editions(b.editions, {1, 6});
  return b;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = single_key_form(right_window_form(10, " TYPE SELECT : ", 45), KeyNumbers::Hex);
  type.format = row_format(RowLabel::Hex, 1, '0', ". ");
  type.layout = column_layout(11, 8, {41, 60});
  return selection_menus(one_column_maker_form(), type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuse_prom_family::prom_profile("mb7100-prom", "A. Auto(B&P)", "14C6D27", false);
  p.nibble_swap = shell::NibbleSwapForm::Swapn;
  shell::allocation_lines(p, {"64K Bytes"});
  p.port = fuse_prom::mb7100_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.screen.banner = banner();
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::status_rows(
      2, {{0, 40, "* Mfr.: {maker}"}, {1, 40, "* PREFIX: {prefix}"}, {2, 40, "* TYPE: "}, {2, 48, "{type}"}});
  p.zone_panel = shell::panel_p4(true, shell::ZoneField::End);
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->title = " TARGET ZONE : ";
  return p;
}

}  // namespace programs::mb7100_prom
