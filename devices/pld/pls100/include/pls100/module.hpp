#pragma once
// The device module of pls100-fpla: its one type, the operations over the work image,
// fusemap_copy / fusemap_restore and error_at_pls.

#include "device/type_tables.hpp"
#include "fuselink/module.hpp"
#include "pls100/links.hpp"

namespace pls100 {

device::TypeTables<fuselink::LinkTypeRow> type_tables();

void error_at_pls(console::Console& console, int row, int column, int code, int err_term, int err_fuse);

class Pls100Module final : public fuselink::LinkModule {
 public:
  Pls100Module(port::Port& port, fuselink::ModuleImages images);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void read_for_listing() override { Pls100Links(port(), work_).readop(); }
  void report_result(int row, int column, int code) override {
    error_at_pls(console_, row, column, code, failed_term_, failed_line_);
  }
};

}  // namespace pls100
