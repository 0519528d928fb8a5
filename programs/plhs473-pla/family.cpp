#include "fuselink_family/family.hpp"
#include "plhs473/module.hpp"

namespace programs::plhs473_pla {

std::unique_ptr<Family> family() {
  fuselink_family::LinkProgram p{.deliverable = "plhs473-pla", .tables = plhs473::type_tables()};
  p.make_module = [](shell::Program& run, fuselink_family::SelectedType) -> std::unique_ptr<fuselink::LinkModule> {
    return std::make_unique<plhs473::Plhs473Module>(*run.port(), fuselink::ModuleImages{run.console(), run.buffers().main, run.buffers().second});
  };
  p.part_model = [](const fuselink::LinkTypeRow&) { return std::string("plhs473"); };
  p.listing = fuselink_family::ListingForm::StarredRows;
  p.display = fuselink_family::DisplayForm::FullScreenMessage;
  p.device_listing_wait_ms = 1000;
  p.editors = [](const fuselink::EditorContext& c, console::fuse::EditorHooks& hooks) {
    fuselink::add_logic_term_editors(c, hooks, {"XXXXXXXXXXX", "876543210BA"});
  };
  p.screens = {[](operations::ScreenSet& set) {
    operations::fuse_map_members::bipolar(
        set, {true, 0, {}, true, "", " Error ", 47, operations::fuse_map_members::kSecurityCodeMissing});
  }};
  return fuselink_family::link_family(std::move(p));
}

}  // namespace programs::plhs473_pla
