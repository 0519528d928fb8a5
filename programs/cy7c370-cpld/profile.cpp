#include "cy7c370_family/family.hpp"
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
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, shell::selection_menus(shell::hex_dot_maker_form(), shell::decimal_key_type_form()));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* Type: {type}");
  return p;
}

}  // namespace programs::cy7c370_cpld
