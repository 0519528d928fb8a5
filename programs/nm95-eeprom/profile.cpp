#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::nm95_eeprom {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("nm95-eeprom");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(5);
  m.lines.insert(m.lines.end(), {
      {12, "T. Type select     M. Mfr. select "},
      {13, "D. Display         S. Data protection"},
      {14, "P. Program         A. Auto(P&V)"},
      {15, "R. Read            V. Verify"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("123478ADMPRSTVQ");
  m.keys.push_back({'5', MenuAction::IoBase, card_address_free});
  m.keys.push_back({'6', MenuAction::History, card_address_free});
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.keys.push_back({'*', MenuAction::RedrawOnly, {}});
  m.redraw_after = "14C6D72MT0+-/*";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  p.screen.banner = adaptor_banner({}, "ADAPTOR: {prefix}-{name}");
  use_menus(p.selection, selection_menus(full_width_table_maker_form(), stepped_full_width_type_form()));
  p.selection.status = status_layout_a();
  return p;
}

}  // namespace programs::nm95_eeprom
