#include "fuselink_family/family.hpp"
#include "pls100/module.hpp"

namespace programs::pls100_fpla {

std::unique_ptr<Family> family() {
  fuselink_family::LinkProgram p{.deliverable = "pls100-fpla", .tables = pls100::type_tables()};
  p.make_module = [](shell::Program& run, fuselink_family::SelectedType) -> std::unique_ptr<fuselink::LinkModule> {
    return std::make_unique<pls100::Pls100Module>(*run.port(), fuselink::ModuleImages{run.console(), run.buffers().main, run.buffers().second});
  };
  p.part_model = [](const fuselink::LinkTypeRow&) { return std::string("pls100"); };
  p.listing = fuselink_family::ListingForm::StarredRows;
  p.display = fuselink_family::DisplayForm::FullScreenMessage;
  p.device_listing_wait_ms = 100;
  p.editors = [](const fuselink::EditorContext& c, console::fuse::EditorHooks& hooks) {
    fuselink::add_logic_term_editors(c, hooks, {"XXXXXXXX", "01234567"});
  };
  p.screens = {[](operations::ScreenSet& set) {
    operations::fuse_map_members::bipolar(set, {false, 600, {}, false, "Press any key to continue", "  Error "});
  }};
  return fuselink_family::link_family(std::move(p));
}

}  // namespace programs::pls100_fpla
