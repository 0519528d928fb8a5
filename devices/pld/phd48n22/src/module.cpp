#include "phd48n22/module.hpp"

namespace phd48n22 {
namespace {

constexpr fuselink::LinkTypeRow kTypes[] = {{.name = kTypeName, .columns = kLines, .rows = kTerms}};
constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers[] = {{.name = kMaker, .types = kTypes}};

// error_at_pterm.
const fuselink::LinkReport kReport{"  Error at ", "  Product   term : %03d ", "  Input     line : %03d ", 23, 23, 23};

}  // namespace

device::TypeTables<fuselink::LinkTypeRow> type_tables() {
  return device::TypeTables<fuselink::LinkTypeRow>::counted(kMakers, 1);
}

PhdModule::PhdModule(port::Port& port, fuselink::ModuleImages images)
    : LinkModule(port, images, [] { return &kTypes[0]; }, kReport, fuselink::kReadsBlown), links_(port, images.buffer, images.work) {}

int PhdModule::operate(device::Op op, const device::OpArgument&) {
  int result = 0;
  switch (op) {
    case device::Op::Program: result = links_.progop(); break;
    case device::Op::Read:
      links_.readop();
      result = read_result(kFuses);
      break;
    case device::Op::Verify: result = links_.verifyop(); break;
    case device::Op::Blank: result = links_.blankop(); break;
    case device::Op::Security: result = links_.verifyop() ? fuselink::kSecurityUnproven : links_.secureop(); break;
    case device::Op::ToWork:
    case device::Op::FromWork: return copy(op, kFuses);
    default: return device::kNoOperation;
  }
  failed_term_ = links_.err_term;
  failed_line_ = links_.err_fuse;
  return result;
}

}  // namespace phd48n22
