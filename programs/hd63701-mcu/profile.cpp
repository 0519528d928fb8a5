#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "hd63701/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hd63701_mcu {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b = adaptor_banner(tesmark_fifth(), kTypeAdaptorLine);
  for (EditionEntry& e : b.editions)
    if (e.value <= 5) e.line1 = kPcBased;
  b.editions[6] = edition_entry(7, kUniversal, with_notice("CV-700", "1994"), "CVA");
  return b;
}

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o;
  o.line = adaptor_line_form(2, 10, "{name}");
  o.line_after_type = true;
  AdaptorPromptForm p = adaptor_prompt_form("");
  p.by_key = {{0, 0, "    Please use Adaptor -63705          "}, {1, 1, "    Please use Adaptor -63701X0        "}};
  o.prompt = p;
  o.prompt_after_type = PromptLook::Steady;
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd63701-mcu");
  shell::small_mcu_menu(p.menu);
  p.menu.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history();
  p.port = hd63701::port_profile();
  p.settings = shell::per_maker_option_layout();
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n");
  shell::small_mcu_file_screens(p);
  p.screen.banner = banner();
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, shell::selection_menus(std::nullopt, shell::hex_key_type_form_at_11()));
  p.selection.status = shell::status_rows(
      1, {{2, 10, "{adaptor}"}, {3, 0, "{prompt}"}, {0, 40, "* Mfr.: {maker}"}, {1, 40, "* TYPE: {type}"}});
  p.zone_panel = shell::panel_f(shell::panel_form_f38());
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->top = 11;
  return p;
}

}  // namespace programs::hd63701_mcu
