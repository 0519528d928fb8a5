#include "plhs473/module.hpp"

#include <string>

namespace plhs473 {
namespace {

constexpr fuselink::FuseSection kGroups[] = {{kPolarity, kPolarityCount}};
constexpr fuselink::LinkTypeRow kTypes[] = {{.name = "PLHS473", .columns = kWidth, .rows = kTerms, .groups = kGroups}};
constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers[] = {{.name = "PHILIPS", .types = kTypes}};

}  // namespace

device::TypeTables<fuselink::LinkTypeRow> type_tables() {
  return device::TypeTables<fuselink::LinkTypeRow>::counted(kMakers, 1);
}

char polarity_name(int i) { return "876543210BA"[i >= 0 && i < kPolarityCount ? i : 0]; }

void error_at_plhs473(console::Console& c, int row, int column, int code, int err_term, int err_fuse) {
  using fuselink::report_line;
  if (code == kArrayLink) {
    fuselink::report_link(c, row, column, fuselink::logic_term_error(), err_term, err_fuse);
  } else if (code == kPolarityLink) {
    report_line(c, row, column, std::string(" Error at polarity fuse of X") + polarity_name(err_fuse) + " ", 30);
  } else if (code == kSecurityCodeMissing) {
    report_line(c, row, column, "No column code for security fuse", 0);
  }
}

Plhs473Module::Plhs473Module(port::Port& port, fuselink::ModuleImages images)
    : LinkModule(port, images, [] { return &kTypes[0]; }, fuselink::pal_show_error()) {}

int Plhs473Module::operate(device::Op op, const device::OpArgument&) {
  if (op == device::Op::ToWork || op == device::Op::FromWork) return copy(op, kFuses);
  Plhs473Links links(port(), work_);
  return run(links, op);
}

}  // namespace plhs473
