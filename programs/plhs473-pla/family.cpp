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
  p.array_editor_is_device1 = true;
  return fuselink_family::link_family(std::move(p));
}

}  // namespace programs::plhs473_pla
