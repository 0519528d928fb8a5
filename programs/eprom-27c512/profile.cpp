#include "eprom_gang_family/profile.hpp"
#include "eprom_gang/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eprom_27c512 {

namespace {

// The four slots, their menu as a numbered list from row 12.
console::DiskBufferOptions disk_buffer() {
  console::DiskBufferOptions o;
  o.design = console::BufferDesign::FourSlots;
  o.slots.numbered_list = true;
  o.slots.list_row = 12;
  o.slots.select_row = 18;
  o.slots.message_row = 20;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm maker = full_width_maker_form();
  maker.layout = column_layout(11, 8, {1, 21, 41, 61});
  SelectionMenuForm type = single_key_form(noted_full_width_type_form(), KeyNumbers::Hex);
  type.format = with_note(hex_dot_rows(), "  ");
  return selection_menus(maker, type, MakerApply::TypeZero, true);
}

}  // namespace

shell::ProgramProfile profile() {
  eprom_gang_family::FourSocketMenu menu{{{15, "C. Compare         S. Program speed,algo"},
                                          {16, "L. Mapping mode    H. Shuffle read"},
                                          {17, "Z. Target zone"}},
                                         "12345679TMBDPARVCSLHZQ",
                                         "12467MTDCS",
                                         true};
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile("eprom-27c512", menu);
  p.menu.buffer_gate = shell::BufferGate::None;  // a memory buffer of 0 bytes is not gated
  // L and H: the mode menu and the shuffle read of the family.
  for (shell::MenuKey& key : p.menu.keys)
    if (key.key == 'L' || key.key == 'H') key.action = shell::MenuAction::DeviceCommand;
  for (shell::MenuLine& line : p.menu.lines)
    if (line.text == "R. Read            V. Verify") line.text = "R. Read(normal)    V. Verify";
  p.dos_shell = console::DosShellOptions{.start = console::ShellStart::ThroughInterpreter};
  p.io_menu = console::stored_table_io_menu();
  p.browser = console::scan_code_browser();
  p.history = console::short_header_history();
  p.port = eprom_gang::split27_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L5);
  p.settings->option_range = {0, 8};
  p.settings->shared_newline = true;
  p.buffer_plan = shell::halving_plan(524288, false);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.disk_buffer = disk_buffer();
  p.screen_profile = console::join_left_preset();
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  p.screen_profile->savescrn = console::SaveForm::Copy;
  p.screen_profile->read_through_flag = false;
  p.buffer_tools = console::scan_key_tools();
  p.buffer_tools->display.header = "Press <ESC> to terminate display\n";
  p.buffer_tools->display.newline_first = true;
  p.buffer_tools->display.line_wait_ms = 10;
  shell::plain_file_screens(p, console::plain_texts("%04hX", 4));
  shell::use_menus(p.selection, menus());
  p.selection.status = eprom_gang_family::blank_bit_speed_status();
  // The panel of its mapping modes is the family's.
  p.zone_panel = shell::PanelBuilder().hook().done();
  p.zone_editor = shell::below_buffer_zone_editor(7);
  return p;
}

}  // namespace programs::eprom_27c512
