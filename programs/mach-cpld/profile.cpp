#include "mach_family/family.hpp"
#include "mach/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mach_cpld {

namespace {

// ChangeAdaptorName: the name behind the banner's "ADAPTOR: ", and from the type menu
// the prompt, highlighted on row 3.
shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o;
  o.line = adaptor_line_form(2, 9, "{name}");
  o.line_after_type = true;
  o.prompt = adaptor_prompt_form("  Please use ADPATOR {name}");
  o.prompt_after_type = PromptLook::Steady;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 23, " TYPE SELECT: ", 10, 22);
  type.format = row_format(RowLabel::Decimal, 2, ' ', ".");
  type.layout = stepped_layout(11, 1, 10, 20);
  type.refused_rows = {13, 14, 15, 16, 21, 22};
  type.refused_rows_numbered = true;
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach_family::mach_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = mach::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  // The adaptor names carry their own leading "-".
  p.screen.banner = shell::fixed_banner("ADAPTOR: {name}  {version}\n");
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_fuse_map_sum();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::mach_cpld
