#include "max5000_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace max5000_family {

// The main menu; the engineering mode (U, I, u) shows the Vmarg, ID and test lines and
// takes their keys, and G and O unlisted. The direct-video file screens, the maker and
// type forms, the POF checksum and the H panel; the program sets its port and status line.
shell::ProgramProfile max5000_profile() {
  using namespace shell;
  ProgramProfile p = large_pof_profile("max5000-cpld");
  auto service = [](const MenuState& st) { return st.service_flag; };
  MenuLine vmarg{15, "F. Vmarg", service, ""};
  vmarg.with_device_note = true;
  p.menu = pof_service_menu(
      {
          {11, "T. Type select     M. Mfr. select "},
          {12, "B. Blank check     D. Display"},
          {13, "P. Program         A. Auto(B&P&V&S)"},
          {14, "R. Read            V. Verify"},
          vmarg,
          {16, "S. Security fuse blow"},
          {17, "I. Read ID. code     L. Loop read ID.", service, ""},
          {18, "H. Short test        Z. Target zone", service, ""},
          {19, "Y. Check ID. (Disable)", [](const MenuState& st) { return st.service_flag && st.device_switch; }, ""},
          {19, "Y. Check ID. (Enable)", [](const MenuState& st) { return st.service_flag && !st.device_switch; }, ""},
      },
      "12345ABDMPRSTVQ", "FGHILY", "124D7UYGF");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  // The largest image with room to spare.
  p.buffer_plan = shell::fixed_plan(55296, 55296);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.save_screen = console::name_only(console::plain_save_form());
  p.load_screen = console::pof_load_form();
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::head_at_8_browser();
  p.history = console::HistoryScreenForm{};
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 20;
  p.screen.banner = shell::chosen_pairs_banner(shell::pc_based_and_tm900(false), "ADAPTOR: -{name} {version}\n");
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::one_column_maker_form(), shell::hex_key_type_form_at_10()));
  p.zone_panel = shell::panel_h();
  p.checksum = shell::pof_checksum();
  p.zone_editor = shell::below_buffer_zone_editor(5, false);
  return p;
}

}  // namespace max5000_family
