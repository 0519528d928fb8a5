#pragma once
// The device module of palce16v8-pld and palce20v8-pld: the V8 gang module over the
// PALCE16V8/20V8 protocol, with the AMD types.

#include <memory>
#include <optional>
#include <string_view>

#include "gal16v8/v8_gang_module.hpp"
#include "palce_v8/driver.hpp"

namespace palce_v8 {

// The maker and type tables of palce16v8-pld or palce20v8-pld; nothing for another name.
std::optional<device::TypeTables<gal16v8::V8TypeRow>> type_tables(std::string_view deliverable);

class PalceModule final : public gal16v8::V8GangModule {
 public:
  PalceModule(gal16v8::GangContext context, std::unique_ptr<PalceDriver> driver, std::array<gal16v8::BoxText, 7> boxes,
              device::TypeTables<gal16v8::V8TypeRow> tables);

  PalceDriver& driver() { return *driver_; }

 private:
  std::unique_ptr<PalceDriver> driver_;
};

// The module of a PALCE V8 deliverable; nullptr for another name.
std::unique_ptr<PalceModule> make_palce_module(std::string_view deliverable, gal16v8::GangContext context);

}  // namespace palce_v8
