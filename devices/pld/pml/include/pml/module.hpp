#pragma once
// The device module of pml2852-pld and pml2552-pld: the one type of each, the operations
// over the work image, the scan test, fusemap_to_work / fusemap_from_work and
// error_at_pml.

#include "device/type_tables.hpp"
#include "fuselink/module.hpp"
#include "pml/driver.hpp"

namespace pml {

// PHILIPS with the one type `name` ("PML2852" or "PML2552").
device::TypeTables<fuselink::LinkTypeRow> type_tables(const char* name);

// Codes 1 to 3 (MAIN, CLOCK, CONFIGURATION); other codes print nothing.
void error_at_pml(console::Console& console, int row, int column, int code, int err_term, int err_fuse);

class PmlModule final : public fuselink::LinkModule {
 public:
  PmlModule(port::Port& port, fuselink::ModuleImages images, fuselink::SelectedType type, const Variant& variant);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void read_for_listing() override { PmlDriver(port(), work_, variant_).readop(); }
  void report_result(int row, int column, int code) override {
    error_at_pml(console_, row, column, code, failed_term_, failed_line_);
  }

 private:
  const Variant& variant_;
};

}  // namespace pml
