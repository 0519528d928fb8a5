#pragma once
// The device module of plhs473-pla: its one type, the operations over the work image,
// fusemap_copy / fusemap_restore and error_at_plhs473.

#include "device/type_tables.hpp"
#include "fuselink/module.hpp"
#include "plhs473/links.hpp"

namespace plhs473 {

device::TypeTables<fuselink::LinkTypeRow> type_tables();

// The name of polarity link i: X8 to X0, XB, XA.
char polarity_name(int i);
void error_at_plhs473(console::Console& console, int row, int column, int code, int err_term, int err_fuse);

class Plhs473Module final : public fuselink::LinkModule {
 public:
  Plhs473Module(port::Port& port, fuselink::ModuleImages images);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void read_for_listing() override { Plhs473Links(port(), work_).readop(); }
  void report_result(int row, int column, int code) override {
    error_at_plhs473(console_, row, column, code, failed_term_, failed_line_);
  }
};

}  // namespace plhs473
