#include "max7000_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace max7000_family {

// The main menu of both programs; the engineering mode (U, I, u) shows the ID and test
// lines and takes their keys.
shell::ProgramProfile max7000_profile(const std::string& deliverable) {
  using namespace shell;
  ProgramProfile p = large_pof_profile(deliverable);
  auto service = [](const MenuState& st) { return st.service_flag; };
  auto id_check_off = [](const MenuState& st) { return st.service_flag && st.device_switch; };
  p.menu = pof_service_menu(
      {
          {11, "T. Type select"},
          {12, "B. Blank check     D. Display"},
          {13, "P. Program         A. Auto(B&P&V&S)"},
          {14, "R. Read            V. Verify"},
          {15, "S. Security fuse blow"},
          {16, "E. Erase"},
          {17, "I. Read ID. code   L. Loop read ID.", service, ""},
          {18, "Z. Target zone (X.:test)H. Short test", service, ""},
          {19, "Y. Enable check ID. code", id_check_off, ""},
          {19, "Y. Disable check ID. code", [](const MenuState& st) { return st.service_flag && !st.device_switch; }, ""},
      },
      "12345ABDEPRSTVQ", "HILXY", "124D7UY");
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::head_at_8_browser();
  p.history = console::HistoryScreenForm{};
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 20;
  p.save_screen = console::name_only(console::plain_save_form());
  p.load_screen = console::pof_load_form();
  use_menus(p.selection, selection_menus(one_column_maker_form(), hex_key_type_form_at_10()));
  p.zone_panel = shell::panel_h();
  p.checksum = shell::pof_checksum();
  p.zone_editor = shell::below_buffer_zone_editor(5, false);
  return p;
}

}  // namespace max7000_family
