#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "tmp47p/module.hpp"
#include "tmp47p/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::tmp47p_mcu {

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o = prompt_cleared_on_leave("   Please use Adaptor -{name:14}  ", 127, 39);
  o.prompt->column = 0;
  o.prompt->mono_attribute = true;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 23, "   TYPE SELECT : ", 10, 22);
  type.format = row_format(RowLabel::Decimal, 2, ' ', ". ", " ");
  type.layout = stepped_layout(11, 1, 10, 23);
  return selection_menus(full_width_maker_form(), type, MakerApply::TypeZero);
}

}  // namespace

// The small MCU frame with the buffer-structure key 9, the speed menu S (row 14) and
// the security key L (row 18), each shown and accepted only for the types that have it.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p-mcu");
  p.screen.buffer_lines = BufferLines::SizeAndStructure;
  p.screen.buffer_lines_row = 22;
  MainMenu& m = p.menu;
  const MenuCondition speed = [](const MenuState& s) { return (s.type_class & tmp47p::kSpeedClass) != 0; };
  const MenuCondition security = [](const MenuState& s) { return (s.type_class & tmp47p::kSecurityClass) != 0; };
  m.lines = file_command_lines(4);
  m.lines.push_back({10, "9. Modify buffer structure"});
  std::vector<MenuLine> operations = zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare");
  for (std::size_t i = 0; i < operations.size(); ++i) {
    operations[i].row += i >= 3 ? 1 : 0;  // R, V and C below the speed line
    m.lines.push_back(std::move(operations[i]));
  }
  m.lines.insert(m.lines.end(), {{14, "S. Program speed,algo", speed},
                                 {18, "L. Security  ", security},
                                 {19, "Q. Quit"},
                                 {20, kMenuRule}});
  m.keys = common_keys("12345679ABCDPRTVZQ");
  m.keys.push_back({'S', MenuAction::DeviceCommand, speed});
  m.keys.push_back({'L', MenuAction::Security, security});
  m.redraw_after = "1246CD7T";
  m.buffer_gate = BufferGate::WarningBox;
  m.warning_box = eprom_memory_warning();
  m.gate_allows = "9Q5";
  p.dos_shell = console::DosShellOptions{.start = console::ShellStart::ThroughInterpreter};
  p.io_menu = console::stored_table_io_menu();
  p.browser = console::text_1200_browser();
  p.history = console::short_header_history();
  p.port = tmp47p::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L5);
  p.settings->option_range = {0, 8};
  p.settings->shared_newline = true;
  p.settings->shared_needs_program = true;
  p.buffer_plan = shell::ladder_plan(524288, 6);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.disk_buffer.emplace().line_row = 22;
  p.screen_profile = console::bios_loop_preset();
  p.buffer_tools = console::computed_k_tools();
  console::small_display(*p.buffer_tools, 500, "--", 5, 10);
  shell::plain_file_screens(p, console::plain_texts("%05lX", 5));
  p.selection.adaptor = adaptor_display();
  use_menus(p.selection, menus());
  p.selection.status = status_rows(2, {{2, 10, "{adaptor}    V3.27"},
                                       {0, 40, "*Mfr.:{maker}"},
                                       {0, 63, "*BLANK BIT: {blank}"},
                                       {1, 40, "*TYPE:{type}"},
                                       {1, 63, "*PGMSPEED: {speed}"},
                                       {2, 40, "*VPP :{vpp}"},
                                       {2, 63, "*VCP : {vcp}"}});
  p.zone_panel = shell::panel_k();
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::tmp47p_mcu
