#include "max5000_family/family.hpp"
#include "shell/menu_presets.hpp"

namespace max5000_family {

// The main menu; the engineering mode (U, I, u) shows the Vmarg, ID and test lines and
// takes their keys, and G and O unlisted.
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
  return p;
}

}  // namespace max5000_family
