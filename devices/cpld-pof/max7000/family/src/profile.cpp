#include "max7000_family/family.hpp"
#include "shell/menu_presets.hpp"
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
  p.zone_panel = shell::panel_h();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Pof);
  p.zone_editor = shell::below_buffer_zone_editor(5, false);
  return p;
}

}  // namespace max7000_family
