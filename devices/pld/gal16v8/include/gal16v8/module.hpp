#pragma once
// The device module of gal16v8-pld and gal20v8-pld: the V8 gang module over the
// GAL16V8/20V8 row-serial protocol.

#include <memory>
#include <string_view>

#include "gal16v8/driver.hpp"
#include "gal16v8/v8_gang_module.hpp"

namespace gal16v8 {

// operate(Op::Read, kDisplayRead): the read of the device display, TEXTOOL 1 alone
// through the signature check and without the per-socket lines.
inline constexpr device::SocketRow kDisplayRead{-1};

class GalModule final : public V8GangModule {
 public:
  GalModule(GangContext context, GalVariant variant, device::TypeTables<V8TypeRow> tables);

  GalDriver& driver() { return *driver_; }

 private:
  GalModule(GangContext context, std::unique_ptr<GalDriver> driver, const GalVariant& variant,
            device::TypeTables<V8TypeRow> tables);

  std::unique_ptr<GalDriver> driver_;
};

// The module of a V8 deliverable; nullptr for another name.
std::unique_ptr<GalModule> make_gal_module(std::string_view deliverable, GangContext context);

}  // namespace gal16v8
