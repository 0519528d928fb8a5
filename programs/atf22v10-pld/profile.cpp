#include "atf22v10_family/family.hpp"
#include "atf22v10/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::atf22v10_pld {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b;
  b.texts = {{0, 0, "Universal   Programmer"}, {1, 0, "MODEL: PC Based"}};
  return b;
}

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o = adaptor_reminder("   Please use Adaptor -{name}");
  AdaptorLineForm l = adaptor_line_form(2, 0, "ADAPTOR: -{name}   {version}");
  l.clear_first = 13;
  l.clear_last = 38;
  o.line = l;
  o.line_at_redraw = o.line_after_type = o.line_after_maker = true;
  o.prompt_after_type = PromptLook::Steady;
  o.prompt_after_maker = true;
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf22v10_family::atf22v10_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.browser->mask = console::BrowserForm::Mask::EightThree;
  p.port = atf22v10::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  p.screen.banner = banner();
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, shell::selection_menus(shell::formatted_maker_form(), shell::decimal_key_type_form()));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::atf22v10_pld
