#include "programs/family_frame.hpp"
#include "psd_family/psd4_family.hpp"
#include "shell/program_profile.hpp"
#include "psd/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::psd4xx_periph {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = right_window_form(10, "  TYPE SELECT :", 45);
  type.footer = {21, 41, "  <CR> back to main menu."};
  type.format.label = RowLabel::None;
  type.layout = broken_layout({{0, 12, 42}, {9, 12, 58}});
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = psd_family::psd4_profile();
  shell::allocation_lines(p, {"140K Bytes"}, 21);
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::scan_code_tab_browser("Command:Tab Esc Enter ");
  p.history = console::short_header_history(5, console::kNewlineIndentedClosing);
  p.port = psd::psd4_port();
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::row_zero_layout({{0, 40, "* Mfr.: WSI"}, {0, 56, "* TYPE: {type+3}"}});
  p.zone_panel = shell::panel_j();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Psd4xx);
  return p;
}

}  // namespace programs::psd4xx_periph
