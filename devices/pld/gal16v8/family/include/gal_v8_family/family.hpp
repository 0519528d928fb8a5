#pragma once
// The V8 gang family: gal16v8-pld and gal20v8-pld over the GAL protocol, and any other
// V8 fuse-map gang program over its own module and parts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "device/selection.hpp"
#include "gal16v8/types.hpp"
#include "gal16v8/v8_gang_module.hpp"
#include "programs/family.hpp"
#include "sim/chip_model.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace gal_v8_family {

// What a V8 program brings of its own: its module, and the parts of its simulated
// gang adaptor (DEVPROG_SIM_CHIP's description, or blank parts of the selected type
// when it is empty; nullptr, with the reason in the string when known, for a
// description it refuses).
struct V8Parts {
  std::function<std::unique_ptr<gal16v8::V8GangModule>(gal16v8::GangContext)> make_module;
  std::function<std::unique_ptr<sim::ChipModel>(const device::Selection&, std::string_view, std::string&)>
      simulated_part;
};

std::unique_ptr<programs::Family> v8_family(std::string deliverable, device::TypeTables<gal16v8::V8TypeRow> tables,
                                            V8Parts parts);

// The family of gal16v8-pld or gal20v8-pld: their module preset and tables by the name.
std::unique_ptr<programs::Family> v8_family(std::string deliverable);

}  // namespace gal_v8_family
