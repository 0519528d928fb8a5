#include "programs/family_frame.hpp"
#include "xc7200_family/family.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::xc7200_epld {

namespace {

// adaptor_banner_x72: the name padded to 25 cells with "ADAPTOR: -", the version at
// column 30, the request centred in 39 cells.
shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorPromptForm p = mono_prompt_form("Please use Adaptor -{name}");
  p.centred = 39;
  return with_type_prompt(followed_line(2, 0, "ADAPTOR: -{name:15}      V3.10 "), p, PromptLook::Steady);
}

shell::SelectionMenus menus() {
  using namespace shell;
  // Two columns of 23-cell rows need the full width.
  SelectionMenuForm type = full_window_form(10, 23, " TYPE SELECT : ", 10, 22);
  type.format = two_digit_dot_rows();
  type.layout = column_layout(11, 8, {2, 42});
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc7200_family::xc7200_profile(xc7200::Program::Xc7200);
  p.history = console::low16_history();
  p.buffer_plan = shell::fixed_plan(65536, 65536);
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, menus());
  p.zone_panel = shell::panel_d(shell::panel_form_d2("%04lX", shell::kFixedDeviceStart, "WAIT.."));
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Xc7200);
  return p;
}

}  // namespace programs::xc7200_epld
