#pragma once
// The device module of pal16l8d-pal: the NS PAL operations of the selected type over
// the work image, buf_to_image and image_to_buf, and show_error.

#include "device/type_tables.hpp"
#include "fuselink/module.hpp"
#include "ns_pal/links.hpp"

namespace ns_pal {

inline constexpr const char* kMaker = "NS";

device::TypeTables<fuselink::LinkTypeRow> type_tables();

class NsPalModule final : public fuselink::LinkModule {
 public:
  NsPalModule(port::Port& port, fuselink::ModuleImages images, fuselink::SelectedType type)
      : LinkModule(port, images, std::move(type), fuselink::pal_show_error(), fuselink::kReadsBlown) {}

  // Program, Read (kNothingRead when every link senses blown), Verify, Blank, Security
  // (kSecurityUnproven when the part does not verify first, else 0: the screens verify
  // after it), ToWork, FromWork. A selection outside the table is refused before any
  // level is set.
  int operate(device::Op op, const device::OpArgument& argument) override;
  void read_for_listing() override;
};

}  // namespace ns_pal
