#include "programs/family_frame.hpp"
#include "psd_family/psd3_family.hpp"
#include "shell/program_profile.hpp"
#include "psd/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::psd3xx_periph {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenus m = literal_maker_menus({"0. WSI", "1. PHILIPS"}, {}, "   Mfr. SELECT   ");
  m.maker->layout = one_column_layout(12, 43);
  m.maker_apply = MakerApply::TypeZero;
  SelectionMenuForm type = right_window_form(9, "  TYPE SELECT :", 45);
  type.footer = {21, 41, "  <CR> back to main menu."};
  type.format = hex_dot_rows();
  type.layout = broken_layout({{0, 10, 42}, {10, 10, 58}});
  type.clear_first = 41;
  type.field_last = 78;
  m.type = single_key_form(type, KeyNumbers::Extended);
  return m;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd3_profile();
  shell::allocation_lines(p, {"129K Bytes"}, 21);
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::scan_code_tab_browser("Command:Tab Esc Enter ");
  p.history = console::short_header_history(5, console::kNewlineIndentedClosing);
  p.port = psd::psd3_port();
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 129 K BYTES\n", 500, 5, 0);
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::row_zero_layout({{0, 40, "* Mfr.: {maker}"}, {0, 58, "* TYPE: {type}"}});
  p.zone_panel = shell::panel_j();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Psd3xx);
  return p;
}

}  // namespace programs::psd3xx_periph
