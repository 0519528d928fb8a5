#include "eprom_gang_family/profile.hpp"
#include "eprom_gang/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_27c512_gang {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = noted_full_width_type_form();
  type.format = with_note(row_format(RowLabel::Decimal, 2, '0', ". "), "  ");
  return selection_menus(ten_row_maker_form(), type, MakerApply::TypeZero, true);
}

}  // namespace

shell::ProgramProfile profile() {
  eprom_gang_family::FourSocketMenu menu{
      {{15, "C. Compare         S. Program speed,algo"}, {16, "Z. Target zone"}}, "1234567TMBDPARVCSZQ", "124CD67ATM", true};
  menu.buffer_structures = false;
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile("27c512-gang", menu);
  shell::allocation_lines(p, {}, 21);
  p.dos_shell = console::DosShellOptions{.start = console::ShellStart::ThroughInterpreter};
  p.io_menu = console::stored_table_io_menu();
  p.browser = console::scan_code_browser();
  p.history = console::short_header_history(4);
  p.port = eprom_gang::gang27_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L4);
  p.settings->option_range = {0, 8};
  p.settings->shared_newline = true;
  p.buffer_plan = shell::halving_plan(262144, true);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.screen_profile = console::join_left_preset();
  p.screen_profile->cursor = console::CursorForm::Locate;
  p.buffer_tools = console::scan_key_tools();
  p.buffer_tools->prompt.size_line = console::HelpSizeLine::ComputedK;
  console::small_display(*p.buffer_tools, 500, "--", 4, 5);
  shell::plain_file_screens(p, console::plain_texts("%04hX", 4));
  shell::use_menus(p.selection, menus());
  p.selection.status = eprom_gang_family::blank_bit_speed_status();
  p.zone_panel = shell::panel_p3({.title_row = 4,
                                  .title_column = 41,
                                  .title = "             TARGET ZONE",
                                  .first_row = 5,
                                  .gap = "  ",
                                  .counter = "%05lX"});
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, true);
  p.zone_editor->start_field_size = 6;
  return p;
}

}  // namespace programs::_27c512_gang
