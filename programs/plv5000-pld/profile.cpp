#include "atv_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/program_profile.hpp"
#include "atv/port_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plv5000_pld {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  PairStyle s = tesmark_fifth();
  s.year = "1994";
  BannerOptions b = lines_by_prefix(adaptor_banner(s, {}), [](const std::string& prefix) {
    return prefix.empty() ? std::string("ADAPTOR: -{name}") : "ADAPTOR:" + prefix + "-{name}";
  });
  b.editions[3] = EditionEntry{4, kAnyValue, {}, {}, {}, true, {}};
  b.after_adaptor = " {version}\n";
  return b;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm maker = one_column_maker_form();
  maker.format = row_format(RowLabel::Hex, 1, ' ', ". ");
  return selection_menus(maker, hex_key_type_form_at_10());
}

shell::ChecksumOptions packed_ceiling_by_type() {
  shell::ChecksumOptions o = shell::checksum_rule(shell::ChecksumRule::FusePackedCeiling);
  o.fuses.source = shell::FuseCountSource::ByMakerAndType;
  o.fuses.special_maker = 0;
  o.fuses.special_type = 2;
  o.fuses.special_count = 26592;
  o.fuses.other_count = 32092;
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atv_family::plv5000_profile();
  shell::allocation_lines(p, {"40K bytes"}, 20);
  p.dos_shell = console::DosShellOptions{.redetect_after_child = true, .command = console::CommandRun::None};
  p.port = atv::plv5000_port();
  p.screen.banner = banner();
  shell::use_menus(p.selection, menus());
  p.zone_panel = shell::panel_l(true);
  p.checksum = packed_ceiling_by_type();
  return p;
}

}  // namespace programs::plv5000_pld
