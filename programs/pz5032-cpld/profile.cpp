#include "programs/family_frame.hpp"
#include "pz_family/family.hpp"
#include "pz/port_profile.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pz5032_cpld {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b;
  b.word = EditionWord::PortKindEdition;
  b.pair_at_rows = true;
  b.editions = {at_kind(0, edition_entry(0, "Universal   Programmer", "MODEL: TM-900   Tesmark")),
                at_kind(0, edition_entry(1, "Corvel Device Programmer", "MODEL: CV-700   1996")),
                at_kind(1, edition_entry(kAnyValue, "Universal   Programmer", "MODEL: NEC PC Based")),
                at_kind(2, edition_entry(0, "Universal   Programmer", "MODEL: PC Based")),
                at_kind(2, edition_entry(1, "Corvel Device Programmer", "MODEL: CV-400   1996")),
                at_kind(2, edition_entry(2, "Pellam Works", "MODEL: PW-610   1996"))};
  return b;
}

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o = change_adaptor_name_form();
  o.line.reset();
  o.line_at_redraw = o.line_after_type = false;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm maker = formatted_maker_form();
  maker.footer.row = 22;
  maker.prompt.row = 23;
  SelectionMenuForm type = right_window_form(10, " TYPE SELECT : ", 45);
  type.bottom = 24;
  type.format = row_format(RowLabel::Hex, 1, ' ', ". ");
  type.footer.row = 22;
  type.prompt.row = 23;
  return selection_menus(maker, type, MakerApply::RecordOnly);
}

shell::StatusZoneLayout status_zone() {
  using namespace shell;
  StatusZoneLayout z = maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  z.colour = 0x1F;
  return z;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pz_family::pz_profile();
  p.dos_shell = console::DosShellOptions{
      .not_found = "\n %s cannot be found ",
      .no_memory = console::kNotEnougheMemory,
      .key_after_any_failure = true,
      .redetect_after_child = true,
      .command = console::CommandRun::None};
  p.io_menu = console::direct_video_io_menu();
  p.io_menu->list = console::IoList::PortKindWord;
  p.io_menu->hooks = console::PrinterHooks::PortKind0;
  p.io_menu->answer_column = 43;
  p.io_menu->exists = "-----  Programmer exists  -----";
  p.io_menu->absent = console::kIoAbsentShort;
  p.io_menu->prompt = "Select number ?   ";
  p.io_menu->prompt_cursor_column = 57;
  p.browser = console::BrowserForm{
      .not_found = "",
      .date = console::BrowserForm::Date::MonthDayYear,
      .mask = console::BrowserForm::Mask::EightThree};
  p.port = pz::port_profile();
  p.screen_profile = console::direct_video_preset();
  p.screen_profile->pc98 = console::Pc98Test::PortKind;
  p.screen_profile->detect = console::VideoDetect::Page0;
  p.screen_profile->detect_pc98 = console::Pc98Video::SegmentOnly;
  p.screen_profile->pc98_corners = console::Pc98Corners::Set98;
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  p.screen.banner = banner();
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, menus());
  p.selection.status = status_zone();
  p.zone_panel = shell::panel_l1();
  p.checksum = shell::fuses_counted_by_set_up(shell::ChecksumRule::FusePackedMasked);
  return p;
}

}  // namespace programs::pz5032_cpld
