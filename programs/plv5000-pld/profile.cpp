#include "atv_family/family.hpp"
#include "shell/program_profile.hpp"
#include "atv/port_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"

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

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atv_family::plv5000_profile();
  shell::allocation_lines(p, {"40K bytes"}, 20);
  p.dos_shell = console::DosShellOptions{.redetect_after_child = true, .command = console::CommandRun::None};
  p.port = atv::plv5000_port();
  p.screen.banner = banner();
  shell::use_menus(p.selection, menus());
  return p;
}

}  // namespace programs::plv5000_pld
