#pragma once
// The device module of phd48n22-pld: the operations of the PHD48N22-7 over its work
// image, the copies between the buffer and the work image and error_at_pterm.

#include "device/type_tables.hpp"
#include "fuselink/module.hpp"
#include "phd48n22/links.hpp"

namespace phd48n22 {

inline constexpr const char* kMaker = "PHILIPS";
inline constexpr const char* kTypeName = "PHD48N22-7";

// One maker with its one type: 96 input lines of 73 product terms.
device::TypeTables<fuselink::LinkTypeRow> type_tables();

class PhdModule final : public fuselink::LinkModule {
 public:
  PhdModule(port::Port& port, fuselink::ModuleImages images);

  // Program, Read (kNothingRead when every link senses blown), Verify, Blank, Security
  // (kSecurityUnproven when the part does not verify first; 0: it no longer verifies
  // after the pulse), ToWork, FromWork.
  int operate(device::Op op, const device::OpArgument& argument) override;
  void read_for_listing() override { links_.readop(); }

  PhdLinks& links() { return links_; }

 private:
  PhdLinks links_;
};

}  // namespace phd48n22
