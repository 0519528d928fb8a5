#include "memory_card_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::memory_card {

namespace {

// The adaptor the last detection found: 0 the memory-card adaptor, 1 the IC-card adaptor.
shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b = fixed_banner({});
  b.adaptor_by_type = {{0, 0, "ADAPTOR: -MEMORY CARD  {version}\n"}, {1, 1, "ADAPTOR: -IC CARD  {version}\n"}};
  return b;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 23, "   TYPE SELECT : ", 10, 22);
  type.input = MenuInput::Paged;
  type.format.label = RowLabel::None;
  type.layout = column_layout(11, 9, {1, 28, 56});
  type.footer = {21, 1, "<CR> or <ESC> back to main menu."};
  type.paged.footer_paged = {21, 1, "<SPACE> Next page.  <CR> or <ESC> back to main menu."};
  return selection_menus(full_width_maker_form(), type, MakerApply::TypeZero);
}

shell::StatusZoneLayout status_zone() {
  using namespace shell;
  StatusZoneLayout z = status_rows(2, {{0, 39, "*Mfr.: {maker}"},
                                       {1, 39, "*TYPE: {type+4}"},
                                       {2, 39, "*CARD TYPE: {card}"},
                                       {0, 66, "*VPP : {vpp}"},
                                       {1, 66, "*VCP : {vcp}"}});
  z.clear_left = 39;
  return z;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = memory_card_family::card_profile();
  p.screen.banner = banner();
  shell::use_menus(p.selection, menus());
  p.selection.status = status_zone();
  return p;
}

}  // namespace programs::memory_card
