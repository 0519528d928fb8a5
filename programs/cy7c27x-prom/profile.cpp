#include "cy7c27x_family/family.hpp"
#include "shell/program_profile.hpp"
#include "cy7c27x/port_profile.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cy7c27x_prom {

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o;
  o.line = adaptor_line_form(2, 0, "ADAPTOR: -{name:12}  {version}");
  o.line_at_redraw = o.line_after_type = o.line_after_maker = true;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm maker = formatted_maker_form();
  maker.format = row_format(RowLabel::Decimal, 2, '0', ".");
  maker.layout = stepped_layout(11, 1, 10, 20);
  maker.left = 0;
  maker.keys = KeyNumbers::Decimal;
  SelectionMenuForm type = single_key_form(full_window_form(10, 23, " TYPE SELECT : ", 10, 22), KeyNumbers::Decimal);
  type.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
  type.layout = stepped_layout(11, 1, 10, 20);
  return selection_menus(maker, type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c27x_family::profile();
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::terse_dos_shell();
  p.dos_shell->after = console::CommandAfter::Nothing;
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.history = console::HistoryScreenForm{
      .layout = console::HistoryScreenForm::Layout::Rows,
      .header = "Start   End          File name",
      .lead = " ",
      .digits = 4,
      .separator = " - ",
      .closing = "  Press any key to continue ...."};
  p.port = cy7c27x::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::KbHitZero;
  p.screen_profile->errbeep_pause_ms = 20;
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, menus());
  p.selection.status =
      shell::status_rows(2, {{0, 40, "* Mfr.: {maker}"}, {0, 60, "* BLANK BIT: {blank}"}, {1, 40, "* TYPE: {type}"}});
  p.zone_panel = shell::panel_p4(false, shell::ZoneField::EndPlus2);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::ControlWord);
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::cy7c27x_prom
