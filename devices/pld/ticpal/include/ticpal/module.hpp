#pragma once
// The device module of ticpal16l8: the TICPAL operations over the work image,
// buf_to_image and image_to_buf, and show_error.

#include "device/type_tables.hpp"
#include "fuselink/module.hpp"
#include "ticpal/links.hpp"

namespace ticpal {

inline constexpr const char* kMaker = "TI";

device::TypeTables<fuselink::LinkTypeRow> type_tables();

class TicpalModule final : public fuselink::LinkModule {
 public:
  TicpalModule(port::Port& port, fuselink::ModuleImages images, fuselink::SelectedType type)
      : LinkModule(port, images, std::move(type), fuselink::pal_show_error(), fuselink::kReadsIntact),
        links_(port, images.buffer, images.work) {}

  // Program, Read (at the read level; kNothingRead when no link senses blown), Verify
  // with the Level of its pass (0 base, 1 and 2 the two passes), Blank, Security
  // (kSecurityUnproven when the part does not verify at the base level first, else 0),
  // ToWork, FromWork.
  int operate(device::Op op, const device::OpArgument& argument) override;
  void read_for_listing() override { links_.readop(2); }

 private:
  TicpalLinks links_;
};

}  // namespace ticpal
