#include "palce_v8_family/family.hpp"

#include "gal_v8_family/family.hpp"
#include "palce_v8/module.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/pld/palce_v8.hpp"

namespace palce_v8_family {

std::unique_ptr<programs::Family> palce_family(std::string deliverable) {
  auto tables = palce_v8::type_tables(deliverable);
  if (!tables) return nullptr;
  gal_v8_family::V8Parts parts;
  parts.make_module = [deliverable](gal16v8::GangContext context) {
    return palce_v8::make_palce_module(deliverable, context);
  };
  // The gang adaptor DEVPROG_SIM_CHIP describes; without one, four blank parts of the
  // selected type (the PALCE16V8Z for type 1).
  parts.simulated_part = [model = deliverable.substr(0, deliverable.find('-'))](
                             const device::Selection& selection, std::string_view description, std::string&) {
    if (!description.empty()) return sim::chips::make_palce_v8_chip(description);
    const std::string part = selection.typno == 1 ? "z" : "h";
    return sim::chips::make_palce_v8_chip(model + ":" + part + "," + part + "," + part + "," + part);
  };
  return gal_v8_family::v8_family(std::move(deliverable), std::move(*tables), std::move(parts));
}

}  // namespace palce_v8_family
