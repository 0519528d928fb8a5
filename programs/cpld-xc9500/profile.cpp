#include "programs/family_frame.hpp"
#include "xc9500_family/family.hpp"
#include "xc9500/port_profile.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cpld_xc9500 {

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorPromptForm p = mono_prompt_form("   Please use Adaptor -{name}    ");
  p.steady = 0xCF;
  p.steady_mono = 0xF0;
  p.area_last = 0;
  // The version at column 30, behind the name.
  return with_type_prompt(followed_line(2, 0, "ADAPTOR: -{name:20} V3.02 "), p, PromptLook::Steady);
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 23, " TYPE SELECT : ", 10, 22);
  type.footer = {21, 1, "  <CR> back to main menu."};
  type.prompt = {22, 1, "  SELECT NUMBER ?"};
  type.field_first = 19;
  type.field_last = 22;
  type.format = two_digit_dot_rows();
  type.layout = column_layout(11, 9, {2, 42});
  return selection_menus(std::nullopt, type);
}

// The JEDEC fuse checksum of the device image alone.
shell::PanelLayout device_image_panel() {
  return shell::PanelBuilder()
      .window(3, 5)
      .text(3, 53, " TARGET ZONE ")
      .text(4, 50, "Check  Sum : ")
      .wait_compute(4, 63, "WAIT..", 6)
      .sum(4, 63)
      .done();
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc9500_family::xc9500_profile();
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser();
  p.history = console::low16_history();
  p.port = xc9500::port_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.screen_profile->hex_reversed = true;
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 128K BYTES\n", 1000, 4, 0);
  p.buffer_tools->prompt.binary_line = "B start,end,BinBufARY data <RETURN> : BinBufARY SEARCH MAX.  7 BYTEs\n";
  p.buffer_tools->editor.key_line = "[ESC]: back to command prompt, [Ctrl X]: Toggle between BinBufARY and ASCII";
  p.buffer_tools->editor.lf_leaves = true;
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::maker_type_layout_from_60();
  p.zone_panel = device_image_panel();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::cpld_xc9500
