#include "pml_family/family.hpp"

#include <algorithm>

#include "fuselink_family/family.hpp"
#include "pml/editors.hpp"
#include "pml/module.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "pml/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"
#include "pml_family/operation_screens.hpp"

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
      add_screens(set, 3);
    }};
  else
    p.screens = {[](operations::ScreenSet& set) { add_screens(set, 4); }};
  return fuselink_family::link_family(std::move(p));
}

namespace {

console::fuse::MenuForm pml_fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  console::fuse::MenuForm f = console::fuse::simple_menu(
      {"1. edit MAIN-ARRAY term fuses\n", "2. edit CLOCK-ARRAY term fuses\n", "3. edit CONFIGURATION FUNCTIONS term fuses\n"},
      {menu_entry('1', E::Device1, true), menu_entry('2', E::Device2, true), menu_entry('3', E::Device3, true)},
      "Select which function ? ");
  f.title = "Fuse map edit menu.\n";
  f.redraw_after_other_keys = true;
  return f;
}

}  // namespace

// The fuse-link arrays' frame with the PML blank check's scan, the PML fuse menu, the DOS
// shell without a command line and the larger fuse map.
shell::ProgramProfile pml_profile(const std::string& deliverable) {
  shell::ProgramProfile p = fuselink_family::fpla_profile(deliverable);
  for (shell::MenuLine& line : p.menu.lines)
    if (line.text.starts_with("B. Blank check")) line.text = "B. Blank check(Scan chip)  D. Display";
  p.fuse_menu = pml_fuse_menu;
  p.dos_shell = console::no_command_dos_shell("Type EXIT to return to Programmer menu.");
  p.port = pml::port_profile();
  p.buffer_plan = shell::fixed_plan(61440, 61440, shell::BlankFill::FuseIntact);
  p.jedec = console::jedec::character_jedec(61440);
  return p;
}

}  // namespace pml_family
