#include "cy7c370_family/family.hpp"
#include "cy7c370/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::cy7c370_cpld {

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorPromptForm p = mono_prompt_form("Please use ADAPTOR -{name}");
  p.clear_area = true;
  p.attribute_after = true;
  AdaptorDisplayOptions o = with_type_prompt(followed_line(2, 9, "-{name}"), p, PromptLook::Steady);
  o.on_leave = PromptOnLeave::Clear;  // cleared in 7Eh
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c370_family::cy7c370_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = cy7c370::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, shell::selection_menus(shell::hex_dot_maker_form(), shell::decimal_key_type_form()));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* Type: {type}");
  return p;
}

}  // namespace programs::cy7c370_cpld
