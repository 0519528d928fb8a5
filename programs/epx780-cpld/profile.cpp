#include "epx_family/family.hpp"
#include "epx/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::epx780_cpld {

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o;
  o.line = adaptor_line_form(2, 0, "ADAPTOR:{name} {version}\n");
  o.line_after_type = o.line_after_maker = true;
  AdaptorPromptForm p = adaptor_prompt_form("    Please use ADAPTOR {name} ");
  p.steady_text = "   Please use ADAPTOR {name} ";
  o.prompt = p;
  o.prompt_at_redraw = true;
  o.prompt_after_type = PromptLook::Blinking;
  o.prompt_after_maker = true;
  o.on_leave = PromptOnLeave::Steady;
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epx_family::epx_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.io_menu->absent_mono = "--- Programmer does not exist --";
  p.browser = console::tail_header_browser(0x11);
  p.port = epx::port_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_after_third = true;
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::name_array_maker_form(), shell::two_digit_type_form_at_8()));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{5}, {7, 0, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 6}}));
  return p;
}

}  // namespace programs::epx780_cpld
