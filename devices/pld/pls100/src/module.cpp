#include "pls100/module.hpp"

#include <string>

namespace pls100 {
namespace {

constexpr fuselink::FuseSection kGroups[] = {{kPolarity, kOutputs}};
constexpr fuselink::LinkTypeRow kTypes[] = {{.name = "PLS100/101/82S100/82S101", .columns = kWidth, .rows = kTerms, .groups = kGroups}};
constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers[] = {{.name = "PHILIPS", .types = kTypes}};

}  // namespace

device::TypeTables<fuselink::LinkTypeRow> type_tables() {
  return device::TypeTables<fuselink::LinkTypeRow>::counted(kMakers, 1);
}

void error_at_pls(console::Console& c, int row, int column, int code, int err_term, int err_fuse) {
  using fuselink::report_line;
  if (code == kArrayLink) {
    fuselink::report_link(c, row, column, fuselink::logic_term_error(), err_term, err_fuse);
  } else if (code == kPolarityLink) {
    report_line(c, row, column, "  Error at polarity fuse of ", 0);
    report_line(c, row + 1, column, fuselink::formatted("  Output NO. : X%d ", err_fuse), 17);
  }
}

Pls100Module::Pls100Module(port::Port& port, fuselink::ModuleImages images)
    : LinkModule(port, images, [] { return &kTypes[0]; }, fuselink::pal_show_error()) {}

int Pls100Module::operate(device::Op op, const device::OpArgument&) {
  if (op == device::Op::ToWork || op == device::Op::FromWork) return copy(op, kFuses);
  Pls100Links links(port(), work_);
  return run(links, op);
}

}  // namespace pls100
