#include "ns_pal/module.hpp"

namespace ns_pal {
namespace {

constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers[] = {{.name = kMaker, .types = kTypes}};

}  // namespace

device::TypeTables<fuselink::LinkTypeRow> type_tables() {
  return device::TypeTables<fuselink::LinkTypeRow>::counted(kMakers, 1);
}

int NsPalModule::operate(device::Op op, const device::OpArgument&) {
  const fuselink::LinkTypeRow* row = type();
  if (!row) return device::kRefused;
  NsPalLinks links(port(), buffer_, work_, *row);
  int result = 0;
  switch (op) {
    case device::Op::Program: result = links.progop(); break;
    case device::Op::Read:
      links.readop();
      result = read_result(links.fuse_count());
      break;
    case device::Op::Verify: result = links.verifyop(); break;
    case device::Op::Blank: result = links.blankop(); break;
    case device::Op::Security:
      if (links.verifyop()) {
        result = fuselink::kSecurityUnproven;
        break;
      }
      links.secureop();
      break;
    case device::Op::ToWork:
    case device::Op::FromWork: return copy(op, row->fuses());
    default: return device::kNoOperation;
  }
  failed_term_ = links.err_row;
  failed_line_ = links.err_column;
  return result;
}

void NsPalModule::read_for_listing() {
  if (const fuselink::LinkTypeRow* row = type()) NsPalLinks(port(), buffer_, work_, *row).readop();
}

}  // namespace ns_pal
