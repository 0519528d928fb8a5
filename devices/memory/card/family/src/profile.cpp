#include "eprom_gang_family/profile.hpp"
#include "memory_card_family/family.hpp"
#include "programs/family_frame.hpp"

namespace memory_card_family {

// The small memory frame with key 9's structures; RomType is the card kind, type_class
// its sub-kind, device_switch the attribute memory offered.
shell::ProgramProfile card_profile() {
  using namespace shell;
  const MenuCondition writable = [](const MenuState& m) { return !(m.RomType == 2 || (m.RomType == 1 && m.type_class == 5)); };
  const MenuCondition erasable = [](const MenuState& m) {
    return m.RomType == 3 || m.RomType == 6 || m.RomType == 7 || m.RomType == 8;
  };
  const MenuCondition attribute = [](const MenuState& m) { return m.device_switch; };
  ProgramProfile p = eprom_gang_family::four_socket_profile(
      "memory-card", {{{15, "C. Compare         E. Erase", erasable, "C. Compare"},
                       {16, "Z. Target zone     I. Attribute memory", attribute, "Z. Target zone"}},
                      "12345679TMBDPARVCZEQ",
                      "14C6TD27MI5"});
  for (MenuLine& line : p.menu.lines)
    if (line.row == 13) line = {13, "P. Program        A. Auto(B&P)", writable, ""};
  for (MenuKey& key : p.menu.keys) {
    if (key.key == 'P' || key.key == 'A') key.when = writable;
    if (key.key == 'E') key.when = erasable;
  }
  p.menu.keys.push_back({'I', MenuAction::DeviceCommand, attribute});
  p.menu.buffer_gate = BufferGate::WarningBox;
  p.menu.warning_box = card_memory_warning();
  // The banner's adaptor line follows the adaptor in the programmer now.
  p.check_model_before_redraw = true;
  p.settings = shell::settings_preset(shell::SettingsPreset::L5);
  p.settings->option_range = {0, 10};
  p.buffer_plan = shell::device_module_plan(16384);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.save_screen = console::zone_save_form(11);
  p.save_screen->left = 39;
  p.save_screen->texts = console::zero_start_texts(7);
  console::LoadScreenForm& load = p.load_screen.emplace(console::disk_buffer_load_form());
  load.binary = {"Load address : ", 7};
  load.intel = {"File start seg.(0000) : ", 4};
  load.motorola = {"File start addr.(00000000) : ", 8};
  load.fill.lines = {{15, 40, "Unused bytes will be"}, {16, 40, "   <1>00,<2>FF,<3>Don't care :"}};
  load.fill.bell_on_other = false;
  load.fill.echo = {": 00", ": FF", ": Don't care"};
  load.fill.echo_at = std::pair{15, 61};
  load.fill.clear_after = false;
  load.history_memory = 1;
  p.intel_hex_form = formats::kIntelHexLines;
  p.srec_form = formats::kSrecLines;
  return p;
}

}  // namespace memory_card_family
