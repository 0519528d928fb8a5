#include "fuselink_family/family.hpp"
#include "pls105/editors.hpp"
#include "pls105/module.hpp"

namespace programs::pls105_fpls {

std::unique_ptr<Family> family() {
  fuselink_family::LinkProgram p{.deliverable = "pls105-fpls", .tables = pls105::type_tables()};
  p.make_module = [](shell::Program& run, fuselink_family::SelectedType type) -> std::unique_ptr<fuselink::LinkModule> {
    return std::make_unique<pls105::FplsModule>(
        *run.port(), fuselink::ModuleImages{run.console(), run.buffers().main, run.buffers().second}, std::move(type));
  };
  p.part_model = [](const fuselink::LinkTypeRow& row) {
    static constexpr const char* kModels[] = {"pls105", "plus105", "plus405", "plc415", "tib82s105"};
    return std::string(kModels[row.variant]);
  };
  p.row_faults = pls105::row_faults;
  p.listing = fuselink_family::ListingForm::AndOrRows;
  p.display = fuselink_family::DisplayForm::FullScreenMessage;
  p.device_listing_wait_ms = 1000;
  p.editors = pls105::add_fuse_editors;
  // PLUS105, PLUS405 and PLC415 have the security fuse; the TI maker's one type is type 0.
  p.screens = {[](operations::ScreenSet& set) {
    operations::fuse_map_members::bipolar(set,
                                          {false, 0, {1, 2, 3}, false, "Press any key to continue...", "  Error "});
  }};
  return fuselink_family::link_family(std::move(p));
}

}  // namespace programs::pls105_fpls
