#include "programs/family_frame.hpp"
#include "xc7200_family/family.hpp"
#include "shell/program_profile.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::xc73108_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc7200_family::xc7200_profile(xc7200::Program::Xc73108);
  shell::allocation_lines(p, {"128K Bytes"}, 19);
  p.history = console::short_header_history(5, console::kIndentedClosing);
  p.buffer_plan = shell::fixed_plan(131072);
  p.buffer_tools->display.line.address_digits = 5;
  p.selection.adaptor = shell::with_type_prompt(shell::followed_line(2, 0, "ADAPTOR: -{name:14}V3.06 "),
                                                shell::mono_prompt_form("   Please use Adaptor -{name}    "),
                                                shell::PromptLook::Blinking);
  shell::use_menus(p.selection, shell::selection_menus(std::nullopt, shell::hex_dot_type_form(11)));
  p.zone_panel = shell::panel_d(shell::panel_form_d2("%05lX", "  Device start addr.: 00000", "WAIT.."));
  return p;
}

}  // namespace programs::xc73108_epld
