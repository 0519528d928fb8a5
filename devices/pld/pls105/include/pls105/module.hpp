#pragma once
// The device module of pls105-fpls: the maker and type tables, the operations of the
// selected FPLS over the work image, fusemap_copy / fusemap_restore and
// error_at_pls105.

#include "device/type_tables.hpp"
#include "fuselink/module.hpp"
#include "pls105/links.hpp"

namespace pls105 {

// "PHILIPS": PLS104/A/105/A, PLUS105, PLUS405, PLC415; "TI": TIB82S105A/B. Each row's
// variant is its Part.
device::TypeTables<fuselink::LinkTypeRow> type_tables();

// What is wrong with the rows: the fuse-link rules, a variant outside `types`, a Vhh or Vop
// of the variant's entry above the highest level the family programs at.
std::vector<std::string> row_faults(const device::TypeTables<fuselink::LinkTypeRow>& tables, std::span<const FplsType> types);
std::vector<std::string> row_faults(const device::TypeTables<fuselink::LinkTypeRow>& tables);

// error_at_pls105 at (row, column) for result `code` of the failing link.
void error_at_pls105(console::Console& console, int row, int column, int code, int err_term, int err_fuse);

class FplsModule final : public fuselink::LinkModule {
 public:
  FplsModule(port::Port& port, fuselink::ModuleImages images, fuselink::SelectedType type);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void read_for_listing() override;
  void report_result(int row, int column, int code) override;

  long pulses_given() const { return pulses_; }

 private:
  const FplsType* part() const;
  long pulses_ = 0;
};

}  // namespace pls105
