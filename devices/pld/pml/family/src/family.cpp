#include "pml_family/family.hpp"

#include <algorithm>

#include "fuselink_family/family.hpp"
#include "pml/editors.hpp"
#include "pml/module.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace pml_family {

std::unique_ptr<programs::Family> pml_family(const std::string& deliverable) {
  const bool is_2552 = deliverable == "pml2552-pld";
  const pml::Variant& variant = is_2552 ? pml::pml2552() : pml::pml2852();
  fuselink_family::LinkProgram p{.deliverable = deliverable, .tables = pml::type_tables(is_2552 ? "PML2552" : "PML2852")};
  p.make_module = [&variant](shell::Program& run, fuselink::SelectedType type) -> std::unique_ptr<fuselink::LinkModule> {
    return std::make_unique<pml::PmlModule>(
        *run.port(), fuselink::ModuleImages{run.console(), run.buffers().main, run.buffers().second}, std::move(type),
        variant);
  };
  p.part_model = [is_2552](const fuselink::LinkTypeRow&) { return std::string(is_2552 ? "pml2552" : "pml2852"); };
  p.listing = fuselink_family::ListingForm::Colon72;
  p.display = fuselink_family::DisplayForm::FullScreenMessage;
  p.device_listing_wait_ms = 500;
  p.device_heading = "\nDisplay device content in JEDEC format\n";
  p.buffer_listing.heading = "\nDisplay buffer content in JEDEC fuse address format\n";
  p.buffer_listing.wait_ms = 500;
  p.editors = [is_2552](const fuselink::EditorContext& c, console::fuse::EditorHooks& hooks) {
    pml::add_editors(c.console, c.work, is_2552, hooks);
  };
  if (is_2552)
    p.screens = {[](operations::ScreenSet& set) {
      set.rule.lf_leaves = false;
      operations::fuse_map_members::pml(set, 3);
    }};
  else
    p.screens = {[](operations::ScreenSet& set) { operations::fuse_map_members::pml(set, 4); }};
  return fuselink_family::link_family(std::move(p));
}

shell::ProgramProfile pml_profile(const std::string& deliverable) {
  shell::ProgramProfile p = shell::small_jedec_profile(deliverable);
  p.menu = shell::fuse_link_menu();
  for (shell::MenuLine& line : p.menu.lines)
    if (line.text.starts_with("B. Blank check")) line.text = "B. Blank check(Scan chip)  D. Display";
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace pml_family
