#include <string>

#include "plsi_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "plsi/module.hpp"

namespace plsi_family {

namespace {
constexpr std::uint32_t kBauds[] = {1200, 2400, 4800, 9600, 19200, 38400};
}

int com1_menu_class(int Computer, std::uint32_t baud) {
  if (Computer != 0) return 0;
  for (int i = 0; i < 6; ++i)
    if (kBauds[i] == baud) return 1 + i;
  return 6;
}

shell::ProgramProfile plsi_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("plsi-cpld");
  MainMenu m = pld_gang_menu("A. Auto(B&P&V&S)");
  const MenuCondition com1 = [](const MenuState& s) { return s.type_class > 0; };
  const MenuCondition detail = [](const MenuState& s) { return s.device_switch; };
  std::vector<MenuLine> lines;
  for (const MenuLine& l : m.lines) {
    if (l.text == "1. DOS SHELL") {
      for (int i = 0; i < 6; ++i) {
        const int k = i + 1;
        lines.push_back({l.row, "1. DOS SHELL      9. Baud rate(" + std::to_string(kBauds[i]) + ")",
                         [k](const MenuState& s) { return s.type_class == k; }, ""});
      }
      lines.push_back({l.row, "1. DOS SHELL", [](const MenuState& s) { return s.type_class == 0; }, ""});
    } else if (l.text == "5. Change I/O base address") {
      lines.push_back({l.row, l.text, [](const MenuState& s) { return s.type_class == 0; },
                       "W. Receive JEDEC from COM1"});
    } else if (l.text == "S. Security fuse blow") {
      lines.push_back({l.row, "S. Security"});
      lines.push_back({l.row + 1, "X. Transmit JEDEC to COM1", com1, ""});
    } else {
      lines.push_back(l);
    }
  }
  lines.push_back({16, "U. PES/UES menu", detail, ""});
  m.lines = lines;
  m.keys = common_keys("12347TMBDPARVESQ");
  m.keys.push_back({'5', MenuAction::IoBase, [](const MenuState& s) { return s.type_class == 0; }});
  m.keys.push_back({'*', MenuAction::DeviceCommand});
  m.keys.push_back({'U', MenuAction::DeviceCommand, detail});
  for (char k : {'9', 'W', 'X'}) m.keys.push_back({std::uint16_t(k), MenuAction::DeviceCommand, com1});
  m.redraw_after = "12479*UWXDPRVBEAST";
  p.menu = m;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.buffer_plan = shell::fixed_plan(65536, 65536);
  p.buffer_plan->extra_blocks = 2;
  p.buffer_plan->extra_size = 1024;
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::ComputerWord};
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = "b";
  p.load_screen = console::fuse_map_load_form();
  p.jedec = plsi::jedec_profile();
  return p;
}

}  // namespace plsi_family
